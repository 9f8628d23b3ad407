// SPDX-License-Identifier: GPL-3.0-or-later
// The window's own controls on their own: the number field, the radio group and the static text.
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

#include "widgets/tedit.h"
#include "widgets/tradiogroup.h"
#include "widgets/tstatictext.h"
#include "support/typing.h"

using namespace Qt::StringLiterals;

class WidgetsTest : public QObject {
    Q_OBJECT
private slots:
    void editHasNoLengthLimit();
    void editChangeEvent();
    void editTakesAnyTypedText_data();
    void editTakesAnyTypedText();
    void editClickEvent();
    void editFocusSelection();
    void readOnlyEditTakesFocusButNoText();
    void groupChangeEventOnlyOnChange();
    void groupMouseAndKeys();
    void groupSelectedItemIsTheTabStop_data();
    void groupSelectedItemIsTheTabStop();
    void staticTextIsPlainAndBounded();
};

namespace {

// A window with a field, a group and a second field, in that tab order.
struct Panel {
    QWidget window;
    TEdit* first = new TEdit(&window);
    TRadioGroup* group = new TRadioGroup(&window);
    TEdit* last = new TEdit(&window);

    Panel()
    {
        first->setGeometry(0, 0, 100, 21);
        group->setGeometry(0, 30, 89, 105);
        group->setItems({"a", "b", "c", "d"});
        group->setItemIndex(2);
        last->setGeometry(0, 140, 100, 21);
        // The items came last; the group's place in the tab order is the owner's to give.
        QWidget* previous = first;
        for (int i = 0; i < group->count(); ++i)
            QWidget::setTabOrder(std::exchange(previous, group->button(i)), group->button(i));
        QWidget::setTabOrder(previous, last);
        window.resize(200, 200);
        window.show();
        window.activateWindow();
        active = QTest::qWaitForWindowActive(&window);
        first->setFocus();
    }
    bool active = false;
};

}  // namespace

void WidgetsTest::editHasNoLengthLimit()
{
    TEdit edit;
    const QString longText(100000, QLatin1Char('1'));
    edit.setText(longText);
    QCOMPARE(edit.text().size(), longText.size());
    edit.setCursorPosition(edit.text().size());
    QTest::keyClick(&edit, Qt::Key_2);
    QCOMPARE(edit.text().size(), longText.size() + 1);
}

void WidgetsTest::editTakesAnyTypedText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("characters");
    QTest::newRow("Cyrillic") << u"12\u0412"_s << 3;
    QTest::newRow("micro sign") << u"1\u00B5"_s << 2;
    QTest::newRow("outside the BMP") << u"5\U0001D11E0"_s << 3;
    QTest::newRow("tab") << u"1\t0"_s << 3;
    QTest::newRow("no-break space") << u"\u00A012"_s << 3;
}

// What the case runner types, as an input method commits it: the text arrives whole, and the
// field changes once per character, as under the keyboard.
void WidgetsTest::editTakesAnyTypedText()
{
    QFETCH(QString, text);
    QFETCH(int, characters);
    TEdit edit;
    edit.setText(u"old"_s);
    QSignalSpy changed(&edit, &QLineEdit::textChanged);
    QSignalSpy edited(&edit, &QLineEdit::textEdited);
    zelmarith::testing::TypeOver(&edit, text);
    QCOMPARE(edit.text(), text);
    QCOMPARE(changed.count(), characters);
    QCOMPARE(edited.count(), characters);
    QCOMPARE(changed.last().first().toString(), text);
}

void WidgetsTest::editChangeEvent()
{
    TEdit edit;
    QSignalSpy changed(&edit, &QLineEdit::textChanged);
    edit.writeText("0,84");
    QCOMPARE(changed.count(), 1);  // inside the write
    edit.writeText("0,84");
    QCOMPARE(changed.count(), 1);  // the same text
    QCOMPARE(edit.readText(), std::string("0,84"));

    edit.writeText("Kп0, в.о.");
    QCOMPARE(edit.text(), u"K\u043F0, \u0432.\u043E."_s);
    QCOMPARE(edit.readText(), std::string("Kп0, в.о."));

    // Typing, deleting and undoing each raise it once.
    edit.setText("12");
    changed.clear();
    edit.setFocus();
    edit.setSelection(1, 1);
    QTest::keyClick(&edit, Qt::Key_3);
    QCOMPARE(edit.text(), QString("13"));
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(changed.count(), 3);
}

void WidgetsTest::editClickEvent()
{
    Panel panel;
    QVERIFY(panel.active);
    TEdit* edit = panel.first;
    QSignalSpy clicked(edit, &TEdit::clicked);

    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(clicked.count(), 1);
    QTest::mouseClick(edit, Qt::RightButton, {}, QPoint(10, 10));
    QCOMPARE(clicked.count(), 1);
    // Pressed inside, released outside.
    QTest::mousePress(edit, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(edit, Qt::LeftButton, {}, QPoint(10, 50));
    QCOMPARE(clicked.count(), 1);
    // Reached by the keyboard.
    panel.last->setFocus();
    QTest::keyClick(panel.last, Qt::Key_Tab);
    QTRY_VERIFY(edit->hasFocus());
    QCOMPARE(clicked.count(), 1);
}

void WidgetsTest::editFocusSelection()
{
    Panel panel;
    QVERIFY(panel.active);
    TEdit* edit = panel.last;
    edit->setText("2000,002");

    // The keyboard selects the whole text, even where part of it was selected before.
    edit->setSelection(2, 2);
    panel.first->setFocus();
    QTest::keyClick(panel.first, Qt::Key_Tab);  // into the group
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), edit);
    QCOMPARE(edit->selectedText(), QString("2000,002"));
    QTest::keyClick(edit, Qt::Key_Tab, Qt::ShiftModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), panel.first);
    QTest::keyClick(panel.first, Qt::Key_Backtab);  // wraps round
    QCOMPARE(QApplication::focusWidget(), edit);
    QCOMPARE(edit->selectedText(), QString("2000,002"));

    // A click puts the caret where it was clicked.
    panel.first->setFocus();
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(20, 10));
    QVERIFY(edit->hasFocus());
    QVERIFY(!edit->hasSelectedText());
    QVERIFY(edit->cursorPosition() > 0 && edit->cursorPosition() < 8);
}

