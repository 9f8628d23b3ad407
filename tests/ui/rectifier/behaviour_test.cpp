// SPDX-License-Identifier: GPL-3.0-or-later
// The main window at work: when runs happen, how deep they nest, and what they leave.
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "numfield/numfield.h"
#include "widgets/tedit.h"
#include "mainwindow/tform1.h"
#include "widgets/tradiogroup.h"
#include "widgets/tstatictext.h"

using namespace Qt::StringLiterals;

using zelmarith::RectifierField;
using F = RectifierField;

namespace {

const QString kEmptyFieldMessage = u"'' is not a valid floating point value"_s;

// A field that a run on the initial entries writes in this mode: the results, the estimated
// winding resistance, and the capacitance or the ripple factor by mode.
bool writtenByRun(F f, int mode)
{
    return zelmarith::FieldInfo(f).role == zelmarith::FieldRole::Result || f == F::EditRtr ||
           f == (mode == 0 ? F::EditKp0 : F::EditC0);
}

// What one run on the initial entries shows.
const QMap<F, QString> kFirstRun = {
    {F::EditRtr, "0,84"}, {F::EditRn, "12"},   {F::EditDUobr, "18"},  {F::EditDIsr, "0,5"},
    {F::EditDIm, "3,5"},  {F::EditDRpr, "2"},  {F::Edit1, "0,645"},   {F::EditC0, "2000,002"},
    {F::EditI2, "1,38"},  {F::EditIm, "2,43"}, {F::EditU2hh, "11,1"}, {F::EditUobr, "15,6"},
};

// "Name=text" of each field, so that a failed comparison names the field.
QStringList named(const QMap<F, QString>& texts)
{
    QStringList out;
    for (auto it = texts.cbegin(); it != texts.cend(); ++it)
        out << QString::fromLatin1(zelmarith::RectifierFieldName(it.key())) + u'=' + it.value();
    return out;
}

// Every field's text and the error label's state.
struct Shown {
    QMap<F, QString> texts;
    bool errorVisible;
    QString error;
    bool operator==(const Shown&) const = default;
};

}  // namespace

class BehaviourTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { zelmarith::SetDecimalSeparator(','); }
    void init();
    void cleanup();

    void startState();
    void initialFractionsTakeTheSeparator_data();
    void initialFractionsTakeTheSeparator();
    void button();
    void typingWithRealTime();
    void realTimeUntickAndTick();
    void checkBoxRtrAfterARun();
    void checkBoxRtrBeforeAnyRun();
    void clickIntoEditC0AtStart();
    void clickIntoEditKp0InMode1();
    void tabIntoEditC0AndType();
    void changeOfCircuit();
    void nestingDepths_data();
    void nestingDepths();
    void edit1HasNoEvent();

private:
    TForm1* form = nullptr;
    TEdit* edit(F which) const { return form->edit(which); }
    QString text(F which) const { return edit(which)->text(); }
    // The shown texts of the fields that `expected` names, as named() gives them.
    QStringList shownTexts(const QMap<F, QString>& expected) const
    {
        QMap<F, QString> shown;
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            shown[it.key()] = text(it.key());
        return named(shown);
    }
    Shown shown(TForm1* window) const;
    void pressButton() { QTest::mouseClick(form->buttonRaschet(), Qt::LeftButton); }
    // Selects `from`..`from + length` of the field and types `keys` over it.
    void typeInto(F which, int from, int length, const QString& keys);
};

void BehaviourTest::init()
{
    form = new TForm1;
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form));
}

void BehaviourTest::cleanup()
{
    delete form;
    form = nullptr;
}

Shown BehaviourTest::shown(TForm1* window) const
{
    Shown s;
    for (int i = 0; i < zelmarith::kRectifierFieldCount; ++i)
        s.texts[F(i)] = window->edit(F(i))->text();
    s.errorVisible = window->errorLabel()->isVisible();
    s.error = window->errorLabel()->caption();
    return s;
}

void BehaviourTest::typeInto(F which, int from, int length, const QString& keys)
{
    TEdit* field = edit(which);
    field->setFocus();
    field->setSelection(from, length);
    QTest::keyClicks(field, keys);
}

