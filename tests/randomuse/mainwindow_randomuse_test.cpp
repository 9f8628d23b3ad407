// SPDX-License-Identifier: GPL-3.0-or-later
// The main window under random use: thousands of steps of typing, deleting, pasting, undoing,
// picking circuits and modes, clicking into EditC0 and EditKp0, ticking both boxes and pressing
// the button, all through real key and mouse events on the real widgets. After every step:
// - no field and no message shows "NAN" or "INF", no run is still active and at most three
//   were active at once;
// - after a step that ran the calculation, every field and the error label show what one run
//   alone, on the fake window, makes of the texts and states that the last outermost run
//   started from (fields that a run does not reach keep those texts);
// - after a step that ran nothing, the result fields are untouched and, while RealTime is
//   ticked, no entry, circuit or mode has changed.
// Now and then the design is saved into a temporary folder (by the function or by Ctrl+S) and
// opened again: the file holds what the window showed, and the reopened window has the saved
// entries, circuit, mode and boxes, and shows what one press of the button makes of them.
// What this can catch: the wiring (which control starts a run, and when not), the events and
// their order, the nesting through the fields with the change handler, the error label, state
// left between runs. What it cannot: the arithmetic. The expected texts are the core's own
// calculation on the fake, so a wrong formula or a wrong digit shows on both sides alike; the
// calculation's table tests, with values worked out apart from the code, and the fuzzers of
// the number fields cover that.
// A failure names its seed and step; ZELMARITH_RANDOMUSE_SEED and ZELMARITH_RANDOMUSE_STEPS
// replay it, ZELMARITH_RANDOMUSE_TRACE=1 prints the steps.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>
#include <array>
#include <optional>

#include "app/designfile.h"
#include "app/designio.h"
#include "app/mainmenu.h"
#include "arith/errors.h"
#include "numfield/numfield.h"
#include "widgets/tedit.h"
#include "randomuse.h"
#include "fakes/rectifier_fake.h"
#include "text/messages.h"
#include "widgets/hinttracker.h"
#include "mainwindow/tform1.h"
#include "widgets/tradiogroup.h"
#include "widgets/tstatictext.h"
#include "widgets/outsidetext.h"

// What the fake's error label would show, in the window's words.
inline QString LabelCaption(const zelmarith::fake::FakeRectifierView& view)
{
    return view.labelFailure() ? zelmarith::text::CalcFailureText(*view.labelFailure()) : QString();
}

using namespace Qt::StringLiterals;

using zelmarith::RectifierField;
using F = RectifierField;
using randomuse::Rng;

