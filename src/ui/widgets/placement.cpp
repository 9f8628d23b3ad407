// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/placement.h"

#include <algorithm>

QPoint zelmarith::PlaceOnMonitor(const QRect& monitor, QPoint relative, QSize outer)
{
    const int left = std::min(relative.x(), monitor.width() - outer.width());
    const int top = std::min(relative.y(), monitor.height() - outer.height());
    return monitor.topLeft() + QPoint(std::max(left, 0), std::max(top, 0));
}

QRect zelmarith::PlaceBeside(const QRect& monitor, const QRect& main, QSize wanted, QSize least)
{
    const int leastWidth = std::min(least.width(), monitor.width());
    const int rightRoom = monitor.x() + monitor.width() - (main.x() + main.width());
    const int leftRoom = main.x() - monitor.x();
    int width = 0, x = 0;
    if (rightRoom >= leastWidth) {
        width = std::min(wanted.width(), rightRoom);
        x = main.x() + main.width();
    } else if (leftRoom >= leastWidth) {
        width = std::min(wanted.width(), leftRoom);
        x = main.x() - width;
    } else {
        width = std::min(wanted.width(), leastWidth);
        x = rightRoom >= leftRoom ? monitor.x() + monitor.width() - width : monitor.x();
    }
    const int height = std::min(wanted.height(), monitor.height());
    const int y = std::clamp(main.y(), monitor.y(), monitor.y() + monitor.height() - height);
    return QRect(x, y, width, height);
}

QPoint zelmarith::MakeRoomBeside(const QRect& monitor, const QRect& main, int width)
{
    const int rightRoom = monitor.x() + monitor.width() - (main.x() + main.width());
    const int leftRoom = main.x() - monitor.x();
    if (rightRoom >= width || leftRoom >= width)
        return main.topLeft();
    if (rightRoom >= leftRoom)
        return main.topLeft() - QPoint(std::clamp(width - rightRoom, 0, std::max(leftRoom, 0)), 0);
    return main.topLeft() + QPoint(std::clamp(width - leftRoom, 0, std::max(rightRoom, 0)), 0);
}
