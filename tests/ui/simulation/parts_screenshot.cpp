// SPDX-License-Identifier: GPL-3.0-or-later
// Saves a picture of the check window's parts page for the main window's initial entries with
// the suggested parts: parts_screenshot OUT.png (offscreen or under an X server).
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <cstdio>

#include "app/appservices.h"
#include "numfield/numfield.h"
#include "mainwindow/tform1.h"
#include "check/checkwindowcontroller.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: parts_screenshot OUT.png\n");
        return 2;
    }
    zelmarith::SetDecimalSeparator(',');
    zelmarith::AppServices services(nullptr);
    TForm1& form = services.mainWindow();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    CheckWindowController& check = services.checkWindow();
    form.buttonRaschet()->click();
    if (!check.suggestFromMenu() || !QTest::qWaitForWindowExposed(check.window()))
        return 1;
    check.window()->resize(1180, 760);
    QTest::qWait(300);
    if (!check.window()->grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
