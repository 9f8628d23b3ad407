// SPDX-License-Identifier: GPL-3.0-or-later
// The parts suggested for a run's design: standard transformers, an E12 capacitor with a
// standard voltage rating, and the first silicon rectifier of the table that meets.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "parts/asbuilt_p.h"
#include "parts/parts.h"
#include "parts/regulator.h"
#include "parts/texts_p.h"
#include "simulation/steady.h"

namespace zelmarith {

namespace {

constexpr double kSecondaryVoltages[] = {6,   9,   12,  15,  18,  20,  22,  24,  25,  28,  30,  35,
                                         40,  45,  50,  55,  60,  70,  80,  90,  100, 110, 120, 150,
                                         180, 200, 220, 230, 250, 280, 300, 350, 400, 450, 500};
constexpr double kPowers[] = {1.5, 3,   5,   10,  15,  20,  30,  50,   80,   100, 120,
                              160, 225, 300, 400, 500, 625, 800, 1000, 1500, 2000};
constexpr double kCapacitorVoltages[] = {6.3, 10,  16,  25,  35,  50,  63,  80, 100,
                                         160, 200, 250, 315, 350, 400, 450, 500};
// E12 mantissas times 10, so that m·10ⁿ/10 is the series value correctly rounded.
constexpr int kE12[] = {10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};
constexpr double kSuggestedTolerance = 20;

// The series' values from 1 µF to 1 F, ascending.
std::vector<double> E12Values()
{
    std::vector<double> v;
    double decade = 1;
    for (int n = 0; n <= 6; ++n, decade *= 10)
        for (int m : kE12) {
            if (n == 6 && m > 10)
                break;
            v.push_back(m * decade / 10);
        }
    return v;
}

const std::vector<double>& E12()
{
    static const std::vector<double> values = E12Values();
    return values;
}

// One standard voltage sized with one capacitor: the smallest standard power that carries the
// winding's current, and the nominal figures with it.
struct Sizing {
    bool kept = false;
    double S = 0;
    SimulationFigures figures{};
};

class Search {
public:
    Search(Circuit circuit, const CheckDesign& run, double reg, DiodeForward forward,
           std::optional<double> IL, const MainsTolerance& mains)
        : circuit_(circuit), run_(run), forward_(forward), IL_(IL), mains_(mains)
    {
        parts_.reg = reg;
        parts_.tol = kSuggestedTolerance;
    }

    Parts partsWith(double U2n, double S, double C0uF) const
    {
        Parts p = parts_;
        p.U2n = U2n;
        p.S = S;
        p.C0uF = C0uF;
        return p;
    }

    SimulationParameters parameters(double U2n, double S, double C0uF) const
    {
        SimulationParameters q =
            AsBuiltParameters(circuit_, run_, partsWith(U2n, S, C0uF), forward_);
        if (IL_) {
            q.load = LoadKind::ConstantCurrent;
            q.IL = *IL_;
        }
        return q;
    }

    SimulationResult steady(double U2n, double S, double C0uF) const
    {
        return SimulateSteadyState(circuit_, parameters(U2n, S, C0uF));
    }

