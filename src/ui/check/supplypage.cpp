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
        return T(QT_TRANSLATE_NOOP("SupplyPage", "паста, %1 K/W")).arg(F(MountingOf(m).RthCS, sep));
    case Mounting::MicaPaste:
        return T(QT_TRANSLATE_NOOP("SupplyPage", "слюда, %1 K/W")).arg(F(MountingOf(m).RthCS, sep));
    case Mounting::SiliconePad:
        return T(QT_TRANSLATE_NOOP("SupplyPage", "прокладка, %1 K/W"))
            .arg(F(MountingOf(m).RthCS, sep));
    case Mounting::Typed:
        break;
    }
    return T(QT_TRANSLATE_NOOP("SupplyPage", "задано"));
}

QString MountingName(Mounting m)
{
    switch (m) {
    case Mounting::Paste:
        return T(QT_TRANSLATE_NOOP("SupplyPage", "паста, без ізолятора"));
    case Mounting::MicaPaste:
        return T(QT_TRANSLATE_NOOP("SupplyPage", "слюда з пастою"));
    case Mounting::SiliconePad:
        return T(QT_TRANSLATE_NOOP("SupplyPage", "силіконова прокладка"));
    case Mounting::Typed:
        break;
    }
    return T(QT_TRANSLATE_NOOP("SupplyPage", "задано"));
}

QString FuseText(double amperes, char sep)
{
    if (amperes < 1)
        return U("T ") + QString::fromStdString(FormatGeneral(amperes * 1000, 4, sep)) +
               QCoreApplication::translate("SupplyPage", " мA");
    return U("T ") + QString::fromStdString(FormatGeneral(amperes, 4, sep)) + U(" A");
}

std::vector<PartsTableRow> RegulatorRatingRows(const Regulator& g, const RegulatorCheck& c,
                                               char sep, const MainsTolerance& mains)
{
    std::vector<PartsTableRow> rows;
    if (!c.inRegulation)
        rows.push_back(
            {{T(QT_TRANSLATE_NOOP("SupplyPage", "Стабілізація: U0 ≥ Uвих + Uпад (мережа ном.), В")),
              F(g.Uout + g.dropout, sep), F(c.inputMean, sep),
              T(QT_TRANSLATE_NOOP("SupplyPage", "не стабілізує"))},
             true});
    rows.push_back(RatingRow(T(QT_TRANSLATE_NOOP("SupplyPage", "Запас: Uвх мін ≥ Uвих + Uпад, В")),
                             c.headroom, sep));
    const QString high = MainsChange(mains.high, true, sep);
    if (c.inputApplies)
        rows.push_back(
            RatingRow(g.VinMax ? T(QT_TRANSLATE_NOOP("SupplyPage", "Uвх без навантаги (мережа ")) +
                                     high + T(QT_TRANSLATE_NOOP("SupplyPage", "), В"))
                               : T(QT_TRANSLATE_NOOP("SupplyPage", "Uвх − Uвих без навантаги (")) +
                                     high + T(QT_TRANSLATE_NOOP("SupplyPage", "), В")),
                      c.input, sep));
    if (c.shortCircuit)
        rows.push_back(RatingRow(
            T(QT_TRANSLATE_NOOP("SupplyPage", "Вихід замкнено: Uвх без навантаги (мережа %1), В"))
                .arg(high),
            *c.shortCircuit, sep));
    rows.push_back(
        RatingRow(T(QT_TRANSLATE_NOOP("SupplyPage", "Вихідний струм I0, A")), c.current, sep));
    // Out of regulation its output is not Uout: no heat of a regulator to rate.
    if (!c.power || !c.TjFree)
        return rows;
    const double power = *c.power;
    rows.push_back({{T(QT_TRANSLATE_NOOP("SupplyPage", "Потужність P (мережа ")) + high +
                         T(QT_TRANSLATE_NOOP("SupplyPage", "), Вт")),
                     QString(), F(power, sep), QString()}});
    QString verdict = T(QT_TRANSLATE_NOOP("SupplyPage", "виконано"));
    if (c.heatsink)
        verdict =
            c.heatsinkPossible
                ? T(QT_TRANSLATE_NOOP("SupplyPage", "радіатор ≤ ")) + F(*c.heatsink, sep) +
                      U(" K/W")
                : T(QT_TRANSLATE_NOOP("SupplyPage", "не виконано: радіатор не допоможе при P = ")) +
                      F(power, sep) + T(QT_TRANSLATE_NOOP("SupplyPage", " Вт"));
    rows.push_back({{T(QT_TRANSLATE_NOOP("SupplyPage", "TJ без радіатора, °C")),
                     U("≤ ") + F(g.TjMax, sep), F(*c.TjFree, sep), verdict},
                    !c.heatMet()});
    return rows;
}

