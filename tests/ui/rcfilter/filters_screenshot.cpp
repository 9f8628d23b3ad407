// SPDX-License-Identifier: GPL-3.0-or-later
// Saves a picture of the filters dialog after one calculation, frame included where a window
// manager draws one: filters_screenshot OUT.png (run under an X server, e.g. Xvfb + openbox).
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "numfield/numfield.h"
#include "widgets/tedit.h"
#include "filters/tpagesdlg1.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: filters_screenshot OUT.png\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    zelmarith::SetDecimalSeparator(',');

    TPagesDlg1 dialog;
    dialog.showFromMenu();
    if (!QTest::qWaitForWindowExposed(&dialog))
        return 1;
    const auto type = [](QLineEdit* edit, const QString& text) {
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, text);
    };
    type(dialog.EditR, "4,7");
    type(dialog.ComboBoxKR->lineEdit(), "kilo");
    type(dialog.EditC, "2,2");
    type(dialog.ComboBoxKC->lineEdit(), "nano");
    QTest::mouseClick(dialog.Button1, Qt::LeftButton);
    QTest::qWait(500);  // let the window manager settle the frame

    QPixmap picture;
    if (QGuiApplication::platformName() == "offscreen") {
        picture = dialog.grab();
    } else {
        const QRect frame = dialog.frameGeometry();
        picture =
            dialog.screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    }
    if (!picture.save(out)) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
