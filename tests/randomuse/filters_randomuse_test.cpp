// SPDX-License-Identifier: GPL-3.0-or-later
// The filters dialog under random use: typing, deleting, pasting and undoing in the two number
// fields and in the texts of both unit lists, picking units with the keyboard and from the
// opened list, ticking "True time", pressing "Raschet", typing into the result fields, moving
// with Tab, hiding the dialog and showing it again. After every step:
// - EditF and Edit1 never show "NAN" or "INF";
// - each list has selected the item that its text names (case and surrounding blanks aside),
//   or none;
// - whenever a calculation must have happened ("True time" ticked and an entry, a list text or
//   a pick changed; "True time" ticked at once; "Raschet" pressed), EditF and Edit1 show what
//   one calculation on the fake makes of the same entries and units: the frequency, or EditF
//   empty after a failure;
// - otherwise EditF and Edit1 change only where the user typed into them.
// What this can catch: the wiring of the events (which edit, pick or press calculates and which
// does not), "True time", the lists' selection, hiding and showing, a stale result. What it
// cannot: the arithmetic. The expected texts come from the core's own calculation on the fake
// and from a restatement of the formula that shares the core's reading and writing of
// numbers, so a fault there shows on both sides alike; the calculation's table tests (with
// values worked out apart from the code) and the fuzzers cover the numbers.
// A failure names its seed and step; ZELMARITH_RANDOMUSE_SEED and ZELMARITH_RANDOMUSE_STEPS
// replay it, ZELMARITH_RANDOMUSE_TRACE=1 prints the steps.
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>

#include "arith/errors.h"
#include "numfield/numfield.h"
#include "widgets/tedit.h"
#include "randomuse.h"
#include "fakes/rcfilter_fake.h"
#include "rcfilter/rcfilter.h"
#include "filters/tpagesdlg1.h"

using namespace Qt::StringLiterals;

using randomuse::Rng;
using zelmarith::RCFilterField;

