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

QString T(const char* source) { return QCoreApplication::translate("SupplyPage", source); }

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
    page.mounting = QString::fromStdString(texts.mounting);
    page.RthCS = QString::fromStdString(texts.RthCS);
    return page;
}

RegulatorTexts FromSupplyPageTexts(const SupplyPageTexts& page)
{
    RegulatorTexts texts = DefaultRegulatorTexts(DecimalSeparator());
    for (int i = 0; i < kRegulatorEntryCount && i < page.texts.size(); ++i)
        texts.texts[std::size_t(i)] = page.texts[i].toStdString();
    texts.regulator = text::RegulatorNameKey(page.regulator);
    texts.mounting = page.mounting.toStdString();
    texts.RthCS = page.RthCS.toStdString();
    return texts;
}

bool PutMounting(RegulatorTexts& t, char sep)
{
    const std::optional<Mounting> m = MountingByKey(t.mounting);
    if (!m || *m == Mounting::Typed)
        return false;
    const std::string figure = FormatGeneral(MountingOf(*m).RthCS, 7, sep);
    if (t.RthCS == figure)
        return false;
    t.RthCS = figure;
    return true;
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

QString MountingChoice(Mounting m, char sep)
{
    switch (m) {
    case Mounting::Paste:
        return T("паста, %1 K/W").arg(F(MountingOf(m).RthCS, sep));
    case Mounting::MicaPaste:
        return T("слюда, %1 K/W").arg(F(MountingOf(m).RthCS, sep));
    case Mounting::SiliconePad:
        return T("прокладка, %1 K/W").arg(F(MountingOf(m).RthCS, sep));
    case Mounting::Typed:
        break;
    }
    return T("задано");
}

QString MountingName(Mounting m)
{
    switch (m) {
    case Mounting::Paste:
        return T("паста, без ізолятора");
    case Mounting::MicaPaste:
        return T("слюда з пастою");
    case Mounting::SiliconePad:
        return T("силіконова прокладка");
    case Mounting::Typed:
        break;
    }
    return T("задано");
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
    if (!c.inRegulation)
        rows.push_back({{T("Стабілізація: U0 ≥ Uвих + Uпад (мережа ном.), В"),
                         F(g.Uout + g.dropout, sep), F(c.inputMean, sep), T("не стабілізує")},
                        true});
    rows.push_back(RatingRow(U("Запас: Uвх мін ≥ Uвих + Uпад, В"), c.headroom, sep));
    const QString high = MainsChange(mains.high, true, sep);
    rows.push_back(RatingRow(g.VinMax ? U("Uвх без навантаги (мережа ") + high + U("), В")
                                      : U("Uвх − Uвих без навантаги (") + high + U("), В"),
                             c.input, sep));
    if (c.shortCircuit)
        rows.push_back(RatingRow(T("Вихід замкнено: Uвх без навантаги (мережа %1), В").arg(high),
                                 *c.shortCircuit, sep));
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
    if (const std::optional<CapacitorLife>& life = b.asBuilt.capacitorLife) {
        const QString what =
            T("Ресурс конденсатора (%1, перегрів %2 K)")
                .arg(QString::fromLatin1(kCapacitorSeriesName), F(life->coreRise, sep));
        rows.push_back(FigureRow(what + T(", год"), QString::fromStdString(FormatGeneral(
                                                        std::round(life->hours), 7, sep))));
        rows.push_back(FigureRow(what + T(", років"), F(life->years(), sep)));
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
        if (c.outputRange)
            line += T(", від %1 до %2 В з розкидом опорної 1,20–1,30 В і резисторів ±1 %")
                        .arg(F(c.outputRange->low, sep), F(c.outputRange->high, sep));
        line += U("; Iq = ") + F(g->Iq * 1000, sep) +
                U(" мA; навантаження випрямляча IL = I0 + Iq = ") + F(c.IL, sep) + U(" A");
        if (c.inRegulation)
            line += U("; пульсації на виході ") + F(c.rippleOut * 1000, sep) + U(" мВ (розмах).");
        else
            line += U(". ") +
                    T("Стабілізатор не може стабілізувати: середня напруга на його вході за "
                      "номінальної мережі, %1 В, нижча за Uвих + Uпад = %2 В. Потужність, TJ, "
                      "радіатор, втрати і ККД для нього не наводяться.")
                        .arg(F(c.inputMean, sep), F(g->Uout + g->dropout, sep));
        page.regulator = line;
        page.ratings = RegulatorRatingRows(*g, c, sep, reading.supply.mains);
    } else {
        page.regulator = U("Без стабілізатора: навантаження — резистор Rн.");
    }
    page.figures = SupplyFigureRows(*built, g.has_value(), sep);
    page.note = U("Втрати в осерді трансформатора і струм намагнічування не враховано.");
    if (built->regulator && built->regulator->heatsink)
        page.note =
            T("Межу радіатора враховано з RθCS = %1 K/W (%2).")
                .arg(F(built->regulator->RthCS, sep), MountingName(reading.supply.mounting)) +
            u' ' + page.note;
    if (built->regulator && built->regulator->sinkLive)
        page.note = T("Фланець LM317 з'єднаний з його виходом: без ізолятора радіатор під "
                      "напругою Uвих, його не можна кріпити до корпусу.") +
                    u' ' + page.note;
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
    // Above its current limit the part limits the current before it can drop out.
    const QString limitFirst =
        T("до струму обмеження Imax = %1 A стабілізатор не випадає з регулювання: "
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
