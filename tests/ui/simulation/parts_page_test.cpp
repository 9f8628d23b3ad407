// SPDX-License-Identifier: GPL-3.0-or-later
// The check window's parts page on the real main window: the design as built and its ratings
// for typed parts, a bad entry, the suggestion, the parts in a design file, and when the page
// recomputes (after every run and every change while shown, never while hidden).
#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTabBar>
#include <QtTest>
#include <memory>

#include "app/accessletters.h"
#include "app/designio.h"
#include "app/partsreport.h"
#include "numfield/numfield.h"
#include "parts/entries.h"
#include "filters/tpagesdlg1.h"
#include "mainwindow/tform1.h"
#include "check/checkwindowcontroller.h"
#include "check/supplypage.h"
#include "parts/regulator.h"
#include "check/partspage.h"
#include "check/simulationcomparison.h"
#include "support/appfixture.h"
#include "widgets/tedit.h"
#include "widgets/tradiogroup.h"
#include "text/entrytexts.h"

using namespace Qt::StringLiterals;

using F = zelmarith::RectifierField;

namespace {

QString Cell(QTableWidget* table, int row, int column)
{
    QTableWidgetItem* item = table->item(row, column);
    return item ? item->text() : QString();
}

// The row whose first cell starts with `quantity`, -1 when none.
int RowOf(QTableWidget* table, const QString& quantity)
{
    for (int r = 0; r < table->rowCount(); ++r)
        if (Cell(table, r, 0).startsWith(quantity))
            return r;
    return -1;
}

void Type(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, text);
}

void TypeEdit(TEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// "12 V 20 VA" with 10 %, 2200 µF ±20 % 25 V, 1N4007's figures typed, margin 20 %.
const std::pair<const char*, const char*> kTypedParts[] = {
    {"EditU2n", "12"},  {"EditS", "20"},      {"EditC0uF", "2200"},
    {"EditUC", "25"},   {"EditVRRM", "1000"}, {"EditIFAV", "1"},
    {"EditIFSM", "30"}, {"EditIF1", "1"},     {"EditVF1", "1,1"},
};

}  // namespace

class PartsPageTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { zelmarith::SetDecimalSeparator(','); }
    void init();
    void cleanup();

    void typedPartsAsBuilt();
    void badEntry_data();
    void badEntry();
    void suggestion();
    void suggestionRefused();
    void suggestionTableFollowsTheParts();
    void savedAndOpened();
    void keyboard();
    void entriesFromTheTable();
    void ratingsFollowTheSeparator();
    void reportCountsTheCircuitsParts();
    void recomputesOnlyWhileShown();

private:
    QWidget* showCheck();
    QLineEdit* edit(const char* name) const
    {
        return window_->findChild<QLineEdit*>(QString::fromLatin1(name));
    }
    QTableWidget* table(const char* name) const
    {
        return window_->findChild<QTableWidget*>(QString::fromLatin1(name));
    }
    void typeParts();

    std::unique_ptr<zelmarith::AppServices> app_;
    TForm1* form_ = nullptr;
    CheckWindowController* check_ = nullptr;
    QWidget* window_ = nullptr;
};

void PartsPageTest::init()
{
    app_ = zelmarith::test::StartApp();
    form_ = &app_->mainWindow();
    check_ = &app_->checkWindow();
    QVERIFY(QTest::qWaitForWindowExposed(form_));
    form_->buttonRaschet()->click();
}

void PartsPageTest::cleanup()
{
    window_ = nullptr;
    form_ = nullptr;
    check_ = nullptr;
    app_.reset();
}

QWidget* PartsPageTest::showCheck()
{
    if (!check_->showFromMenu())
        return nullptr;
    window_ = check_->window();
    return QTest::qWaitForWindowExposed(window_) ? window_ : nullptr;
}

void PartsPageTest::typeParts()
{
    for (const auto& [name, text] : kTypedParts)
        Type(edit(name), QString::fromUtf8(text));
}

