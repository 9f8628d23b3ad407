// SPDX-License-Identifier: GPL-3.0-or-later
// The regulated supply: the regulators' table and the LM317's divider, the page's entries, every
// regulator rating at its edges, the losses and the mains side, the fuse series, the load
// characteristic, and the suggestion with each kind of regulator.
#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "arith/extended.h"
#include "fakes/rectifier_fake.h"
#include "numfield/numfield.h"
#include "parts/regulator.h"
#include "problem_key.h"
#include "simulation/steady.h"

namespace zelmarith {
namespace {

const Circuit kCircuits[] = {Circuit::SinglePhase, Circuit::TwoPhase, Circuit::Bridge,
                             Circuit::Doubling};

CheckDesign InitialRun(int scheme, int mode = 1)
{
    SetDecimalSeparator(',');
    fake::FakeRectifierView view;
    view.logging = false;
    view.controls.scheme = scheme;
    view.run();
    return CheckDesignOf(CircuitFromIndex(scheme), GivenFromIndex(mode),
                         CurrentRectifierQuantities());
}

// 12 V at 1 A into a 7812: "18 V 30 VA", 10 %, 2200 µF ±20 %, a diode with two forward points
// (so that rT is not 0).
CheckDesign RegulatedRun()
{
    CheckDesign r;
    r.U0 = 16;
    r.I0 = 1;
    r.Kp0 = 0.05;
    r.C0uF = 2200;
    r.Rn = 16;
    r.F = 50;
    r.DUpr = 1.0;
    return r;
}

Parts RegulatedParts()
{
    Parts p;
    p.U2n = 15;
    p.S = 30;
    p.reg = 10;
    p.C0uF = 3300;
    p.tol = 20;
    p.UC = 35;
    p.VRRM = 100;
    p.IFAV = 3;
    p.IFSM = 200;
    p.points = 2;
    p.IF[0] = 1;
    p.VF[0] = 0.9;
    p.IF[1] = 3;
    p.VF[1] = 1.0;
    p.margin = 20;
    return p;
}

Supply With(const char* name, double askedUout = 0)
{
    Supply s;
    s.regulator = RegulatorFromPart(*FindRegulator(name), askedUout);
    return s;
}

TEST(Regulators, TheTablesFigures)
{
    struct Row {
        const char* name;
        double Uout, dropout, VinMax, VdiffMax, Iq, rejection;
    };
    const Row rows[] = {{"7805", 5, 2, 35, 0, 8e-3, 62},  {"7806", 6, 2, 35, 0, 8e-3, 59},
                        {"7808", 8, 2, 35, 0, 8e-3, 55},  {"7812", 12, 2, 35, 0, 8e-3, 55},
                        {"7815", 15, 2, 35, 0, 8e-3, 54}, {"7818", 18, 2, 35, 0, 8e-3, 53},
                        {"7824", 24, 2, 40, 0, 8e-3, 50}, {"LM317", 0, 2.5, 0, 40, 0, 66}};
    ASSERT_EQ(BuiltInRegulators().size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const RegulatorPart& p = BuiltInRegulators()[i];
        const Row& r = rows[i];
        SCOPED_TRACE(r.name);
        EXPECT_STREQ(p.name, r.name);
        EXPECT_EQ(p.Uout, r.Uout);
        EXPECT_EQ(p.dropout, r.dropout);
        EXPECT_EQ(p.VinMax, r.VinMax);
        EXPECT_EQ(p.VdiffMax, r.VdiffMax);
        EXPECT_EQ(p.Iq, r.Iq);
        EXPECT_EQ(p.rejection, r.rejection);
        EXPECT_EQ(p.Imax, 1.5);
        EXPECT_EQ(p.RthJC, 5);
        EXPECT_EQ(p.RthJA, 50);
        EXPECT_EQ(p.TjMax, 125);
    }
    EXPECT_EQ(FindRegulator("7809"), nullptr);
}

TEST(Regulators, Lm317DividerTakesTheNearestE96AndTheSmallerOnATie)
{
    EXPECT_EQ(E96Resistors().size(), 385u);
    EXPECT_EQ(E96Resistors().front(), 100);
    EXPECT_EQ(E96Resistors().back(), 1e6);

    const Lm317Divider nine = Lm317DividerFor(9.0);
    EXPECT_EQ(nine.R1, 120);  // 10.4 mA in the divider: the worst-case minimum load
    EXPECT_EQ(nine.R2, 732);  // 8.91 V; 750 Ω gives 9.1 V
    EXPECT_DOUBLE_EQ(nine.Uout, 1.25 * (1 + 732.0 / 120) + 50e-6 * 732);

    // Half way between the outputs of 732 Ω and 750 Ω: the smaller.
    const double mid = 0.5 * (Lm317Output(120, 732) + Lm317Output(120, 750));
    EXPECT_EQ(Lm317DividerFor(mid).R2, 732);
    EXPECT_EQ(Lm317DividerFor(mid + 1e-6).R2, 750);
    // Beyond the series' ends: its ends.
    EXPECT_EQ(Lm317DividerFor(1.0).R2, 100);
    EXPECT_EQ(Lm317DividerFor(1e5).R2, 1e6);

    const Regulator r = RegulatorFromPart(*FindRegulator("LM317"), 9.0);
    EXPECT_EQ(r.Uout, nine.Uout);  // the divider's, not the asked
    EXPECT_DOUBLE_EQ(r.Iq, 0.1e-3 + 1.25 / 120);
    EXPECT_GE(r.Iq, 10e-3);
    EXPECT_EQ(r.R2, 732);
    // The output's spread: the reference 1.20…1.30 V, the resistors ±1 % against each other.
    const OutputRange range = Lm317OutputRange(120, 732);
    EXPECT_DOUBLE_EQ(range.low, 1.20 * (1 + 732 * 0.99 / (120 * 1.01)) + 50e-6 * 732 * 0.99);
    EXPECT_DOUBLE_EQ(range.high, 1.30 * (1 + 732 * 1.01 / (120 * 0.99)) + 50e-6 * 732 * 1.01);
    EXPECT_LT(range.low, nine.Uout);
    EXPECT_GT(range.high, nine.Uout);
    EXPECT_FALSE(r.VinMax.has_value());
    EXPECT_EQ(r.VdiffMax, 40);
}

TEST(Regulators, FuseSeriesAtItsSteps)
{
    const std::pair<double, std::optional<double>> rows[] = {
        {0.01, 0.05},      {0.05, 0.05}, {0.0501, 0.063},        {1.0, 1.0},
        {1.0000001, 1.25}, {10, 10},     {10.0001, std::nullopt}};
    for (const auto& [in, out] : rows)
        EXPECT_EQ(FuseAtLeast(in), out) << in;
    EXPECT_EQ(FuseSeries().size(), 24u);
}

TEST(ReadSupply, ReadsEachKindAndNamesBadEntries)
{
    RegulatorTexts t = DefaultRegulatorTexts(',');
    SupplyReading none = ReadSupply(t, ',');
    ASSERT_TRUE(none.ok) << none.error;
    EXPECT_FALSE(none.supply.regulator.has_value());
    EXPECT_EQ(none.supply.Ta, 40);
    EXPECT_EQ(none.supply.U1, 230);

    t.regulator = "LM317";
    t[RegulatorEntry::Uout] = "9,0";
    const SupplyReading lm = ReadSupply(t, ',');
    ASSERT_TRUE(lm.ok) << lm.error;
    EXPECT_EQ(lm.supply.regulator->R2, 732);

    t.regulator = kTypedRegulatorName;
    const SupplyReading typed = ReadSupply(t, ',');
    ASSERT_TRUE(typed.ok) << typed.error;
    EXPECT_EQ(typed.supply.regulator->Uout, 9);
    EXPECT_EQ(typed.supply.regulator->Iq, 8e-3);  // typed in mA
    EXPECT_EQ(typed.supply.regulator->Imax, 1.5);
    EXPECT_EQ(typed.supply.regulator->VinMax, 35);

    struct Row {
        RegulatorEntry entry;
        const char* text;
        const char* message;
    };
    const Row rows[] = {
        {RegulatorEntry::RthJA, "0", "NotPositive RthJA"},
        {RegulatorEntry::Iq, "-1", "Negative Iq -1"},
        {RegulatorEntry::Dropout, "", "Empty dropout"},
        {RegulatorEntry::Imax, "x", "NotNumber Imax 'x'"},
        {RegulatorEntry::VinMax, "", "NoLimit VinMax"},
        {RegulatorEntry::VdiffMax, "40", "BothLimits VinMax"},
        {RegulatorEntry::U1, "0", "NotPositive U1"},
        {RegulatorEntry::Ta, "1e999", "Overflow Ta '1e999'"},
    };
    for (const Row& row : rows) {
        RegulatorTexts bad = t;
        bad[row.entry] = row.text;
        const SupplyReading r = ReadSupply(bad, ',');
        EXPECT_FALSE(r.ok) << row.text;
        EXPECT_EQ(Key(r.error), row.message);
    }
    RegulatorTexts unknown = t;
    unknown.regulator = "7809";
    EXPECT_EQ(Key(ReadSupply(unknown, ',').error), "UnknownRegulator '7809'");

    // A typed figure the runner gives as NaN is refused by name, never computed with.
    Supply nan = With("7812");
    nan.regulator->RthJC = NAN;
    EXPECT_EQ(Key(*ValidateSupply(nan, ',')), "NotFinite RthJC");
}

// Every entry within the range its figures keep a regulator's, each refusal naming the entry,
// its value and the range or the figure it must pass.
TEST(ReadSupply, EveryEntryIsBoundedByName)
{
    RegulatorTexts t = DefaultRegulatorTexts(',');
    t.regulator = kTypedRegulatorName;
    ASSERT_TRUE(ReadSupply(t, ',').ok);
    struct Row {
        const char* regulator;
        RegulatorEntry entry;
        const char* text;
        const char* problem;
    };
    using E = RegulatorEntry;
    const char* typed = kTypedRegulatorName;
    const Row rows[] = {
        {typed, E::Uout, "1e308", "OutsideRange Uout 1E308 0.1 10000"},
        {typed, E::Uout, "1e-320", "OutsideRange Uout 9.999889E-321 0.1 10000"},
        {"LM317", E::Uout, "1e308", "OutsideRange Uout 1E308 0.1 10000"},
        {typed, E::Dropout, "2000", "OutsideRange dropout 2000 0.01 1000"},
        {typed, E::VinMax, "1e6", "OutsideRange VinMax 1000000 0.1 100000"},
        {typed, E::Iq, "2000", "OutsideRange Iq 2000 0 1000"},
        {typed, E::Imax, "1e-6", "OutsideRange Imax 1E-6 0.001 1000"},
        {typed, E::RthJA, "1e308", "OutsideRange RthJA 1E308 0.01 1000"},
        {typed, E::RthJC, "60", "RthJANotAboveRthJC RthJA 50 60"},
        {typed, E::RthJA, "5", "RthJANotAboveRthJC RthJA 5 5"},
        {typed, E::TjMax, "1e308", "OutsideRange TjMax 1E308 -55 300"},
        {typed, E::TjMax, "40", "AmbientNotBelowJunction Ta 40 40"},
        {"7812", E::Ta, "125", "AmbientNotBelowJunction Ta 125 125"},
        {typed, E::Rejection, "1e308", "OutsideRange rejection 1E308 0 200"},
        {"", E::Ta, "-300", "OutsideRange Ta -300 -55 125"},
        {"", E::Ta, "1e308", "OutsideRange Ta 1E308 -55 125"},
        {"", E::U1, "1e308", "OutsideRange U1 1E308 1 100000"},
        {"", E::U1, "1e-320", "OutsideRange U1 9.999889E-321 1 100000"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        RegulatorTexts bad = t;
        bad.regulator = row.regulator;
        bad[row.entry] = row.text;
        const SupplyReading r = ReadSupply(bad, ',');
        ASSERT_FALSE(r.ok);
        EXPECT_EQ(Key(r.error), row.problem);
    }
    // Each range's own ends are taken.
    const CheckDesign run = RegulatedRun();
    const Parts parts = RegulatedParts();
    for (const RegulatorEntryInfo& info : kRegulatorEntries) {
        const RegulatorRange range = RangeOf(info.entry);
        for (const double end : {range.lo, range.hi}) {
            Supply s = With("7812");
            s.regulator->RthJC = 0.01;
            s.regulator->RthJA = 1000;
            s.regulator->TjMax = 300;
            s.Ta = -55;
            Regulator& g = *s.regulator;
            double* slot[] = {&g.Uout,  &g.dropout, &*g.VinMax, nullptr,      &g.Iq, &g.Imax,
                              &g.RthJC, &g.RthJA,   &g.TjMax,   &g.rejection, &s.Ta, &s.U1};
            double* at = slot[static_cast<std::size_t>(info.entry)];
            if (!at)
                continue;
            *at = info.entry == E::Iq ? end / 1e3 : end;
            if (info.entry == E::TjMax && end == range.lo)
                continue;  // only above the lowest ambient
            if (info.entry == E::Ta && end == range.hi)
                g.TjMax = 300;
            if (info.entry == E::RthJC && end == range.hi)
                continue;  // RθJA cannot be above it
            if (info.entry == E::RthJA && end == range.lo)
                continue;
            EXPECT_FALSE(ValidateSupply(s, ',').has_value()) << info.key << " " << end;
            // An entry taken gives figures, never a cell without a number.
            const SupplyAsBuilt b = BuildSupply(Circuit::Bridge, run, parts, s);
            if (!b.ok())
                continue;  // an output drawn to 0, named as such
            const RegulatorCheck& c = *b.regulator;
            std::vector<double> all = {
                c.rippleOut,          c.input.required,          b.mains.I1,
                b.mains.fuseRequired, c.headroom.shortByPercent, c.current.shortByPercent};
            for (const std::optional<double>& v : {c.power, c.TjFree, c.heatsink})
                if (v)
                    all.push_back(*v);
            if (b.losses)
                all.insert(all.end(), {b.losses->regulator, b.losses->efficiency});
            for (const double v : all)
                EXPECT_TRUE(std::isfinite(v)) << info.key << " " << end;
            if (b.losses) {
                EXPECT_GE(b.losses->regulator, 0) << info.key << " " << end;
                EXPECT_LE(b.losses->efficiency, 1) << info.key << " " << end;
            }
        }
    }
}

// The current as typed, though the run carries it with a micro-ampere added.
TEST(BuildSupply, TheCurrentIsRatedAsEntered)
{
    for (const double typed : {1.0, 8.0, 0.25, 32.0, 2048.0, 1.5, 0.001, 0.1, 3.7, 0.0}) {
        const double I0 = Store(Ext(kCurrentAddend) + typed);
        EXPECT_EQ(EnteredCurrentOf(I0), typed) << typed;
    }
    const CheckDesign run = InitialRun(2);
    ASSERT_EQ(run.enteredCurrent(), 1);
    Supply s = With("7812");
    s.regulator->name = kTypedRegulatorName;
    s.regulator->Imax = 1;
    Parts p = RegulatedParts();
    const SupplyAsBuilt a = BuildSupply(Circuit::Bridge, run, p, s);
    ASSERT_TRUE(a.ok()) << a.asBuilt.error;
    EXPECT_EQ(a.regulator->current.required, 1);
    EXPECT_TRUE(a.regulator->current.met);
    EXPECT_EQ(a.regulator->current.shortByPercent, 0);
    // The load is still the run's current.
    EXPECT_EQ(a.regulator->IL, run.I0 + 8e-3);
}

// The initial 12 V bridge cannot feed a 7824: said so, with no heat, losses or efficiency,
// and no U0 judged against the bare rectifier's; a 7812 on it regulates.
TEST(BuildSupply, OutOfRegulationIsSaidNotRated)
{
    const CheckDesign run = InitialRun(2);
    Parts p = RegulatedParts();
    p.U2n = 12;
    const SupplyAsBuilt out = BuildSupply(Circuit::Bridge, run, p, With("7824"));
    ASSERT_TRUE(out.ok()) << out.asBuilt.error;
    const RegulatorCheck& c = *out.regulator;
    EXPECT_FALSE(c.inRegulation);
    EXPECT_EQ(c.inputMean, out.asBuilt.check.figures.U0);
    EXPECT_LT(c.inputMean, 26);
    EXPECT_FALSE(c.power || c.TjFree || c.heatsink);
    EXPECT_FALSE(out.losses.has_value());
    EXPECT_FALSE(c.allMet());
    EXPECT_FALSE(out.asBuilt.U0.judged);
    EXPECT_TRUE(out.asBuilt.U0.within);

    // At exactly Uout + dropout it regulates (m − 12 is exact for m from 6 to 24).
    Supply edge = With("7812");
    edge.regulator->name = kTypedRegulatorName;
    edge.regulator->dropout = c.inputMean - 12;
    ASSERT_EQ(12 + edge.regulator->dropout, c.inputMean);
    const SupplyAsBuilt at = BuildSupply(Circuit::Bridge, run, p, edge);
    ASSERT_TRUE(at.ok());
    EXPECT_TRUE(at.regulator->inRegulation);
    EXPECT_TRUE(at.regulator->power && at.losses);

    // The LM317 asked for 5000 V likewise.
    const SupplyAsBuilt high = BuildSupply(Circuit::Bridge, run, p, With("LM317", 5000));
    ASSERT_TRUE(high.ok()) << high.asBuilt.error;
    EXPECT_FALSE(high.regulator->inRegulation);
    EXPECT_FALSE(high.losses.has_value());
    // Its no-load input never reaches 5000 V: Vin − Vout, negative, rates nothing there; the
    // short still does. Where it regulates, or the input reaches Uout, the rating stands.
    EXPECT_FALSE(high.regulator->inputApplies);
    EXPECT_TRUE(high.regulator->shortCircuit);
    EXPECT_TRUE(at.regulator->inputApplies && c.inputApplies);
    const SupplyAsBuilt near = BuildSupply(Circuit::Bridge, run, p, With("LM317", 15));
    ASSERT_TRUE(near.ok());
    EXPECT_FALSE(near.regulator->inRegulation);
    EXPECT_GE(near.regulator->outputNoLoad, 15);
    EXPECT_TRUE(near.regulator->inputApplies);

    // Wherever a loss is given it is not negative, and the efficiency is at most 1.
    for (const Circuit circuit : kCircuits)
        for (const RegulatorPart& part : BuiltInRegulators())
            for (const double U2n : {6.0, 12.0, 15.0, 30.0}) {
                Parts q = RegulatedParts();
                q.U2n = U2n;
                const SupplyAsBuilt s = BuildSupply(circuit, run, q, With(part.name, 9));
                ASSERT_TRUE(s.ok()) << s.asBuilt.error;
                EXPECT_EQ(s.losses.has_value(), s.regulator->inRegulation);
                if (!s.losses)
                    continue;
                EXPECT_GE(s.losses->regulator, 0) << part.name << " " << U2n;
                EXPECT_GE(*s.regulator->power, 0);
                EXPECT_GT(s.losses->efficiency, 0);
                EXPECT_LE(s.losses->efficiency, 1);
            }

    const SupplyAsBuilt plain = BuildSupply(Circuit::Bridge, run, p, Supply{});
    EXPECT_TRUE(plain.asBuilt.U0.judged);
}

TEST(BuildSupply, WithoutARegulatorTheAsBuiltIsTodays)
{
    for (const Circuit circuit : kCircuits) {
        const CheckDesign run = RegulatedRun();
        const AsBuilt plain = BuildAsBuilt(circuit, run, RegulatedParts());
        const SupplyAsBuilt s = BuildSupply(circuit, run, RegulatedParts(), Supply{});
        ASSERT_TRUE(s.ok());
        EXPECT_FALSE(s.regulator.has_value());
        EXPECT_EQ(s.asBuilt.check.figures.U0, plain.check.figures.U0);
        EXPECT_EQ(s.asBuilt.check.figures.reverseMax, plain.check.figures.reverseMax);
        EXPECT_EQ(s.asBuilt.vTroughLow, plain.vTroughLow);
        ASSERT_TRUE(s.losses.has_value());
        EXPECT_EQ(s.losses->output, plain.check.figures.U0 * run.I0);
        EXPECT_EQ(s.losses->regulator, 0);
    }
}

TEST(BuildSupply, TheLoadIsTheRegulatorsCurrentAndTheSurgeKeepsRn)
{
    const CheckDesign run = RegulatedRun();
    const SupplyAsBuilt s = BuildSupply(Circuit::Bridge, run, RegulatedParts(), With("7812"));
    ASSERT_TRUE(s.ok()) << s.asBuilt.error;
    EXPECT_EQ(s.asBuilt.parameters.load, LoadKind::ConstantCurrent);
    EXPECT_EQ(s.asBuilt.parameters.IL, 1 + 8e-3);
    EXPECT_EQ(s.asBuilt.parameters.Rn, run.Rn);
    EXPECT_EQ(s.regulator->IL, 1 + 8e-3);
    // The trough at the low corner is that of the current load.
    SimulationParameters low = s.asBuilt.parameters;
    low.U2hh *= 0.9;
    low.C0uF *= 0.8;
    EXPECT_EQ(s.asBuilt.vTroughLow, LowestOutput(Circuit::Bridge, low));

    // A run's I0 that is not a current gives the error, not a figure.
    CheckDesign noCurrent = run;
    noCurrent.I0 = 0;
    const SupplyAsBuilt bad =
        BuildSupply(Circuit::Bridge, noCurrent, RegulatedParts(), With("7812"));
    EXPECT_FALSE(bad.ok());
    EXPECT_EQ(Key(bad.asBuilt.error), "RunNotPositive run=I0");
}

// A typed regulator whose figures put each rating exactly at its edge, then just past it.
TEST(BuildSupply, EachRegulatorRatingAtItsEdges)
{
    const CheckDesign run = RegulatedRun();
    const Parts parts = RegulatedParts();
    Supply base = With("7812");
    const SupplyAsBuilt first = BuildSupply(Circuit::Bridge, run, parts, base);
    ASSERT_TRUE(first.ok()) << first.asBuilt.error;
    const AsBuilt& a = first.asBuilt;
    const RegulatorCheck& c = *first.regulator;
    EXPECT_EQ(c.outputNoLoad, a.capacitorNoLoad);
    EXPECT_EQ(c.headroom.required, 14);
    EXPECT_EQ(c.headroom.rated, a.vTroughLow);
    ASSERT_TRUE(c.inRegulation && c.power && c.TjFree);
    const double power = *c.power;
    EXPECT_DOUBLE_EQ(power, a.check.figures.U0max * c.IL - 12 * run.I0);
    EXPECT_DOUBLE_EQ(*c.TjFree, 40 + power * 50);
    EXPECT_DOUBLE_EQ(c.rippleOut, a.check.figures.ripplePP * std::pow(10, -55.0 / 20));

    auto check = [&](auto edit) {
        Supply s = base;
        edit(*s.regulator, s);
        const SupplyAsBuilt r = BuildSupply(Circuit::Bridge, run, parts, s);
        EXPECT_TRUE(r.ok()) << r.asBuilt.error;
        return *r.regulator;
    };
    const double below = std::nextafter(1.0, 0.0);
    // Headroom: Uout + dropout against vTroughLow.
    EXPECT_TRUE(check([&](Regulator& g, Supply&) { g.dropout = a.vTroughLow - 12; }).headroom.met);
    const RegulatorCheck shortHead =
        check([&](Regulator& g, Supply&) { g.dropout = (a.vTroughLow - 12) * 1.01; });
    EXPECT_FALSE(shortHead.headroom.met);
    EXPECT_GT(shortHead.headroom.shortByPercent, 0);
    // The input limit, 78xx style and LM317 style.
    EXPECT_TRUE(check([&](Regulator& g, Supply&) { g.VinMax = c.outputNoLoad; }).input.met);
    EXPECT_FALSE(
        check([&](Regulator& g, Supply&) { g.VinMax = c.outputNoLoad * below; }).input.met);
    const RegulatorCheck diff = check([&](Regulator& g, Supply&) {
        g.VinMax.reset();
        g.VdiffMax = c.outputNoLoad - 12;
    });
    EXPECT_TRUE(diff.input.met);
    EXPECT_EQ(diff.input.required, c.outputNoLoad - 12);
    // Shorted, the whole no-load input is across a part limited by Uвх − Uвих; a part limited
    // by Uвх alone has no such rating.
    ASSERT_TRUE(diff.shortCircuit.has_value());
    EXPECT_EQ(diff.shortCircuit->required, c.outputNoLoad);
    EXPECT_FALSE(diff.shortCircuit->met);
    EXPECT_FALSE(diff.allMet());
    EXPECT_FALSE(c.shortCircuit.has_value());
    EXPECT_TRUE(check([&](Regulator& g, Supply&) {
                    g.VinMax.reset();
                    g.VdiffMax = c.outputNoLoad;
                }).shortCircuit->met);
    // The current.
    EXPECT_TRUE(check([&](Regulator& g, Supply&) { g.Imax = run.I0; }).current.met);
    EXPECT_FALSE(check([&](Regulator& g, Supply&) { g.Imax = run.I0 * below; }).current.met);
    // The heat: free air at TJmax exactly, then a heat sink, then none that can hold it.
    const RegulatorCheck free = check([&](Regulator& g, Supply&) {
        g.RthJA = 10;
        g.TjMax = 40 + power * 10;
    });
    EXPECT_FALSE(free.heatsink.has_value());
    EXPECT_TRUE(free.heatMet());
    const RegulatorCheck sink = check([&](Regulator& g, Supply& s) {
        g.TjMax = 125;
        s.Ta = 125 - power * (5 + 0.5 + 2);  // leaves 2 K/W for the sink
    });
    ASSERT_TRUE(sink.heatsink.has_value());
    EXPECT_NEAR(*sink.heatsink, 2, 1e-9);
    EXPECT_TRUE(sink.heatsinkPossible);
    // The mounting's RθCS comes off the sink's bound: mica with paste leaves 0.9 K/W.
    const RegulatorCheck mica = check([&](Regulator& g, Supply& s) {
        g.TjMax = 125;
        s.Ta = 125 - power * (5 + 0.5 + 2);
        s.mounting = Mounting::MicaPaste;
        s.RthCS = MountingOf(Mounting::MicaPaste).RthCS;
    });
    EXPECT_NEAR(*mica.heatsink, 2 + 0.5 - 1.6, 1e-9);
    EXPECT_EQ(mica.RthCS, 1.6);
    const RegulatorCheck none = check([&](Regulator&, Supply& s) { s.Ta = 125 - power * 5.5; });
    ASSERT_TRUE(none.heatsink.has_value());
    EXPECT_LE(*none.heatsink, 1e-9);
    const RegulatorCheck hot = check([&](Regulator&, Supply& s) { s.Ta = 125 - power * 5; });
    EXPECT_FALSE(hot.heatsinkPossible);
    EXPECT_FALSE(hot.heatMet());
    EXPECT_FALSE(hot.allMet());

    // The doubler's two capacitors in series: twice the one's no-load voltage.
    const SupplyAsBuilt doubler = BuildSupply(Circuit::Doubling, run, parts, base);
    ASSERT_TRUE(doubler.ok()) << doubler.asBuilt.error;
    EXPECT_EQ(doubler.regulator->outputNoLoad, 2 * doubler.asBuilt.capacitorNoLoad);
}

TEST(BuildSupply, LossesAndTheMainsSideOfEveryCircuit)
{
    const CheckDesign run = RegulatedRun();
    const Parts p = RegulatedParts();
    const int diodes[] = {1, 2, 4, 2};
    for (const Circuit circuit : kCircuits) {
        SCOPED_TRACE(CircuitIndex(circuit));
        const SupplyAsBuilt s = BuildSupply(circuit, run, p, With("7812"));
        ASSERT_TRUE(s.ok()) << s.asBuilt.error;
        const SimulationFigures& f = s.asBuilt.check.figures;
        const double VT0 = 0.85, rT = 0.05;  // through (1 A, 0.9 V) and (3 A, 1.0 V)
        ASSERT_TRUE(s.losses.has_value());
        const SupplyLosses& l = *s.losses;
        EXPECT_EQ(l.diodeCount, diodes[CircuitIndex(circuit)]);
        EXPECT_NEAR(l.diode, VT0 * f.diodeMean + rT * f.diodeRms * f.diodeRms, 1e-12);
        EXPECT_NEAR(l.diodes, l.diodeCount * l.diode, 1e-12);
        const bool two = circuit == Circuit::TwoPhase;
        const double Rw = (two ? 2 : 1) * 0.1 * 15 * 15 / 30;  // each half rated S/2
        EXPECT_NEAR(l.winding, (two ? 2 : 1) * Rw * f.windingRms * f.windingRms, 1e-12);
        EXPECT_NEAR(l.regulator, f.U0 * (1 + 8e-3) - 12, 1e-12);
        EXPECT_EQ(l.output, 12);
        EXPECT_NEAR(l.efficiency, 12 / (12 + l.diodes + l.winding + l.regulator), 1e-15);
        EXPECT_GT(l.efficiency, 0);
        EXPECT_LT(l.efficiency, 1);
        const double I1 = 16.5 / 230 * (two ? std::numbers::sqrt2 : 1) * f.windingRms;
        EXPECT_NEAR(s.mains.I1, I1, 1e-15);
        EXPECT_NEAR(s.mains.fuseRequired, 1.5 * std::max(I1, 30.0 / 230), 1e-15);
        EXPECT_EQ(s.mains.fuse, FuseAtLeast(s.mains.fuseRequired));
    }
    // The transformer's rating decides: 1.5·100 VA/100 V = 1.5 A, which takes the 1.6 A fuse.
    Supply at = With("7812");
    at.U1 = 100;
    Parts rated = p;
    rated.S = 100;
    const SupplyAsBuilt s = BuildSupply(Circuit::Bridge, run, rated, at);
    ASSERT_TRUE(s.ok());
    EXPECT_EQ(s.mains.fuseRequired, 1.5);
    EXPECT_EQ(s.mains.fuse, 1.6);
    // At 1 V mains (45 A) no fuse of the series fits.
    at.U1 = 1;
    EXPECT_FALSE(BuildSupply(Circuit::Bridge, run, p, at).mains.fuse.has_value());
}

TEST(LoadCharacteristic, ThirtyPointsAndTheCurrentWhereTheRegulatorDropsOut)
{
    const CheckDesign run = RegulatedRun();
    const Parts p = RegulatedParts();
    const Supply supply = With("7812");
    const LoadCharacteristic lc = ComputeLoadCharacteristic(Circuit::Bridge, run, p, supply);
    ASSERT_TRUE(lc.ok) << lc.problem;
    ASSERT_EQ(lc.points.size(), 30u);
    EXPECT_DOUBLE_EQ(lc.points.front().IL, 0.1);
    EXPECT_DOUBLE_EQ(lc.points.back().IL, 1.5);
    for (std::size_t i = 1; i < lc.points.size(); ++i) {
        EXPECT_LT(lc.points[i].U0, lc.points[i - 1].U0);
        EXPECT_LT(lc.points[i].vTroughLow, lc.points[i].U0);
    }
    // The no-load point: the regulator's own 8 mA alone, above the first point.
    ASSERT_TRUE(lc.noLoad.has_value());
    EXPECT_DOUBLE_EQ(lc.noLoad->IL, 8e-3);
    EXPECT_EQ(lc.noLoad->Iout, 0);
    EXPECT_GT(lc.noLoad->U0, lc.points.front().U0);
    EXPECT_GT(lc.noLoad->vTroughLow, lc.points.front().vTroughLow);
    EXPECT_EQ(lc.required, 14);
    ASSERT_TRUE(lc.dropoutCurrent.has_value());
    EXPECT_DOUBLE_EQ(*lc.dropoutOutput, *lc.dropoutCurrent - 8e-3);
    // At the current named the trough at the low corner meets the regulator's need.
    SimulationParameters low =
        SupplyParameters(Circuit::Bridge, run, p, ForwardModel(p, 1), supply);
    low.U2hh *= 0.9;
    low.C0uF *= 0.8;
    low.IL = *lc.dropoutCurrent;
    EXPECT_NEAR(LowestOutput(Circuit::Bridge, low), 14, 1e-6);

    EXPECT_FALSE(ComputeLoadCharacteristic(Circuit::Bridge, run, p, Supply{}).ok);
}

// What a suggestion with a regulator must satisfy, from the public checks.
void ExpectRegulated(Circuit circuit, const CheckDesign& run, const Supply& supply,
                     const SupplySuggestion& z)
{
    const Suggestion& s = z.suggestion;
    ASSERT_EQ(s.status, Suggestion::Status::Made) << s.problem;
    ASSERT_TRUE(z.supply.ok()) << z.supply.asBuilt.error;
    ASSERT_TRUE(z.supply.regulator.has_value());
    const Regulator& g = *supply.regulator;
    const double need = g.Uout + g.dropout;
    EXPECT_TRUE(z.supply.asBuilt.transformer.met);
    EXPECT_EQ(z.supply.asBuilt.parameters.load, LoadKind::ConstantCurrent);
    if (z.headroom) {
        EXPECT_TRUE(z.supply.regulator->headroom.met);
    } else {
        EXPECT_FALSE(s.notes.empty());
    }
    if (run.given == Given::Ripple && z.headroom) {
        EXPECT_LE(z.supply.asBuilt.check.figures.Kp, run.Kp0);
        EXPECT_LE(s.C0uF, 4 * s.startC0uF);
    }
    if (run.given == Given::Capacitance) {
        EXPECT_EQ(s.C0uF, s.startC0uF);
    }
    // S is the smallest standard power that carries the current load's winding current.
    for (double S : StandardPowers()) {
        if (S >= s.S)
            break;
        Parts p = s.parts;
        p.S = S;
        const SupplyAsBuilt smaller = BuildSupply(circuit, run, p, supply);
        EXPECT_FALSE(smaller.ok() && smaller.asBuilt.transformer.met) << S;
    }
    // No lower candidate (with its own S, sized with C_a) gives the headroom with any capacitor
    // allowed.
    if (!z.headroom)
        return;
    const DiodeForward forward{run.DUpr, 0};
    // Nor any smaller capacitor with the chosen voltage.
    for (int i = 0; i <= s.chosen; ++i) {
        const Candidate& c = s.candidates[i];
        const double below = i == s.chosen ? s.neededC0uF : 4 * s.startC0uF * (1 + 1e-12);
        Parts p = s.parts;
        p.U2n = c.U2n;
        p.S = c.S;
        auto meets = [&](double C) {
            p.C0uF = C;
            SimulationParameters q = SupplyParameters(circuit, run, p, forward, supply);
            const SimulationResult r = SimulateSteadyState(circuit, q);
            q.U2hh *= 0.9;
            q.C0uF *= 0.8;
            return r.ok && (run.given == Given::Capacitance || r.figures.Kp <= run.Kp0) &&
                   LowestOutput(circuit, q) >= need;
        };
        if (run.given == Given::Capacitance) {
            if (i < s.chosen) {
                EXPECT_FALSE(meets(s.startC0uF)) << c.U2n;
            }
        } else {
            for (double C = 1; C < below; C = *E12AtLeast(C * 1.1))
                ASSERT_FALSE(meets(C)) << c.U2n << " V, " << C << " µF";
        }
    }
}

TEST(SuggestSupply, EachKindOfRegulatorOnTheInitialDesigns)
{
    Supply typed;
    typed.regulator = Regulator{};
    Regulator& t = *typed.regulator;
    t.name = kTypedRegulatorName;
    t.Uout = 10;
    t.dropout = 1.2;
    t.VinMax = 30;
    t.Iq = 5e-3;
    t.Imax = 2;
    t.RthJC = 3;
    t.RthJA = 60;
    t.TjMax = 150;
    t.rejection = 60;
    const Supply supplies[] = {With("7812"), With("LM317", 9.0), typed};
    for (const Circuit circuit : kCircuits)
        for (const int mode : {0, 1})
            for (const Supply& supply : supplies) {
                const CheckDesign run = InitialRun(CircuitIndex(circuit), mode);
                SCOPED_TRACE("circuit " + std::to_string(CircuitIndex(circuit)) + " mode " +
                             std::to_string(mode) + " " + supply.regulator->name);
                const SupplySuggestion z =
                    SuggestSupply(circuit, run, 10, 20, {run.DUpr, 0}, supply);
                ExpectRegulated(circuit, run, supply, z);
                EXPECT_TRUE(z.headroom);
            }
}

TEST(SuggestSupply, NoVoltageGivesTheHeadroomAndNoRegulatorIsTodays)
{
    // 1000 V out of the bridge: even 500 V leaves the trough far below.
    Supply high;
    high.regulator = RegulatorFromPart(*FindRegulator("7812"));
    high.regulator->name = kTypedRegulatorName;
    high.regulator->Uout = 1000;
    high.regulator->VinMax = 2000;
    CheckDesign run = RegulatedRun();
    run.U2hh = 15;
    run.Rtr = 0.5;
    for (const Given given : {Given::Ripple, Given::Capacitance}) {
        run.given = given;
        const SupplySuggestion z = SuggestSupply(Circuit::Bridge, run, 10, 20, {1.0, 0}, high);
        ASSERT_EQ(z.suggestion.status, Suggestion::Status::Made) << z.suggestion.problem;
        EXPECT_FALSE(z.headroom);
        // The highest voltage a standard power carries.
        EXPECT_EQ(z.suggestion.chosen, static_cast<int>(z.suggestion.candidates.size()) - 1);
        bool said = false;
        for (const SuggestionNote& note : z.suggestion.notes)
            said = said || note.code == SuggestionNoteCode::NoHeadroom;
        EXPECT_TRUE(said);
        EXPECT_FALSE(z.supply.regulator->headroom.met);
        if (given == Given::Ripple) {
            EXPECT_LE(z.supply.asBuilt.check.figures.Kp, run.Kp0);  // Kp alone decides C
        }
        ExpectRegulated(Circuit::Bridge, run, high, z);
    }

    // Without a regulator: the suggestion of parts.h, and the supply's figures beside it.
    for (const Circuit circuit : kCircuits) {
        const CheckDesign initial = InitialRun(CircuitIndex(circuit));
        const Suggestion s = SuggestParts(circuit, initial, 10, 20, {initial.DUpr, 0});
        const SupplySuggestion z =
            SuggestSupply(circuit, initial, 10, 20, {initial.DUpr, 0}, Supply{});
        EXPECT_EQ(z.suggestion.U2n, s.U2n);
        EXPECT_EQ(z.suggestion.S, s.S);
        EXPECT_EQ(z.suggestion.C0uF, s.C0uF);
        EXPECT_EQ(z.suggestion.diode, s.diode);
        EXPECT_EQ(z.suggestion.asBuilt.check.figures.U0, s.asBuilt.check.figures.U0);
        ASSERT_TRUE(z.supply.losses.has_value());
        EXPECT_GT(z.supply.losses->efficiency, 0);
    }
}

TEST(ReadSupply, MountingTakesItsFigureOrTheTypedOne)
{
    RegulatorTexts t = DefaultRegulatorTexts(',');
    t.regulator = "7812";
    EXPECT_EQ(ReadSupply(t, ',').supply.RthCS, 0.5);  // no choice: paste, no insulator
    t.RthCS = "9";                                    // read only when typed
    const std::pair<const char*, double> listed[] = {{"paste", 0.5}, {"mica", 1.6}, {"pad", 2.5}};
    for (const auto& [key, figure] : listed) {
        t.mounting = key;
        const SupplyReading r = ReadSupply(t, ',');
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_EQ(r.supply.RthCS, figure) << key;
    }
    t.mounting = "typed";
    t.RthCS = "2,2";
    EXPECT_EQ(ReadSupply(t, ',').supply.RthCS, 2.2);
    const std::pair<const char*, const char*> bad[] = {
        {"", "Empty RthCS"},
        {"x", "NotNumber RthCS 'x'"},
        {"1e999", "Overflow RthCS '1e999'"},
        {"-1", "Negative RthCS -1"},
        {"1e308", "OutsideRange RthCS 1E308 0 1000"},
    };
    for (const auto& [text, key] : bad) {
        t.RthCS = text;
        EXPECT_EQ(Key(ReadSupply(t, ',').error), key) << text;
    }
    Supply infinite = ReadSupply(DefaultRegulatorTexts(','), ',').supply;
    infinite.RthCS = INFINITY;
    EXPECT_EQ(Key(*ValidateSupply(infinite, ',')), "NotFinite RthCS");
    t.mounting = "glue";
    EXPECT_EQ(Key(ReadSupply(t, ',').error), "UnknownMounting 'glue'");
}

TEST(CapacitorSeries, RatingAndLifeFollowTheDatasheetsRules)
{
    const SeriesCapacitor* c = FindSeriesCapacitor(3300, 35);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(FindSeriesCapacitor(2700, 35), nullptr);
    EXPECT_EQ(RatedRipple(*c, 100), c->IC120);  // the bridge's 100 Hz as 120 Hz
    EXPECT_EQ(RatedRipple(*c, 120), c->IC120);
    EXPECT_DOUBLE_EQ(RatedRipple(*c, 50), 0.85 * c->IC120);
    EXPECT_DOUBLE_EQ(RippleFrequencyFactor(*FindSeriesCapacitor(470, 25), 50), 0.75);
    // At 105 °C with the rated ripple: the rated life; 10 K cooler doubles it; no ripple takes
    // the core's 5 K rise off, a factor 2^0.5.
    EXPECT_DOUBLE_EQ(EstimateCapacitorLife(*c, c->IC120, 100, 105).hours, c->L0hours);
    EXPECT_DOUBLE_EQ(EstimateCapacitorLife(*c, c->IC120, 100, 95).hours, 2 * c->L0hours);
    const CapacitorLife idle = EstimateCapacitorLife(*c, 0, 100, 105);
    EXPECT_EQ(idle.coreRise, 0);
    EXPECT_DOUBLE_EQ(idle.hours, std::sqrt(2.0) * c->L0hours);
    // Twice the rated ripple heats the core four times as much, 20 K: 2^((5 − 20)/10).
    EXPECT_DOUBLE_EQ(EstimateCapacitorLife(*c, 2 * c->IC120, 100, 105).hours,
                     c->L0hours * std::exp2(-1.5));
    EXPECT_DOUBLE_EQ(EstimateCapacitorLife(*c, c->IC120, 100, 105).years(), c->L0hours / 8766);
}

// ---- The mains' tolerances ----

TEST(Mains, EveryCornerFollowsTheTolerances)
{
    const CheckDesign run = RegulatedRun();
    const Parts p = RegulatedParts();
    // Untouched, the tolerances are the 10 % both ways of the fixed corners before them.
    const SupplyAsBuilt plain = BuildSupply(Circuit::Bridge, run, p, With("7812"));
    ASSERT_TRUE(plain.ok());
    EXPECT_EQ(plain.asBuilt.corners.mainsLow, kMainsLowFactor);
    EXPECT_EQ(plain.asBuilt.corners.mainsHigh, kMainsHighFactor);

    for (const Circuit circuit : kCircuits)
        for (const MainsTolerance mains :
             {MainsTolerance{15, 20}, MainsTolerance{0, 0}, MainsTolerance{49.5, 50}}) {
            SCOPED_TRACE("circuit " + std::to_string(CircuitIndex(circuit)) + " −" +
                         std::to_string(mains.low) + " +" + std::to_string(mains.high));
            Supply supply = With("7812");
            supply.mains = mains;
            const SupplyAsBuilt s = BuildSupply(circuit, run, p, supply);
            ASSERT_TRUE(s.ok()) << s.asBuilt.error;
            const AsBuilt& a = s.asBuilt;
            const double lo = 1 - mains.low / 100, hi = 1 + mains.high / 100;
            EXPECT_EQ(a.corners.mainsLow, lo);
            EXPECT_EQ(a.corners.mainsHigh, hi);
            // U0min, Kpmax at the low emf; U0max, the reverse voltage at the high one.
            const SimulationResult r =
                SimulateRectifier(circuit, a.parameters, 0, CornerFactors{lo, hi, 0.8});
            EXPECT_DOUBLE_EQ(a.check.figures.U0min, r.figures.U0min);
            EXPECT_DOUBLE_EQ(a.check.figures.Kpmax, r.figures.Kpmax);
            EXPECT_DOUBLE_EQ(a.check.figures.U0max, r.figures.U0max);
            EXPECT_DOUBLE_EQ(a.check.figures.reverseMax, r.figures.reverseMax);
            SimulationParameters low = a.parameters;
            low.U2hh *= lo;
            low.C0uF *= 0.8;
            EXPECT_DOUBLE_EQ(a.vTroughLow, LowestOutput(circuit, low));
            // Every no-load stress at the high emf, and the regulator's limits with them.
            const double peak = std::numbers::sqrt2 * hi * a.parameters.U2hh;
            EXPECT_DOUBLE_EQ(a.capacitorNoLoad, peak);
            EXPECT_DOUBLE_EQ(a.reverseNoLoad, (circuit == Circuit::Bridge ? 1 : 2) * peak);
            EXPECT_DOUBLE_EQ(a.capacitorVoltage.required, peak * 1.2);
            const RegulatorCheck& c = *s.regulator;
            EXPECT_DOUBLE_EQ(c.headroom.rated, a.vTroughLow);
            EXPECT_DOUBLE_EQ(c.input.required, (circuit == Circuit::Doubling ? 2 : 1) * peak);
            ASSERT_TRUE(c.power.has_value());
            EXPECT_DOUBLE_EQ(*c.power, a.check.figures.U0max * c.IL - c.Uout * run.I0);
            // The load characteristic's trough at the low corner too.
            const LoadCharacteristic lc = ComputeLoadCharacteristic(circuit, run, p, supply);
            ASSERT_TRUE(lc.ok) << lc.problem;
            ASSERT_FALSE(lc.points.empty());
            SimulationParameters q =
                SupplyParameters(circuit, run, p, ForwardModel(p, 1.0), supply);
            q.U2hh *= lo;
            q.C0uF *= 0.8;
            q.IL = lc.points.front().IL;
            EXPECT_DOUBLE_EQ(lc.points.front().vTroughLow, LowestOutput(circuit, q));
        }
}

TEST(Mains, ToleranceOutsideItsRangeIsRefusedByName)
{
    const struct {
        double low, high;
        const char* key;  // empty: good
    } rows[] = {
        {0, 0, ""},
        {49.99, 50, ""},
        {50, 10, "MainsLowOutsideRange 50 50"},
        {-1, 10, "MainsLowOutsideRange -1 50"},
        {10, 50.5, "MainsHighOutsideRange 50.5 50"},
        {NAN, 10, "MainsLowOutsideRange 0 50"},
        {10, INFINITY, "MainsHighOutsideRange 0 50"},
    };
    const CheckDesign run = RegulatedRun();
    CheckDesign initial = InitialRun(2);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.key);
        const MainsTolerance mains{row.low, row.high};
        const bool good = *row.key == 0;
        EXPECT_EQ(!ValidateMains(mains), good);
        const AsBuilt a = BuildAsBuilt(Circuit::Bridge, run, RegulatedParts(), ',', 0, mains);
        EXPECT_EQ(a.ok, good);
        Supply supply = With("7812");
        supply.mains = mains;
        const SupplyAsBuilt s = BuildSupply(Circuit::Bridge, run, RegulatedParts(), supply);
        EXPECT_EQ(s.ok(), good);
        const SupplySuggestion z =
            SuggestSupply(Circuit::Bridge, initial, 10, 20, {initial.DUpr, 0}, supply);
        if (good) {
            EXPECT_EQ(z.suggestion.status, Suggestion::Status::Made);
            continue;
        }
        EXPECT_EQ(Key(a.error), row.key);
        EXPECT_EQ(a.error.finite, std::isfinite(row.low) && std::isfinite(row.high));
        EXPECT_EQ(Key(s.asBuilt.error), row.key);
        EXPECT_EQ(z.suggestion.status, Suggestion::Status::BadInput);
        EXPECT_EQ(Key(z.suggestion.problem), row.key);
    }

