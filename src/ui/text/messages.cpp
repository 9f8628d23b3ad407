// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/messages.h"

#include <QCoreApplication>
#include <cmath>
#include <cstddef>

#include "numfield/numfield.h"
#include "parts/capseries.h"
#include "parts/regulator.h"
#include "text/entrytexts.h"

namespace zelmarith::text {

namespace {

QString Number(double v, char separator) { return QString::fromStdString(FieldText(v, separator)); }

QString FromUtf8(const std::string& s) { return QString::fromStdString(s); }

// The entry a problem names, and its unit.
QString Named(const Problem& p)
{
    if (p.regulatorEntry)
        return RegulatorSymbol(*p.regulatorEntry);
    if (p.entry)
        return PartsCaption(*p.entry);
    if (p.caseToSink)
        return QStringLiteral("RθCS");
    return {};
}

QString UnitOf(const Problem& p)
{
    if (p.regulatorEntry)
        return RegulatorUnit(*p.regulatorEntry);
    if (p.entry)
        return PartsUnit(*p.entry);
    if (p.caseToSink)
        return QStringLiteral("K/W");
    return {};
}

// "12 В": a figure with its unit (none where the entry has no unit).
QString WithUnit(double v, const QString& unit, char separator)
{
    const QString n = Number(v, separator);
    return unit.isEmpty() ? n : n + u' ' + unit;
}

// "U2н = 0 В"
QString WithValue(const Problem& p, double v, char separator)
{
    return Named(p) + QStringLiteral(" = ") + WithUnit(v, UnitOf(p), separator);
}

QString WithValue(PartsEntry e, double v, char separator)
{
    return PartsCaption(e) + QStringLiteral(" = ") + WithUnit(v, PartsUnit(e), separator);
}

// The run's quantities as the messages name them, in RunQuantity's order.
constexpr const char* kRunWords[][2] = {
    {"U0", QT_TRANSLATE_NOOP("Unit", "В")},
    {"I0", QT_TRANSLATE_NOOP("Unit", "A")},
    {"Kp0", ""},
    {"C0", QT_TRANSLATE_NOOP("Unit", "мкФ")},
    {"DUpr", QT_TRANSLATE_NOOP("Unit", "В")},
    {"Rn", QT_TRANSLATE_NOOP("Unit", "Ом")},
    {"F", QT_TRANSLATE_NOOP("Unit", "Гц")},
};

// The model's parameters by their symbols, in SimulationParameter's order.
constexpr const char* kParameterNames[] = {"U2hh", "Rtr", "DUpr", "C0uF", "Rn", "F", "IL", "rT"};

}  // namespace

QString CalcFailureText(const CalcFailure& failure)
{
    switch (failure.code) {
    case CalcErrorCode::NotANumber:
        return QCoreApplication::translate("CalcError", "'%1' is not a valid floating point value")
            .arg(FromUtf8(failure.text));
    case CalcErrorCode::Overflow:
        return QCoreApplication::translate("CalcError", "Floating point overflow");
    case CalcErrorCode::ZeroDivide:
        return QCoreApplication::translate("CalcError", "Floating point division by zero");
    case CalcErrorCode::InvalidOp:
        return QCoreApplication::translate("CalcError", "Invalid floating point operation");
    case CalcErrorCode::RippleLimit:
        // The K is Latin, the "пр" Cyrillic; a blank before "!".
        return QCoreApplication::translate("CalcError", "Kпр>0.15 !");
    case CalcErrorCode::Inexact:
        return QCoreApplication::translate("CalcError", "Не можу порахувати точно !");
    case CalcErrorCode::NoUnit:
        return QCoreApplication::translate("CalcError", "no unit selected");
    }
    return {};
}

QString ProblemText(const Problem& p, char sep)
{
    using P = PartsProblem;
    switch (p.code) {
    case P::Empty:
        return QCoreApplication::translate("PartsProblem", "%1: не задано").arg(Named(p));
    case P::NotNumber:
        return QCoreApplication::translate("PartsProblem", "%1 = «%2»: не число")
            .arg(Named(p), FromUtf8(p.text));
    case P::Overflow:
        return QCoreApplication::translate("PartsProblem", "%1 = «%2»: число завелике")
            .arg(Named(p), FromUtf8(p.text));
    case P::NotFinite:
        return QCoreApplication::translate("PartsProblem", "%1: має бути скінченним числом")
            .arg(Named(p));
    case P::NotFinitePositive:
        return QCoreApplication::translate("PartsProblem",
                                           "%1: має бути скінченним додатним числом")
            .arg(Named(p));
    case P::NotPositive:
        return QCoreApplication::translate("PartsProblem", "%1: має бути додатним числом")
            .arg(WithValue(p, p.value, sep));
    case P::Negative:
        return QCoreApplication::translate("PartsProblem", "%1: не може бути від'ємним")
            .arg(WithValue(p, p.value, sep));
    case P::TooLarge:
        return QCoreApplication::translate("PartsProblem", "%1: має бути меншим за %2")
            .arg(WithValue(p, p.value, sep), WithUnit(p.limit, UnitOf(p), sep));
    case P::OutsideRange: {
        const QString what = WithValue(p, p.value, sep);
        if (!std::isfinite(p.upper))
            return QCoreApplication::translate("PartsProblem",
                                               "%1: поза межами моделі, має бути не меншим за %2")
                .arg(what, WithUnit(p.limit, UnitOf(p), sep));
        // 0 is no lower end (the figure is positive already); a range such as a room's
        // temperature may start below 0.
        if (p.limit == 0)
            return QCoreApplication::translate("PartsProblem",
                                               "%1: поза межами моделі, має бути не більшим за %2")
                .arg(what, WithUnit(p.upper, UnitOf(p), sep));
        return QCoreApplication::translate("PartsProblem",
                                           "%1: поза межами моделі, має бути від %2 до %3")
            .arg(what, Number(p.limit, sep), WithUnit(p.upper, UnitOf(p), sep));
    }
    case P::PointHalf:
        return QCoreApplication::translate(
                   "PartsProblem", "%1: не задано, а %2 задано (точка — це струм і напруга)")
            .arg(Named(p), p.other ? PartsCaption(*p.other) : QString());
    case P::SecondWithoutFirst:
        return QCoreApplication::translate(
                   "PartsProblem", "%1: не задано, а друга точка задана (спершу перша точка)")
            .arg(Named(p));
    case P::PointsNotIncreasing:
        return QCoreApplication::translate("PartsProblem", "%1: має бути більшим за %2")
            .arg(WithValue(p, p.value, sep), WithValue(PartsEntry::IF1, p.limit, sep));
    case P::SlopeNegative:
        return QCoreApplication::translate("PartsProblem",
                                           "%1: пряма напруга має зростати зі струмом (rT = %2 Ом)")
            .arg(WithValue(p, p.value, sep), Number(p.limit, sep));
    case P::ThresholdNegative:
        return QCoreApplication::translate("PartsProblem", "%1: поріг VT0 = %2 В від'ємний")
            .arg(WithValue(p, p.value, sep), Number(p.limit, sep));
    case P::UnknownDiode:
        return QCoreApplication::translate("PartsProblem", "Діод «%1»: немає у вбудованій таблиці")
            .arg(FromUtf8(p.text));
    case P::UnknownRegulator:
        return QCoreApplication::translate("PartsProblem",
                                           "Стабілізатор «%1»: немає у вбудованій таблиці")
            .arg(FromUtf8(p.text));
    case P::BothLimits:
        return QCoreApplication::translate("PartsProblem",
                                           "%1 і %2 задано обидві: потрібна одна з двох")
            .arg(RegulatorSymbol(RegulatorEntry::VinMax),
                 RegulatorSymbol(RegulatorEntry::VdiffMax));
    case P::NoLimit:
        return QCoreApplication::translate("PartsProblem",
                                           "%1 і %2: не задано жодної (потрібна одна з двох)")
            .arg(RegulatorSymbol(RegulatorEntry::VinMax),
                 RegulatorSymbol(RegulatorEntry::VdiffMax));
    case P::UnknownMounting:
        return QCoreApplication::translate("PartsProblem", "Монтаж «%1»: невідомий")
            .arg(FromUtf8(p.text));
    case P::AmbientNotBelowJunction:
        return QCoreApplication::translate("PartsProblem", "%1: має бути нижчою за %2 = %3")
            .arg(WithValue(p, p.value, sep), RegulatorSymbol(RegulatorEntry::TjMax),
                 WithUnit(p.limit, RegulatorUnit(RegulatorEntry::TjMax), sep));
    case P::RthJANotAboveRthJC:
        return QCoreApplication::translate("PartsProblem", "%1: має бути більшим за %2 = %3")
            .arg(WithValue(p, p.value, sep), RegulatorSymbol(RegulatorEntry::RthJC),
                 WithUnit(p.limit, RegulatorUnit(RegulatorEntry::RthJC), sep));
    case P::RunNotFinite:
        return QCoreApplication::translate("PartsProblem", "%1 розрахунку: не є скінченним числом")
            .arg(QString::fromLatin1(kRunWords[static_cast<std::size_t>(p.run)][0]));
    case P::RunNotPositive: {
        // The unit after one blank, even where there is none (Kp0), as the run's names go.
        const auto& words = kRunWords[static_cast<std::size_t>(p.run)];
        const QString unit = *words[1] ? QCoreApplication::translate("Unit", words[1]) : QString();
        return QCoreApplication::translate("PartsProblem",
                                           "%1 розрахунку: має бути додатним числом")
            .arg(QString::fromLatin1(words[0]) + QStringLiteral(" = ") + Number(p.value, sep) +
                 u' ' + unit);
    }
    case P::OutsideModel: {
        const QString name =
            QString::fromLatin1(kParameterNames[static_cast<std::size_t>(p.parameter)]);
        if (!p.finite)
            return QCoreApplication::translate(
                       "PartsProblem",
                       "Схема з такими деталями поза моделлю: %1 не є скінченним числом")
                .arg(name);
        return QCoreApplication::translate("PartsProblem",
                                           "Схема з такими деталями поза моделлю: %1 = %2")
            .arg(name, Number(p.value, sep));
    }
    case P::Overload:
        return QCoreApplication::translate(
                   "PartsProblem",
                   "Схема з такими деталями поза моделлю: під струмом IL = %1 A вихідна "
                   "напруга падає до 0")
            .arg(Number(p.value, sep));
    case P::FiguresOutsideRange:
        return QCoreApplication::translate(
            "PartsProblem",
            "Схема з такими деталями поза моделлю: її величини виходять за межі чисел");
    case P::NoRegulator:
        return QCoreApplication::translate(
            "PartsProblem", "Навантажувальна характеристика: не вибрано стабілізатор");
    case P::MainsLowOutsideRange:
    case P::MainsHighOutsideRange: {
        const bool low = p.code == P::MainsLowOutsideRange;
        const QString name =
            low ? QCoreApplication::translate("PartsProblem", "Допуск мережі вниз")
                : QCoreApplication::translate("PartsProblem", "Допуск мережі вгору");
        const QString range =
            low ? QCoreApplication::translate("PartsProblem", "має бути від 0 до менше %1 %")
                      .arg(Number(p.limit, sep))
                : QCoreApplication::translate("PartsProblem", "має бути від 0 до %1 %")
                      .arg(Number(p.limit, sep));
        if (!p.finite)
            return name + QStringLiteral(": ") + range;
        return name + QStringLiteral(" = ") + Number(p.value, sep) + QStringLiteral(" %: ") + range;
    }
    case P::CapacitanceBeyondRange:
        return QCoreApplication::translate(
                   "PartsProblem",
                   "Підібрати деталі неможливо: початкова ємність %1 мкФ більша за 1 Ф")
            .arg(Number(p.value, sep));
    case P::NoVoltage:
        return QCoreApplication::translate(
            "PartsProblem",
            "Підібрати деталі неможливо: за жодної стандартної напруги жодна "
            "стандартна потужність до 2000 В·А не витримує струму обмотки");
    case P::NoCapacitor:
        return QCoreApplication::translate(
                   "PartsProblem",
                   "Підібрати деталі неможливо: жодна ємність ряду E12 до 1 Ф не дає Kп ≤ %1")
            .arg(Number(p.value, sep));
    case P::NoPower:
        return QCoreApplication::translate(
                   "PartsProblem",
                   "Підібрати деталі неможливо: з ємністю %1 мкФ жодна стандартна потужність "
                   "до 2000 В·А не витримує струму обмотки")
            .arg(Number(p.value, sep));
    }
    return {};
}

QString SuggestionNoteText(const SuggestionNote& note, char sep)
{
    switch (note.code) {
    case SuggestionNoteCode::NotReached:
        return QCoreApplication::translate(
                   "SuggestionNote",
                   "Жодна стандартна напруга не дає U0 = %1 В; взято найвищу з придатних, %2 В")
            .arg(Number(note.value, sep), Number(note.other, sep));
    case SuggestionNoteCode::NoHeadroom:
        return QCoreApplication::translate(
                   "SuggestionNote",
                   "Жодна стандартна напруга не дає стабілізатору запасу: у провалі пульсацій "
                   "за зниженої мережі потрібно щонайменше %1 В; взято найвищу з придатних")
            .arg(Number(note.value, sep));
    case SuggestionNoteCode::NoCapacitorVoltage:
        return QCoreApplication::translate(
            "SuggestionNote",
            "Жодна стандартна напруга конденсатора до 500 В не має потрібного запасу");
    case SuggestionNoteCode::NoDiode:
        return QCoreApplication::translate(
            "SuggestionNote",
            "Жоден кремнієвий діод вбудованої таблиці не витримує цих напруг і струмів");
    case SuggestionNoteCode::NoSeriesCapacitor:
        return QCoreApplication::translate(
                   "SuggestionNote",
                   "Жоден конденсатор серії %1 не має такої ємності, напруги і струму "
                   "пульсацій: IC задайте за даними конденсатора")
            .arg(QString::fromLatin1(kCapacitorSeriesName));
    }
    return {};
}

QString NetlistErrorText(const NetlistError& error)
{
    auto number = [](double v) { return QString::fromStdString(NetlistNumber(v)); };
    switch (error.kind) {
    case NetlistError::Kind::Parameter: {
        const SimulationError& p = error.parameter;
        if (p.overload)
            return QCoreApplication::translate("NetlistError",
                                               "the output falls to 0 or below under IL = %1")
                .arg(number(p.value));
        if (p.beyondRtr)
            return QCoreApplication::translate(
                       "NetlistError",
                       "Rtr must be at least the diodes' slopes in series (k*rT): rT = %1")
                .arg(number(p.value));
        const QString name =
            QString::fromLatin1(kParameterNames[static_cast<std::size_t>(p.parameter)]);
        if (p.parameter == SimulationParameter::rT && p.finite)
            return QCoreApplication::translate("NetlistError", "%1 must not be negative: %2")
                .arg(name, number(p.value));
        return p.finite ? QCoreApplication::translate("NetlistError", "%1 must be positive: %2")
                              .arg(name, number(p.value))
                        : QCoreApplication::translate("NetlistError", "%1 is not finite").arg(name);
    }
    case NetlistError::Kind::Slope:
        return QCoreApplication::translate("NetlistError",
                                           "rT must be zero or positive and finite: %1")
            .arg(number(error.value));
    case NetlistError::Kind::SlopeExceedsRtr:
        return QCoreApplication::translate(
                   "NetlistError",
                   "Rtr must be at least the diodes' slopes in series (k*rT): rT = %1")
            .arg(number(error.value));
    case NetlistError::Kind::Overflow:
        return QCoreApplication::translate("NetlistError",
                                           "the netlist's values overflow a double");
    }
    return {};
}

std::string NetlistNoteText(NetlistNote note, const std::vector<std::string>& values)
{
    using N = NetlistNote;
    const char* source = "";
    switch (note) {
    case N::Heading:
        source = QT_TRANSLATE_NOOP(
            "Netlist",
            "Zelmarith: the rectifier's check as a SPICE netlist; run it with ngspice -b FILE");
        break;
    case N::Design:
        source = QT_TRANSLATE_NOOP("Netlist", "Design: %1");
        break;
    case N::Date:
        source = QT_TRANSLATE_NOOP("Netlist", "Date: %1");
        break;
    case N::Inputs:
        source = QT_TRANSLATE_NOOP("Netlist", "Inputs:");
        break;
    case N::CircuitSinglePhase:
        source = QT_TRANSLATE_NOOP("Netlist", "Circuit: single-phase half-wave, one diode");
        break;
    case N::CircuitTwoPhase:
        source = QT_TRANSLATE_NOOP(
            "Netlist",
            "Circuit: two-phase, a centre-tapped winding (two halves in antiphase), two diodes");
        break;
    case N::CircuitBridge:
        source =
            QT_TRANSLATE_NOOP("Netlist", "Circuit: bridge, four diodes (two conduct in series)");
        break;
    case N::CircuitDoubling:
        source = QT_TRANSLATE_NOOP("Netlist",
                                   "Circuit: symmetric voltage doubler, two diodes, two "
                                   "capacitors, the winding into their midpoint");
        break;
    case N::Model:
        source = QT_TRANSLATE_NOOP(
            "Netlist",
            "Model of the check: e(t) = sqrt(2)*U2hh*sin(2*pi*F*t) behind the winding's\n"
            "  resistance, diodes of threshold VT0 and slope rT, ideal when off, C0 (each of\n"
            "  the doubler's two), load Rn:\n"
            "  U2hh = %1 V, Rtr = %2 Ohm = winding %3 Ohm + %4 x rT,\n"
            "  VT0 = DUpr = %5 V, rT = %6 Ohm, C0 = %7 uF, Rn = %8 Ohm, F = %9 Hz");
        break;
    case N::ConstantCurrent:
        source = QT_TRANSLATE_NOOP("Netlist",
                                   "  The load draws a constant IL = %1 A in place of Rn (the "
                                   "check's Rn is the switch-on surge's alone).");
        break;
    case N::Diodes:
        source = QT_TRANSLATE_NOOP(
            "Netlist",
            "Each diode: a source VT0 (the threshold; its current is the diode's), a resistor\n"
            "  rT (the slope, left out when 0) and a SPICE diode so steep (emission\n"
            "  coefficient N below) that its own drop N*Vt*ln(1+I/IS) at %1 x the peak current\n"
            "  is %2 of U0, and IS = %3 of the peak current leaks when off.\n"
            "  An exponential junction rather than a switch: Newton's method, with the\n"
            "  junction's step limiting, converges on it where a switch between two\n"
            "  resistances makes the iterations jump between its states. ABSTOL is %4 of\n"
            "  the peak current: at the default 1e-12 A the rounding of the branch currents\n"
            "  beside a junction of conductance I/(N*Vt) never meets it and the step collapses.\n"
            "  GMIN, the conductance across each junction, leaks %5 of the peak current\n"
            "  at U0: the default 1e-12 S would load a high-voltage, high-resistance output.");
        break;
    case N::BridgeCentring:
        source = QT_TRANSLATE_NOOP("Netlist",
                                   "  The winding floats while no diode conducts: RC1..RC4 of "
                                   "1e6 x Rn centre it between the rails.");
        break;
    case N::Time:
        source = QT_TRANSLATE_NOOP(
            "Netlist",
            "Time: the capacitors start at the engine's steady-state voltages at t = 0 (IC=,\n"
            "  uic), so the run starts in the periodic state; %1 periods are run, and the\n"
            "  measures taken over the last, after %2 periods in which what is left of the start\n"
            "  (the exponential diodes' small difference, the first steps) has decayed. The\n"
            "  step is at most T/%3, for the peaks and the ripple to 1e-5.\n"
            "  First order (maxord=1): where Rtr*C is shorter than a step, a diode's current\n"
            "  rises at its switch-on faster than any step follows, and a second-order\n"
            "  formula overshoots such a corner by half its change of slope, however short\n"
            "  the step. Each capacitor stands on a source of its mean voltage (VC1, and the\n"
            "  doubler's VC2), so that the step is held to the charge that moves, not to\n"
            "  reltol of the whole charge, which allows a voltage error of reltol*U0 and so\n"
            "  a current error of reltol*U0/Rtr.");
        break;
    case N::Sources:
        source = QT_TRANSLATE_NOOP(
            "Netlist",
            "The winding's resistance and the diodes' slopes as HW and HT, voltages rw*I(VW)\n"
            "  and rT*I(VT) in their branches: a resistor's current taken as the difference\n"
            "  of two node voltages near U0 over a small resistance is rounding, and\n"
            "  Newton's method never settles on it.");
        break;
    case N::PartsSinglePhase:
        source = QT_TRANSLATE_NOOP("Netlist", "The winding, the diode, the capacitor and the load");
        break;
    case N::PartsTwoPhase:
        source = QT_TRANSLATE_NOOP(
            "Netlist", "The two halves of the winding from the centre tap (node 0), in antiphase");
        break;
    case N::PartsBridge:
        source = QT_TRANSLATE_NOOP(
            "Netlist", "The winding from w2 to w1, and the bridge onto the rails out and 0");
        break;
    case N::PartsDoubling:
        source = QT_TRANSLATE_NOOP(
            "Netlist",
            "The winding from the capacitors' midpoint mid; D1 charges C1, D2 charges C2");
        break;
    case N::ReverseNode:
        source = QT_TRANSLATE_NOOP(
            "Netlist", "The reverse voltage of the diode of the figures, as a node for .meas");
        break;
    case N::Measures:
        source = QT_TRANSLATE_NOOP(
            "Netlist",
            "Over the last period, in V and A: the mean output, its peak-to-peak ripple,\n"
            "D1's peak and mean current, the winding's (VW1's) rms current, the reverse peak");
        break;
    case N::Means:
        source = QT_TRANSLATE_NOOP(
            "Netlist",
            "The means as integrals times F: AVG sums the samples, off by parts in 1e4 at\n"
            "these steps, where INTEG takes the trapezoids");
        break;
    }
    // %1..%9 in one pass: a value (a design's title) may hold a "%" of its own.
    const QString words = QCoreApplication::translate("Netlist", source);
    QString out;
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (words[i] == u'%' && i + 1 < words.size() && words[i + 1] >= u'1' &&
            words[i + 1] <= u'9') {
            const auto n = static_cast<std::size_t>(words[i + 1].unicode() - u'1');
            if (n < values.size())
                out += QString::fromStdString(values[n]);
            ++i;
        } else {
            out += words[i];
        }
    }
    return out.toStdString();
}

WaveformsCsvHeader WaveformsCsvHeaderText()
{
    return {QCoreApplication::translate("WaveformsCsv", "time, ms").toStdString(),
            QCoreApplication::translate("WaveformsCsv", "output voltage, V").toStdString(),
            QCoreApplication::translate("WaveformsCsv", "diode current, A").toStdString(),
            QCoreApplication::translate("WaveformsCsv", "winding current, A").toStdString()};
}

QString RegulatorNameText(const std::string& name)
{
    return name == kTypedRegulatorName ? TypedRegulatorCaption() : QString::fromStdString(name);
}

std::string RegulatorNameKey(const QString& shown)
{
    return shown == TypedRegulatorCaption() ? std::string(kTypedRegulatorName)
                                            : shown.toStdString();
}

}  // namespace zelmarith::text
