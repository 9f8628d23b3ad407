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
    // Placed again, as its content now needs.
    void place(QWidget* window, QWidget* mainWindow) const;

private:
    bool placed_ = false;
    QSize designedSize_;  // the window's own size, before it was first placed
};

}  // namespace zelmarith
