// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/appicon.h"

#include <QPixmap>

#include "app/zelmarith.xpm"

namespace zelmarith {

QImage ApplicationIconImage() { return QImage(zelmarith_xpm); }

QIcon ApplicationIcon() { return QIcon(QPixmap::fromImage(ApplicationIconImage())); }

}  // namespace zelmarith
