// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the as-built check and the suggestion share, so that both judge the parts alike.
#include <optional>

#include "parts/parts.h"

namespace zelmarith::parts {

// √2·high·U2hh: a capacitor at high mains (`high` the corner's factor) with the load removed,
// the diode's drop taken as 0.
double CapacitorNoLoad(double U2hh, double high);
// m·√2·high·U2hh, m the circuit's reversePeaks (1 in the bridge, 2 otherwise): a diode's
// reverse voltage likewise.
double ReverseNoLoad(Circuit circuit, double U2hh, double high);
// The VA the winding's current asks of a transformer of rated voltage U2n: the rating is
// shared by the circuit's windings.
double TransformerRequired(Circuit circuit, double U2n, double windingRms);
// BuildAsBuilt, with the load the constant current IL when given (the switch-on surge keeps
// the run's Rn).
AsBuilt BuildWithLoad(Circuit circuit, const CheckDesign& run, const Parts& p, char separator,
                      int samplesPerPeriod, std::optional<double> IL, const MainsTolerance& mains);
// The first entry that takes the design as built beyond the range the circuit model is meant
// for, named with the values it may take; none within it.
std::optional<PartsError> BeyondModel(Circuit circuit, const CheckDesign& run, const Parts& p,
                                      DiodeForward forward, char separator);
// Every rating of `a` (figures, capacitorNoLoad and reverseNoLoad already in it).
void Rate(Circuit circuit, const Parts& p, AsBuilt& a);

}  // namespace zelmarith::parts