// The product owner's example: 12 V 20 VA with 10 % and 2200 µF give 13.2 V, the winding
// overloaded; every as-built cell is the core's figure as the window writes figures.
void PartsPageTest::typedPartsAsBuilt()
{
    QVERIFY(showCheck());
    typeParts();
    QVERIFY(window_->findChild<QLabel*>(u"LabelPartsError"_s)->isHidden());
    const std::optional<zelmarith::AsBuiltDesign> built = check_->shownAsBuilt();
    QVERIFY(built);
    QTableWidget* figures = table("TableAsBuilt");
    QCOMPARE(Cell(figures, RowOf(figures, u"U0, В"_s), 3), u"13,2"_s);
    QCOMPARE(Cell(figures, RowOf(figures, u"U0, В"_s), 1), u"12"_s);
    const zelmarith::AsBuilt& a = built->asBuilt;
    const struct {
        QString quantity;
        double value;
    } rows[] = {
        {u"U2хх, В"_s, 13.2},
        {u"Rtr, Ом"_s, a.parameters.Rtr},
        {u"I2 обмотки"_s, a.check.figures.windingRms},
        {u"U0 мін"_s, a.check.figures.U0min},
        {u"U вих найменша"_s, a.vTroughLow},
        {u"Uobr без навантаження"_s, a.reverseNoLoad},
    };
    for (const auto& row : rows)
        QCOMPARE(Cell(figures, RowOf(figures, row.quantity), 3),
                 zelmarith::FigureText(row.value, ','));
    // The corners' captions, with their factors written as changes of the mains.
    for (const QString& caption :
         {u"U0 мін (мережа −10 %, C − допуск), В"_s, u"Kп макс (мережа −10 %, C − допуск)"_s,
          u"U0 макс (мережа +10 %), В"_s, u"Uobr макс (мережа +10 %), В"_s,
          u"U вих найменша миттєва (мережа −10 %, C − допуск), В"_s,
          u"Uc без навантаження (мережа +10 %), В"_s, u"Uobr без навантаження (мережа +10 %), В"_s})
        QCOMPARE(Cell(figures, RowOf(figures, caption), 0), caption);
    // 0.1·12²/20 Ω of the winding, the 1N4007's single point leaves the run's drop.
    QCOMPARE(a.parameters.Rtr, 0.72);

    QTableWidget* ratings = table("TableRatings");
    const int transformer = RowOf(ratings, u"Потужність трансформатора"_s);
    QVERIFY(Cell(ratings, transformer, 3).startsWith(u"бракує "_s));
    QVERIFY(ratings->item(transformer, 3)->background().style() != Qt::NoBrush);
    // Beside the VA: the winding's current against its rated 20 V·А / 12 В, the load in %.
    const int winding = RowOf(ratings, u"Струм обмотки"_s);
    QCOMPARE(winding, transformer + 1);
    QCOMPARE(Cell(ratings, winding, 1), zelmarith::FigureText(a.check.figures.windingRms, ','));
    QCOMPARE(Cell(ratings, winding, 2), zelmarith::FigureText(20.0 / 12, ','));
    QCOMPARE(Cell(ratings, winding, 3), u"навантаження 116 %"_s);
    QVERIFY(ratings->item(winding, 3)->background().style() != Qt::NoBrush);
    const int capacitor = RowOf(ratings, u"Напруга конденсатора"_s);
    QCOMPARE(Cell(ratings, capacitor, 3), u"виконано"_s);
    QCOMPARE(Cell(ratings, capacitor, 2), u"25"_s);
    QVERIFY(ratings->item(capacitor, 3)->background().style() == Qt::NoBrush);

    // Less ripple than asked is not marked short; U0 too far above the asked is.
    Type(edit("EditC0uF"), u"4700"_s);
    const int ripple = RowOf(ratings, u"Kп"_s);
    QVERIFY2(Cell(ratings, ripple, 3).startsWith(u"-"_s), qPrintable(Cell(ratings, ripple, 3)));
    QVERIFY(ratings->item(ripple, 3)->background().style() == Qt::NoBrush);
    Type(edit("EditU2n"), u"15"_s);
    const int output = RowOf(ratings, u"U0 (задана"_s);
    QVERIFY2(Cell(ratings, output, 3).endsWith(u"поза ±5 %"_s),
             qPrintable(Cell(ratings, output, 3)));
    QVERIFY(ratings->item(output, 3)->background().style() != Qt::NoBrush);
    Type(edit("EditU2n"), u"12"_s);
    Type(edit("EditC0uF"), u"2200"_s);

    // On the printed page: the parts list and the same verdicts.
    const auto section = zelmarith::PartsReportSection(check_);
    QVERIFY(section);
    QVERIFY(section->html().contains(u"U2н = 12 В"_s));
    QVERIFY(section->html().contains(u"<b>"_s + Cell(ratings, transformer, 3) + u"</b>"_s));
}

