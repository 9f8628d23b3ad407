// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/simulationcomparison.h"

#include <QCoreApplication>
#include <cmath>
#include <optional>

#include "check/partspage.h"
#include "numfield/numfield.h"
#include "parts/parts.h"
#include "simulation/quantities.h"
#include "text/messages.h"
#include "text/entrytexts.h"

namespace zelmarith {

namespace {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }
// A text marked with QT_TRANSLATE_NOOP, in the language of the interface.
QString T(const char* text) { return QCoreApplication::translate("SimulationComparison", text); }

// The deviation of the simulated figure from the method's, in per cent of the method's.
std::optional<double> DeviationPercent(double method, double simulated)
{
    if (!std::isfinite(method) || !std::isfinite(simulated) || method == 0)
        return std::nullopt;
    const double percent = (simulated - method) / method * 100;
    if (!std::isfinite(percent))
        return std::nullopt;
    return percent;
}

// A capacitance as the main window writes EditC0: 7 significant digits.
QString CapacitanceText(double value, char separator)
{
    if (!std::isfinite(value))
        return U("—");
    return QString::fromStdString(FieldText(value, separator));
}

using FigureFormat = QString (*)(double value, char separator);

CheckRow Row(const QString& quantity, std::optional<double> method, double simulated, char sep,
             FigureFormat format = FigureText)
{
    CheckRow row;
    row.quantity = quantity;
    row.simulated = format(simulated, sep);
    if (!method)
        return row;
    row.method = format(*method, sep);
    if (const auto percent = DeviationPercent(*method, simulated)) {
        row.deviation = FigureText(*percent, sep) + U(" %");
        row.beyondAccuracy = std::abs(*percent) > kStatedAccuracyPercent;
        if (row.beyondAccuracy)
            row.deviation += QCoreApplication::translate("SimulationComparison", ", поза ±") +
                             FigureText(kStatedAccuracyPercent, sep) + U(" %");
    }
    return row;
}

CheckRow Row(const char* quantity, std::optional<double> method, double simulated, char sep,
             FigureFormat format = FigureText)
{
    return Row(T(quantity), method, simulated, sep, format);
}

QString Caption(Quantity q, const QString& qualifier = {})
{
    return text::QuantityCaption(q, qualifier);
}

// A quantity of the table, its figure the engine's.
CheckRow Row(Quantity q, std::optional<double> method, const SimulationFigures& f, char sep,
             const QString& qualifier = {})
{
    return Row(Caption(q, qualifier), method, f.*(QuantityInfoOf(q).figure), sep);
}

// A corner's factor as the change it makes: 0.9 is "−10 %", 1.1 is "+10 %".
// A solve that reached its cap: its figures are the last iterate's.
QString NotConvergedText()
{
    return QCoreApplication::translate("SimulationComparison",
                                       "Розв'язок не збігся: цифри наближені.");
}

void AddLine(QString& message, const QString& line)
{
    message = message.isEmpty() ? line : message + u' ' + line;
}

const char* ParameterName(SimulationParameter p)
{
    switch (p) {
    case SimulationParameter::U2hh:
        return QT_TRANSLATE_NOOP("SimulationComparison", "U2хх");
    case SimulationParameter::Rtr:
        return QT_TRANSLATE_NOOP("SimulationComparison", "Rtr");
    case SimulationParameter::DUpr:
        return QT_TRANSLATE_NOOP("SimulationComparison", "Upr");
    case SimulationParameter::C0uF:
        return QT_TRANSLATE_NOOP("SimulationComparison", "C0");
    case SimulationParameter::Rn:
        return QT_TRANSLATE_NOOP("SimulationComparison", "Rn");
    case SimulationParameter::F:
        return QT_TRANSLATE_NOOP("SimulationComparison", "F");
    case SimulationParameter::IL:
        return QT_TRANSLATE_NOOP("SimulationComparison", "IL");
    case SimulationParameter::rT:
        return QT_TRANSLATE_NOOP("SimulationComparison", "rT");
    }
    return "?";
}

const char* ParameterUnit(SimulationParameter p)
{
    switch (p) {
    case SimulationParameter::U2hh:
        return QT_TRANSLATE_NOOP("SimulationComparison", " В");
    case SimulationParameter::Rtr:
        return QT_TRANSLATE_NOOP("SimulationComparison", " Ом");
    case SimulationParameter::DUpr:
        return QT_TRANSLATE_NOOP("SimulationComparison", " В");
    case SimulationParameter::C0uF:
        return QT_TRANSLATE_NOOP("SimulationComparison", " мкФ");
    case SimulationParameter::Rn:
        return QT_TRANSLATE_NOOP("SimulationComparison", " Ом");
    case SimulationParameter::F:
        return QT_TRANSLATE_NOOP("SimulationComparison", " Гц");
    case SimulationParameter::IL:
        return QT_TRANSLATE_NOOP("SimulationComparison", " A");
    case SimulationParameter::rT:
        return QT_TRANSLATE_NOOP("SimulationComparison", " Ом");
    }
    return "";
}

QString OutsideModelText(const SimulationError& e, char sep)
{
    const QString name = T(ParameterName(e.parameter));
    if (e.overload)
        return QCoreApplication::translate("SimulationComparison", "Під струмом навантаження ") +
               name + U(" = ") + FigureText(e.value, sep) + T(ParameterUnit(e.parameter)) +
               QCoreApplication::translate(
                   "SimulationComparison",
                   " вихідна напруга падає до 0: схема з таким навантаженням поза моделлю.");
    if (e.beyondRtr)
        return name + U(" = ") + FigureText(e.value, sep) + T(ParameterUnit(e.parameter)) +
               QCoreApplication::translate(
                   "SimulationComparison",
                   ": опір діодів у ряд більший за Rtr, схема з таким значенням не існує.");
    if (!e.finite)
        return name + QCoreApplication::translate(
                          "SimulationComparison",
                          " не є скінченним числом: схема з таким значенням не існує.");
    return name + U(" = ") + FigureText(e.value, sep) + T(ParameterUnit(e.parameter)) +
           QCoreApplication::translate("SimulationComparison",
                                       " не додатне: схема з таким значенням не існує.");
}

// false: a solve of the exact design did not converge (no rows, the note says so).
bool AddExactRows(SimulationComparison& check, const CheckDesign& in, char sep,
                  const SolverLimits& limits)
{
    const ExactDesign exact = SolveExactDesign(in.circuit, in.parameters(), in.given, in.U0, in.Kp0,
                                               limits, CheckCorners(check.mains));
    if (!exact.converged) {
        check.exactNote = QCoreApplication::translate("SimulationComparison",
                                                      "Точної схеми немає: розв'язок не збігся.");
        return false;
    }
    switch (exact.status) {
    case ExactDesign::Status::Found:
        break;
    case ExactDesign::Status::RippleUnreachable:
        check.exactNote =
            QCoreApplication::translate("SimulationComparison",
                                        "Точної схеми немає: жодна ємність не дає Kп0 = ") +
            FigureText(in.Kp0, sep) +
            QCoreApplication::translate(
                "SimulationComparison",
                ", навіть найменша згладжує сильніше, ніж дозволяє випрямлена "
                "синусоїда без конденсатора.");
        return true;
    case ExactDesign::Status::Unreachable:
        check.exactNote =
            QCoreApplication::translate("SimulationComparison",
                                        "Точної схеми немає: жодна напруга U2хх не дає U0 = ") +
            FigureText(in.U0, sep) + QCoreApplication::translate("SimulationComparison", " В.");
        return true;
    case ExactDesign::Status::BadParameters:
        check.exactNote =
            QCoreApplication::translate("SimulationComparison", "Точної схеми немає: ") +
            OutsideModelText(exact.error, sep);
        return true;
    }
    if (!std::isfinite(exact.U2hh) || !std::isfinite(exact.C0uF)) {
        check.exactNote =
            QCoreApplication::translate("SimulationComparison", "Точної схеми немає.");
        return true;
    }
    check.hasExact = true;
    check.exactU2hh = exact.U2hh;
    check.exactC0uF = exact.C0uF;
    check.exactFigures = exact.figures;
    const SimulationParameters p = in.parameters();
    const SimulationFigures& f = exact.figures;
    check.exactRows = {
        Row(QT_TRANSLATE_NOOP("SimulationComparison", "U2хх*, В"), p.U2hh, exact.U2hh, sep),
        Row(in.given == Given::Capacitance
                ? QT_TRANSLATE_NOOP("SimulationComparison", "C0 (задана), мкФ")
                : QT_TRANSLATE_NOOP("SimulationComparison", "C0*, мкФ"),
            p.C0uF, exact.C0uF, sep, CapacitanceText),
        Row(Quantity::DiodePeak, in.Im, f, sep),
        Row(Quantity::WindingRms, in.I2, f, sep),
        Row(Quantity::ReversePeak, in.Uobr, f, sep),
    };
    return true;
}

}  // namespace