namespace {

constexpr int kFieldCount = zelmarith::kRectifierFieldCount;

// Entry fields with the window's change handler.
const QList<F> kEntries = [] {
    QList<F> entries;
    for (const zelmarith::RectifierFieldInfo& info : zelmarith::kRectifierFields)
        if (info.changeHandler)
            entries << info.field;
    return entries;
}();

bool hasChangeHandler(F f) { return zelmarith::FieldInfo(f).changeHandler; }
bool isResult(F f) { return !hasChangeHandler(f) && f != F::Edit1; }
QString nameOf(F f) { return QString::fromLatin1(zelmarith::RectifierFieldName(f)); }

// Everything a run reads and everything the window shows.
struct State {
    std::array<QString, kFieldCount> texts;
    int scheme = 0;
    int mode = 0;
    bool rtrEntered = false;
    bool realTime = false;
    bool labelVisible = false;
    QString caption;
};

State stateOf(const TForm1& form)
{
    State s;
    for (int i = 0; i < kFieldCount; ++i)
        s.texts[i] = form.edit(F(i))->text();
    s.scheme = form.shema()->itemIndex();
    s.mode = form.typeConst()->itemIndex();
    s.rtrEntered = form.checkBoxRtr()->isChecked();
    s.realTime = form.realTime()->isChecked();
    s.labelVisible = !form.errorLabel()->isHidden();
    s.caption = form.errorLabel()->caption();
    return s;
}

// How many runs a start makes and how deep they nest.
struct Nesting {
    int runs = 0;
    int depth = 0;
};

// One run, on the recording fake, from the texts and states in `before`: alone, or with the
// nested runs that RealTime makes (`nesting` then receives their count and depth).
State oneRun(const State& before, Nesting* nesting = nullptr)
{
    zelmarith::fake::FakeRectifierView view;
    view.logging = false;
    view.controls.realTime = nesting != nullptr;
    for (int i = 0; i < kFieldCount; ++i)
        view.setText(F(i), before.texts[i].toStdString());
    view.controls.scheme = before.scheme;
    view.controls.mode = before.mode;
    view.controls.rtrEntered = before.rtrEntered;
    view.run();
    State after = before;
    for (int i = 0; i < kFieldCount; ++i)
        after.texts[i] = QString::fromStdString(view.text(F(i)));
    after.labelVisible = view.labelVisible();
    after.caption = LabelCaption(view);
    if (nesting)
        *nesting = {view.runs(), view.maxDepth()};
    return after;
}

QString differences(const State& expected, const State& actual)
{
    QStringList out;
    for (int i = 0; i < kFieldCount; ++i)
        if (expected.texts[i] != actual.texts[i])
            out << nameOf(F(i)) + u": expected "_s + randomuse::shortened(expected.texts[i]) +
                       u", shown "_s + randomuse::shortened(actual.texts[i]);
    if (expected.labelVisible != actual.labelVisible)
        out << u"StTextError: expected "_s + (expected.labelVisible ? u"shown"_s : u"hidden"_s) +
                   u" with "_s + randomuse::shortened(expected.caption);
    else if (expected.labelVisible && expected.caption != actual.caption)
        out << u"StTextError: expected "_s + randomuse::shortened(expected.caption) +
                   u", shown "_s + randomuse::shortened(actual.caption);
    return out.join(u"; "_s);
}

QString describe(const State& s)
{
    QStringList parts;
    for (int i = 0; i < kFieldCount; ++i)
        parts << nameOf(F(i)) + u'=' + randomuse::shortened(s.texts[i]);
    parts << u"Shema="_s + QString::number(s.scheme) << u"TypeConst="_s + QString::number(s.mode)
          << u"CheckBoxRtr="_s + (s.rtrEntered ? u"1"_s : u"0"_s)
          << u"RealTime="_s + (s.realTime ? u"1"_s : u"0"_s);
    return parts.join(u' ');
}

// The first entry in the order of the run's reads whose text is not a number, if any.
std::optional<F> unreadable(const State& s)
{
    QList<F> reads = {F::EditU0, F::EditI0};
    if (s.rtrEntered)
        reads << F::EditRtr;
    reads << F::EditDUpr << F::EditF << (s.mode == 0 ? F::EditC0 : F::EditKp0);
    for (F f : reads) {
        try {
            zelmarith::TextToReal(s.texts[int(f)].toStdString(), zelmarith::DecimalSeparator());
        } catch (const zelmarith::Exception&) {
            return f;
        }
    }
    return std::nullopt;
}

// Drives one window with the steps of one seed.
class Driver {
public:
    Driver(TForm1& form, std::uint64_t seed) : form_(form), rng_(seed), seed_(seed)
    {
        // A user edit has changed the text and its change event, which starts the run, has
        // not been handled yet: QLineEdit raises textEdited before textChanged. From here on
        // the counters hold the run that follows (a step may type several keys).
        for (int i = 0; i < kFieldCount; ++i)
            QObject::connect(form.edit(F(i)), &QLineEdit::textEdited, &form, [this] {
                if (form_.deepestRuns() > 3 && earlierFault_.isEmpty())
                    earlierFault_ = QString::number(form_.deepestRuns()) +
                                    u" runs active at once, before the last key"_s;
                form_.resetRunCounters();
                runStart_ = stateOf(form_);
            });
    }

