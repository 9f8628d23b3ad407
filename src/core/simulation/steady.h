// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Parts of the design check for searches that try many designs: the steady state's figures
// alone, and the lowest instantaneous output.
#include "rectifier/circuit.h"
#include "simulation/simulate.h"

namespace zelmarith {

// The figures of the steady state at the given parameters, as SimulateRectifier gives them,
// without the switch-on period and the corners (surgePeak, U0min, Kpmax, U0max and reverseMax
// stay 0) and without waveforms. Bad parameters give !ok as SimulateRectifier does.
SimulationResult SimulateSteadyState(Circuit circuit, const SimulationParameters& parameters);

// The lowest instantaneous output voltage over the steady state, V (the doubler's: both
// capacitors in series): exact, from the closed form of each segment, not a sampled minimum.
// 0 when no diode conducts or the parameters are outside the model.
double LowestOutput(Circuit circuit, const SimulationParameters& parameters);

}  // namespace zelmarith
