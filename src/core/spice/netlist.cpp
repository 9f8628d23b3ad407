// SPDX-License-Identifier: GPL-3.0-or-later
#include "spice/netlist.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <numbers>
#include <string_view>

#include "simulation/quantities.h"
#include "spice/format_p.h"

namespace zelmarith {

namespace {

using spice::Number;

// Periods run, and the measures taken over the last one (the comment in the file says why).
constexpr int kPeriods = 5;
// The longest time step, and the printed step, as parts of a period.
constexpr int kStepsPerPeriod = 2000;
// Samples per period of the engine's run whose integral of v splits the doubler's start.
constexpr int kStartSamples = 2048;
// The exponential diode's own drop at kCurrentMargin times the peak current, against U0; and
// ABSTOL, against the peak current. A conducting diode's conductance I/(N*Vt) turns the
// rounding of a node voltage V (2.2e-16 of it) into an error of a branch current beside it of
// 29*2.2e-16/(kExtraDrop*kCurrentTolerance) * V/U0 of ABSTOL: 0.03 * V/U0 here. At 2e-6 and
// 1e-9 it was 3 * V/U0, and low-voltage bridges, whose nodes stand a volt or two beyond U0's
// scale, failed "timestep too small" on the current of a diode that is off.
constexpr double kExtraDrop = 2e-5;
constexpr double kCurrentTolerance = 1e-8;
constexpr double kCurrentMargin = 4;
// Its saturation current against the peak current: its reverse leakage; and the leak of the
// conductance across each junction at U0, against the same.
constexpr double kSaturation = 1e-12;
constexpr double kLeak = 1e-12;
// kT/q at 27 °C, the temperature the netlist sets (ngspice's constants).
constexpr double kThermalVoltage = 1.38064852e-23 * 300.15 / 1.6021766208e-19;

// One code point of UTF-8 at text[i] (advancing i), or -1 for a malformed sequence.
std::int32_t NextCodePoint(std::string_view text, std::size_t& i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char b = byte(i);
    int length = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (length == 0 || i + length > text.size()) {
        ++i;
        return -1;
    }
    std::int32_t cp = length == 1 ? b : b & (0x7f >> length);
    for (int k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xc0) != 0x80) {
            ++i;
            return -1;
        }
        cp = (cp << 6) | (byte(i + k) & 0x3f);
    }
    static constexpr std::int32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
    i += length;
    if (cp < kShortest[length] || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff))
        return -1;
    return cp;
}

// Text for a comment line: no line breaks or other controls (a "+" or "." after a line break
// would reach SPICE as a continuation or a command), malformed UTF-8 as "?".
std::string CommentText(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t start = i;
        const std::int32_t cp = NextCodePoint(text, i);
        if (cp < 0)
            out += '?';
        else if (cp < 0x20 || cp == 0x7f || (cp >= 0x80 && cp <= 0x9f) || cp == 0x2028 ||
                 cp == 0x2029)
            out += ' ';
        else
            out.append(text.substr(start, i - start));
    }
    return out;
}

class Deck {
public:
    // "* text": the comment character then a space, so that no text begins a line's "*#"
    // (which ngspice reads as a command).
    void comment(std::string_view text = {})
    {
        text_ += text.empty() ? std::string("*") : "* " + CommentText(text);
        text_ += '\n';
    }
    void line(const std::string& text) { text_ += text + '\n'; }
    std::string str() const { return text_; }

private:
    std::string text_;
};

// Each note's name, for a netlist without words.
constexpr const char* kNoteNames[] = {
    "Zelmarith", "Design",          "Date",     "Inputs",          "Circuit",
    "Circuit",   "Circuit",         "Circuit",  "Model",           "Constant current",
    "Diodes",    "Bridge centring", "Time",     "Sources",         "Elements",
    "Elements",  "Elements",        "Elements", "Reverse voltage", "Measures",
    "Means",
};
static_assert(std::size(kNoteNames) == static_cast<std::size_t>(NetlistNote::Means) + 1);