    // Whether the current load's trough at the low corner surely stays below `need`, from the
    // model alone and without a solve. While the trough holds `need`, a diode can conduct only
    // where the emf, less the diodes' drops, is above what the capacitor holds, so for a known
    // time of each period none conducts and the capacitor loses IL·t/C; the capacitor never
    // holds more than the emf's peak less the drops. A swing larger than the room between
    // those two leaves the trough below `need`. The doubler's capacitor swings between the
    // peak and `need` less the other's peak, and charges only while e exceeds that plus the
    // drop. Only a clear shortfall counts, so that rounding never decides.
    bool troughSurelyShort(double U2n, double S, double C0uF, double need) const
    {
        const SimulationParameters q = parameters(U2n, S, C0uF);
        if (!IL_ || !(q.DUpr >= 0) || !(need > 0))
            return false;
        const double peak = std::numbers::sqrt2 * q.U2hh * mains_.lowFactor();
        const double C = q.C0uF * 1e-6 * (1 - kSuggestedTolerance / 100);
        const double pi = std::numbers::pi;
        double blocked = 0, room = 0;  // radians of a period; V
        if (circuit_ == Circuit::Doubling) {
            const double top = peak - q.DUpr;
            room = 2 * top - need;
            const double threshold = (need - top + q.DUpr) / peak;
            if (threshold >= 1)
                return true;
            blocked = threshold <= -1 ? 0 : pi + 2 * std::asin(threshold);
        } else {
            const double drops = Topology(circuit_).diodesInSeries * q.DUpr;
            room = peak - drops - need;
            const double threshold = (need + drops) / peak;
            if (threshold >= 1)
                return true;
            // One stretch without a diode: about each zero of the emf in the bridge and the
            // two-phase circuit, the negative half and its edges in the single-phase circuit.
            blocked = circuit_ == Circuit::SinglePhase ? pi + 2 * std::asin(threshold)
                                                       : 2 * std::asin(threshold);
        }
        if (!(room > 0))
            return true;
        const double swing = *IL_ * blocked / (2 * pi * q.F) / C;
        return swing > room * (1 + 1e-6) + 1e-9 * need;
    }

    // The lowest instantaneous output at the low corner (emf and C low), V.
    double troughLow(double U2n, double S, double C0uF) const
    {
        SimulationParameters q = parameters(U2n, S, C0uF);
        q.U2hh *= mains_.lowFactor();
        q.C0uF *= 1 - kSuggestedTolerance / 100;
        return LowestOutput(circuit_, q);
    }

