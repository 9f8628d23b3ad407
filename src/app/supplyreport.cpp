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

QString Number(double v, char sep) { return QString::fromStdString(FieldText(v, sep)); }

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
                {u"Радіатор для DA1"_s,
                 d.regulator->heatsinkPossible
                     ? (d.supply.mounting == Mounting::Paste
                            ? u"RθSA ≤ "_s + FigureText(*d.regulator->heatsink, sep) +
                                  u" K/W, з термопастою"_s
                            : u"RθSA ≤ "_s + FigureText(*d.regulator->heatsink, sep) + u" K/W, "_s +
                                  MountingName(d.supply.mounting) + u" (RθCS "_s +
                                  FigureText(d.regulator->RthCS, sep) + u" K/W)"_s)
                     : u"жоден не допоможе: P = "_s +
                           FigureText(d.regulator->power.value_or(NAN), sep) + u" Вт"_s});
        if (d.regulator && d.regulator->heatsink && d.regulator->heatsinkPossible &&
            d.regulator->sinkLive)
            items.back()[1] += QCoreApplication::translate(
                "SupplyReport", "; під напругою виходу: ізольований від корпусу");
    }
    items.append({u"Запобіжник FU1 (у колі первинної обмотки)"_s,
                  d.mains.fuse ? FuseText(*d.mains.fuse, sep) + u", повільний"_s
                               : u"жоден із ряду до 10 A не підходить"_s});
    return items;
}

ReportSection SupplyReportSection(const AsBuiltDesign& design, const SupplyPagePresentation& page,
                                  const SupplyCharacteristicOnPage& characteristic)
{
    ReportSection section;
    section.heading = design.supply.regulator ? u"Стабілізатор і мережа"_s : u"Мережа"_s;
    ReportBlocks& blocks = section.blocks;
    if (!page.error.isEmpty())
        blocks.push_back(CompactParagraph(page.error));
    if (!page.regulator.isEmpty())
        blocks.push_back(CompactParagraph(page.regulator));
    using Align = HtmlColumn::Align;
    ReportBlocks ratings;
    if (!page.ratings.empty())
        ratings = {TableBlock(RatingsTable(page.ratings, 8)),
                   CompactParagraph(u"Жирним: чого бракує."_s)};
    ReportBlocks figures;
    if (!page.figures.empty())
        figures = {
            TableBlock(MarkedRowsTable(
                {{u"Величина"_s, Align::Left}, {u"Значення"_s, Align::Right}}, page.figures, 8)),
            CompactParagraph(page.note)};
    if (ratings.empty())
        blocks.insert(blocks.end(), figures.begin(), figures.end());
    else
        blocks.push_back(ColumnsBlock({std::move(ratings), std::move(figures)}, {58, 40}));

    // The load characteristic, drawn by the tab for the page.
    if (design.supply.regulator && characteristic.line) {
        if (!characteristic.image.isNull()) {
            section.images.append({u"supply-characteristic"_s, characteristic.image});
            blocks.push_back(
                PictureBlock(u"supply-characteristic"_s, HtmlColumnWidth(kReportTextWidth, 2)));
        }
        blocks.push_back(CompactParagraph(*characteristic.line));
    }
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
