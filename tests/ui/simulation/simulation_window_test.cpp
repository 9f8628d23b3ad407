// SPDX-License-Identifier: GPL-3.0-or-later
// The check window on the real main window: what its table shows for a design, when it
// simulates (after every outermost run while shown, never while hidden), the failed-run and
// outside-the-model states, a solve that did not converge, the menu item, copying the table.
#include <QAbstractSeries>
#include <QChartView>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineSeries>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSvgRenderer>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextDocument>
#include <QtTest>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstring>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>

#include "numfield/numfield.h"
#include "mainwindow/tform1.h"
#include "app/simulationreport.h"
#include "schematic/schematic.h"
#include "check/checkwindowcontroller.h"
#include "support/appfixture.h"
#include "widgets/placement.h"
#include "widgets/tedit.h"
#include "widgets/tradiogroup.h"

using namespace Qt::StringLiterals;

using zelmarith::SimulationComparison;
using F = zelmarith::RectifierField;

namespace {

QTableWidget* Table(QWidget* window, const char* name)
{
    return window->findChild<QTableWidget*>(QString::fromLatin1(name));
}

QString Cell(QTableWidget* table, int row, int column)
{
    QTableWidgetItem* item = table->item(row, column);
    return item ? item->text() : QString();
}

// The points the two plots show, all series together.
qsizetype PlottedPoints(QWidget* window)
{
    qsizetype points = 0;
    for (QChartView* view : window->findChildren<QChartView*>())
        for (QAbstractSeries* series : view->chart()->series())
            points += static_cast<QLineSeries*>(series)->count();
    return points;
}

bool AnyNaN(QWidget* window)
{
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->text().contains(u"nan"_s, Qt::CaseInsensitive))
            return true;
    for (QTableWidget* table : window->findChildren<QTableWidget*>())
        for (int r = 0; r < table->rowCount(); ++r)
            for (int c = 0; c < table->columnCount(); ++c)
                if (Cell(table, r, c).contains(u"nan"_s, Qt::CaseInsensitive))
                    return true;
    return false;
}

QString StateLine(QWidget* window) { return window->findChild<QLabel*>(u"LabelState"_s)->text(); }

void Type(TEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

}  // namespace

class SimulationWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { zelmarith::SetDecimalSeparator(','); }
    void init();
    void cleanup();

    void rowsForDesign_data();
    void rowsForDesign();
    void liveUpdate_data();
    void liveUpdate();
    void nothingWhileHidden();
    void failedRun();
    void designOutsideModel_data();
    void designOutsideModel();
    void solveNotConverged_data();
    void solveNotConverged();
    void menuItem();
    void placedWithinTheScreen_data();
    void placedWithinTheScreen();
    void mainWindowMakesRoom_data();
    void mainWindowMakesRoom();
    void copyAsTabSeparated();
    void savePlots();
    void savePlotsOnAFullDisk();
    void printedSection();
    void schematicTab();

private:
    QWidget* showCheck();

    std::unique_ptr<zelmarith::AppServices> app_;
    TForm1* form_ = nullptr;
    CheckWindowController* check_ = nullptr;
};

void SimulationWindowTest::init()
{
    app_ = zelmarith::test::StartApp();
    form_ = &app_->mainWindow();
    check_ = &app_->checkWindow();
    QVERIFY(QTest::qWaitForWindowExposed(form_));
}

void SimulationWindowTest::cleanup()
{
    form_ = nullptr;
    check_ = nullptr;
    app_.reset();
}

QWidget* SimulationWindowTest::showCheck()
{
    if (!check_->showFromMenu())
        return nullptr;
    QWidget* window = check_->window();
    return QTest::qWaitForWindowExposed(window) ? window : nullptr;
}

void SimulationWindowTest::rowsForDesign_data()
{
    QTest::addColumn<int>("scheme");
    QTest::addColumn<int>("mode");
    QTest::newRow("single-phase") << 0 << 1;
    QTest::newRow("two-phase") << 1 << 1;
    QTest::newRow("bridge") << 2 << 1;
    QTest::newRow("doubling") << 3 << 1;
    QTest::newRow("bridge, capacitance given") << 2 << 0;
}

