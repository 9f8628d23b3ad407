// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The schematic the check window shows: the run's circuit with its circuit model, or as built
// with the parts of a complete page; the circuit alone when there are no figures.
#include <optional>

#include "parts/parts.h"
#include "schematic/schematic.h"
#include "check/partspresenter.h"
#include "check/simulationcomparison.h"

namespace zelmarith {

// `circuit` is the run checked's (the bridge a new window shows before any run), `design` its
// design when it succeeded, `check` its check and `built` the design as built of a complete
// parts page, if any.
SchematicValues ShownSchematic(Circuit circuit, const std::optional<CheckDesign>& design,
                               const SimulationComparison& check, const AsBuiltDesign* built);

}  // namespace zelmarith
