// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/simulationreport.h"

#include <vector>

#include "simulation/checkwindowview.h"
#include "simulation/simulationcomparison.h"
#include "simulation/checkwindowcontroller.h"

using namespace Qt::StringLiterals;

namespace zelmarith {

namespace {

void AppendTable(QString& html, const QStringList& header, const std::vector<CheckRow>& rows)
{
    html += u"<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\"><tr>"_s;
    for (const QString& caption : header)
        html += u"<th>"_s + caption.toHtmlEscaped() + u"</th>"_s;
    html += u"</tr>"_s;
    for (const CheckRow& row : rows) {
        html += u"<tr><td>"_s + row.quantity.toHtmlEscaped() + u"</td>"_s;
        for (const QString* cell : {&row.method, &row.simulated})
            html += u"<td align=\"right\">"_s + cell->toHtmlEscaped() + u"</td>"_s;
        // Beyond the method's accuracy in words as well: the page may be printed in grey.
        QString deviation = row.deviation.toHtmlEscaped();
        if (row.beyondAccuracy)
            deviation = u"<b>"_s + deviation + u"</b>"_s;
        html += u"<td align=\"right\">"_s + deviation + u"</td></tr>"_s;
    }
    html += u"</table>"_s;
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
    html +=
        u"<p>Вхідні дані моделювання: величини останнього розрахунку, а не округлені тексти "
        u"полів.</p>"_s;
    if (!shown.message.isEmpty())
        html += u"<p>"_s + shown.message.toHtmlEscaped() + u"</p>"_s;
    AppendTable(html, {u"Величина"_s, u"Метод"_s, u"Модель"_s, u"Відхилення"_s}, shown.rows);
    html += u"<p>Жирним: відхилення понад ±5 %, заявлену точність методу.</p>"_s;
    if (!shown.exactRows.empty()) {
        html += u"<p>Точна схема: U0 і Kп моделювання дорівнюють заданим</p>"_s;
        AppendTable(html, {u"Величина"_s, u"Метод"_s, u"Точна схема"_s, u"Різниця"_s},
                    shown.exactRows);
    }
    if (!shown.exactNote.isEmpty())
        html += u"<p>"_s + shown.exactNote.toHtmlEscaped() + u"</p>"_s;
    const QImage plots = check->view()->plotsImage();
    if (!plots.isNull()) {
        html += u"<p><img src=\"simulation-plots\" width=\"330\"></p>"_s;
        section.images.append({u"simulation-plots"_s, plots});
    }
    return section;
}

}  // namespace zelmarith
