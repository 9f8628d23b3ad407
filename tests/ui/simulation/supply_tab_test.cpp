// SPDX-License-Identifier: GPL-3.0-or-later
// The check window's regulator tab on the real main window: its fields and captions, which of
// them a choice reads, the regulator's ratings for a design as built, a bad entry, the load
// characteristic computed only while the tab is in view, and the tab in a design file.
#include <QChartView>
#include <QAccessible>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QValueAxis>
#include <QtTest>
#include <cmath>
#include <memory>

#include "app/designio.h"
#include "app/partsreport.h"
#include "app/report.h"
#include "app/simulationreport.h"
#include "app/supplyreport.h"
#include "numfield/numfield.h"
#include "parts/regulator.h"
#include "mainwindow/tform1.h"
#include "check/checkwindowcontroller.h"
#include "check/simulationcomparison.h"
#include "check/supplypage.h"
#include "support/appfixture.h"
#include "text/entrytexts.h"
#include "text/messages.h"
#include "widgets/tedit.h"

using namespace Qt::StringLiterals;

using E = zelmarith::RegulatorEntry;

namespace {

QString Cell(QTableWidget* table, int row, int column)
{
    QTableWidgetItem* item = table->item(row, column);
    return item ? item->text() : QString();
}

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

QString FuseHtml(double amperes) { return zelmarith::FuseText(amperes, ',').toHtmlEscaped(); }

QString Key(E e) { return QString::fromLatin1(zelmarith::RegulatorInfo(e).key); }

// The initial run's bridge built of 12 V 30 VA with 10 %, 2700 µF ±20 % 25 V and a 1N5401.
const std::pair<const char*, const char*> kParts[] = {
    {"EditU2n", "12"},   {"EditS", "30"},     {"EditC0uF", "2700"},
    {"EditUC", "25"},    {"EditVRRM", "100"}, {"EditIFAV", "3"},
    {"EditIFSM", "200"}, {"EditIF1", "3"},    {"EditVF1", "1"},
};

}  // namespace

class SupplyTabTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { zelmarith::SetDecimalSeparator(','); }
    void init();
    void cleanup();

    void fieldsAndCaptions();
    void choiceEnablesWhatItReads_data();
    void choiceEnablesWhatItReads();
    void regulatorRatings();
    void outOfRegulation();
    void dropoutAboveTheCurrentLimit();
    void badEntry_data();
    void badEntry();
    void characteristicOnlyInView();
    void suggestionForTheRegulator();
    void suggestOnTheTab();
    void printedWhole();
    void burstEndsChecked();
    void readableWhenNarrow();
    void savedAndOpened();
    void markupInAFile();
    void mountingAndShortOutput();
    void mainsForEveryTab();

private:
    bool showTab();
    QLineEdit* edit(const QString& name) const { return window_->findChild<QLineEdit*>(name); }
    QComboBox* combo() const { return window_->findChild<QComboBox*>(u"ComboRegulator"_s); }
    QTableWidget* table(const QString& name) const
    {
        return window_->findChild<QTableWidget*>(name);
    }
    void pick(const QString& regulator);
    void typeParts();

    std::unique_ptr<zelmarith::AppServices> app_;
    TForm1* form_ = nullptr;
    CheckWindowController* check_ = nullptr;
    QWidget* window_ = nullptr;
    QTabWidget* tabs_ = nullptr;
};

void SupplyTabTest::init()
{
    app_ = zelmarith::test::StartApp();
    form_ = &app_->mainWindow();
    check_ = &app_->checkWindow();
    QVERIFY(QTest::qWaitForWindowExposed(form_));
    form_->buttonRaschet()->click();
}

void SupplyTabTest::cleanup()
{
    window_ = nullptr;
    tabs_ = nullptr;
    form_ = nullptr;
    check_ = nullptr;
    app_.reset();
}

bool SupplyTabTest::showTab()
{
    if (!check_->showFromMenu())
        return false;
    window_ = check_->window();
    if (!QTest::qWaitForWindowExposed(window_))
        return false;
    tabs_ = window_->findChild<QTabWidget*>(u"TabsCheck"_s);
    for (int i = 0; i < tabs_->count(); ++i)
        if (tabs_->tabText(i).remove(u'&') == u"Стабілізатор"_s) {
            tabs_->setCurrentIndex(i);
            return tabs_->currentWidget()->isVisible();
        }
    return false;
}

void SupplyTabTest::pick(const QString& regulator)
{
    const int index = combo()->findText(regulator);
    QVERIFY(index >= 0);
    combo()->setCurrentIndex(index);
    emit combo()->activated(index);
}

void SupplyTabTest::typeParts()
{
    for (const auto& [name, text] : kParts)
        Type(edit(QString::fromLatin1(name)), QString::fromUtf8(text));
    QVERIFY(check_->shownAsBuilt());
}