// The rows hold the run's figures and the simulation of the run's own record, not of the
// rounded texts, each in the general format with 3 digits; beyond ±5 % they are marked.
void SimulationWindowTest::rowsForDesign()
{
    QFETCH(int, scheme);
    QFETCH(int, mode);
    form_->realTime()->setChecked(false);
    form_->shema()->setItemIndex(scheme);
    form_->typeConst()->setItemIndex(mode);
    if (mode == 0)
        form_->edit(F::EditC0)->writeText("1846,156");
    QWidget* window = showCheck();
    QVERIFY(window);
    form_->buttonRaschet()->click();
    const SimulationComparison& check = check_->lastCheck();
    QCOMPARE(check.state, SimulationComparison::State::Checked);

    const zelmarith::RectifierQuantities q = zelmarith::CurrentRectifierQuantities();
    const zelmarith::SimulationResult expected = zelmarith::SimulateRectifier(
        zelmarith::CircuitFromIndex(scheme), {q.U2hh, q.Rtr, q.DUpr, q.C0, q.Rn, q.F});
    QVERIFY(expected.ok);
    QCOMPARE(check.figures.U0, expected.figures.U0);  // bit for bit: the same inputs
    QCOMPARE(check.figures.surgePeak, expected.figures.surgePeak);
    QCOMPARE(check.figures.reverseMax, expected.figures.reverseMax);

    const auto n = [](double v) { return zelmarith::FigureText(v, ','); };
    const zelmarith::SimulationFigures& f = check.figures;
    struct Expected {
        const char* quantity;
        QString method;
        double simulated;
    };
    const Expected rows[] = {
        {"U0, В", n(q.U0), f.U0},
        {"Kп, в.о.", n(q.Kp0), f.Kp},
        {"Розмах пульсацій, В", "", f.ripplePP},
        {"Im діода, A", n(q.Im), f.diodePeak},
        {"Im діода (оцінка), A", n(q.DIm), f.diodePeak},
        {"Isr діода, A", n(q.DIsr), f.diodeMean},
        {"Iдіюч діода, A", "", f.diodeRms},
        {"Uobr діода, В", n(q.Uobr), f.reversePeak},
        {"Uobr діода (оцінка), В", n(q.DUobr), f.reversePeak},
        {"I2 обмотки, A", n(q.I2), f.windingRms},
        {"Iдіюч конденсатора, A", "", f.capacitorRms},
        {"Потужність обмотки, В·А", "", f.VA},
        {"Iмакс діода при ввімкненні, A", "", f.surgePeak},
        {"U0 мін (мережа −10 %, C −20 %), В", "", f.U0min},
        {"Kп макс (мережа −10 %, C −20 %)", "", f.Kpmax},
        {"U0 макс (мережа +10 %), В", "", f.U0max},
        {"Uobr макс (мережа +10 %), В", "", f.reverseMax},
    };
    QTableWidget* table = Table(window, "TableFigures");
    QCOMPARE(table->rowCount(), int(std::size(rows)));
    const double methods[] = {q.U0, q.Kp0, 0, q.Im, q.DIm, q.DIsr, 0, q.Uobr, q.DUobr, q.I2};
    for (int r = 0; r < table->rowCount(); ++r) {
        const Expected& e = rows[r];
        QCOMPARE(Cell(table, r, 0), QString::fromUtf8(e.quantity));
        QCOMPARE(Cell(table, r, 1), e.method);
        QCOMPARE(Cell(table, r, 2), n(e.simulated));
        const QString deviation = Cell(table, r, 3);
        if (e.method.isEmpty()) {
            QVERIFY(deviation.isEmpty());
            continue;
        }
        const double percent = (e.simulated - methods[r]) / methods[r] * 100;
        QVERIFY2(deviation.startsWith(n(percent) + " %"), qPrintable(deviation));
        const bool beyond = std::abs(percent) > 5;
        QCOMPARE(deviation.contains(u"поза ±5 %"_s), beyond);
        QCOMPARE(table->item(r, 3)->background().style() != Qt::NoBrush, beyond);
    }

    QTableWidget* exact = Table(window, "TableExact");
    QVERIFY(check.hasExact);
    QCOMPARE(exact->rowCount(), 5);
    QCOMPARE(Cell(exact, 0, 1), n(q.U2hh));
    QCOMPARE(Cell(exact, 0, 2), n(check.exactU2hh));
    // Capacitances as the main window writes EditC0, with 7 digits.
    const auto c = [](double v) {
        return QString::fromStdString(zelmarith::FormatGeneral(v, 7, ','));
    };
    QCOMPARE(Cell(exact, 1, 1), c(q.C0));
    QCOMPARE(Cell(exact, 1, 2), c(check.exactC0uF));
    QCOMPARE(Cell(exact, 1, 1), form_->edit(F::EditC0)->text());
    if (mode == 0) {
        QCOMPARE(check.exactC0uF, q.C0);
        QCOMPARE(Cell(exact, 1, 2), u"1846,156"_s);
    }
    QVERIFY(PlottedPoints(window) > 100);
    QVERIFY(!AnyNaN(window));
}

