// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Loads the check window's library on first use and makes a window from it.
#include <QString>
#include <memory>

#include "check/checkwindowview.h"

namespace zelmarith {

// A new check window, or null with the reason in `error`. The library stays loaded until
// the program ends.
std::unique_ptr<CheckWindowView> CreateCheckWindow(QString* error);

}  // namespace zelmarith
