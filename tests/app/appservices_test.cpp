// SPDX-License-Identifier: GPL-3.0-or-later
// The owner of the windows: what it makes at start and clears at the end, the menu's
// Simulation item, and each outermost run's record on its way to the check window.
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <cstring>
#include <memory>

#include "app/appservices.h"
#include "app/mainmenu.h"
#include "numfield/numfield.h"
#include "filters/tpagesdlg1.h"
#include "mainwindow/tform1.h"
#include "check/checkwindowcontroller.h"
#include "support/appfixture.h"
#include "widgets/tedit.h"
#include "widgets/tradiogroup.h"
#include "widgets/tstatictext.h"
#include "text/messages.h"

using namespace Qt::StringLiterals;

using zelmarith::Circuit;
using zelmarith::Given;
using zelmarith::RunRecord;
using zelmarith::SimulationComparison;
using F = zelmarith::RectifierField;

Q_DECLARE_METATYPE(Circuit)
Q_DECLARE_METATYPE(Given)

namespace {

bool SameQuantities(const zelmarith::RectifierQuantities& a,
                    const zelmarith::RectifierQuantities& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;  // bit for bit, NaN included
}

// Whether a library whose file name contains `name` is mapped into this process.
bool Loaded(const char* name)
{
    QFile maps(u"/proc/self/maps"_s);
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    return maps.readAll().contains(name);
}

}  // namespace

class AppServicesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { zelmarith::SetDecimalSeparator(','); }
    void startAndEnd();
    void simulationItemShowsTheCheckWindow();
    void runReachesTheCheckWindow_data();
    void runReachesTheCheckWindow();
    void staleCheckUsesTheWindowsOwnRun();
};

// Start-up makes the windows in the program's order and loads nothing of the check window;
// the end deletes them and clears the program-wide pointers.
void AppServicesTest::startAndEnd()
{
    QVERIFY(!Form1 && !PagesDlg1);
    auto app = zelmarith::test::StartApp();
    QCOMPARE(Form1, &app->mainWindow());
    QCOMPARE(PagesDlg1, &app->filters());
    QVERIFY(Form1->isVisible());
    QVERIFY(!PagesDlg1->isVisible());
    QCOMPARE(Form1->menuWidget()->objectName(), u"MainMenu1"_s);
    QVERIFY(!app->checkWindow().window());
    // This test is the first of the process: whatever is mapped now came with start-up.
    QVERIFY(!Loaded("zelmarith_checkwindow"));
    QVERIFY(!Loaded("libQt6Charts"));

    const QPointer<QWidget> form = Form1, filters = PagesDlg1;
    app.reset();
    QVERIFY(!Form1 && !PagesDlg1);
    QVERIFY(!form && !filters);
}

void AppServicesTest::simulationItemShowsTheCheckWindow()
{
    auto app = zelmarith::test::StartApp();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
    auto* item = Form1->findChild<QAction*>(u"Simulation1"_s);
    QVERIFY(item);
    item->trigger();
    CheckWindowController& check = app->checkWindow();
    QVERIFY(check.window());
    QVERIFY(QTest::qWaitForWindowExposed(check.window()));
    QVERIFY(check.isShown());
    // Shown before any run: the window says so.
    QCOMPARE(check.lastCheck().state, SimulationComparison::State::NoRun);
}

void AppServicesTest::runReachesTheCheckWindow_data()
{
    QTest::addColumn<int>("scheme");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("c0");  // typed into EditC0 when not empty
    QTest::addColumn<QString>("i0");  // typed into EditI0 when not empty
    QTest::addColumn<Circuit>("circuit");
    QTest::addColumn<Given>("given");
    QTest::addColumn<bool>("failed");
    QTest::newRow("single-phase, ripple") << 0 << 1 << ""
                                          << "" << Circuit::SinglePhase << Given::Ripple << false;
    QTest::newRow("two-phase, ripple") << 1 << 1 << ""
                                       << "" << Circuit::TwoPhase << Given::Ripple << false;
    QTest::newRow("bridge, capacitance") << 2 << 0 << "1846,156"
                                         << "" << Circuit::Bridge << Given::Capacitance << false;
    QTest::newRow("doubling, capacitance")
        << 3 << 0 << "4700"
        << "" << Circuit::Doubling << Given::Capacitance << false;
    QTest::newRow("failed run") << 2 << 1 << ""
                                << "x" << Circuit::Bridge << Given::Ripple << true;
}