// Every entry of the core's list has its field and caption: the caption begins with the
// entry's symbol, as the messages name it, and gives its unit with a Latin "A".
void SupplyTabTest::fieldsAndCaptions()
{
    QVERIFY(showTab());
    QWidget* tab = tabs_->currentWidget();
    QVERIFY(!tab->accessibleName().isEmpty());
    QVERIFY(!combo()->accessibleName().isEmpty());
    QStringList items;
    for (int i = 0; i < combo()->count(); ++i)
        items << combo()->itemText(i);
    QCOMPARE(items, (QStringList{u"немає"_s, u"7805"_s, u"7806"_s, u"7808"_s, u"7812"_s, u"7815"_s,
                                 u"7818"_s, u"7824"_s, u"LM317"_s, u"інший"_s}));
    for (const zelmarith::RegulatorEntryInfo& info : zelmarith::kRegulatorEntries) {
        const QString key = QString::fromLatin1(info.key);
        QLineEdit* field = edit(u"Edit"_s + key);
        QVERIFY2(field, qPrintable(key));
        QVERIFY2(!field->accessibleName().isEmpty(), qPrintable(key));
        auto* label = window_->findChild<QLabel*>(u"Label"_s + key);
        QVERIFY2(label && label->buddy() == field, qPrintable(key));
        const QString caption = label->text().remove(u'&');
        QVERIFY2(
            caption.startsWith(zelmarith::text::RegulatorSymbol(info.entry), Qt::CaseInsensitive),
            qPrintable(caption));
        const QString unit = zelmarith::text::RegulatorUnit(info.entry);
        QVERIFY2(caption.contains(u", "_s + unit), qPrintable(caption));
        QVERIFY2(!caption.contains(u'А'), qPrintable(caption));  // Cyrillic
        QCOMPARE(field->text(),
                 QString::fromStdString(
                     zelmarith::DefaultRegulatorTexts(',').texts[std::size_t(info.entry)]));
    }
    QCOMPARE(edit(u"EditTa"_s)->text(), u"40"_s);
    QCOMPARE(edit(u"EditU1"_s)->text(), u"230"_s);
}

void SupplyTabTest::choiceEnablesWhatItReads_data()
{
    QTest::addColumn<QString>("regulator");
    QTest::addColumn<bool>("output");   // Uout
    QTest::addColumn<bool>("figures");  // dropout … rejection
    QTest::newRow("none") << u"немає"_s << false << false;
    QTest::newRow("a fixed part") << u"7812"_s << false << false;
    QTest::newRow("the adjustable part") << u"LM317"_s << true << false;
    QTest::newRow("typed") << u"інший"_s << true << true;
}

void SupplyTabTest::choiceEnablesWhatItReads()
{
    QFETCH(QString, regulator);
    QFETCH(bool, output);
    QFETCH(bool, figures);
    QVERIFY(showTab());
    pick(regulator);
    for (const zelmarith::RegulatorEntryInfo& info : zelmarith::kRegulatorEntries) {
        const bool expected = info.entry >= E::Ta ? true : info.entry == E::Uout ? output : figures;
        QVERIFY2(edit(u"Edit"_s + QString::fromLatin1(info.key))->isEnabled() == expected,
                 info.key);
    }
    QCOMPARE(zelmarith::text::RegulatorNameText(check_->regulatorTexts().regulator),
             regulator == u"немає"_s ? QString() : regulator);
}

// The 7812 on the initial bridge: the trough at low mains is below 14 V, so the headroom is
// short and marked; the fuse and the losses follow the parts.
void SupplyTabTest::regulatorRatings()
{
    QVERIFY(showTab());
    typeParts();
    pick(u"7812"_s);
    const std::optional<zelmarith::AsBuiltDesign> built = check_->shownAsBuilt();
    QVERIFY(built && built->regulator);
    QCOMPARE(built->asBuilt.parameters.load, zelmarith::LoadKind::ConstantCurrent);
    QVERIFY(window_->findChild<QLabel*>(u"LabelSupplyError"_s)->isHidden());
    QTableWidget* ratings = table(u"TableRegulator"_s);
    const int headroom = RowOf(ratings, u"Запас"_s);
    QVERIFY(headroom >= 0);
    QCOMPARE(Cell(ratings, headroom, 1), u"14"_s);
    QCOMPARE(Cell(ratings, headroom, 2), zelmarith::FigureText(built->asBuilt.vTroughLow, ','));
    QVERIFY(Cell(ratings, headroom, 3).startsWith(u"бракує "_s));
    QVERIFY(ratings->item(headroom, 3)->background().style() != Qt::NoBrush);
    QCOMPARE(Cell(ratings, RowOf(ratings, u"Вихідний струм"_s), 3), u"виконано"_s);
    // The high corner in the captions, from its factor.
    for (const QString& caption :
         {u"Uвх без навантаги (мережа +10 %), В"_s, u"Потужність P (мережа +10 %), Вт"_s})
        QCOMPARE(Cell(ratings, RowOf(ratings, caption), 0), caption);

    QTableWidget* figures = table(u"TableSupply"_s);
    QVERIFY(RowOf(figures, u"Втрати в стабілізаторі"_s) >= 0);
    const int fuse = RowOf(figures, u"Запобіжник"_s);
    QVERIFY(built->mains.fuse);
    QCOMPARE(Cell(figures, fuse, 1), zelmarith::FuseText(*built->mains.fuse, ','));
    QVERIFY(Cell(figures, fuse, 1).startsWith(u"T "_s));

    // The schematic draws it, and the printed page lists it with its ratings and its plot.
    QVERIFY(window_->findChild<QWidget*>(u"ViewSchematic"_s)
                ->accessibleName()
                .contains(u"стабілізатор 7812, Uвих 12 В"_s));
    const auto parts = zelmarith::PartsReportSection(check_);
    QVERIFY(parts);
    for (const QString& item :
         {u"Стабілізатор DA1 7812"_s, u"Конденсатор Cвх"_s, u"Діод VDP1 (з OUT на IN)"_s,
          u"Запобіжник FU1"_s, FuseHtml(*built->mains.fuse)})
        QVERIFY2(parts->html().contains(item), qPrintable(item));
    const auto supply = zelmarith::SupplyReportSection(check_);
    QVERIFY(supply);
    QVERIFY(supply->html().contains(u"<b>"_s + Cell(ratings, headroom, 3) + u"</b>"_s));
    QCOMPARE(supply->images.size(), 1);
    QVERIFY(!supply->images.first().second.isNull());

    // Back to none: the resistor again, the regulator's rows gone, the fuse still there.
    pick(u"немає"_s);
    QCOMPARE(check_->shownAsBuilt()->asBuilt.parameters.load, zelmarith::LoadKind::Resistor);
    QCOMPARE(ratings->isHidden(), true);
    QVERIFY(RowOf(figures, u"Втрати в стабілізаторі"_s) < 0);
    QVERIFY(RowOf(figures, u"Запобіжник"_s) >= 0);
}