void BehaviourTest::startState()
{
    const QMap<F, QString> inputs = {{F::EditU0, "12"}, {F::EditI0, "1"},     {F::EditKp0, "0,1"},
                                     {F::EditF, "50"},  {F::EditDUpr, "1,0"}, {F::Edit1, "Edit1"}};
    QMap<F, QString> all;
    for (const zelmarith::RectifierFieldInfo& info : zelmarith::kRectifierFields)
        all[info.field] = inputs.value(info.field);
    QCOMPARE(shownTexts(all), named(all));
    QVERIFY(form->realTime()->isChecked());
    QVERIFY(!form->checkBoxRtr()->isChecked());
    QCOMPARE(form->shema()->itemIndex(), 2);
    QCOMPARE(form->typeConst()->itemIndex(), 1);
    QVERIFY(form->errorLabel()->isVisible());
    QVERIFY(form->errorLabel()->text().isEmpty());
    QCOMPARE(form->runs(), 0);
    QCOMPARE(QApplication::focusWidget(), edit(F::EditU0));
    QCOMPARE(edit(F::EditU0)->selectedText(), u"12"_s);
}

void BehaviourTest::initialFractionsTakeTheSeparator_data()
{
    QTest::addColumn<char>("separator");
    QTest::addColumn<QString>("kp0");
    QTest::addColumn<QString>("dupr");
    QTest::addColumn<QString>("rtr");  // after a run
    QTest::newRow("comma") << ',' << u"0,1"_s << u"1,0"_s << u"0,84"_s;
    QTest::newRow("full stop") << '.' << u"0.1"_s << u"1.0"_s << u"0.84"_s;
}

// One window shows one decimal mark: its initial fractions and its results.
void BehaviourTest::initialFractionsTakeTheSeparator()
{
    QFETCH(char, separator);
    QFETCH(QString, kp0);
    QFETCH(QString, dupr);
    QFETCH(QString, rtr);
    zelmarith::SetDecimalSeparator(separator);
    TForm1 window;
    zelmarith::SetDecimalSeparator(',');
    QCOMPARE(window.edit(F::EditKp0)->text(), kp0);
    QCOMPARE(window.edit(F::EditDUpr)->text(), dupr);
    QCOMPARE(window.edit(F::EditU0)->text(), u"12"_s);
    QCOMPARE(window.edit(F::Edit1)->text(), u"Edit1"_s);
    QCOMPARE(window.runs(), 0);  // the texts were set before any handler was wired

    zelmarith::SetDecimalSeparator(separator);
    window.buttonRaschet()->click();
    zelmarith::SetDecimalSeparator(',');
    QCOMPARE(window.edit(F::EditRtr)->text(), rtr);
    QCOMPARE(window.edit(F::EditKp0)->text(), kp0);
    QVERIFY(window.errorLabel()->isHidden());
}

void BehaviourTest::button()
{
    pressButton();
    QCOMPARE(shownTexts(kFirstRun), named(kFirstRun));
    QVERIFY(form->errorLabel()->isHidden());
    QCOMPARE(form->outermostRuns(), 1);
    // With RealTime ticked, the writes of EditRtr and EditC0 each started one more run.
    QCOMPARE(form->deepestRuns(), 3);
    QCOMPARE(form->activeRuns(), 0);
}

void BehaviourTest::typingWithRealTime()
{
    pressButton();
    form->resetRunCounters();

    // The "2" of "12" retyped as "3": one keystroke, one outermost run.
    typeInto(F::EditU0, 1, 1, "3");
    QCOMPARE(text(F::EditU0), u"13"_s);
    QCOMPARE(text(F::EditRtr), u"0,91"_s);
    QCOMPARE(text(F::EditC0), u"1846,156"_s);
    QCOMPARE(form->outermostRuns(), 1);

    // Emptied, the field makes the run fail; the next good text hides the message.
    QTest::keyClick(edit(F::EditU0), Qt::Key_Backspace);
    QTest::keyClick(edit(F::EditU0), Qt::Key_Backspace);
    QCOMPARE(text(F::EditU0), QString());
    QCOMPARE(form->outermostRuns(), 3);
    QVERIFY(form->errorLabel()->isVisible());
    QCOMPARE(form->errorLabel()->text(), kEmptyFieldMessage);
    QCOMPARE(text(F::EditRtr), u"0,07"_s);  // from the run on "1"

    // "1" fails too, on the calculation's own check; "12" succeeds.
    QTest::keyClick(edit(F::EditU0), Qt::Key_1);
    const QString cannot =
        u"\u041D\u0435 \u043C\u043E\u0436\u0443 \u043F\u043E\u0440\u0430\u0445\u0443\u0432\u0430\u0442\u0438 \u0442\u043E\u0447\u043D\u043E !"_s;
    QVERIFY(form->errorLabel()->isVisible());
    QCOMPARE(form->errorLabel()->text(), cannot);
    QTest::keyClick(edit(F::EditU0), Qt::Key_2);
    QVERIFY(form->errorLabel()->isHidden());
    QCOMPARE(form->errorLabel()->caption(), cannot);  // kept, unseen
    QCOMPARE(shownTexts(kFirstRun), named(kFirstRun));
}

