// SPDX-License-Identifier: GPL-3.0-or-later
// One keystroke in EditU0 with RealTime ticked ("12" <-> "13", three nested runs) with the
// check window beside the main window: shown, where the outermost run's end simulates the
// design and the table and both plots are redrawn; and hidden, where nothing is simulated.
#include <QAbstractScrollArea>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <benchmark/benchmark.h>

#include "keystroke_fixture.h"
#include "app/appservices.h"
#include "check/checkwindowcontroller.h"
#include "check/supplyview.h"

using namespace keystroke;

namespace {

// The table and both plots drawn anew, whether or not the update marked them for it.
void RedrawAll(QWidget* window)
{
    for (QAbstractScrollArea* area : window->findChildren<QAbstractScrollArea*>())
        area->viewport()->repaint();
}

void BM_KeystrokeCheckShown(benchmark::State& state)
{
    Window window;
    const auto check = zelmarith::MakeCheckWindowController(window.form);
    if (!check->showFromMenu() || !QTest::qWaitForWindowExposed(check->window()))
        state.SkipWithError("the check window was not shown");
    window.form.activateWindow();
    window.u0->setFocus();
    QCoreApplication::processEvents();
    const int before = check->simulations();
    bool toThirteen = true;
    for (auto _ : state) {
        window.keystroke(toThirteen);
        toThirteen = !toThirteen;
        // Everything the keystroke left to the event loop, then the table and both plots
        // drawn anew.
        QCoreApplication::processEvents();
        RedrawAll(check->window());
    }
    if (check->simulations() - before != int(state.iterations()))
        state.SkipWithError("not one simulation per keystroke");
    state.SetLabel("3 nested runs, 1 check, plots redrawn");
}
BENCHMARK(BM_KeystrokeCheckShown)->Unit(benchmark::kMillisecond);

// The window's own share: a check already made, presented and the window repainted.
void BM_PresentAndRedraw(benchmark::State& state)
{
    Window window;
    const auto check = zelmarith::MakeCheckWindowController(window.form);
    if (!check->showFromMenu() || !QTest::qWaitForWindowExposed(check->window()))
        state.SkipWithError("the check window was not shown");
    const zelmarith::SimulationComparison checks[2] = {check->lastCheck(), [&] {
                                                           window.keystroke(true);
                                                           return check->lastCheck();
                                                       }()};
    int which = 0;
    for (auto _ : state) {
        check->view()->present(checks[which]);
        which ^= 1;
        QCoreApplication::processEvents();
        RedrawAll(check->window());
    }
    state.SetLabel("table and plots of a ready check");
}
BENCHMARK(BM_PresentAndRedraw)->Unit(benchmark::kMillisecond);

// The regulator tab in view with a 7812 after the initial bridge built of real parts: a
// keystroke in the main window (three nested runs), or in the tab's Ta ("40" <-> "4"), checks
// the supply and draws the load characteristic of 30 points anew, as the tab shows it.
void BM_KeystrokeSupplyTab(benchmark::State& state)
{
    const bool inTab = state.range(0) != 0;
    Window window;
    const auto check = zelmarith::MakeCheckWindowController(window.form);
    if (!check->showFromMenu() || !QTest::qWaitForWindowExposed(check->window()))
        state.SkipWithError("the check window was not shown");
    zelmarith::PartsTexts parts = zelmarith::DefaultPartsTexts();
    using P = zelmarith::PartsEntry;
    for (const auto& [entry, text] : {std::pair{P::U2n, "12"},
                                      {P::S, "30"},
                                      {P::C, "2700"},
                                      {P::UC, "25"},
                                      {P::VRRM, "100"},
                                      {P::IFAV, "3"},
                                      {P::IFSM, "200"},
                                      {P::IF1, "3"},
                                      {P::VF1, "1"}})
        parts[entry] = text;
    check->setPartsTexts(parts);
    zelmarith::RegulatorTexts supply = zelmarith::DefaultRegulatorTexts(',');
    supply.regulator = "7812";
    check->setRegulatorTexts(supply);
    check->view()->supplyPage()->showTab();
    QCoreApplication::processEvents();
    if (!check->shownAsBuilt() || !check->shownAsBuilt()->regulator)
        state.SkipWithError("no supply as built");
    QLineEdit* ta = check->window()->findChild<QLineEdit*>(u"EditTa"_s);
    if (inTab) {
        ta->setFocus();
        ta->end(false);
    } else {
        window.form.activateWindow();
        window.u0->setFocus();
    }
    QCoreApplication::processEvents();
    const int before = check->characteristics();
    bool shorter = true;
    for (auto _ : state) {
        if (inTab)
            QTest::keyClick(ta, shorter ? Qt::Key_Backspace : Qt::Key_0);
        else
            window.keystroke(shorter);
        shorter = !shorter;
        QCoreApplication::processEvents();
        RedrawAll(check->window());
    }
    if (check->characteristics() - before != int(state.iterations()))
        state.SkipWithError("not one load characteristic per keystroke");
    state.SetLabel(inTab ? "Ta typed: supply, characteristic, redrawn"
                         : "EditU0 typed: 3 runs, check, supply, characteristic, redrawn");
}
BENCHMARK(BM_KeystrokeSupplyTab)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A burst of 300 keys in 0.36 s into Iном ("1" <-> "10") with the regulator tab in view, the
// keys posted as they arrive (a precise timer of 1 ms feeds them): the longest the event loop
// is silent (a second precise timer of 1 ms notes its turns), and the state at the end. With
// the keys' time stamps (Arg 1) the check is left to a pause of the burst; without (Arg 0, as
// the window was before) every key is checked.
void BM_BurstIntoI0(benchmark::State& state)
{
    const bool stamped = state.range(0) != 0;
    Window window;
    const auto check = zelmarith::MakeCheckWindowController(window.form);
    if (!check->showFromMenu() || !QTest::qWaitForWindowExposed(check->window()))
        state.SkipWithError("the check window was not shown");
    zelmarith::PartsTexts parts = zelmarith::DefaultPartsTexts();
    using P = zelmarith::PartsEntry;
    for (const auto& [entry, text] : {std::pair{P::U2n, "12"},
                                      {P::S, "30"},
                                      {P::C, "2700"},
                                      {P::UC, "25"},
                                      {P::VRRM, "100"},
                                      {P::IFAV, "3"},
                                      {P::IFSM, "200"},
                                      {P::IF1, "3"},
                                      {P::VF1, "1"}})
        parts[entry] = text;
    check->setPartsTexts(parts);
    zelmarith::RegulatorTexts supply = zelmarith::DefaultRegulatorTexts(',');
    supply.regulator = "7812";
    check->setRegulatorTexts(supply);
    check->view()->supplyPage()->showTab();
    QLineEdit* i0 = window.form.edit(F::EditI0);
    window.form.activateWindow();
    i0->setFocus();
    i0->end(false);
    QCoreApplication::processEvents();
    constexpr int kKeys = 300;
    constexpr double kBurstMs = 360;
    double longest = 0, checks = 0;
    bool final = true;
    unsigned long stamp = 100000;
    for (auto _ : state) {
        const int before = check->simulations();
        QElapsedTimer clock;
        clock.start();
        int posted = 0;
        QTimer feeder, watch;
        feeder.setTimerType(Qt::PreciseTimer);
        watch.setTimerType(Qt::PreciseTimer);
        qint64 lastTurn = 0;
        double silent = 0;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            const qint64 now = clock.nsecsElapsed();
            silent = std::max(silent, (now - lastTurn) / 1e6);
            lastTurn = now;
        });
        QObject::connect(&feeder, &QTimer::timeout, [&] {
            const double now = clock.nsecsElapsed() / 1e6;
            for (; posted < kKeys && posted * kBurstMs / kKeys <= now; ++posted) {
                const bool zero = posted % 2 == 0;
                const Qt::Key key = zero ? Qt::Key_0 : Qt::Key_Backspace;
                const QString text = zero ? u"0"_s : u"\b"_s;
                const unsigned long at =
                    stamped ? stamp + (unsigned long)(posted * kBurstMs / kKeys) : 0;
                for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                    auto* event = new QKeyEvent(type, key, Qt::NoModifier, text);
                    event->setTimestamp(at);
                    QCoreApplication::postEvent(i0, event);
                }
            }
        });
        watch.start(1);
        feeder.start(1);
        while (posted < kKeys)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        feeder.stop();
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        watch.stop();
        stamp += 10000;
        longest = std::max(longest, silent);
        checks += check->simulations() - before;
        // The state at the end: the last text checked, nothing left stale.
        const std::optional<zelmarith::AsBuiltDesign> built = check->shownAsBuilt();
        final = final && i0->text() == u"1"_s && built && std::abs(built->I0 - 1) < 1e-3;
    }
    state.counters["longest_silence_ms"] = longest;
    state.counters["checks_per_burst"] = checks / double(state.iterations());
    if (!final)
        state.SkipWithError("the burst's end not checked");
    state.SetLabel(stamped ? "keys with time stamps: checked once a burst pauses"
                           : "keys without time stamps: every key checked");
}
BENCHMARK(BM_BurstIntoI0)->Arg(0)->Arg(1)->Iterations(3)->Unit(benchmark::kMillisecond);

// The same keystroke and repaint of the main window with the check window closed again.
void BM_KeystrokeCheckHidden(benchmark::State& state)
{
    Window window;
    const auto check = zelmarith::MakeCheckWindowController(window.form);
    check->showFromMenu();
    check->window()->close();
    window.u0->setFocus();
    const int before = check->simulations();
    bool toThirteen = true;
    for (auto _ : state) {
        window.keystroke(toThirteen);
        toThirteen = !toThirteen;
    }
    if (check->simulations() != before)
        state.SkipWithError("simulated while hidden");
    state.SetLabel("3 nested runs, no check");
}
BENCHMARK(BM_KeystrokeCheckHidden);

}  // namespace
