// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as built: every control's place, parent, text and hint, the fonts, the tab
// order and the hints under the pointer.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSizeGrip>
#include <QStatusBar>
#include <QStyle>
#include <QToolTip>
#include <QtTest>

#include "numfield/numfield.h"
#include "widgets/tedit.h"
#include "widgets/hinttracker.h"
#include "mainwindow/tform1.h"
#include "widgets/tradiogroup.h"
#include "widgets/tstatictext.h"
#include "support/appfixture.h"
#include "support/captions.h"

using namespace Qt::StringLiterals;

namespace {

// Texts are spelled with code points wherever they leave ASCII, so that a look-alike letter
// (a Cyrillic о for a Latin o, a Latin K for a Cyrillic К) cannot pass.
struct Control {
    // Object name looked up with findChild; it is also the data row's tag, so a failure reports
    // under the control's name.
    const char* name;
    // Object name the widget's direct parent must carry: kCentral for controls placed straight on
    // the client area, otherwise the name of the frame that holds them.
    const char* parent;
    // A rectangle of width 0 (and height 0) is empty, so controls() checks only its top-left and
    // takes the expected size from the widget's sizeHint.
    QRect client;  // in the client area; a width of 0 means sized to its text
    // Compared through codePoints(), so a wrong look-alike letter shows up as a different "U+"
    // entry.
    QString text;  // title, caption or initial text
    // Expected toolTip of the widget itself; an empty QString means the control must have none.
    QString hint;
};

// Spells text as a space-separated list where each ASCII character stands as itself and each other
// code point becomes "U+" and at least four hex digits, so a failed QCOMPARE shows which character
// differs; e.g. "A" followed by U+0412 gives "A U+0412".
QString codePoints(const QString& text)
{
    QStringList out;
    // toUcs4 yields whole code points, so a character outside the basic plane is one "U+" entry
    // rather than two surrogate halves.
    for (char32_t c : text.toUcs4())
        out << (c < 0x80 ? QString(QChar(c)) : QString::asprintf("U+%04X", unsigned(c)));
    return out.join(' ');
}

// Object name the main window's central widget is expected to have, used as the parent of every
// control placed directly on the client area.
const char* kCentral = "centralwidget";

}  // namespace

// Each test function gets a fresh application from init() and loses it in cleanup(), so focus,
// hints and window state never carry over from one test to the next.
class LayoutTest : public QObject {
    Q_OBJECT
private slots:
    // A comma separator is set once, before any window is built, so initial texts such as "0,1"
    // match the table.
    void initTestCase() { zelmarith::SetDecimalSeparator(','); }
    void init();
    void cleanup();

    void controls_data();
    void controls();
    void radioGroupItems_data();
    void radioGroupItems();
    void window();
    void maximisedKeepsControlsInPlace();
    void tabOrder();
    void hintOfEachControl_data();
    void hintOfEachControl();
    void hintUnderThePointer();
    void hintUnderARestingPointer_data();
    void hintUnderARestingPointer();
    void hintWhenTheControlUnderThePointerGoes();

private:
    // Owns the running application; the window under test lives inside it, so resetting this
    // pointer destroys the window.
    std::unique_ptr<zelmarith::AppServices> app_;
    // Non-owning pointer into app_, valid only between init() and cleanup().
    TForm1* form = nullptr;
    QWidget* central() const { return form->centralWidget(); }
    // Returns null when no child has that name; callers guard with QVERIFY before using the
    // result.
    template <class T = QWidget>
    T* find(const char* name) const
    {
        return form->findChild<T*>(QString::fromLatin1(name));
    }
};

void LayoutTest::init()
{
    // Starts the whole application, not a bare window, so the hint tracker and status bar exist as
    // in use.
    app_ = zelmarith::test::StartApp();
    form = &app_->mainWindow();
    // Focus and hint tests need the window active; without this wait the first focusWidget() can
    // still be null.
    QVERIFY(QTest::qWaitForWindowActive(form));
}

void LayoutTest::cleanup()
{
    // Cleared before the reset because it points into the object the reset destroys.
    form = nullptr;
    app_.reset();
}