// The initial bridge of 12 V parts cannot feed a 7824: the tab says so and rates no heat, no
// losses and no efficiency for it; the parts page leaves U0 against the one asked unjudged.
void SupplyTabTest::outOfRegulation()
{
    QVERIFY(showTab());
    typeParts();
    pick(u"7812"_s);
    QTableWidget* ratings = table(u"TableRegulator"_s);
    QTableWidget* figures = table(u"TableSupply"_s);
    QVERIFY(RowOf(ratings, u"TJ без радіатора"_s) >= 0);
    QVERIFY(RowOf(figures, u"ККД"_s) >= 0);
    QVERIFY(RowOf(ratings, u"Стабілізація"_s) < 0);

    pick(u"7824"_s);
    const std::optional<zelmarith::AsBuiltDesign> built = check_->shownAsBuilt();
    QVERIFY(built && built->regulator);
    QVERIFY(!built->regulator->inRegulation);
    QVERIFY(!built->losses);
    auto* line = window_->findChild<QLabel*>(u"LabelRegulator"_s);
    QVERIFY2(line->text().contains(u"не може стабілізувати"_s), qPrintable(line->text()));
    const int regulation = RowOf(ratings, u"Стабілізація"_s);
    QCOMPARE(regulation, 0);
    QCOMPARE(Cell(ratings, regulation, 1), u"26"_s);
    QCOMPARE(Cell(ratings, regulation, 2),
             zelmarith::FigureText(built->asBuilt.check.figures.U0, ','));
    QVERIFY(ratings->item(regulation, 3)->background().style() != Qt::NoBrush);
    for (const QString& gone : {u"Потужність"_s, u"TJ"_s})
        QVERIFY2(RowOf(ratings, gone) < 0, qPrintable(gone));
    for (const QString& gone : {u"Втрати"_s, u"Вихідна потужність"_s, u"ККД"_s})
        QVERIFY2(RowOf(figures, gone) < 0, qPrintable(gone));
    QVERIFY(RowOf(figures, u"Запобіжник"_s) >= 0);
    for (QTableWidget* t : {ratings, figures})
        for (int r = 0; r < t->rowCount(); ++r)
            for (int c = 0; c < t->columnCount(); ++c) {
                QVERIFY2(!Cell(t, r, c).contains(u"—"_s), qPrintable(Cell(t, r, c)));
                QVERIFY2(!Cell(t, r, c).startsWith(u"-"_s), qPrintable(Cell(t, r, c)));
            }

    // U0 as built is the regulator's input: not marked against the bare rectifier's U0.
    QTableWidget* partsRatings = table(u"TableRatings"_s);
    const int u0 = RowOf(partsRatings, u"U0 (задана"_s);
    QVERIFY(u0 >= 0);
    QVERIFY2(Cell(partsRatings, u0, 3).contains(u"не оцінюється"_s),
             qPrintable(Cell(partsRatings, u0, 3)));
    QCOMPARE(partsRatings->item(u0, 3)->background().style(), Qt::NoBrush);

    // The LM317 asked for 5000 V: its input never reaches the output, so Vin − Vout, negative,
    // is not rated; the shorted output still is, and no cell shows a negative figure.
    pick(u"LM317"_s);
    Type(edit(u"EditUout"_s), u"5000"_s);
    QVERIFY(RowOf(ratings, u"Стабілізація"_s) >= 0);
    QVERIFY(RowOf(ratings, u"Uвх − Uвих без навантаги"_s) < 0);
    QVERIFY(RowOf(ratings, u"Вихід замкнено"_s) >= 0);
    for (int r = 0; r < ratings->rowCount(); ++r)
        for (int c = 0; c < ratings->columnCount(); ++c)
            QVERIFY2(
                !Cell(ratings, r, c).startsWith(u"-"_s) && !Cell(ratings, r, c).startsWith(u"−"_s),
                qPrintable(Cell(ratings, r, c)));
    pick(u"немає"_s);
    QVERIFY(!Cell(partsRatings, u0, 3).contains(u"не оцінюється"_s));
}