void SimulationWindowTest::liveUpdate_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("button, RealTime unticked") << "button";
    QTest::newRow("keystroke, three nested runs") << "keystroke";
    QTest::newRow("another circuit") << "circuit";
    QTest::newRow("RealTime ticked again") << "realtime";
}

// One simulation per outermost run, however deep it nests, of the state it leaves.
void SimulationWindowTest::liveUpdate()
{
    QFETCH(QString, how);
    form_->buttonRaschet()->click();
    QWidget* window = showCheck();
    QVERIFY(window);
    const int before = check_->simulations();
    QCOMPARE(before, 1);  // the first showing checks the design of the moment
    form_->resetRunCounters();
    if (how == "button") {
        form_->realTime()->setChecked(false);
        form_->edit(F::EditU0)->writeText("13");
        QCOMPARE(check_->simulations(), before);
        form_->buttonRaschet()->click();
    } else if (how == "keystroke") {
        TEdit* u0 = form_->edit(F::EditU0);
        u0->setFocus();
        u0->setSelection(1, 1);
        QTest::keyClick(u0, Qt::Key_3);
        QCOMPARE(form_->deepestRuns(), 3);
    } else if (how == "circuit") {
        form_->shema()->setItemIndex(0);
    } else {
        form_->realTime()->setChecked(false);
        form_->edit(F::EditU0)->writeText("13");
        QTest::mouseClick(form_->realTime(), Qt::LeftButton);
    }
    QCOMPARE(form_->outermostRuns(), 1);
    QCOMPARE(check_->simulations(), before + 1);
    QCOMPARE(check_->lastCheck().figures.U0,
             zelmarith::SimulateRectifier(
                 zelmarith::CircuitFromIndex(form_->schemeIndex()),
                 [] {
                     const auto& q = zelmarith::CurrentRectifierQuantities();
                     return zelmarith::SimulationParameters{q.U2hh, q.Rtr, q.DUpr, q.C0, q.Rn, q.F};
                 }())
                 .figures.U0);
    if (how != "circuit")
        QCOMPARE(Cell(Table(window, "TableFigures"), 0, 1), u"13"_s);
}

// Hidden, or never shown, the window costs no simulation; shown again, it checks the state
// of the moment.
void SimulationWindowTest::nothingWhileHidden()
{
    for (const char* digit : {"3", "4"})
        Type(form_->edit(F::EditU0), QString::fromLatin1("1") + digit);
    QCOMPARE(check_->simulations(), 0);
    QVERIFY(!check_->window());  // not even made

    QWidget* window = showCheck();
    QVERIFY(window);
    QCOMPARE(check_->simulations(), 1);
    QCOMPARE(Cell(Table(window, "TableFigures"), 0, 1), u"14"_s);

    window->close();
    QVERIFY(!window->isVisible());
    QCOMPARE(check_->window(), window);  // kept, not destroyed
    Type(form_->edit(F::EditU0), "15");
    form_->buttonRaschet()->click();
    QCOMPARE(check_->simulations(), 1);

    window->showMinimized();
    Type(form_->edit(F::EditU0), "16");
    QCOMPARE(check_->simulations(), 1);

    QVERIFY(showCheck());
    QCOMPARE(check_->simulations(), 2);
    QCOMPARE(Cell(Table(window, "TableFigures"), 0, 1), u"16"_s);
}

