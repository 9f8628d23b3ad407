// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/partsreport.h"

#include <QStringList>

#include "app/supplyreport.h"
#include "numfield/numfield.h"
#include "simulation/checkwindowcontroller.h"

using namespace Qt::StringLiterals;

namespace zelmarith {

namespace {

QString Number(double v, char sep) { return QString::fromStdString(FormatGeneral(v, 7, sep)); }

QString Item(const QString& part, const QStringList& figures)
{
    return u"<tr><td>"_s + part.toHtmlEscaped() + u"</td><td>"_s +
           figures.join(u"; "_s).toHtmlEscaped() + u"</td></tr>"_s;
}

QString BillOfMaterials(const AsBuiltDesign& d, char sep)
{
    const Parts& p = d.parts;
    const CircuitTopology& topology = Topology(d.circuit);
    const bool twoPhase = topology.windings == 2;  // the centre-tapped winding's two halves
    QString html =
        u"<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\">"_s
        u"<tr><th>Деталь</th><th>Номінали</th></tr>"_s;
    html +=
        Item(twoPhase ? u"Трансформатор (обмотка з середньою точкою)"_s : u"Трансформатор"_s,
             {u"U2н = "_s + Number(p.U2n, sep) + (twoPhase ? u" В (кожна половина)"_s : u" В"_s),
              u"S = "_s + Number(p.S, sep) + u" В·А"_s,
              u"регулювання напруги "_s + Number(p.reg, sep) + u" %"_s});
    QStringList capacitor = {
        u"C = "_s + Number(p.C0uF, sep) + u" мкФ ±"_s + Number(p.tol, sep) + u" %"_s,
        u"UC = "_s + Number(p.UC, sep) + u" В"_s};
    if (p.IC)
        capacitor << u"IC = "_s + Number(*p.IC, sep) + u" A"_s;
    html += Item(topology.capacitors > 1
                     ? u"Конденсатор, "_s + QString::number(topology.capacitors) + u" шт."_s
                     : u"Конденсатор"_s,
                 capacitor);
    const int diodes = topology.diodes;
    QStringList diode = {u"VRRM = "_s + Number(p.VRRM, sep) + u" В"_s,
                         u"IF(AV) = "_s + Number(p.IFAV, sep) + u" A"_s,
                         u"IFSM = "_s + Number(p.IFSM, sep) + u" A"_s};
    for (int i = 0; i < p.points; ++i)
        diode << u"VF = "_s + Number(p.VF[i], sep) + u" В при IF = "_s + Number(p.IF[i], sep) +
                     u" A"_s;
    const QString name = d.diode.empty() ? u"власний"_s : QString::fromStdString(d.diode);
    html += Item(u"Діод "_s + name + u", "_s + QString::number(diodes) + u" шт."_s, diode);
    for (const QStringList& item : SupplyBillItems(d, sep))
        html += Item(item.value(0), {item.value(1)});
    html += u"</table>"_s;
    return html;
}

}  // namespace

std::optional<ReportSection> PartsReportSection(const CheckWindowController* check)
{
    if (!check)
        return std::nullopt;
    const std::optional<AsBuiltDesign> design = check->shownAsBuilt();
    if (!design)
        return std::nullopt;
    const char sep = DecimalSeparator();
    ReportSection section;
    section.heading = u"Деталі"_s;
    QString& html = section.html;
    html += BillOfMaterials(*design, sep);
    html += u"<p>Запас за напругою: "_s + Number(design->parts.margin, sep).toHtmlEscaped() +
            u" %</p>"_s;
    html +=
        u"<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\"><tr><th>Навантага</th>"_s
        u"<th>Потрібно</th><th>Є</th><th>Висновок</th></tr>"_s;
    for (const PartsTableRow& row : check->partsPage().ratings) {
        html += u"<tr>"_s;
        for (int c = 0; c < row.cells.size(); ++c) {
            QString cell = row.cells[c].toHtmlEscaped();
            // Short in words as well: the page may be printed in grey.
            if (c == row.cells.size() - 1 && row.marked)
                cell = u"<b>"_s + cell + u"</b>"_s;
            html += (c == 0 ? u"<td>"_s : u"<td align=\"right\">"_s) + cell + u"</td>"_s;
        }
        html += u"</tr>"_s;
    }
    html += u"</table><p>Жирним: номінал, якого бракує, або відхилення понад ±5 %.</p>"_s;
    return section;
}

}  // namespace zelmarith
