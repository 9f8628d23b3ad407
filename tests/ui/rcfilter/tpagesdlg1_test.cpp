// SPDX-License-Identifier: GPL-3.0-or-later
// The filters dialog on the real widgets: typing, picking, "True time", showing and hiding,
// placement, focus and keys.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>
#include <memory>

#include "numfield/numfield.h"
#include "widgets/tedit.h"
#include "filters/tpagesdlg1.h"
#include "widgets/placement.h"
#include "rcfilter_case.h"

namespace {

// Ctrl+A selects the whole text so the typed keys replace it. Empty text needs a Backspace because
// typing an empty string sends no key at all. Unlike the case runner, no focus is set, so this
// also works on a dialog that was never shown.
void TypeInto(QLineEdit* edit, const QString& text)
{
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Backspace);
    else
        QTest::keyClicks(edit, text);
}

// Focus checks compare object names so that a failure prints readable names; a null widget
// compares as "(none)".
QString Name(QWidget* w) { return w ? w->objectName() : QString("(none)"); }

}  // namespace

class TPagesDlg1Test : public QObject {
    Q_OBJECT

private:
    // Created in init() and destroyed in cleanup(), so every test function starts from a freshly
    // built dialog.
    std::unique_ptr<TPagesDlg1> dlg;
    std::unique_ptr<QWidget> mainWindow;  // stands in for Form1, the active window

    // Tests that need an active window call this before showDialog(); the dialog's placement and
    // focus behaviour depend on which window is active.
    void showMainWindow()
    {
        mainWindow = std::make_unique<QWidget>();
        mainWindow->setObjectName("Form1");
        mainWindow->resize(300, 200);
        mainWindow->show();
        mainWindow->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(mainWindow.get()));
    }
    // Opens the dialog through the same entry the menu uses and waits until it is the active
    // window.
    void showDialog()
    {
        dlg->showFromMenu();
        QVERIFY(QTest::qWaitForWindowActive(dlg.get()));
    }
    // Typing into an editable list goes to its line edit, not to the combo box itself.
    QLineEdit* kr() { return dlg->ComboBoxKR->lineEdit(); }
    QLineEdit* kc() { return dlg->ComboBoxKC->lineEdit(); }