void LayoutTest::controls_data()
{
    QTest::addColumn<Control>("control");
    // Stands for "no text" or "no hint" in the table below.
    const QString none;
    const Control controls[] = {
        // frames
        {"GroupBox1",
         kCentral,
         {16, 8, 105, 329},
         u"\u0412\u0445\u0456\u0434\u043D\u0456 \u0434\u0430\u043D\u0456"_s,
         u"Suda vvvodi vhodni dani"_s},
        {"Diods", kCentral, {160, 8, 81, 273}, u"\u0414\u0456\u043E\u0434\u0438"_s, none},
        {"GroupBox2", kCentral, {264, 8, 81, 241}, u"\u0422\u043E\u0447\u043D\u043E"_s, none},
        {"GroupBox3",
         kCentral,
         {384, 8, 97, 169},
         u"\u0420\u0435\u0437\u0443\u043B\u044C\u0442\u0430\u0442"_s,
         none},
        // fields
        {"EditU0", kCentral, {24, 48, 89, 21}, u"12"_s, none},
        {"EditI0", kCentral, {24, 96, 89, 21}, u"1"_s, none},
        {"EditKp0", kCentral, {24, 144, 89, 21}, u"0,1"_s, u"Koef pulsacii"_s},
        {"EditDUobr", kCentral, {168, 48, 65, 21}, none, none},
        {"EditDIm", kCentral, {168, 96, 65, 21}, none, none},
        {"EditF", kCentral, {24, 192, 65, 21}, u"50"_s, none},
        {"EditDIsr", kCentral, {168, 144, 65, 21}, none, none},
        {"EditDUpr",
         "Diods",
         {168, 200, 65, 21},
         u"1,0"_s,
         u"\u0412\u0432\u0435\u0434\u0438 U\u043F\u0440"_s},
        {"EditUobr", "GroupBox2", {272, 48, 65, 21}, none, none},
        {"EditRtr",
         kCentral,
         {272, 200, 65, 21},
         none,
         u"\u0412\u0432\u0435\u0434\u0438 R\u0442\u0440"_s},
        {"EditRn", kCentral, {272, 152, 65, 21}, none, none},
        {"EditIm", kCentral, {272, 96, 65, 21}, none, none},
        {"EditDRpr", kCentral, {168, 248, 65, 21}, none, none},
        {"EditC0", kCentral, {392, 48, 81, 21}, none, none},
        {"EditI2", kCentral, {392, 96, 81, 21}, none, none},
        {"EditU2hh", kCentral, {392, 144, 81, 21}, none, none},
        {"Edit1", kCentral, {280, 264, 177, 21}, u"Edit1"_s, none},
        // caption labels
        {"Label5", "GroupBox1", {32, 32, 0, 0}, u"U\u043Do\u043C, \u0412"_s, none},
        {"Label4", "GroupBox1", {32, 80, 0, 0}, u"I\u043Do\u043C, A"_s, none},
        {"Label3", "GroupBox1", {32, 128, 0, 0}, u"K\u043F0, \u0432.\u043E."_s, none},
        {"Label2",
         "GroupBox1",
         {24, 176, 0, 0},
         u"\u0427\u0430\u0441\u0442\u043E\u0442\u0430, \u0413\u0446"_s,
         none},
        {"Label1", "Diods", {176, 32, 0, 0}, u"Uobr, \u0412"_s, none},
        {"Label6", "Diods", {176, 80, 0, 0}, u"Im, A"_s, none},
        {"Label7", "Diods", {176, 128, 0, 0}, u"Isr, A"_s, none},
        {"Label8", "Diods", {176, 184, 0, 0}, u"Upr, \u0412"_s, none},
        {"Label13", "Diods", {176, 232, 0, 0}, u"Rpr, O\u043C"_s, none},
        {"Label12", "GroupBox2", {280, 32, 0, 0}, u"Uobr, V"_s, none},
        {"Label11", "GroupBox2", {280, 80, 0, 0}, u"Im, A"_s, none},
        {"Label10", "GroupBox2", {280, 136, 0, 0}, u"Rn, O\u043C"_s, none},
        {"Label9", "GroupBox2", {280, 184, 0, 0}, u"Rtr, O\u043C"_s, none},
        {"Label14", "GroupBox3", {400, 32, 0, 0}, u"C, \u043C\u043A\u0424"_s, none},
        {"Label15", "GroupBox3", {400, 80, 0, 0}, u"I2, A"_s, u"Tok vtorinnoi obmotki"_s},
        {"Label16", "GroupBox3", {400, 128, 0, 0}, u"U2\u0445\u0445, \u0412"_s, none},
        // the other controls
        {"Shema", kCentral, {24, 224, 89, 105}, u"\u0421\u0445\u0435\u043C\u0430"_s, none},
        {"ButtonRaschet",
         kCentral,
         {184, 304, 73, 25},
         u"\u0420\u043E\u0437\u0440\u0430\u0445\u0443\u0432\u0430\u0442\u0438"_s,
         none},
        {"CheckBoxRtr",
         "GroupBox2",
         {272, 224, 65, 17},
         u"\u0412\u0432\u0435\u0441\u0442\u0438"_s,
         u"\u0420\u0435\u0430\u043B\u044C\u043D\u043E/\u041F\u0440\u0438\u0431\u043B\u0438\u0437\u043D\u043E"_s},
        {"RealTime", kCentral, {184, 288, 73, 17}, u"RealTime"_s, none},
        {"TypeConst",
         kCentral,
         {384, 184, 97, 57},
         u"\u0412\u0438\u0434 \u0440\u043E\u0437\u0440\u0430\u0445\u0443\u043D\u043A\u0443"_s,
         none},
        {"StTextError", kCentral, {296, 296, 153, 41}, none, none},
    };
    // One row per control, tagged with its object name.
    for (const Control& control : controls)
        QTest::newRow(control.name) << control;
}