// The words of the load characteristic name the current where the part drops out only up to
// its current limit; above it the limit comes first.
void SupplyTabTest::dropoutAboveTheCurrentLimit()
{
    zelmarith::LoadCharacteristic lc;
    lc.ok = true;
    lc.required = 14;
    lc.Imax = 1;
    lc.dropoutCurrent = 4.298;
    lc.dropoutOutput = 4.29;
    const QString above = zelmarith::CharacteristicOf(lc, 1, ',').line;
    QVERIFY2(above.contains(u"обмеження струму"_s) && !above.contains(u"4,29"_s),
             qPrintable(above));
    QVERIFY(above.contains(u"Imax = 1 A"_s));
    lc.dropoutOutput = 0.9;
    QCOMPARE(zelmarith::CharacteristicOf(lc, 1, ',').line,
             u"стабілізатор випадає з регулювання при I > 0,9 A"_s);
    lc.dropoutCurrent.reset();
    lc.dropoutOutput.reset();
    QVERIFY(zelmarith::CharacteristicOf(lc, 1, ',').line.contains(u"обмеження струму"_s));
}

void SupplyTabTest::badEntry_data()
{
    QTest::addColumn<QString>("regulator");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("named");  // the message's start: the entry, and its value
    QTest::newRow("asked output not a number")
        << u"LM317"_s << Key(E::Uout) << u"9x"_s << u"Uвих = «9x»"_s;
    QTest::newRow("mains empty") << u"немає"_s << Key(E::U1) << QString() << u"U1: не задано"_s;
    QTest::newRow("thermal resistance zero")
        << u"інший"_s << Key(E::RthJA) << u"0"_s << u"RθJA = 0"_s;
    QTest::newRow("own current negative") << u"інший"_s << Key(E::Iq) << u"-1"_s << u"Iq = -1"_s;
    QTest::newRow("no input limit") << u"інший"_s << Key(E::VinMax) << QString() << u"Uвх max"_s;
    // Bounded: every figure within a regulator's and a room's range, named with it.
    QTest::newRow("output beyond the model")
        << u"інший"_s << Key(E::Uout) << u"1e308"_s
        << u"Uвих = 1E308 В: поза межами моделі, має бути від 0,1 до 10000 В"_s;
    QTest::newRow("thermal resistance beyond the model")
        << u"інший"_s << Key(E::RthJA) << u"1e308"_s << u"RθJA = 1E308 K/W: поза межами"_s;
    QTest::newRow("case resistance above the air's")
        << u"інший"_s << Key(E::RthJC) << u"60"_s
        << u"RθJA = 50 K/W: має бути більшим за RθJC = 60 K/W"_s;
    QTest::newRow("junction limit below the room")
        << u"інший"_s << Key(E::TjMax) << u"30"_s
        << u"Ta = 40 °C: має бути нижчою за TJmax = 30 °C"_s;
    QTest::newRow("room far below freezing")
        << u"7812"_s << Key(E::Ta) << u"-300"_s
        << u"Ta = -300 °C: поза межами моделі, має бути від -55 до 125 °C"_s;
    QTest::newRow("mains next to nothing")
        << u"немає"_s << Key(E::U1) << u"1e-320"_s << u"U1 = 9,999889E-321 В: поза"_s;
}

// A bad entry names itself and its value; the tables go, and no NaN shows anywhere.
void SupplyTabTest::badEntry()
{
    QFETCH(QString, regulator);
    QFETCH(QString, entry);
    QFETCH(QString, text);
    QFETCH(QString, named);
    QVERIFY(showTab());
    typeParts();
    pick(regulator);
    QVERIFY(table(u"TableSupply"_s)->rowCount() > 0);
    Type(edit(u"Edit"_s + entry), text);
    auto* error = window_->findChild<QLabel*>(u"LabelSupplyError"_s);
    QVERIFY(!error->isHidden());
    QVERIFY2(error->text().startsWith(named), qPrintable(error->text()));
    // A screen reader reads the message itself.
    QVERIFY(error->accessibleName().contains(error->text()));
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(error);
    QVERIFY(read);
    QVERIFY(read->text(QAccessible::Name).endsWith(error->text()));
    QCOMPARE(read->text(QAccessible::Description), error->text());
    QCOMPARE(table(u"TableRegulator"_s)->rowCount(), 0);
    QCOMPARE(table(u"TableSupply"_s)->rowCount(), 0);
    // The parts page goes on without the regulator.
    QVERIFY(check_->shownAsBuilt());
    QVERIFY(!check_->shownAsBuilt()->regulator);
    for (QLabel* label : window_->findChildren<QLabel*>())
        QVERIFY2(!label->text().contains(u"nan"_s, Qt::CaseInsensitive), qPrintable(label->text()));
}