    // Takes one random step and checks what it left; returns the fault, or an empty text.
    QString step(int index);
    QString recent() const { return log_.recent(); }
    // What the steps met: how many ran, how many of those ended without a message, and the
    // messages by their start.
    QString summary() const
    {
        QStringList parts{QString::number(stepsWithRuns_) + u" steps ran, "_s +
                          QString::number(successes_) + u" ended hidden, "_s +
                          QString::number(depth_[2]) + u" nested 2 deep, "_s +
                          QString::number(depth_[3]) + u" 3 deep, "_s + QString::number(saves_) +
                          u" saved, "_s + QString::number(opens_) + u" opened ("_s +
                          QString::number(wholeOpens_) + u" checked whole)"_s};
        for (auto it = messages_.cbegin(); it != messages_.cend(); ++it)
            parts << it.key() + u": "_s + QString::number(it.value());
        return parts.join(u", "_s);
    }
    int longPercent = 3;

private:
    QWidget* focused() const
    {
        QWidget* w = QApplication::focusWidget();
        return w ? w : static_cast<QWidget*>(&form_);
    }
    QString focusedName() const
    {
        QWidget* w = focused();
        if (auto* item = qobject_cast<QRadioButton*>(w))
            return item->parentWidget()->objectName() + u" item \""_s + item->text() + u'"';
        return w->objectName();
    }
    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::keyClick(focused(), k, mods);
    }
    QPoint inside(QWidget* w)
    {
        return {1 + rng_.below(w->width() - 2), 1 + rng_.below(w->height() - 2)};
    }
    TEdit* focusField();
    void moveCaret(QString& what);
    QString act();
    QString check(const State& before, const State& after) const;

    QString saveOrOpen();

    TForm1& form_;
    QTemporaryDir dir_;
    std::optional<State> saved_;
    int saves_ = 0;
    int opens_ = 0;
    int wholeOpens_ = 0;
    Rng rng_;
    std::uint64_t seed_;
    randomuse::StepLog log_;
    State runStart_;
    QString earlierFault_;
    QString actFault_;  // what a step did not do that it should have
    int failuresInARow_ = 0;
    int depth_[4] = {};
    int stepsWithRuns_ = 0;
    int successes_ = 0;
    QMap<QString, int> messages_;
};

TEdit* Driver::focusField()
{
    // Mostly the entries; now and then a result field or Edit1.
    const F which = rng_.chance(80) ? rng_.pick(kEntries) : F(rng_.below(kFieldCount));
    TEdit* field = form_.edit(which);
    if (!field->hasFocus() || rng_.chance(30))
        field->setFocus(Qt::TabFocusReason);  // reached with the keyboard: all selected
    return field;
}

void Driver::moveCaret(QString& what)
{
    switch (rng_.below(7)) {
    case 0:
        key(Qt::Key_End);
        what += u" End"_s;
        break;
    case 1:
        key(Qt::Key_Home);
        what += u" Home"_s;
        break;
    case 2:
        key(Qt::Key_Left);
        what += u" Left"_s;
        break;
    case 3:
        key(Qt::Key_Right);
        what += u" Right"_s;
        break;
    case 4:
        key(Qt::Key_Left, Qt::ShiftModifier);
        what += u" Shift+Left"_s;
        break;
    default:
        break;  // keep the selection: typing replaces it
    }
}