// A failed run: its message, no figures, no plots, no design to check; the next good run
// brings them back.
void SimulationWindowTest::failedRun()
{
    QWidget* window = showCheck();
    QVERIFY(window);
    QVERIFY(StateLine(window).contains(u"ще не було"_s));
    QCOMPARE(check_->simulations(), 0);

    form_->buttonRaschet()->click();
    QVERIFY(PlottedPoints(window) > 0);
    Type(form_->edit(F::EditU0), "x");
    const QString message = u"'x' is not a valid floating point value"_s;
    QCOMPARE(check_->lastCheck().state, SimulationComparison::State::RunFailed);
    QVERIFY2(StateLine(window).contains(message), qPrintable(StateLine(window)));
    // Two sentences, each ended, on two lines.
    QCOMPARE(StateLine(window),
             u"Розрахунок не вдався: "_s + message + u".\nНемає схеми для перевірки."_s);
    for (const auto& [run, line] :
         {std::pair{u"'' is not a valid floating point value"_s,
                    u"'' is not a valid floating point value."_s},
          {u"Floating point overflow. "_s, u"Floating point overflow."_s}})
        QCOMPARE(zelmarith::FailedRunComparison(run).message.section(u'\n', 0, 0),
                 u"Розрахунок не вдався: "_s + line);
    QCOMPARE(Table(window, "TableFigures")->rowCount(), 0);
    QCOMPARE(Table(window, "TableExact")->rowCount(), 0);
    QCOMPARE(PlottedPoints(window), 0);
    QCOMPARE(check_->simulations(), 1);

    // Shown again after a failure, it still shows that failure.
    window->close();
    QVERIFY(showCheck());
    QVERIFY(StateLine(window).contains(message));

    Type(form_->edit(F::EditU0), "12");
    QCOMPARE(check_->lastCheck().state, SimulationComparison::State::Checked);
    QVERIFY(Table(window, "TableFigures")->rowCount() > 0);
    QVERIFY(PlottedPoints(window) > 0);
}

void SimulationWindowTest::designOutsideModel_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("named");
    QTest::newRow("negative capacitance") << "EditC0"
                                          << "-100"
                                          << "C0 = -100 мкФ не додатне";
    QTest::newRow("zero winding resistance") << "EditRtr"
                                             << "0"
                                             << "Rtr = 0 Ом не додатне";
    QTest::newRow("negative frequency") << "EditF"
                                        << "-50"
                                        << "не додатне";
    QTest::newRow("huge capacitance") << "EditC0"
                                      << "1E308"
                                      << "C0";
}

// A successful run whose design the circuit cannot have: the value named, no figures, and
// never a NaN.
void SimulationWindowTest::designOutsideModel()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, named);
    form_->realTime()->setChecked(false);
    if (field == "EditC0")
        form_->typeConst()->setItemIndex(0);
    if (field == "EditRtr")
        form_->checkBoxRtr()->setChecked(true);
    const std::pair<const char*, F> fields[] = {
        {"EditC0", F::EditC0}, {"EditRtr", F::EditRtr}, {"EditF", F::EditF}};
    for (const auto& [name, f] : fields)
        if (field == name)
            form_->edit(f)->writeText(text.toStdString());
    QWidget* window = showCheck();
    QVERIFY(window);
    form_->buttonRaschet()->click();
    QVERIFY(form_->lastRun());
    QCOMPARE(form_->lastRun()->outcome, zelmarith::RunRecord::Outcome::Succeeded);
    const SimulationComparison& check = check_->lastCheck();
    if (check.state == SimulationComparison::State::Checked) {
        // 1E308 µF is a finite capacitance: the model takes it, and all its figures are finite.
        QVERIFY(std::isfinite(check.figures.U0) && std::isfinite(check.figures.Kp));
    } else {
        QCOMPARE(check.state, SimulationComparison::State::OutsideModel);
        QVERIFY2(check.checkError.contains(named), qPrintable(check.checkError));
        QVERIFY(StateLine(window).contains(check.checkError));
        QVERIFY(!check.hasFigures);
        QCOMPARE(Table(window, "TableFigures")->rowCount(), 0);
        QCOMPARE(PlottedPoints(window), 0);
    }
    QVERIFY(!AnyNaN(window));
}

void SimulationWindowTest::solveNotConverged_data()
{
    QTest::addColumn<int>("segments");
    QTest::addColumn<int>("capacitanceSteps");
    QTest::addColumn<bool>("checkConverges");
    QTest::addColumn<bool>("exactConverges");
    const zelmarith::SolverLimits standard;
    QTest::newRow("standard limits")
        << standard.segments << standard.capacitanceSteps << true << true;
    QTest::newRow("steady state capped") << 1 << standard.capacitanceSteps << false << false;
    QTest::newRow("exact design capped") << standard.segments << 1 << true << false;
}

