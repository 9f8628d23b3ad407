// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the check window stands: beside the main window on its monitor, within the monitor's
// available area (widgets/placement's PlaceBeside), at its own size where there is room.
#include <QSize>

class QWidget;

namespace zelmarith {

class CheckWindowPlacement {
public:
    bool placed() const { return placed_; }
    // The first placing: the window's size as made is the size it keeps where there is room.
    void placeFirst(QWidget* window, QWidget* mainWindow);
    // Placed again, as its content now needs; the end of the first showing.
    void place(QWidget* window, QWidget* mainWindow);

    // Once the window manager has framed the window first placed (a move or a resize of it
    // with its frame known), the frame as it is kept inside the monitor: a frame of its own may
    // be larger than the main window's, which was the estimate.
    void framed(QWidget* window);

    // Beside a main window with less room than its content needs, it is narrower (the
    // content scrolls) down to this outer width, rather than over the main window.
    static constexpr int kNarrowestBeside = 420;

private:
    void placeNow(QWidget* window, QWidget* mainWindow);

    bool placed_ = false;
    bool moveMain_ = false;  // during the first showing: the main window may move aside
    bool unframed_ = false;  // first placed by an estimate of its frame
    QSize designedSize_;     // the window's own size, before it was first placed
};

}  // namespace zelmarith
