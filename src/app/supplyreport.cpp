// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/supplyreport.h"

#include "app/htmltable.h"
#include "numfield/numfield.h"
#include "simulation/checkwindowcontroller.h"
#include "simulation/simulationcomparison.h"
#include "simulation/supplypage.h"
#include "simulation/supplyview.h"

using namespace Qt::StringLiterals;

namespace zelmarith {

namespace {

QString Number(double v, char sep) { return QString::fromStdString(FormatGeneral(v, 7, sep)); }

QString Paragraph(const QString& text)
{
    return u"<p style=\"margin-top: 3pt; margin-bottom: 3pt;\">"_s + text.toHtmlEscaped() +
           u"</p>"_s;
}

QString Table(const QList<HtmlColumn>& columns, const std::vector<PartsTableRow>& rows)
{
    HtmlTable table(columns);
    table.setFontPoints(8);
    // Short in words as well: the page may be printed in grey.
    for (const PartsTableRow& row : rows) {
        QList<HtmlCell> cells;
        for (int c = 0; c < row.cells.size(); ++c)
            cells.append({row.cells[c], row.marked && c == row.cells.size() - 1});
        table.addRow(cells);
    }
    return table.html();
}

}  // namespace

QList<QStringList> SupplyBillItems(const AsBuiltDesign& d, char sep)
{
    QList<QStringList> items;
    if (const std::optional<Regulator>& g = d.supply.regulator) {
        QString figures = u"Uвих = "_s + Number(g->Uout, sep) + u" В; корпус TO-220"_s;
        items.append({u"Стабілізатор DA1 "_s + QString::fromStdString(g->name), figures});
        items.append({u"Конденсатор Cвх"_s, u"0,33 мкФ, керамічний, біля входу DA1"_s});
        items.append({u"Конденсатор Cвих"_s, u"0,1 мкФ, керамічний, біля виходу DA1"_s});
        if (g->R1 && g->R2) {
            items.append({u"Резистор R1"_s, Number(*g->R1, sep) + u" Ом ±1 %"_s});
            items.append({u"Резистор R2"_s, Number(*g->R2, sep) + u" Ом ±1 % (ряд E96)"_s});
            items.append({u"Конденсатор CADJ"_s, u"10 мкФ, на виводі ADJ"_s});
        }
        if (d.regulator && d.regulator->heatsink)
            items.append({u"Радіатор для DA1"_s,
                          d.regulator->heatsinkPossible
                              ? u"RθSA ≤ "_s + FigureText(*d.regulator->heatsink, sep) +
                                    u" K/W, з термопастою"_s
                              : u"жоден не допоможе: P = "_s + FigureText(d.regulator->power, sep) +
                                    u" Вт"_s});
    }
    items.append({u"Запобіжник FU1 (у колі первинної обмотки)"_s,
                  d.mains.fuse ? FuseText(*d.mains.fuse, sep) + u", повільний"_s
                               : u"жоден із ряду до 10 A не підходить"_s});
    return items;
}

std::optional<ReportSection> SupplyReportSection(CheckWindowController* check)
{
    if (!check)
        return std::nullopt;
    const std::optional<AsBuiltDesign> design = check->shownAsBuilt();
    if (!design)
        return std::nullopt;
    const SupplyPagePresentation& page = check->supplyPage();
    ReportSection section;
    section.heading = design->supply.regulator ? u"Стабілізатор і мережа"_s : u"Мережа"_s;
    QString& html = section.html;
    if (!page.error.isEmpty())
        html += Paragraph(page.error);
    if (!page.regulator.isEmpty())
        html += Paragraph(page.regulator);
    using Align = HtmlColumn::Align;
    QString ratings;
    if (!page.ratings.empty())
        ratings = Table({{u"Навантага"_s, Align::Left},
                         {u"Потрібно"_s, Align::Right},
                         {u"Є"_s, Align::Right},
                         {u"Висновок"_s, Align::Right}},
                        page.ratings) +
                  Paragraph(u"Жирним: чого бракує."_s);
    QString figures;
    if (!page.figures.empty())
        figures =
            Table({{u"Величина"_s, Align::Left}, {u"Значення"_s, Align::Right}}, page.figures) +
            Paragraph(page.note);
    html += ratings.isEmpty() ? figures : HtmlColumns({ratings, figures}, {58, 40});

    // The load characteristic, drawn by the tab for the page.
    SupplyPageView* tab = check->view() ? check->view()->supplyPage() : nullptr;
    if (tab && design->supply.regulator) {
        if (const std::optional<SupplyCharacteristic> c = check->characteristicFor()) {
            tab->presentCharacteristic(&*c);
            const QImage image = tab->characteristicImage();
            if (!image.isNull()) {
                section.images.append({u"supply-characteristic"_s, image});
                html += u"<p><img src=\"supply-characteristic\" width=\""_s +
                        QString::number(HtmlColumnWidth(kReportTextWidth, 2), 'f', 1) +
                        u"\"></p>"_s;
            }
            html += Paragraph(c->line);
        }
    }
    return section;
}

}  // namespace zelmarith
