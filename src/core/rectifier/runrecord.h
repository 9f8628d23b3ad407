// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How an outermost run of the rectifier calculation ended, and what it ran on: a value that
// whoever follows the runs (the check by simulation) takes instead of asking the window.
#include <optional>

#include "arith/errors.h"
#include "rectifier/circuit.h"
#include "rectifier/rectifier.h"

namespace zelmarith {

struct RunRecord {
    enum class Outcome { Succeeded, Failed };
    Outcome outcome = Outcome::Succeeded;
    Circuit circuit = Circuit::SinglePhase;
    Given given = Given::Capacitance;
    // The run's quantities as it left them; a failed run's are those of the steps it reached.
    RectifierQuantities quantities{};
    std::optional<CalcFailure> failure;  // what a failed run shows; none after a success

    bool failed() const { return outcome == Outcome::Failed; }
};

}  // namespace zelmarith