void LayoutTest::controls()
{
    QFETCH(Control, control);
    QWidget* widget = find(control.name);
    QVERIFY(widget);
    // Checks the immediate parent only, so a field lying inside a frame's area but parented to the
    // client area still reports kCentral.
    QCOMPARE(widget->parentWidget()->objectName(), QString::fromLatin1(control.parent));
    QVERIFY(widget->isVisible());

    // Position mapped into the central widget's coordinates whatever the nesting depth; e.g.
    // EditUobr, a child of GroupBox2, is still compared against client-area (272, 48).
    QRect client(widget->mapTo(central(), QPoint(0, 0)), widget->size());
    QRect expected = control.client;
    // E.g. Label5's {32, 32, 0, 0} is empty, so it must sit at (32, 32) with exactly its sizeHint.
    if (expected.isEmpty())
        expected.setSize(widget->sizeHint());  // a caption label, sized to its text
    QCOMPARE(client, expected);
    // Whatever is drawn stays inside its frame.
    if (QWidget* frame = widget->parentWidget(); frame != central())
        QVERIFY(frame->rect().contains(widget->geometry()));

    // The first matching cast wins, group box before line edit before label before button; a
    // widget of any other kind compares with an empty text.
    QString text;
    if (auto* group = qobject_cast<QGroupBox*>(widget))
        text = group->title();
    else if (auto* edit = qobject_cast<QLineEdit*>(widget))
        text = edit->text();
    else if (auto* label = qobject_cast<QLabel*>(widget))
        text = label->text();
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        text = button->text();
    QCOMPARE(codePoints(text), codePoints(control.text));
    QCOMPARE(codePoints(widget->toolTip()), codePoints(control.hint));

    // Every label except the error label must take no focus and have a buddy whose top is 16
    // pixels below the label's; e.g. Label5 at y 32 pairs with a buddy at y 48, which EditU0's row
    // gives.
    if (auto* label = qobject_cast<QLabel*>(widget); label && label != form->errorLabel()) {
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
        QVERIFY(label->buddy());
        QCOMPARE(label->buddy()->mapTo(central(), QPoint(0, 0)).y(), client.top() + 16);
    }
}

