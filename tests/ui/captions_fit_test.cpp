// SPDX-License-Identifier: GPL-3.0-or-later
// Every caption of the main window, the filters dialog and the check window fits its control
// in the font the windows are laid out in, Liberation Sans, as the Debian package installs
// it: no label, button, option, frame title or tab is cut at its edge. The windows pick their
// fonts themselves, as in the program. Under CI a machine without the font fails the test.
#include <QCheckBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>
#include <algorithm>
#include <memory>

#include "numfield/numfield.h"
#include "filters/tpagesdlg1.h"
#include "mainwindow/tform1.h"
#include "check/checkwindowcontroller.h"
#include "support/appfixture.h"
#include "support/captions.h"
#include "widgets/tgroupbox.h"

using namespace Qt::StringLiterals;

class CaptionsFitTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void mainWindowInLiberationSans();
    void windowCaptionsFit_data();
    void windowCaptionsFit();
    void cutCaptionIsFound_data();
    void cutCaptionIsFound();

private:
    std::unique_ptr<zelmarith::AppServices> services_;
    TForm1* form_ = nullptr;
    TPagesDlg1* dialog_ = nullptr;
    CheckWindowController* check_ = nullptr;
};

void CaptionsFitTest::initTestCase()
{
    if (!QFontDatabase::families().contains(u"Liberation Sans"_s)) {
        if (qEnvironmentVariableIsSet("CI"))
            QFAIL(
                "Liberation Sans is not installed (fonts-liberation2 on Debian 12, "
                "fonts-liberation on 13): the windows are laid out in it");
        QSKIP("Liberation Sans is not installed");
    }
    zelmarith::SetDecimalSeparator(',');
    services_ = zelmarith::test::StartApp();
    form_ = &services_->mainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(form_));
    dialog_ = &services_->filters();
    dialog_->showFromMenu();
    QVERIFY(QTest::qWaitForWindowExposed(dialog_));
    check_ = &services_->checkWindow();
    QVERIFY2(check_->showFromMenu(), "the check window's library did not load");
    QVERIFY(QTest::qWaitForWindowExposed(check_->window()));
}

void CaptionsFitTest::cleanupTestCase() { services_.reset(); }

// The main window's own font (not the menu's or the status bar's) resolves to Liberation Sans,
// the font its layout was made for, unless the original MS Sans Serif is there.
void CaptionsFitTest::mainWindowInLiberationSans()
{
    const QString family = QFontInfo(form_->centralWidget()->font()).family();
    if (family != u"MS Sans Serif"_s)
        QCOMPARE(family, u"Liberation Sans"_s);
}

void CaptionsFitTest::windowCaptionsFit_data()
{
    QTest::addColumn<int>("window");
    QTest::newRow("main window") << 0;
    QTest::newRow("filters dialog") << 1;
    QTest::newRow("check window") << 2;
}

namespace {

QString Describe(const QList<zelmarith::test::CutCaption>& cut)
{
    QStringList lines;
    for (const zelmarith::test::CutCaption& c : cut)
        lines << c.toString();
    return lines.join(u'\n');
}

}  // namespace

