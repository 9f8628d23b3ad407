// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/supplyreport.h"

#include <QCoreApplication>
#include <cmath>

#include "app/htmltable.h"
#include "app/partsreport.h"
#include "numfield/numfield.h"
#include "check/checkwindowcontroller.h"
#include "check/simulationcomparison.h"
#include "check/supplypage.h"
#include "check/supplyview.h"
#include "schematic/schematic.h"

using namespace Qt::StringLiterals;

namespace zelmarith {

namespace {

// A resistor's value as the page writes it: the four digits of a standard value.
QString Resistance(double v, char sep) { return QString::fromStdString(FormatGeneral(v, 4, sep)); }

}  // namespace

QList<QStringList> SupplyBillItems(const AsBuiltDesign& d, char sep)
{
    QList<QStringList> items;
    if (const std::optional<Regulator>& g = d.supply.regulator) {
        // The output as the page gives it: its digits, and the LM317's from its divider.
        const double Uout = d.regulator ? d.regulator->Uout : g->Uout;
        QString figures = QCoreApplication::translate("Report", "Uвих = ") + FigureText(Uout, sep) +
                          QCoreApplication::translate("Report", " В; корпус TO-220");
        items.append({QCoreApplication::translate("Report", "Стабілізатор DA1 ") +
                          QString::fromStdString(g->name),
                      figures});
        items.append(
            {QCoreApplication::translate("Report", "Конденсатор Cвх"),
             QCoreApplication::translate("Report", "0,33 мкФ, керамічний, біля входу DA1")});
        items.append(
            {QCoreApplication::translate("Report", "Конденсатор Cвих"),
             QCoreApplication::translate("Report", "0,1 мкФ, керамічний, біля виходу DA1")});
        if (g->R1 && g->R2) {
            items.append(
                {QCoreApplication::translate("Report", "Резистор R1"),
                 Resistance(*g->R1, sep) + QCoreApplication::translate("Report", " Ом ±1 %")});
            items.append({QCoreApplication::translate("Report", "Резистор R2"),
                          Resistance(*g->R2, sep) +
                              QCoreApplication::translate("Report", " Ом ±1 % (ряд E96)")});
            items.append({QCoreApplication::translate("Report", "Конденсатор CADJ"),
                          QCoreApplication::translate("Report", "10 мкФ, на виводі ADJ")});
        }
        const QString diode = QString::fromLatin1(kProtectionDiode);
        items.append({QCoreApplication::translate("SupplyReport", "Діод VDP1 (з OUT на IN)"),
                      QCoreApplication::translate("SupplyReport",
                                                  "%1: вихідний конденсатор розряджається повз DA1")
                          .arg(diode)});
        if (g->R1 && g->R2)
            items.append(
                {QCoreApplication::translate("SupplyReport", "Діод VDP2 (з ADJ на OUT)"),
                 QCoreApplication::translate("SupplyReport",
                                             "%1: CADJ розряджається повз DA1 при замиканні виходу")
                     .arg(diode)});
        if (d.regulator && d.regulator->heatsink)
            items.append(
                {QCoreApplication::translate("Report", "Радіатор для DA1"),
                 d.regulator->heatsinkPossible
                     ? (d.supply.mounting == Mounting::Paste
                            ? u"RθSA ≤ "_s + FigureText(*d.regulator->heatsink, sep) +
                                  QCoreApplication::translate("Report", " K/W, з термопастою")
                            : u"RθSA ≤ "_s + FigureText(*d.regulator->heatsink, sep) + u" K/W, "_s +
                                  MountingName(d.supply.mounting) + u" (RθCS "_s +
                                  FigureText(d.regulator->RthCS, sep) + u" K/W)"_s)
                     : QCoreApplication::translate("Report", "жоден не допоможе: P = ") +
                           FigureText(d.regulator->power.value_or(NAN), sep) +
                           QCoreApplication::translate("Report", " Вт")});
        if (d.regulator && d.regulator->heatsink && d.regulator->heatsinkPossible &&
            d.regulator->sinkLive)
            items.back()[1] += QCoreApplication::translate(
                "SupplyReport", "; під напругою виходу: ізольований від корпусу");
    }
    items.append(
        {QCoreApplication::translate("Report", "Запобіжник FU1 (у колі первинної обмотки)"),
         d.mains.fuse
             ? FuseText(*d.mains.fuse, sep) + QCoreApplication::translate("Report", ", повільний")
             : QCoreApplication::translate("Report", "жоден із ряду до 10 A не підходить")});
    return items;
}

ReportSection SupplyReportSection(const AsBuiltDesign& design, const SupplyPagePresentation& page,
                                  const SupplyCharacteristicOnPage& characteristic)
{
    ReportSection section;
    section.heading = design.supply.regulator
                          ? QCoreApplication::translate("Report", "Стабілізатор і мережа")
                          : QCoreApplication::translate("Report", "Мережа");
    ReportBlocks& blocks = section.blocks;
    if (!page.error.isEmpty())
        blocks.push_back(CompactParagraph(page.error));
    if (!page.regulator.isEmpty())
        blocks.push_back(CompactParagraph(page.regulator));
    using Align = HtmlColumn::Align;
    ReportBlocks ratings;
    if (!page.ratings.empty())
        ratings = {TableBlock(RatingsTable(page.ratings, 7)),
                   CompactParagraph(QCoreApplication::translate("Report", "Жирним: чого бракує."))};
    ReportBlocks figures;
    if (!page.figures.empty())
        figures = {TableBlock(MarkedRowsTable(
                       {{QCoreApplication::translate("Report", "Величина"), Align::Left},
                        {QCoreApplication::translate("Report", "Значення"), Align::Right}},
                       page.figures, 7)),
                   CompactParagraph(page.note)};
    ReportBlocks tables = std::move(ratings);
    tables.insert(tables.end(), figures.begin(), figures.end());

    // The load characteristic, drawn by the tab for the page, beside the tables: the page's
    // height is one page's.
    ReportBlocks plot;
    if (design.supply.regulator && characteristic.line) {
        if (!characteristic.image.isNull()) {
            section.images.append({u"supply-characteristic"_s, characteristic.image});
            plot.push_back(PictureBlock(u"supply-characteristic"_s, kReportTextWidth * 0.38));
        }
        plot.push_back(CompactParagraph(*characteristic.line));
    }
    if (plot.empty())
        blocks.insert(blocks.end(), tables.begin(), tables.end());
    else
        blocks.push_back(ColumnsBlock({std::move(tables), std::move(plot)}, {56, 42}));
    return section;
}

std::optional<ReportSection> SupplyReportSection(CheckWindowController* check)
{
    if (!check)
        return std::nullopt;
    const std::optional<AsBuiltDesign> design = check->shownAsBuilt();
    if (!design)
        return std::nullopt;
    SupplyCharacteristicOnPage characteristic;
    SupplyPageView* tab = check->view() ? check->view()->supplyPage() : nullptr;
    if (tab && design->supply.regulator) {
        if (const std::optional<SupplyCharacteristic> c = check->characteristicFor()) {
            tab->presentCharacteristic(&*c);
            characteristic.image = tab->characteristicImage();
            characteristic.line = c->line;
        }
    }
    return SupplyReportSection(*design, check->supplyPage(), characteristic);
}

}  // namespace zelmarith