// A solve that reached its cap: a line says the figures are approximate, and an exact design
// that did not converge is not shown as one.
void SimulationWindowTest::solveNotConverged()
{
    QFETCH(int, segments);
    QFETCH(int, capacitanceSteps);
    QFETCH(bool, checkConverges);
    QFETCH(bool, exactConverges);
    form_->realTime()->setChecked(false);
    form_->shema()->setItemIndex(2);
    form_->typeConst()->setItemIndex(1);
    form_->buttonRaschet()->click();
    QVERIFY(form_->lastRun() && !form_->lastRun()->failed());
    zelmarith::SolverLimits limits;
    limits.segments = segments;
    limits.capacitanceSteps = capacitanceSteps;
    const SimulationComparison check = zelmarith::CompareWithSimulation(
        zelmarith::CheckDesignOf(*form_->lastRun()), ',', 0, limits);
    QCOMPARE(check.state, SimulationComparison::State::Checked);
    QCOMPARE(check.rows.size(), std::size_t(17));
    const QString line = u"Розв'язок не збігся: цифри наближені."_s;
    QCOMPARE(check.message.contains(line), !(checkConverges && exactConverges));
    if (checkConverges && exactConverges)
        QVERIFY2(check.message.isEmpty(), qPrintable(check.message));
    QCOMPARE(check.hasExact, exactConverges);
    QCOMPARE(check.exactRows.empty(), !exactConverges);
    QCOMPARE(check.exactNote.contains(u"не збігся"_s), !exactConverges);
}

// Work → Simulation, after Filters: shows the window, brings it back when minimised, and
// changes nothing else when it is already shown.
void SimulationWindowTest::menuItem()
{
    QMenu* work = form_->menuBar()->findChild<QMenu*>(u"Work1"_s);
    QVERIFY(work);
    const QList<QAction*> items = work->actions();
    QCOMPARE(items.size(), 4);
    QCOMPARE(items[1]->objectName(), u"Filters1"_s);
    QCOMPARE(items[2]->objectName(), u"Simulation1"_s);
    QCOMPARE(items[2]->text(), u"&Simulation"_s);
    QCOMPARE(items[3]->objectName(), u"SuggestParts1"_s);
    QCOMPARE(QString(items[3]->text()).remove(u'&'), u"Підібрати деталі"_s);

    items[2]->trigger();
    QWidget* window = check_->window();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->windowTitle(), u"Моделювання"_s);
    QVERIFY(!window->isModal());
    // Beside the main window where the monitor has room, and on the monitor in any case.
    const QRect monitor = form_->screen()->availableGeometry();
    if (monitor.width() >= form_->frameGeometry().width() + window->frameGeometry().width())
        QVERIFY(!window->frameGeometry().intersects(form_->frameGeometry()));
    QVERIFY(monitor.contains(window->frameGeometry().topLeft()));
    QVERIFY(monitor.contains(window->frameGeometry()));
    // Whatever its size, its content is never squeezed below what it needs: it scrolls.
    auto* scroll = window->findChild<QScrollArea*>(u"ScrollWindow"_s);
    QVERIFY(scroll && scroll->widget());
    QVERIFY(scroll->widget()->width() >= scroll->widget()->minimumSizeHint().width());
    QVERIFY(scroll->widget()->height() >= scroll->widget()->minimumSizeHint().height());

    window->showMinimized();
    QVERIFY(window->isMinimized());
    items[2]->trigger();
    QVERIFY(!window->isMinimized());
    QVERIFY(window->isVisible());
    items[2]->trigger();
    QCOMPARE(check_->window(), window);

    // Every control of the window has a name for assistive technology.
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->focusPolicy() == Qt::NoFocus && !qobject_cast<QLabel*>(w))
            continue;
        if (w->parentWidget() && qobject_cast<QAbstractScrollArea*>(w->parentWidget()))
            continue;  // a table's or a plot's own viewport
        if (!w->objectName().isEmpty() && !w->objectName().startsWith("qt_"))
            QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
    }
}

