// SPDX-License-Identifier: GPL-3.0-or-later
// Parts as built: the entries read and refused by name, the parts mapped onto the circuit
// model, the ratings at their edges, and the suggestion on the initial design of each circuit
// and on designs it cannot serve in full.
#include <cmath>
#include <numbers>
#include <string>

#include <gtest/gtest.h>

#include "fakes/rectifier_fake.h"
#include "numfield/numfield.h"
#include "parts/parts.h"
#include "problem_key.h"
#include "simulation/steady.h"

namespace zelmarith {
namespace {

constexpr double kSqrt2 = std::numbers::sqrt2;

const Circuit kCircuits[] = {Circuit::SinglePhase, Circuit::TwoPhase, Circuit::Bridge,
                             Circuit::Doubling};

// The run the calculation makes of the window's initial entries, in circuit `scheme`; with
// the capacitance given (mode 0), the one that run gives.
CheckDesign InitialRun(int scheme, int mode = 1)
{
    SetDecimalSeparator(',');
    fake::FakeRectifierView view;
    view.logging = false;
    view.controls.scheme = scheme;
    view.run();
    const RectifierQuantities& q = CurrentRectifierQuantities();
    return CheckDesignOf(CircuitFromIndex(scheme), GivenFromIndex(mode), q);
}

CheckDesign SimpleRun()
{
    CheckDesign r;
    r.U0 = 12;
    r.I0 = 1;
    r.Kp0 = 0.1;
    r.C0uF = 2000;
    r.Rn = 12;
    r.F = 50;
    r.DUpr = 1.0;
    return r;
}

// "12 V 20 VA", 10 %, 2200 µF 25 V ±20 %, a 1N4007, margin 20 %.
Parts NameplateParts()
{
    Parts p;
    p.U2n = 12;
    p.S = 20;
    p.reg = 10;
    p.C0uF = 2200;
    p.tol = 20;
    p.UC = 25;
    PutDiode(p, *FindDiode("1N4007"));
    p.margin = 20;
    return p;
}

PartsTexts FilledTexts()
{
    PartsTexts t = DefaultPartsTexts();
    t[PartsEntry::U2n] = "12";
    t[PartsEntry::S] = "20";
    t[PartsEntry::C] = "2200";
    t[PartsEntry::UC] = "25";
    t[PartsEntry::VRRM] = "1000";
    t[PartsEntry::IFAV] = "1";
    t[PartsEntry::IFSM] = "30";
    t[PartsEntry::IF1] = "1";
    t[PartsEntry::VF1] = "1,1";
    return t;
}

// ---- Reading the entries ----

TEST(ReadParts, ReadsEitherDecimalMarkAndLeavesOptionalEntriesOut)
{
    PartsTexts t = FilledTexts();
    t[PartsEntry::Reg] = "12.5";
    const PartsReading r = ReadParts(t, ',');
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.parts.reg, 12.5);
    EXPECT_EQ(r.parts.VF[0], 1.1);
    EXPECT_EQ(r.parts.points, 1);
    EXPECT_FALSE(r.parts.IC.has_value());
    EXPECT_EQ(r.parts.tol, 20);
    EXPECT_EQ(r.parts.margin, 20);
}

TEST(ReadParts, PickedDiodeTakesTheTablesFiguresOverTheTypedOnes)
{
    PartsTexts t = FilledTexts();
    t.diode = "1N5819";
    t[PartsEntry::VRRM] = "x";  // not read
    t[PartsEntry::IF2] = "";
    const PartsReading r = ReadParts(t, ',');
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.parts.VRRM, 40);
    EXPECT_EQ(r.parts.points, 2);
    EXPECT_EQ(r.parts.IF[1], 3);
    EXPECT_EQ(r.parts.VF[1], 0.90);

    PartsTexts filled = DefaultPartsTexts();
    PutDiode(filled, *FindDiode("1N5819"), ',');
    EXPECT_EQ(filled[PartsEntry::VF1], "0,6");
    EXPECT_EQ(filled[PartsEntry::IF2], "3");
}

