// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What ngspice prints of the netlist's `.meas` results (spice/netlist.h), read back; the
// figures beside the engine's; and the command that runs it (started by the caller).
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "simulation/simulate.h"

namespace zelmarith {

// In V and A, over the last period of the run; a measure ngspice did not print is empty.
struct SpiceMeasures {
    std::optional<double> u0, ripplepp, diodepeak, diodemean, windingrms, reversepeak;
    std::vector<std::string> missing;       // the names of the empty ones, in the order above
    std::optional<double> analysisSeconds;  // "Total analysis time (seconds) = …", when printed

    bool complete() const { return missing.empty(); }
};

// Reads lines of the form "name = value …" (any spacing, any case, "," or "." as the decimal
// mark), as ngspice 39 to 44 print them in batch mode; anything else is passed over.
SpiceMeasures ParseSpiceOutput(std::string_view output);

// One figure of the engine beside ngspice's.
struct SpiceComparison {
    const char* name;  // the measure's name in the netlist
    double engine;
    std::optional<double> spice;
    double tolerance;                  // relative
    std::optional<double> difference;  // (spice − engine) / |engine|; absolute where engine is 0
    bool agrees = false;               // within tolerance
};

// U0 to 1e-3, the others to 1e-2 (each quantity's spiceTolerance in simulation/quantities.h),
// in the order of SpiceMeasures.
std::array<SpiceComparison, 6> CompareWithEngine(const SimulationFigures& engine,
                                                 const SpiceMeasures& spice);

// The program and its arguments that run a netlist file in batch mode without the user's
// start-up file, and the environment it needs (a "C" locale for the numbers it prints).
struct SpiceCommand {
    std::string program;
    std::vector<std::string> arguments;
    std::vector<std::pair<std::string, std::string>> environment;
};
SpiceCommand NgspiceCommand(const std::string& netlistPath);

// The Debian package that brings the program, for a hint where it is missing.
inline constexpr const char* kNgspicePackage = "ngspice";
// Long enough for the slowest design of the range on a slow machine; past it, it hangs.
inline constexpr int kNgspiceTimeLimitSeconds = 120;

}  // namespace zelmarith
