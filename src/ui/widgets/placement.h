// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Placing a window on a monitor; pure geometry, no widgets.
#include <QPoint>
#include <QRect>
#include <QSize>

namespace zelmarith {

// Where a window whose outer frame has the size `outer` goes on the monitor `monitor` to keep
// `relative`, its outer top-left relative to the monitor's top-left: moved left and up as far
// as needed to stay within the right and bottom edges, but not past the left and top ones.
QPoint PlaceOnMonitor(const QRect& monitor, QPoint relative, QSize outer);

}  // namespace zelmarith