void PartsPageTest::badEntry_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("named");
    QTest::newRow("empty") << "EditU2n"
                           << ""
                           << "U2н: не задано";
    QTest::newRow("zero") << "EditS"
                          << "0"
                          << "S = 0";
    QTest::newRow("not a number") << "EditC0uF"
                                  << "22x"
                                  << "C";
    QTest::newRow("regulation zero") << "Editreg"
                                     << "0"
                                     << "Регулювання = 0 %";
    QTest::newRow("negative slope") << "EditVF2"
                                    << "0,5"
                                    << "VF точки 2";  // below VF1 at a higher current
    // Values a double holds that take the circuit beyond its model.
    QTest::newRow("U2н beyond the model") << "EditU2n"
                                          << "1e308"
                                          << "U2н = 1E308 В: поза межами моделі";
    QTest::newRow("regulation beyond the model") << "Editreg"
                                                 << "1e308"
                                                 << "Регулювання = 1E308 %: поза межами моделі";
    QTest::newRow("C beyond the model") << "EditC0uF"
                                        << "1e308"
                                        << "C = 1E308 мкФ: поза межами моделі";
}

// A bad entry names itself; the figures go, and no NaN stays behind.
void PartsPageTest::badEntry()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, named);
    QVERIFY(showCheck());
    typeParts();
    Type(edit("EditIF2"), u"3"_s);
    Type(edit("EditVF2"), u"1,3"_s);
    QVERIFY(check_->shownAsBuilt());
    Type(edit(field.toLatin1().constData()), text);
    auto* error = window_->findChild<QLabel*>(u"LabelPartsError"_s);
    QVERIFY(!error->isHidden());
    QVERIFY2(error->text().startsWith(named), qPrintable(error->text()));
    // What a screen reader is given is the message, not only that there is one.
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(error);
    QCOMPARE(read->text(QAccessible::Name), u"Помилка в деталях: "_s + error->text());
    QCOMPARE(read->text(QAccessible::Description), error->text());
    QCOMPARE(table("TableAsBuilt")->rowCount(), 0);
    QCOMPARE(table("TableRatings")->rowCount(), 0);
    QVERIFY(!check_->shownAsBuilt());
    QVERIFY(!zelmarith::PartsReportSection(check_));
}

