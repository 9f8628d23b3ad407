// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lowest value of the output over a steady state, in the model's units.
#include "simulation/model_p.h"

namespace zelmarith::simulation {

// The minimum of the output (x0, the doubler's x0 + x1) over the segments: at a segment's end
// or where its derivative turns from negative to positive inside it (after a diode turns on,
// v falls on until the diode's current reaches the load's). Not clamped: below 0 a current
// load has drawn the output under the model's reach.
double Trough(const Model& m, const SteadyState& st, SolveLog& log);

}  // namespace zelmarith::simulation
