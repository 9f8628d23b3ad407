// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The simcheck kind of the case runner: the rectifier kind's run, made with the check window
// shown, and what the check window then holds.
#include <functional>
#include <optional>
#include <string>

#include "case_runner/rectifier_case.h"
#include "simulation/simulate.h"

namespace zelmarith::cases {

struct SimCheckOutcome {
    RectifierOutcome run;
    std::optional<SimulationFigures> figures;    // none after a failed run or outside the model
    std::optional<std::string> checkError;       // a design outside the model: why
    std::optional<double> exactU2hh, exactC0uF;  // none when no exact design exists
};

using SimCheckDriver = std::function<SimCheckOutcome(const RectifierCase&)>;

// The case on a fresh TForm1 as RunRectifierCaseOnWindow makes it, with the check window
// shown before the button is pressed. Needs a QApplication.
SimCheckOutcome RunSimCheckCaseOnWindow(const RectifierCase& c);

}  // namespace zelmarith::cases
