// SPDX-License-Identifier: GPL-3.0-or-later
// The design as built as a supply: the regulator's ratings and heat, the losses, the primary
// current and the fuse, and the load characteristic.
#include <cmath>
#include <numbers>

#include "parts/asbuilt_p.h"
#include "parts/regulator.h"
#include "parts/texts_p.h"
#include "simulation/steady.h"

namespace zelmarith {

namespace {

// What stops the supply before any figure: the parts, then the regulator and the conditions,
// then the run's I0 that the regulator's load is made of.
std::optional<PartsError> SupplyError(const CheckDesign& run, const Parts& p, const Supply& supply,
                                      char separator)
{
    if (auto error = ValidateParts(p, separator))
        return error;
    if (auto error = ValidateSupply(supply, separator))
        return error;
    if (const auto fault = ValidateMains(supply.mains))
        return MainsProblem(*fault);
    if (supply.regulator && !(std::isfinite(run.I0) && run.I0 > 0))
        return texts::RunNotValid(RunQuantity::I0, run.I0, std::isfinite(run.I0));
    return std::nullopt;
}

std::optional<double> LoadCurrent(const CheckDesign& run, const Supply& supply)
{
    if (!supply.regulator)
        return std::nullopt;
    return run.I0 + supply.regulator->Iq;
}

RegulatorCheck CheckRegulator(Circuit circuit, const CheckDesign& run, const Regulator& g,
                              const Supply& supply, const AsBuilt& a)
{
    const SimulationFigures& f = a.check.figures;
    RegulatorCheck c;
    c.Uout = g.Uout;
    c.R1 = g.R1;
    c.R2 = g.R2;
    c.IL = a.parameters.IL;
    c.outputNoLoad = Topology(circuit).capacitors * a.capacitorNoLoad;
    c.headroom = MakeRating(g.Uout + g.dropout, a.vTroughLow);
    c.input = g.VinMax ? MakeRating(c.outputNoLoad, *g.VinMax)
                       : MakeRating(c.outputNoLoad - g.Uout, *g.VdiffMax);
    // The current as typed, not the run's with its added micro-ampere.
    c.current = MakeRating(run.enteredCurrent(), g.Imax);
    // Shorted, the output is 0 V and the whole input is across the part.
    if (g.VdiffMax)
        c.shortCircuit = MakeRating(c.outputNoLoad, *g.VdiffMax);
    if (g.R1 && g.R2)
        c.outputRange = Lm317OutputRange(*g.R1, *g.R2);
    c.RthCS = supply.RthCS;
    c.sinkLive = g.R1.has_value() && !MountingOf(supply.mounting).insulated &&
                 supply.mounting != Mounting::Typed;
    c.rippleOut = f.ripplePP * std::pow(10.0, -g.rejection / 20);
    // Below its output and dropout the part only passes its input on: its output, and with
    // it the heat and the losses, are not those of a regulator.
    c.inputMean = f.U0;
    c.inRegulation = f.U0 >= g.Uout + g.dropout;
    if (!c.inRegulation) {
        c.inputApplies = g.VinMax.has_value() || c.outputNoLoad >= g.Uout;
        return c;
    }
    // With a constant current the input power is exactly mean(v)·IL.
    const double power = f.U0max * c.IL - g.Uout * run.I0;
    c.power = power;
    c.TjFree = supply.Ta + power * g.RthJA;
    if (*c.TjFree > g.TjMax) {
        const double bound = (g.TjMax - supply.Ta) / power - g.RthJC - supply.RthCS;
        c.heatsink = bound;
        c.heatsinkPossible = power > 0 && bound > 0;
    }
    return c;
}

SupplyLosses Losses(Circuit circuit, const CheckDesign& run, const Parts& p, const Supply& supply,
                    const AsBuilt& a)
{
    const SimulationFigures& f = a.check.figures;
    SupplyLosses l;
    const CircuitTopology& t = Topology(circuit);
    l.diodeCount = t.diodes;
    l.diode = a.forward.VT0 * f.diodeMean + a.forward.rT * f.diodeRms * f.diodeRms;
    l.diodes = l.diodeCount * l.diode;
    const int windings = t.windings;
    const double Rw = windings * (p.reg / 100) * p.U2n * p.U2n / p.S;  // each winding's
    l.winding = windings * Rw * f.windingRms * f.windingRms;
    if (const std::optional<Regulator>& g = supply.regulator) {
        l.regulator = f.U0 * a.parameters.IL - g->Uout * run.I0;
        l.output = g->Uout * run.I0;
    } else {
        l.output = f.U0 * run.I0;
    }
    l.efficiency = l.output / (l.output + l.diodes + l.winding + l.regulator);
    return l;
}

MainsSide Mains(Circuit circuit, const Parts& p, const Supply& supply, const AsBuilt& a)
{
    MainsSide m;
    const double ratio = a.parameters.U2hh / supply.U1;
    m.I1 = ratio * (circuit == Circuit::TwoPhase ? std::numbers::sqrt2 : 1) *
           a.check.figures.windingRms;
    // A transformer's switch-on current follows its rating, not its load.
    m.fuseRequired = kFuseFactor * std::max(m.I1, p.S / supply.U1);
    m.fuse = FuseAtLeast(m.fuseRequired);
    return m;
}

}  // namespace

SimulationParameters SupplyParameters(Circuit circuit, const CheckDesign& run, const Parts& parts,
                                      DiodeForward forward, const Supply& supply)
{
    SimulationParameters q = AsBuiltParameters(circuit, run, parts, forward);
    if (const auto IL = LoadCurrent(run, supply)) {
        q.load = LoadKind::ConstantCurrent;
        q.IL = *IL;
    }
    return q;
}

SupplyAsBuilt BuildSupply(Circuit circuit, const CheckDesign& run, const Parts& p,
                          const Supply& supply, char separator, int samplesPerPeriod)
{
    SupplyAsBuilt s;
    if (const auto error = SupplyError(run, p, supply, separator)) {
        s.asBuilt.error = *error;
        return s;
    }
    s.asBuilt = parts::BuildWithLoad(circuit, run, p, separator, samplesPerPeriod,
                                     LoadCurrent(run, supply), supply.mains);
    if (!s.asBuilt.ok)
        return s;
    if (supply.regulator) {
        s.regulator = CheckRegulator(circuit, run, *supply.regulator, supply, s.asBuilt);
        // The regulator, not the capacitor, gives the output: it needs more than the U0 asked
        // of the bare rectifier.
        s.asBuilt.U0.within = true;
        s.asBuilt.U0.judged = false;
    }
    if (!s.regulator || s.regulator->inRegulation)
        s.losses = Losses(circuit, run, p, supply, s.asBuilt);
    // The capacitor's life at the supply's ambient.
    AsBuilt& a = s.asBuilt;
    if (a.seriesCapacitor)
        a.capacitorLife = EstimateCapacitorLife(*a.seriesCapacitor, a.check.figures.capacitorRms,
                                                a.rippleHz, supply.Ta);
    s.mains = Mains(circuit, p, supply, s.asBuilt);
    return s;
}

LoadCharacteristic ComputeLoadCharacteristic(Circuit circuit, const CheckDesign& run,
                                             const Parts& p, const Supply& supply, char separator)
{
    LoadCharacteristic lc;
    if (const auto error = SupplyError(run, p, supply, separator)) {
        lc.problem = *error;
        return lc;
    }
    if (!supply.regulator) {
        lc.problem = texts::Of(PartsProblem::NoRegulator, std::nullopt);
        return lc;
    }
    const Regulator& g = *supply.regulator;
    lc.required = g.Uout + g.dropout;
    lc.Imax = g.Imax;
    SimulationParameters nominal =
        SupplyParameters(circuit, run, p, ForwardModel(p, run.DUpr), supply);
    SimulationParameters low = nominal;
    low.U2hh *= supply.mains.lowFactor();
    low.C0uF *= 1 - p.tol / 100;

    // The trough at the low corner, V; none where the output falls to 0 (the regulator is out
    // of regulation there too).
    auto trough = [&](double IL) -> std::optional<double> {
        low.IL = IL;
        if (!SimulateSteadyState(circuit, low).ok)
            return std::nullopt;
        return LowestOutput(circuit, low);
    };
    auto holds = [&](double IL) {
        const std::optional<double> v = trough(IL);
        return v && *v >= lc.required;
    };

    // With no load on the output the rectifier still carries the regulator's own current.
    nominal.IL = g.Iq;
    if (const SimulationResult r = SimulateSteadyState(circuit, nominal); r.ok)
        if (const std::optional<double> v = trough(g.Iq))
            lc.noLoad = LoadPoint{g.Iq, 0, r.figures.U0, *v};

    const double from = 0.1 * run.I0, to = 1.5 * run.I0;
    double lastOk = -1, firstShort = -1;
    for (int k = 0; k < kLoadPoints; ++k) {
        const double IL = from + (to - from) * k / (kLoadPoints - 1);
        nominal.IL = IL;
        const SimulationResult r = SimulateSteadyState(circuit, nominal);
        const std::optional<double> v = trough(IL);
        if (r.ok && v)
            lc.points.push_back({IL, IL - g.Iq, r.figures.U0, *v});
        if (v && *v >= lc.required)
            lastOk = IL;
        else if (firstShort < 0)
            firstShort = IL;
    }

    // The current at which the trough meets the need: bracketed, then halved to rounding.
    double lo = -1, hi = -1;
    if (firstShort < 0) {
        for (double IL = 2 * to; IL <= 1000 * run.I0; IL *= 2)
            if (!holds(IL)) {
                lo = IL / 2;
                hi = IL;
                break;
            }
    } else if (firstShort == from) {
        const double tiny = 1e-6 * run.I0;
        if (!holds(tiny)) {
            lc.dropsOutEverywhere = true;
        } else {
            lo = tiny;
            hi = from;
        }
    } else {
        lo = lastOk >= 0 && lastOk < firstShort ? lastOk : from;
        hi = firstShort;
    }
    if (hi > 0) {
        for (int i = 0; i < 200 && hi - lo > 1e-12 * hi; ++i) {
            const double mid = 0.5 * (lo + hi);
            (holds(mid) ? lo : hi) = mid;
        }
        lc.dropoutCurrent = lo;
        lc.dropoutOutput = lo - g.Iq;
    }
    lc.ok = true;
    return lc;
}

}  // namespace zelmarith
