// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the check and the exact design share: the parameters' test, the model's units, and the
// figures of a steady state.
#include <optional>

#include "simulation/model_p.h"
#include "simulation/simulate.h"

namespace zelmarith::simulation {

std::optional<SimulationError> ValidateParameters(Circuit circuit, const SimulationParameters& p);

// The model of a design and the units of its voltages and currents (V and A per model unit).
struct Scales {
    Model model;
    long double volts = 1, amps = 1;
};
Scales ScalesOf(Circuit circuit, const SimulationParameters& p);

double ToDouble(long double v);

// The mean of v (model units) and the ripple factor of a steady state.
void MeanAndRipple(const Model& m, const SteadyState& st, double& mean, double& kp);
double ReversePeak(const Model& m, const SteadyState& st, SolveLog& log);
// Every figure of a conducting design but the surge and the corners.
void Figures(const Model& m, const SteadyState& st, SimulationFigures& f, const Scales& sc,
             double U2hh, SolveLog& log);
double IdleReverse(const Model& m);
double SurgePeak(const Model& m, SolveLog& log);
void Sample(const Model& m, const SteadyState& st, const Scales& sc, double F, int perPeriod,
            SimulationWaveforms& w);

}  // namespace zelmarith::simulation