QString Driver::act()
{
    enum {
        Type,
        Delete,
        Paste,
        Undo,
        Circuit,
        Mode,
        ClickC0,
        ClickKp0,
        TickRtr,
        TickRealTime,
        Button,
        Tab,
        KeysToFocus,
        EnterValue,
        Point,
        SaveOrOpen
    };
    // While RealTime is unticked, ticking it again is likelier, so that most steps run with it;
    // after a row of failed runs a sensible value is likelier, so that runs get far.
    const bool realTime = form_.realTime()->isChecked();
    const int repair = failuresInARow_ > 2 ? 50 : 8;
    const int kind =
        rng_.weighted({25, 10, 10, 3, 7, 5, 6, 6, 4, realTime ? 2 : 15, 5, 5, 5, repair, 4, 3});
    QString what;
    switch (kind) {
    case SaveOrOpen:
        what = saveOrOpen();
        break;
    case Point: {
        // The pointer comes to rest somewhere in the window: its hint goes to the status bar.
        QWidget* central = form_.centralWidget();
        const QPoint at = inside(central);
        QTest::mouseMove(central, at);
        QWidget* under = central->childAt(at);
        if (!under)
            under = central;
        what = u"point at "_s + (under->objectName().isEmpty()
                                     ? QString::fromLatin1(under->metaObject()->className())
                                     : under->objectName());
        if (form_.hints()->currentHint() != HintTracker::hintOf(under))
            actFault_ = u"the status bar has the hint "_s +
                        randomuse::shortened(form_.hints()->currentHint()) +
                        u", the control under the pointer "_s +
                        randomuse::shortened(HintTracker::hintOf(under));
        break;
    }
    case EnterValue: {
        // Mostly the entry that stops the runs.
        const std::optional<F> stuck = unreadable(stateOf(form_));
        const F which = stuck && rng_.chance(80) ? *stuck : rng_.pick(kEntries);
        TEdit* field = form_.edit(which);
        field->setFocus(Qt::TabFocusReason);
        const QString value = randomuse::sensibleValue(rng_, nameOf(which));
        QTest::keyClicks(field, value);  // over the selected text
        what = u"enter "_s + randomuse::shortened(value) + u" in "_s + nameOf(which);
        break;
    }
    case Type: {
        TEdit* field = focusField();
        what = u"type into "_s + field->objectName();
        moveCaret(what);
        const QString keys = randomuse::typedKeys(rng_);
        QTest::keyClicks(field, keys);
        what += u' ' + randomuse::shortened(keys);
        break;
    }
    case Delete: {
        TEdit* field = focusField();
        what = u"delete in "_s + field->objectName();
        moveCaret(what);
        switch (rng_.below(5)) {
        case 0:
            key(Qt::Key_Backspace);
            what += u" Backspace"_s;
            break;
        case 1:
            key(Qt::Key_Delete);
            what += u" Delete"_s;
            break;
        case 2:
            key(Qt::Key_A, Qt::ControlModifier);
            key(Qt::Key_Delete);
            what += u" Ctrl+A Delete"_s;
            break;
        case 3:
            key(Qt::Key_X, Qt::ControlModifier);
            what += u" Ctrl+X"_s;
            break;
        default:
            key(Qt::Key_Backspace, Qt::ControlModifier);
            what += u" Ctrl+Backspace"_s;
            break;
        }
        break;
    }
    case Paste: {
        TEdit* field = focusField();
        what = u"paste into "_s + field->objectName();
        moveCaret(what);
        const QString text = randomuse::pastedText(rng_, longPercent);
        QGuiApplication::clipboard()->setText(text);
        key(Qt::Key_V, Qt::ControlModifier);
        what += u' ' + randomuse::shortened(text);
        break;
    }
    case Undo: {
        TEdit* field = focusField();
        const bool redo = rng_.chance(30);
        what = (redo ? u"redo in "_s : u"undo in "_s) + field->objectName();
        key(redo ? Qt::Key_Y : Qt::Key_Z, Qt::ControlModifier);
        break;
    }
    case Circuit:
    case Mode: {
        TRadioGroup* group = kind == Circuit ? form_.shema() : form_.typeConst();
        const int item = rng_.below(group->count());
        if (rng_.chance(70)) {
            QTest::mouseClick(group->button(item), Qt::LeftButton, {}, inside(group->button(item)));
            what = u"click "_s + group->objectName() + u" item "_s + QString::number(item);
            if (group->itemIndex() != item)
                actFault_ = u"the clicked item is not selected"_s;
        } else {
            QRadioButton* selected = group->button(group->itemIndex());
            selected->setFocus(Qt::TabFocusReason);
            const Qt::Key arrow =
                rng_.pick(QList<Qt::Key>{Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right});
            key(arrow);
            what = u"arrow key in "_s + group->objectName();
        }
        break;
    }
    case ClickC0:
    case ClickKp0: {
        TEdit* field = form_.edit(kind == ClickC0 ? F::EditC0 : F::EditKp0);
        QTest::mouseClick(field, Qt::LeftButton, {}, inside(field));
        what = u"click into "_s + field->objectName();
        // The field clicked into becomes the entry of the pair.
        if (form_.typeConst()->itemIndex() != (kind == ClickC0 ? 0 : 1))
            actFault_ = u"the click did not switch the mode"_s;
        break;
    }
    case TickRtr:
    case TickRealTime: {
        QCheckBox* box = kind == TickRtr ? form_.checkBoxRtr() : form_.realTime();
        if (rng_.chance(70)) {
            QTest::mouseClick(box, Qt::LeftButton, {}, inside(box));
            what = u"click "_s + box->objectName();
        } else {
            box->setFocus(Qt::TabFocusReason);
            key(Qt::Key_Space);
            what = u"Space on "_s + box->objectName();
        }
        break;
    }
    case Button:
        if (rng_.chance(70)) {
            QTest::mouseClick(form_.buttonRaschet(), Qt::LeftButton, {},
                              inside(form_.buttonRaschet()));
            what = u"click ButtonRaschet"_s;
        } else {
            form_.buttonRaschet()->setFocus(Qt::TabFocusReason);
            const bool enter = rng_.chance(50);
            key(enter ? Qt::Key_Return : Qt::Key_Space);
            what = enter ? u"Enter on ButtonRaschet"_s : u"Space on ButtonRaschet"_s;
        }
        break;
    case Tab: {
        const bool back = rng_.chance(40);
        const int n = 1 + rng_.below(3);
        for (int i = 0; i < n; ++i)
            key(back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
        what =
            (back ? u"Shift+Tab x"_s : u"Tab x"_s) + QString::number(n) + u" to "_s + focusedName();
        break;
    }
    case KeysToFocus: {
        const QString keys = randomuse::typedKeys(rng_);
        what = u"keys "_s + randomuse::shortened(keys) + u" to "_s + focusedName();
        QTest::keyClicks(focused(), keys);
        break;
    }
    }
    return what;
}

QString Driver::saveOrOpen()
{
    const QString path = dir_.filePath(u"design.zelmarith"_s);
    if (!saved_ || rng_.chance(50)) {
        const bool key = !form_.designPath().isEmpty() && rng_.chance(50);
        if (key)
            QTest::keySequence(&form_, QKeySequence(u"Ctrl+S"_s));
        else if (!zelmarith::SaveDesign(form_, nullptr, path))
            actFault_ = u"the design was not saved"_s;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly) ||
            file.readAll() != zelmarith::WriteDesign(zelmarith::DesignOf(form_, nullptr)))
            actFault_ = u"the file does not hold what the window shows"_s;
        saved_ = stateOf(form_);
        ++saves_;
        return key ? u"Ctrl+S"_s : u"save"_s;
    }
    // The run that opening makes starts from the saved inputs and the results shown now.
    State start = stateOf(form_);
    for (F f : kEntries)
        start.texts[int(f)] = saved_->texts[int(f)];
    start.scheme = saved_->scheme;
    start.mode = saved_->mode;
    start.rtrEntered = saved_->rtrEntered;
    start.realTime = saved_->realTime;
    form_.resetRunCounters();
    if (!zelmarith::OpenDesign(form_, nullptr, path))
        actFault_ = u"the design did not open"_s;
    runStart_ = start;
    const State after = stateOf(form_);
    if (form_.outermostRuns() != 1)
        actFault_ = QString::number(form_.outermostRuns()) + u" runs after opening, not one"_s;
    if (after.scheme != saved_->scheme || after.mode != saved_->mode ||
        after.rtrEntered != saved_->rtrEntered || after.realTime != saved_->realTime)
        actFault_ = u"the reopened window has another circuit, mode or box than the saved one"_s;
    // A saved window that a successful run had left as it was comes back whole (a failed run
    // leaves the fields it does not reach as they are before the opening).
    const State& settled = *saved_;
    ++opens_;
    const bool whole = !settled.labelVisible && differences(oneRun(settled), settled).isEmpty();
    wholeOpens_ += whole;
    if (whole && !differences(settled, after).isEmpty())
        actFault_ =
            u"the reopened window differs from the saved one: "_s + differences(settled, after);
    return u"open"_s;
}