TEST(ReadParts, BadEntriesNameThemselvesAndTheirValue)
{
    struct Row {
        PartsEntry entry;
        const char* text;
        std::optional<PartsEntry> named;  // the entry the error names
        const char* message;
    };
    const Row rows[] = {
        {PartsEntry::U2n, "", PartsEntry::U2n, "Empty U2n"},
        {PartsEntry::U2n, "0", PartsEntry::U2n, "NotPositive U2n"},
        {PartsEntry::S, "abc", PartsEntry::S, "NotNumber S 'abc'"},
        {PartsEntry::Reg, "0", PartsEntry::Reg, "NotPositive reg"},
        {PartsEntry::C, "-2200", PartsEntry::C, "NotPositive C0uF -2200"},
        {PartsEntry::Tol, "100", PartsEntry::Tol, "TooLarge tol 100 100"},
        {PartsEntry::UC, "1e999", PartsEntry::UC, "Overflow UC '1e999'"},
        {PartsEntry::IC, "0", PartsEntry::IC, "NotPositive IC"},
        {PartsEntry::IFAV, "0,0", PartsEntry::IFAV, "NotPositive IFAV"},
        {PartsEntry::VF1, "", PartsEntry::VF1, "PointHalf VF1 other=IF1"},
        {PartsEntry::Margin, "-1", PartsEntry::Margin, "NotPositive margin -1"},
    };
    for (const Row& row : rows) {
        PartsTexts t = FilledTexts();
        t[row.entry] = row.text;
        const PartsReading r = ReadParts(t, ',');
        EXPECT_FALSE(r.ok) << PartsInfo(row.entry).key << " = '" << row.text << "'";
        EXPECT_EQ(r.error.entry, row.named) << r.error;
        EXPECT_EQ(Key(r.error), row.message);
    }
}

TEST(ReadParts, TwoForwardPointsMustRiseAndGiveNoNegativeThreshold)
{
    struct Row {
        const char *if1, *vf1, *if2, *vf2;
        std::optional<PartsEntry> named;
        const char* message;
    };
    const Row rows[] = {
        {"1", "0,6", "3", "0,9", std::nullopt, ""},
        {"3", "0,6", "1", "0,9", PartsEntry::IF2, "PointsNotIncreasing IF2 1 3"},
        {"1", "0,9", "3", "0,6", PartsEntry::VF2, "SlopeNegative VF2 0.6 -0.15"},
        {"1", "0,1", "2", "0,5", PartsEntry::VF1, "ThresholdNegative VF1 0.1 -0.3"},
        {"", "", "3", "0,9", PartsEntry::IF1, "SecondWithoutFirst IF1"},
    };
    for (const Row& row : rows) {
        PartsTexts t = FilledTexts();
        t[PartsEntry::IF1] = row.if1;
        t[PartsEntry::VF1] = row.vf1;
        t[PartsEntry::IF2] = row.if2;
        t[PartsEntry::VF2] = row.vf2;
        const PartsReading r = ReadParts(t, ',');
        EXPECT_EQ(r.ok, !row.named) << r.error;
        if (row.named) {
            EXPECT_EQ(r.error.entry, row.named);
            EXPECT_EQ(Key(r.error), row.message);
        }
    }
    PartsTexts t = FilledTexts();
    t.diode = "1N9999";
    const PartsReading r = ReadParts(t, ',');
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.entry.has_value());
    EXPECT_EQ(Key(r.error), "UnknownDiode '1N9999'");
}

// ---- The model as built ----