QString FigureText(double value, char separator)
{
    if (!std::isfinite(value))
        return U("—");
    return QString::fromStdString(FormatGeneral(value, kCheckDigits, separator));
}

SimulationComparison NoRunComparison()
{
    SimulationComparison check;
    check.state = SimulationComparison::State::NoRun;
    check.message = QCoreApplication::translate(
        "SimulationComparison", "Розрахунку ще не було: немає схеми для перевірки.");
    return check;
}

SimulationComparison FailedRunComparison(const QString& runMessage)
{
    SimulationComparison check;
    check.state = SimulationComparison::State::RunFailed;
    // The run's message is a sentence of its own, often without its full stop: ended here,
    // and the window's own sentence on a line of its own.
    QString sentence = runMessage.trimmed();
    if (!sentence.isEmpty() && !QStringView(u".!?…").contains(sentence.back()))
        sentence += u'.';
    check.message =
        QCoreApplication::translate("SimulationComparison", "Розрахунок не вдався: ") + sentence +
        QCoreApplication::translate("SimulationComparison", "\nНемає схеми для перевірки.");
    return check;
}

QString MainsChange(double percent, bool up, char sep)
{
    return U(up ? "+" : "−") + FigureText(percent, sep) + U(" %");
}

CornerFactors CheckCorners(const MainsTolerance& mains)
{
    return {mains.lowFactor(), mains.highFactor(), kCapacitanceLowFactor};
}