QString Driver::check(const State& before, const State& after) const
{
    for (int i = 0; i < kFieldCount; ++i)
        for (const char* bad : {"NAN", "INF"})
            if (after.texts[i].contains(QLatin1String(bad)))
                return nameOf(F(i)) + u" shows "_s + randomuse::shortened(after.texts[i]);
    if (after.caption.contains(u"NAN"_s) || after.caption.contains(u"INF"_s))
        return u"StTextError shows "_s + randomuse::shortened(after.caption);
    const QString laidOut = form_.errorLabel()->text();
    // Its control characters shown escaped.
    if (laidOut.size() > TStaticText::kShownLength ||
        !zelmarith::EscapedLines(after.caption).startsWith(laidOut))
        return u"StTextError lays out "_s + randomuse::shortened(laidOut) + u" of "_s +
               randomuse::shortened(after.caption);
    if (form_.activeRuns() != 0)
        return QString::number(form_.activeRuns()) + u" runs still active"_s;
    if (form_.deepestRuns() > 3)
        return QString::number(form_.deepestRuns()) + u" runs active at once"_s;
    if (!earlierFault_.isEmpty())
        return earlierFault_;
    if (!actFault_.isEmpty())
        return actFault_;

    if (form_.outermostRuns() > 0) {
        // A run changes no circuit, mode or box: those it found are the ones left.
        State start = runStart_;
        start.scheme = after.scheme;
        start.mode = after.mode;
        start.rtrEntered = after.rtrEntered;
        const State expected = oneRun(start);
        const QString diff = differences(expected, after);
        if (!diff.isEmpty())
            return u"not what one run leaves: "_s + diff + u"\n  the run started from: "_s +
                   describe(start);
        // The nested runs that the window's writes start, as the fake's change handler
        // starts them.
        Nesting nesting;
        oneRun(start, after.realTime ? &nesting : nullptr);
        if (!after.realTime)
            nesting = {1, 1};
        if (form_.runs() != nesting.runs || form_.deepestRuns() != nesting.depth)
            return QString::number(form_.runs()) + u" runs, "_s +
                   QString::number(form_.deepestRuns()) + u" deep; expected "_s +
                   QString::number(nesting.runs) + u", "_s + QString::number(nesting.depth) +
                   u"\n  the run started from: "_s + describe(start);
        return {};
    }
    for (int i = 0; i < kFieldCount; ++i) {
        if (before.texts[i] == after.texts[i])
            continue;
        if (isResult(F(i)))
            return nameOf(F(i)) + u" changed without a run"_s;
        if (after.realTime && hasChangeHandler(F(i)))
            return nameOf(F(i)) + u" changed with RealTime ticked and no run followed"_s;
    }
    if (after.realTime && (before.scheme != after.scheme || before.mode != after.mode))
        return u"circuit or mode changed with RealTime ticked and no run followed"_s;
    if (after.realTime && !before.realTime)
        return u"RealTime ticked and no run followed"_s;
    if (before.labelVisible != after.labelVisible || before.caption != after.caption)
        return u"StTextError changed without a run"_s;
    return {};
}