// Each group's items are stacked at a fixed size, starting at `first` in client coordinates.
void LayoutTest::radioGroupItems_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("first");
    QTest::newRow("Shema")
        << u"Shema"_s
        << QStringList{u"\u043E\u0434\u043D\u043E\u0444\u0430\u0437\u043D\u0430"_s,
                       u"\u0434\u0432\u043E\u0444\u0430\u0437\u043D\u0430"_s,
                       u"\u043C\u043E\u0441\u0442\u043E\u0432\u0430"_s,
                       u"\u043F\u043E\u0434\u0432\u043E\u0454\u043D\u043D\u044F"_s}
        << 2 << QSize(79, 21) << QPoint(32, 239);
    QTest::newRow("TypeConst")
        << u"TypeConst"_s
        << QStringList{u"\u041F\u043E\u0441\u0442. \u0454\u043C\u043D\u0456\u0441\u0442\u044C"_s,
                       u"\u041F\u043E\u0441\u0442. \u041A\u043F0"_s}
        << 1 << QSize(87, 19) << QPoint(392, 198);
}

void LayoutTest::radioGroupItems()
{
    QFETCH(QString, group);
    QFETCH(QStringList, items);
    QFETCH(int, selected);
    QFETCH(QSize, size);
    QFETCH(QPoint, first);
    // findChild with a QString name, since the group name comes from the data row.
    auto* g = form->findChild<TRadioGroup*>(group);
    QVERIFY(g);
    QCOMPARE(g->count(), items.size());
    QCOMPARE(g->itemIndex(), selected);
    for (int i = 0; i < g->count(); ++i) {
        QRadioButton* item = g->button(i);
        QCOMPARE(codePoints(item->text()), codePoints(items[i]));
        QCOMPARE(item->isChecked(), i == selected);
        // Item i sits i item-heights below the first; e.g. Shema item 2 is at (32, 239 + 2 * 21) =
        // (32, 281).
        const QPoint at = first + QPoint(0, i * size.height());
        QCOMPARE(QRect(item->mapTo(central(), QPoint(0, 0)), item->size()), QRect(at, size));
        QVERIFY(item->toolTip().isEmpty());
        // The item's text is printed on failure, so the message names the caption that overflows.
        QVERIFY2(zelmarith::test::CaptionFits(item), qPrintable(item->text()));
    }
}

void LayoutTest::window()
{
    QCOMPARE(form->windowTitle(), u"Zelmarith 1.0b"_s);
    QCOMPARE(form, QApplication::activeWindow());

    // The client area below the menu bar, fixed in size.
    QWidget* menu = form->menuWidget();
    QVERIFY(menu);
    QCOMPARE(menu->objectName(), u"MainMenu1"_s);
    // Equal minimum and maximum sizes make the window fixed in size.
    QCOMPARE(form->minimumSize(), form->maximumSize());
    // 362 is the 343-pixel client area plus the 19-pixel status bar, on top of whatever height the
    // menu bar takes.
    QCOMPARE(form->size(), QSize(492, menu->height() + 362));
    QCOMPARE(central()->geometry(), QRect(0, menu->height(), 492, 343));

    auto* bar = find<QStatusBar>("StatusBar1");
    QVERIFY(bar);
    QCOMPARE(form->statusBar(), bar);
    // Shifted up by the menu height into client coordinates, the bar must start right at y 343,
    // below the client area.
    QCOMPARE(bar->geometry().translated(0, -menu->height()), QRect(0, 343, 492, 19));
    QVERIFY(!bar->isSizeGripEnabled());
    QVERIFY(bar->currentMessage().isEmpty());
    // Passes whether the style creates no grip at all or creates one and keeps it hidden.
    QVERIFY(!bar->findChild<QSizeGrip*>() || !bar->findChild<QSizeGrip*>()->isVisible());

    // Fonts: the window's at 11 pixels, the error label's at 16, the bar and menu the system's.
    const QFont font = central()->font();
    QCOMPARE(font.pixelSize(), 11);
    const QString family = QFontInfo(font).family();
    // Either of two families is accepted; the resolved family is printed on failure.
    QVERIFY2(family == "MS Sans Serif" || family == "Liberation Sans", qPrintable(family));
    QCOMPARE(find("EditU0")->font().pixelSize(), 11);
    QCOMPARE(QFontInfo(form->errorLabel()->font()).family(), family);
    QCOMPARE(form->errorLabel()->font().pixelSize(), 16);
    QCOMPARE(bar->font(), QApplication::font());
    QCOMPARE(menu->font(), QApplication::font(menu));

    // Button face behind everything.
    QCOMPARE(form->palette().color(QPalette::Window), form->palette().color(QPalette::Button));
    QCOMPARE(central()->palette().color(QPalette::Window), form->palette().color(QPalette::Button));

    // Captions fit their controls.
    for (QAbstractButton* button : central()->findChildren<QAbstractButton*>())
        QVERIFY2(zelmarith::test::CaptionFits(button), qPrintable(button->text()));
    // Each frame's title must stay more than 10 pixels narrower than the frame.
    for (QGroupBox* frame : central()->findChildren<QGroupBox*>())
        QVERIFY2(
            QFontMetrics(frame->font()).horizontalAdvance(frame->title()) < frame->width() - 10,
            qPrintable(frame->objectName()));
}

