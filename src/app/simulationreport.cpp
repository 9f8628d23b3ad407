// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/simulationreport.h"

#include "app/partsreport.h"
#include "app/schematicreport.h"
#include "app/supplyreport.h"

#include <vector>

#include "app/htmltable.h"
#include "simulation/checkwindowcontroller.h"
#include "simulation/checkwindowview.h"
#include "simulation/simulationcomparison.h"

using namespace Qt::StringLiterals;

namespace zelmarith {

namespace {

QString Table(const QString& method, const QString& other, const QString& deviation,
              const std::vector<CheckRow>& rows)
{
    // Columns as wide as their texts: the quantities here are long, the figures short.
    using Align = HtmlColumn::Align;
    HtmlTable table({{u"Величина"_s, Align::Left},
                     {method, Align::Right},
                     {other, Align::Right},
                     {deviation, Align::Right}});
    table.setFontPoints(8);  // a point smaller than the page: 17 rows of four in half its width
    // Beyond the method's accuracy in words as well: the page may be printed in grey.
    for (const CheckRow& row : rows)
        table.addRow(
            {row.quantity, row.method, row.simulated, {row.deviation, row.beyondAccuracy}});
    return table.html();
}

QString Paragraph(const QString& text)
{
    return u"<p style=\"margin-top: 3pt; margin-bottom: 3pt;\">"_s + text.toHtmlEscaped() +
           u"</p>"_s;
}

}  // namespace

std::optional<ReportSection> SimulationReportSection(CheckWindowController* check)
{
    if (!check || !check->view() || !check->isShown())
        return std::nullopt;
    const SimulationComparison& shown = check->lastCheck();
    if (shown.state != SimulationComparison::State::Checked)
        return std::nullopt;

    ReportSection section;
    section.heading = u"Моделювання"_s;
    QString& html = section.html;
    html += Paragraph(
        u"Вхідні дані моделювання: величини останнього розрахунку, а не округлені тексти "
        u"полів."_s);
    if (!shown.message.isEmpty())
        html += Paragraph(shown.message);

    QString figures = Table(u"Метод"_s, u"Модель"_s, u"Відхилення"_s, shown.rows) +
                      Paragraph(u"Жирним: відхилення понад ±5 %, заявлену точність методу."_s);
    QString exact;
    if (!shown.exactRows.empty())
        exact += Paragraph(u"Точна схема: U0 і Kп моделювання дорівнюють заданим"_s) +
                 Table(u"Метод"_s, u"Точна схема"_s, u"Різниця"_s, shown.exactRows);
    if (!shown.exactNote.isEmpty())
        exact += Paragraph(shown.exactNote);

    // The window draws its two plots one above the other in equal halves; on the page they
    // stand side by side, across the text's width.
    QString plots;
    const QImage image = check->view()->plotsImage();
    if (!image.isNull()) {
        const int half = image.height() / 2;
        const QString width = QString::number(HtmlColumnWidth(kReportTextWidth, 2), 'f', 1);
        const QImage parts[] = {image.copy(0, 0, image.width(), half),
                                image.copy(0, half, image.width(), image.height() - half)};
        QStringList cells;
        for (int i = 0; i < 2; ++i) {
            const QString name = u"simulation-plot-"_s + QString::number(i + 1);
            section.images.append({name, parts[i]});
            cells << u"<img src=\""_s + name + u"\" width=\""_s + width + u"\">"_s;
        }
        plots = u"<p style=\"margin-top: 6pt;\"></p>"_s + HtmlColumns(cells);
    }
    // The table of figures has the longer quantities.
    html += HtmlColumns({figures, exact}, {54, 44}) + plots;
    return section;
}

QList<ReportSection> CheckWindowReportSections(CheckWindowController* check)
{
    QList<ReportSection> sections;
    if (auto simulation = SimulationReportSection(check)) {
        if (auto schematic = SchematicReportSection(check->schematicShown()))
            sections.append(*schematic);
        sections.append(*simulation);
        if (auto parts = PartsReportSection(check))
            sections.append(*parts);
        if (auto supply = SupplyReportSection(check))
            sections.append(*supply);
    }
    return sections;
}

}  // namespace zelmarith
