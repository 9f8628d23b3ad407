// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulation/trough_p.h"

#include <algorithm>
#include <cmath>

#include "simulation/figures_p.h"
#include "simulation/steady.h"

namespace zelmarith {

using namespace simulation;

namespace simulation {

double Trough(const Model& m, const SteadyState& st, SolveLog& log)
{
    double lowest = HUGE_VAL;
    for (const Segment& s : st.segments) {
        const Wave v = m.states() == 2 ? s.x[0] + s.x[1] : s.x[0];
        const Rates& r = s.rates;
        const double v0 = Value(v, r, 0), vL = Value(v, r, s.L);
        lowest = std::min({lowest, v0, vL});
        // A minimum inside: v' enters v' > 0. Its root is bracketed by Scan and refined by
        // Newton's steps to the rounding of θ; v is flat there, so its value is exact.
        const Wave d = Derivative(v, r);
        if (v.s == 0 && d.z == Complex(0, 0) && (d.k[0] == 0 || d.k[1] == 0))
            continue;  // a constant or a single exponential: monotone
        auto visit = [&](double x) {
            lowest = std::min(lowest, Value(v, r, x));
            return false;
        };
        Scan(d, r, 0, s.L, Value(d, r, 0), Value(d, r, s.L), visit, log);
    }
    return lowest;
}

}  // namespace simulation

SimulationResult SimulateSteadyState(Circuit circuit, const SimulationParameters& parameters)
{
    SimulationResult result;
    if (const auto error = ValidateParameters(parameters)) {
        result.error = *error;
        return result;
    }
    result.ok = true;
    const Scales sc = ScalesOf(circuit, parameters);
    const SolverLimits limits;
    SolveLog log{limits};
    result.conducts = sc.model.sourcePeak() > 0;
    const SimulationError overload{SimulationParameter::IL, parameters.IL, true, true};
    if (sc.model.currentLoad && !result.conducts) {
        result = SimulationResult{};
        result.error = overload;
        return result;
    }
    if (result.conducts) {
        SteadyState st;
        SolveSteadyState(sc.model, nullptr, st, log);
        if (sc.model.currentLoad && !(Trough(sc.model, st, log) > 0)) {
            result = SimulationResult{};
            result.error = overload;
            return result;
        }
        Figures(sc.model, st, result.figures, sc, parameters.U2hh, log);
    } else {
        result.figures.reversePeak = ToDouble(sc.volts * IdleReverse(sc.model));
    }
    result.converged = log.converged;
    result.stats = log.stats;
    return result;
}

double LowestOutput(Circuit circuit, const SimulationParameters& parameters)
{
    if (ValidateParameters(parameters))
        return 0;
    const Scales sc = ScalesOf(circuit, parameters);
    if (!(sc.model.sourcePeak() > 0))
        return 0;
    const SolverLimits limits;
    SolveLog log{limits};
    SteadyState st;
    SolveSteadyState(sc.model, nullptr, st, log);
    // v >= 0 with a resistive load: no rounding below; below 0 a current load is outside
    // the model, where 0 is the answer as well
    return ToDouble(sc.volts * std::max(0.0, Trough(sc.model, st, log)));
}

}  // namespace zelmarith