// From the menu: the parts page, filled; the suggested diode picked, its figures read-only.
void PartsPageTest::suggestion()
{
    QMenu* work = form_->menuBar()->findChild<QMenu*>(u"Work1"_s);
    QAction* item = work->findChild<QAction*>(u"SuggestParts1"_s);
    QVERIFY(item);
    QCOMPARE(work->actions().indexOf(item), work->actions().size() - 1);
    item->trigger();
    window_ = check_->window();
    QVERIFY(window_ && QTest::qWaitForWindowExposed(window_));
    auto* tabs = window_->findChild<QTabWidget*>(u"TabsCheck"_s);
    QCOMPARE(tabs->currentWidget()->objectName(), u"PagePartsTab"_s);

    QVERIFY(!edit("EditU2n")->text().isEmpty());
    QVERIFY(!edit("EditS")->text().isEmpty());
    QVERIFY(!edit("EditC0uF")->text().isEmpty());
    auto* diode = window_->findChild<QComboBox*>(u"ComboDiode"_s);
    QVERIFY(diode->currentIndex() > 0);
    QVERIFY(diode->currentText().startsWith(u"1N4"_s) || diode->currentText().startsWith(u"1N5"_s));
    QVERIFY(edit("EditVRRM")->isReadOnly());
    const std::optional<zelmarith::AsBuiltDesign> built = check_->shownAsBuilt();
    QVERIFY(built);
    QVERIFY(built->asBuilt.allMet());
    QVERIFY(built->asBuilt.check.figures.U0 >= 12);
    QTableWidget* candidates = table("TableCandidates");
    QVERIFY(candidates->rowCount() >= 1 && candidates->rowCount() <= 5);
    int chosen = 0;
    for (int r = 0; r < candidates->rowCount(); ++r)
        if (candidates->item(r, 0)->font().bold()) {
            ++chosen;
            QCOMPARE(Cell(candidates, r, 0), edit("EditU2n")->text());
        }
    QCOMPARE(chosen, 1);

    // Any field may be changed afterwards; "власний" makes the diode's figures typeable.
    diode->setCurrentIndex(0);
    emit diode->activated(0);
    QVERIFY(!edit("EditVRRM")->isReadOnly());
    Type(edit("EditVRRM"), u"10"_s);
    QVERIFY(!check_->shownAsBuilt()->asBuilt.diodeReverse.met);
}

// The doubler's suggestion ends on another capacitor than it began with: the chosen row is the
// parts shown, as the as-built table has them. Typing a part or a new run leaves no table.
void PartsPageTest::suggestionTableFollowsTheParts()
{
    form_->shema()->setItemIndex(3);
    form_->buttonRaschet()->click();
    QVERIFY(showCheck());
    window_->findChild<QPushButton*>(u"ButtonSuggestParts"_s)->click();
    QTableWidget* candidates = table("TableCandidates");
    auto* caption = window_->findChild<QLabel*>(u"LabelCandidates"_s);
    QVERIFY(!candidates->isHidden() && !caption->isHidden());
    QVERIFY(!caption->text().isEmpty());
    int chosen = -1;
    for (int r = 0; r < candidates->rowCount(); ++r)
        if (candidates->item(r, 0)->font().bold())
            chosen = r;
    QVERIFY(chosen >= 0);
    QTableWidget* figures = table("TableAsBuilt");
    QCOMPARE(Cell(candidates, chosen, 1), edit("EditS")->text());
    QCOMPARE(Cell(candidates, chosen, 2), Cell(figures, RowOf(figures, u"U0, В"_s), 3));
    QCOMPARE(Cell(candidates, chosen, 3), Cell(figures, RowOf(figures, u"Kп, в.о."_s), 3));
    QCOMPARE(Cell(candidates, chosen, 4), Cell(figures, RowOf(figures, u"U0 мін"_s), 3));

    // By hand: the table goes with the suggestion's notes.
    Type(edit("EditC0uF"), u"3900"_s);
    QVERIFY(candidates->isHidden() && caption->isHidden());
    QCOMPARE(candidates->rowCount(), 0);

    // A new run: suggested again, then another circuit.
    window_->findChild<QPushButton*>(u"ButtonSuggestParts"_s)->click();
    QVERIFY(candidates->rowCount() > 0);
    form_->buttonRaschet()->click();  // the same run keeps it
    QVERIFY(candidates->rowCount() > 0);
    form_->shema()->setItemIndex(2);
    form_->buttonRaschet()->click();
    QCOMPARE(candidates->rowCount(), 0);
    QVERIFY(candidates->isHidden());
}