TEST(BuildAsBuilt, MapsTheNameplateAndTheDiodeOntoTheModel)
{
    // 12 V 20 VA, 10 %: U2hh 13.2 V, Rw 0.72 Ω (each half of the two-phase 1.44 Ω). 1N5819's
    // points (1 A, 0.60 V), (3 A, 0.90 V): rT 0.15 Ω, VT0 0.45 V.
    struct Row {
        Circuit circuit;
        const char* diode;
        double Rtr, DUpr, reverseNoLoad;
    };
    const double emfPeakHigh = kSqrt2 * 1.1 * 13.2;
    const Row rows[] = {
        {Circuit::SinglePhase, "1N5819", 0.87, 0.45, 2 * emfPeakHigh},
        {Circuit::TwoPhase, "1N5819", 1.59, 0.45, 2 * emfPeakHigh},
        {Circuit::Bridge, "1N5819", 1.02, 0.45, emfPeakHigh},
        {Circuit::Doubling, "1N5819", 0.87, 0.45, 2 * emfPeakHigh},
        {Circuit::SinglePhase, "1N4007", 0.72, 1.0, 2 * emfPeakHigh},
        {Circuit::TwoPhase, "1N4007", 1.44, 1.0, 2 * emfPeakHigh},
        {Circuit::Bridge, "1N4007", 0.72, 1.0, emfPeakHigh},
        {Circuit::Doubling, "1N4007", 0.72, 1.0, 2 * emfPeakHigh},
    };
    for (const Row& row : rows) {
        Parts p = NameplateParts();
        p.tol = 10;
        PutDiode(p, *FindDiode(row.diode));
        const AsBuilt a = BuildAsBuilt(row.circuit, SimpleRun(), p);
        SCOPED_TRACE(std::string(row.diode) + " circuit " +
                     std::to_string(CircuitIndex(row.circuit)));
        ASSERT_TRUE(a.ok) << a.error;
        EXPECT_NEAR(a.parameters.U2hh, 13.2, 1e-13);
        EXPECT_NEAR(a.parameters.Rtr, row.Rtr, 1e-13);
        EXPECT_NEAR(a.parameters.DUpr, row.DUpr, 1e-13);
        EXPECT_EQ(a.parameters.C0uF, 2200);
        EXPECT_EQ(a.parameters.Rn, 12);
        EXPECT_EQ(a.parameters.F, 50);
        // the slope apart, for the reverse voltage: a blocked diode of the bridge or the
        // doubler sees a conducting one's rT·i as well
        const bool sloped = std::string(row.diode) == "1N5819";
        EXPECT_NEAR(a.parameters.rT, sloped ? 0.15 : 0, 1e-13);
        SimulationParameters lumped = a.parameters;
        lumped.rT = 0;
        const double reverseLumped =
            SimulateRectifier(row.circuit, lumped, 0, a.corners).figures.reversePeak;
        const bool seesSlope =
            sloped && (row.circuit == Circuit::Bridge || row.circuit == Circuit::Doubling);
        if (seesSlope)
            EXPECT_GT(a.check.figures.reversePeak, reverseLumped * (1 + 1e-3));
        else
            EXPECT_EQ(a.check.figures.reversePeak, reverseLumped);
        EXPECT_NEAR(a.corners.capacitanceLow, 0.9, 1e-15);
        EXPECT_NEAR(a.capacitorNoLoad, emfPeakHigh, 1e-12);
        EXPECT_NEAR(a.reverseNoLoad, row.reverseNoLoad, 1e-12);
        // The low corner takes C at its tolerance: U0min is that of a check at 0.9 C.
        const SimulationResult low =
            SimulateRectifier(row.circuit, a.parameters, 0, CornerFactors{0.9, 1.1, 0.9});
        EXPECT_EQ(a.check.figures.U0min, low.figures.U0min);
        EXPECT_GT(a.vTroughLow, 0);
        EXPECT_LT(a.vTroughLow, a.check.figures.U0min);
        const double windings = row.circuit == Circuit::TwoPhase ? 2 : 1;
        EXPECT_NEAR(a.windingRatedCurrent, 20 / (windings * 12), 1e-15);
        EXPECT_NEAR(a.transformer.required, windings * 12 * a.check.figures.windingRms, 1e-12);
    }
}

TEST(BuildAsBuilt, TheBridgeOfTheNameplateOverloadsItsWinding)
{
    // 12 V 20 VA, 10 %, 2200 µF: some 13.2 V, the winding's 1.93 A against its 1.67 A.
    Parts p = NameplateParts();
    p.IC = 1.0;
    const AsBuilt a = BuildAsBuilt(Circuit::Bridge, SimpleRun(), p);
    ASSERT_TRUE(a.ok) << a.error;
    EXPECT_NEAR(a.check.figures.U0, 13.2, 0.3);
    EXPECT_NEAR(a.check.figures.windingRms, 1.93, 0.05);
    EXPECT_FALSE(a.transformer.met);
    EXPECT_NEAR(a.transformer.shortByPercent,
                (a.transformer.required - 20) / a.transformer.required * 100, 1e-12);
    EXPECT_GT(a.transformer.shortByPercent, 10);
    EXPECT_FALSE(a.U0.within);  // 10 % over
    ASSERT_TRUE(a.capacitorRipple.has_value());
    EXPECT_EQ(a.capacitorRipple->required, a.check.figures.capacitorRms);
    EXPECT_FALSE(a.allMet());
}