// Computed after a change only while the tab is in view, and once the tab comes into view.
void SupplyTabTest::characteristicOnlyInView()
{
    QVERIFY(showTab());
    typeParts();
    pick(u"7812"_s);
    QTRY_VERIFY(check_->characteristics() > 0);
    auto* words = window_->findChild<QLabel*>(u"LabelLoad"_s);
    QVERIFY2(words->text().startsWith(u"стабілізатор випадає з регулювання при "_s),
             qPrintable(words->text()));

    QWidget* supplyTab = tabs_->currentWidget();
    tabs_->setCurrentIndex(0);
    QCoreApplication::processEvents();
    const int before = check_->characteristics();
    Type(edit(u"EditTa"_s), u"25"_s);
    QCoreApplication::processEvents();
    QCOMPARE(check_->characteristics(), before);
    tabs_->setCurrentWidget(supplyTab);
    QTRY_COMPARE(check_->characteristics(), before + 1);

    // The plot: the current from no load at round ticks, the dropout marked where it is, and
    // its name for screen readers the words shown.
    auto* chart = window_->findChild<QChartView*>(u"ChartLoad"_s);
    QTRY_VERIFY(chart->accessibleName().endsWith(words->text()));
    const auto axes = chart->chart()->axes(Qt::Horizontal);
    QCOMPARE(axes.size(), 1);
    const auto* current = qobject_cast<QValueAxis*>(axes.first());
    QCOMPARE(current->min(), 0.0);
    for (QAbstractSeries* series : chart->chart()->series())
        if (series->name() == u"U0 середня"_s)
            QCOMPARE(static_cast<QLineSeries*>(series)->points().first().x(), 0.0);  // no load
    const double step = (current->max() - current->min()) / (current->tickCount() - 1);
    const double decade = std::pow(10, std::floor(std::log10(step)));
    QVERIFY2(std::abs(step / decade - std::round(step / decade)) < 1e-9 ||
                 std::abs(2 * step / decade - std::round(2 * step / decade)) < 1e-9,
             qPrintable(QString::number(step)));
    bool marked = false;
    for (QAbstractSeries* series : chart->chart()->series())
        if (series->name() == u"випадає з регулювання"_s)
            marked = !static_cast<QLineSeries*>(series)->points().isEmpty();
    QVERIFY(marked);
}

// The printed page with every section of an LM317 design: its figures with the page's digits,
// and near its own size (it was shrunk to half its width).
void SupplyTabTest::printedWhole()
{
    QVERIFY(showTab());
    typeParts();
    pick(u"LM317"_s);
    const std::optional<zelmarith::AsBuiltDesign> built = check_->shownAsBuilt();
    QVERIFY(built && built->regulator);
    const auto parts = zelmarith::PartsReportSection(check_);
    QVERIFY(parts);
    const QString output =
        u"Uвих = "_s + zelmarith::FigureText(built->regulator->Uout, ',') + u" В; корпус"_s;
    QVERIFY2(parts->html().contains(output), qPrintable(output));
    const QList<zelmarith::ReportSection> sections = zelmarith::CheckWindowReportSections(check_);
    QCOMPARE(sections.size(), 4);
    QTextDocument report;
    zelmarith::BuildReport(report, *form_, nullptr, QDate(2024, 2, 29), sections);
    QVERIFY2(report.size().height() <= 1.2 * zelmarith::kReportPageHeight,
             qPrintable(QString::number(report.size().height())));
}

// Keys from the window system faster than the check runs (time stamps 1 ms apart, all queued
// at once): the check may wait for the burst's end, but the end is checked, the tab's supply
// with it.
void SupplyTabTest::burstEndsChecked()
{
    QVERIFY(showTab());
    typeParts();
    pick(u"7812"_s);
    QLineEdit* i0 = form_->edit(zelmarith::RectifierField::EditI0);
    i0->setFocus();
    i0->end(false);
    const int before = check_->simulations();
    constexpr int kKeys = 42;  // Backspace and "2" in turn, ending on "2": "1" -> "2"
    for (int k = 0; k < kKeys; ++k) {
        const bool two = k % 2 == 1;
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            auto* event = new QKeyEvent(type, two ? Qt::Key_2 : Qt::Key_Backspace, Qt::NoModifier,
                                        two ? u"2"_s : u"\b"_s);
            event->setTimestamp(5000 + ulong(k));
            QCoreApplication::postEvent(i0, event);
        }
    }
    QTRY_COMPARE(i0->text(), u"2"_s);
    QTRY_VERIFY(check_->shownAsBuilt().has_value());
    QVERIFY(std::abs(check_->shownAsBuilt()->I0 - 2) < 1e-3);
    QVERIFY(check_->simulations() - before <= kKeys);
    QVERIFY(check_->supplyPage().ratings.size() > 0);
}

