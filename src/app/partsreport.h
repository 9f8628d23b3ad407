// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The parts on the printed page: the bill of materials and the ratings table, as the check
// window's parts page shows them.
#include <optional>

#include "app/report.h"

class CheckWindowController;

namespace zelmarith {

// Nothing when there is no check window, it is not shown, or the parts page is not complete
// (a bad entry, no successful run).
std::optional<ReportSection> PartsReportSection(const CheckWindowController* check);

}  // namespace zelmarith