// A suggestion that cannot be made says why and changes no entry.
void PartsPageTest::suggestionRefused()
{
    QVERIFY(showCheck());
    typeParts();
    Type(edit("Editreg"), u"abc"_s);
    const zelmarith::PartsTexts before = check_->partsTexts();
    window_->findChild<QPushButton*>(u"ButtonSuggestParts"_s)->click();
    auto* note = window_->findChild<QLabel*>(u"LabelSuggestion"_s);
    QVERIFY(!note->isHidden());
    QVERIFY2(note->text().contains(u"Регулювання"_s), qPrintable(note->text()));
    QCOMPARE(check_->partsTexts(), before);
    QCOMPARE(edit("EditU2n")->text(), u"12"_s);

    // The capacitor given beyond 1 F: no starting capacitor in the series.
    Type(edit("Editreg"), u"10"_s);
    form_->typeConst()->setItemIndex(0);
    TypeEdit(form_->edit(F::EditC0), u"2000000"_s);
    form_->buttonRaschet()->click();
    window_->findChild<QPushButton*>(u"ButtonSuggestParts"_s)->click();
    QVERIFY2(note->text().contains(u"1 Ф"_s), qPrintable(note->text()));
    QCOMPARE(edit("EditU2n")->text(), u"12"_s);
}

// Tab leaves every read-only table for the next control; Ctrl+Tab switches the pages from a
// list as from anywhere; every labelled control has an access letter of its own, and they work.
void PartsPageTest::keyboard()
{
    QVERIFY(showCheck());
    typeParts();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_));
    auto* tabs = window_->findChild<QTabWidget*>(u"TabsCheck"_s);
    for (const char* name : {"TableFigures", "TableExact", "TableAsBuilt", "TableRatings"}) {
        QTableWidget* t = table(name);
        for (QWidget* page = t; page; page = page->parentWidget())
            if (tabs->indexOf(page) >= 0)
                tabs->setCurrentWidget(page);
        QVERIFY2(t->rowCount() > 0, name);
        QWidget* next = t->nextInFocusChain();
        while (!(next->focusPolicy() & Qt::TabFocus) || !next->isVisible() || !next->isEnabled())
            next = next->nextInFocusChain();
        while (next->focusProxy())
            next = next->focusProxy();  // the pages' tab bar for the page widget
        t->setFocus();
        QVERIFY(t->hasFocus());
        QTest::keyClick(t, Qt::Key_Tab);
        QVERIFY2(QApplication::focusWidget() == next,
                 qPrintable(QString::fromLatin1(name) + u" → "_s + next->objectName() + u" / "_s +
                            QApplication::focusWidget()->objectName()));
    }

    auto* plots = window_->findChild<QComboBox*>(u"ComboPlots"_s);
    tabs->setCurrentIndex(0);
    plots->setFocus();
    QTest::keyClick(plots, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(tabs->currentIndex(), 1);
    tabs->setCurrentIndex(2);
    auto* diode = window_->findChild<QComboBox*>(u"ComboDiode"_s);
    diode->setFocus();
    const int picked = diode->currentIndex();
    QTest::keyClick(diode, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(tabs->currentIndex(), 1);
    QCOMPARE(diode->currentIndex(), picked);

    // Every caption that takes the keyboard: the pages, the buttons, the labels of the fields;
    // those of the page in view are reached together with the tabs' and the window's own.
    const auto takesKeys = [](QWidget* w, QString* caption) {
        if (auto* b = qobject_cast<QAbstractButton*>(w);
            b && !b->text().isEmpty() && b->isEnabled())
            *caption = b->text();
        else if (auto* l = qobject_cast<QLabel*>(w); l && l->buddy())
            *caption = l->text();
        else
            return false;
        return true;
    };
    QStringList tabCaptions;
    for (int i = 0; i < tabs->count(); ++i)
        tabCaptions << tabs->tabText(i);
    QList<QStringList> pages(tabs->count());
    for (QWidget* w : window_->findChildren<QWidget*>()) {
        QString caption;
        if (!takesKeys(w, &caption))
            continue;
        int page = -1;
        for (int i = 0; i < tabs->count() && page < 0; ++i)
            if (tabs->widget(i)->isAncestorOf(w))
                page = i;
        if (page < 0)
            tabCaptions << caption;  // the window's own: with every page
        else
            pages[page] << caption;
    }
    qsizetype count = tabCaptions.size();
    for (const QStringList& page : pages) {
        // Each on a key of its own on the US and the Ukrainian layout: Alt+С is Alt+C's key.
        const QStringList captions = tabCaptions + page;
        const QStringList clashes = zelmarith::AccessLetterClashes(captions);
        QVERIFY2(clashes.isEmpty(),
                 qPrintable(clashes.join(u" | "_s) + u"\nof: "_s + captions.join(u" | "_s)));
        count += page.size();
    }
    // 4 pages, 7 buttons (the ngspice one disabled without ngspice), 17 labels of lists and
    // fields on the first three, 14 on the regulator's, 3 of the mains above the pages.
    const bool ngspice = window_->findChild<QPushButton*>(u"ButtonNgspice"_s)->isEnabled();
    QCOMPARE(count, 44 + (ngspice ? 1 : 0));
    // No Tab stop that shows nothing: a plot that takes the focus draws it (the load
    // characteristic with a regulator on the last page, then the tab bar).
    zelmarith::RegulatorTexts supply =
        zelmarith::DefaultRegulatorTexts(zelmarith::DecimalSeparator());
    supply.regulator = "7812";
    zelmarith::PutRegulator(supply, *zelmarith::FindRegulator("7812"),
                            zelmarith::DecimalSeparator());
    check_->setRegulatorTexts(supply);
    for (const char* name : {"ChartOutput", "ChartCurrents", "ChartLoad"}) {
        auto* plot = window_->findChild<QWidget*>(QString::fromLatin1(name));
        for (QWidget* page = plot; page; page = page->parentWidget())
            if (tabs->indexOf(page) >= 0)
                tabs->setCurrentWidget(page);
        QTRY_VERIFY2(plot->isVisible(), name);
        QVERIFY2(plot->focusPolicy() & Qt::TabFocus, name);
        tabs->tabBar()->setFocus();
        const QImage without = plot->grab().toImage();
        plot->setFocus(Qt::TabFocusReason);
        QVERIFY(plot->hasFocus());
        QVERIFY2(plot->grab().toImage() != without, name);
    }
    // Alt with a letter: the page "Деталі", then the field of "U2н".
    tabs->setCurrentIndex(0);
    QTest::sendKeyEvent(QTest::Click, window_, Qt::Key(QChar(u'Д').unicode()), u"д"_s,
                        Qt::AltModifier);
    QCOMPARE(tabs->currentIndex(), 2);
    QTest::keyClick(window_, Qt::Key_U, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), edit("EditU2n"));
}