void LayoutTest::maximisedKeepsControlsInPlace()
{
    QHash<QWidget*, QRect> before;
    // findChildren is recursive, so controls nested in frames are recorded too.
    for (QWidget* widget : central()->findChildren<QWidget*>())
        before.insert(widget, widget->geometry());
    const QPoint centralAt = central()->pos();

    form->showMaximized();
    // Maximising completes asynchronously in the window system, hence the retrying checks.
    QTRY_VERIFY(form->isMaximized());
    // Only a window that really grew past its fixed size makes the unchanged geometries below
    // meaningful.
    QTRY_VERIFY(form->height() > 362 + form->menuWidget()->height());
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        QCOMPARE(it.key()->geometry(), it.value());
    QCOMPARE(central()->pos(), centralAt);
    QStatusBar* bar = form->statusBar();
    // The status bar follows the enlarged window: full width, 19 pixels tall at the bottom.
    QCOMPARE(bar->geometry(), QRect(0, form->height() - 19, form->width(), 19));

    form->showNormal();
    // Back to normal, the window must return to its fixed size and stay fixed.
    QTRY_COMPARE(form->size(), QSize(492, form->menuWidget()->height() + 362));
    QCOMPARE(form->minimumSize(), form->maximumSize());
}

void LayoutTest::tabOrder()
{
    const char* const stops[] = {
        "EditU0",  "EditI0",   "EditKp0",       "EditDUobr", "EditDIm",  "EditF",
        "Shema",   "EditDIsr", "ButtonRaschet", "EditDUpr",  "EditUobr", "CheckBoxRtr",
        "EditRtr", "EditRn",   "EditIm",        "EditDRpr",  "RealTime", "EditC0",
        "EditI2",  "EditU2hh", "Edit1",         "TypeConst",
    };
    constexpr int n = std::size(stops);
    // Keeps the stop count in step with the list; the wrap-around arithmetic below depends on n.
    static_assert(n == 22);
    // A radio button with focus is reported by its group's name; focus on an unselected item gives
    // a distinct text so the comparison fails.
    auto focusName = [] {
        QWidget* focus = QApplication::focusWidget();
        if (auto* group = qobject_cast<TRadioGroup*>(focus ? focus->parentWidget() : nullptr)) {
            // A group is visited at its selected item.
            if (group->button(group->itemIndex()) != focus)
                return QString("unselected item of ") + group->objectName();
            return group->objectName();
        }
        return focus ? focus->objectName() : QString();
    };

    // At start EditU0 has the focus, its text selected.
    QCOMPARE(focusName(), u"EditU0"_s);
    QCOMPARE(qobject_cast<QLineEdit*>(QApplication::focusWidget())->selectedText(), u"12"_s);

    // Twice round forwards (the second time with other items selected), then backwards.
    form->realTime()->setChecked(false);  // moving a selection would run a calculation
    for (int round = 0; round < 2; ++round) {
        for (int i = 1; i <= n; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            // Starting at stops[0], the i-th Tab must reach stops[i % n]; the n-th Tab wraps back
            // to EditU0.
            QCOMPARE(focusName(), QString::fromLatin1(stops[i % n]));
        }
        // After the first round both groups select item 0, so the second round checks that the tab
        // stop follows the selection.
        form->shema()->setItemIndex(round);
        form->typeConst()->setItemIndex(round);
    }
    // Both rounds end back on stops[0], so the first Shift+Tab must reach the last stop and the
    // walk ends on EditU0.
    for (int i = n - 1; i >= 0; --i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(focusName(), QString::fromLatin1(stops[i]));
    }

    // Frames, labels, the error label and the bar take no focus.
    for (QWidget* widget : form->findChildren<QWidget*>()) {
        // findChildren walks the whole window, including the menu bar and status bar subtrees.
        if (widget->inherits("QGroupBox") || widget->inherits("QLabel") ||
            widget->inherits("QStatusBar"))
            QCOMPARE(widget->focusPolicy(), Qt::NoFocus);
    }
}