// Ctrl+C, wherever the focus is in the window: the table as tab-separated lines.
void SimulationWindowTest::placedWithinTheScreen_data()
{
    // The available area (a panel of 30 pixels at the bottom), the main window's frame, and
    // where the check window goes: designed 976 × 744 outside, its content needing 450 × 748.
    QTest::addColumn<QRect>("monitor");
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QRect>("expected");
    QTest::newRow("1920x1080, room on the right")
        << QRect(0, 0, 1920, 1050) << QRect(0, 0, 500, 420) << QRect(500, 0, 976, 748);
    QTest::newRow("1600x1000, low main window")
        << QRect(0, 0, 1600, 970) << QRect(0, 400, 500, 420) << QRect(500, 222, 976, 748);
    QTest::newRow("1280x1024, narrower beside")
        << QRect(0, 0, 1280, 994) << QRect(0, 0, 500, 420) << QRect(500, 0, 780, 748);
    QTest::newRow("1280x1024, main on the right")
        << QRect(0, 0, 1280, 994) << QRect(700, 100, 500, 420) << QRect(0, 100, 700, 748);
    QTest::newRow("1280x1024, main in the middle")
        << QRect(0, 0, 1280, 994) << QRect(390, 100, 500, 420) << QRect(830, 100, 450, 748);
    QTest::newRow("second monitor")
        << QRect(1920, 0, 1280, 994) << QRect(1920, 0, 500, 420) << QRect(2420, 0, 780, 748);
    QTest::newRow("smaller than the content")
        << QRect(0, 0, 800, 570) << QRect(0, 0, 500, 420) << QRect(350, 0, 450, 570);
}

void SimulationWindowTest::placedWithinTheScreen()
{
    QFETCH(QRect, monitor);
    QFETCH(QRect, main);
    QFETCH(QRect, expected);
    const QRect placed = zelmarith::PlaceBeside(monitor, main, QSize(976, 748), QSize(450, 748));
    QCOMPARE(placed, expected);
    QVERIFY(monitor.contains(placed));
}

// Where neither side has room for the check window as designed, the main window moves towards
// its nearer edge, as far as that needs and never off the monitor.
void SimulationWindowTest::mainWindowMakesRoom_data()
{
    QTest::addColumn<QRect>("monitor");
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QPoint>("expected");
    QTest::newRow("room on the right")
        << QRect(0, 0, 1920, 1050) << QRect(0, 0, 500, 420) << QPoint(0, 0);
    QTest::newRow("room on the left")
        << QRect(0, 0, 1920, 1050) << QRect(1400, 50, 500, 420) << QPoint(1400, 50);
    QTest::newRow("1280x1024, in the middle")
        << QRect(0, 0, 1280, 994) << QRect(390, 100, 500, 420) << QPoint(0, 100);
    QTest::newRow("1280x1024, right of the middle")
        << QRect(0, 0, 1280, 994) << QRect(700, 100, 500, 420) << QPoint(780, 100);
    QTest::newRow("as far as needed")
        << QRect(0, 0, 1600, 970) << QRect(390, 100, 500, 420) << QPoint(124, 100);
    QTest::newRow("second monitor")
        << QRect(1920, 0, 1280, 994) << QRect(2310, 0, 500, 420) << QPoint(1920, 0);
}

void SimulationWindowTest::mainWindowMakesRoom()
{
    QFETCH(QRect, monitor);
    QFETCH(QRect, main);
    QFETCH(QPoint, expected);
    QCOMPARE(zelmarith::MakeRoomBeside(monitor, main, 976), expected);
}

void SimulationWindowTest::copyAsTabSeparated()
{
    form_->buttonRaschet()->click();
    QWidget* window = showCheck();
    QVERIFY(window);
    QGuiApplication::clipboard()->clear();
    QTableWidget* table = Table(window, "TableFigures");
    for (QWidget* focus : {static_cast<QWidget*>(table),
                           static_cast<QWidget*>(window->findChild<QPushButton*>("ButtonCopy"))}) {
        QGuiApplication::clipboard()->clear();
        focus->setFocus();
        QTest::keySequence(window, QKeySequence::Copy);
        const QStringList lines = QGuiApplication::clipboard()->text().split('\n');
        QVERIFY2(lines.size() >= 1 + table->rowCount(), qPrintable(focus->objectName()));
        QCOMPARE(lines[0], u"Величина\tМетод\tМодель\tВідхилення"_s);
        for (int r = 0; r < table->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < 4; ++c)
                cells << Cell(table, r, c);
            QCOMPARE(lines[r + 1], cells.join('\t'));
        }
        QCOMPARE(lines[table->rowCount() + 1], QString());
        QCOMPARE(lines[table->rowCount() + 2], u"Величина\tМетод\tТочна схема\tРізниця"_s);
    }
}