void BehaviourTest::realTimeUntickAndTick()
{
    QTest::mouseClick(form->realTime(), Qt::LeftButton);
    QVERIFY(!form->realTime()->isChecked());
    QCOMPARE(form->runs(), 0);

    typeInto(F::EditU0, 0, 2, "13");
    QCOMPARE(form->runs(), 0);
    QCOMPARE(text(F::EditRn), QString());

    pressButton();
    QCOMPARE(form->runs(), 1);  // nothing nests while RealTime is unticked
    QCOMPARE(text(F::EditRtr), u"0,91"_s);
    const Shown afterButton = shown(form);

    // Ticking runs once at once; the inputs are the same, so nothing changes.
    QTest::keyClick(form->realTime(), Qt::Key_Space);  // the keyboard toggles it too
    QVERIFY(form->realTime()->isChecked());
    QCOMPARE(form->runs(), 2);
    QCOMPARE(form->outermostRuns(), 2);
    QCOMPARE(shown(form), afterButton);

    // Setting it from the program is not a click.
    form->realTime()->setChecked(false);
    form->realTime()->setChecked(true);
    QCOMPARE(form->runs(), 2);
}

void BehaviourTest::checkBoxRtrAfterARun()
{
    pressButton();
    form->resetRunCounters();
    QTest::mouseClick(form->checkBoxRtr(), Qt::LeftButton);
    QVERIFY(form->checkBoxRtr()->isChecked());
    QCOMPARE(form->runs(), 0);

    // Now EditRtr is an input: a new resistance stays as typed and changes the results.
    typeInto(F::EditRtr, 0, 4, "2");
    QCOMPARE(form->outermostRuns(), 1);
    QCOMPARE(text(F::EditRtr), u"2"_s);
    QCOMPARE(text(F::Edit1), u"0,8"_s);
    QCOMPARE(text(F::EditI2), u"1,36"_s);
    QVERIFY(form->errorLabel()->isHidden());

    // Back to the shown estimate: the results of the first run come back.
    typeInto(F::EditRtr, 0, 1, "0,84");
    QCOMPARE(shownTexts(kFirstRun), named(kFirstRun));
}

void BehaviourTest::checkBoxRtrBeforeAnyRun()
{
    QTest::mouseClick(form->checkBoxRtr(), Qt::LeftButton);
    QCOMPARE(form->runs(), 0);
    pressButton();
    QCOMPARE(text(F::EditRtr), QString());
    QVERIFY(form->errorLabel()->isVisible());
    QCOMPARE(form->errorLabel()->text(), kEmptyFieldMessage);
}

void BehaviourTest::clickIntoEditC0AtStart()
{
    TEdit* c0 = edit(F::EditC0);
    QTest::mouseClick(c0, Qt::LeftButton, {}, QPoint(20, 10));
    QVERIFY(c0->hasFocus());
    QCOMPARE(form->typeConst()->itemIndex(), 0);
    QCOMPARE(form->outermostRuns(), 1);

    // The run failed on the empty capacitance, after the diode values and A.
    QVERIFY(form->errorLabel()->isVisible());
    QCOMPARE(form->errorLabel()->text(), kEmptyFieldMessage);
    QMap<F, QString> expected;
    for (F written :
         {F::EditRtr, F::EditRn, F::EditDUobr, F::EditDIsr, F::EditDIm, F::EditDRpr, F::Edit1})
        expected[written] = kFirstRun[written];
    for (F untouched : {F::EditC0, F::EditI2, F::EditIm, F::EditU2hh, F::EditUobr})
        expected[untouched] = QString();
    QCOMPARE(shownTexts(expected), named(expected));
    QCOMPARE(text(F::EditKp0), u"0,1"_s);
}