QString Driver::step(int index)
{
    form_.resetRunCounters();
    earlierFault_.clear();
    actFault_.clear();
    const State before = stateOf(form_);
    runStart_ = before;
    const QString what = act();
    log_.add(index, what);
    QCoreApplication::processEvents();  // layout and paint, as after a real event
    const State after = stateOf(form_);
    const QString fault = check(before, after);
    if (form_.outermostRuns() > 0) {
        ++stepsWithRuns_;
        ++depth_[std::min(form_.deepestRuns(), 3)];
        failuresInARow_ = after.labelVisible ? failuresInARow_ + 1 : 0;
        if (!after.labelVisible)
            ++successes_;
        else
            ++messages_[after.caption.startsWith(u'\'') ? u"conversion"_s : after.caption.left(12)];
    }
    if (fault.isEmpty())
        return {};
    return u"seed "_s + QString::number(seed_) + u", step "_s + QString::number(index) +
           u" (replay: ZELMARITH_RANDOMUSE_SEED="_s + QString::number(seed_) +
           u" ZELMARITH_RANDOMUSE_STEPS="_s + QString::number(index + 1) + u"): "_s + fault +
           u"\n last steps:\n"_s + log_.recent();
}

}  // namespace

class MainWindowRandomUse : public QObject {
    Q_OBJECT
private slots:
    void randomSteps_data();
    void randomSteps();
};

void MainWindowRandomUse::randomSteps_data()
{
    QTest::addColumn<quint64>("seed");
    for (std::uint64_t seed : randomuse::seeds({1, 2, 3, 4, 5, 6}))
        QTest::newRow(qPrintable(u"seed "_s + QString::number(seed))) << quint64(seed);
}

void MainWindowRandomUse::randomSteps()
{
    QFETCH(quint64, seed);
    // The program takes its mark from the locale: both are used, by seed.
    zelmarith::SetDecimalSeparator(seed % 2 ? ',' : '.');
    TForm1 form;
    zelmarith::MainMenu::install(form);  // for Ctrl+S; the window alone, no filters dialog
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    Driver driver(form, seed);
    const int n = randomuse::steps(700);
    for (int i = 0; i < n; ++i) {
        const QString fault = driver.step(i);
        if (!fault.isEmpty())
            QFAIL(qPrintable(fault));
    }
    qInfo("%s", qPrintable(driver.summary()));
}

QTEST_MAIN(MainWindowRandomUse)
#include "mainwindow_randomuse_test.moc"
