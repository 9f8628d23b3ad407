// SPDX-License-Identifier: GPL-3.0-or-later
// The application shell on the real windows: the main menu, the message boxes, the ways the
// main window closes, and errors escaping a handler.
#include <QtTest>

#include <QAction>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <functional>
#include <stdexcept>

#include "app/messagedlg.h"
#include "app/zelmarithapp.h"
#include "arith/errors.h"
#include "filters/tpagesdlg1.h"
#include "mainwindow/tform1.h"
#include "support/appfixture.h"

using namespace Qt::StringLiterals;

namespace {

// What a message box showed.
struct BoxSeen {
    bool seen = false;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList lines;    // the label's text, line by line
    int linesDrawn = 0;   // lines the label takes on the screen
    QStringList buttons;  // captions, left to right
    QString defaultButton;
    QString focusedButton;
    QPoint centreOffset;  // of the box from the centre of the screen
    bool windowIcon = false;
    int width = 0;
};

// Answers the next message box that opens: records it, then runs `answer` on it.
class BoxAnswerer {
public:
    using Answer = std::function<void(QMessageBox*)>;
    explicit BoxAnswerer(Answer answer) : answer_(std::move(answer))
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start(5);
    }
    ~BoxAnswerer() { timer_.stop(); }
    const BoxSeen& seen() const { return seen_; }
    int count() const { return count_; }

private:
    void poll()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || !box->isActiveWindow() || box == last_)
            return;
        last_ = box;
        ++count_;
        record(box);
        answer_(box);
    }

    void record(QMessageBox* box)
    {
        seen_ = BoxSeen{};
        seen_.seen = true;
        seen_.title = box->windowTitle();
        seen_.icon = box->icon();
        auto* label = box->findChild<QLabel*>(u"qt_msgbox_label"_s);
        seen_.lines = label->text().split(u'\n');
        seen_.linesDrawn =
            qRound(double(label->sizeHint().height()) / label->fontMetrics().lineSpacing());
        QList<QAbstractButton*> buttons = box->buttons();
        std::sort(buttons.begin(), buttons.end(), [](QAbstractButton* a, QAbstractButton* b) {
            return a->mapToGlobal(QPoint()).x() < b->mapToGlobal(QPoint()).x();
        });
        for (QAbstractButton* b : buttons) {
            seen_.buttons.append(b->text());
            if (auto* push = qobject_cast<QPushButton*>(b); push && push->isDefault())
                seen_.defaultButton = b->text();
            if (b->hasFocus())
                seen_.focusedButton = b->text();
        }
        seen_.centreOffset =
            box->frameGeometry().center() - box->screen()->availableGeometry().center();
        seen_.windowIcon = !box->windowIcon().isNull();
        seen_.width = box->width();
    }

    Answer answer_;
    QTimer timer_;
    BoxSeen seen_;
    QPointer<QMessageBox> last_;
    int count_ = 0;
};

QAbstractButton* ButtonNamed(QMessageBox* box, const QString& caption)
{
    for (QAbstractButton* b : box->buttons())
        if (b->text() == caption)
            return b;
    return nullptr;
}

BoxAnswerer::Answer Click(const QString& caption)
{
    return [caption](QMessageBox* box) {
        QAbstractButton* button = ButtonNamed(box, caption);
        if (!button) {
            box->done(0);
            QFAIL(qPrintable("no button " + caption));
        }
        button->click();
    };
}

QAction* Item(const char* name) { return Form1->findChild<QAction*>(QString::fromLatin1(name)); }

QStringList FieldTexts()
{
    QStringList texts;
    for (const QLineEdit* edit : Form1->findChildren<QLineEdit*>())
        texts << edit->objectName() + "=" + edit->text();
    return texts;
}

// Runs `step` inside the event loop; returns the loop's status: 0 when the main window's
// closing ended it, 1 when the step returned with the program still running, 2 on time-out.
int RunInLoop(const std::function<void()>& step)
{
    QTimer::singleShot(0, [step] {
        step();
        if (Form1->isVisible())
            QCoreApplication::exit(1);
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(2); });
    watchdog.start(10000);
    return QCoreApplication::exec();
}

}  // namespace

class ShellTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void startsWithFocusInEditU0();
    void menuStructure();
    void accessLettersWhenMenuOpens();
    void itemsWithoutCommand_data();
    void itemsWithoutCommand();
    void informationBoxes_data();
    void informationBoxes();
    void exitBox_data();
    void exitBox();
    void closingMainWindow_data();
    void closingMainWindow();
    void keyboardAccess();
    void filtersShowsDialog();
    void filtersBringsBackAMinimisedDialog();
    void mainWindowIconName();
    void buttonSets_data();
    void buttonSets();
    void fullStop_data();
    void fullStop();
    void escapedError_data();
    void escapedError();
    void qtInUkrainian();

private:
    std::unique_ptr<zelmarith::AppServices> app_;
};

void ShellTest::init()
{
    app_ = zelmarith::test::StartApp();
    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
}

void ShellTest::cleanup() { app_.reset(); }

void ShellTest::startsWithFocusInEditU0()
{
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), u"EditU0"_s);
    QVERIFY(!PagesDlg1->isVisible());
}

void ShellTest::menuStructure()
{
    auto* bar = Form1->findChild<QMenuBar*>(u"MainMenu1"_s);
    QVERIFY(bar);
    QCOMPARE(Form1->menuBar(), bar);

    const QList<QPair<QString, QStringList>> expected = {
        {"File1 &File",
         {"Open1 &Open", "Save1 &Save", "SaveAs1 S&ave As", "Export1 E&xport", "Print1 &Print",
          "Exit1 &Exit"}},
        {"Work1 &Work",
         {"Raschet1 &Nil", "Filters1 &Filters", "Simulation1 &Simulation",
          "SuggestParts1 Підібрати деталі"}},
        {"Help1 &Help", {"AboutPro1 &Program", "Author1 &Author"}},
        // After the program's own menus: the language, one of three, checked.
        {"Language1 Мова",
         {"LanguageUk1 Українська", "LanguageEn1 &English", "LanguageSystem1 Як у системі"}},
    };
    // The file commands alone have keys.
    const QMap<QString, QString> shortcuts = {{"Open1", "Ctrl+O"},
                                              {"Save1", "Ctrl+S"},
                                              {"SaveAs1", "Ctrl+Shift+S"},
                                              {"Print1", "Ctrl+P"}};
    const QList<QAction*> menus = bar->actions();
    QCOMPARE(menus.size(), expected.size());
    for (qsizetype m = 0; m < menus.size(); ++m) {
        QMenu* menu = menus[m]->menu();
        QVERIFY(menu);
        QCOMPARE(menu->objectName() + " " + menus[m]->text(), expected[m].first);
        QStringList items;
        for (QAction* a : menu->actions()) {
            items << a->objectName() + " " + a->text();
            QVERIFY(!a->isSeparator());
            QCOMPARE(a->isCheckable(), menu->objectName() == u"Language1"_s);
            QCOMPARE(a->shortcut(), QKeySequence(shortcuts.value(a->objectName())));
            QVERIFY(a->statusTip().isEmpty());
            QVERIFY(a->isEnabled() && a->isVisible());
        }
        QCOMPARE(items, expected[m].second);
    }
    // The one submenu, of File.
    auto* exports = Form1->findChild<QMenu*>(u"Export1"_s);
    QVERIFY(exports);
    QStringList items;
    for (QAction* a : exports->actions()) {
        items << a->objectName() + " " + a->text();
        QVERIFY(a->shortcut().isEmpty());
        QVERIFY(a->isEnabled() && a->isVisible());
    }
    QCOMPARE(items, (QStringList{"ExportSpice1 &SPICE netlist…", "ExportCsv1 &Waveforms (CSV)…"}));
    for (QAction* a : bar->actions())
        for (QAction* item : a->menu()->actions())
            QVERIFY(!item->menu() || item->menu() == exports);
}

void ShellTest::accessLettersWhenMenuOpens()
{
    QMenu* file = Form1->findChild<QMenu*>(u"File1"_s);
    QAction* added = file->addAction(u"Options"_s);  // O and P are taken
    file->popup(Form1->mapToGlobal(QPoint(10, 10)));
    QCOMPARE(added->text(), u"Op&tions"_s);
    file->hide();
}

void ShellTest::itemsWithoutCommand_data()
{
    QTest::addColumn<QString>("item");
    // Open, Save and Print have their commands now (tested with the design files).
    QTest::newRow("Raschet1") << "Raschet1";
}