std::string NoteName(NetlistNote note, const std::vector<std::string>& values)
{
    std::string text = kNoteNames[static_cast<std::size_t>(note)];
    text += ':';
    for (std::size_t i = 0; i < values.size(); ++i)
        text += (i ? ", " : " ") + values[i];
    return text;
}

}  // namespace

std::string NetlistNumber(double v) { return Number(v); }

SpiceNetlistResult SpiceNetlist(const NetlistDesign& d, const NetlistWords& words)
{
    SpiceNetlistResult result;
    const SimulationParameters& p = d.p;
    const SimulationResult engine = SimulateRectifier(d.circuit, p, kStartSamples);
    if (!engine.ok) {
        result.error = NetlistError{NetlistError::Kind::Parameter, engine.error, 0};
        return result;
    }
    if (!std::isfinite(d.rT) || d.rT < 0) {
        result.error = NetlistError{NetlistError::Kind::Slope, {}, d.rT};
        return result;
    }
    const int k = Topology(d.circuit).diodesInSeries;
    double rw = p.Rtr - k * d.rT;
    if (rw < -1e-12 * p.Rtr) {
        result.error = NetlistError{NetlistError::Kind::SlopeExceedsRtr, {}, d.rT};
        return result;
    }
    // What is left of a winding that is all slope is rounding: a wire, not a tiny resistor.
    if (rw <= 1e-12 * p.Rtr)
        rw = 0;

    const double period = 1 / p.F;
    const double amplitude = std::numbers::sqrt2 * p.U2hh;
    const SimulationFigures& f = engine.figures;
    const double emfScale = std::max(std::abs(amplitude), std::abs(p.DUpr));
    const double vref = engine.conducts ? std::max(f.U0, 1e-6 * emfScale) : emfScale;
    double iref = engine.conducts ? f.diodePeak : vref / (p.Rtr + p.Rn);
    if (!(iref > 0 && std::isfinite(iref)))
        iref = 1;
    const double is = kSaturation * iref;
    const double emission =
        kExtraDrop * vref / (kThermalVoltage * std::log1p(kCurrentMargin / kSaturation));

    // The capacitors' voltages at t = 0 in the steady state. The doubler's two follow from v(0)
    // and its symmetry: in the first half period only the load discharges C2 (its diode is
    // off), and half a period on, C2 has C1's voltage at t = 0.
    const double v0 = engine.conducts ? engine.waveforms.output.front() : 0;
    double c1Start = v0, c2Start = 0;
    if (d.circuit == Circuit::Doubling) {
        const auto& w = engine.waveforms;
        double integral = 0;  // ∫ v dt over [0, T/2], V·s
        for (int i = 0; i < kStartSamples / 2; ++i)
            integral +=
                0.5 * (w.output[i] + w.output[i + 1]) * (w.timeMs[i + 1] - w.timeMs[i]) * 1e-3;
        const bool current = p.load == LoadKind::ConstantCurrent;
        const double q =
            current ? p.IL * 0.5 * period / (p.C0uF * 1e-6) : integral / (p.Rn * p.C0uF * 1e-6);
        c2Start = engine.conducts ? 0.5 * (v0 + q) : 0;
        c1Start = engine.conducts ? 0.5 * (v0 - q) : 0;
    }

    // Every number written is finite: a design whose values overflow a double (1e6 x Rn of the
    // bridge's centring resistors at the top of the range) is refused rather than written with
    // an "inf" that ngspice cannot read. Every number below goes through this Number.
    bool overflow = false;
    auto Number = [&overflow](double v) {
        overflow = overflow || !std::isfinite(v);
        return spice::Number(v);
    };

    Deck deck;
    // A note in the caller's words, each of its lines a comment line.
    auto note = [&deck, &words](NetlistNote n, const std::vector<std::string>& values = {}) {
        // A value's own line breaks stay on its line: only the words' lines are apart.
        std::vector<std::string> shown;
        for (const std::string& v : values)
            shown.push_back(CommentText(v));
        const std::string text = words ? words(n, shown) : NoteName(n, shown);
        for (std::size_t from = 0;;) {
            const std::size_t end = text.find('\n', from);
            deck.comment(std::string_view(text).substr(from, end - from));
            if (end == std::string::npos)
                break;
            from = end + 1;
        }
    };
    note(NetlistNote::Heading);
    if (!d.title.empty())
        note(NetlistNote::Design, {d.title});
    if (!d.date.empty())
        note(NetlistNote::Date, {d.date});
    if (!d.inputLines.empty()) {
        note(NetlistNote::Inputs);
        for (const std::string& input : d.inputLines)
            deck.comment("  " + input);
    }
    constexpr NetlistNote kCircuitNotes[] = {
        NetlistNote::CircuitSinglePhase, NetlistNote::CircuitTwoPhase, NetlistNote::CircuitBridge,
        NetlistNote::CircuitDoubling};
    constexpr NetlistNote kPartsNotes[] = {NetlistNote::PartsSinglePhase,
                                           NetlistNote::PartsTwoPhase, NetlistNote::PartsBridge,
                                           NetlistNote::PartsDoubling};
    const auto circuitIndex = [&d] {
        switch (d.circuit) {
        case Circuit::SinglePhase:
            return 0;
        case Circuit::TwoPhase:
            return 1;
        case Circuit::Bridge:
            return 2;
        case Circuit::Doubling:
            return 3;
        }
        return 2;
    }();
    note(kCircuitNotes[circuitIndex]);
    note(NetlistNote::Model,
         {Number(p.U2hh), Number(p.Rtr), Number(rw), std::to_string(k), Number(p.DUpr),
          Number(d.rT), Number(p.C0uF), Number(p.Rn), Number(p.F)});
    if (p.load == LoadKind::ConstantCurrent)
        note(NetlistNote::ConstantCurrent, {Number(p.IL)});
    deck.comment();
    note(NetlistNote::Diodes, {Number(kCurrentMargin), Number(kExtraDrop), Number(kSaturation),
                               Number(kCurrentTolerance), Number(kLeak)});
    if (d.circuit == Circuit::Bridge)
        note(NetlistNote::BridgeCentring);
    note(NetlistNote::Time,
         {std::to_string(kPeriods), std::to_string(kPeriods - 1), std::to_string(kStepsPerPeriod)});
    note(NetlistNote::Sources);
    deck.comment();

    const std::string sine = "SIN(0 " + Number(amplitude) + " " + Number(p.F) + ")";
    const std::string vt0 = Number(p.DUpr);
    // A diode from anode to cathode: VTn, RTn, Dn.
    auto diode = [&](int n, const std::string& anode, const std::string& cathode) {
        const std::string id = std::to_string(n);
        const std::string junction = d.rT > 0 ? "y" + id : "x" + id;
        deck.line("VT" + id + " " + anode + " x" + id + " DC " + vt0);
        if (d.rT > 0)
            deck.line("HT" + id + " x" + id + " y" + id + " VT" + id + " " + Number(d.rT));
        deck.line("D" + id + " " + junction + " " + cathode + " dideal");
    };
    // A winding: its source from `minus` to `plus`, behind its resistance.
    auto winding = [&](int n, const std::string& plus, const std::string& minus) {
        const std::string id = std::to_string(n);
        const std::string terminal = rw > 0 ? "e" + id : plus;
        deck.line("VW" + id + " " + terminal + " " + minus + " " + sine);
        if (rw > 0)
            deck.line("HW" + id + " " + plus + " e" + id + " VW" + id + " " + Number(rw));
    };
    // A capacitor from `plus` to `minus`, on a source of its mean voltage `mean` (node c<n>),
    // starting at `start`.
    auto capacitor = [&](int n, const std::string& plus, const std::string& minus, double start,
                         double mean) {
        const std::string id = std::to_string(n);
        deck.line("C" + id + " " + plus + " c" + id + " " + Number(p.C0uF * 1e-6) +
                  " IC=" + Number(start - mean));
        deck.line("VC" + id + " c" + id + " " + minus + " DC " + Number(mean));
    };
    const double mean = engine.conducts ? f.U0 : 0;

    std::string reverse;  // the reverse voltage of the diode of the figures
    switch (d.circuit) {
    case Circuit::SinglePhase:
        note(kPartsNotes[0]);
        winding(1, "w1", "0");
        diode(1, "w1", "out");
        capacitor(1, "out", "0", c1Start, mean);
        reverse = "V(out)-V(w1)";
        break;
    case Circuit::TwoPhase:
        note(kPartsNotes[1]);
        winding(1, "w1", "0");
        // VW2 from 0 to its terminal: V(terminal) = -e(t)
        if (rw > 0) {
            deck.line("VW2 0 e2 " + sine);
            deck.line("HW2 e2 w2 VW2 " + Number(rw));
        } else {
            deck.line("VW2 0 w2 " + sine);
        }
        diode(1, "w1", "out");
        diode(2, "w2", "out");
        capacitor(1, "out", "0", c1Start, mean);
        reverse = "V(out)-V(w1)";
        break;
    case Circuit::Bridge:
        note(kPartsNotes[2]);
        winding(1, "w1", "w2");
        diode(1, "w1", "out");
        diode(2, "w2", "out");
        diode(3, "0", "w1");
        diode(4, "0", "w2");
        {
            const std::string rc = Number(1e6 * p.Rn);
            deck.line("RC1 w1 out " + rc);
            deck.line("RC2 w1 0 " + rc);
            deck.line("RC3 w2 out " + rc);
            deck.line("RC4 w2 0 " + rc);
        }
        capacitor(1, "out", "0", c1Start, mean);
        reverse = "V(out)-V(w1)";
        break;
    case Circuit::Doubling:
        note(kPartsNotes[3]);
        winding(1, "w1", "mid");
        diode(1, "w1", "out");
        diode(2, "0", "w1");
        // each holds half the output on the mean, by the doubler's symmetry
        capacitor(1, "out", "mid", c1Start, mean / 2);
        capacitor(2, "mid", "0", c2Start, mean / 2);
        reverse = "V(w1)";  // D2's, as the check's figure; the same as D1's in the steady state
        break;
    }
    if (p.load == LoadKind::ConstantCurrent)
        deck.line("IL out 0 DC " + Number(p.IL));
    else
        deck.line("RN out 0 " + Number(p.Rn));
    note(NetlistNote::ReverseNode);
    deck.line("BREV rev 0 V=" + reverse);
    deck.line(".model dideal D(IS=" + Number(is) + " N=" + Number(emission) + ")");
    deck.line(".options reltol=1e-5 abstol=" + Number(kCurrentTolerance * iref) +
              " vntol=" + Number(1e-8 * vref) + " gmin=" + Number(kLeak * iref / vref) +
              " itl4=100 method=gear maxord=1 temp=27 tnom=27");
    const double step = period / kStepsPerPeriod;
    const std::string from = Number((kPeriods - 1) * period);
    const std::string to = Number(kPeriods * period);
    deck.line(".tran " + Number(step) + " " + to + " 0 " + Number(step) + " uic");
    note(NetlistNote::Measures);
    const std::string window = " FROM=" + from + " TO=" + to;
    note(NetlistNote::Means);
    deck.line(".meas tran vintegral INTEG V(out)" + window);
    deck.line(".meas tran diodecharge INTEG I(VT1)" + window);
    deck.line(".meas tran " + MeasureName(Quantity::U0) + " PARAM='vintegral*" + Number(p.F) + "'");
    deck.line(".meas tran " + MeasureName(Quantity::RipplePP) + " PP V(out)" + window);
    deck.line(".meas tran " + MeasureName(Quantity::DiodePeak) + " MAX I(VT1)" + window);
    deck.line(".meas tran " + MeasureName(Quantity::DiodeMean) + " PARAM='diodecharge*" +
              Number(p.F) + "'");
    deck.line(".meas tran " + MeasureName(Quantity::WindingRms) + " RMS I(VW1)" + window);
    deck.line(".meas tran " + MeasureName(Quantity::ReversePeak) + " MAX V(rev)" + window);
    deck.line(".end");
    if (overflow) {
        result.error = NetlistError{NetlistError::Kind::Overflow, {}, 0};
        return result;
    }
    result.netlist = deck.str();
    return result;
}

}  // namespace zelmarith