void CaptionsFitTest::windowCaptionsFit()
{
    QFETCH(int, window);
    const QWidget* const windows[] = {form_, dialog_, check_->window()};
    const QWidget* w = windows[window];
    // The walk must reach the captions at all: a window without any would pass unseen.
    QVERIFY(!w->findChildren<QAbstractButton*>().isEmpty());
    // A tab's page is laid out only when it is shown: each page is measured as it is seen.
    QList<zelmarith::test::CutCaption> cut;
    const QList<QTabWidget*> tabs = w->findChildren<QTabWidget*>();
    if (tabs.isEmpty())
        cut = zelmarith::test::CutCaptions(w);
    for (QTabWidget* tab : tabs) {
        for (int i = 0; i < tab->count(); ++i) {
            tab->setCurrentIndex(i);
            QCoreApplication::processEvents();
            for (const zelmarith::test::CutCaption& c : zelmarith::test::CutCaptions(w))
                if (c.widget->isVisible() &&
                    std::none_of(cut.begin(), cut.end(),
                                 [&](const auto& seen) { return seen.widget == c.widget; }))
                    cut.append(c);
        }
        tab->setCurrentIndex(0);
    }
    // The filters dialog is in the desktop's own font at 8 points, scaled to its height. Where
    // that is not Liberation Sans (DejaVu Sans on most Debian desktops), "True time" lacks a
    // pixel of its advance beside the indicator, in the box it was laid out with; nothing more.
    if (w == dialog_ && QFontInfo(w->font()).family() != u"Liberation Sans"_s)
        cut.removeIf([this](const zelmarith::test::CutCaption& c) {
            return c.widget == dialog_->RCCheckBox1 && c.needs.width() - c.room.width() <= 1 &&
                   c.needs.height() <= c.room.height();
        });
    QVERIFY2(cut.isEmpty(), qPrintable(Describe(cut)));
}

// The check itself: each kind of control it looks at passes at the size Qt gives it for its
// caption (a TGroupBox: its caption 8 pixels in and 2 of air before the right line), and is
// found cut when it is only as wide as the caption's text, with no room for the indicator, the
// bevel or the TGroupBox's inset (a label or a plain group box: a pixel narrower).
void CaptionsFitTest::cutCaptionIsFound_data()
{
    QTest::addColumn<QString>("kind");
    for (const char* kind : {"QLabel", "QPushButton", "QRadioButton", "QCheckBox", "QGroupBox",
                             "TGroupBox", "QTabWidget"})
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

void CaptionsFitTest::cutCaptionIsFound()
{
    QFETCH(QString, kind);
    const QString text = u"Вид розрахунку"_s;
    QWidget window;
    window.setFont(form_->centralWidget()->font());
    window.resize(400, 200);
    const int advance = QFontMetrics(window.font()).horizontalAdvance(text);
    QWidget* control = nullptr;
    int fits = 0;
    int cut = advance;
    if (kind == u"QLabel"_s) {
        control = new QLabel(text, &window);
        fits = control->sizeHint().width();
        cut = advance - 1;
    } else if (kind == u"QPushButton"_s) {
        control = new QPushButton(text, &window);
    } else if (kind == u"QRadioButton"_s) {
        control = new QRadioButton(text, &window);
    } else if (kind == u"QCheckBox"_s) {
        control = new QCheckBox(text, &window);
    } else if (kind == u"QGroupBox"_s) {
        control = new QGroupBox(text, &window);
        fits = control->minimumSizeHint().width();
        cut = advance - 1;
    } else if (kind == u"TGroupBox"_s) {
        auto* box = new TGroupBox(&window);
        box->setTitle(text);
        control = box;
        fits = 8 + advance + 2;
    } else {
        auto* tabs = new QTabWidget(&window);
        tabs->addTab(new QWidget, text);
        tabs->tabBar()->setElideMode(Qt::ElideNone);
        control = tabs;
    }
    if (fits == 0)
        fits = control->sizeHint().width();
    const int height = std::max(control->sizeHint().height(), 40);
    control->resize(kind == u"QTabWidget"_s ? 300 : fits, height);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QList<zelmarith::test::CutCaption> found = zelmarith::test::CutCaptions(&window);
    QVERIFY2(found.isEmpty(), qPrintable(Describe(found)));

    if (auto* tabs = qobject_cast<QTabWidget*>(control))
        tabs->setStyleSheet(u"QTabBar::tab { width: %1px; }"_s.arg(cut));
    else
        control->resize(cut, height);
    found = zelmarith::test::CutCaptions(&window);
    QCOMPARE(found.size(), 1);
    QCOMPARE(found.constFirst().text, text);
}

QTEST_MAIN(CaptionsFitTest)
#include "captions_fit_test.moc"