// The record of each outermost run: what it ran on, as the window's state names it, the run's
// quantities and a failure's message; the check window simulates exactly that.
void AppServicesTest::runReachesTheCheckWindow()
{
    QFETCH(int, scheme);
    QFETCH(int, mode);
    QFETCH(QString, c0);
    QFETCH(QString, i0);
    QFETCH(Circuit, circuit);
    QFETCH(Given, given);
    QFETCH(bool, failed);

    auto app = zelmarith::test::StartApp();
    TForm1& form = app->mainWindow();
    CheckWindowController& check = app->checkWindow();
    QVERIFY(check.showFromMenu());
    QVERIFY(QTest::qWaitForWindowExposed(check.window()));
    QVERIFY(!form.lastRun());

    form.realTime()->setChecked(false);
    form.shema()->setItemIndex(scheme);
    form.typeConst()->setItemIndex(mode);
    if (!c0.isEmpty())
        form.edit(F::EditC0)->setText(c0);
    if (!i0.isEmpty())
        form.edit(F::EditI0)->setText(i0);
    QSignalSpy ended(&form, &TForm1::outermostRunEnded);
    // With RealTime ticked, so that the run's own writes start nested runs: one record still.
    form.realTime()->setChecked(true);
    form.buttonRaschet()->click();
    QCOMPARE(ended.count(), 1);
    QVERIFY(failed || form.runs() > form.outermostRuns());

    QVERIFY(form.lastRun());
    const RunRecord& run = *form.lastRun();
    const RunRecord sent = ended.at(0).at(0).value<RunRecord>();
    QCOMPARE(run.outcome, failed ? RunRecord::Outcome::Failed : RunRecord::Outcome::Succeeded);
    QCOMPARE(run.circuit, circuit);
    QCOMPARE(run.given, given);
    QVERIFY(SameQuantities(run.quantities, zelmarith::CurrentRectifierQuantities()));
    QCOMPARE(run.failure ? zelmarith::text::CalcFailureText(*run.failure) : QString(),
             failed ? form.errorLabel()->caption() : QString());
    QCOMPARE(run.failure.has_value(), failed);
    QCOMPARE(sent.outcome, run.outcome);
    QCOMPARE(sent.circuit, run.circuit);
    QCOMPARE(sent.given, run.given);
    QVERIFY(SameQuantities(sent.quantities, run.quantities));
    QCOMPARE(sent.failure, run.failure);

    const SimulationComparison& shown = check.lastCheck();
    if (failed) {
        QCOMPARE(shown.state, SimulationComparison::State::RunFailed);
        QVERIFY2(shown.message.contains(form.errorLabel()->caption()), qPrintable(shown.message));
        return;
    }
    // The same design, made from the table's circuit and given and the run's quantities.
    const zelmarith::CheckDesign design = zelmarith::CheckDesignOf(circuit, given, run.quantities);
    const SimulationComparison expected = zelmarith::CompareWithSimulation(design, ',', 200);
    QCOMPARE(shown.state, SimulationComparison::State::Checked);
    QCOMPARE(shown.figures.U0, expected.figures.U0);
    QCOMPARE(shown.figures.Kp, expected.figures.Kp);
    QCOMPARE(shown.figures.reversePeak, expected.figures.reversePeak);
    QCOMPARE(shown.hasExact, expected.hasExact);
    QCOMPARE(shown.exactC0uF, expected.exactC0uF);
    QCOMPARE(shown.exactRows.size(), expected.exactRows.size());
    for (std::size_t i = 0; i < shown.exactRows.size(); ++i)
        QCOMPARE(shown.exactRows[i].quantity, expected.exactRows[i].quantity);
}

// Shown again after runs it missed, the check window simulates the main window's latest run,
// even when another window has run since and left other quantities in the shared record.
void AppServicesTest::staleCheckUsesTheWindowsOwnRun()
{
    auto app = zelmarith::test::StartApp();
    TForm1& form = app->mainWindow();
    CheckWindowController& check = app->checkWindow();
    QVERIFY(check.showFromMenu());
    QVERIFY(QTest::qWaitForWindowExposed(check.window()));
    check.window()->hide();

    form.realTime()->setChecked(false);
    form.shema()->setItemIndex(1);
    form.buttonRaschet()->click();
    const int simulations = check.simulations();
    QVERIFY(form.lastRun());
    const RunRecord run = *form.lastRun();

    TForm1 other;
    other.realTime()->setChecked(false);
    other.shema()->setItemIndex(3);
    other.edit(F::EditU0)->setText(u"24"_s);
    other.buttonRaschet()->click();
    QVERIFY(!SameQuantities(zelmarith::CurrentRectifierQuantities(), run.quantities));

    QVERIFY(check.showFromMenu());
    QCOMPARE(check.simulations(), simulations + 1);
    const SimulationComparison expected =
        zelmarith::CompareWithSimulation(zelmarith::CheckDesignOf(run), ',', 200);
    QCOMPARE(check.lastCheck().state, SimulationComparison::State::Checked);
    QCOMPARE(check.lastCheck().figures.U0, expected.figures.U0);
    QCOMPARE(check.lastCheck().figures.windingRms, expected.figures.windingRms);
}

QTEST_MAIN(AppServicesTest)
#include "appservices_test.moc"
