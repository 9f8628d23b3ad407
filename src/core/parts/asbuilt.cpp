// SPDX-License-Identifier: GPL-3.0-or-later
// The design as built: the check's circuit model with the parts' figures, and the ratings.
#include <cmath>
#include <numbers>
#include <optional>

#include "parts/asbuilt_p.h"
#include "parts/parts.h"
#include "parts/texts_p.h"
#include "simulation/quantities.h"
#include "simulation/steady.h"

namespace zelmarith {

namespace {

// The far ends of the circuit model: beyond them its figures are no longer a circuit's (an emf
// of 1e308 V, a winding a millionth of the load, a capacitor of thousands of periods' time
// constant give a ripple such as 1e-13). Only the far ends are refused: a small capacitor or a
// large transformer for its load is a real design, and the model holds there.
constexpr double kEmfMax = 1e4;               // V rms
constexpr double kResistanceRatioMin = 1e-6;  // Rtr / Rn
constexpr double kTimeConstantMax = 5000;     // Rn·C·F

}  // namespace

namespace parts {

// The first entry whose value takes the design as built beyond that range, named with the
// values it may take with the other entries as they are. Checked in the order the model
// takes them: the emf (U2n, then the regulation on top of it), the winding's resistance (the
// diode's slope, then S), the capacitor.
std::optional<PartsError> BeyondModel(Circuit circuit, const CheckDesign& run, const Parts& p,
                                      DiodeForward forward, char /*separator*/)
{
    auto beyond = [&](PartsEntry e, double v, double hi) {
        return texts::OutsideRange(e, v, 0, hi);
    };
    const double r = p.reg / 100;
    if (!(p.U2n * (1 + r) <= kEmfMax)) {
        if (p.U2n <= kEmfMax)
            return beyond(PartsEntry::Reg, p.reg, (kEmfMax / p.U2n - 1) * 100);
        return beyond(PartsEntry::U2n, p.U2n, kEmfMax / (1 + r));
    }
    // Rw = scale / S, in series with the conducting diodes' slopes.
    const double lo = kResistanceRatioMin * run.Rn;
    const double diodes = Topology(circuit).diodesInSeries * forward.rT;
    const double scale = Topology(circuit).windings * r * p.U2n * p.U2n;
    const double Smax = diodes >= lo ? HUGE_VAL : scale / (lo - diodes);
    if (!(p.S <= Smax))
        return beyond(PartsEntry::S, p.S, Smax);
    const double Cmax = kTimeConstantMax * 1e6 / (run.Rn * run.F);  // µF
    if (!(p.C0uF <= Cmax))
        return beyond(PartsEntry::C, p.C0uF, Cmax);
    return std::nullopt;
}

}  // namespace parts

namespace {

bool AllFinite(const SimulationFigures& f)
{
    const double all[] = {f.U0,        f.ripplePP,    f.Kp,         f.diodePeak,    f.diodeMean,
                          f.diodeRms,  f.reversePeak, f.windingRms, f.capacitorRms, f.VA,
                          f.surgePeak, f.U0min,       f.Kpmax,      f.U0max,        f.reverseMax};
    for (double v : all)
        if (!std::isfinite(v))
            return false;
    return true;
}

// `lessIsBetter`: only a figure above the asked by more than the tolerance falls short (ripple);
// otherwise both ways do (U0).
OutputCheck Output(double asked, double asBuilt, bool lessIsBetter)
{
    OutputCheck c;
    c.asked = asked;
    c.asBuilt = asBuilt;
    if (asked != 0) {
        const double percent = (asBuilt - asked) / asked * 100;
        if (std::isfinite(percent)) {
            c.deviationPercent = percent;
            c.within = (lessIsBetter ? percent : std::abs(percent)) <= kOutputTolerancePercent;
        }
    }
    return c;
}

}  // namespace

namespace parts {

double CapacitorNoLoad(double U2hh, double high) { return std::numbers::sqrt2 * high * U2hh; }

double ReverseNoLoad(Circuit circuit, double U2hh, double high)
{
    return Topology(circuit).reversePeaks * std::numbers::sqrt2 * high * U2hh;
}

double TransformerRequired(Circuit circuit, double U2n, double windingRms)
{
    return Topology(circuit).windings * U2n * windingRms;
}

void Rate(Circuit circuit, const Parts& p, AsBuilt& a)
{
    const SimulationFigures& f = a.check.figures;
    const double margin = 1 + p.margin / 100;
    a.capacitorVoltage = MakeRating(a.capacitorNoLoad * margin, p.UC);
    a.capacitorRipple.reset();
    a.capacitorLife.reset();
    a.seriesCapacitor = FindSeriesCapacitor(p.C0uF, p.UC);
    a.rippleHz = RippleFrequency(circuit, a.parameters.F);
    if (p.IC)
        a.capacitorRipple = MakeRating(f.capacitorRms, *p.IC);
    else if (a.seriesCapacitor)
        a.capacitorRipple = MakeRating(f.capacitorRms, RatedRipple(*a.seriesCapacitor, a.rippleHz));
    if (a.seriesCapacitor)
        a.capacitorLife =
            EstimateCapacitorLife(*a.seriesCapacitor, f.capacitorRms, a.rippleHz, kLifeAmbient);
    a.diodeReverse = MakeRating(a.reverseNoLoad * margin, p.VRRM);
    a.diodeMean = MakeRating(f.diodeMean / kDiodeDerating, p.IFAV);
    a.diodeSurge = MakeRating(f.surgePeak, p.IFSM);
    a.transformer = MakeRating(TransformerRequired(circuit, p.U2n, f.windingRms), p.S);
    a.windingRatedCurrent = p.S / (Topology(circuit).windings * p.U2n);
}

}  // namespace parts

double RippleFrequency(Circuit circuit, double F)
{
    return circuit == Circuit::Bridge || circuit == Circuit::TwoPhase ? 2 * F : F;
}

Rating MakeRating(double required, double rated)
{
    Rating r;
    r.required = required;
    r.rated = rated;
    r.met = rated >= required;
    if (!r.met)
        r.shortByPercent = (required - rated) / required * 100;
    return r;
}

bool AsBuilt::allMet() const
{
    return capacitorVoltage.met && (!capacitorRipple || capacitorRipple->met) && diodeReverse.met &&
           diodeMean.met && diodeSurge.met && transformer.met;
}

SimulationParameters AsBuiltParameters(Circuit circuit, const CheckDesign& run, const Parts& p,
                                       DiodeForward forward)
{
    const double r = p.reg / 100;
    const CircuitTopology& t = Topology(circuit);
    const double Rw = t.windings * r * p.U2n * p.U2n / p.S;
    SimulationParameters q{
        p.U2n * (1 + r), Rw + t.diodesInSeries * forward.rT, forward.VT0, p.C0uF, run.Rn, run.F};
    q.rT = forward.rT;  // the blocked diode's reverse voltage takes the conducting ones' rT·i
    return q;
}

AsBuilt BuildAsBuilt(Circuit circuit, const CheckDesign& run, const Parts& p, char separator,
                     int samplesPerPeriod, const MainsTolerance& mains)
{
    return parts::BuildWithLoad(circuit, run, p, separator, samplesPerPeriod, std::nullopt, mains);
}

AsBuilt parts::BuildWithLoad(Circuit circuit, const CheckDesign& run, const Parts& p,
                             char separator, int samplesPerPeriod, std::optional<double> IL,
                             const MainsTolerance& mains)
{
    AsBuilt a;
    if (const auto error = ValidateParts(p, separator)) {
        a.error = *error;
        return a;
    }
    if (const auto fault = ValidateMains(mains)) {
        a.error = MainsProblem(*fault);
        return a;
    }
    struct RunItem {
        RunQuantity quantity;
        double value;
        bool positive;
    };
    const RunItem runItems[] = {{RunQuantity::U0, run.U0, false},
                                {RunQuantity::Kp0, run.Kp0, false},
                                {RunQuantity::DUpr, run.DUpr, false},
                                {RunQuantity::Rn, run.Rn, true},
                                {RunQuantity::F, run.F, true}};
    for (const RunItem& it : runItems)
        if (!std::isfinite(it.value) || (it.positive && !(it.value > 0))) {
            a.error = texts::RunNotValid(it.quantity, it.value, std::isfinite(it.value));
            return a;
        }

    a.forward = ForwardModel(p, run.DUpr);
    if (const auto error = parts::BeyondModel(circuit, run, p, a.forward, separator)) {
        a.error = *error;
        return a;
    }
    a.parameters = AsBuiltParameters(circuit, run, p, a.forward);
    if (IL) {
        a.parameters.load = LoadKind::ConstantCurrent;
        a.parameters.IL = *IL;
    }
    a.corners = CornerFactors{mains.lowFactor(), mains.highFactor(), 1 - p.tol / 100};
    a.check = SimulateRectifier(circuit, a.parameters, samplesPerPeriod, a.corners);
    if (!a.check.ok) {
        a.error = a.check.error.overload
                      ? texts::Overload(a.check.error.value)
                      : texts::OutsideModel(a.check.error.parameter, a.check.error.value);
        return a;
    }
    SimulationParameters low = a.parameters;
    low.U2hh *= a.corners.mainsLow;
    low.C0uF *= a.corners.capacitanceLow;
    a.vTroughLow = LowestOutput(circuit, low);
    a.capacitorNoLoad = parts::CapacitorNoLoad(a.parameters.U2hh, a.corners.mainsHigh);
    a.reverseNoLoad = parts::ReverseNoLoad(circuit, a.parameters.U2hh, a.corners.mainsHigh);
    if (!AllFinite(a.check.figures) || !std::isfinite(a.vTroughLow) ||
        !std::isfinite(a.reverseNoLoad)) {
        a.error = texts::FiguresOutsideRange();
        return a;
    }
    parts::Rate(circuit, p, a);
    a.U0 = Output(run.U0, a.check.figures.U0, QuantityInfoOf(Quantity::U0).better == Better::Less);
    a.Kp = Output(run.Kp0, a.check.figures.Kp, QuantityInfoOf(Quantity::Kp).better == Better::Less);
    a.ok = true;
    return a;
}

}  // namespace zelmarith