// At the window's first width beside a main window on 1280 x 1024 (784 px) the fields are not
// behind a scroll bar and no quantity of the ratings is cut.
void SupplyTabTest::readableWhenNarrow()
{
    QVERIFY(showTab());
    typeParts();
    pick(u"7812"_s);
    window_->resize(784, 720);
    QTRY_COMPARE(window_->width(), 784);
    QCoreApplication::processEvents();
    auto* entries = window_->findChild<QScrollArea*>(u"ScrollSupplyEntries"_s);
    QVERIFY(!entries->horizontalScrollBar()->isVisible());
    QTableWidget* ratings = table(u"TableRegulator"_s);
    const QFontMetrics metrics = ratings->fontMetrics();
    for (int r = 0; r < ratings->rowCount(); ++r)
        QVERIFY2(metrics.horizontalAdvance(Cell(ratings, r, 0)) < ratings->columnWidth(0),
                 qPrintable(Cell(ratings, r, 0)));
}

// The tab's own "Підібрати деталі", where the parts are not all there: the page filled as by
// the menu command, the tab shows the regulator on them.
void SupplyTabTest::suggestOnTheTab()
{
    QVERIFY(showTab());
    pick(u"7812"_s);
    QVERIFY(!check_->shownAsBuilt());
    auto* button = window_->findChild<QPushButton*>(u"ButtonSupplySuggest"_s);
    QVERIFY(button && button->isVisible());
    button->click();
    const std::optional<zelmarith::AsBuiltDesign> built = check_->shownAsBuilt();
    QVERIFY(built && built->regulator);
    QVERIFY(built->regulator->headroom.met);
    QVERIFY(window_->findChild<QLabel*>(u"LabelSupplyState"_s)->isHidden());
    QVERIFY(table(u"TableRegulator"_s)->rowCount() > 0);
}

// "Підібрати деталі" sizes the parts for the regulator chosen: the 7812 that the parts typed
// leave short of headroom gets it; a bad entry of the tab refuses, naming it.
void SupplyTabTest::suggestionForTheRegulator()
{
    QVERIFY(showTab());
    typeParts();
    pick(u"7812"_s);
    QVERIFY(!check_->shownAsBuilt()->regulator->headroom.met);
    QVERIFY(check_->suggestParts());
    const std::optional<zelmarith::AsBuiltDesign> built = check_->shownAsBuilt();
    QVERIFY(built && built->regulator);
    QVERIFY(built->regulator->headroom.met);
    QVERIFY(built->asBuilt.vTroughLow >= 14);

    Type(edit(u"EditU1"_s), u"0"_s);
    const zelmarith::PartsTexts before = check_->partsTexts();
    QVERIFY(!check_->suggestParts());
    QCOMPARE(check_->partsTexts(), before);
    const QString note = window_->findChild<QLabel*>(u"LabelSuggestion"_s)->text();
    QVERIFY2(note.contains(u"U1 = 0"_s), qPrintable(note));
}

// The tab's choice and texts go into the file as version 3 and come back, even to a window
// never shown; an untouched tab adds nothing to the file.
void SupplyTabTest::savedAndOpened()
{
    QTemporaryDir dir;
    QVERIFY(!zelmarith::DesignOf(*form_, &app_->filters(), check_).regulator);

    QVERIFY(showTab());
    pick(u"LM317"_s);
    Type(edit(u"EditUout"_s), u"9"_s);
    const zelmarith::RegulatorTexts saved = check_->regulatorTexts();
    const QString path = dir.filePath(u"supply.zelmarith"_s);
    QVERIFY(zelmarith::SaveDesign(*form_, &app_->filters(), path, check_));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.contains("\"version\": 3"));
    QVERIFY(bytes.contains("\"part\": \"LM317\""));

    cleanup();
    init();
    QVERIFY(zelmarith::OpenDesign(*form_, &app_->filters(), path, check_));
    QCOMPARE(check_->regulatorTexts(), saved);
    QVERIFY(showTab());
    QCOMPARE(combo()->currentText(), u"LM317"_s);
    QCOMPARE(edit(u"EditUout"_s)->text(), u"9"_s);
    QVERIFY(edit(u"EditUout"_s)->isEnabled());
    QCOMPARE(edit(u"Editdropout"_s)->text(), u"2,5"_s);

    // A file whose part of the table has other figures says two things: it is refused,
    // naming the entry, as one with a built-in diode's other figures is.
    QVERIFY(bytes.contains("\"dropout\": \"2,5\""));
    QByteArray tampered = bytes;
    tampered.replace("\"dropout\": \"2,5\"", "\"dropout\": \"99\"");
    const zelmarith::DesignRead read = zelmarith::ReadDesign(tampered);
    QVERIFY(!read.design);
    QCOMPARE(read.problem,
             u"regulator.texts.dropout: \"99\" is not the figure of the built-in "
             u"regulator LM317 (\"2,5\")"_s);
}