void SimulationWindowTest::savePlots()
{
    form_->buttonRaschet()->click();
    QVERIFY(showCheck());
    QTemporaryDir dir;
    const QString path = dir.filePath("plots.png");
    QVERIFY(check_->view()->savePlots(path));
    QImage image(path);
    QVERIFY(!image.isNull());
    QVERIFY(image.height() > image.width());  // the two plots one above the other

    // Through the program's writer: a failure says why, in the box's words.
    QString error;
    QVERIFY(!check_->view()->savePlots(dir.path(), &error));
    QCOMPARE(error, u"Не вдалося записати файл "_s + dir.path() + u": це тека"_s);
}

// A full disk: the plots, as PNG and as SVG, fail whole and the old files stay. The disk is a
// small tmpfs where the test was given one (tests/app/small_disk.sh), else a file size limit
// cuts the write short the same way.
void SimulationWindowTest::savePlotsOnAFullDisk()
{
    form_->buttonRaschet()->click();
    QVERIFY(showCheck());
    const QByteArray small = qgetenv("ZELMARITH_SMALL_DISK");
    QTemporaryDir own;
    const QDir dir(small.isEmpty() ? own.path() : QString::fromLocal8Bit(small));
    const QStringList names = {u"plots.png"_s, u"plots.svg"_s};
    for (const QString& name : names) {
        QFile old(dir.filePath(name));
        QVERIFY(old.open(QIODevice::WriteOnly));
        QCOMPARE(old.write("old"), 3);
    }
    QFile filler(dir.filePath(u"filler"_s));
    rlimit saved{};
    if (small.isEmpty()) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit limit = saved;
        limit.rlim_cur = 16;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
    } else {
        QVERIFY(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'f');
        while (::write(filler.handle(), block.constData(), 4096) > 0) {
        }
    }
    QStringList errors;
    for (const QString& name : names) {
        QString error;
        QVERIFY(!check_->view()->savePlots(dir.filePath(name), &error));
        errors << error;
    }
    if (small.isEmpty())
        setrlimit(RLIMIT_FSIZE, &saved);
    filler.remove();

    const QString reason =
        small.isEmpty() ? QString::fromLocal8Bit(std::strerror(EFBIG)) : u"немає місця на диску"_s;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString path = dir.filePath(names[i]);
        QCOMPARE(errors[i], u"Не вдалося записати файл "_s + path + u": "_s + reason);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("old"));
        file.remove();
    }
    QVERIFY(dir.entryList(QDir::Files).isEmpty());
}

// The printed report holds the check the window shows: none while it is hidden or after a failed
// run, else its rows and its plots.
void SimulationWindowTest::printedSection()
{
    form_->buttonRaschet()->click();
    QVERIFY(!zelmarith::SimulationReportSection(check_));  // never shown
    QWidget* window = showCheck();
    QVERIFY(window);

    const auto section = zelmarith::SimulationReportSection(check_);
    QVERIFY(section);
    const SimulationComparison& shown = check_->lastCheck();
    QVERIFY(!shown.rows.empty() && !shown.exactRows.empty());
    for (const auto* rows : {&shown.rows, &shown.exactRows})
        for (const zelmarith::CheckRow& row : *rows)
            QVERIFY2(section->html().contains(row.quantity.toHtmlEscaped()) &&
                         section->html().contains(row.simulated),
                     qPrintable(row.quantity));
    // The window's two plots, stacked there, side by side on the page: each half of the image.
    const QSize plots = check_->view()->plotsImage().size();
    QCOMPARE(section->images.size(), 2);
    for (const auto& [name, image] : section->images) {
        QCOMPARE(image.width(), plots.width());
        QVERIFY(section->html().contains(u"src=\""_s + name + u'"'));
    }
    QCOMPARE(section->images[0].second.height() + section->images[1].second.height(),
             plots.height());

    // With the check, the report still fits one A4 page at its own size.
    QTextDocument report;
    zelmarith::BuildReport(report, *form_, nullptr, QDate(2024, 2, 29), {*section});
    QVERIFY2(report.size().height() <= zelmarith::kReportPageHeight,
             qPrintable(QString::number(report.size().height())));
    QVERIFY(std::abs(report.size().width() - zelmarith::kReportPageWidth) < 0.1);  // 1/64 pt steps

    Type(form_->edit(F::EditU0), "x");
    QVERIFY(!zelmarith::SimulationReportSection(check_));
    Type(form_->edit(F::EditU0), "12");
    QVERIFY(zelmarith::SimulationReportSection(check_));
    window->close();
    QVERIFY(!zelmarith::SimulationReportSection(check_));
}