void LayoutTest::hintOfEachControl_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("hint");
    // The hint GroupBox1 passes to itself and its captions, but not to its fields.
    const QString group = u"Suda vvvodi vhodni dani"_s;
    // The frame and what belongs to it.
    QTest::newRow("GroupBox1") << "GroupBox1" << group;
    QTest::newRow("Label5") << "Label5" << group;
    QTest::newRow("Label4") << "Label4" << group;
    QTest::newRow("Label3") << "Label3" << group;
    QTest::newRow("Label2") << "Label2" << group;
    // What only lies within it.
    QTest::newRow("EditU0") << "EditU0" << QString();
    QTest::newRow("EditI0") << "EditI0" << QString();
    QTest::newRow("EditF") << "EditF" << QString();
    QTest::newRow("Shema") << "Shema" << QString();
    // A field with its own hint shows it even inside GroupBox1.
    QTest::newRow("EditKp0") << "EditKp0" << u"Koef pulsacii"_s;
    // Own hints, and the members of frames without one.
    QTest::newRow("Label15") << "Label15" << u"Tok vtorinnoi obmotki"_s;
    QTest::newRow("EditI2") << "EditI2" << QString();
    // Labels in frames without a hint inherit nothing.
    QTest::newRow("Label16") << "Label16" << QString();
    QTest::newRow("GroupBox3") << "GroupBox3" << QString();
    QTest::newRow("Label8") << "Label8" << QString();
    QTest::newRow("EditDUpr") << "EditDUpr" << u"\u0412\u0432\u0435\u0434\u0438 U\u043F\u0440"_s;
    QTest::newRow("CheckBoxRtr")
        << "CheckBoxRtr"
        << u"\u0420\u0435\u0430\u043B\u044C\u043D\u043E/\u041F\u0440\u0438\u0431\u043B\u0438\u0437\u043D\u043E"_s;
    QTest::newRow("EditUobr") << "EditUobr" << QString();
    QTest::newRow("StTextError") << "StTextError" << QString();
    QTest::newRow("StatusBar1") << "StatusBar1" << QString();
    QTest::newRow("MainMenu1") << "MainMenu1" << QString();
}

// Beside each row, every run also checks that a Shema item and the central widget have no
// effective hint.
void LayoutTest::hintOfEachControl()
{
    QFETCH(QString, name);
    QFETCH(QString, hint);
    QWidget* widget = form->findChild<QWidget*>(name);
    QVERIFY(widget);
    QCOMPARE(HintTracker::hintOf(widget), hint);
    QCOMPARE(HintTracker::hintOf(form->shema()->button(0)), QString());
    QCOMPARE(HintTracker::hintOf(central()), QString());
}

