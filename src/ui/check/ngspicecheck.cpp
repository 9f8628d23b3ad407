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
#include "check/simulationcomparison.h"

using namespace Qt::StringLiterals;

namespace zelmarith {

namespace {

using SpiceRow = CheckWindowView::SpiceRow;
using NgspiceState = CheckWindowView::NgspiceState;

QString NgspiceMissingText()
{
    return u"ngspice не встановлено: sudo apt install "_s + QString::fromLatin1(kNgspicePackage);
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
        return QString::fromStdString(QuantityCaption(q->id));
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
        view_->showNgspiceState(NgspiceState::Running, u"Скасувати"_s);
    else if (QStandardPaths::findExecutable(u"ngspice"_s).isEmpty())
        view_->showNgspiceState(NgspiceState::Missing, NgspiceMissingText());
    else
        view_->showNgspiceState(NgspiceState::Ready, u"Перевірити в ngspice"_s);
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
        stop(u"Схема змінилась: перевірку в ngspice зупинено."_s);
    else
        line_.clear();
    showLine(line_, !line_.isEmpty(), &none);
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
        stop(u"Перевірку в ngspice скасовано."_s);
    else
        start();
}

void NgspiceCheck::start()
{
    const QString program = QStandardPaths::findExecutable(u"ngspice"_s);
    updateState();
    if (program.isEmpty()) {
        showLine(NgspiceMissingText(), true);
        return;
    }
    const std::optional<NetlistDesign> design = design_();
    if (!design) {
        showLine(NoDesignText(), true);
        return;
    }
    const SpiceNetlistResult netlist = SpiceNetlist(*design);
    if (netlist.error) {
        showLine(
            u"Схема поза моделлю: "_s + QString::fromStdString(NetlistErrorMessage(*netlist.error)),
            true);
        return;
    }
    if (const QString reason = runner_->start(program, netlist.netlist, limitMs_);
        !reason.isEmpty()) {
        showLine(QCoreApplication::translate("NgspiceCheck",
                                             "Тимчасовий файл для ngspice не записано: %1.")
                     .arg(reason),
                 true);
        return;
    }
    checked_ = design;
    showLine(u"ngspice рахує…"_s, false);
    updateState();
}

void NgspiceCheck::stop(const QString& line)
{
    if (!runner_->running())
        return;
    runner_->stop();
    showLine(line, true);
    updateState();
    emit ended();
}

void NgspiceCheck::finished(const NgspiceOutcome& outcome)
{
    updateState();
    const char sep = DecimalSeparator();
    if (!outcome.failure.isEmpty()) {
        showLine(outcome.failure, true);
    } else {
        const SpiceMeasures& measures = outcome.measures;
        if (!measures.complete()) {
            QStringList missing;
            for (const std::string& name : measures.missing)
                missing << QString::fromStdString(name);
            showLine(u"ngspice не надрукував величин "_s + missing.join(u", "_s) +
                         u"; таблицю не змінено."_s,
                     true);
        } else {
            const SimulationResult engine = SimulateRectifier(checked_->circuit, checked_->p, 0);
            std::vector<SpiceRow> rows;
            QStringList beyond;
            for (const SpiceComparison& c : CompareWithEngine(engine.figures, measures)) {
                SpiceRow row;
                row.quantity = QuantityOfMeasure(c.name);
                row.engine = SpiceFigure(c.engine, sep);
                row.ngspice = c.spice ? SpiceFigure(*c.spice, sep) : u"—"_s;
                row.difference = c.difference ? FigureText(*c.difference * 100, sep) : u"—"_s;
                row.beyondTolerance = !c.agrees;
                if (!c.agrees) {
                    row.difference += u", поза ±"_s + FigureText(c.tolerance * 100, sep);
                    beyond << row.quantity;
                }
                rows.push_back(row);
            }
            const QString time =
                measures.analysisSeconds
                    ? u" Аналіз тривав "_s + FigureText(*measures.analysisSeconds, sep) + u" с."_s
                    : QString();
            if (beyond.isEmpty())
                showLine(u"ngspice підтверджує модель програми: U0 у межах ±"_s +
                             FigureText(kSpiceU0Tolerance * 100, sep) + u" %, решта у межах ±"_s +
                             FigureText(kSpiceTolerance * 100, sep) + u" %."_s + time,
                         false, &rows);
            else
                showLine(u"ngspice розходиться з моделлю програми понад допуск: "_s +
                             beyond.join(u"; "_s) + u"."_s + time,
                         true, &rows);
        }
    }
    emit ended();
}

}  // namespace zelmarith
