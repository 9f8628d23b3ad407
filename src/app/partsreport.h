// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The parts on the printed page: the bill of materials and the ratings table, as the check
// window's parts page shows them.
#include <optional>
#include <vector>

#include "app/report.h"
#include "check/checkwindowview.h"

class CheckWindowController;

namespace zelmarith {

struct AsBuiltDesign;

// The rows of a page's table under `columns`, a marked row's last cell (its verdict) in bold.
ReportTable MarkedRowsTable(QList<HtmlColumn> columns, const std::vector<PartsTableRow>& rows,
                            double fontPoints = 0);
// A ratings table: stress | required | rated | verdict.
ReportTable RatingsTable(const std::vector<PartsTableRow>& rows, double fontPoints = 0);

// The section of `design` as built, with the ratings of `page`, figures written with `sep`.
ReportSection PartsReportSection(const AsBuiltDesign& design, const PartsPagePresentation& page,
                                 char sep);
// The same for what the check window shows. Nothing when there is no check window, it is not
// shown, or the parts page is not complete (a bad entry, no successful run).
std::optional<ReportSection> PartsReportSection(const CheckWindowController* check);

}  // namespace zelmarith
