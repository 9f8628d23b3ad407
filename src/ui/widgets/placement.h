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

// The outer frame of a window placed beside the window whose outer frame is `main`, on the
// monitor's available area `monitor`. It takes the size `wanted` where the room allows and
// shrinks to the room beside the main window, down to `least`; it never leaves the monitor
// (where the monitor is smaller than `least`, neither is the window: its content scrolls).
// Right of the main window where `least` fits there, else left of it; where neither side has
// room for `least`, `least` wide at the monitor's edge on the wider side, covering as little
// of the main window as it can. Its top is the main window's, moved up as far as the monitor's
// bottom edge asks.
QRect PlaceBeside(const QRect& monitor, const QRect& main, QSize wanted, QSize least);

// Where the main window whose outer frame is `main` moves (its outer top-left) so that a window
// `width` wide fits beside it on `monitor` without covering it: towards the edge it is nearer,
// as far as that needs and never off the monitor, its top kept; where it stands when a side
// already has the room.
QPoint MakeRoomBeside(const QRect& monitor, const QRect& main, int width);

}  // namespace zelmarith
