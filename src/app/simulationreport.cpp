// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/simulationreport.h"

#include "app/partsreport.h"
#include "app/schematicreport.h"
#include "app/supplyreport.h"

#include <QCoreApplication>
#include <vector>

#include "app/htmltable.h"
#include "check/checkwindowcontroller.h"
#include "check/checkwindowview.h"
#include "simulation/quantities.h"
#include "text/entrytexts.h"
#include "check/simulationcomparison.h"

using namespace Qt::StringLiterals;

namespace zelmarith {

namespace {

ReportBlock Table(const QString& method, const QString& other, const QString& deviation,
                  const std::vector<CheckRow>& rows)
{
    // Columns as wide as their texts: the quantities here are long, the figures short.
    using Align = HtmlColumn::Align;
    ReportTable table{{{text::QuantityHeader(), Align::Left},
                       {method, Align::Right},
                       {other, Align::Right},
                       {deviation, Align::Right}},
                      {},
                      7};  // a point smaller than the page: 17 rows of four in half its width
    // Beyond the method's accuracy in words as well: the page may be printed in grey.
    for (const CheckRow& row : rows)
        table.rows.append(
            {row.quantity, row.method, row.simulated, {row.deviation, row.beyondAccuracy}});
    return TableBlock(std::move(table));
}

}  // namespace

std::optional<ReportSection> SimulationReportSection(const SimulationComparison& shown,
                                                     const QImage& plots)
{
    if (shown.state != SimulationComparison::State::Checked)
        return std::nullopt;

    ReportSection section;
    section.heading = QCoreApplication::translate("Report", "Моделювання");
    ReportBlocks& blocks = section.blocks;
    blocks.push_back(CompactParagraph(QCoreApplication::translate(
        "Report",
        "Вхідні дані моделювання: величини останнього розрахунку, а не округлені тексти "
        "полів.")));
    if (!shown.message.isEmpty())
        blocks.push_back(CompactParagraph(shown.message));

    const char sep = shown.separator;
    ReportBlocks figures = {
        Table(text::MethodHeader(), text::ModelHeader(), text::DeviationHeader(), shown.rows),
        CompactParagraph(QCoreApplication::translate("Report", "Жирним: відхилення понад ±") +
                         FigureText(kStatedAccuracyPercent, sep) +
                         QCoreApplication::translate("Report", " %, заявлену точність методу."))};
    ReportBlocks exact;
    if (!shown.exactRows.empty()) {
        exact.push_back(CompactParagraph(QCoreApplication::translate(
            "Report", "Точна схема: U0 і Kп моделювання дорівнюють заданим")));
        exact.push_back(Table(text::MethodHeader(), text::ExactHeader(), text::DifferenceHeader(),
                              shown.exactRows));
    }
    if (!shown.exactNote.isEmpty())
        exact.push_back(CompactParagraph(shown.exactNote));

    // The window draws its two plots one above the other in equal halves; on the page they
    // stand side by side under the exact design, beside the longer table of figures, so that
    // the whole report stays one page at its own size.
    if (!plots.isNull()) {
        const int half = plots.height() / 2;
        const double width = HtmlColumnWidth(kReportTextWidth * 0.44, 2);
        const QImage parts[] = {plots.copy(0, 0, plots.width(), half),
                                plots.copy(0, half, plots.width(), plots.height() - half)};
        std::vector<ReportBlocks> cells;
        for (int i = 0; i < 2; ++i) {
            const QString name = u"simulation-plot-"_s + QString::number(i + 1);
            section.images.append({name, parts[i]});
            cells.push_back({PictureBlock(name, width, false)});
        }
        exact.push_back(ParagraphBlock({}, 3));
        exact.push_back(ColumnsBlock(std::move(cells)));
    }
    // The table of figures has the longer quantities.
    blocks.push_back(ColumnsBlock({std::move(figures), std::move(exact)}, {54, 44}));
    return section;
}

std::optional<ReportSection> SimulationReportSection(CheckWindowController* check)
{
    if (!check || !check->view() || !check->isShown())
        return std::nullopt;
    if (check->lastCheck().state != SimulationComparison::State::Checked)
        return std::nullopt;
    return SimulationReportSection(check->lastCheck(), check->view()->plotsImage());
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
