// SPDX-License-Identifier: GPL-3.0-or-later
// One keystroke in a field of the check window's parts page ("2200" <-> "3200" µF) with the
// window shown and the page complete: the whole as-built check, its tables, and the window
// repainted. A frame is 16 ms.
#include <QAbstractScrollArea>
#include <QApplication>
#include <QLineEdit>
#include <QWidget>
#include <benchmark/benchmark.h>

#include "keystroke_fixture.h"
#include "app/appservices.h"
#include "check/checkwindowcontroller.h"

using namespace keystroke;
using namespace Qt::StringLiterals;

namespace {

void RedrawAll(QWidget* window)
{
    for (QAbstractScrollArea* area : window->findChildren<QAbstractScrollArea*>())
        area->viewport()->repaint();
}

void BM_PartKeystrokeShown(benchmark::State& state)
{
    Window window;
    const auto check = zelmarith::MakeCheckWindowController(window.form);
    if (!check->suggestFromMenu() || !QTest::qWaitForWindowExposed(check->window()))
        state.SkipWithError("the check window was not shown");
    auto* c = check->window()->findChild<QLineEdit*>(u"EditC0uF"_s);
    c->setText(u"2200"_s);
    c->setFocus();
    QCoreApplication::processEvents();
    const int before = check->asBuiltChecks();
    bool three = true;
    for (auto _ : state) {
        c->setSelection(0, 1);
        QTest::keyClick(c, three ? Qt::Key_3 : Qt::Key_2);
        three = !three;
        QCoreApplication::processEvents();
        RedrawAll(check->window());
    }
    if (check->asBuiltChecks() - before != int(state.iterations()))
        state.SkipWithError("not one as-built check per keystroke");
    if (!check->shownAsBuilt())
        state.SkipWithError("the parts are not complete");
    state.SetLabel("1 as-built check, tables redrawn");
}
BENCHMARK(BM_PartKeystrokeShown)->Unit(benchmark::kMillisecond);

}  // namespace
