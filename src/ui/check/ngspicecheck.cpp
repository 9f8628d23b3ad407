// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/ngspicecheck.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QStringList>
#include <cmath>
#include <string>
#include <string_view>

#include "numfield/numfield.h"
#include "check/checkexporter.h"
#include "check/ngspicerunner.h"
#include "simulation/quantities.h"
#include "text/entrytexts.h"
#include "text/messages.h"
#include "check/simulationcomparison.h"

using namespace Qt::StringLiterals;

namespace zelmarith {

namespace {

using SpiceRow = CheckWindowView::SpiceRow;
using NgspiceState = CheckWindowView::NgspiceState;

QString NgspiceMissingText()
{
    return QCoreApplication::translate("NgspiceCheck",
                                       "ngspice не встановлено: sudo apt install ") +
           QString::fromLatin1(kNgspicePackage);
}

bool SameDesign(const NetlistDesign& a, const NetlistDesign& b)
{
    const SimulationParameters &p = a.p, &q = b.p;
    return a.circuit == b.circuit && a.rT == b.rT && p.U2hh == q.U2hh && p.Rtr == q.Rtr &&
           p.DUpr == q.DUpr && p.C0uF == q.C0uF && p.Rn == q.Rn && p.F == q.F;
}

QString QuantityOfMeasure(std::string_view name)
{
    if (const QuantityInfo* q = MeasuredQuantity(name))
        return text::QuantityCaption(q->id);
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

// Six digits: agreement to 1e-3 shows in them.
QString SpiceFigure(double value, char separator)
{
    if (!std::isfinite(value))
        return u"—"_s;
    return QString::fromStdString(FormatGeneral(value, kSpiceDigits, separator));
}

}  // namespace

NgspiceCheck::NgspiceCheck(DesignSource design, QObject* parent)
    : QObject(parent), design_(std::move(design)), runner_(std::make_unique<NgspiceRunner>())
{
    connect(runner_.get(), &NgspiceRunner::ended, this, &NgspiceCheck::finished);
}

// A run under way ends with its group, and its folder goes, without a signal.
NgspiceCheck::~NgspiceCheck() = default;

bool NgspiceCheck::running() const { return runner_->running(); }

void NgspiceCheck::updateState()
{
    if (!view_)
        return;
    if (runner_->running())
        view_->showNgspiceState(NgspiceState::Running,
                                QCoreApplication::translate("NgspiceCheck", "Скасувати"));
    else if (QStandardPaths::findExecutable(u"ngspice"_s).isEmpty())
        view_->showNgspiceState(NgspiceState::Missing, NgspiceMissingText());
    else
        view_->showNgspiceState(NgspiceState::Ready, QCoreApplication::translate(
                                                         "NgspiceCheck", "Перевірити в ngspice"));
}

void NgspiceCheck::designMayHaveChanged()
{
    // The ngspice figures are of the design they were run on.
    if (!checked_)
        return;
    const std::optional<NetlistDesign> shown = design_();
    if (shown && SameDesign(*shown, *checked_))
        return;
    checked_.reset();
    const std::vector<SpiceRow> none;
    if (runner_->running())
        stop(QT_TRANSLATE_NOOP("NgspiceCheck", "Схема змінилась: перевірку в ngspice зупинено."));
    else
        lineWords_ = nullptr;
    say(lineWords_, lineWords_ != nullptr, &none);
}

void NgspiceCheck::say(std::function<QString()> words, bool fault,
                       const std::vector<SpiceRow>* rows)
{
    lineWords_ = std::move(words);
    fault_ = fault;
    if (rows)
        tableWords_ = nullptr;  // finished() sets it again for a run's table
    showLine(lineWords_ ? lineWords_() : QString(), fault, rows);
}

void NgspiceCheck::showLine(const QString& line, bool fault, const std::vector<SpiceRow>* rows)
{
    line_ = line;
    if (view_)
        view_->presentNgspice(line, fault, rows);
}

void NgspiceCheck::button()
{
    if (runner_->running())
        stop(QT_TRANSLATE_NOOP("NgspiceCheck", "Перевірку в ngspice скасовано."));
    else
        start();
}

void NgspiceCheck::start()
{
    const QString program = QStandardPaths::findExecutable(u"ngspice"_s);
    updateState();
    if (program.isEmpty()) {
        say(NgspiceMissingText, true);
        return;
    }
    const std::optional<NetlistDesign> design = design_();
    if (!design) {
        say(NoDesignText, true);
        return;
    }
    const SpiceNetlistResult netlist = SpiceNetlist(*design, text::NetlistNoteText);
    if (netlist.error) {
        say(
            [error = *netlist.error] {
                return QCoreApplication::translate("NgspiceCheck", "Схема поза моделлю: ") +
                       text::NetlistErrorText(error);
            },
            true);
        return;
    }
    if (const QString reason = runner_->start(program, netlist.netlist, limitMs_);
        !reason.isEmpty()) {
        // The reason is the file writer's, worded when it failed.
        say(
            [reason] {
                return QCoreApplication::translate("NgspiceCheck",
                                                   "Тимчасовий файл для ngspice не записано: %1.")
                    .arg(reason);
            },
            true);
        return;
    }
    checked_ = design;
    say([] { return QCoreApplication::translate("NgspiceCheck", "ngspice рахує…"); }, false);
    updateState();
}

void NgspiceCheck::stop(const char* line)
{
    if (!runner_->running())
        return;
    runner_->stop();
    say([line] { return QCoreApplication::translate("NgspiceCheck", line); }, true);
    updateState();
    emit ended();
}

// The line and the table on a complete run, in the language of the moment.
NgspiceCheck::Worded NgspiceCheck::Word(const SimulationFigures& engine,
                                        const SpiceMeasures& measures)
{
    const char sep = DecimalSeparator();
    Worded w;
    if (!measures.complete()) {
        QStringList missing;
        for (const std::string& name : measures.missing)
            missing << QString::fromStdString(name);
        w.line = QCoreApplication::translate("NgspiceCheck", "ngspice не надрукував величин ") +
                 missing.join(u", "_s) +
                 QCoreApplication::translate("NgspiceCheck", "; таблицю не змінено.");
        w.fault = true;
        return w;
    }
    QStringList beyond;
    for (const SpiceComparison& c : CompareWithEngine(engine, measures)) {
        SpiceRow row;
        row.quantity = QuantityOfMeasure(c.name);
        row.engine = SpiceFigure(c.engine, sep);
        row.ngspice = c.spice ? SpiceFigure(*c.spice, sep) : u"—"_s;
        row.difference = c.difference ? FigureText(*c.difference * 100, sep) : u"—"_s;
        row.beyondTolerance = !c.agrees;
        if (!c.agrees) {
            row.difference += QCoreApplication::translate("NgspiceCheck", ", поза ±") +
                              FigureText(c.tolerance * 100, sep);
            beyond << row.quantity;
        }
        w.rows.push_back(row);
    }
    w.hasRows = true;
    const QString time = measures.analysisSeconds
                             ? QCoreApplication::translate("NgspiceCheck", " Аналіз тривав ") +
                                   FigureText(*measures.analysisSeconds, sep) +
                                   QCoreApplication::translate("NgspiceCheck", " с.")
                             : QString();
    w.fault = !beyond.isEmpty();
    if (beyond.isEmpty())
        w.line = QCoreApplication::translate("NgspiceCheck",
                                             "ngspice підтверджує модель програми: U0 у межах ±") +
                 FigureText(kSpiceU0Tolerance * 100, sep) +
                 QCoreApplication::translate("NgspiceCheck", " %, решта у межах ±") +
                 FigureText(kSpiceTolerance * 100, sep) + u" %."_s + time;
    else
        w.line = QCoreApplication::translate(
                     "NgspiceCheck", "ngspice розходиться з моделлю програми понад допуск: ") +
                 beyond.join(u"; "_s) + u"."_s + time;
    return w;
}

void NgspiceCheck::finished(const NgspiceOutcome& outcome)
{
    updateState();
    if (outcome.failure) {
        say([failure = *outcome.failure] { return NgspiceFailureText(failure); }, true);
    } else {
        const SimulationFigures engine =
            outcome.measures.complete()
                ? SimulateRectifier(checked_->circuit, checked_->p, 0).figures
                : SimulationFigures{};
        // Worded again from the same figures when the language changes.
        const std::function<Worded()> word = [engine, measures = outcome.measures] {
            return Word(engine, measures);
        };
        const Worded w = word();
        say([word] { return word().line; }, w.fault, w.hasRows ? &w.rows : nullptr);
        if (w.hasRows)
            tableWords_ = word;
    }
    emit ended();
}

void NgspiceCheck::languageChanged()
{
    updateState();
    if (!lineWords_ && !tableWords_)
        return;
    const std::optional<Worded> table =
        tableWords_ ? std::optional<Worded>(tableWords_()) : std::nullopt;
    showLine(lineWords_ ? lineWords_() : line_, fault_, table ? &table->rows : nullptr);
}

}  // namespace zelmarith
