// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulation/checkwindowcontroller.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "numfield/numfield.h"
#include "schematic/schematic.h"
#include "simulation/checkwindowloader.h"
#include "widgets/placement.h"

using namespace Qt::StringLiterals;

namespace {

// Points of the plots per period: a smooth curve at the plots' width of some 300 pixels.
constexpr int kSamplesPerPeriod = 200;

// The schematic of the check shown: the circuit of the run checked with its circuit model when
// the check has figures; otherwise the circuit alone (of the last run, or the bridge that a new
// window shows before any run), the check's own line saying why there are no values.
zelmarith::SchematicValues SchematicFor(const std::optional<zelmarith::RunRecord>& run,
                                        const zelmarith::SimulationComparison& check)
{
    using State = zelmarith::SimulationComparison::State;
    const char separator = zelmarith::DecimalSeparator();
    if (check.state == State::Checked && run)
        return zelmarith::SchematicValuesOf(zelmarith::DesignToSimulateFromRun(*run), separator);
    zelmarith::SchematicValues values;
    values.circuit = run ? run->circuit : zelmarith::Circuit::Bridge;
    values.separator = separator;
    values.note = check.state == State::OutsideModel
                      ? u"Значень немає: схема з такими величинами не існує"_s
                      : u"Значень немає: немає вдалого розрахунку"_s;
    return values;
}

}  // namespace

CheckWindowController::CheckWindowController(QWidget* mainWindow, LatestRun latestRun,
                                             QObject* parent)
    : QObject(parent), mainWindow_(mainWindow), latestRun_(std::move(latestRun))
{
}

CheckWindowController::~CheckWindowController()
{
    // The window sends events to its filter while it is being destroyed; by then it is no
    // longer a whole view to be asked anything.
    if (view_)
        view_->widget()->removeEventFilter(this);
}

QWidget* CheckWindowController::window() const { return view_ ? view_->widget() : nullptr; }

bool CheckWindowController::isShown() const
{
    QWidget* w = window();
    return w && w->isVisible() && !w->isMinimized();
}

bool CheckWindowController::showFromMenu()
{
    if (!view_) {
        QString error;
        view_ = zelmarith::CreateCheckWindow(&error);
        if (!view_) {
            QMessageBox::warning(mainWindow_, u"Моделювання"_s,
                                 u"Вікно моделювання не завантажилось: "_s + error);
            return false;
        }
        view_->widget()->installEventFilter(this);
    }
    QWidget* w = view_->widget();
    if (!placed_) {
        placed_ = true;
        placeBeside();
    }
    if (w->isMinimized())
        w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    w->show();
    w->raise();
    w->activateWindow();
    if (stale_)
        checkCurrentState();
    return true;
}

// Right of the main window if it fits on its monitor, else left of it, else as far right as
// the monitor allows; the top edges level.
void CheckWindowController::placeBeside()
{
    QWidget* w = view_->widget();
    QScreen* screen =
        mainWindow_->screen() ? mainWindow_->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect monitor = screen->availableGeometry();
    const QRect main = mainWindow_->frameGeometry();
    // The frame of a window never shown is not known yet; the main window's is the estimate.
    const QMargins frame(mainWindow_->geometry().left() - main.left(),
                         mainWindow_->geometry().top() - main.top(),
                         main.right() - mainWindow_->geometry().right(),
                         main.bottom() - mainWindow_->geometry().bottom());
    const QSize outer = w->size().grownBy(frame);
    int x = main.right() + 1;
    if (x + outer.width() > monitor.right() + 1 && main.left() - outer.width() >= monitor.left())
        x = main.left() - outer.width();
    const QPoint relative(x - monitor.left(), main.top() - monitor.top());
    w->move(zelmarith::PlaceOnMonitor(monitor, relative, outer));
}

bool CheckWindowController::eventFilter(QObject* watched, QEvent* event)
{
    // Restored from a minimised state: check what happened while it was minimised.
    if (event->type() == QEvent::WindowStateChange && watched == window() && stale_ && isShown())
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (stale_ && isShown())
                    checkCurrentState();
            },
            Qt::QueuedConnection);
    return QObject::eventFilter(watched, event);
}

void CheckWindowController::outermostRunEnded(const zelmarith::RunRecord& run)
{
    stale_ = true;
    if (!isShown())
        return;  // hidden: a keystroke costs what it did without the check
    check(run);
}

void CheckWindowController::checkCurrentState()
{
    const std::optional<zelmarith::RunRecord> run = latestRun_ ? latestRun_() : std::nullopt;
    if (run)
        check(*run);
    else {
        checkedRun_.reset();
        present(zelmarith::NoRunComparison());
    }
}

void CheckWindowController::check(const zelmarith::RunRecord& run)
{
    checkedRun_ = run;
    if (run.failed()) {
        present(zelmarith::FailedRunComparison(QString::fromStdString(run.failure)));
        return;
    }
    // From the run's own record, not from the rounded texts of the fields.
    ++simulations_;
    present(zelmarith::CompareWithSimulation(zelmarith::DesignToSimulateFromRun(run),
                                             zelmarith::DecimalSeparator(), kSamplesPerPeriod));
}

void CheckWindowController::present(zelmarith::SimulationComparison check)
{
    check_ = std::move(check);
    stale_ = false;
    if (!view_)
        return;
    view_->present(check_);
    const zelmarith::SchematicValues schematic = schematicShown();
    view_->presentSchematic(zelmarith::SchematicPicture(schematic),
                            zelmarith::DescribeSchematic(schematic));
}

zelmarith::SchematicValues CheckWindowController::schematicShown() const
{
    return SchematicFor(checkedRun_, check_);
}
