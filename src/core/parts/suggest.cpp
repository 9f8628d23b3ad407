// SPDX-License-Identifier: GPL-3.0-or-later
// The parts suggested for a run's design: standard transformers, an E12 capacitor with a
// standard voltage rating, and the first silicon rectifier of the table that meets.
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "parts/asbuilt_p.h"
#include "parts/parts.h"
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
    Search(Circuit circuit, const RunDesign& run, double reg, DiodeForward forward)
        : circuit_(circuit), run_(run), forward_(forward)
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

    SimulationResult steady(double U2n, double S, double C0uF) const
    {
        return SimulateSteadyState(
            circuit_, AsBuiltParameters(circuit_, run_, partsWith(U2n, S, C0uF), forward_));
    }

    // In ascending order of power, as a buyer would.
    Sizing size(double U2n, double C0uF) const
    {
        Sizing s;
        for (double S : kPowers) {
            // One the as-built check would refuse is no candidate.
            if (parts::BeyondModel(circuit_, run_, partsWith(U2n, S, C0uF), forward_, '.'))
                continue;
            const SimulationResult r = steady(U2n, S, C0uF);
            if (!r.ok)
                continue;
            const double required = parts::TransformerRequired(circuit_, U2n, r.figures.windingRms);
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
    const RunDesign& run_;
    DiodeForward forward_;
    Parts parts_;
};

Suggestion Failed(Suggestion::Status status, std::string message)
{
    Suggestion s;
    s.status = status;
    s.message = std::move(message);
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

Suggestion SuggestParts(Circuit circuit, const RunDesign& run, double reg, double margin,
                        DiodeForward forward, char separator)
{
    using Status = Suggestion::Status;
    if (!(std::isfinite(reg) && reg > 0))
        return Failed(Status::BadInput, texts::NotPositive(PartsEntry::Reg, reg, separator));
    if (!(std::isfinite(margin) && margin > 0))
        return Failed(Status::BadInput, texts::NotPositive(PartsEntry::Margin, margin, separator));
    {
        struct RunItem {
            const char* name;
            const char* unit;
            double value;
        };
        const RunItem items[] = {{"U0", "В", run.U0},
                                 {"Kp0", "", run.Kp0},
                                 {"C0", "мкФ", run.C0uF},
                                 {"Rn", "Ом", run.Rn},
                                 {"F", "Гц", run.F}};
        for (const RunItem& it : items)
            if (!(std::isfinite(it.value) && it.value > 0))
                return Failed(Status::BadInput,
                              texts::RunNotValid(it.name, it.unit, it.value,
                                                 std::isfinite(it.value), separator));
        if (!std::isfinite(run.DUpr) || !std::isfinite(forward.VT0) ||
            !(std::isfinite(forward.rT) && forward.rT >= 0))
            return Failed(Status::BadInput,
                          texts::RunNotValid("DUpr", "В", run.DUpr, false, separator));
    }

    // The starting capacitor: the exact design's, or the run's, up to the series.
    double start = run.C0uF;
    if (run.given == Given::Ripple) {
        const ExactDesign exact =
            SolveExactDesign(circuit, {run.U2hh, run.Rtr, run.DUpr, run.C0uF, run.Rn, run.F},
                             Given::Ripple, run.U0, run.Kp0);
        const double base = exact.status == ExactDesign::Status::Found ? exact.C0uF : run.C0uF;
        const auto rounded = E12AtLeast(base);
        if (!rounded)
            return Failed(Status::CapacitanceBeyondRange,
                          texts::CapacitanceBeyondRange(base, separator));
        start = *rounded;
    } else if (start > 1e6) {
        return Failed(Status::CapacitanceBeyondRange,
                      texts::CapacitanceBeyondRange(start, separator));
    }

    const Search search(circuit, run, reg, forward);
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
        const double peaks = circuit == Circuit::Doubling ? 2 : 1;
        while (first < kVoltages &&
               peaks * std::numbers::sqrt2 * kSecondaryVoltages[first] * (1 + reg / 100) < run.U0)
            ++first;
    }
    int chosen = -1;
    for (int i = first; i < kVoltages && chosen < 0; ++i)
        if (at(i).kept && at(i).figures.U0 >= run.U0)
            chosen = i;
    bool reached = chosen >= 0;
    for (int i = kVoltages - 1; i >= 0 && chosen < 0; --i)
        if (at(i).kept)
            chosen = i;
    if (chosen < 0)
        return Failed(Status::NoVoltage, texts::NoVoltage());

    Suggestion s;
    s.status = Status::Made;
    s.reached = reached;
    s.startC0uF = s.C0uF = start;
    s.U2n = kSecondaryVoltages[chosen];
    if (!reached)
        s.notes.push_back(texts::NotReached(run.U0, s.U2n, separator));

    // The capacitor: the smallest of the series that smooths enough with this transformer,
    // scanned from the bottom (the doubler's Kp is not monotone in C).
    if (run.given == Given::Ripple) {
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
            return Failed(Status::NoCapacitor, texts::NoCapacitor(run.Kp0, separator));
    }
    const Sizing final = search.size(s.U2n, s.C0uF);
    if (!final.kept)
        return Failed(Status::NoPower, texts::NoPower(s.C0uF, separator));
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
        const SimulationResult full = SimulateRectifier(
            circuit, AsBuiltParameters(circuit, run, search.partsWith(U2n, z.S, s.C0uF), forward),
            0, CornerFactors{0.9, 1.1, 1 - kSuggestedTolerance / 100});
        Candidate c;
        c.U2n = U2n;
        c.S = z.S;
        c.U0 = z.figures.U0;
        c.Kp = z.figures.Kp;
        c.U0min = full.figures.U0min;
        c.loadPercent = z.figures.windingRms / (z.S / (parts::Windings(circuit) * U2n)) * 100;
        if (i == chosen)
            s.chosen = static_cast<int>(s.candidates.size());
        s.candidates.push_back(c);
    }

    const double U2hh = s.U2n * (1 + reg / 100);
    const double needUC = parts::CapacitorNoLoad(U2hh) * (1 + margin / 100);
    for (double UC : kCapacitorVoltages)
        if (MakeRating(needUC, UC).met) {
            s.UC = UC;
            break;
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
    s.asBuilt = BuildAsBuilt(circuit, run, p, separator);
    if (!s.asBuilt.ok)
        return Failed(Status::BadInput, s.asBuilt.error.message);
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

}  // namespace zelmarith
