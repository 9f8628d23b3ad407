// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's icon: 32 x 32 in 16 colours, kept as XPM text (zelmarith.xpm).
#include <QIcon>
#include <QImage>

namespace zelmarith {

QImage ApplicationIconImage();
QIcon ApplicationIcon();

}  // namespace zelmarith