// A stranger's file whose entry is markup shows it as the text it is, its control characters
// escaped: no green heading to fake a verdict, no picture read from the disk.
void SupplyTabTest::markupInAFile()
{
    QTemporaryDir dir;
    QVERIFY(showTab());
    typeParts();
    pick(u"інший"_s);
    Type(edit(u"EditUout"_s), u"5"_s);
    const QString path = dir.filePath(u"injected.zelmarith"_s);
    QVERIFY(zelmarith::SaveDesign(*form_, &app_->filters(), path, check_));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    file.close();
    const QByteArray typed = "\"" + Key(E::Uout).toLatin1() + "\": \"5\"";
    QVERIFY2(bytes.contains(typed), bytes.constData());
    const QString picture = dir.filePath(u"picture.png"_s);
    const QByteArray injected = "<h1 style=\\\"color:green\\\">виконано</h1><img src=\\\"" +
                                picture.toUtf8() + "\\\">\\u001b[2J\\u202e";
    bytes.replace(typed, "\"" + Key(E::Uout).toLatin1() + "\": \"" + injected + "\"");
    QVERIFY(zelmarith::WriteDesignFile(path, bytes).isEmpty());

    cleanup();
    init();
    QVERIFY(zelmarith::OpenDesign(*form_, &app_->filters(), path, check_));
    QVERIFY(showTab());
    auto* error = window_->findChild<QLabel*>(u"LabelSupplyError"_s);
    QVERIFY(!error->isHidden());
    const QString literal =
        u"<h1 style=\"color:green\">виконано</h1><img src=\""_s + picture + u"\">\\x1b[2J\\u202e"_s;
    QVERIFY2(error->text().startsWith(u"Uвих = «"_s + literal + u"»"_s), qPrintable(error->text()));
    QCOMPARE(error->textFormat(), Qt::PlainText);
    for (QWidget* top : {window_, static_cast<QWidget*>(form_)})
        for (QLabel* label : top->findChildren<QLabel*>())
            QVERIFY2(label->textFormat() == Qt::PlainText || !Qt::mightBeRichText(label->text()),
                     qPrintable(label->objectName() + u": "_s + label->text()));
}

// The LM317: the output shorted rated in a row of its own, the heat sink live on paste; the
// mounting's figure shown, typed only for "задано", used in the heat sink's bound and kept in
// the file.
void SupplyTabTest::mountingAndShortOutput()
{
    QVERIFY(showTab());
    typeParts();
    pick(u"LM317"_s);
    Type(edit(u"EditUout"_s), u"9"_s);
    auto built = check_->shownAsBuilt();
    QVERIFY(built && built->regulator && built->regulator->shortCircuit);
    QTableWidget* ratings = table(u"TableRegulator"_s);
    const int shorted = RowOf(ratings, u"Вихід замкнено"_s);
    QVERIFY(shorted >= 0);
    QCOMPARE(Cell(ratings, shorted, 1),
             zelmarith::FigureText(built->regulator->shortCircuit->required, ','));
    QCOMPARE(Cell(ratings, shorted, 2), u"40"_s);
    auto* note = window_->findChild<QLabel*>(u"LabelSupplyNote"_s);
    QVERIFY2(note->text().contains(u"радіатор під напругою"_s), qPrintable(note->text()));
    QVERIFY(window_->findChild<QLabel*>(u"LabelRegulator"_s)->text().contains(u"1,20–1,30 В"_s));
    const auto bill = zelmarith::PartsReportSection(check_);
    QVERIFY(bill && bill->html().contains(u"Діод VDP2 (з ADJ на OUT)"_s));

    auto* mounting = window_->findChild<QComboBox*>(u"ComboMounting"_s);
    QLineEdit* RthCS = edit(u"EditRthCS"_s);
    QVERIFY(!mounting->accessibleName().isEmpty() && !RthCS->accessibleName().isEmpty());
    QCOMPARE(mounting->count(), 4);
    QCOMPARE(RthCS->text(), u"0,5"_s);
    QVERIFY(!RthCS->isEnabled());
    auto choose = [&](int index) {
        mounting->setCurrentIndex(index);
        emit mounting->activated(index);
    };
    choose(1);  // mica with paste
    QCOMPARE(RthCS->text(), u"1,6"_s);
    QVERIFY(!RthCS->isEnabled());
    QCOMPARE(check_->shownAsBuilt()->regulator->RthCS, 1.6);
    QVERIFY(!note->text().contains(u"радіатор під напругою"_s));
    choose(3);  // typed
    QVERIFY(RthCS->isEnabled());
    Type(RthCS, u"3"_s);
    QCOMPARE(check_->shownAsBuilt()->regulator->RthCS, 3.0);

    QTemporaryDir dir;
    const QString path = dir.filePath(u"mounted.zelmarith"_s);
    QVERIFY(zelmarith::SaveDesign(*form_, &app_->filters(), path, check_));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.contains("\"version\": 4"));
    QVERIFY(bytes.contains("\"mounting\": \"typed\""));
    cleanup();
    init();
    QVERIFY(zelmarith::OpenDesign(*form_, &app_->filters(), path, check_));
    QVERIFY(showTab());
    QCOMPARE(window_->findChild<QComboBox*>(u"ComboMounting"_s)->currentIndex(), 3);
    QCOMPARE(edit(u"EditRthCS"_s)->text(), u"3"_s);
}