void LayoutTest::hintUnderThePointer()
{
    QStatusBar* bar = form->statusBar();
    auto pointAt = [](QWidget* widget) { QTest::mouseMove(widget, widget->rect().center()); };
    const QString group = u"Suda vvvodi vhodni dani"_s;

    // A caption of GroupBox1: its hint in the bar at once, and as a tooltip after a rest.
    pointAt(find("Label2"));
    // The status bar takes the hint at once on entry, while the tooltip waits for the pointer to
    // rest.
    QCOMPARE(bar->currentMessage(), group);
    QCOMPARE(form->hints()->currentHint(), group);
    // Checked at once, before the show pause has passed.
    QVERIFY(!QToolTip::isVisible());
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), group);

    // A field within the frame shows none; the bar is cleared.
    pointAt(find("EditU0"));
    QCOMPARE(bar->currentMessage(), QString());
    QTRY_VERIFY(!QToolTip::isVisible());
    // Waits past the show pause with a margin, proving no tooltip turns up late for a control
    // without a hint.
    QTest::qWait(HintTracker::kShowPauseMs + 200);
    QVERIFY(!QToolTip::isVisible());

    // The frame's own area, between its members.
    QWidget* frame = find("GroupBox1");
    // Frame-local x 4 is client x 20, left of every member (the leftmost starts at x 24), so the
    // pointer is on the frame itself.
    QTest::mouseMove(frame, QPoint(4, 100));
    QCOMPARE(bar->currentMessage(), group);

    pointAt(find("EditKp0"));
    QCOMPARE(bar->currentMessage(), u"Koef pulsacii"_s);
    QTRY_COMPARE(QToolTip::text(), u"Koef pulsacii"_s);
    QVERIFY(QToolTip::isVisible());
    // Another control: the old tooltip goes, the new one comes after its own rest.
    pointAt(find("Label15"));
    QCOMPARE(bar->currentMessage(), u"Tok vtorinnoi obmotki"_s);
    QTRY_COMPARE(QToolTip::text(), u"Tok vtorinnoi obmotki"_s);

    // The tooltip goes by itself.
    QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), HintTracker::kHidePauseMs + 2000);
}

void LayoutTest::hintUnderARestingPointer_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("hint");
    QTest::newRow("caption in GroupBox1") << u"Label2"_s << u"Suda vvvodi vhodni dani"_s;
    QTest::newRow("field with a hint") << u"EditKp0"_s << u"Koef pulsacii"_s;
    QTest::newRow("check box")
        << u"CheckBoxRtr"_s
        << u"\u0420\u0435\u0430\u043B\u044C\u043D\u043E/\u041F\u0440\u0438\u0431\u043B\u0438\u0437\u043D\u043E"_s;
}

// The window appears under the pointer, or a box over it closes: the window system says only
// that the pointer entered, and it does not move.
void LayoutTest::hintUnderARestingPointer()
{
    QFETCH(QString, control);
    QFETCH(QString, hint);
    // Looked up by the data row's object name.
    QWidget* widget = form->findChild<QWidget*>(control);
    QVERIFY(widget);
    const QPoint at = widget->rect().center();
    // The same point given in widget, window and screen coordinates, as a real enter event carries
    // it.
    QEnterEvent enter(at, widget->mapTo(form, at), widget->mapToGlobal(at));
    // Sent directly, with no mouse move, so only the enter path of the hint tracker is exercised.
    QApplication::sendEvent(widget, &enter);
    QCOMPARE(form->statusBar()->currentMessage(), hint);
    QCOMPARE(form->hints()->currentHint(), hint);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), hint);
}

// The control under a resting pointer is hidden: the frame beneath it shows its hint.
void LayoutTest::hintWhenTheControlUnderThePointerGoes()
{
    QWidget* field = find("EditKp0");
    QTest::mouseMove(field, field->rect().center());
    QCOMPARE(form->statusBar()->currentMessage(), u"Koef pulsacii"_s);
    // Hiding sends no pointer movement, yet the tracker must fall back to the hint of the frame
    // beneath.
    field->hide();
    QCOMPARE(form->hints()->currentHint(), u"Suda vvvodi vhodni dani"_s);
    QCOMPARE(form->statusBar()->currentMessage(), u"Suda vvvodi vhodni dani"_s);
}

// Builds the main() that creates the application and runs every private slot in declaration order.
QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