namespace {

// What one calculation reads, and the two texts it writes.
struct State {
    QString r, c, f, edit1;
    QString krText, kcText;
    int kr = -1, kc = -1;
    bool trueTime = false;
    bool visible = false;
};

State stateOf(const TPagesDlg1& dlg)
{
    State s;
    s.r = dlg.EditR->text();
    s.c = dlg.EditC->text();
    s.f = dlg.EditF->text();
    s.edit1 = dlg.Edit1->text();
    s.krText = dlg.ComboBoxKR->currentText();
    s.kcText = dlg.ComboBoxKC->currentText();
    s.kr = dlg.ComboBoxKR->currentIndex();
    s.kc = dlg.ComboBoxKC->currentIndex();
    s.trueTime = dlg.RCCheckBox1->isChecked();
    s.visible = dlg.isVisible();
    return s;
}

bool sameInputs(const State& a, const State& b)
{
    return a.r == b.r && a.c == b.c && a.kr == b.kr && a.kc == b.kc && a.krText == b.krText &&
           a.kcText == b.kcText;
}

// EditF and Edit1 after one calculation on the fake from `s`.
std::pair<QString, QString> oneCalculation(const State& s)
{
    zelmarith::fake::FakeRCFilterView fake;
    fake.editR.text = s.r.toStdString();
    fake.editC.text = s.c.toStdString();
    fake.editF.text = s.f.toStdString();
    fake.edit1.text = s.edit1.toStdString();
    fake.kr = s.kr;
    fake.kc = s.kc;
    zelmarith::CalculateRCFilter(fake);
    return {QString::fromStdString(fake.editF.text), QString::fromStdString(fake.edit1.text)};
}

// The same worked out here from the formula, without the calculation's code: the cut-off
// frequency 1 / (2π·R·C) in SI units, written with 3 digits, or an empty EditF when the
// entries, the units or the arithmetic fail. 2π and the units are made here from their
// definitions (π of the standard library, a unit from its SI prefix), not copied from the
// calculation. The reading and writing of numbers are the core's own (TextToReal,
// FormatGeneral): this catches a calculation that drifts from the formula or the fake, not a
// fault in those, which their table tests and fuzzers cover.
QString expectedFrequency(const State& s)
{
    // "ohm", "kilo", "Mega "; "pico", "nano", "micro": 10 to the power of the prefix.
    constexpr int kRExponent[] = {0, 3, 6};
    constexpr int kCExponent[] = {-12, -9, -6};
    if (s.kr < 0 || s.kr > 2 || s.kc < 0 || s.kc > 2)
        return {};
    const char sep = zelmarith::DecimalSeparator();
    double r = 0, c = 0;
    try {
        r = zelmarith::TextToReal(s.r.toStdString(), sep);
        c = zelmarith::TextToReal(s.c.toStdString(), sep);
    } catch (const zelmarith::Exception&) {
        return {};
    }
    // The unit as the double nearest to it, as a decimal constant would be.
    const auto unit = [](int exponent) {
        return std::strtod(("1e" + std::to_string(exponent)).c_str(), nullptr);
    };
    const long double rUnit = unit(kRExponent[s.kr]);
    const long double cUnit = unit(kCExponent[s.kc]);
    const double rFilter = static_cast<double>(static_cast<long double>(r) * rUnit);
    const double cFilter = static_cast<double>(static_cast<long double>(c) * cUnit);
    if (std::isinf(rFilter) || std::isinf(cFilter))
        return {};
    const long double twoPi = 2 * std::numbers::pi_v<long double>;
    const long double product = twoPi * rFilter * cFilter;
    if (product == 0)
        return {};
    const double f = static_cast<double>(1.0L / product);
    if (std::isinf(f))
        return {};
    return QString::fromStdString(zelmarith::FormatGeneral(f, 3, sep));
}

// The item whose text the list's text names, or -1.
int namedItem(const QComboBox* list)
{
    const QString typed = list->currentText().trimmed();
    for (int i = 0; i < list->count(); ++i)
        if (list->itemText(i).trimmed().compare(typed, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString describe(const State& s)
{
    using randomuse::shortened;
    return u"EditR="_s + shortened(s.r) + u" EditC="_s + shortened(s.c) + u" ComboBoxKR="_s +
           shortened(s.krText) + u'/' + QString::number(s.kr) + u" ComboBoxKC="_s +
           shortened(s.kcText) + u'/' + QString::number(s.kc) + u" EditF="_s + shortened(s.f) +
           u" Edit1="_s + shortened(s.edit1) + u" True time="_s + (s.trueTime ? u"1"_s : u"0"_s);
}

// A text field by name; a list's text by the list's name.
QString nameOf(const QLineEdit* text)
{
    if (auto* list = qobject_cast<const QComboBox*>(text->parentWidget()))
        return list->objectName() + u" text"_s;
    return text->objectName();
}

class Driver {
public:
    Driver(TPagesDlg1& dlg, std::uint64_t seed) : dlg_(dlg), rng_(seed), seed_(seed)
    {
        for (QLineEdit* output : {dlg.EditF, dlg.Edit1})
            QObject::connect(output, &QLineEdit::textEdited, &dlg,
                             [this] { outputsEdited_ = true; });
        // Every edit of these calculates, even one that ends where the step began.
        for (QLineEdit* input :
             {static_cast<QLineEdit*>(dlg.EditR), static_cast<QLineEdit*>(dlg.EditC),
              dlg.ComboBoxKR->lineEdit(), dlg.ComboBoxKC->lineEdit()})
            QObject::connect(input, &QLineEdit::textEdited, &dlg, [this] { inputsEdited_ = true; });
    }
    QString step(int index);
    QString summary() const
    {
        return QString::number(calculations_) + u" calculations checked, "_s +
               QString::number(results_) + u" with a frequency"_s;
    }
    int longPercent = 3;

private:
    QWidget* focused() const
    {
        QWidget* w = QApplication::focusWidget();
        return w ? w : static_cast<QWidget*>(&dlg_);
    }
    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::keyClick(focused(), k, mods);
    }
    QPoint inside(QWidget* w)
    {
        return {1 + rng_.below(w->width() - 2), 1 + rng_.below(w->height() - 2)};
    }
    QLineEdit* focusText();
    QString unitText(const QComboBox* list);
    QString act();
    QString check(const State& before, const State& after) const;

    TPagesDlg1& dlg_;
    Rng rng_;
    std::uint64_t seed_;
    randomuse::StepLog log_;
    bool outputsEdited_ = false;
    bool inputsEdited_ = false;
    bool pressed_ = false;  // "Raschet" was pressed in this step
    bool picked_ = false;   // an item was picked from an opened list, changed or not
    bool calculationDue(const State& before, const State& after) const
    {
        return pressed_ || (after.trueTime && (picked_ || inputsEdited_ || !before.trueTime ||
                                               !sameInputs(before, after)));
    }
    int calculations_ = 0;
    int results_ = 0;
};

// A text field, as the keyboard reaches it: mostly the entries and the lists' texts.
QLineEdit* Driver::focusText()
{
    QLineEdit* const all[] = {
        dlg_.EditR, dlg_.EditC, dlg_.ComboBoxKR->lineEdit(), dlg_.ComboBoxKC->lineEdit(),
        dlg_.EditF, dlg_.Edit1};
    QLineEdit* text = all[rng_.weighted({30, 30, 15, 15, 5, 5})];
    QWidget* owner =
        text->parentWidget() == dlg_.ComboBoxKR || text->parentWidget() == dlg_.ComboBoxKC
            ? text->parentWidget()
            : text;
    if (!text->hasFocus() || rng_.chance(30))
        owner->setFocus(Qt::TabFocusReason);
    switch (rng_.below(6)) {
    case 0:
        key(Qt::Key_End);
        break;
    case 1:
        key(Qt::Key_Home);
        break;
    case 2:
        key(Qt::Key_Left);
        break;
    default:
        break;
    }
    return text;
}

// A unit as a user might type it: mostly one of the list's own, in any case and with blanks,
// now and then a near miss or another list's unit.
QString Driver::unitText(const QComboBox* list)
{
    static const QStringList others = {u"mic"_s,  u"k"_s,     u""_s,     u"milli"_s, u"ohms"_s,
                                       u"Mega"_s, u"pico "_s, u"kilo"_s, u"nano"_s};
    if (rng_.chance(25))
        return rng_.pick(others);
    QString unit = list->itemText(rng_.below(list->count()));
    switch (rng_.below(4)) {
    case 0:
        unit = unit.toUpper();
        break;
    case 1:
        unit = unit.trimmed();
        break;
    case 2:
        unit = u' ' + unit.trimmed() + u"  "_s;
        break;
    default:
        break;
    }
    return unit;
}

QString Driver::act()
{
    enum {
        Type,
        TypeUnit,
        Delete,
        Paste,
        Undo,
        PickKey,
        PickList,
        TickTrueTime,
        Press,
        Tab,
        HideShow,
        EnterValue
    };
    const bool trueTime = dlg_.RCCheckBox1->isChecked();
    // A list without a unit makes every calculation fail: naming a unit again is likelier then.
    const bool noUnit = dlg_.ComboBoxKR->currentIndex() < 0 || dlg_.ComboBoxKC->currentIndex() < 0;
    const int kind =
        rng_.weighted({20, noUnit ? 25 : 8, 10, 8, 3, 8, 5, trueTime ? 2 : 15, 5, 4, 2, 15});
    QString what;
    switch (kind) {
    case Type: {
        QLineEdit* text = focusText();
        const QString keys = randomuse::typedKeys(rng_);
        QTest::keyClicks(focused(), keys);
        what = u"type "_s + randomuse::shortened(keys) + u" into "_s + nameOf(text);
        break;
    }
    case TypeUnit: {
        QComboBox* list = dlg_.ComboBoxKR->currentIndex() < 0 && rng_.chance(70)   ? dlg_.ComboBoxKR
                          : dlg_.ComboBoxKC->currentIndex() < 0 && rng_.chance(70) ? dlg_.ComboBoxKC
                          : rng_.chance(50)                                        ? dlg_.ComboBoxKR
                                            : dlg_.ComboBoxKC;
        list->setFocus(Qt::TabFocusReason);
        list->lineEdit()->selectAll();
        const QString unit = unitText(list);
        if (unit.isEmpty())
            key(Qt::Key_Delete);
        else
            QTest::keyClicks(list, unit);
        what = u"type unit "_s + randomuse::shortened(unit) + u" into "_s + list->objectName();
        break;
    }
    case Delete: {
        QLineEdit* text = focusText();
        switch (rng_.below(4)) {
        case 0:
            key(Qt::Key_Backspace);
            break;
        case 1:
            key(Qt::Key_Delete);
            break;
        case 2:
            key(Qt::Key_A, Qt::ControlModifier);
            key(Qt::Key_Delete);
            break;
        default:
            key(Qt::Key_X, Qt::ControlModifier);
            break;
        }
        what = u"delete in "_s + nameOf(text);
        break;
    }
    case Paste: {
        QLineEdit* text = focusText();
        auto* list = qobject_cast<QComboBox*>(text->parentWidget());
        const QString pasted =
            list && rng_.chance(50) ? unitText(list) : randomuse::pastedText(rng_, longPercent);
        QGuiApplication::clipboard()->setText(pasted);
        key(Qt::Key_V, Qt::ControlModifier);
        what = u"paste "_s + randomuse::shortened(pasted) + u" into "_s + nameOf(text);
        break;
    }
    case Undo: {
        QLineEdit* text = focusText();
        key(Qt::Key_Z, Qt::ControlModifier);
        what = u"undo in "_s + nameOf(text);
        break;
    }
    case PickKey: {
        QComboBox* list = rng_.chance(50) ? dlg_.ComboBoxKR : dlg_.ComboBoxKC;
        list->setFocus(Qt::TabFocusReason);
        const bool down = rng_.chance(60);
        key(down ? Qt::Key_Down : Qt::Key_Up);
        what = (down ? u"Down in "_s : u"Up in "_s) + list->objectName();
        break;
    }
    case PickList: {
        QComboBox* list = rng_.chance(50) ? dlg_.ComboBoxKR : dlg_.ComboBoxKC;
        const int item = rng_.below(list->count());
        list->showPopup();
        QAbstractItemView* view = list->view();
        const QRect r = view->visualRect(list->model()->index(item, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
        // The opened list may take a release that comes soon after it opened for the end of
        // the click that opened it; Enter then picks the item under the pointer.
        if (view->isVisible())
            QTest::keyClick(view, Qt::Key_Return);
        picked_ = !view->isVisible();
        what =
            u"pick item "_s + QString::number(item) + u" from the opened "_s + list->objectName();
        break;
    }
    case TickTrueTime:
        if (rng_.chance(70)) {
            QTest::mouseClick(dlg_.RCCheckBox1, Qt::LeftButton, {}, inside(dlg_.RCCheckBox1));
            what = u"click True time"_s;
        } else {
            dlg_.RCCheckBox1->setFocus(Qt::TabFocusReason);
            key(Qt::Key_Space);
            what = u"Space on True time"_s;
        }
        break;
    case Press:
        pressed_ = true;
        switch (rng_.below(3)) {
        case 0:
            QTest::mouseClick(dlg_.Button1, Qt::LeftButton, {}, inside(dlg_.Button1));
            what = u"click Raschet"_s;
            break;
        case 1:
            dlg_.Button1->setFocus(Qt::TabFocusReason);
            key(Qt::Key_Space);
            what = u"Space on Raschet"_s;
            break;
        default:
            dlg_.Button1->setFocus(Qt::TabFocusReason);
            key(Qt::Key_Return);
            what = u"Enter on Raschet"_s;
            break;
        }
        break;
    case Tab: {
        const bool back = rng_.chance(40);
        const int n = 1 + rng_.below(3);
        for (int i = 0; i < n; ++i)
            key(back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
        what = (back ? u"Shift+Tab x"_s : u"Tab x"_s) + QString::number(n);
        break;
    }
    case HideShow: {
        QPushButton* hide = rng_.chance(50) ? dlg_.OKBtn : dlg_.CancelBtn;
        QTest::mouseClick(hide, Qt::LeftButton, {}, inside(hide));
        const bool hidden = !dlg_.isVisible();
        dlg_.showFromMenu();
        if (!QTest::qWaitForWindowActive(&dlg_))
            return u"the dialog did not come back active"_s;
        what = hide->text() + (hidden ? u", then Filters"_s : u" (did not hide), then Filters"_s);
        break;
    }
    case EnterValue: {
        // Mostly a field that does not read as a number.
        auto unreadable = [](const TEdit* f) {
            try {
                zelmarith::TextToReal(f->text().toStdString(), zelmarith::DecimalSeparator());
                return false;
            } catch (const zelmarith::Exception&) {
                return true;
            }
        };
        TEdit* field = unreadable(dlg_.EditR) && rng_.chance(70)   ? dlg_.EditR
                       : unreadable(dlg_.EditC) && rng_.chance(70) ? dlg_.EditC
                       : rng_.chance(50)                           ? dlg_.EditR
                                                                   : dlg_.EditC;
        field->setFocus(Qt::TabFocusReason);
        const QString value = randomuse::sensibleValue(rng_, field->objectName());
        QTest::keyClicks(field, value);
        what = u"enter "_s + randomuse::shortened(value) + u" in "_s + field->objectName();
        break;
    }
    }
    return what;
}

QString Driver::check(const State& before, const State& after) const
{
    for (const QString* shown : {&after.f, &after.edit1})
        if (shown->contains(u"NAN"_s) || shown->contains(u"INF"_s))
            return u"a result shows "_s + randomuse::shortened(*shown);
    if (!after.visible)
        return u"the dialog is hidden"_s;
    for (const QComboBox* list : {dlg_.ComboBoxKR, dlg_.ComboBoxKC})
        if (list->currentIndex() != namedItem(list))
            return list->objectName() + u" shows "_s + randomuse::shortened(list->currentText()) +
                   u" with item "_s + QString::number(list->currentIndex()) + u" selected"_s;

    if (calculationDue(before, after)) {
        const auto [f, edit1] = oneCalculation(after);
        const QString ownF = expectedFrequency(after);
        if (after.f != ownF)
            return u"EditF shows "_s + randomuse::shortened(after.f) + u", 1 / (2 pi R C) is "_s +
                   (ownF.isEmpty() ? u"no result"_s : randomuse::shortened(ownF)) +
                   u"\n  from: "_s + describe(after);
        if (after.f != f || after.edit1 != edit1)
            return u"not what one calculation gives: EditF "_s + randomuse::shortened(after.f) +
                   u" (expected "_s + randomuse::shortened(f) + u"), Edit1 "_s +
                   randomuse::shortened(after.edit1) + u" (expected "_s +
                   randomuse::shortened(edit1) + u")\n  from: "_s + describe(after);
        return {};
    }
    if (!outputsEdited_ && (before.f != after.f || before.edit1 != after.edit1))
        return u"EditF or Edit1 changed with no calculation due: "_s + describe(before) +
               u" -> "_s + describe(after);
    return {};
}

QString Driver::step(int index)
{
    outputsEdited_ = false;
    inputsEdited_ = false;
    pressed_ = false;
    picked_ = false;
    // The offscreen platform may leave a closed list the active window, where a desktop gives
    // the activation back to the dialog.
    if (QApplication::activeWindow() != &dlg_) {
        // isActiveWindow() already holds while the closed list is active, so wait for the
        // application's own record.
        dlg_.activateWindow();
        if (!QTest::qWaitFor([this] { return QApplication::activeWindow() == &dlg_; }))
            return u"the dialog did not become active again"_s;
    }
    const State before = stateOf(dlg_);
    const QString what = act();
    log_.add(index, what);
    QCoreApplication::processEvents();
    const State after = stateOf(dlg_);
    QString fault = check(before, after);
    if (fault.isEmpty() && calculationDue(before, after)) {
        ++calculations_;
        if (!after.f.isEmpty())
            ++results_;
    }
    if (fault.isEmpty())
        return {};
    return u"seed "_s + QString::number(seed_) + u", step "_s + QString::number(index) +
           u" (replay: ZELMARITH_RANDOMUSE_SEED="_s + QString::number(seed_) +
           u" ZELMARITH_RANDOMUSE_STEPS="_s + QString::number(index + 1) + u"): "_s + fault +
           u"\n last steps:\n"_s + log_.recent();
}

}  // namespace

QtMessageHandler previousHandler = nullptr;

class FiltersRandomUse : public QObject {
    Q_OBJECT
private slots:
    void randomSteps_data();
    void randomSteps();
};

void FiltersRandomUse::randomSteps_data()
{
    QTest::addColumn<quint64>("seed");
    for (std::uint64_t seed : randomuse::seeds({11, 12, 13, 14}))
        QTest::newRow(qPrintable(u"seed "_s + QString::number(seed))) << quint64(seed);
}

// The offscreen platform cannot raise windows or grab the keyboard for an opened list; it
// says so at every opening.
void quietPopupWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtWarningMsg && (text == u"This plugin does not support raise()"_s ||
                                 text == u"This plugin does not support grabbing the keyboard"_s))
        return;
    previousHandler(type, context, text);
}

void FiltersRandomUse::randomSteps()
{
    previousHandler = qInstallMessageHandler(quietPopupWarnings);
    const auto restore = qScopeGuard([] { qInstallMessageHandler(previousHandler); });
    QFETCH(quint64, seed);
    zelmarith::SetDecimalSeparator(seed % 2 ? ',' : '.');
    TPagesDlg1 dlg;
    dlg.showFromMenu();
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    QVERIFY(dlg.RCCheckBox1->isChecked());
    Driver driver(dlg, seed);
    const int n = randomuse::steps(600);
    for (int i = 0; i < n; ++i) {
        const QString fault = driver.step(i);
        if (!fault.isEmpty())
            QFAIL(qPrintable(fault));
    }
    qInfo("%s", qPrintable(driver.summary()));
}

QTEST_MAIN(FiltersRandomUse)
#include "filters_randomuse_test.moc"