    // In ascending order of power, as a buyer would. A larger power has the smaller winding
    // resistance, so the higher output and the narrower pulses: its winding's rms current is
    // not smaller, nor the VA it asks. A power below what a smaller one asked cannot carry it
    // and is not tried.
    Sizing size(double U2n, double C0uF) const
    {
        Sizing s;
        // A current load's diodes carry IL on the mean, so a winding's rms current is at least
        // its share of that mean: IL in the single-phase circuit and the bridge, IL/2 in each
        // half of the two-phase one, 2·IL in the doubler, whose winding charges each capacitor
        // in turn: IL times the capacitors over the windings. Powers below the VA of that mean
        // cannot carry it.
        double asked = 0;
        if (IL_) {
            const CircuitTopology& t = Topology(circuit_);
            const double share = double(t.capacitors) / t.windings;
            asked = parts::TransformerRequired(circuit_, U2n, share * *IL_) * (1 - 1e-9);
        }
        bool largestTried = false;
        for (double S : kPowers) {
            if (S < asked)
                continue;
            const SimulationResult r = steady(U2n, S, C0uF);
            if (!r.ok) {
                // Each capacitor's voltage only rises as the winding's resistance falls: a
                // current load under which even the largest power's output falls to 0 is too
                // much for every smaller power.
                if (r.error.overload && !largestTried) {
                    largestTried = true;
                    const SimulationResult largest =
                        steady(U2n, kPowers[std::size(kPowers) - 1], C0uF);
                    if (!largest.ok && largest.error.overload)
                        return s;
                }
                continue;
            }
            const double required = parts::TransformerRequired(circuit_, U2n, r.figures.windingRms);
            asked = std::max(asked, required);
            if (MakeRating(required, S).met) {
                s.kept = true;
                s.S = S;
                s.figures = r.figures;
                return s;
            }
        }
        return s;
    }

private:
    Circuit circuit_;
    const CheckDesign& run_;
    DiodeForward forward_;
    std::optional<double> IL_;
    MainsTolerance mains_;
    Parts parts_;
};

// The series in ascending case volume; a tie: the smaller capacitance, then the lower voltage.
const std::vector<const SeriesCapacitor*>& SeriesBySize()
{
    static const std::vector<const SeriesCapacitor*> sorted = [] {
        std::vector<const SeriesCapacitor*> v;
        for (const SeriesCapacitor& c : CapacitorSeries())
            v.push_back(&c);
        std::stable_sort(v.begin(), v.end(),
                         [](const SeriesCapacitor* a, const SeriesCapacitor* b) {
                             const double va = a->D * a->D * a->L, vb = b->D * b->D * b->L;
                             if (va != vb)
                                 return va < vb;
                             return a->C0uF != b->C0uF ? a->C0uF < b->C0uF : a->UC < b->UC;
                         });
        return v;
    }();
    return sorted;
}

Suggestion Failed(Suggestion::Status status, Problem problem)
{
    Suggestion s;
    s.status = status;
    s.problem = std::move(problem);
    return s;
}

}  // namespace

std::span<const double> StandardSecondaryVoltages() { return kSecondaryVoltages; }
std::span<const double> StandardPowers() { return kPowers; }
std::span<const double> StandardCapacitorVoltages() { return kCapacitorVoltages; }

std::optional<double> E12AtLeast(double uF)
{
    // The exact design meets its targets to 1e-6 only: a value a hair above a series value is
    // that value.
    for (double v : E12())
        if (v >= uF * (1 - 1e-9))
            return v;
    return std::nullopt;
}

namespace {

// Whether the input limit holds at the high corner of the mains with no load: the no-load
// input of the doubler is twice the capacitor's. It depends on the voltage alone and rises
// with it.
bool InputKept(Circuit circuit, const Regulator& g, double U2n, double reg,
               const MainsTolerance& mains)
{
    const double noLoad = Topology(circuit).capacitors *
                          parts::CapacitorNoLoad(U2n * (1 + reg / 100), mains.highFactor());
    return g.VinMax ? MakeRating(noLoad, *g.VinMax).met
                    : MakeRating(noLoad - g.Uout, g.VdiffMax.value_or(0)).met;
}

// What the suggestion with a regulator kept of the regulator's limits.
struct Kept {
    bool headroom = true;
    bool inputLimit = true;
};

// The suggestion, for a regulator when `supply` has one: the load is then its current, the
// transformer the lowest voltage that gives it its headroom and keeps its input limit
// (`kept` says what was kept); every corner at the mains tolerances `mains`.
Suggestion Suggest(Circuit circuit, const CheckDesign& run, double reg, double margin,
                   DiodeForward forward, char separator, const Supply* supply,
                   const MainsTolerance& mains, Kept* kept)
{
    using Status = Suggestion::Status;
    const Regulator* regulator = supply && supply->regulator ? &*supply->regulator : nullptr;
    if (!(std::isfinite(reg) && reg > 0))
        return Failed(Status::BadInput, texts::NotPositive(PartsEntry::Reg, reg));
    if (!(std::isfinite(margin) && margin > 0))
        return Failed(Status::BadInput, texts::NotPositive(PartsEntry::Margin, margin));
    {
        struct RunItem {
            RunQuantity quantity;
            double value;
        };
        const RunItem items[] = {{RunQuantity::U0, run.U0},
                                 {RunQuantity::Kp0, run.Kp0},
                                 {RunQuantity::C0, run.C0uF},
                                 {RunQuantity::Rn, run.Rn},
                                 {RunQuantity::F, run.F}};
        for (const RunItem& it : items)
            if (!(std::isfinite(it.value) && it.value > 0))
                return Failed(Status::BadInput,
                              texts::RunNotValid(it.quantity, it.value, std::isfinite(it.value)));
        if (!std::isfinite(run.DUpr) || !std::isfinite(forward.VT0) ||
            !(std::isfinite(forward.rT) && forward.rT >= 0))
            return Failed(Status::BadInput, texts::RunNotValid(RunQuantity::DUpr, run.DUpr, false));
    }
    std::optional<double> IL;
    if (supply) {
        if (const auto error = ValidateSupply(*supply, separator))
            return Failed(Status::BadInput, *error);
    }
    if (const auto fault = ValidateMains(mains))
        return Failed(Status::BadInput, MainsProblem(*fault));
    if (regulator) {
        if (!(std::isfinite(run.I0) && run.I0 > 0))
            return Failed(Status::BadInput,
                          texts::RunNotValid(RunQuantity::I0, run.I0, std::isfinite(run.I0)));
        IL = run.I0 + regulator->Iq;
    }

    // The starting capacitor: the exact design's, or the run's, up to the series.
    double start = run.C0uF;
    if (run.given == Given::Ripple) {
        SimulationParameters design{run.U2hh, run.Rtr, run.DUpr, run.C0uF, run.Rn, run.F};
        if (IL) {
            design.load = LoadKind::ConstantCurrent;
            design.IL = *IL;
        }
        const ExactDesign exact = SolveExactDesign(circuit, design, Given::Ripple, run.U0, run.Kp0);
        const double base = exact.status == ExactDesign::Status::Found ? exact.C0uF : run.C0uF;
        const auto rounded = E12AtLeast(base);
        if (!rounded)
            return Failed(Status::CapacitanceBeyondRange, texts::CapacitanceBeyondRange(base));
        start = *rounded;
    } else if (start > 1e6) {
        return Failed(Status::CapacitanceBeyondRange, texts::CapacitanceBeyondRange(start));
    }

    const Search search(circuit, run, reg, forward, IL, mains);
    constexpr int kVoltages = static_cast<int>(std::size(kSecondaryVoltages));
    Sizing sized[kVoltages];
    bool evaluated[kVoltages] = {};
    auto at = [&](int i) -> const Sizing& {
        if (!evaluated[i]) {
            sized[i] = search.size(kSecondaryVoltages[i], start);
            evaluated[i] = true;
        }
        return sized[i];
    };

    // The smallest voltage that reaches U0. Below the first whose peak (the doubler's: twice)
    // reaches U0 none can, as long as the diode's drop is not negative: those are not tried.
    int first = 0;
    if (forward.VT0 >= 0) {
        const double peaks = Topology(circuit).capacitors;
        while (first < kVoltages &&
               peaks * std::numbers::sqrt2 * kSecondaryVoltages[first] * (1 + reg / 100) < run.U0)
            ++first;
    }
    int chosen = -1;
    // With a regulator: the first voltage whose trough at the low corner gives the regulator
    // its headroom, with C_a or (Kp given) with the first E12 value up to 4·C_a that also
    // meets Kp0. A lower voltage with a larger capacitor makes less heat than a higher one.
    double regulatedC = 0;
    bool headroomKept = true;
    if (regulator) {
        const double need = regulator->Uout + regulator->dropout;
        // Below the first whose low-mains peak reaches the need none can.
        int lowest = 0;
        if (forward.VT0 >= 0) {
            const double peaks = Topology(circuit).capacitors;
            while (lowest < kVoltages && peaks * std::numbers::sqrt2 * kSecondaryVoltages[lowest] *
                                                 (1 + reg / 100) * mains.lowFactor() <
                                             need)
                ++lowest;
        }
        for (int i = lowest; i < kVoltages && chosen < 0; ++i) {
            if (!at(i).kept)
                continue;
            const double U2n = kSecondaryVoltages[i];
            if (run.given == Given::Ripple) {
                for (double C : E12()) {
                    if (C > 4 * start)
                        break;
                    if (search.troughSurelyShort(U2n, at(i).S, C, need))
                        continue;
                    const SimulationResult r = search.steady(U2n, at(i).S, C);
                    if (r.ok && r.figures.Kp <= run.Kp0 &&
                        search.troughLow(U2n, at(i).S, C) >= need) {
                        chosen = i;
                        regulatedC = C;
                        break;
                    }
                }
            } else if (!search.troughSurelyShort(U2n, at(i).S, start, need) &&
                       search.troughLow(U2n, at(i).S, start) >= need) {
                chosen = i;
            }
        }
        // The input limit holds up to some voltage and not above it, so the first voltage
        // with the headroom is the lowest that keeps both whenever any does; above the limit it
        // is still the lowest with the headroom, and the window says which limit none keeps.
        // With no headroom at any, the highest voltage within the input limit comes nearest
        // to both.
        headroomKept = chosen >= 0;
        for (int i = kVoltages - 1; i >= 0 && chosen < 0; --i)
            if (InputKept(circuit, *regulator, kSecondaryVoltages[i], reg, mains) && at(i).kept)
                chosen = i;
    } else {
        for (int i = first; i < kVoltages && chosen < 0; ++i)
            if (at(i).kept && at(i).figures.U0 >= run.U0)
                chosen = i;
    }
    // With a regulator the asked U0 is not the aim: its headroom is.
    bool reached = chosen >= 0 || regulator;
    for (int i = kVoltages - 1; i >= 0 && chosen < 0; --i)
        if (at(i).kept)
            chosen = i;
    if (chosen < 0)
        return Failed(Status::NoVoltage, texts::NoVoltage());
    if (kept && regulator) {
        kept->headroom = headroomKept;
        kept->inputLimit = InputKept(circuit, *regulator, kSecondaryVoltages[chosen], reg, mains);
    }

    Suggestion s;
    s.status = Status::Made;
    s.reached = reached;
    s.startC0uF = s.C0uF = start;
    s.U2n = kSecondaryVoltages[chosen];
    if (!reached)
        s.notes.push_back(texts::NotReached(run.U0, s.U2n));
    if (kept && !kept->headroom)
        s.notes.push_back(texts::NoHeadroom(regulator->Uout + regulator->dropout));

    // The capacitor: the smallest of the series that smooths enough with this transformer,
    // scanned from the bottom (the doubler's Kp is not monotone in C).
    if (regulatedC > 0) {
        s.C0uF = regulatedC;
    } else if (run.given == Given::Ripple) {
        const double S = at(chosen).S;
        bool found = false;
        for (double C : E12()) {
            const SimulationResult r = search.steady(s.U2n, S, C);
            if (r.ok && r.figures.Kp <= run.Kp0) {
                s.C0uF = C;
                found = true;
                break;
            }
        }
        if (!found)
            return Failed(Status::NoCapacitor, texts::NoCapacitor(run.Kp0));
    }
    const double U2hh = s.U2n * (1 + reg / 100);
    const double needUC = parts::CapacitorNoLoad(U2hh, mains.highFactor()) * (1 + margin / 100);
    for (double UC : kCapacitorVoltages)
        if (MakeRating(needUC, UC).met) {
            s.UC = UC;
            break;
        }

    s.neededC0uF = s.C0uF;
    Sizing final = search.size(s.U2n, s.C0uF);
    if (!final.kept)
        return Failed(Status::NoPower, texts::NoPower(s.C0uF));
    // The capacitor of the series: the smallest case at least as large in capacitance and
    // voltage whose ripple rating carries the ripple with it (a larger capacitance asks a
    // little more of it). None: the E12 value stays, with no rating of its ripple.
    if (s.UC) {
        const double hz = RippleFrequency(circuit, run.F);
        // Whether a capacitor of the series with the given capacitance exists and none of it
        // carries the ripple: only then is a larger one taken for a capacitance given.
        bool givenShort = false;
        if (run.given == Given::Capacitance) {
            bool any = false, carries = false;
            for (const SeriesCapacitor& c : CapacitorSeries())
                if (c.C0uF == s.C0uF && c.UC >= *s.UC) {
                    any = true;
                    carries =
                        carries || MakeRating(final.figures.capacitorRms, RatedRipple(c, hz)).met;
                }
            givenShort = any && !carries;
        }
        for (const SeriesCapacitor* c : SeriesBySize()) {
            // A capacitance given stays as it is while a capacitor of it carries the ripple.
            if (c->C0uF < s.C0uF || c->UC < *s.UC ||
                (run.given == Given::Capacitance && c->C0uF > s.C0uF && !givenShort))
                continue;
            // A larger capacitor charges in narrower pulses, so its ripple current is not
            // smaller than the needed one's: a rating below that is short without a solve.
            if (RatedRipple(*c, hz) < final.figures.capacitorRms * (1 - 1e-9))
                continue;
            const Sizing z = c->C0uF == s.C0uF ? final : search.size(s.U2n, c->C0uF);
            if (!z.kept || !MakeRating(z.figures.capacitorRms, RatedRipple(*c, hz)).met)
                continue;
            s.C0uF = c->C0uF;
            s.UC = c->UC;
            final = z;
            s.series = c;
            break;
        }
    }
    if (!s.series)
        s.notes.push_back(texts::NoSeriesCapacitor());
    s.S = final.S;

    // The candidates: two kept voltages below, the chosen one, two above, each sized and worked
    // out with the final capacitor, as the page's parts are.
    std::optional<Sizing> withFinal[kVoltages];
    auto finalAt = [&](int i) -> const Sizing& {
        if (!withFinal[i])
            withFinal[i] = i == chosen ? final : search.size(kSecondaryVoltages[i], s.C0uF);
        return *withFinal[i];
    };
    std::vector<int> around;
    for (int i = chosen - 1; i >= 0 && around.size() < 2; --i)
        if (finalAt(i).kept)
            around.insert(around.begin(), i);
    around.push_back(chosen);
    for (int i = chosen + 1, above = 0; i < kVoltages && above < 2; ++i)
        if (finalAt(i).kept) {
            around.push_back(i);
            ++above;
        }
    for (int i : around) {
        const Sizing& z = finalAt(i);
        const double U2n = kSecondaryVoltages[i];
        // With the suggestion's load: a regulator's current when there is one.
        const SimulationResult full = SimulateRectifier(
            circuit, search.parameters(U2n, z.S, s.C0uF), 0,
            CornerFactors{mains.lowFactor(), mains.highFactor(), 1 - kSuggestedTolerance / 100});
        Candidate c;
        c.U2n = U2n;
        c.S = z.S;
        c.U0 = z.figures.U0;
        c.Kp = z.figures.Kp;
        c.U0min = full.figures.U0min;
        c.loadPercent = z.figures.windingRms / (z.S / (Topology(circuit).windings * U2n)) * 100;
        if (i == chosen)
            s.chosen = static_cast<int>(s.candidates.size());
        s.candidates.push_back(c);
    }

    if (!s.UC)
        s.notes.push_back(texts::NoCapacitorVoltage());

    // The parts, with a stand-in diode and capacitor voltage where none meets: the ratings then
    // show by how much the best of them falls short.
    Parts& p = s.parts;
    p = search.partsWith(s.U2n, s.S, s.C0uF);
    p.margin = margin;
    p.UC = s.UC ? *s.UC : kCapacitorVoltages[std::size(kCapacitorVoltages) - 1];
    const DiodePart* lastSilicon = nullptr;
    for (const DiodePart& d : BuiltInDiodes())
        if (!d.schottky)
            lastSilicon = &d;
    PutDiode(p, *lastSilicon);
    s.asBuilt = parts::BuildWithLoad(circuit, run, p, separator, 0, IL, mains);
    if (!s.asBuilt.ok)
        return Failed(Status::BadInput, s.asBuilt.error);
    for (const DiodePart& d : BuiltInDiodes()) {
        if (d.schottky)
            continue;
        Parts trial = p;
        PutDiode(trial, d);
        AsBuilt rated = s.asBuilt;
        parts::Rate(circuit, trial, rated);
        if (rated.diodeReverse.met && rated.diodeMean.met && rated.diodeSurge.met) {
            s.diode = &d;
            p = trial;
            s.asBuilt = rated;
            break;
        }
    }
    if (!s.diode)
        s.notes.push_back(texts::NoDiode());
    return s;
}

}  // namespace

Suggestion SuggestParts(Circuit circuit, const CheckDesign& run, double reg, double margin,
                        DiodeForward forward, char separator, const MainsTolerance& mains)
{
    return Suggest(circuit, run, reg, margin, forward, separator, nullptr, mains, nullptr);
}

SupplySuggestion SuggestSupply(Circuit circuit, const CheckDesign& run, double reg, double margin,
                               DiodeForward forward, const Supply& supply, char separator)
{
    SupplySuggestion out;
    Kept kept;
    out.suggestion =
        Suggest(circuit, run, reg, margin, forward, separator, &supply, supply.mains, &kept);
    out.headroom = kept.headroom;
    out.inputLimit = kept.inputLimit;
    if (out.suggestion.status == Suggestion::Status::Made) {
        out.supply = BuildSupply(circuit, run, out.suggestion.parts, supply, separator);
        out.suggestion.asBuilt = out.supply.asBuilt;
    }
    return out;
}

}  // namespace zelmarith
