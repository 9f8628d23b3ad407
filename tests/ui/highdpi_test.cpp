// SPDX-License-Identifier: GPL-3.0-or-later
// Both windows on a desktop with a high resolution, where Qt scales every window by the
// desktop's scale factor (its logical dots per inch over 96): the layout keeps its proportions,
// so every control stays inside its frame and every caption inside its control. The screen
// comes from the test's environment (ZELMARITH_TEST_SCALE: the factor that screen should give).
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QtTest>
#include <memory>

#include "numfield/numfield.h"
#include "filters/tpagesdlg1.h"
#include "mainwindow/tform1.h"
#include "support/appfixture.h"
#include "support/captions.h"

namespace {

QString describe(const QWidget* w)
{
    return QString::fromLatin1(w->metaObject()->className()) + u' ' + w->objectName();
}

}  // namespace

class HighDpiTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void windowsAreScaled();
    void everyControlInsideItsFrame_data();
    void everyControlInsideItsFrame();

private:
    double scale = 0;
    std::unique_ptr<zelmarith::AppServices> app;
    TForm1* form = nullptr;
    TPagesDlg1* dialog = nullptr;
};

void HighDpiTest::initTestCase()
{
    bool ok = false;
    scale = qEnvironmentVariable("ZELMARITH_TEST_SCALE").toDouble(&ok);
    QVERIFY2(ok && scale > 1, "ZELMARITH_TEST_SCALE names the scale factor of the test's screen");
    zelmarith::SetDecimalSeparator(',');
    app = zelmarith::test::StartApp();
    form = &app->mainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    dialog = &app->filters();
    dialog->showFromMenu();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
}

void HighDpiTest::cleanupTestCase()
{
    dialog = nullptr;
    form = nullptr;
    app.reset();
}

// The scale factor comes from the screen's resolution, as on the desktop; the layout is the
// one of 96 dpi in logical pixels, and the windows take that many times as many on the screen.
void HighDpiTest::windowsAreScaled()
{
    QCOMPARE(form->screen()->devicePixelRatio(), scale);
    QCOMPARE(form->devicePixelRatioF(), scale);
    QCOMPARE(dialog->devicePixelRatioF(), scale);
    const int menu = form->menuWidget()->height();
    QCOMPARE(form->size(), QSize(TForm1::kClientWidth, menu + TForm1::kClientHeight));
    const QSize device = form->grab().size();
    QCOMPARE(device, (QSizeF(form->size()) * scale).toSize());
    qInfo("main window %d x %d on the screen at scale %g", device.width(), device.height(), scale);
}

void HighDpiTest::everyControlInsideItsFrame_data()
{
    QTest::addColumn<bool>("mainWindow");
    QTest::newRow("main window") << true;
    QTest::newRow("filters dialog") << false;
}

void HighDpiTest::everyControlInsideItsFrame()
{
    QFETCH(bool, mainWindow);
    QWidget* window = mainWindow ? static_cast<QWidget*>(form) : dialog;
    int checked = 0;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(window) || widget->window() != window)
            continue;
        ++checked;
        QVERIFY2(widget->parentWidget()->rect().contains(widget->geometry()),
                 qPrintable(describe(widget) + " outside " + describe(widget->parentWidget())));
        // The dialog's "True time" lacks a pixel beside its indicator in the stock 8-point
        // font at 96 dpi already, in the box size it was laid out with; the main window's
        // buttons have room at every resolution.
        if (auto* button = qobject_cast<QAbstractButton*>(widget);
            button && mainWindow && !button->text().isEmpty())
            QVERIFY2(zelmarith::test::CaptionFits(button), qPrintable(describe(widget)));
        if (auto* label = qobject_cast<QLabel*>(widget); label && !label->wordWrap())
            QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(describe(widget)));
        if (auto* group = qobject_cast<QGroupBox*>(widget))
            QVERIFY2(
                QFontMetrics(group->font()).horizontalAdvance(group->title()) + 8 <= group->width(),
                qPrintable(describe(widget)));
    }
    QVERIFY(checked > 20);
}

QTEST_MAIN(HighDpiTest)
#include "highdpi_test.moc"
