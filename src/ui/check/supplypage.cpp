// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/supplypage.h"

#include <QCoreApplication>
#include <cmath>

#include "numfield/numfield.h"
#include "check/partspage.h"
#include "check/simulationcomparison.h"
#include "text/messages.h"

namespace zelmarith {

namespace {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

QString F(double v, char sep) { return FigureText(v, sep); }

QString Tr(const char* source) { return QCoreApplication::translate("SupplyPage", source); }

PartsTableRow RatingRow(const QString& what, const Rating& r, char sep)
{
    return {{what, F(r.required, sep), F(r.rated, sep), VerdictText(r, sep)}, !r.met};
}

PartsTableRow FigureRow(const QString& what, const QString& value, bool marked = false)
{
    return {{what, value}, marked};
}

}  // namespace

SupplyPageTexts ToSupplyPageTexts(const RegulatorTexts& texts)
{
    SupplyPageTexts page;
    for (const std::string& t : texts.texts)
        page.texts << QString::fromStdString(t);
    page.regulator = text::RegulatorNameText(texts.regulator);
    return page;
}

RegulatorTexts FromSupplyPageTexts(const SupplyPageTexts& page)
{
    RegulatorTexts texts = DefaultRegulatorTexts(DecimalSeparator());
    for (int i = 0; i < kRegulatorEntryCount && i < page.texts.size(); ++i)
        texts.texts[std::size_t(i)] = page.texts[i].toStdString();
    texts.regulator = text::RegulatorNameKey(page.regulator);
    return texts;
}

QStringList RegulatorNames()
{
    QStringList names;
    for (const RegulatorPart& part : BuiltInRegulators())
        names << QString::fromLatin1(part.name);
    return names;
}

QStringList AdjustableRegulatorNames()
{
    QStringList names;
    for (const RegulatorPart& part : BuiltInRegulators())
        if (part.adjustable)
            names << QString::fromLatin1(part.name);
    return names;
}

QString FuseText(double amperes, char sep)
{
    if (amperes < 1)
        return U("T ") + QString::fromStdString(FormatGeneral(amperes * 1000, 4, sep)) + U(" мA");
    return U("T ") + QString::fromStdString(FormatGeneral(amperes, 4, sep)) + U(" A");
}

std::vector<PartsTableRow> RegulatorRatingRows(const Regulator& g, const RegulatorCheck& c,
                                               char sep)
{
    std::vector<PartsTableRow> rows;
    if (!c.inRegulation)
        rows.push_back({{Tr("Стабілізація: U0 ≥ Uвих + Uпад (мережа ном.), В"),
                         F(g.Uout + g.dropout, sep), F(c.inputMean, sep), Tr("не стабілізує")},
                        true});
    rows.push_back(RatingRow(U("Запас: Uвх мін ≥ Uвих + Uпад, В"), c.headroom, sep));
    const QString high = CornerChange(kMainsHighFactor, sep);
    rows.push_back(RatingRow(g.VinMax ? U("Uвх без навантаги (мережа ") + high + U("), В")
                                      : U("Uвх − Uвих без навантаги (") + high + U("), В"),
                             c.input, sep));
    rows.push_back(RatingRow(U("Вихідний струм I0, A"), c.current, sep));
    // Out of regulation its output is not Uout: no heat of a regulator to rate.
    if (!c.power || !c.TjFree)
        return rows;
    const double power = *c.power;
    rows.push_back(
        {{U("Потужність P (мережа ") + high + U("), Вт"), QString(), F(power, sep), QString()}});
    QString verdict = U("виконано");
    if (c.heatsink)
        verdict = c.heatsinkPossible
                      ? U("радіатор ≤ ") + F(*c.heatsink, sep) + U(" K/W")
                      : U("не виконано: радіатор не допоможе при P = ") + F(power, sep) + U(" Вт");
    rows.push_back(
        {{U("TJ без радіатора, °C"), U("≤ ") + F(g.TjMax, sep), F(*c.TjFree, sep), verdict},
         !c.heatMet()});
    return rows;
}

std::vector<PartsTableRow> SupplyFigureRows(const SupplyAsBuilt& b, bool withRegulator, char sep)
{
    std::vector<PartsTableRow> rows;
    // None for a regulator out of regulation: its output, and so the efficiency, is unknown.
    if (b.losses) {
        const SupplyLosses& l = *b.losses;
        rows.push_back(FigureRow(U("Втрати в діодах (") + QString::number(l.diodeCount) + U(" × ") +
                                     F(l.diode, sep) + U(" Вт), Вт"),
                                 F(l.diodes, sep)));
        rows.push_back(FigureRow(U("Втрати в міді обмотки, Вт"), F(l.winding, sep)));
        if (withRegulator)
            rows.push_back(
                FigureRow(U("Втрати в стабілізаторі (мережа ном.), Вт"), F(l.regulator, sep)));
        rows.push_back(FigureRow(withRegulator ? U("Вихідна потужність Uвих · I0, Вт")
                                               : U("Вихідна потужність U0 · I0, Вт"),
                                 F(l.output, sep)));
        rows.push_back(FigureRow(U("ККД, %"), F(l.efficiency * 100, sep)));
    }
    rows.push_back(FigureRow(U("Струм первинної обмотки I1, A"), F(b.mains.I1, sep)));
    rows.push_back(FigureRow(U("Запобіжник у мережі (≥ ") + F(b.mains.fuseRequired, sep) + U(" A)"),
                             b.mains.fuse ? FuseText(*b.mains.fuse, sep) : U("жоден до 10 A"),
                             !b.mains.fuse));
    return rows;
}

SupplyPagePresentation PresentSupply(const QString& status, const SupplyReading& reading,
                                     const SupplyAsBuilt* built, char sep)
{
    SupplyPagePresentation page;
    if (!reading.ok) {
        page.error = text::ProblemText(reading.error, sep);
        return page;
    }
    if (!status.isEmpty()) {
        page.status = status;
        return page;
    }
    if (!built)
        return page;
    if (!built->ok()) {
        page.error = text::ProblemText(built->asBuilt.error, sep);
        return page;
    }
    const std::optional<Regulator>& g = reading.supply.regulator;
    if (g && built->regulator) {
        const RegulatorCheck& c = *built->regulator;
        QString line = text::RegulatorNameText(g->name) + U(": Uвих = ") + F(c.Uout, sep) + U(" В");
        if (g->R1 && g->R2)
            line += U(" (R1 = ") + QString::fromStdString(FormatGeneral(*g->R1, 4, sep)) +
                    U(" Ом, R2 = ") + QString::fromStdString(FormatGeneral(*g->R2, 4, sep)) +
                    U(" Ом)");
        line += U("; Iq = ") + F(g->Iq * 1000, sep) +
                U(" мA; навантаження випрямляча IL = I0 + Iq = ") + F(c.IL, sep) + U(" A");
        if (c.inRegulation)
            line += U("; пульсації на виході ") + F(c.rippleOut * 1000, sep) + U(" мВ (розмах).");
        else
            line += U(". ") +
                    Tr("Стабілізатор не може стабілізувати: середня напруга на його вході за "
                       "номінальної мережі, %1 В, нижча за Uвих + Uпад = %2 В. Потужність, TJ, "
                       "радіатор, втрати і ККД для нього не наводяться.")
                        .arg(F(c.inputMean, sep), F(g->Uout + g->dropout, sep));
        page.regulator = line;
        page.ratings = RegulatorRatingRows(*g, c, sep);
    } else {
        page.regulator = U("Без стабілізатора: навантаження — резистор Rн.");
    }
    page.figures = SupplyFigureRows(*built, g.has_value(), sep);
    page.note = U("Втрати в осерді трансформатора і струм намагнічування не враховано.");
    return page;
}

SupplyCharacteristic CharacteristicOf(const LoadCharacteristic& lc, double I0, char sep)
{
    SupplyCharacteristic c;
    c.separator = sep;
    c.I0 = I0;
    if (!lc.ok) {
        c.line = text::ProblemText(lc.problem, sep);
        return c;
    }
    c.required = lc.required;
    for (const LoadPoint& p : lc.points) {
        c.current.push_back(p.Iout);
        c.mean.push_back(p.U0);
        c.trough.push_back(p.vTroughLow);
    }
    // Above its current limit the part limits the current before it can drop out.
    const QString limitFirst =
        Tr("до струму обмеження Imax = %1 A стабілізатор не випадає з регулювання: "
           "першим спрацьовує обмеження струму")
            .arg(F(lc.Imax, sep));
    if (lc.dropsOutEverywhere)
        c.line = U("стабілізатор випадає з регулювання при будь-якому струмі");
    else if (lc.dropoutOutput && *lc.dropoutOutput <= lc.Imax)
        c.line =
            U("стабілізатор випадає з регулювання при I > ") + F(*lc.dropoutOutput, sep) + U(" A");
    else if (lc.dropoutOutput || lc.Imax < 1000 * I0)
        c.line = limitFirst;
    else
        c.line = U("стабілізатор не випадає з регулювання до I = 1000 · I0");
    return c;
}

}  // namespace zelmarith