TEST(BuildAsBuilt, RatingsAtTheirEdges)
{
    const Circuit circuit = Circuit::Bridge;
    const AsBuilt base = BuildAsBuilt(circuit, SimpleRun(), NameplateParts());
    ASSERT_TRUE(base.ok) << base.error;
    const SimulationFigures& f = base.check.figures;
    struct Row {
        const char* name;
        double required;  // worked out here from the figures
        double* (*rated)(Parts&);
        const Rating& (*rating)(const AsBuilt&);
    };
    const Row rows[] = {
        {"capacitor voltage", base.capacitorNoLoad * 1.2, [](Parts& p) { return &p.UC; },
         [](const AsBuilt& a) -> const Rating& { return a.capacitorVoltage; }},
        {"diode reverse", base.reverseNoLoad * 1.2, [](Parts& p) { return &p.VRRM; },
         [](const AsBuilt& a) -> const Rating& { return a.diodeReverse; }},
        {"diode mean", f.diodeMean / 0.8, [](Parts& p) { return &p.IFAV; },
         [](const AsBuilt& a) -> const Rating& { return a.diodeMean; }},
        {"diode surge", f.surgePeak, [](Parts& p) { return &p.IFSM; },
         [](const AsBuilt& a) -> const Rating& { return a.diodeSurge; }},
        {"capacitor ripple", f.capacitorRms,
         [](Parts& p) {
             p.IC = 1;
             return &*p.IC;
         },
         [](const AsBuilt& a) -> const Rating& { return *a.capacitorRipple; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        for (const double scale : {1.0, 1 - 1e-3, 1.5}) {
            Parts p = NameplateParts();
            *row.rated(p) = row.required * scale;
            const AsBuilt a = BuildAsBuilt(circuit, SimpleRun(), p);
            ASSERT_TRUE(a.ok) << a.error;
            const Rating& r = row.rating(a);
            EXPECT_NEAR(r.required, row.required, 1e-12 * row.required);
            EXPECT_EQ(r.met, scale >= 1) << scale;
            EXPECT_NEAR(r.shortByPercent, scale >= 1 ? 0 : 0.1, 1e-9);
        }
    }
    // The transformer's rated S moves the winding's resistance, so its edge is not a change
    // of S alone; its required VA is the winding's, times U2n (the two-phase's below).
    EXPECT_NEAR(base.transformer.required, 12 * f.windingRms, 1e-12);
    EXPECT_NEAR(base.transformer.shortByPercent,
                (base.transformer.required - 20) / base.transformer.required * 100, 1e-12);
}

TEST(BuildAsBuilt, OutputsAgainstTheAskedWithTheFivePerCentMark)
{
    Parts p = NameplateParts();
    CheckDesign run = SimpleRun();
    const AsBuilt a = BuildAsBuilt(Circuit::Bridge, run, p);
    ASSERT_TRUE(a.ok);
    const double U0 = a.check.figures.U0;
    for (const double dev : {0.0, 4.9, 5.1, -4.9, -5.1}) {
        run.U0 = U0 / (1 + dev / 100);
        const AsBuilt b = BuildAsBuilt(Circuit::Bridge, run, p);
        ASSERT_TRUE(b.U0.deviationPercent.has_value());
        EXPECT_NEAR(*b.U0.deviationPercent, dev, 1e-9);
        EXPECT_EQ(b.U0.within, std::abs(dev) <= 5) << dev;
    }
    // Less ripple than asked is no shortfall; more by over 5 % is.
    const double Kp = a.check.figures.Kp;
    for (const auto& [dev, within] :
         {std::pair{0.0, true}, {4.9, true}, {5.1, false}, {-5.1, true}, {-13.0, true}}) {
        run.Kp0 = Kp / (1 + dev / 100);
        const AsBuilt b = BuildAsBuilt(Circuit::Bridge, run, p);
        ASSERT_TRUE(b.Kp.deviationPercent.has_value());
        EXPECT_NEAR(*b.Kp.deviationPercent, dev, 1e-9);
        EXPECT_EQ(b.Kp.within, within) << dev;
    }
}

TEST(BuildAsBuilt, BadPartsOrRunGiveAnErrorNeverNaN)
{
    struct Row {
        const char* what;
        void (*spoil)(Parts&, CheckDesign&);
        const char* message;
    };
    const Row rows[] = {
        {"NaN U2n", [](Parts& p, CheckDesign&) { p.U2n = std::nan(""); }, "NotFinitePositive U2n"},
        {"S zero", [](Parts& p, CheckDesign&) { p.S = 0; }, "NotPositive S"},
        {"tol", [](Parts& p, CheckDesign&) { p.tol = 120; }, "TooLarge tol 120 100"},
        {"Rn", [](Parts&, CheckDesign& r) { r.Rn = 0; }, "RunNotPositive run=Rn"},
        // Beyond the model's range, each named by its entry with the values it may take.
        {"huge U2n", [](Parts& p, CheckDesign&) { p.U2n = 1e308; },
         "OutsideRange U2n 1E308 0 9090.909"},
        {"regulation on top", [](Parts& p, CheckDesign&) { p.U2n = 9500; },
         "OutsideRange reg 10 0 5.263158"},
        {"huge S", [](Parts& p, CheckDesign&) { p.S = 1e308; }, "OutsideRange S 1E308 0 1200000"},
        {"huge C", [](Parts& p, CheckDesign&) { p.C0uF = 1e308; },
         "OutsideRange C0uF 1E308 0 8333333"},
    };
    for (const Row& row : rows) {
        Parts p = NameplateParts();
        CheckDesign run = SimpleRun();
        row.spoil(p, run);
        const AsBuilt a = BuildAsBuilt(Circuit::Bridge, run, p);
        EXPECT_FALSE(a.ok) << row.what;
        EXPECT_EQ(Key(a.error), row.message) << row.what;
    }
    // Real designs near the ends stay in: a small capacitor, a large transformer, a diode whose
    // slope is most of the winding's resistance.
    const std::pair<const char*, void (*)(Parts&)> real[] = {
        {"10 µF", [](Parts& p) { p.C0uF = 10; }},
        {"5 kVA", [](Parts& p) { p.S = 5000; }},
        {"steep diode",
         [](Parts& p) {
             p.points = 2;
             p.IF[0] = 0.1, p.VF[0] = 0.7, p.IF[1] = 0.2, p.VF[1] = 1.4;
         }},
    };
    for (const auto& [what, change] : real) {
        Parts p = NameplateParts();
        change(p);
        const AsBuilt a = BuildAsBuilt(Circuit::Bridge, SimpleRun(), p);
        EXPECT_TRUE(a.ok) << what << ": " << a.error;
    }
}

// ---- The suggestion ----

TEST(E12AtLeast, RoundsUpWithinTheSeries)
{
    const std::pair<double, std::optional<double>> rows[] = {
        {0.3, 1.0},
        {1.0, 1.0},
        {1.01, 1.2},
        {2000.002, 2200},
        {2200, 2200},
        {2200.000001, 2200},
        {2200.01, 2700},
        {8.2e5, 8.2e5},
        {8.3e5, 1e6},
        {1e6, 1e6},
        {1.01e6, std::nullopt},
    };
    for (const auto& [in, out] : rows)
        EXPECT_EQ(E12AtLeast(in), out) << in;
}

// What every suggestion that is made must satisfy, worked out from the public checks.
void ExpectSound(Circuit circuit, const CheckDesign& run, const Suggestion& s)
{
    ASSERT_EQ(s.status, Suggestion::Status::Made) << s.problem;
    const AsBuilt& a = s.asBuilt;
    ASSERT_TRUE(a.ok) << a.error;
    EXPECT_TRUE(a.transformer.met);
    EXPECT_EQ(a.capacitorVoltage.met, s.UC.has_value());
    if (s.diode) {
        EXPECT_TRUE(a.diodeReverse.met && a.diodeMean.met && a.diodeSurge.met);
        EXPECT_FALSE(s.diode->schottky);
    }
    if (s.reached) {
        EXPECT_GE(a.check.figures.U0, run.U0);
    }
    if (run.given == Given::Ripple) {
        EXPECT_LE(a.check.figures.Kp, run.Kp0);
    }
    // S is the smallest standard power that carries the final capacitor's winding current.
    const auto powers = StandardPowers();
    for (std::size_t i = 0; i < powers.size() && powers[i] < s.S; ++i) {
        Parts p = s.parts;
        p.S = powers[i];
        const AsBuilt smaller = BuildAsBuilt(circuit, run, p);
        EXPECT_TRUE(!smaller.ok || !smaller.transformer.met) << powers[i];  // or beyond the model
    }
    // The capacitor is the smallest of the series that smooths enough (the doubler's Kp is not
    // monotone in C, so every smaller value is tried).
    // A capacitor of the 105 °C series in its place may be larger, where the series has no
    // such value or its ripple asks for it: then its ripple rating is met.
    EXPECT_GE(s.C0uF, s.neededC0uF);
    if (run.given == Given::Ripple) {
        for (double C = 1; C < s.neededC0uF; C = *E12AtLeast(C * 1.1)) {
            Parts p = s.parts;
            p.C0uF = C;
            const double Kp =
                SimulateSteadyState(circuit, AsBuiltParameters(circuit, run, p, a.forward))
                    .figures.Kp;
            ASSERT_GT(Kp, run.Kp0) << C;
        }
    }
    // Without one of the series the window says so.
    bool said = false;
    for (const SuggestionNote& note : s.notes)
        said = said || note.code == SuggestionNoteCode::NoSeriesCapacitor;
    EXPECT_EQ(said, s.series == nullptr);
    if (s.series) {
        EXPECT_EQ(a.seriesCapacitor, s.series);
        ASSERT_TRUE(a.capacitorRipple.has_value());
        EXPECT_TRUE(a.capacitorRipple->met);
        EXPECT_EQ(s.UC, s.series->UC);
        EXPECT_TRUE(a.capacitorLife.has_value());
    }
    // The candidates: ascending, the chosen one marked and equal to the transformer's voltage.
    ASSERT_GE(s.chosen, 0);
    ASSERT_LE(s.candidates.size(), 5u);
    EXPECT_EQ(s.candidates[s.chosen].U2n, s.U2n);
    for (std::size_t i = 1; i < s.candidates.size(); ++i)
        EXPECT_LT(s.candidates[i - 1].U2n, s.candidates[i].U2n);
    // The chosen voltage is the smallest that reaches (with the capacitance needed: the series'
    // larger one may lift a lower voltage too).
    for (int i = 0; i < s.chosen && !s.series; ++i)
        EXPECT_LT(s.candidates[i].U0, run.U0);
    for (const Candidate& c : s.candidates) {
        EXPECT_LE(c.loadPercent, 100);
        EXPECT_LT(c.U0min, c.U0);
    }
    // The chosen row is the parts suggested, as the as-built check of them gives it: the final
    // capacitor and power, not the ones the search began with.
    const Candidate& chosen = s.candidates[s.chosen];
    const SimulationFigures& f = a.check.figures;
    EXPECT_EQ(chosen.S, s.S);
    EXPECT_NEAR(chosen.U0, f.U0, 1e-12 * f.U0);
    EXPECT_NEAR(chosen.Kp, f.Kp, 1e-12 * f.Kp);
    EXPECT_NEAR(chosen.U0min, f.U0min, 1e-12 * f.U0min);
    EXPECT_NEAR(chosen.loadPercent, f.windingRms / a.windingRatedCurrent * 100, 1e-9);
}

TEST(SuggestParts, InitialDesignOfEveryCircuit)
{
    for (const Circuit circuit : kCircuits)
        for (const int mode : {0, 1}) {
            const CheckDesign run = InitialRun(CircuitIndex(circuit), mode);
            SCOPED_TRACE("circuit " + std::to_string(CircuitIndex(circuit)) + " mode " +
                         std::to_string(mode));
            const Suggestion s = SuggestParts(circuit, run, 10, 20, {run.DUpr, 0});
            ExpectSound(circuit, run, s);
            EXPECT_TRUE(s.reached);
            ASSERT_NE(s.diode, nullptr);
            if (mode == 0) {
                EXPECT_EQ(s.C0uF, run.C0uF);  // the capacitance given stays as it is
            }
        }
}

TEST(SuggestParts, OtherDesignsOfEachCircuit)
{
    struct Row {
        double U0, I0, Kp0;
    };
    const Row rows[] = {{5, 0.5, 0.05}, {24, 2, 0.02}, {48, 0.3, 0.1}};
    for (const Circuit circuit : kCircuits)
        for (const Row& row : rows) {
            CheckDesign run = SimpleRun();
            run.U0 = row.U0;
            run.I0 = row.I0;
            run.Kp0 = row.Kp0;
            run.Rn = row.U0 / row.I0;
            run.U2hh = row.U0;  // only the exact design's start: it finds its own
            run.Rtr = 0.05 * run.Rn;
            run.C0uF = 1000;
            SCOPED_TRACE("circuit " + std::to_string(CircuitIndex(circuit)) + " U0 " +
                         std::to_string(row.U0));
            ExpectSound(circuit, run, SuggestParts(circuit, run, 10, 20, {1.0, 0}));
        }
}

TEST(SuggestParts, WhatNoStandardPartReaches)
{
    // 1000 V at 10 mA: beyond 500 V on the bridge; the highest voltage taken, said so.
    CheckDesign high = SimpleRun();
    high.U0 = 1000;
    high.I0 = 0.01;
    high.Rn = 1e5;
    high.U2hh = 750;
    high.Rtr = 100;
    high.C0uF = 10;
    const Suggestion s = SuggestParts(Circuit::Bridge, high, 10, 20, {1.0, 0});
    ExpectSound(Circuit::Bridge, high, s);
    EXPECT_FALSE(s.reached);
    EXPECT_EQ(s.U2n, 500);
    EXPECT_EQ(s.chosen, static_cast<int>(s.candidates.size()) - 1);
    EXPECT_FALSE(s.UC.has_value());  // 1.1·√2·550 V with 20 % more is far above 500 V
    ASSERT_FALSE(s.notes.empty());

    // 12 V at 20 A: no rectifier of the table carries 10 A.
    CheckDesign heavy = SimpleRun();
    heavy.I0 = 20;
    heavy.Rn = 0.6;
    heavy.Rtr = 0.04;
    heavy.U2hh = 11;
    heavy.C0uF = 40000;
    const Suggestion h = SuggestParts(Circuit::Bridge, heavy, 10, 20, {1.0, 0});
    ExpectSound(Circuit::Bridge, heavy, h);
    EXPECT_EQ(h.diode, nullptr);
    EXPECT_FALSE(h.asBuilt.diodeMean.met);
}

TEST(SuggestParts, WhatCannotBeMadeSaysWhy)
{
    struct Row {
        const char* what;
        Given given;
        double C0uF, Rn;
        Suggestion::Status status;
        const char* why;
    };
    const Row rows[] = {
        {"C given beyond 1 F", Given::Capacitance, 2e6, 12,
         Suggestion::Status::CapacitanceBeyondRange, "CapacitanceBeyondRange 2000000"},
        {"1000 A", Given::Capacitance, 2000, 0.012, Suggestion::Status::NoVoltage, "NoVoltage"},
        {"load zero", Given::Ripple, 2000, 0, Suggestion::Status::BadInput,
         "RunNotPositive run=Rn"},
    };
    for (const Row& row : rows) {
        CheckDesign run = SimpleRun();
        run.given = row.given;
        run.C0uF = row.C0uF;
        run.Rn = row.Rn;
        const Suggestion s = SuggestParts(Circuit::Bridge, run, 10, 20, {1.0, 0});
        EXPECT_EQ(s.status, row.status) << row.what;
        EXPECT_EQ(Key(s.problem), row.why) << row.what;
    }
    EXPECT_EQ(Key(SuggestParts(Circuit::Bridge, SimpleRun(), 0, 20, {1.0, 0}).problem),
              "NotPositive reg");
}

}  // namespace
}  // namespace zelmarith