    // The texts as typed: either mark, and a fault for each kind of bad text.
    MainsTexts texts = DefaultMainsTexts();
    EXPECT_EQ(ReadMains(texts, ',').mains, MainsTolerance{});
    texts[MainsEntry::Low] = "12.5";
    texts[MainsEntry::High] = "7,5";
    const MainsReading read = ReadMains(texts, ',');
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.mains, (MainsTolerance{12.5, 7.5}));
    using Kind = MainsFault::Kind;
    for (const auto& [text, kind] : {std::pair<const char*, Kind>{"", Kind::Empty},
                                     {"abc", Kind::NotNumber},
                                     {"1e999", Kind::Overflow},
                                     {"50", Kind::OutsideRange}}) {
        texts[MainsEntry::Low] = text;
        const MainsReading bad = ReadMains(texts, ',');
        ASSERT_TRUE(bad.fault) << text;
        EXPECT_EQ(bad.fault->kind, kind) << text;
        EXPECT_EQ(bad.fault->entry, MainsEntry::Low);
        EXPECT_EQ(bad.mains.high, 7.5);  // the other entry is still read
    }
}

// The 7824 on the initial designs: the lowest voltage with its headroom has a no-load input
// at +10 % above its 40 V on every circuit (41.1 V, the doubler's 51.3 V); no lower voltage
// gives the headroom, so that one is taken and the answer says the input limit is not kept. A
// high corner of +5 % keeps it, but for the doubler's.
TEST(SuggestSupply, TheInputLimitIsKeptOrSaid)
{
    int notKept = 0;
    for (const Circuit circuit : kCircuits) {
        const CheckDesign run = InitialRun(CircuitIndex(circuit));
        SCOPED_TRACE("circuit " + std::to_string(CircuitIndex(circuit)));
        Supply supply = With("7824");
        const SupplySuggestion z = SuggestSupply(circuit, run, 10, 20, {run.DUpr, 0}, supply);
        ASSERT_EQ(z.suggestion.status, Suggestion::Status::Made) << z.suggestion.problem;
        ASSERT_TRUE(z.supply.regulator);
        EXPECT_TRUE(z.headroom);
        EXPECT_EQ(z.inputLimit, z.supply.regulator->input.met);
        ExpectRegulated(circuit, run, supply, z);
        if (z.inputLimit)
            continue;
        ++notKept;
        // The same voltage, whose input a high corner of +5 % keeps.
        supply.mains.high = 5;
        const SupplySuggestion narrow = SuggestSupply(circuit, run, 10, 20, {run.DUpr, 0}, supply);
        EXPECT_EQ(narrow.suggestion.U2n, z.suggestion.U2n);
        EXPECT_EQ(narrow.inputLimit, circuit != Circuit::Doubling);
        EXPECT_EQ(narrow.supply.regulator->input.met, narrow.inputLimit);
    }
    EXPECT_EQ(notKept, 4);

    // With no headroom at any voltage: the highest whose no-load input keeps the limit.
    Supply high = With("7824");
    high.regulator->Uout = 1000;
    CheckDesign run = RegulatedRun();
    run.U2hh = 15;
    run.Rtr = 0.5;
    const SupplySuggestion z = SuggestSupply(Circuit::Bridge, run, 10, 20, {1.0, 0}, high);
    ASSERT_EQ(z.suggestion.status, Suggestion::Status::Made) << z.suggestion.problem;
    EXPECT_FALSE(z.headroom);
    EXPECT_TRUE(z.inputLimit);
    EXPECT_EQ(z.suggestion.U2n, 22);  // √2·1.1·1.1·22 V = 37.6 V; 24 V would give 41.1 V
    EXPECT_TRUE(z.supply.regulator->input.met);
}

