// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/schematicreport.h"

#include <QCoreApplication>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace zelmarith {

std::optional<ReportSection> SchematicReportSection(const SchematicValues& values)
{
    if (!values.hasValues)
        return std::nullopt;
    const QImage image = SchematicImage(values, kSchematicPrintDpi);
    if (image.isNull())
        return std::nullopt;
    const int width = std::min(kSchematicPrintWidth, image.width() * 96 / kSchematicPrintDpi);
    const QString name = QString::fromLatin1(kSchematicImageName);
    ReportSection section;
    section.heading = QCoreApplication::translate("Report", "Схема");
    // The circuit in words beside the drawing, which leaves that room: one page in all.
    section.blocks = {ColumnsBlock(
        {{PictureBlock(name, width, false)}, {CompactParagraph(DescribeSchematic(values))}},
        {66, 32})};
    section.images.append({name, image});
    return section;
}

}  // namespace zelmarith
