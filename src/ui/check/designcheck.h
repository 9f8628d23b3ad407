// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The check of a run: the run checked, the design it left (made once from its record) and
// that design simulated and set beside the method's figures.
#include <optional>

#include "parts/parts.h"
#include "rectifier/runrecord.h"
#include "check/simulationcomparison.h"

namespace zelmarith {

class DesignCheck {
public:
    // Checks `run`: a failed one by its message, a successful one by simulation.
    void check(const RunRecord& run);
    // There has been no run.
    void noRun();
    // The mains tolerances the next check takes its corners at; a fault leaves the corners
    // out.
    void setMains(const MainsReading& mains) { mains_ = mains; }
    const MainsReading& mains() const { return mains_; }

    const SimulationComparison& comparison() const { return comparison_; }
    // The run checked, none before any; its design, none also when it failed.
    const std::optional<RunRecord>& run() const { return run_; }
    const std::optional<CheckDesign>& design() const { return design_; }
    // The circuit the window draws: the run's, the bridge before any run.
    Circuit circuit() const { return run_ ? run_->circuit : Circuit::Bridge; }
    // How many runs were simulated.
    int simulations() const { return simulations_; }

private:
    SimulationComparison comparison_;
    std::optional<RunRecord> run_;
    std::optional<CheckDesign> design_;
    int simulations_ = 0;
    MainsReading mains_;
};

}  // namespace zelmarith
