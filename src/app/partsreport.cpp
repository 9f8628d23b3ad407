// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/partsreport.h"

#include <QCoreApplication>
#include <QStringList>

#include "app/supplyreport.h"
#include "numfield/numfield.h"
#include "check/checkwindowcontroller.h"
#include "check/simulationcomparison.h"

using namespace Qt::StringLiterals;

namespace zelmarith {

namespace {

QString Number(double v, char sep) { return QString::fromStdString(FieldText(v, sep)); }

void AddItem(ReportTable& table, const QString& part, const QStringList& figures)
{
    table.rows.append({part, figures.join(u"; "_s)});
}

ReportBlock BillOfMaterials(const AsBuiltDesign& d, char sep)
{
    const Parts& p = d.parts;
    const CircuitTopology& topology = Topology(d.circuit);
    const bool twoPhase = topology.windings == 2;  // the centre-tapped winding's two halves
    using Align = HtmlColumn::Align;
    ReportTable table{{{QCoreApplication::translate("Report", "Деталь"), Align::Left},
                       {QCoreApplication::translate("Report", "Номінали"), Align::Left}},
                      {},
                      7};
    AddItem(table,
            twoPhase ? QCoreApplication::translate("Report",
                                                   "Трансформатор (обмотка з середньою точкою)")
                     : QCoreApplication::translate("Report", "Трансформатор"),
            {QCoreApplication::translate("Report", "U2н = ") + Number(p.U2n, sep) +
                 (twoPhase ? QCoreApplication::translate("Report", " В (кожна половина)")
                           : QCoreApplication::translate("Report", " В")),
             u"S = "_s + Number(p.S, sep) + QCoreApplication::translate("Report", " В·А"),
             QCoreApplication::translate("Report", "регулювання напруги ") + Number(p.reg, sep) +
                 u" %"_s});
    QStringList capacitor = {
        u"C = "_s + Number(p.C0uF, sep) + QCoreApplication::translate("Report", " мкФ ±") +
            Number(p.tol, sep) + u" %"_s,
        u"UC = "_s + Number(p.UC, sep) + QCoreApplication::translate("Report", " В")};
    if (p.IC)
        capacitor << u"IC = "_s + Number(*p.IC, sep) + u" A"_s;
    AddItem(table,
            topology.capacitors > 1 ? QCoreApplication::translate("Report", "Конденсатор, %n шт.",
                                                                  nullptr, topology.capacitors)
                                    : QCoreApplication::translate("Report", "Конденсатор"),
            capacitor);
    const int diodes = topology.diodes;
    QStringList diode = {
        u"VRRM = "_s + Number(p.VRRM, sep) + QCoreApplication::translate("Report", " В"),
        u"IF(AV) = "_s + Number(p.IFAV, sep) + u" A"_s,
        u"IFSM = "_s + Number(p.IFSM, sep) + u" A"_s};
    for (int i = 0; i < p.points; ++i)
        diode << u"VF = "_s + Number(p.VF[i], sep) +
                     QCoreApplication::translate("Report", " В при IF = ") + Number(p.IF[i], sep) +
                     u" A"_s;
    const QString name = d.diode.empty() ? QCoreApplication::translate("Report", "власний")
                                         : QString::fromStdString(d.diode);
    AddItem(table,
            QCoreApplication::translate("Report", "Діод %1, %n шт.", nullptr, diodes).arg(name),
            diode);
    for (const QStringList& item : SupplyBillItems(d, sep))
        AddItem(table, item.value(0), {item.value(1)});
    return TableBlock(std::move(table));
}

}  // namespace

ReportTable MarkedRowsTable(QList<HtmlColumn> columns, const std::vector<PartsTableRow>& rows,
                            double fontPoints)
{
    ReportTable table{std::move(columns), {}, fontPoints};
    // Short in words as well: the page may be printed in grey.
    for (const PartsTableRow& row : rows) {
        QList<HtmlCell> cells;
        for (int c = 0; c < row.cells.size(); ++c)
            cells.append({row.cells[c], row.marked && c == row.cells.size() - 1});
        table.rows.append(cells);
    }
    return table;
}

ReportTable RatingsTable(const std::vector<PartsTableRow>& rows, double fontPoints)
{
    using Align = HtmlColumn::Align;
    return MarkedRowsTable({{QCoreApplication::translate("Report", "Навантага"), Align::Left},
                            {QCoreApplication::translate("Report", "Потрібно"), Align::Right},
                            {QCoreApplication::translate("Report", "Є"), Align::Right},
                            {QCoreApplication::translate("Report", "Висновок"), Align::Right}},
                           rows, fontPoints);
}

ReportSection PartsReportSection(const AsBuiltDesign& design, const PartsPagePresentation& page,
                                 char sep)
{
    ReportSection section;
    section.heading = QCoreApplication::translate("Report", "Деталі");
    // The bill and the ratings side by side: the page's height is one page's.
    section.blocks = {ColumnsBlock(
        {{BillOfMaterials(design, sep),
          CompactParagraph(QCoreApplication::translate("Report", "Запас за напругою: ") +
                           Number(design.parts.margin, sep) + u" %"_s)},
         {TableBlock(RatingsTable(page.ratings, 7)),
          CompactParagraph(QCoreApplication::translate(
                               "Report", "Жирним: номінал, якого бракує, або відхилення понад ±") +
                           FigureText(kOutputTolerancePercent, sep) + u" %."_s)}},
        {50, 48})};
    return section;
}

std::optional<ReportSection> PartsReportSection(const CheckWindowController* check)
{
    if (!check)
        return std::nullopt;
    const std::optional<AsBuiltDesign> design = check->shownAsBuilt();
    if (!design)
        return std::nullopt;
    return PartsReportSection(*design, check->partsPage(), DecimalSeparator());
}

}  // namespace zelmarith
