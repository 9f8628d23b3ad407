// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/placement.h"

#include <algorithm>

QPoint zelmarith::PlaceOnMonitor(const QRect& monitor, QPoint relative, QSize outer)
{
    const int left = std::min(relative.x(), monitor.width() - outer.width());
    const int top = std::min(relative.y(), monitor.height() - outer.height());
    return monitor.topLeft() + QPoint(std::max(left, 0), std::max(top, 0));
}