std::vector<PartsTableRow> SupplyFigureRows(const SupplyAsBuilt& b, bool withRegulator, char sep)
{
    std::vector<PartsTableRow> rows;
    // None for a regulator out of regulation: its output, and so the efficiency, is unknown.
    if (b.losses) {
        const SupplyLosses& l = *b.losses;
        rows.push_back(FigureRow(T(QT_TRANSLATE_NOOP("SupplyPage", "Втрати в діодах (")) +
                                     QString::number(l.diodeCount) + U(" × ") + F(l.diode, sep) +
                                     T(QT_TRANSLATE_NOOP("SupplyPage", " Вт), Вт")),
                                 F(l.diodes, sep)));
        rows.push_back(FigureRow(T(QT_TRANSLATE_NOOP("SupplyPage", "Втрати в міді обмотки, Вт")),
                                 F(l.winding, sep)));
        if (withRegulator)
            rows.push_back(FigureRow(
                T(QT_TRANSLATE_NOOP("SupplyPage", "Втрати в стабілізаторі (мережа ном.), Вт")),
                F(l.regulator, sep)));
        rows.push_back(FigureRow(
            withRegulator ? T(QT_TRANSLATE_NOOP("SupplyPage", "Вихідна потужність Uвих · I0, Вт"))
                          : T(QT_TRANSLATE_NOOP("SupplyPage", "Вихідна потужність U0 · I0, Вт")),
            F(l.output, sep)));
        rows.push_back(
            FigureRow(T(QT_TRANSLATE_NOOP("SupplyPage", "ККД, %")), F(l.efficiency * 100, sep)));
    }
    if (const std::optional<CapacitorLife>& life = b.asBuilt.capacitorLife) {
        const QString what =
            T(QT_TRANSLATE_NOOP("SupplyPage", "Ресурс конденсатора (%1, перегрів %2 K)"))
                .arg(QString::fromLatin1(kCapacitorSeriesName), F(life->coreRise, sep));
        rows.push_back(
            FigureRow(what + T(QT_TRANSLATE_NOOP("SupplyPage", ", год")),
                      QString::fromStdString(FormatGeneral(std::round(life->hours), 7, sep))));
        rows.push_back(
            FigureRow(what + T(QT_TRANSLATE_NOOP("SupplyPage", ", років")), F(life->years(), sep)));
    }
    rows.push_back(FigureRow(T(QT_TRANSLATE_NOOP("SupplyPage", "Струм первинної обмотки I1, A")),
                             F(b.mains.I1, sep)));
    rows.push_back(FigureRow(T(QT_TRANSLATE_NOOP("SupplyPage", "Запобіжник у мережі (≥ ")) +
                                 F(b.mains.fuseRequired, sep) + U(" A)"),
                             b.mains.fuse ? FuseText(*b.mains.fuse, sep)
                                          : T(QT_TRANSLATE_NOOP("SupplyPage", "жоден до 10 A")),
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
        QString line = text::RegulatorNameText(g->name) +
                       QCoreApplication::translate("SupplyPage", ": Uвих = ") + F(c.Uout, sep) +
                       QCoreApplication::translate("SupplyPage", " В");
        if (g->R1 && g->R2)
            line += U(" (R1 = ") + QString::fromStdString(FormatGeneral(*g->R1, 4, sep)) +
                    T(QT_TRANSLATE_NOOP("SupplyPage", " Ом, R2 = ")) +
                    QString::fromStdString(FormatGeneral(*g->R2, 4, sep)) +
                    T(QT_TRANSLATE_NOOP("SupplyPage", " Ом)"));
        if (c.outputRange)
            line += T(QT_TRANSLATE_NOOP(
                          "SupplyPage",
                          ", від %1 до %2 В з розкидом опорної 1,20–1,30 В і резисторів ±1 %"))
                        .arg(F(c.outputRange->low, sep), F(c.outputRange->high, sep));
        line += U("; Iq = ") + F(g->Iq * 1000, sep) +
                T(QT_TRANSLATE_NOOP("SupplyPage", " мA; навантаження випрямляча IL = I0 + Iq = ")) +
                F(c.IL, sep) + U(" A");
        if (c.inRegulation)
            line += T(QT_TRANSLATE_NOOP("SupplyPage", "; пульсації на виході ")) +
                    F(c.rippleOut * 1000, sep) +
                    T(QT_TRANSLATE_NOOP("SupplyPage", " мВ (розмах)."));
        else
            line += U(". ") +
                    T(QT_TRANSLATE_NOOP(
                          "SupplyPage",
                          "Стабілізатор не може стабілізувати: середня напруга на його вході за "
                          "номінальної мережі, %1 В, нижча за Uвих + Uпад = %2 В. Потужність, TJ, "
                          "радіатор, втрати і ККД для нього не наводяться."))
                        .arg(F(c.inputMean, sep), F(g->Uout + g->dropout, sep));
        page.regulator = line;
        page.ratings = RegulatorRatingRows(*g, c, sep, reading.supply.mains);
    } else {
        page.regulator = QCoreApplication::translate(
            "SupplyPage", "Без стабілізатора: навантаження — резистор Rн.");
    }
    page.figures = SupplyFigureRows(*built, g.has_value(), sep);
    page.note = T(QT_TRANSLATE_NOOP(
        "SupplyPage", "Втрати в осерді трансформатора і струм намагнічування не враховано."));
    if (built->regulator && built->regulator->heatsink)
        page.note =
            T(QT_TRANSLATE_NOOP("SupplyPage", "Межу радіатора враховано з RθCS = %1 K/W (%2)."))
                .arg(F(built->regulator->RthCS, sep), MountingName(reading.supply.mounting)) +
            u' ' + page.note;
    if (built->regulator && built->regulator->sinkLive)
        page.note = T(QT_TRANSLATE_NOOP(
                        "SupplyPage",
                        "Фланець LM317 з'єднаний з його виходом: без ізолятора радіатор під "
                        "напругою Uвих, його не можна кріпити до корпусу.")) +
                    u' ' + page.note;
    return page;
}

SupplyCharacteristic CharacteristicOf(const LoadCharacteristic& lc, double I0, char sep,
                                      const MainsTolerance& mains)
{
    SupplyCharacteristic c;
    c.separator = sep;
    c.troughName = T(QT_TRANSLATE_NOOP("SupplyPage", "Uвх найменша (")) +
                   MainsChange(mains.low, false, sep) +
                   T(QT_TRANSLATE_NOOP("SupplyPage", ", C − допуск)"));
    c.I0 = I0;
    if (!lc.ok) {
        c.line = text::ProblemText(lc.problem, sep);
        return c;
    }
    c.required = lc.required;
    std::vector<LoadPoint> points = lc.points;
    if (lc.noLoad)
        points.insert(points.begin(), *lc.noLoad);
    for (const LoadPoint& p : points) {
        c.current.push_back(p.Iout);
        c.mean.push_back(p.U0);
        c.trough.push_back(p.vTroughLow);
    }
    // Above its current limit the part limits the current before it can drop out.
    const QString limitFirst =
        T(QT_TRANSLATE_NOOP(
              "SupplyPage",
              "до струму обмеження Imax = %1 A стабілізатор не випадає з регулювання: "
              "першим спрацьовує обмеження струму"))
            .arg(F(lc.Imax, sep));
    if (lc.dropsOutEverywhere)
        c.line = T(QT_TRANSLATE_NOOP("SupplyPage",
                                     "стабілізатор випадає з регулювання при будь-якому струмі"));
    else if (lc.dropoutOutput && *lc.dropoutOutput <= lc.Imax) {
        c.dropout = *lc.dropoutOutput;
        c.line = T(QT_TRANSLATE_NOOP("SupplyPage", "стабілізатор випадає з регулювання при I > ")) +
                 F(*lc.dropoutOutput, sep) + U(" A");
    } else if (lc.dropoutOutput || lc.Imax < 1000 * I0)
        c.line = limitFirst;
    else
        c.line = T(QT_TRANSLATE_NOOP("SupplyPage",
                                     "стабілізатор не випадає з регулювання до I = 1000 · I0"));
    return c;
}

}  // namespace zelmarith
