// SPDX-License-Identifier: GPL-3.0-or-later
// The netlist's text without ngspice (tests/spice runs it): the circuit each scheme becomes,
// the split of Rtr into the winding and the diodes' slopes, numbers that read back exactly
// whatever the locale, text that cannot leave its comment line, and the designs refused.
#include <charconv>
#include <cmath>
#include <locale>
#include <map>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "spice/netlist.h"

namespace zelmarith {
namespace {

const SimulationParameters kDesign{12.0, 0.91, 1.0, 1846.156, 13.0, 50.0};

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::vector<std::string> Tokens(const std::string& line)
{
    std::vector<std::string> tokens;
    std::istringstream in(line);
    for (std::string t; in >> t;)
        tokens.push_back(t);
    return tokens;
}

// The element lines by their names (the first token), comments and dot lines left out.
std::map<std::string, std::vector<std::string>> Elements(const std::string& netlist)
{
    std::map<std::string, std::vector<std::string>> elements;
    for (const std::string& line : Lines(netlist))
        if (!line.empty() && line[0] != '*' && line[0] != '.')
            elements[Tokens(line)[0]] = Tokens(line);
    return elements;
}

double Read(const std::string& text)
{
    double v = NAN;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    EXPECT_TRUE(ec == std::errc() && ptr == text.data() + text.size()) << text;
    return v;
}

std::string Netlist(Circuit circuit, const SimulationParameters& p, double rT = 0)
{
    NetlistDesign d;
    d.circuit = circuit;
    d.p = p;
    d.rT = rT;
    const SpiceNetlistResult r = SpiceNetlist(d);
    EXPECT_FALSE(r.error);
    return r.netlist;
}

TEST(SpiceNetlist, EachCircuitHasItsDiodesCapacitorsAndWindings)
{
    struct Case {
        Circuit circuit;
        std::vector<std::string> diodes, capacitors, windings;
    };
    const Case cases[] = {
        {Circuit::SinglePhase, {"D1"}, {"C1"}, {"VW1"}},
        {Circuit::TwoPhase, {"D1", "D2"}, {"C1"}, {"VW1", "VW2"}},
        {Circuit::Bridge, {"D1", "D2", "D3", "D4"}, {"C1"}, {"VW1"}},
        {Circuit::Doubling, {"D1", "D2"}, {"C1", "C2"}, {"VW1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CircuitIndex(c.circuit));
        const std::string text = Netlist(c.circuit, kDesign);
        const auto e = Elements(text);
        std::vector<std::string> diodes, capacitors, windings;
        for (const auto& [name, tokens] : e) {
            if (name[0] == 'D')
                diodes.push_back(name);
            if (name[0] == 'C')
                capacitors.push_back(name);
            if (name.rfind("VW", 0) == 0)
                windings.push_back(name);
            // the winding's resistance, a voltage rw*I(VW) behind its own source
            if (name.rfind("HW", 0) == 0) {
                EXPECT_EQ(tokens[3], "VW" + name.substr(2));
            }
        }
        EXPECT_EQ(diodes, c.diodes);
        EXPECT_EQ(capacitors, c.capacitors);
        EXPECT_EQ(windings, c.windings);
        // as the circuit's table counts them, for the schematic and the reports alike
        const CircuitTopology& t = Topology(c.circuit);
        EXPECT_EQ(int(diodes.size()), t.diodes);
        EXPECT_EQ(int(capacitors.size()), t.capacitors);
        EXPECT_EQ(int(windings.size()), t.windings);
        // each capacitor on a source of its mean voltage, from which it starts: the output's
        // mean, or the doubler's half of it; the start in all above 0
        const double share = c.circuit == Circuit::Doubling ? 0.5 : 1;
        const double U0 = SimulateRectifier(c.circuit, kDesign, 0).figures.U0;
        for (const std::string& cap : capacitors) {
            EXPECT_EQ(Read(e.at(cap)[3]), kDesign.C0uF * 1e-6);
            ASSERT_EQ(e.at(cap)[4].rfind("IC=", 0), 0u);
            const auto& source = e.at("V" + cap);
            EXPECT_EQ(source[1], e.at(cap)[2]);
            EXPECT_EQ(source[3], "DC");
            EXPECT_DOUBLE_EQ(Read(source[4]), share * U0);
            EXPECT_GT(Read(e.at(cap)[4].substr(3)) + Read(source[4]), 0);
        }
        // every winding the same sine, √2·U2hh at F, from t = 0
        for (const std::string& w : windings) {
            const auto& t = e.at(w);
            ASSERT_EQ(t.size(), 6u);
            EXPECT_EQ(t[3], "SIN(0");
            EXPECT_EQ(Read(t[4]), std::numbers::sqrt2 * kDesign.U2hh);
            EXPECT_EQ(t[5], "50)");
        }
        EXPECT_EQ(Read(e.at("RN")[3]), kDesign.Rn);
        EXPECT_EQ(Lines(text).front().substr(0, 12), "* Zelmarith:");
        EXPECT_EQ(Lines(text).back(), ".end");
        EXPECT_EQ(text.back(), '\n');
    }
}

// The two halves of the two-phase winding are in antiphase: one from the tap, one into it.
TEST(SpiceNetlist, TwoPhaseHalvesInAntiphase)
{
    const auto e = Elements(Netlist(Circuit::TwoPhase, kDesign));
    EXPECT_EQ(e.at("VW1")[2], "0");
    EXPECT_EQ(e.at("VW2")[1], "0");
}

// A current load: a current source from the output to 0 in place of the resistor, and a
// design it overloads refused as the check refuses it.
TEST(SpiceNetlist, CurrentLoadIsACurrentSource)
{
    for (Circuit c :
         {Circuit::SinglePhase, Circuit::TwoPhase, Circuit::Bridge, Circuit::Doubling}) {
        SimulationParameters p = kDesign;
        p.load = LoadKind::ConstantCurrent;
        p.IL = 0.75;
        const auto e = Elements(Netlist(c, p));
        EXPECT_FALSE(e.count("RN"));
        ASSERT_TRUE(e.count("IL"));
        EXPECT_EQ(e.at("IL"), (std::vector<std::string>{"IL", "out", "0", "DC", "0.75"}));
        p.IL = 50;
        NetlistDesign d;
        d.circuit = c;
        d.p = p;
        const SpiceNetlistResult r = SpiceNetlist(d);
        ASSERT_TRUE(r.error);
        EXPECT_TRUE(r.error->parameter.overload);
        EXPECT_EQ(r.error->parameter.parameter, SimulationParameter::IL);
        EXPECT_EQ(r.error->parameter.value, 50);
        EXPECT_TRUE(r.netlist.empty());
    }
}

// Rtr = Rw + k·rT: the winding gets the rest, every diode rT; a winding that is all slope is
// a wire, not a resistor of 0 Ω (which SPICE refuses).
TEST(SpiceNetlist, SlopeIsTakenOutOfTheWinding)
{
    struct Case {
        Circuit circuit;
        double Rtr, rT, winding;  // winding 0: no HW1
        int diodes;
    };
    const Case cases[] = {
        {Circuit::SinglePhase, 0.91, 0.25, 0.66, 1}, {Circuit::TwoPhase, 0.91, 0.25, 0.66, 2},
        {Circuit::Bridge, 0.91, 0.25, 0.41, 4},      {Circuit::Doubling, 0.91, 0.25, 0.66, 2},
        {Circuit::Bridge, 0.5, 0.25, 0, 4},          {Circuit::SinglePhase, 0.3, 0.3, 0, 1},
        {Circuit::Bridge, 0.91, 0, 0.91, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << CircuitIndex(c.circuit) << " Rtr " << c.Rtr << " rT " << c.rT);
        SimulationParameters p = kDesign;
        p.Rtr = c.Rtr;
        const auto e = Elements(Netlist(c.circuit, p, c.rT));
        if (c.winding > 0) {
            ASSERT_TRUE(e.count("HW1"));
            EXPECT_NEAR(Read(e.at("HW1")[4]), c.winding, 1e-15);
            // the source drives the resistance, the resistance the diodes
            EXPECT_EQ(e.at("VW1")[1], e.at("HW1")[2]);
            EXPECT_EQ(e.at("HW1")[1], "w1");
        } else {
            EXPECT_FALSE(e.count("HW1"));
            EXPECT_EQ(e.at("VW1")[1], "w1");
        }
        for (int n = 1; n <= c.diodes; ++n) {
            const std::string id = std::to_string(n);
            EXPECT_EQ(Read(e.at("VT" + id)[4]), kDesign.DUpr);
            // the slope, a voltage rT·I(VTn) between the threshold and the junction
            if (c.rT > 0) {
                const auto& slope = e.at("HT" + id);
                EXPECT_EQ(std::vector<std::string>(slope.begin(), slope.end() - 1),
                          (std::vector<std::string>{"HT" + id, "x" + id, "y" + id, "VT" + id}));
                EXPECT_EQ(Read(slope.back()), c.rT);
            } else {
                EXPECT_FALSE(e.count("HT" + id));
            }
        }
    }
}

TEST(SpiceNetlist, DesignsOutsideTheModelAreRefused)
{
    struct Case {
        Circuit circuit;
        SimulationParameters p;
        double rT;
        NetlistError::Kind kind;
        const char* what;
        double value;  // the parameter's, or rT
    };
    SimulationParameters noLoad = kDesign, noFrequency = kDesign, nanEmf = kDesign,
                         hugeLoad = kDesign;
    noLoad.Rn = 0;
    hugeLoad.Rn = 1e303;  // the bridge's centring resistors of 1e6 x Rn would be "inf"
    noFrequency.F = -50;
    nanEmf.U2hh = NAN;
    const Case cases[] = {
        {Circuit::Bridge, noLoad, 0, NetlistError::Kind::Parameter, "Rn", 0},
        {Circuit::Bridge, noFrequency, 0, NetlistError::Kind::Parameter, "F", -50},
        {Circuit::SinglePhase, nanEmf, 0, NetlistError::Kind::Parameter, "U2hh", NAN},
        {Circuit::SinglePhase, kDesign, -0.1, NetlistError::Kind::Slope, "rT", -0.1},
        {Circuit::SinglePhase, kDesign, INFINITY, NetlistError::Kind::Slope, "rT", INFINITY},
        // two slopes in series in the bridge: 2 × 0.5 > 0.91, where one diode's 0.5 fits
        {Circuit::Bridge, kDesign, 0.5, NetlistError::Kind::SlopeExceedsRtr, "rT", 0.5},
        {Circuit::Bridge, hugeLoad, 0, NetlistError::Kind::Overflow, "overflow", 0},
    };
    for (const Case& c : cases) {
        NetlistDesign d;
        d.circuit = c.circuit;
        d.p = c.p;
        d.rT = c.rT;
        const SpiceNetlistResult r = SpiceNetlist(d);
        ASSERT_TRUE(r.error) << c.what;
        EXPECT_EQ(r.error->kind, c.kind) << c.what;
        if (c.kind == NetlistError::Kind::Parameter) {
            static const char* const kNames[] = {"U2hh", "Rtr", "DUpr", "C0uF",
                                                 "Rn",   "F",   "IL",   "rT"};
            EXPECT_STREQ(kNames[static_cast<int>(r.error->parameter.parameter)], c.what);
            EXPECT_EQ(r.error->parameter.finite, std::isfinite(c.value)) << c.what;
            if (std::isfinite(c.value)) {
                EXPECT_EQ(r.error->parameter.value, c.value) << c.what;
            }
        } else if (c.kind != NetlistError::Kind::Overflow) {
            EXPECT_EQ(r.error->value, c.value) << c.what;
        }
        EXPECT_TRUE(r.netlist.empty());
    }
    NetlistDesign fits;
    fits.circuit = Circuit::SinglePhase;
    fits.p = kDesign;
    fits.rT = 0.5;
    EXPECT_FALSE(SpiceNetlist(fits).error);
}

// Full precision, "." whatever the global locale, and never a suffix: ngspice reads "1m" as
// 1e-3 and "1meg" as 1e6, so a value must be a bare number.
TEST(SpiceNetlist, NumbersReadBackExactlyWithoutSuffixes)
{
    struct Comma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    const std::locale previous =
        std::locale::global(std::locale(std::locale::classic(), new Comma));
    SimulationParameters p{1.0 / 3, 1e-4, 0.7000000000000001, 2.2e5, 1e6, 1e4};
    const std::string text = Netlist(Circuit::Doubling, p, 1e-5);
    std::locale::global(previous);
    const auto e = Elements(text);
    EXPECT_EQ(Read(e.at("VW1")[4]), std::numbers::sqrt2 * p.U2hh);
    EXPECT_EQ(Read(e.at("HW1")[4]), p.Rtr - 1e-5);
    EXPECT_EQ(Read(e.at("VT1")[4]), p.DUpr);
    EXPECT_EQ(Read(e.at("C1")[3]), p.C0uF * 1e-6);
    EXPECT_EQ(Read(e.at("RN")[3]), p.Rn);
    for (const std::string& line : Lines(text)) {
        if (line.empty() || line[0] == '*')
            continue;
        EXPECT_EQ(line.find(','), std::string::npos) << line;
        // every number-like token is all number: digits, sign, ".", "e"
        for (std::string t : Tokens(line)) {
            const std::size_t eq = t.find('=');
            if (eq != std::string::npos)
                t = t.substr(eq + 1);
            if (!t.empty() && t.back() == ')')
                t.pop_back();
            if (t.empty() || !(std::isdigit(static_cast<unsigned char>(t[0])) || t[0] == '-'))
                continue;
            if (t.find('*') != std::string::npos)  // a .meas expression
                continue;
            Read(t);
        }
    }
}

// A title or an input line holding what SPICE would read (a line break and then a command or
// a continuation, "*#", ";", "$") stays on its comment line; controls become spaces and broken
// UTF-8 "?", and other text is kept as it is.
TEST(SpiceNetlist, TextStaysOnItsCommentLine)
{
    NetlistDesign d;
    d.circuit = Circuit::Bridge;
    d.p = kDesign;
    d.title = "Блок живлення\n.tran 1 2\r\n+ 5 ; $ *#echo";
    d.inputLines = {"U0 = 12 V", "bad \xff\xc3 utf8\x7f\x85", "nel\u0085end", "*#shell rm",
                    "tab\there\u2028x"};
    d.date = "2025-01-31";
    const std::string text = SpiceNetlist(d).netlist;
    const auto lines = Lines(text);
    std::size_t dots = 0;
    for (const std::string& line : lines) {
        ASSERT_FALSE(line.empty());
        EXPECT_EQ(line.find('\r'), std::string::npos);
        if (line[0] == '*') {
            // "* " then the text: never "*#" or "*ng_script" at the start
            EXPECT_TRUE(line == "*" || line[1] == ' ') << line;
        } else if (line[0] == '.') {
            ++dots;
            EXPECT_EQ(line.find("1 2"), std::string::npos) << line;
        } else {
            EXPECT_EQ(line.find("5 ;"), std::string::npos) << line;
        }
    }
    EXPECT_EQ(dots, 12u);  // .model .options .tran, eight .meas, .end
    EXPECT_NE(text.find("* Design: Блок живлення .tran 1 2  + 5 ; $ *#echo\n"), std::string::npos);
    EXPECT_NE(text.find("* Date: 2025-01-31\n"), std::string::npos);
    EXPECT_NE(text.find("*   bad ?? utf8 ?\n"), std::string::npos);
    EXPECT_NE(text.find("*   *#shell rm\n"), std::string::npos);
    EXPECT_NE(text.find("*   tab here x\n"), std::string::npos);
    EXPECT_NE(text.find("*   nel end\n"), std::string::npos);
}

// The case runner's answers are compared as text: the same design, the same file; no date
// given, no date line.
TEST(SpiceNetlist, SameDesignSameFile)
{
    NetlistDesign d;
    d.circuit = Circuit::TwoPhase;
    d.p = kDesign;
    const std::string first = SpiceNetlist(d).netlist;
    EXPECT_EQ(SpiceNetlist(d).netlist, first);
    EXPECT_EQ(first.find("Date"), std::string::npos);
}

}  // namespace
}  // namespace zelmarith
