// SPDX-License-Identifier: GPL-3.0-or-later
// One whole rectifier run on the fake window with the initial entries. The texts are put back
// before every run, so that every write changes its field as in a first run.
#include <benchmark/benchmark.h>

#include "numfield/numfield.h"
#include "fakes/rectifier_fake.h"
#include "rectifier/rectifier.h"

namespace {

using zelmarith::fake::FakeRectifierView;

void BM_CalculateRectifier(benchmark::State& state)
{
    zelmarith::SetDecimalSeparator(',');
    FakeRectifierView view;
    view.logging = false;
    for (auto _ : state) {
        view.resetTexts();
        view.run();
        benchmark::DoNotOptimize(view.text(zelmarith::RectifierField::EditUobr).data());
    }
    if (view.labelVisible())
        state.SkipWithError("the run failed");
}
BENCHMARK(BM_CalculateRectifier);

// What putting the texts back costs alone, to subtract from the figure above.
void BM_ResetTextsOnly(benchmark::State& state)
{
    FakeRectifierView view;
    view.logging = false;
    for (auto _ : state) {
        view.resetTexts();
        benchmark::DoNotOptimize(view.text(zelmarith::RectifierField::EditUobr).data());
    }
}
BENCHMARK(BM_ResetTextsOnly);

}  // namespace
