// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/checkwindowplacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QWidget>

#include "widgets/placement.h"

using namespace Qt::StringLiterals;

namespace zelmarith {

void CheckWindowPlacement::placeFirst(QWidget* window, QWidget* mainWindow)
{
    placed_ = true;
    designedSize_ = window->size();
    place(window, mainWindow);
}

void CheckWindowPlacement::place(QWidget* w, QWidget* mainWindow) const
{
    QScreen* screen =
        mainWindow->screen() ? mainWindow->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect monitor = screen->availableGeometry();
    const QRect main = mainWindow->frameGeometry();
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
    const QRect outer = PlaceBeside(monitor, main, designedSize_.expandedTo(least).grownBy(frame),
                                    least.grownBy(frame));
    // By the client area: before the window manager has framed it, a move() of the frame
    // puts the client there, and the title bar above it off the screen.
    w->setGeometry(outer.marginsRemoved(frame));
}

}  // namespace zelmarith