// The ratings' captions and verdicts write their figures with the window's separator.
// The page's fields are the table's rows: each with its label, which names its unit and leads
// to it by its letter, in the table's order for Tab (the diode's list before its figures), and
// only the diode's figures taken over by a built-in diode.
void PartsPageTest::entriesFromTheTable()
{
    QVERIFY(showCheck());
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_));
    window_->findChild<QTabWidget*>(u"TabsCheck"_s)->setCurrentIndex(2);
    auto* diode = window_->findChild<QComboBox*>(u"ComboDiode"_s);
    QList<QWidget*> expected;
    for (const zelmarith::PartsEntryInfo& info : zelmarith::kPartsEntries) {
        const QString key = QString::fromLatin1(info.key);
        QLineEdit* field = edit(("Edit" + std::string(info.key)).c_str());
        auto* label = window_->findChild<QLabel*>(u"Label"_s + key);
        QVERIFY2(field && label, info.key);
        QCOMPARE(label->buddy(), field);
        const QString unit = u", "_s + zelmarith::text::PartsUnit(info.entry);
        QVERIFY2(label->text().remove(u'&').contains(unit), qPrintable(label->text()));
        QVERIFY2(!zelmarith::AccessLetter(label->text()).isNull(), qPrintable(label->text()));
        QCOMPARE(label->accessibleName(), QString(label->text()).remove(u'&'));
        QVERIFY2(!field->accessibleName().isEmpty(), info.key);
        if (info.entry == zelmarith::PartsEntry::VRRM)
            expected << diode;
        expected << field;
    }
    expected << window_->findChild<QPushButton*>(u"ButtonSuggestParts"_s);
    expected.first()->setFocus();
    for (qsizetype i = 1; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY2(QApplication::focusWidget() == expected[i],
                 qPrintable(expected[i]->objectName() + u" / "_s +
                            QApplication::focusWidget()->objectName()));
    }

    diode->setCurrentIndex(1);
    emit diode->activated(1);
    for (const zelmarith::PartsEntryInfo& info : zelmarith::kPartsEntries)
        QVERIFY2(edit(("Edit" + std::string(info.key)).c_str())->isReadOnly() ==
                     (info.group == zelmarith::PartsGroup::Diode),
                 info.key);
}