private slots:
    // Every expected string such as "1,59E11" assumes a comma; caseRunnerUnderFullStop switches to
    // "." and restores ",".
    void initTestCase() { zelmarith::SetDecimalSeparator(','); }
    void init() { dlg = std::make_unique<TPagesDlg1>(); }
    void cleanup()
    {
        // The dialog is destroyed before the main window.
        dlg.reset();
        mainWindow.reset();
    }

    // Checks the dialog as built, before it is shown: title, flags, sizes, texts, buddies, initial
    // selections and the list items.
    void builtAsLaidOut()
    {
        QCOMPARE(dlg->windowTitle(), QString("Tabbed Notebook Dialog Filters"));
        QVERIFY(!dlg->parentWidget());
        QVERIFY(!dlg->isModal());
        QVERIFY(!dlg->isVisible());
        const Qt::WindowFlags flags = dlg->windowFlags();
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        // Equal minimum and maximum sizes mean the dialog cannot be resized.
        QCOMPARE(dlg->minimumSize(), dlg->maximumSize());
        QCOMPARE(dlg->font().pointSize(), 8);

        const int h = QFontMetrics(dlg->font()).height();
        // Scales a laid-out value by the font height as 2·v·h/26, rounded to nearest. With h = 13,
        // s(427) = (11102 + 13) / 26 = 427, so the layout maps one to one; with h = 14, s(427) =
        // 460.
        const auto s = [h](int v) { return (2 * v * h + 13) / 26; };
        QCOMPARE(dlg->size(), QSize(s(427), s(300)));
        QCOMPARE(dlg->OKBtn->geometry(), QRect(s(187), s(2), s(75), s(25)));
        QCOMPARE(dlg->ComboBoxKR->geometry(), QRect(s(115), s(50), s(56), s(21)));
        QCOMPARE(dlg->ComboBoxKR->parentWidget(), dlg->TabSheet1);
        QCOMPARE(dlg->ComboBoxKC->parentWidget(), dlg->GroupBox1);

        QCOMPARE(dlg->PageControl1->count(), 3);
        QCOMPARE(dlg->PageControl1->tabText(0), QString("RC-Filter"));
        QCOMPARE(dlg->PageControl1->tabText(1), QString("TabSheet2"));
        QCOMPARE(dlg->PageControl1->tabText(2), QString("TabSheet3"));
        QCOMPARE(dlg->PageControl1->currentWidget(), dlg->TabSheet1);
        QCOMPARE(dlg->GroupBox1->title(), QString("Data"));
        QCOMPARE(dlg->GroupBox2->title(), QString("Result"));
        QCOMPARE(dlg->Label1->text(), QString("Resistanse, Ohm"));
        QCOMPARE(dlg->Label1->buddy(), dlg->EditR);
        QCOMPARE(dlg->Label2->text(), QString("Capacity, F"));
        QCOMPARE(dlg->Label2->buddy(), dlg->EditC);
        QCOMPARE(dlg->Label3->text(), QString("Frequency, Hz"));
        QCOMPARE(dlg->Label3->buddy(), dlg->EditF);
        QCOMPARE(dlg->Button1->text(), QString("Raschet"));
        QCOMPARE(dlg->RCCheckBox1->text(), QString("True time"));
        QVERIFY(dlg->RCCheckBox1->isChecked());
        QCOMPARE(dlg->OKBtn->text(), QString("OK"));
        QCOMPARE(dlg->CancelBtn->text(), QString("Cancel"));
        QCOMPARE(dlg->HelpBtn->text(), QString("&Help"));
        // No push button may be default or auto-default; enterInFieldPressesNothing depends on
        // this.
        for (QPushButton* b : dlg->findChildren<QPushButton*>())
            QVERIFY2(!b->autoDefault() && !b->isDefault(), qPrintable(b->objectName()));

        // Nothing has been calculated yet; both lists start with their first unit selected.
        QCOMPARE(dlg->Edit1->text(), QString("Edit1"));
        QCOMPARE(dlg->EditF->text(), QString());
        QCOMPARE(dlg->EditR->text(), QString());
        QCOMPARE(dlg->EditC->text(), QString());
        QCOMPARE(dlg->ComboBoxKR->currentIndex(), 0);
        QCOMPARE(dlg->ComboBoxKR->currentText(), QString("ohm"));
        QCOMPARE(dlg->ComboBoxKC->currentIndex(), 0);
        QCOMPARE(dlg->ComboBoxKC->currentText(), QString("pico"));
        QStringList items;
        // Both lists are read into one list: the first three items belong to ComboBoxKR and the
        // last three to ComboBoxKC. "Mega " keeps its trailing blank.
        for (QComboBox* list : {dlg->ComboBoxKR, dlg->ComboBoxKC})
            for (int i = 0; i < list->count(); ++i)
                items << list->itemText(i);
        QCOMPARE(items, QStringList({"ohm", "kilo", "Mega ", "pico", "nano", "micro"}));
    }

    // Through the case runner's entry: a fresh dialog, texts typed, one click on "Raschet".
    void workedValues_data()
    {
        // Edit1 is expected to hold the R list's index: ohm 0, kilo 1, Mega 2, none -1. EditF
        // holds 1/(2π·R·C) with three significant digits. For "kilo nano", 1/(2π·1e3·1e-9) ≈
        // 159155, shown as "1,59E5". An empty EditF means no result.
        QTest::addColumn<QString>("r");
        QTest::addColumn<QString>("kr");
        QTest::addColumn<QString>("c");
        QTest::addColumn<QString>("kc");
        QTest::addColumn<QString>("edit1");
        QTest::addColumn<QString>("editF");
        QTest::newRow("ohm pico") << "1"
                                  << "ohm"
                                  << "1"
                                  << "pico"
                                  << "0"
                                  << "1,59E11";
        QTest::newRow("kilo nano") << "1"
                                   << "kilo"
                                   << "1"
                                   << "nano"
                                   << "1"
                                   << "1,59E5";
        QTest::newRow("ohm micro") << "100"
                                   << "ohm"
                                   << "10"
                                   << "micro"
                                   << "0"
                                   << "159";
        QTest::newRow("4,7 kilo") << "4,7"
                                  << "kilo"
                                  << "2,2"
                                  << "nano"
                                  << "1"
                                  << "1,54E4";
        // "Mega" without the item's trailing blank still selects index 2, and "case, blanks" shows
        // that case and surrounding blanks are ignored.
        QTest::newRow("Mega typed") << "1"
                                    << "Mega"
                                    << "1"
                                    << "micro"
                                    << "2"
                                    << "0,159";
        // R·C here lies far beyond the double range, yet the expected EditF is "0", not empty.
        QTest::newRow("underflow") << "1e300"
                                   << "Mega"
                                   << "1e300"
                                   << "micro"
                                   << "2"
                                   << "0";
        // An empty or zero R gives no frequency, but Edit1 is still set from the R list.
        QTest::newRow("R empty") << ""
                                 << "ohm"
                                 << "1"
                                 << "pico"
                                 << "0"
                                 << "";
        QTest::newRow("R zero") << "0"
                                << "ohm"
                                << "1"
                                << "pico"
                                << "0"
                                << "";
        // 1e303 Mega is 1e309, above the largest double (about 1.8e308), so no result is shown.
        QTest::newRow("R overflow") << "1e303"
                                    << "Mega "
                                    << "1"
                                    << "pico"
                                    << "2"
                                    << "";
        QTest::newRow("no R unit") << "1"
                                   << "kil"
                                   << "1"
                                   << "nano"
                                   << "-1"
                                   << "";
        // A C unit that names no item leaves EditF empty, while Edit1 still shows the R index.
        QTest::newRow("no C unit") << "1"
                                   << "kilo"
                                   << "1"
                                   << "n"
                                   << "1"
                                   << "";
        QTest::newRow("case, blanks") << "1"
                                      << " KILO "
                                      << "1"
                                      << "NaNo"
                                      << "1"
                                      << "1,59E5";
    }
    void workedValues()
    {
        QFETCH(QString, r);
        QFETCH(QString, kr);
        QFETCH(QString, c);
        QFETCH(QString, kc);
        QFETCH(QString, edit1);
        QFETCH(QString, editF);
        // Runs through the case runner, so only the state after the final "Raschet" click is
        // compared, not the results of each individual edit.
        const QJsonObject out = RunRCFilterCase(QJsonObject{
            {"kind", "rcfilter"},
            {"sep", ","},
            {"texts",
             QJsonObject{{"EditR", r}, {"EditC", c}, {"ComboBoxKR", kr}, {"ComboBoxKC", kc}}}});
        const QJsonObject expected{{"texts", QJsonObject{{"Edit1", edit1}, {"EditF", editF}}}};
        QCOMPARE(out, expected);
    }

    void caseRunnerRefusesMalformedCases_data()
    {
        // Each row is refused by a different check: an unknown control, a non-string text, an
        // unsupported separator, and an unknown top-level key. Rows without sep fall back to ",".
        QTest::addColumn<QJsonObject>("in");
        QTest::newRow("unknown field")
            << QJsonObject{{"kind", "rcfilter"}, {"texts", QJsonObject{{"EditX", "1"}}}};
        QTest::newRow("text not a string")
            << QJsonObject{{"kind", "rcfilter"}, {"texts", QJsonObject{{"EditR", 1}}}};
        QTest::newRow("other separator") << QJsonObject{{"kind", "rcfilter"}, {"sep", ";"}};
        QTest::newRow("rectifier key") << QJsonObject{{"kind", "rcfilter"}, {"scheme", 2}};
    }
    void caseRunnerRefusesMalformedCases()
    {
        QFETCH(QJsonObject, in);
        const QJsonObject out = RunRCFilterCase(in);
        QVERIFY(out.contains("caseError"));
        QVERIFY(!out.contains("texts"));
    }

    // "." reads a typed comma as the separator too, and writes with ".".
    void caseRunnerUnderFullStop()
    {
        // With ".", the typed "4,7" is still read as 4.7. 4.7 kΩ and 2.2 nF give 1/(2π·1.034e-5) ≈
        // 15392, written as "1.54E4".
        const QJsonObject out =
            RunRCFilterCase(QJsonObject{{"kind", "rcfilter"},
                                        {"sep", "."},
                                        {"texts", QJsonObject{{"EditR", "4,7"},
                                                              {"EditC", "2.2"},
                                                              {"ComboBoxKR", "kilo"},
                                                              {"ComboBoxKC", "nano"}}}});
        QCOMPARE(out.value("texts").toObject().value("EditF").toString(), QString("1.54E4"));
        // The separator is process-wide, so it is reset to the comma that the later tests expect.
        zelmarith::SetDecimalSeparator(',');
    }

    // A failed calculation clears the result it showed; Edit1 follows the R list at each run.
    void failureClearsStaleResult()
    {
        // The dialog is never shown here; key events go straight to the widgets. With "True time"
        // ticked by default, every edit recalculates.
        TypeInto(dlg->EditR, "1");
        TypeInto(dlg->EditC, "1");
        QCOMPARE(dlg->EditF->text(), QString("1,59E11"));
        TypeInto(kr(), "kilo");
        QCOMPARE(dlg->EditF->text(), QString("1,59E8"));
        QCOMPARE(dlg->Edit1->text(), QString("1"));

        // The cursor sits at the end after typing, so Backspace removes the only character.
        QTest::keyClick(dlg->EditR, Qt::Key_Backspace);  // "1" -> ""
        QCOMPARE(dlg->EditF->text(), QString());
        QCOMPARE(dlg->Edit1->text(), QString("1"));
        TypeInto(dlg->EditR, "2");
        // 2 kΩ and 1 pF give half of 1,59E8, that is 7,96E7.
        QCOMPARE(dlg->EditF->text(), QString("7,96E7"));
        QTest::keyClick(kr(), Qt::Key_Backspace);  // "kilo" -> "kil": no unit
        QCOMPARE(dlg->ComboBoxKR->currentIndex(), -1);
        QCOMPARE(dlg->Edit1->text(), QString("-1"));
        QCOMPARE(dlg->EditF->text(), QString());
    }

    // Typed list text selects the item it names and stays as typed.
    void typingIntoList()
    {
        // R = 1 and C = 1 pF, so the Mega row gives 1/(2π·1e-6) ≈ 159155, shown as "1,59E5".
        TypeInto(dlg->EditR, "1");
        TypeInto(dlg->EditC, "1");

        TypeInto(kr(), "mega");
        QCOMPARE(dlg->ComboBoxKR->currentIndex(), 2);
        QCOMPARE(kr()->text(), QString("mega"));
        // The cursor stays at the end of the typed text, so selecting the item does not disturb
        // further typing.
        QCOMPARE(kr()->cursorPosition(), 4);
        QCOMPARE(dlg->Edit1->text(), QString("2"));
        QCOMPARE(dlg->EditF->text(), QString("1,59E5"));

        TypeInto(kr(), "Megaohm");
        QCOMPARE(dlg->ComboBoxKR->currentIndex(), -1);
        QCOMPARE(kr()->text(), QString("Megaohm"));
        QCOMPARE(dlg->Edit1->text(), QString("-1"));
        QCOMPARE(dlg->EditF->text(), QString());

        // Backspace back to a name selects it again.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(kr(), Qt::Key_Backspace);
        // Three Backspaces turn "Megaohm" into "Mega", which names an item again.
        QCOMPARE(kr()->text(), QString("Mega"));
        QCOMPARE(dlg->ComboBoxKR->currentIndex(), 2);
        QCOMPARE(dlg->EditF->text(), QString("1,59E5"));

        // Enter adds no item and keeps the typed text.
        TypeInto(kc(), "farad");
        QTest::keyClick(kc(), Qt::Key_Return);
        // The count stays at the list's three items.
        QCOMPARE(dlg->ComboBoxKC->count(), 3);
        QCOMPARE(dlg->ComboBoxKC->currentIndex(), -1);
        QCOMPARE(kc()->text(), QString("farad"));
    }

    // A pick sets the text and calculates, also after typing had left no item selected.
    void pickingAnItem()
    {
        // The dialog must be shown for the arrow keys to act on the combo box.
        showDialog();
        TypeInto(dlg->EditR, "1");
        TypeInto(dlg->EditC, "1");
        TypeInto(kc(), "xyz");
        QCOMPARE(dlg->EditF->text(), QString());
        dlg->ComboBoxKC->setFocus();
        // From index -1, the first Down selects index 0 and the second selects "nano". 1 Ω and 1
        // nF then give "1,59E8".
        QTest::keyClick(dlg->ComboBoxKC, Qt::Key_Down);  // from none to the first item
        QTest::keyClick(dlg->ComboBoxKC, Qt::Key_Down);
        QCOMPARE(dlg->ComboBoxKC->currentIndex(), 1);
        QCOMPARE(kc()->text(), QString("nano"));
        QCOMPARE(dlg->EditF->text(), QString("1,59E8"));
    }

    void trueTime()
    {
        // The box starts ticked, so the first click clears it.
        showDialog();
        // Cleared: edits and picks calculate nothing, "Raschet" does.
        QTest::mouseClick(dlg->RCCheckBox1, Qt::LeftButton);
        QVERIFY(!dlg->RCCheckBox1->isChecked());
        TypeInto(dlg->EditR, "1");
        TypeInto(dlg->EditC, "1");
        TypeInto(kr(), "kilo");
        // Edit1 still shows its initial text, which proves no calculation ran.
        QCOMPARE(dlg->Edit1->text(), QString("Edit1"));
        QCOMPARE(dlg->EditF->text(), QString());
        QTest::mouseClick(dlg->Button1, Qt::LeftButton);
        QCOMPARE(dlg->Edit1->text(), QString("1"));
        // 1 kΩ with the default pico unit gives 1/(2π·1e-9), shown as "1,59E8".
        QCOMPARE(dlg->EditF->text(), QString("1,59E8"));

        // Typing into the result fields never calculates.
        TypeInto(dlg->EditR, "2");
        // EditF and Edit1 accept typed text; with the box cleared, nothing overwrites them.
        TypeInto(dlg->EditF, "7");
        TypeInto(dlg->Edit1, "x");
        QCOMPARE(dlg->EditF->text(), QString("7"));

        // Ticking calculates at once; from then on every edit does.
        QTest::mouseClick(dlg->RCCheckBox1, Qt::LeftButton);
        QVERIFY(dlg->RCCheckBox1->isChecked());
        QCOMPARE(dlg->Edit1->text(), QString("1"));
        // Ticking calculates from the current inputs, 2 kΩ and 1 pF, replacing the typed "7".
        QCOMPARE(dlg->EditF->text(), QString("7,96E7"));
        TypeInto(dlg->EditR, "1");
        QCOMPARE(dlg->EditF->text(), QString("1,59E8"));
    }

    // OK, Cancel, Esc and the close box hide; everything is there at the next showing.
    void hidingKeepsState_data()
    {
        // Each row hides the dialog a different way. Afterwards the same dialog object is shown
        // again and must show the same texts, selections, check box state, page and position.
        QTest::addColumn<QString>("how");
        QTest::newRow("OK") << "OK";
        QTest::newRow("OK by Enter") << "Enter";
        QTest::newRow("Cancel") << "Cancel";
        QTest::newRow("Esc") << "Esc";
        QTest::newRow("close box") << "close";
    }
    void hidingKeepsState()
    {
        QFETCH(QString, how);
        showMainWindow();
        showDialog();
        TypeInto(dlg->EditR, "4,7");
        TypeInto(dlg->EditC, "2,2");
        TypeInto(kr(), "kilo");
        TypeInto(kc(), "nano");
        QCOMPARE(dlg->EditF->text(), QString("1,54E4"));
        // Clears "True time" after the result is shown, so a calculation during hiding or showing
        // would be visible.
        QTest::mouseClick(dlg->RCCheckBox1, Qt::LeftButton);
        dlg->PageControl1->setCurrentIndex(2);
        dlg->move(40, 30);
        const QPoint pos = dlg->pos();
        // Holds the shared quantities that CurrentRCFilterQuantities returns. Hiding and showing
        // again must leave FFilter and RFilter unchanged.
        const zelmarith::RCFilterQuantities before = zelmarith::CurrentRCFilterQuantities();

        if (how == "OK") {
            QTest::mouseClick(dlg->OKBtn, Qt::LeftButton);
        } else if (how == "Enter") {
            dlg->OKBtn->setFocus();
            QTest::keyClick(dlg->OKBtn, Qt::Key_Return);
        } else if (how == "Cancel") {
            QTest::mouseClick(dlg->CancelBtn, Qt::LeftButton);
        } else if (how == "Esc") {
            // Escape is sent to the tab bar, which holds the focus after the first activation (see
            // tabOrder).
            QTest::keyClick(dlg->PageControl1->tabBar(), Qt::Key_Escape);
        } else {
            QVERIFY(dlg->close());
        }
        QVERIFY(!dlg->isVisible());
        QCOMPARE(dlg->Edit1->text(), QString("1"));  // hiding calculates nothing

        showDialog();
        QCOMPARE(dlg->pos(), pos);
        QCOMPARE(dlg->EditR->text(), QString("4,7"));
        QCOMPARE(dlg->EditC->text(), QString("2,2"));
        QCOMPARE(dlg->EditF->text(), QString("1,54E4"));
        QCOMPARE(dlg->ComboBoxKR->currentIndex(), 1);
        QCOMPARE(dlg->ComboBoxKC->currentIndex(), 1);
        QVERIFY(!dlg->RCCheckBox1->isChecked());
        QCOMPARE(dlg->PageControl1->currentIndex(), 2);
        const zelmarith::RCFilterQuantities after = zelmarith::CurrentRCFilterQuantities();
        QCOMPARE(after.FFilter, before.FFilter);
        QCOMPARE(after.RFilter, before.RFilter);
    }

    // Enter in a field presses nothing: no button is the default.
    void enterInFieldPressesNothing()
    {
        // With the box cleared, only a "Raschet" press would change Edit1.
        showDialog();
        QTest::mouseClick(dlg->RCCheckBox1, Qt::LeftButton);  // so a Raschet would show
        TypeInto(dlg->EditR, "1");
        TypeInto(dlg->EditC, "1");
        dlg->EditR->setFocus();
        QTest::keyClick(dlg->EditR, Qt::Key_Return);
        // A Return in a field neither presses OK, which would hide the dialog, nor presses
        // "Raschet".
        QVERIFY(dlg->isVisible());
        QCOMPARE(dlg->Edit1->text(), QString("Edit1"));
        dlg->Button1->setFocus();
        // Return on the focused "Raschet" button does calculate: 1 Ω and 1 pF give "1,59E11".
        QTest::keyClick(dlg->Button1, Qt::Key_Return);
        QCOMPARE(dlg->EditF->text(), QString("1,59E11"));
    }

    // Without an active window the frame is not known beforehand: the place is corrected
    // once it is.
    void firstShowingIsCentred_data()
    {
        // With the main window, the dialog is shown while another window is active. Without it, no
        // window is active when the dialog appears.
        QTest::addColumn<bool>("fromMainWindow");
        QTest::newRow("main window active") << true;
        QTest::newRow("no active window") << false;
    }
    void firstShowingIsCentred()
    {
        QFETCH(bool, fromMainWindow);
        if (fromMainWindow) {
            showMainWindow();
            mainWindow->move(0, 0);
        }
        showDialog();
        // Centred with the outer size, once the frame is known.
        const auto centred = [this] {
            const QRect screen = dlg->screen()->geometry();
            const QSize outer = dlg->frameGeometry().size();
            return screen.topLeft() + QPoint(std::max(0, (screen.width() - outer.width()) / 2),
                                             std::max(0, (screen.height() - outer.height()) / 2));
        };
        // Polls, because the frame size is only known some time after showing.
        QTRY_COMPARE(dlg->frameGeometry().topLeft(), centred());
    }

    // "Filters" while the dialog is shown moves nothing and brings nothing to the front.
    void filtersWhileVisible()
    {
        // The dialog is moved, then the main window is activated, so a second showFromMenu could
        // only show itself by moving or activating the dialog.
        showMainWindow();
        showDialog();
        dlg->move(25, 35);
        const QPoint pos = dlg->pos();
        mainWindow->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(mainWindow.get()));
        dlg->showFromMenu();
        QTest::qWait(50);  // a wait, not a poll: nothing may move or activate in this time
        QCOMPARE(dlg->pos(), pos);
        QCOMPARE(QApplication::activeWindow(), mainWindow.get());
        QVERIFY(dlg->isVisible());
    }

    // A later showing on another monitor: the same place relative to its top-left corner,
    // pulled in at the right and bottom edges but never past the left and top ones.
    void placeOnMonitor_data()
    {
        // The outer size is 431 × 330. The result is the monitor's top-left plus relative, capped
        // at right − 431 and bottom − 330, then raised to at least left and top. For the monitor
        // at (-1280, -200), relative (1000, 900) gives (-280, 700), which is capped to (-431,
        // 494).
        QTest::addColumn<QRect>("monitor");
        QTest::addColumn<QPoint>("relative");
        QTest::addColumn<QSize>("outer");
        QTest::addColumn<QPoint>("expected");
        const QSize dialog(431, 330);
        QTest::newRow("fits") << QRect(1920, 0, 1280, 1024) << QPoint(100, 50) << dialog
                              << QPoint(2020, 50);
        QTest::newRow("touches both edges")
            << QRect(0, 0, 800, 600) << QPoint(369, 270) << dialog << QPoint(369, 270);
        QTest::newRow("past the right edge")
            << QRect(0, 0, 800, 600) << QPoint(370, 100) << dialog << QPoint(369, 100);
        QTest::newRow("past the bottom edge")
            << QRect(0, 0, 800, 600) << QPoint(100, 500) << dialog << QPoint(100, 270);
        QTest::newRow("past both, monitor left of and above the primary")
            << QRect(-1280, -200, 1280, 1024) << QPoint(1000, 900) << dialog << QPoint(-431, 494);
        // 800 + 400 − 431 = 769 lies left of the monitor, so the left edge wins and the result is
        // 800.
        QTest::newRow("monitor smaller than the dialog")
            << QRect(800, 100, 400, 300) << QPoint(50, 50) << dialog << QPoint(800, 100);
        // A negative relative position is raised to the monitor's top-left corner.
        QTest::newRow("left partly off its monitor")
            << QRect(800, 0, 1024, 768) << QPoint(-100, -20) << dialog << QPoint(800, 0);
    }
    void placeOnMonitor()
    {
        QFETCH(QRect, monitor);
        QFETCH(QPoint, relative);
        QFETCH(QSize, outer);
        QFETCH(QPoint, expected);
        QCOMPARE(zelmarith::PlaceOnMonitor(monitor, relative, outer), expected);
    }

    // The dialog follows the active window to its monitor; on the same monitor it stays
    // exactly where it was left, even partly past an edge.
    void followsActiveMonitor()
    {
        // On the offscreen platform, main() provides the two monitors; other platforms skip this
        // test unless they have two.
        const QList<QScreen*> screens = QGuiApplication::screens();
        if (screens.size() < 2)
            QSKIP("needs two monitors");
        QScreen* const a = screens[0];
        QScreen* const b = screens[1];
        showMainWindow();
        // Moves the main window 20 px inside the monitor and waits until Qt reports it on that
        // screen before activating it.
        const auto activateOn = [this](QScreen* monitor) {
            mainWindow->move(monitor->geometry().topLeft() + QPoint(20, 20));
            QTRY_COMPARE(mainWindow->screen(), monitor);
            mainWindow->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(mainWindow.get()));
        };
        // Closes and shows again through showFromMenu, the path a menu pick takes.
        const auto reshow = [this] {
            QVERIFY(dlg->close());
            showDialog();
        };
        activateOn(b);
        showDialog();
        QTRY_COMPARE(dlg->screen(), b);
        const QRect onB = b->geometry();
        const auto centredOnB = [this, onB] {
            const QSize outer = dlg->frameGeometry().size();
            return onB.topLeft() + QPoint(std::max(0, (onB.width() - outer.width()) / 2),
                                          std::max(0, (onB.height() - outer.height()) / 2));
        };
        QTRY_COMPARE(dlg->frameGeometry().topLeft(), centredOnB());
        const QSize outer = dlg->frameGeometry().size();

        // Dragged partly past the right edge of B; shown again from B.
        const QPoint relative(onB.width() - outer.width() / 2 + 10, 40);
        dlg->move(onB.topLeft() + relative);
        QTRY_COMPARE(dlg->screen(), b);
        reshow();
        QTRY_COMPARE(dlg->frameGeometry().topLeft(), onB.topLeft() + relative);

        // From A: pulled in at A's right edge.
        activateOn(a);
        reshow();
        QTRY_COMPARE(dlg->screen(), a);
        // The expected place on A comes from the same PlaceOnMonitor checked in placeOnMonitor; on
        // the 800-wide A, x is pulled in to 800 − 431 = 369.
        const QPoint onA = zelmarith::PlaceOnMonitor(a->geometry(), relative, outer);
        QTRY_COMPARE(dlg->frameGeometry().topLeft(), onA);

        // "Filters" while shown on A with the main window gone back to B moves nothing.
        activateOn(b);
        dlg->showFromMenu();
        QTest::qWait(20);  // a wait, not a poll: the dialog must not move in this time
        QCOMPARE(dlg->frameGeometry().topLeft(), onA);
    }

    // The dialog never keeps the program running: closing the main window ends the event
    // loop even while the dialog is shown, and closing the dialog alone does not.
    void mainWindowAloneEndsTheProgram()
    {
        // The 0 ms timer closes only the dialog, which must not end the event loop. At 50 ms the
        // dialog is shown again and the main window is closed, which must make exec() return 0.
        showMainWindow();
        showDialog();
        QTimer::singleShot(0, dlg.get(), [this] { dlg->close(); });
        QTimer::singleShot(50, dlg.get(), [this] {
            dlg->showFromMenu();
            mainWindow->close();
        });
        // If exec() has not ended after 5 s, it returns 1 and the comparison fails. The two
        // earlier timers use the dialog as their context object.
        QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });  // did not end
        QCOMPARE(QApplication::exec(), 0);  // the ending closes the dialog too
        QVERIFY(!dlg->isVisible());
    }

    void tabOrder()
    {
        showDialog();
        // The first activation gives the focus to the page tabs.
        QCOMPARE(Name(QApplication::focusWidget()), Name(dlg->PageControl1->tabBar()));
        // The expected sequence of Tab presses, starting from the tab bar; the last Tab wraps
        // around to the tab bar.
        const QList<QWidget*> order = {
            dlg->EditC,   dlg->EditR,       dlg->ComboBoxKC, dlg->EditF,
            dlg->Button1, dlg->RCCheckBox1, dlg->Edit1,      dlg->ComboBoxKR,
            dlg->OKBtn,   dlg->CancelBtn,   dlg->HelpBtn,    dlg->PageControl1->tabBar()};
        for (QWidget* expected : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(Name(QApplication::focusWidget()), Name(expected));
        }
        // Backtab walks the same cycle in reverse from the entry before the tab bar and ends on
        // EditC.
        for (int i = order.size() - 2; i >= 0; --i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            QCOMPARE(Name(QApplication::focusWidget()), Name(order[i]));
        }
        // Reaching a field from the keyboard selects its whole text.
        dlg->EditC->setText("12");
        // Focus leaves EditC for the tab bar and comes back by Tab, so EditC is reached from the
        // keyboard.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(Name(QApplication::focusWidget()), QString("EditC"));
        QCOMPARE(dlg->EditC->selectedText(), QString("12"));
    }

    // After the first activation the dialog gives the focus back to the control that had it.
    void focusComesBack()
    {
        // Activating another window and then the dialog again must restore focus to ComboBoxKC,
        // not to the tab bar as on the first activation.
        showMainWindow();
        showDialog();
        dlg->ComboBoxKC->setFocus();
        QCOMPARE(Name(QApplication::focusWidget()), QString("ComboBoxKC"));
        mainWindow->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(mainWindow.get()));
        dlg->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dlg.get()));
        QCOMPARE(Name(QApplication::focusWidget()), QString("ComboBoxKC"));

        QTest::mouseClick(dlg->OKBtn, Qt::LeftButton);  // the click moves no focus here
        // The focus set before hiding is the one restored at the next showing.
        dlg->EditR->setFocus();
        dlg->hide();
        showDialog();
        QCOMPARE(Name(QApplication::focusWidget()), QString("EditR"));
    }

    void helpShowsInformation()
    {
        showDialog();
        QString text, title;
        // A QMessageBox runs its own event loop, so a polling timer reads the active modal widget
        // every 10 ms and accepts it.
        QTimer closer;  // the box is modal: read and close it from inside its own loop
        connect(&closer, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                text = box->text();
                title = box->windowTitle();
                box->accept();
            }
        });
        closer.start(10);
        // Alt+H presses the "&Help" button through its mnemonic.
        QTest::keyClick(dlg.get(), Qt::Key_H, Qt::AltModifier);  // the button clicks shortly
        // Waits until the timer has found the box and read it.
        QTRY_VERIFY(!title.isEmpty());
        QCOMPARE(title, QString("Information"));
        QVERIFY2(text.contains(QString::fromUtf8("f = 1 / (2π·R·C)")), qPrintable(text));
        QVERIFY(text.contains("hertz"));
        // Accepting the information box leaves the dialog open.
        QVERIFY(dlg->isVisible());
    }
};

// On Qt's offscreen platform the tests run with two monitors: the usual 800 x 600 one,
// primary, and a larger one to its right.
int main(int argc, char* argv[])
{
    // The temporary file lives until main returns, so the file is still there when QApplication
    // reads it. Only the offscreen platform receives this screen setup.
    QTemporaryFile screens;
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen" && screens.open()) {
        // B's left edge meets A's right edge at x = 800, and both use 96 dpi with a device pixel
        // ratio of 1.
        screens.write(R"({"screens": [
            {"name": "A", "x": 0, "y": 0, "width": 800, "height": 600,
             "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
            {"name": "B", "x": 800, "y": 0, "width": 1024, "height": 768,
             "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        screens.flush();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
    }
    QApplication app(argc, argv);
    // Fixes the logical DPI at 96, so the font sizes behind builtAsLaidOut's scaling do not depend
    // on the machine's setting.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TPagesDlg1Test test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tpagesdlg1_test.moc"
