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

// For the build tree's own executables other than the program (the tests, benchmarks and
// tools), before main(): where the built library is, relative to the executable's folder
// (cmake/checkwindow_in_build_tree.cmake). The program never calls it.
void FindCheckWindowInBuildTree(const char* fromExecutable);

}  // namespace zelmarith