void ShellTest::itemsWithoutCommand()
{
    QFETCH(QString, item);
    BoxAnswerer answer(Click("OK"));
    const QStringList before = FieldTexts();
    Item(qPrintable(item))->trigger();
    QVERIFY(!answer.seen().seen);
    QVERIFY(Form1->isVisible());
    QVERIFY(!PagesDlg1->isVisible());
    QCOMPARE(FieldTexts(), before);
}

void ShellTest::informationBoxes_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("answer");  // a button, or a key, or the close box
    QTest::newRow("Program, OK") << "AboutPro1"
                                 << QStringList{" Програма призначена для",
                                                "   розрахунку випрямлячів"}
                                 << "OK";
    QTest::newRow("Program, Esc") << "AboutPro1"
                                  << QStringList{" Програма призначена для",
                                                 "   розрахунку випрямлячів"}
                                  << "Esc";
    QTest::newRow("Author, Enter")
        << "Author1" << QStringList{" Автор програми", "Ворпелінд"} << "Enter";
    QTest::newRow("Author, close box")
        << "Author1" << QStringList{" Автор програми", "Ворпелінд"} << "close";
}

static void Answer(QMessageBox* box, const QString& answer)
{
    if (answer == "Esc")
        QTest::keyClick(box, Qt::Key_Escape);
    else if (answer == "Enter")
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    else if (answer == "close")
        box->close();
    else
        ButtonNamed(box, answer)->click();
}

void ShellTest::informationBoxes()
{
    QFETCH(QString, item);
    QFETCH(QStringList, lines);
    QFETCH(QString, answer);
    const QStringList before = FieldTexts();
    BoxAnswerer answerer([answer](QMessageBox* box) { Answer(box, answer); });
    Item(item.toLatin1().constData())->trigger();

    const BoxSeen& box = answerer.seen();
    QVERIFY(box.seen);
    QCOMPARE(box.title, u"Information"_s);
    QCOMPARE(box.icon, QMessageBox::Information);
    QCOMPARE(box.lines, lines);
    QCOMPARE(box.linesDrawn, 2);
    QCOMPARE(box.buttons, QStringList{"OK"});
    QCOMPARE(box.defaultButton, u"OK"_s);
    QCOMPARE(box.focusedButton, u"OK"_s);
    QVERIFY2(
        box.centreOffset.manhattanLength() <= 2,
        qPrintable(
            QString("off centre by %1,%2").arg(box.centreOffset.x()).arg(box.centreOffset.y())));
    QVERIFY(!box.windowIcon);
    // Wide enough that the title bar shows "Information" whole (the bare box is 179 pixels).
    QVERIFY2(box.width >= zelmarith::CaptionRoom(box.title),
             qPrintable(QString::number(box.width)));
    QVERIFY(zelmarith::CaptionRoom(box.title) > 179);
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(Form1->isVisible());
    QCOMPARE(FieldTexts(), before);
}

void ShellTest::exitBox_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("status");  // 0: the program ended; 1: still running
    QTest::newRow("Yes") << "&Yes" << 0;
    QTest::newRow("Enter") << "Enter" << 0;
    QTest::newRow("letter Y") << "Y" << 0;
    QTest::newRow("No") << "&No" << 1;
    QTest::newRow("letter N") << "N" << 1;
    QTest::newRow("Cancel") << "Cancel" << 1;
    QTest::newRow("Esc") << "Esc" << 1;
    QTest::newRow("close box") << "close" << 1;
}

void ShellTest::exitBox()
{
    QFETCH(QString, answer);
    QFETCH(int, status);
    Form1->findChild<QLineEdit*>(u"EditU0"_s)->setText(u"13,5"_s);
    const QStringList before = FieldTexts();
    BoxAnswerer answerer([answer](QMessageBox* box) {
        if (answer.size() == 1)
            QTest::keyClick(box, answer[0].toLatin1());
        else
            Answer(box, answer);
    });
    QCOMPARE(RunInLoop([] { Item("Exit1")->trigger(); }), status);

    const BoxSeen& box = answerer.seen();
    QVERIFY(box.seen);
    QCOMPARE(box.title, u"Confirm"_s);
    QCOMPARE(box.icon, QMessageBox::Question);
    QCOMPARE(box.lines, QStringList{"Exit now?"});
    QCOMPARE(box.buttons, (QStringList{"&Yes", "&No", "Cancel"}));
    QCOMPARE(box.defaultButton, u"&Yes"_s);
    QCOMPARE(box.focusedButton, u"&Yes"_s);
    QVERIFY(box.centreOffset.manhattanLength() <= 2);
    QVERIFY(box.width >= zelmarith::CaptionRoom(box.title));
    QCOMPARE(Form1->isVisible(), status == 1);
    QCOMPARE(FieldTexts(), before);
}

