// SPDX-License-Identifier: GPL-3.0-or-later
// One keystroke in EditU0 with RealTime ticked, "12" <-> "13": the key events, the change
// event and the three nested runs it starts, on the real window. Beside it, the floor: the
// same twelve result texts written straight into twelve plain QLineEdits; and the fair floor,
// the same key into a plain QLineEdit and the result texts that change.
#include <QApplication>
#include <QLineEdit>
#include <benchmark/benchmark.h>
#include <string>
#include <vector>

#include "keystroke_fixture.h"

using namespace keystroke;

namespace {

void checkDepth(benchmark::State& state, const TForm1& form)
{
    if (form.deepestRuns() != 3)
        state.SkipWithError("the keystroke did not make three nested runs");
}

void BM_KeystrokeRealTime(benchmark::State& state)
{
    Window window;
    if (!window.exposed)
        state.SkipWithError("the window was not shown");
    bool toThirteen = true;
    for (auto _ : state) {
        window.keystroke(toThirteen);
        toThirteen = !toThirteen;
    }
    window.form.resetRunCounters();
    window.keystroke(toThirteen);
    checkDepth(state, window.form);
    state.SetLabel("3 nested runs");
}
BENCHMARK(BM_KeystrokeRealTime);

// The same, with the repaint that follows it on the event loop.
void BM_KeystrokeRealTimeRepainted(benchmark::State& state)
{
    Window window;
    bool toThirteen = true;
    for (auto _ : state) {
        window.keystroke(toThirteen);
        toThirteen = !toThirteen;
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_KeystrokeRealTimeRepainted);

void BM_PlainWrites(benchmark::State& state)
{
    const ResultTexts results;
    const auto& texts = results.texts;
    QWidget panel;
    panel.setFont(results.font);  // the same glyphs to lay out as in the window's fields
    std::vector<QLineEdit*> fields;
    for (std::size_t i = 0; i < std::size(kResults); ++i) {
        fields.push_back(new QLineEdit(&panel));
        fields.back()->setGeometry(0, int(i) * 21, 80, 21);
        fields.back()->setText(texts[0][i]);
    }
    panel.show();
    if (!QTest::qWaitForWindowExposed(&panel))
        state.SkipWithError("the panel was not shown");
    int which = 1;
    for (auto _ : state) {
        for (std::size_t i = 0; i < fields.size(); ++i)
            fields[i]->setText(texts[which][i]);
        which ^= 1;
    }
    state.SetLabel("12 setText");
}
BENCHMARK(BM_PlainWrites);

// The fair floor of the keystroke (see PlainPanel).
void BM_PlainKeystroke(benchmark::State& state)
{
    const ResultTexts results;
    PlainPanel plain(results);
    if (!plain.exposed)
        state.SkipWithError("the panel was not shown");
    bool toThirteen = true;
    for (auto _ : state) {
        plain.keystroke(toThirteen);
        toThirteen = !toThirteen;
    }
    state.SetLabel("1 key + " + std::to_string(results.changed()) + " setText");
}
BENCHMARK(BM_PlainKeystroke);

}  // namespace
