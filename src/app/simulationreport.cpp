#include "app/simulationreport.h"

#include <vector>

#include "simulation/checkwindowview.h"
#include "simulation/designcheck.h"
#include "simulation/simulationcheck.h"

namespace zelmarith {

namespace {

void AppendTable(QString& html, const QStringList& header, const std::vector<CheckRow>& rows)
{
    html += u"<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\"><tr>"_qs;
    for (const QString& caption : header)
        html += u"<th>"_qs + caption.toHtmlEscaped() + u"</th>"_qs;
    html += u"</tr>"_qs;
    for (const CheckRow& row : rows) {
        html += u"<tr><td>"_qs + row.quantity.toHtmlEscaped() + u"</td>"_qs;
        for (const QString* cell : {&row.method, &row.simulated})
            html += u"<td align=\"right\">"_qs + cell->toHtmlEscaped() + u"</td>"_qs;
        // Beyond the method's accuracy in words as well: the page may be printed in grey.
        QString deviation = row.deviation.toHtmlEscaped();
        if (row.beyondAccuracy)
            deviation = u"<b>"_qs + deviation + u"</b>"_qs;
        html += u"<td align=\"right\">"_qs + deviation + u"</td></tr>"_qs;
    }
    html += u"</table>"_qs;
}

}  // namespace

std::optional<ReportSection> SimulationReportSection(SimulationCheck* check)
{
    if (!check || !check->view() || !check->isShown())
        return std::nullopt;
    const DesignCheck& shown = check->lastCheck();
    if (shown.state != DesignCheck::State::Checked)
        return std::nullopt;

    ReportSection section;
    section.heading = u"Моделювання"_qs;
    QString& html = section.html;
    html +=
        u"<p>Вхідні дані моделювання: величини останнього розрахунку, а не округлені тексти "
        u"полів.</p>"_qs;
    if (!shown.message.isEmpty())
        html += u"<p>"_qs + shown.message.toHtmlEscaped() + u"</p>"_qs;
    AppendTable(html, {u"Величина"_qs, u"Метод"_qs, u"Модель"_qs, u"Відхилення"_qs}, shown.rows);
    html += u"<p>Жирним: відхилення понад ±5 %, заявлену точність методу.</p>"_qs;
    if (!shown.exactRows.empty()) {
        html += u"<p>Точна схема: U0 і Kп моделювання дорівнюють заданим</p>"_qs;
        AppendTable(html, {u"Величина"_qs, u"Метод"_qs, u"Точна схема"_qs, u"Різниця"_qs},
                    shown.exactRows);
    }
    if (!shown.exactNote.isEmpty())
        html += u"<p>"_qs + shown.exactNote.toHtmlEscaped() + u"</p>"_qs;
    const QImage plots = check->view()->plotsImage();
    if (!plots.isNull()) {
        html += u"<p><img src=\"simulation-plots\" width=\"330\"></p>"_qs;
        section.images.append({u"simulation-plots"_qs, plots});
    }
    return section;
}

}  // namespace zelmarith
