// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The regulated supply on the printed page: the regulator as used with its ratings and heat
// sink, the losses, the primary current and the fuse, and the load characteristic, as the
// check window's regulator tab shows them; and the bill of materials' lines for them.
#include <QImage>
#include <QStringList>
#include <optional>

#include "app/report.h"

class CheckWindowController;

namespace zelmarith {

struct AsBuiltDesign;

struct SupplyPagePresentation;

// The load characteristic as the tab drew it for the page, and its line of figures; no line:
// none was computed.
struct SupplyCharacteristicOnPage {
    QImage image;
    std::optional<QString> line;
};

// The section of `design` as built, with the tab's texts `page` and the characteristic.
ReportSection SupplyReportSection(const AsBuiltDesign& design, const SupplyPagePresentation& page,
                                  const SupplyCharacteristicOnPage& characteristic);
// The same for what the check window shows. Nothing when there is no check window, it is not
// shown, or the parts page is not complete. The load characteristic is computed for the page
// when a regulator is chosen.
std::optional<ReportSection> SupplyReportSection(CheckWindowController* check);

// The parts the supply adds, each a pair of cells (part | figures): the regulator with its
// capacitors and divider, the heat sink when one is needed, the fuse.
QList<QStringList> SupplyBillItems(const AsBuiltDesign& design, char separator);

}  // namespace zelmarith