void WidgetsTest::readOnlyEditTakesFocusButNoText()
{
    Panel panel;
    QVERIFY(panel.active);
    TEdit* edit = panel.last;
    edit->setText("2,43");
    edit->setReadOnly(true);
    QSignalSpy changed(edit, &QLineEdit::textChanged);
    panel.group->button(2)->setFocus();
    QTest::keyClick(panel.group->button(2), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), edit);
    QCOMPARE(edit->selectedText(), QString("2,43"));
    QTest::keyClicks(edit, "9");
    QTest::keyClick(edit, Qt::Key_Delete);
    QCOMPARE(edit->text(), QString("2,43"));
    QCOMPARE(changed.count(), 0);
}

void WidgetsTest::groupChangeEventOnlyOnChange()
{
    TRadioGroup group;
    group.setItemIndex(1);  // before the items: kept for them
    group.setItems({"a", "b", "c"});
    QCOMPARE(group.itemIndex(), 1);
    QVERIFY(group.button(1)->isChecked());

    QList<int> seen;  // the index as each change event saw it
    connect(&group, &TRadioGroup::itemIndexChanged, [&] { seen << group.itemIndex(); });
    group.setItemIndex(1);
    group.setItemIndex(3);
    group.setItemIndex(-1);
    QCOMPARE(seen, QList<int>());
    group.setItemIndex(0);
    QCOMPARE(seen, QList<int>({0}));
    QVERIFY(group.button(0)->isChecked());
    QVERIFY(!group.button(1)->isChecked());
}

void WidgetsTest::groupMouseAndKeys()
{
    Panel panel;
    QVERIFY(panel.active);
    TRadioGroup* group = panel.group;
    QSignalSpy changed(group, &TRadioGroup::itemIndexChanged);

    // A click on the selected item neither clears it nor counts as a change.
    QTest::mouseClick(group->button(2), Qt::LeftButton);
    QCOMPARE(group->itemIndex(), 2);
    QVERIFY(group->button(2)->isChecked());
    QCOMPARE(changed.count(), 0);
    QTest::mouseClick(group->button(0), Qt::LeftButton);
    QCOMPARE(group->itemIndex(), 0);
    QCOMPARE(changed.count(), 1);

    // The arrow keys move the selection and the focus, round the ends.
    struct Step {
        Qt::Key key;
        int index;
    };
    const Step steps[] = {{Qt::Key_Down, 1}, {Qt::Key_Right, 2}, {Qt::Key_Down, 3},
                          {Qt::Key_Down, 0}, {Qt::Key_Up, 3},    {Qt::Key_Left, 2}};
    int count = 1;
    for (const Step& step : steps) {
        QTest::keyClick(QApplication::focusWidget(), step.key);
        QCOMPARE(group->itemIndex(), step.index);
        QCOMPARE(QApplication::focusWidget(), group->button(step.index));
        QCOMPARE(changed.count(), ++count);
        for (int i = 0; i < group->count(); ++i)
            QCOMPARE(group->button(i)->isChecked(), i == step.index);
    }
    // Space on the selected item changes nothing.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(group->itemIndex(), 2);
    QCOMPARE(changed.count(), count);
}

void WidgetsTest::groupSelectedItemIsTheTabStop_data()
{
    QTest::addColumn<int>("selected");
    QTest::newRow("middle item") << 2;
    QTest::newRow("first item") << 0;
    QTest::newRow("last item") << 3;
}

void WidgetsTest::groupSelectedItemIsTheTabStop()
{
    QFETCH(int, selected);
    Panel panel;
    QVERIFY(panel.active);
    panel.group->setItemIndex(selected);
    panel.first->setFocus();
    QTest::keyClick(panel.first, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), panel.group->button(selected));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), panel.last);
    QTest::keyClick(panel.last, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), panel.group->button(selected));
}

void WidgetsTest::staticTextIsPlainAndBounded()
{
    TStaticText label;
    label.setCaption("'<b>1</b>&2' is not a valid floating point value");
    QCOMPARE(label.text(), label.caption());
    QCOMPARE(label.textFormat(), Qt::PlainText);
    QVERIFY(label.wordWrap());

    // A message as long as anything a user may paste is kept whole but laid out only in part;
    // a cut never splits a surrogate pair.
    QString huge(TStaticText::kShownLength - 1, QLatin1Char('x'));
    huge += QString::fromUcs4(U"\U0001D400");
    huge += QString(1000000, QLatin1Char('y'));
    label.setCaption(huge);
    QCOMPARE(label.caption().size(), huge.size());
    QCOMPARE(label.text(), huge.left(TStaticText::kShownLength - 1));
    label.resize(153, 41);
    QVERIFY(label.heightForWidth(153) > 0);
}

QTEST_MAIN(WidgetsTest)
#include "widgets_test.moc"
