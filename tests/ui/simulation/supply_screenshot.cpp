// SPDX-License-Identifier: GPL-3.0-or-later
// Saves pictures of the check window's regulator tab and of the regulated supply's schematic,
// for the main window's initial entries with the suggested parts and a regulator:
// supply_screenshot TAB.png SCHEMATIC.png [REGULATOR [UOUT]] (offscreen or under an X server).
// The regulator is a name of the built-in table, 7812 unless given; UOUT is the LM317's.
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <cstdio>

#include "app/appservices.h"
#include "numfield/numfield.h"
#include "parts/regulator.h"
#include "mainwindow/tform1.h"
#include "schematic/schematic.h"
#include "check/checkwindowcontroller.h"
#include "check/supplypage.h"
#include "check/supplyview.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: supply_screenshot TAB.png SCHEMATIC.png [REGULATOR [UOUT]]\n");
        return 2;
    }
    zelmarith::SetDecimalSeparator(',');
    zelmarith::AppServices services(nullptr);
    TForm1& form = services.mainWindow();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    CheckWindowController& check = services.checkWindow();
    form.buttonRaschet()->click();
    zelmarith::RegulatorTexts supply = zelmarith::DefaultRegulatorTexts(',');
    supply.regulator = argc > 3 ? argv[3] : "7812";
    if (const zelmarith::RegulatorPart* part = zelmarith::FindRegulator(supply.regulator))
        zelmarith::PutRegulator(supply, *part, ',');
    if (argc > 4)
        supply[zelmarith::RegulatorEntry::Uout] = argv[4];
    check.setRegulatorTexts(supply);
    if (!check.suggestFromMenu() || !QTest::qWaitForWindowExposed(check.window()))
        return 1;
    check.view()->supplyPage()->showTab();
    check.window()->resize(1180, 820);
    QTest::qWait(300);
    if (!check.window()->grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    if (!zelmarith::SchematicImage(check.schematicShown(), 96)
             .save(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
