// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulation/checkwindowcontroller.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "numfield/numfield.h"
#include "rectifier/tform1.h"
#include "schematic/schematic.h"
#include "simulation/checkwindowloader.h"
#include "widgets/placement.h"

using namespace Qt::StringLiterals;

CheckWindowController* SimulationCheck1 = nullptr;

namespace {

// Points of the plots per period: a smooth curve at the plots' width of some 300 pixels.
constexpr int kSamplesPerPeriod = 200;

// The schematic of the check shown: the circuit of the last run with its circuit model when
// the check has figures; otherwise the circuit alone (that of the window before any run), the
// check's own line saying why there are no values.
zelmarith::SchematicValues SchematicFor(const TForm1& form,
                                        const zelmarith::SimulationComparison& check)
{
    using State = zelmarith::SimulationComparison::State;
    const char separator = zelmarith::DecimalSeparator();
    if (check.state == State::Checked)
        return zelmarith::SchematicValuesOf(
            zelmarith::DesignToSimulateFromQuantities(zelmarith::CurrentRectifierQuantities(),
                                                      form.lastRunScheme(), form.lastRunMode()),
            separator);
    zelmarith::SchematicValues values;
    values.circuit = zelmarith::CircuitFromIndex(
        check.state == State::NoRun ? form.schemeIndex() : form.lastRunScheme());
    values.separator = separator;
    values.note = check.state == State::OutsideModel
                      ? u"Значень немає: схема з такими величинами не існує"_s
                      : u"Значень немає: немає вдалого розрахунку"_s;
    return values;
}

}  // namespace

CheckWindowController::CheckWindowController(TForm1* form, QObject* parent)
    : QObject(parent), form_(form)
{
    connect(form_, &TForm1::outermostRunEnded, this, &CheckWindowController::outermostRunEnded);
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
            QMessageBox::warning(form_, u"Моделювання"_s,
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
    QScreen* screen = form_->screen() ? form_->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect monitor = screen->availableGeometry();
    const QRect main = form_->frameGeometry();
    // The frame of a window never shown is not known yet; the main window's is the estimate.
    const QMargins frame(
        form_->geometry().left() - main.left(), form_->geometry().top() - main.top(),
        main.right() - form_->geometry().right(), main.bottom() - form_->geometry().bottom());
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

void CheckWindowController::outermostRunEnded(bool succeeded, const QString& message)
{
    stale_ = true;
    if (!isShown())
        return;  // hidden: a keystroke costs what it did without the check
    if (succeeded)
        checkCurrentState();
    else
        present(zelmarith::FailedRunComparison(message));
}

void CheckWindowController::checkCurrentState()
{
    switch (form_->lastOutcome()) {
    case TForm1::RunOutcome::None:
        present(zelmarith::NoRunComparison());
        return;
    case TForm1::RunOutcome::Failed:
        present(zelmarith::FailedRunComparison(form_->lastFailure()));
        return;
    case TForm1::RunOutcome::Succeeded:
        break;
    }
    // From the run's own record, not from the rounded texts of the fields.
    const zelmarith::DesignToSimulate input = zelmarith::DesignToSimulateFromQuantities(
        zelmarith::CurrentRectifierQuantities(), form_->lastRunScheme(), form_->lastRunMode());
    ++simulations_;
    present(
        zelmarith::CompareWithSimulation(input, zelmarith::DecimalSeparator(), kSamplesPerPeriod));
}

void CheckWindowController::present(zelmarith::SimulationComparison check)
{
    check_ = std::move(check);
    stale_ = false;
    if (!view_)
        return;
    view_->present(check_);
    const zelmarith::SchematicValues schematic = SchematicFor(*form_, check_);
    view_->presentSchematic(zelmarith::SchematicPicture(schematic),
                            zelmarith::DescribeSchematic(schematic));
}