QString MainsFaultMessage(const MainsFault& fault, char sep)
{
    const QString name = fault.entry == MainsEntry::Low
                             ? QCoreApplication::translate("Mains", "Допуск мережі вниз")
                             : QCoreApplication::translate("Mains", "Допуск мережі вгору");
    switch (fault.kind) {
    case MainsFault::Kind::Empty:
        return QCoreApplication::translate("Mains", "%1: не задано").arg(name);
    case MainsFault::Kind::NotNumber:
        return QCoreApplication::translate("Mains", "%1: не число").arg(name);
    case MainsFault::Kind::Overflow:
        return QCoreApplication::translate("Mains", "%1: число завелике").arg(name);
    case MainsFault::Kind::OutsideRange:
        break;
    }
    // Worded as the calculation's refusals word it.
    return text::ProblemText(MainsProblem(fault), sep);
}

void DropCorners(SimulationComparison& check, const MainsFault& fault)
{
    if (check.state != SimulationComparison::State::Checked)
        return;
    const QString line = QCoreApplication::translate("Mains", "Кути мережі не пораховано: %1.")
                             .arg(MainsFaultMessage(fault, check.separator));
    check.message = check.message.isEmpty() ? line : check.message + u' ' + line;
    // The last four rows are the corners.
    if (check.rows.size() >= 4)
        check.rows.resize(check.rows.size() - 4);
}

SimulationComparison CompareWithSimulation(const CheckDesign& in, char sep, int samplesPerPeriod,
                                           const SolverLimits& limits, const MainsTolerance& mains)
{
    SimulationComparison check;
    check.separator = sep;
    check.mains = mains;
    const SimulationResult r = SimulateRectifier(in.circuit, in.parameters(), samplesPerPeriod,
                                                 CheckCorners(mains), limits);
    if (!r.ok) {
        check.state = SimulationComparison::State::OutsideModel;
        check.checkError = OutsideModelText(r.error, sep);
        check.message =
            QCoreApplication::translate("SimulationComparison", "Схема поза моделлю: ") +
            check.checkError;
        return check;
    }
    check.state = SimulationComparison::State::Checked;
    check.hasFigures = true;
    check.figures = r.figures;
    check.waveforms = r.waveforms;
    check.meanOutput = r.figures.U0;
    if (!r.conducts)
        check.message = QCoreApplication::translate(
            "SimulationComparison", "Діоди ніколи не відкриваються: струмів немає, U0 = 0.");

    const SimulationFigures& f = r.figures;
    const QString low = QCoreApplication::translate("SimulationComparison", " (мережа ") +
                        MainsChange(mains.low, false, sep) + U(", C ") +
                        CornerChange(kCapacitanceLowFactor, sep) + U(")");
    const QString high = QCoreApplication::translate("SimulationComparison", " (мережа ") +
                         MainsChange(mains.high, true, sep) + U(")");
    check.rows = {
        Row(Quantity::U0, in.U0, f, sep),
        Row(Quantity::Kp, in.Kp0, f, sep),
        Row(Quantity::RipplePP, std::nullopt, f, sep),
        Row(Quantity::DiodePeak, in.Im, f, sep),
        Row(Quantity::DiodePeakEstimate, in.DIm, f, sep),
        Row(Quantity::DiodeMean, in.DIsr, f, sep),
        Row(Quantity::DiodeRms, std::nullopt, f, sep),
        Row(Quantity::ReversePeak, in.Uobr, f, sep),
        Row(Quantity::ReversePeakEstimate, in.DUobr, f, sep),
        Row(Quantity::WindingRms, in.I2, f, sep),
        Row(Quantity::CapacitorRms, std::nullopt, f, sep),
        Row(Quantity::VA, std::nullopt, f, sep),
        Row(Quantity::SurgePeak, std::nullopt, f, sep),
        Row(Quantity::U0min, std::nullopt, f, sep, low),
        Row(Quantity::Kpmax, std::nullopt, f, sep, low),
        Row(Quantity::U0max, std::nullopt, f, sep, high),
        Row(Quantity::ReverseMax, std::nullopt, f, sep, high),
    };
    const bool exactConverged = AddExactRows(check, in, sep, limits);
    if (!r.converged || !exactConverged)
        AddLine(check.message, NotConvergedText());
    return check;
}

}  // namespace zelmarith