// The mains above the tabs: U1 with the regulator's entries, and the tolerances every tab's
// corners take; a bad one stops the corners and says so; the suggestion says which limit of
// the regulator no standard voltage keeps; the tolerances go into the file as version 4.
void SupplyTabTest::mainsForEveryTab()
{
    QVERIFY(showTab());
    typeParts();
    pick(u"7812"_s);
    QLineEdit* low = edit(u"EditmainsLow"_s);
    QLineEdit* high = edit(u"EditmainsHigh"_s);
    QVERIFY(low && high && edit(u"EditU1"_s));
    for (QLineEdit* field : {low, high, edit(u"EditU1"_s)})
        QVERIFY(!field->accessibleName().isEmpty() && field->isVisibleTo(window_));
    QCOMPARE(low->text(), u"10"_s);
    QCOMPARE(high->text(), u"10"_s);
    Type(low, u"15"_s);
    Type(high, u"20"_s);
    std::optional<zelmarith::AsBuiltDesign> built = check_->shownAsBuilt();
    QVERIFY(built && built->regulator);
    QCOMPARE(built->asBuilt.corners.mainsLow, 0.85);
    QCOMPARE(built->asBuilt.corners.mainsHigh, 1.2);
    auto has = [](const auto& rows, const QString& caption) {
        for (const auto& row : rows)
            if constexpr (requires { row.quantity; }) {
                if (row.quantity == caption)
                    return true;
            } else if (row.cells.value(0) == caption)
                return true;
        return false;
    };
    QVERIFY(has(check_->lastCheck().rows, u"U0 мін (мережа −15 %, C −20 %), В"_s));
    QVERIFY(has(check_->lastCheck().rows, u"U0 макс (мережа +20 %), В"_s));
    QVERIFY(has(check_->partsPage().figures, u"U0 мін (мережа −15 %, C − допуск), В"_s));
    QVERIFY(has(check_->partsPage().figures, u"Uc без навантаження (мережа +20 %), В"_s));
    QVERIFY(has(check_->supplyPage().ratings, u"Uвх без навантаги (мережа +20 %), В"_s));
    const std::optional<zelmarith::SupplyCharacteristic> lc = check_->characteristicFor();
    QVERIFY(lc);
    QCOMPARE(lc->troughName, u"Uвх найменша (−15 %, C − допуск)"_s);
    // U1 is still the regulator's: read with its entries.
    Type(edit(u"EditU1"_s), u"120"_s);
    QCOMPARE(check_->regulatorTexts()[E::U1], std::string("120"));
    QCOMPARE(check_->shownAsBuilt()->supply.U1, 120.0);

    // A bad tolerance: named above the tabs, no corner worked out, the parts not built.
    Type(low, u"50"_s);
    auto* error = window_->findChild<QLabel*>(u"LabelMainsError"_s);
    const QString message = u"Допуск мережі вниз = 50 %: має бути від 0 до менше 50 %"_s;
    QVERIFY(error->isVisible());
    QCOMPARE(error->text(), message);
    QVERIFY(error->accessibleName().contains(message));
    QVERIFY(!check_->shownAsBuilt());
    QCOMPARE(check_->partsPage().error, message);
    QVERIFY(check_->lastCheck().message.contains(message));
    QVERIFY(!has(check_->lastCheck().rows, u"U0 мін (мережа −50 %, C −20 %), В"_s));
    QVERIFY(!check_->suggestParts());
    Type(low, u"15"_s);
    QVERIFY(error->isHidden());
    QVERIFY(check_->shownAsBuilt());

    // The 7824's lowest voltage with its headroom is beyond its input limit.
    pick(u"7824"_s);
    QVERIFY(check_->suggestParts());
    const QString note = window_->findChild<QLabel*>(u"LabelSuggestion"_s)->text();
    QVERIFY2(note.contains(u"і запасу, і межі входу"_s), qPrintable(note));
    QVERIFY2(note.contains(u"мережі +20 %"_s), qPrintable(note));

    QTemporaryDir dir;
    const QString path = dir.filePath(u"mains.zelmarith"_s);
    QVERIFY(zelmarith::SaveDesign(*form_, &app_->filters(), path, check_));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.contains("\"version\": 4"));
    QVERIFY(bytes.contains(
        "\"mains\": {\n        \"mainsLow\": \"15\",\n        \"mainsHigh\": \"20\""));
    cleanup();
    init();
    QVERIFY(zelmarith::OpenDesign(*form_, &app_->filters(), path, check_));
    QCOMPARE(check_->mainsTexts()[zelmarith::MainsEntry::Low], std::string("15"));
    QVERIFY(showTab());
    QCOMPARE(edit(u"EditmainsHigh"_s)->text(), u"20"_s);
    QCOMPARE(check_->shownAsBuilt()->asBuilt.corners.mainsHigh, 1.2);
}

QTEST_MAIN(SupplyTabTest)
#include "supply_tab_test.moc"
