// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's windows as main() makes them, without the event loop: the main window with
// its menu, shown; the filters dialog, hidden; the check window's controller. The main window
// becomes the application's main window when the test runs a ZelmarithApplication.
#include <QApplication>
#include <memory>

#include "app/appservices.h"
#include "app/zelmarithapp.h"

namespace zelmarith::test {

inline std::unique_ptr<AppServices> StartApp()
{
    return std::make_unique<AppServices>(qobject_cast<ZelmarithApplication*>(qApp));
}

}  // namespace zelmarith::test
