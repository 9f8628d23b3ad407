// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/checkwindowplacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QWidget>
#include <algorithm>

#include "widgets/placement.h"

using namespace Qt::StringLiterals;

namespace zelmarith {

void CheckWindowPlacement::placeFirst(QWidget* window, QWidget* mainWindow)
{
    placed_ = true;
    designedSize_ = window->size();
    moveMain_ = true;
    unframed_ = true;
    placeNow(window, mainWindow);
}

void CheckWindowPlacement::framed(QWidget* w)
{
    const QRect frame = w->frameGeometry();
    if (!unframed_ || !w->isVisible() || frame == w->geometry())
        return;
    unframed_ = false;
    QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect monitor = screen->availableGeometry();
    if (monitor.contains(frame))
        return;
    const QMargins margins(w->geometry().left() - frame.left(), w->geometry().top() - frame.top(),
                           frame.right() - w->geometry().right(),
                           frame.bottom() - w->geometry().bottom());
    QRect inside(frame.topLeft(), frame.size().boundedTo(monitor.size()));
    inside.moveLeft(
        std::clamp(inside.left(), monitor.left(), monitor.right() + 1 - inside.width()));
    inside.moveTop(std::clamp(inside.top(), monitor.top(), monitor.bottom() + 1 - inside.height()));
    w->setGeometry(inside.marginsRemoved(margins));
}

void CheckWindowPlacement::place(QWidget* window, QWidget* mainWindow)
{
    placeNow(window, mainWindow);
    moveMain_ = false;
}

void CheckWindowPlacement::placeNow(QWidget* w, QWidget* mainWindow)
{
    QScreen* screen =
        mainWindow->screen() ? mainWindow->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect monitor = screen->availableGeometry();
    QRect main = mainWindow->frameGeometry();
    // The frame of a window never shown is not known yet; the main window's is the estimate.
    const QMargins frame(mainWindow->geometry().left() - main.left(),
                         mainWindow->geometry().top() - main.top(),
                         main.right() - mainWindow->geometry().right(),
                         main.bottom() - mainWindow->geometry().bottom());
    // The window as designed where there is room; smaller down to what its content needs,
    // and smaller still on a small monitor, where its content scrolls.
    // Measured as it will be shown: the style and the fonts set the content's sizes.
    w->ensurePolished();
    QSize least = w->minimumSizeHint();
    if (const auto* scroll = w->findChild<QScrollArea*>(u"ScrollWindow"_s);
        scroll && scroll->widget())
        least = scroll->widget()->minimumSizeHint();
    const QSize wanted = designedSize_.expandedTo(least).grownBy(frame);
    QSize leastOuter = least.grownBy(frame);
    // Beside the main window, never over it, where the monitor has room for both: the main
    // window moves aside as far as the window as designed needs (the first time only).
    if (moveMain_) {
        const QPoint moved = MakeRoomBeside(monitor, main, wanted.width());
        if (moved != main.topLeft()) {
            mainWindow->move(moved);
            main.moveTopLeft(moved);
        }
    }
    // Narrower than its content beside the main window rather than over its results, down to
    // a width whose pages still scroll to their fields.
    const int room =
        std::max(monitor.x() + monitor.width() - (main.x() + main.width()), main.x() - monitor.x());
    if (room < leastOuter.width() && room >= kNarrowestBeside)
        leastOuter.setWidth(room);
    const QRect outer = PlaceBeside(monitor, main, wanted, leastOuter);
    // By the client area: before the window manager has framed it, a move() of the frame
    // puts the client there, and the title bar above it off the screen.
    w->setGeometry(outer.marginsRemoved(frame));
}

}  // namespace zelmarith