void PartsPageTest::ratingsFollowTheSeparator()
{
    zelmarith::CheckDesign run;
    run.U0 = 12, run.I0 = 1, run.Kp0 = 0.05, run.C0uF = 2000, run.Rn = 12, run.F = 50;
    run.DUpr = 1;
    zelmarith::Parts parts;
    parts.U2n = 12, parts.S = 20, parts.reg = 10, parts.C0uF = 2200, parts.tol = 20;
    parts.UC = 25, parts.margin = 20;
    zelmarith::PutDiode(parts, *zelmarith::FindDiode("1N4007"));
    for (const char sep : {',', '.'}) {
        const zelmarith::AsBuilt built =
            zelmarith::BuildAsBuilt(zelmarith::Circuit::Bridge, run, parts, sep);
        QVERIFY(built.ok);
        QStringList cells;
        for (const zelmarith::PartsTableRow& row : zelmarith::RatingRows(built, sep))
            cells << row.cells;
        const QString text = cells.join(u'|');
        QVERIFY2(text.contains(u"(Isr / 0"_s + QChar::fromLatin1(sep) + u"8)"_s), qPrintable(text));
        QVERIFY2(text.contains(u", поза +5 %"_s), qPrintable(text));  // Kп 0,103 against 0,05
        // 2200 µF 25 V is a capacitor of the series: its ripple rated at the bridge's 100 Hz
        // with IC left empty, and its life at the page's Ta.
        QVERIFY(built.capacitorRipple && built.capacitorLife);
        QVERIFY2(text.contains(u"Струм пульсацій конденсатора (Nichicon VZ (UVZ), 100 Гц), A|"_s +
                               zelmarith::FigureText(built.capacitorRipple->required, sep) + u'|' +
                               zelmarith::FigureText(1.35, sep)),
                 qPrintable(text));
        QVERIFY2(text.contains(u"Ресурс конденсатора при Ta = 40 °C, років||"_s +
                               zelmarith::FigureText(built.capacitorLife->years(), sep)),
                 qPrintable(text));
    }
    // A typed IC is rated as typed, under the plain caption.
    parts.IC = 3;
    const zelmarith::AsBuilt typed =
        zelmarith::BuildAsBuilt(zelmarith::Circuit::Bridge, run, parts);
    QCOMPARE(typed.capacitorRipple->rated, 3.0);
    QCOMPARE(zelmarith::RatingRows(typed, ',', 40, true)[1].cells[0],
             u"Струм пульсацій конденсатора, A"_s);
}