void ShellTest::closingMainWindow_data()
{
    QTest::addColumn<bool>("filtersShown");
    QTest::newRow("alone") << false;
    QTest::newRow("with the filters dialog") << true;
}

void ShellTest::closingMainWindow()
{
    QFETCH(bool, filtersShown);
    if (filtersShown) {
        Item("Filters1")->trigger();
        QVERIFY(PagesDlg1->isVisible());
    }
    BoxAnswerer answerer(Click("Cancel"));
    QCOMPARE(RunInLoop([] { Form1->close(); }), 0);
    QVERIFY(!answerer.seen().seen);  // no question
}

void ShellTest::keyboardAccess()
{
    {
        BoxAnswerer answerer(Click("Cancel"));
        QTest::keyClick(Form1, Qt::Key_F, Qt::AltModifier);
        QMenu* file = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(file);
        QCOMPARE(file->objectName(), u"File1"_s);
        QTest::keyClick(file, Qt::Key_E);
        QCOMPARE(answerer.seen().title, u"Confirm"_s);
        QVERIFY(Form1->isVisible());
    }
    Form1->activateWindow();  // the offscreen platform does not give it back
    QVERIFY(QTest::qWaitForWindowActive(Form1));

    BoxAnswerer author(Click("OK"));
    QTest::keyClick(Form1, Qt::Key_H, Qt::AltModifier);
    QMenu* help = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(help);
    QTest::keyClick(help, Qt::Key_A);
    QCOMPARE(author.seen().lines, (QStringList{" Автор програми", "Ворпелінд"}));
}

void ShellTest::filtersShowsDialog()
{
    Item("Filters1")->trigger();
    QVERIFY(PagesDlg1->isVisible());
    QVERIFY(!PagesDlg1->isModal());
    QVERIFY(Form1->isVisible());
}

// Minimised, the dialog still counts as visible; Filters brings it back where it was, active.
void ShellTest::filtersBringsBackAMinimisedDialog()
{
    Item("Filters1")->trigger();
    QVERIFY(QTest::qWaitForWindowActive(PagesDlg1));
    const QPoint place = PagesDlg1->pos() + QPoint(40, 30);  // where the user dragged it
    PagesDlg1->move(place);
    QTRY_COMPARE(PagesDlg1->pos(), place);
    PagesDlg1->showMinimized();
    QTRY_VERIFY(PagesDlg1->isMinimized());
    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));

    Item("Filters1")->trigger();
    QVERIFY(!PagesDlg1->isMinimized());
    QVERIFY(PagesDlg1->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(PagesDlg1));
    QCOMPARE(PagesDlg1->pos(), place);

    // Shown and not minimised: Filters changes nothing, the main window stays in front.
    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    Item("Filters1")->trigger();
    QCOMPARE(PagesDlg1->pos(), place);
    QCOMPARE(QApplication::activeWindow(), Form1);
}

void ShellTest::mainWindowIconName()
{
    QCOMPARE(Form1->windowIconText(), u"Zelmarith"_s);
    QCOMPARE(Form1->windowTitle(), u"Zelmarith 1.0b"_s);
    QVERIFY(PagesDlg1->windowIconText().isEmpty());
}

// The helper on its own, with button sets the program does not use.
void ShellTest::buttonSets_data()
{
    using namespace zelmarith;
    QTest::addColumn<unsigned>("buttons");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("defaultButton");
    QTest::addColumn<int>("onEsc");
    QTest::addColumn<int>("onClose");
    QTest::newRow("all four") << unsigned(mbCancel | mbOK | mbNo | mbYes)
                              << QStringList{"&Yes", "&No", "OK", "Cancel"} << "OK" << int(mrCancel)
                              << int(mrCancel);
    QTest::newRow("Yes No") << unsigned(mbYes | mbNo) << QStringList{"&Yes", "&No"} << "&Yes"
                            << int(mrNo) << int(mrCancel);
    QTest::newRow("OK Cancel") << unsigned(mbOK | mbCancel) << QStringList{"OK", "Cancel"} << "OK"
                               << int(mrCancel) << int(mrCancel);
    QTest::newRow("OK") << unsigned(mbOK) << QStringList{"OK"} << "OK" << int(mrOk)
                        << int(mrCancel);
}

