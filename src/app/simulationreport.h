// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The check by simulation on the printed page: its table, the exact design and the plots, as
// the check window shows them. Only a check the window shows now is printed: while the window
// is hidden nothing is simulated, so its last check may be older than the main window's state.
#include <QImage>
#include <optional>

#include "app/report.h"

class CheckWindowController;

namespace zelmarith {

struct SimulationComparison;

// The check `shown` with the window's two plots, one above the other in `plots` (none: no
// plots). Nothing when the check holds no figures (no run yet, a failed run, a design outside
// the model).
std::optional<ReportSection> SimulationReportSection(const SimulationComparison& shown,
                                                     const QImage& plots);
// The same for what the check window shows; nothing also when there is no check window or it
// is not shown.
std::optional<ReportSection> SimulationReportSection(CheckWindowController* check);

// Everything the printed report takes from the check window while it shows a check: the
// circuit drawn, the check by simulation, and the parts list with its ratings when the parts
// are complete. Nothing under the same conditions as SimulationReportSection.
QList<ReportSection> CheckWindowReportSections(CheckWindowController* check);

}  // namespace zelmarith