// The printed parts list counts each circuit's diodes and capacitors, and names the
// centre-tapped winding.
void PartsPageTest::reportCountsTheCircuitsParts()
{
    QVERIFY(showCheck());
    typeParts();
    const struct {
        int circuit;
        const char* transformer;
        const char* capacitor;
        const char* diode;
    } cases[] = {
        {0, ">Трансформатор<", ">Конденсатор<", ">Діод власний, 1 шт.<"},
        {1, ">Трансформатор (обмотка з середньою точкою)<", ">Конденсатор<",
         ">Діод власний, 2 шт.<"},
        {2, ">Трансформатор<", ">Конденсатор<", ">Діод власний, 4 шт.<"},
        {3, ">Трансформатор<", ">Конденсатор, 2 шт.<", ">Діод власний, 2 шт.<"},
    };
    for (const auto& c : cases) {
        form_->shema()->setItemIndex(c.circuit);
        form_->buttonRaschet()->click();
        const auto section = zelmarith::PartsReportSection(check_);
        QVERIFY2(section, qPrintable(QString::number(c.circuit)));
        // Each a cell's whole text, whatever the cell's attributes.
        for (const char* item : {c.transformer, c.capacitor, c.diode})
            QVERIFY2(section->html().contains(QString::fromUtf8(item)),
                     qPrintable(QString::fromUtf8(item) + u" in "_s + section->html()));
    }
}

// The page's texts and diode go into the file and come back, even to a window never shown;
// an untouched page leaves the file at version 1.
void PartsPageTest::savedAndOpened()
{
    QTemporaryDir dir;
    const QString untouched = dir.filePath(u"untouched.zelmarith"_s);
    QVERIFY(zelmarith::SaveDesign(*form_, &app_->filters(), untouched, check_));
    QFile file(untouched);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(!file.readAll().contains("\"parts\""));

    QVERIFY(check_->suggestFromMenu());
    window_ = check_->window();
    Type(edit("EditIC"), u"1,5"_s);
    const zelmarith::PartsTexts saved = check_->partsTexts();
    QVERIFY(!saved.diode.empty());
    const QString path = dir.filePath(u"parts.zelmarith"_s);
    QVERIFY(zelmarith::SaveDesign(*form_, &app_->filters(), path, check_));

    // Into a fresh program whose check window was never made.
    cleanup();
    init();
    QVERIFY(zelmarith::OpenDesign(*form_, &app_->filters(), path, check_));
    QCOMPARE(check_->partsTexts(), saved);
    QVERIFY(showCheck());
    QCOMPARE(edit("EditIC")->text(), u"1,5"_s);
    QCOMPARE(window_->findChild<QComboBox*>(u"ComboDiode"_s)->currentText(),
             QString::fromStdString(saved.diode));
    QVERIFY(check_->shownAsBuilt());

    // A design without parts resets the page.
    QVERIFY(zelmarith::OpenDesign(*form_, &app_->filters(), untouched, check_));
    QCOMPARE(check_->partsTexts(), zelmarith::DefaultPartsTexts());
    QCOMPARE(edit("EditU2n")->text(), QString());
}

void PartsPageTest::recomputesOnlyWhileShown()
{
    QVERIFY(showCheck());
    typeParts();
    int checks = check_->asBuiltChecks();
    TypeEdit(form_->edit(F::EditU0), u"13"_s);  // one outermost run a keystroke
    QVERIFY(check_->asBuiltChecks() > checks);
    QCOMPARE(Cell(table("TableAsBuilt"), RowOf(table("TableAsBuilt"), u"U0, В"_s), 1), u"13"_s);
    checks = check_->asBuiltChecks();
    Type(edit("EditS"), u"30"_s);
    QCOMPARE(check_->asBuiltChecks(), checks + 2);  // a keystroke each
    QCOMPARE(check_->shownAsBuilt()->parts.S, 30.0);

    window_->close();
    checks = check_->asBuiltChecks();
    TypeEdit(form_->edit(F::EditU0), u"14"_s);
    form_->buttonRaschet()->click();
    QCOMPARE(check_->asBuiltChecks(), checks);
    QVERIFY(!check_->shownAsBuilt());
    QVERIFY(!zelmarith::PartsReportSection(check_));
    QVERIFY(showCheck());
    QCOMPARE(check_->asBuiltChecks(), checks + 1);
    QCOMPARE(Cell(table("TableAsBuilt"), RowOf(table("TableAsBuilt"), u"U0, В"_s), 1), u"14"_s);
}

QTEST_MAIN(PartsPageTest)
#include "parts_page_test.moc"