void ShellTest::buttonSets()
{
    QFETCH(unsigned, buttons);
    QFETCH(QStringList, shown);
    QFETCH(QString, defaultButton);
    QFETCH(int, onEsc);
    QFETCH(int, onClose);
    using namespace zelmarith;
    {
        BoxAnswerer answerer([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
        QCOMPARE(int(MessageDlg("a\r\nb\rc", MsgDlgType::Confirmation, buttons)), onEsc);
        QCOMPARE(answerer.seen().buttons, shown);
        QCOMPARE(answerer.seen().defaultButton, defaultButton);
        QCOMPARE(answerer.seen().focusedButton, defaultButton);
        QCOMPARE(answerer.seen().lines, (QStringList{"a", "b", "c"}));
    }
    {
        BoxAnswerer answerer([](QMessageBox* box) { box->close(); });
        QCOMPARE(int(MessageDlg("x", MsgDlgType::Information, buttons)), onClose);
    }
    {
        BoxAnswerer answerer(
            [](QMessageBox*) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); });
        const int chosen = MessageDlg("x", MsgDlgType::Information, buttons);
        QCOMPARE(chosen, defaultButton == "OK" ? int(mrOk) : int(mrYes));
    }
}

void ShellTest::fullStop_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter") << "Floating point overflow"
                            << "Floating point overflow.";
    QTest::newRow("digit") << "Error 7"
                           << "Error 7.";
    QTest::newRow("Cyrillic") << "Не можу"
                              << "Не можу.";
    QTest::newRow("bang") << "Kпр>0.15 !"
                          << "Kпр>0.15 !";
    QTest::newRow("stop") << "Done."
                          << "Done.";
    QTest::newRow("blank") << "trailing "
                           << "trailing ";
    QTest::newRow("quote") << "'12a'"
                           << "'12a'";
    QTest::newRow("slash") << "a/"
                           << "a/.";  // '/' sorts after '.'
    QTest::newRow("empty") << ""
                           << "";
}

void ShellTest::fullStop()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(zelmarith::WithFullStop(message), shown);
}

void ShellTest::escapedError_data()
{
    // 0: division by zero, 1: the run's own inexact check, 2: another std::exception
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("EZeroDivide") << 0 << QString() << "Floating point division by zero.";
    QTest::newRow("own check") << 1 << QString() << "Не можу порахувати точно !";
    QTest::newRow("std::runtime_error") << 2 << "something broke"
                                        << "something broke.";
}

void ShellTest::escapedError()
{
    QFETCH(int, kind);
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QPushButton button(u"throw"_s);
    int clicks = 0;
    const std::string text = message.toStdString();
    QObject::connect(&button, &QPushButton::clicked, [&] {
        ++clicks;
        if (kind == 0)
            throw zelmarith::EZeroDivide();
        if (kind == 1)
            throw zelmarith::Exception(zelmarith::CalcErrorCode::Inexact);
        throw std::runtime_error(text);
    });
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));

    BoxAnswerer answerer([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); });
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(answerer.count(), 1);
    const BoxSeen& box = answerer.seen();
    QCOMPARE(box.title, u"Zelmarith"_s);
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.lines, QStringList{shown});
    QCOMPARE(box.buttons, QStringList{"OK"});

    // The loop goes on: the next click is delivered and reported again.
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(clicks, 2);
    QCOMPARE(answerer.count(), 2);
    QVERIFY(!button.isDown());
}

// Qt's own dialogs speak the interface's language: its translation is loaded at start-up.
void ShellTest::qtInUkrainian()
{
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), u"Скасувати"_s);
    QCOMPARE(QCoreApplication::translate("QFileDialog", "Save As"), u"Зберегти як"_s);
}

int main(int argc, char* argv[])
{
    zelmarith::ZelmarithApplication app(argc, argv);
    ShellTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "shell_test.moc"
