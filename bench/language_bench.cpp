// SPDX-License-Identifier: GPL-3.0-or-later
// A change of language from the menu with every window open: the main window, the filters
// dialog and the check window on each of its tabs, after a run; each iteration changes to
// English and back, the choice saved and the windows repainted by the event loop. Measured per
// change.
#include <QAction>
#include <QApplication>
#include <QTabWidget>
#include <QtTest>
#include <benchmark/benchmark.h>
#include <memory>

#include "app/appservices.h"
#include "app/language.h"
#include "check/checkwindowcontroller.h"
#include "filters/tpagesdlg1.h"
#include "mainwindow/tform1.h"

namespace {

// `repaint`: the event loop repaints the windows after each change; else only the change itself
// (the windows worded again, the check window's figures made again from the same run).
void LanguageChange(benchmark::State& state, bool repaint)
{
    // The choice is saved as the user's: in a folder of the benchmark's own.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    zelmarith::SetLanguage(zelmarith::Language::Ukrainian);
    auto services = std::make_unique<zelmarith::AppServices>(nullptr);
    TForm1& form = services->mainWindow();
    form.buttonRaschet()->click();
    services->filters().show();
    CheckWindowController& check = services->checkWindow();
    if (!check.showFromMenu() || !QTest::qWaitForWindowExposed(check.window()))
        state.SkipWithError("the check window was not shown");
    auto* tabs = check.window()->findChild<QTabWidget*>();
    for (int i = tabs->count() - 1; i >= 0; --i) {
        tabs->setCurrentIndex(i);
        QCoreApplication::processEvents();
    }
    QAction* english = form.findChild<QAction*>(QStringLiteral("LanguageEn1"));
    QAction* ukrainian = form.findChild<QAction*>(QStringLiteral("LanguageUk1"));
    bool toEnglish = true;
    for (auto _ : state) {
        (toEnglish ? english : ukrainian)->trigger();
        toEnglish = !toEnglish;
        // What the change left to the event loop: every window repainted in the new words.
        if (repaint)
            QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
    state.SetLabel(repaint ? "main window, filters, check window on its regulator tab, repainted"
                           : "the same, before the repaint");
    services.reset();
    zelmarith::SetLanguage(zelmarith::Language::Ukrainian);
}
void BM_LanguageChangeEveryWindowOpen(benchmark::State& state) { LanguageChange(state, true); }
BENCHMARK(BM_LanguageChangeEveryWindowOpen)->Unit(benchmark::kMillisecond);

void BM_LanguageChangeWithoutRepaint(benchmark::State& state) { LanguageChange(state, false); }
BENCHMARK(BM_LanguageChangeWithoutRepaint)->Unit(benchmark::kMillisecond);

}  // namespace
