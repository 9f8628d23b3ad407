// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The circuit's schematic on the printed page: the drawing at print resolution and its
// description in words.
#include <optional>

#include "app/report.h"
#include "schematic/schematic.h"

namespace zelmarith {

// The drawing's name among the section's images, as its <img src> gives it.
inline constexpr char kSchematicImageName[] = "schematic";
// The drawing at this resolution; on the page at its own size (the labels as large as the
// page's text), but never wider than this many of the document's pixels, some 12 cm.
inline constexpr int kSchematicPrintDpi = 300;
inline constexpr int kSchematicPrintWidth = 460;

// Nothing when there are no values to show (no successful run, a design outside the model):
// the page then holds no circuit to draw.
std::optional<ReportSection> SchematicReportSection(const SchematicValues& values);

}  // namespace zelmarith