void BehaviourTest::clickIntoEditKp0InMode1()
{
    QTest::mouseClick(edit(F::EditKp0), Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(edit(F::EditKp0)->hasFocus());
    QVERIFY(!edit(F::EditKp0)->hasSelectedText());  // the caret where clicked
    QCOMPARE(form->typeConst()->itemIndex(), 1);
    QCOMPARE(form->runs(), 0);
    QCOMPARE(text(F::EditC0), QString());

    // In mode 0 the same click switches back, and runs.
    form->typeConst()->setItemIndex(0);
    form->resetRunCounters();
    QTest::mouseClick(edit(F::EditKp0), Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(form->typeConst()->itemIndex(), 1);
    QCOMPARE(form->outermostRuns(), 1);
    QCOMPARE(text(F::EditC0), kFirstRun[F::EditC0]);
}

void BehaviourTest::tabIntoEditC0AndType()
{
    pressButton();
    form->realTime()->setFocus();
    QTest::keyClick(form->realTime(), Qt::Key_Tab);
    TEdit* c0 = edit(F::EditC0);
    QCOMPARE(QApplication::focusWidget(), c0);
    QCOMPARE(c0->selectedText(), kFirstRun[F::EditC0]);
    QCOMPARE(form->typeConst()->itemIndex(), 1);  // the keyboard switches no mode

    // What is typed is at once replaced by the computed capacitance.
    QTest::keyClick(c0, Qt::Key_5);
    QCOMPARE(text(F::EditC0), kFirstRun[F::EditC0]);
    QTest::keyClicks(c0, "77");
    QCOMPARE(text(F::EditC0), kFirstRun[F::EditC0]);
}

void BehaviourTest::changeOfCircuit()
{
    pressButton();
    form->resetRunCounters();
    QTest::mouseClick(form->shema()->button(2), Qt::LeftButton);  // already selected
    QCOMPARE(form->runs(), 0);

    QTest::mouseClick(form->shema()->button(0), Qt::LeftButton);
    QCOMPARE(form->shema()->itemIndex(), 0);
    QCOMPARE(form->outermostRuns(), 1);
    QCOMPARE(text(F::EditDUobr), u"36"_s);
    QCOMPARE(text(F::EditC0), u"5333,339"_s);

    // The arrow keys choose a circuit too.
    form->resetRunCounters();
    QTest::keyClick(form->shema()->button(0), Qt::Key_Down);
    QCOMPARE(form->shema()->itemIndex(), 1);
    QCOMPARE(form->outermostRuns(), 1);
}

void BehaviourTest::nestingDepths_data()
{
    // One keystroke: the character at `at` retyped as `key`.
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("at");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("depth");
    // EditRtr keeps its text, only EditC0 changes: two runs at once.
    QTest::newRow("EditF 50 -> 60") << int(F::EditF) << 0 << "6" << 2;
    // Both EditRtr and EditC0 change: three.
    QTest::newRow("EditU0 12 -> 13") << int(F::EditU0) << 1 << "3" << 3;
    // Mode 0 is the mirror case through EditKp0.
    QTest::newRow("EditI0 1 -> 2, mode 0") << int(F::EditI0) << 0 << "2" << 3;
}

void BehaviourTest::nestingDepths()
{
    QFETCH(int, field);
    QFETCH(int, at);
    QFETCH(QString, key);
    QFETCH(int, depth);
    const bool mode0 = QString(QTest::currentDataTag()).contains("mode 0");
    if (mode0) {
        edit(F::EditC0)->setText("2000,002");  // starts a run in mode 1, harmless
        form->typeConst()->setItemIndex(0);
    }
    pressButton();
    form->resetRunCounters();

    typeInto(F(field), at, 1, key);
    QCOMPARE(form->outermostRuns(), 1);
    QCOMPARE(form->deepestRuns(), depth);
    QCOMPARE(form->runs(), depth);
    QCOMPARE(form->activeRuns(), 0);

    // The nested runs leave what one run alone leaves.
    TForm1 alone;
    alone.realTime()->setChecked(false);
    for (int i = 0; i < zelmarith::kRectifierFieldCount; ++i)
        alone.edit(F(i))->setText(text(F(i)));
    for (const zelmarith::RectifierFieldInfo& info : zelmarith::kRectifierFields)
        if (writtenByRun(info.field, form->typeConst()->itemIndex()))
            alone.edit(info.field)->clear();
    alone.typeConst()->setItemIndex(form->typeConst()->itemIndex());
    alone.buttonRaschet()->click();
    QCOMPARE(alone.runs(), 1);
    alone.show();
    QCOMPARE(shown(&alone), shown(form));
}

void BehaviourTest::edit1HasNoEvent()
{
    pressButton();
    form->resetRunCounters();
    typeInto(F::Edit1, 0, 5, "abc");
    QCOMPARE(form->runs(), 0);
    QCOMPARE(text(F::Edit1), u"abc"_s);
    pressButton();
    QCOMPARE(text(F::Edit1), kFirstRun[F::Edit1]);
}

QTEST_MAIN(BehaviourTest)
#include "behaviour_test.moc"