// The second tab draws the circuit of the check shown, its values in the description, and
// follows the runs; with it current the plots are still grabbed and saved whole.
void SimulationWindowTest::schematicTab()
{
    form_->buttonRaschet()->click();
    QWidget* window = showCheck();
    QVERIFY(window);
    auto* tabs = window->findChild<QTabWidget*>(u"TabsCheck"_s);
    QVERIFY(tabs);
    QCOMPARE(tabs->count(), 4);
    QCOMPARE(tabs->tabText(0).remove(u'&'), u"Перевірка"_s);
    QCOMPARE(tabs->tabText(1).remove(u'&'), u"Схема"_s);
    QCOMPARE(tabs->tabText(2).remove(u'&'), u"Деталі"_s);
    QCOMPARE(tabs->tabText(3).remove(u'&'), u"Стабілізатор"_s);
    QCOMPARE(tabs->currentIndex(), 0);
    QWidget* view = window->findChild<QWidget*>(u"ViewSchematic"_s);
    QVERIFY(view);
    const auto described = [&] {
        zelmarith::SchematicValues values =
            zelmarith::SchematicValuesOf(zelmarith::CheckDesignOf(*form_->lastRun()), ',');
        return zelmarith::DescribeSchematic(values);
    };
    QCOMPARE(view->accessibleName(), described());
    QCOMPARE(view->toolTip(), view->accessibleName());

    const QImage plots = check_->view()->plotsImage();
    tabs->setCurrentIndex(1);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    for (int scheme = 0; scheme < 4; ++scheme) {
        form_->shema()->setItemIndex(scheme);
        form_->buttonRaschet()->click();
        QCOMPARE(zelmarith::CircuitIndex(form_->lastRun()->circuit), scheme);
        QCOMPARE(view->accessibleName(), described());
    }
    QVERIFY(view->accessibleName().contains(u"подвоювач"_s));

    // The plots, hidden behind the tab, as large as when shown.
    QCOMPARE(check_->view()->plotsImage().size(), plots.size());
    QTemporaryDir dir;
    for (const char* name : {"plots.svg", "schematic.svg", "schematic.png"}) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QVERIFY(QString::fromLatin1(name).startsWith(u"plots"_s)
                    ? check_->view()->savePlots(path)
                    : check_->view()->saveSchematic(path));
        if (path.endsWith(u".svg"_s)) {
            QSvgRenderer svg(path);
            QVERIFY2(svg.isValid(), name);
        } else {
            QVERIFY(!QImage(path).isNull());
        }
    }
    QString error;
    const QString nowhere = dir.filePath(u"no/such/folder/schematic.svg"_s);
    QVERIFY(!check_->view()->saveSchematic(nowhere, &error));
    QCOMPARE(error, u"Не вдалося записати файл "_s + nowhere + u": теки не існує"_s);
    // The window's file is the one the program makes, byte for byte.
    QByteArray own;
    for (const QString& name : {u"schematic.svg"_s, u"again.svg"_s}) {
        const QString path = dir.filePath(name);
        QVERIFY(name.startsWith(u's') ? check_->view()->saveSchematic(path)
                                      : check_->exportSchematic(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        if (own.isEmpty())
            own = file.readAll();
        else
            QCOMPARE(file.readAll(), own);
    }

    // A failed run: the circuit alone, saying why.
    Type(form_->edit(F::EditU0), "x");
    QVERIFY2(view->accessibleName().contains(u"подвоювач"_s) &&
                 view->accessibleName().contains(u"Значень немає"_s),
             qPrintable(view->accessibleName()));
    QVERIFY(!view->accessibleName().contains(u"Ом"_s));
}

QTEST_MAIN(SimulationWindowTest)
#include "simulation_window_test.moc"