// A wider low corner asks for at least the voltage a narrower one does, and the candidates'
// corners follow the tolerances as the parts as built do.
TEST(SuggestSupply, TheCandidatesCornersFollowTheTolerances)
{
    for (const Circuit circuit : kCircuits) {
        const CheckDesign run = InitialRun(CircuitIndex(circuit));
        SCOPED_TRACE("circuit " + std::to_string(CircuitIndex(circuit)));
        double previous = 0;
        for (const double low : {0.0, 10.0, 20.0, 30.0}) {
            Supply supply = With("7812");
            supply.mains = {low, 15};
            const SupplySuggestion z = SuggestSupply(circuit, run, 10, 20, {run.DUpr, 0}, supply);
            ASSERT_EQ(z.suggestion.status, Suggestion::Status::Made) << z.suggestion.problem;
            EXPECT_GE(z.suggestion.U2n, previous) << low;
            previous = z.suggestion.U2n;
            const Candidate& chosen = z.suggestion.candidates[std::size_t(z.suggestion.chosen)];
            EXPECT_NEAR(chosen.U0min, z.supply.asBuilt.check.figures.U0min, 1e-9 * chosen.U0min);
            // The capacitor's voltage from the high corner.
            EXPECT_GE(*z.suggestion.UC, z.supply.asBuilt.capacitorVoltage.required);
            EXPECT_TRUE(z.supply.asBuilt.capacitorVoltage.met);
        }
        // Without a regulator likewise.
        const Suggestion s =
            SuggestParts(circuit, run, 10, 20, {run.DUpr, 0}, ',', MainsTolerance{15, 15});
        ASSERT_EQ(s.status, Suggestion::Status::Made) << s.problem;
        EXPECT_EQ(s.asBuilt.corners.mainsLow, 0.85);
        EXPECT_NEAR(s.candidates[std::size_t(s.chosen)].U0min, s.asBuilt.check.figures.U0min,
                    1e-9 * s.asBuilt.check.figures.U0min);
    }
}

}  // namespace
}  // namespace zelmarith
