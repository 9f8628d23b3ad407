// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/supplypage.h"

#include <cmath>

#include "numfield/numfield.h"
#include "check/partspage.h"
#include "check/simulationcomparison.h"
#include "text/messages.h"

namespace zelmarith {

namespace {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

QString F(double v, char sep) { return FigureText(v, sep); }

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

void PutRegulator(RegulatorTexts& t, const RegulatorPart& part, char sep)
{
    using E = RegulatorEntry;
    const auto put = [&](E e, double v) {
        t[e] = v > 0 ? FormatGeneral(v, 7, sep) : std::string();
    };
    if (!part.adjustable)
        put(E::Uout, part.Uout);
    put(E::Dropout, part.dropout);
    put(E::VinMax, part.VinMax);
    put(E::VdiffMax, part.VdiffMax);
    put(E::Iq, (part.adjustable ? Lm317Iq(kLm317R1) : part.Iq) * 1000);
    put(E::Imax, part.Imax);
    put(E::RthJC, part.RthJC);
    put(E::RthJA, part.RthJA);
    put(E::TjMax, part.TjMax);
    put(E::Rejection, part.rejection);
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
                                               char sep, const MainsTolerance& mains)
{
    std::vector<PartsTableRow> rows;
    rows.push_back(RatingRow(U("Запас: Uвх мін ≥ Uвих + Uпад, В"), c.headroom, sep));
    const QString high = MainsChange(mains.high, true, sep);
    rows.push_back(RatingRow(g.VinMax ? U("Uвх без навантаги (мережа ") + high + U("), В")
                                      : U("Uвх − Uвих без навантаги (") + high + U("), В"),
                             c.input, sep));
    rows.push_back(RatingRow(U("Вихідний струм I0, A"), c.current, sep));
    rows.push_back(
        {{U("Потужність P (мережа ") + high + U("), Вт"), QString(), F(c.power, sep), QString()}});
    QString verdict = U("виконано");
    if (c.heatsink)
        verdict = c.heatsinkPossible ? U("радіатор ≤ ") + F(*c.heatsink, sep) + U(" K/W")
                                     : U("не виконано: радіатор не допоможе при P = ") +
                                           F(c.power, sep) + U(" Вт");
    rows.push_back(
        {{U("TJ без радіатора, °C"), U("≤ ") + F(g.TjMax, sep), F(c.TjFree, sep), verdict},
         !c.heatMet()});
    return rows;
}

std::vector<PartsTableRow> SupplyFigureRows(const SupplyAsBuilt& b, bool withRegulator, char sep)
{
    const SupplyLosses& l = b.losses;
    std::vector<PartsTableRow> rows;
    rows.push_back(FigureRow(U("Втрати в діодах (") + QString::number(l.diodeCount) + U(" × ") +
                                 F(l.diode, sep) + U(" Вт), Вт"),
                             F(l.diodes, sep)));
    rows.push_back(FigureRow(U("Втрати в міді обмотки, Вт"), F(l.winding, sep)));
    if (withRegulator)
        rows.push_back(
            FigureRow(U("Втрати в стабілізаторі (мережа ном.), Вт"), F(l.regulator, sep)));
    rows.push_back(FigureRow(
        withRegulator ? U("Вихідна потужність Uвих · I0, Вт") : U("Вихідна потужність U0 · I0, Вт"),
        F(l.output, sep)));
    rows.push_back(FigureRow(U("ККД, %"), F(l.efficiency * 100, sep)));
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
                U(" мA; навантаження випрямляча IL = I0 + Iq = ") + F(c.IL, sep) +
                U(" A; пульсації на виході ") + F(c.rippleOut * 1000, sep) + U(" мВ (розмах).");
        page.regulator = line;
        page.ratings = RegulatorRatingRows(*g, c, sep, reading.supply.mains);
    } else {
        page.regulator = U("Без стабілізатора: навантаження — резистор Rн.");
    }
    page.figures = SupplyFigureRows(*built, g.has_value(), sep);
    page.note = U("Втрати в осерді трансформатора і струм намагнічування не враховано.");
    return page;
}

SupplyCharacteristic CharacteristicOf(const LoadCharacteristic& lc, double I0, char sep,
                                      const MainsTolerance& mains)
{
    SupplyCharacteristic c;
    c.separator = sep;
    c.troughName = U("Uвх найменша (") + MainsChange(mains.low, false, sep) + U(", C − допуск)");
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
    if (lc.dropsOutEverywhere)
        c.line = U("стабілізатор випадає з регулювання при будь-якому струмі");
    else if (lc.dropoutOutput)
        c.line =
            U("стабілізатор випадає з регулювання при I > ") + F(*lc.dropoutOutput, sep) + U(" A");
    else
        c.line = U("стабілізатор не випадає з регулювання до I = 1000 · I0");
    return c;
}

}  // namespace zelmarith
