// SPDX-License-Identifier: GPL-3.0-or-later
// Saves a picture of the check window's schematic tab after the ngspice check of the main
// window's initial design: ngspice_screenshot OUT.png (ngspice on PATH).
#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <cstdio>

#include "app/appservices.h"
#include "numfield/numfield.h"
#include "mainwindow/tform1.h"
#include "check/checkwindowcontroller.h"
#include "spice/measures.h"

using namespace Qt::StringLiterals;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: ngspice_screenshot OUT.png\n");
        return 2;
    }
    zelmarith::SetDecimalSeparator(',');
    zelmarith::AppServices services(nullptr);
    TForm1& form = services.mainWindow();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    CheckWindowController& check = services.checkWindow();
    form.buttonRaschet()->click();
    if (!check.showFromMenu() || !QTest::qWaitForWindowExposed(check.window()))
        return 1;
    QWidget* w = check.window();
    w->findChild<QTabWidget*>(u"TabsCheck"_s)->setCurrentIndex(1);
    QSignalSpy ended(&check, &CheckWindowController::ngspiceEnded);
    w->findChild<QPushButton*>(u"ButtonNgspice"_s)->click();
    if (!ended.wait(zelmarith::kNgspiceTimeLimitSeconds * 1000)) {
        std::fprintf(stderr, "ngspice did not end\n");
        return 1;
    }
    QTest::qWait(300);
    if (!w->grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    std::printf("%s\n", qPrintable(check.ngspiceLine()));
    return 0;
}
