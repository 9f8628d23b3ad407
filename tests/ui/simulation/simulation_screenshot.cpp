// SPDX-License-Identifier: GPL-3.0-or-later
// Saves a picture of the main window with the check window beside it, after one run on the
// main window's initial entries: simulation_screenshot OUT.png [en] (under an X server with a
// window manager, e.g. Xvfb + openbox; on the offscreen platform the two grabs side by side);
// with "en", in English.
#include <QApplication>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <cstdio>

#include "app/appservices.h"
#include "app/language.h"
#include "numfield/numfield.h"
#include "mainwindow/tform1.h"
#include "check/checkwindowcontroller.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 2 && !(argc == 3 && qstrcmp(argv[2], "en") == 0)) {
        std::fprintf(stderr, "usage: simulation_screenshot OUT.png [en]\n");
        return 2;
    }
    zelmarith::SetDecimalSeparator(argc == 3 ? '.' : ',');
    if (argc == 3)
        zelmarith::SetLanguage(zelmarith::Language::English);
    // The windows as the program makes them, the main window with its menu.
    zelmarith::AppServices services(nullptr);
    TForm1& form = services.mainWindow();
    form.move(10, 10);
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    QTest::qWait(500);  // the window manager's frame and place for it, beside which the check goes
    CheckWindowController& check = services.checkWindow();
    form.buttonRaschet()->click();
    if (!check.showFromMenu() || !QTest::qWaitForWindowExposed(check.window()))
        return 1;
    QTest::qWait(700);  // let the window manager settle the frames

    QPixmap picture;
    QWidget* w = check.window();
    if (QGuiApplication::platformName() == "offscreen") {
        const QPixmap a = form.grab(), b = w->grab();
        picture = QPixmap(a.width() + 8 + b.width(), std::max(a.height(), b.height()));
        picture.fill(Qt::white);
        QPainter p(&picture);
        p.drawPixmap(0, 0, a);
        p.drawPixmap(a.width() + 8, 0, b);
    } else {
        const QRect both = form.frameGeometry().united(w->frameGeometry());
        picture = form.screen()->grabWindow(0, both.x(), both.y(), both.width(), both.height());
    }
    if (!picture.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
