// SPDX-License-Identifier: GPL-3.0-or-later
// Parts as built: the whole as-built check (the check with the parts' corners, the exact lowest
// output at the low corner, the ratings), as the parts page makes it on every change, with and
// without the waveforms the plots take; and the suggestion, as a button press makes it. At
// the main window's initial design of each circuit, and at the slowest design of a sweep over
// the range (U0 5..300 V, I0 0.05..10 A, Kp0 0.005..0.3, each circuit), named in the label.
// With a regulator: the whole check of the supply, the load characteristic, and the suggestion
// for it (a 7805, 7812, 7824 or an LM317 at 9 V over the same sweep, at the default mains
// and at −15 % +15 %).
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "fakes/rectifier_fake.h"
#include "numfield/numfield.h"
#include "parts/parts.h"
#include "parts/regulator.h"
#include "rectifier/rectifier.h"

namespace {

using namespace zelmarith;

struct Design {
    Circuit circuit;
    CheckDesign run;
    std::string label;
};

// The run the calculation makes of the window's entries with U0, I0 and Kp0 typed.
Design Run(int scheme, const char* U0 = "12", const char* I0 = "1", const char* Kp0 = "0,1")
{
    SetDecimalSeparator(',');
    fake::FakeRectifierView view;
    view.logging = false;
    view.controls.scheme = scheme;
    view.setText(RectifierField::EditU0, U0);
    view.setText(RectifierField::EditI0, I0);
    view.setText(RectifierField::EditKp0, Kp0);
    view.run();
    const RectifierQuantities& q = CurrentRectifierQuantities();
    CheckDesign r = CheckDesignOf(CircuitFromIndex(scheme), Given::Ripple, q);
    char label[96];
    std::snprintf(label, sizeof label, "circuit %d, U0 %s V, I0 %s A, Kp0 %s", scheme, U0, I0, Kp0);
    return {CircuitFromIndex(scheme), r, label};
}

Suggestion Suggest(const Design& d)
{
    return SuggestParts(d.circuit, d.run, 10, 20, {d.run.DUpr, 0});
}

double Seconds(auto&& f, int repeat)
{
    auto now = [] {
        timespec t;
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return t.tv_sec + 1e-9 * t.tv_nsec;
    };
    double best = 1e30;
    for (int r = 0; r < repeat; ++r) {
        const double t0 = now();
        f();
        best = std::min(best, now() - t0);
    }
    return best;
}

// The slowest design of the sweep for the as-built check (suggest = false) or the suggestion,
// with the suggested parts.
struct Slowest {
    Design design;
    Parts parts;
};
const Slowest& Worst(bool suggest)
{
    static Slowest worst[2];
    static bool swept = false;
    if (!swept) {
        swept = true;
        double slowest[2] = {0, 0};
        for (int c = 0; c < 4; ++c)
            for (const char* U0 : {"5", "12", "48", "300"})
                for (const char* I0 : {"0,05", "1", "10"})
                    for (const char* Kp0 : {"0,005", "0,05", "0,3"}) {
                        const Design d = Run(c, U0, I0, Kp0);
                        const Suggestion s = Suggest(d);
                        if (s.status != Suggestion::Status::Made)
                            continue;
                        const double t[2] = {
                            Seconds([&] { BuildAsBuilt(d.circuit, d.run, s.parts); }, 3),
                            Seconds([&] { Suggest(d); }, 2)};
                        for (int k = 0; k < 2; ++k)
                            if (t[k] > slowest[k]) {
                                slowest[k] = t[k];
                                worst[k] = {d, s.parts};
                            }
                    }
    }
    return worst[suggest ? 1 : 0];
}

void BM_AsBuilt(benchmark::State& state)
{
    const Design d = Run(static_cast<int>(state.range(0)));
    const Parts parts = Suggest(d).parts;
    const int samples = static_cast<int>(state.range(1));
    for (auto _ : state)
        benchmark::DoNotOptimize(BuildAsBuilt(d.circuit, d.run, parts, ',', samples).vTroughLow);
}
BENCHMARK(BM_AsBuilt)->ArgsProduct({{0, 1, 2, 3}, {0, 100}})->Unit(benchmark::kMicrosecond);

void BM_Suggest(benchmark::State& state)
{
    const Design d = Run(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(Suggest(d).S);
}
BENCHMARK(BM_Suggest)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_AsBuiltWorstOfSweep(benchmark::State& state)
{
    const Slowest& w = Worst(false);
    for (auto _ : state)
        benchmark::DoNotOptimize(BuildAsBuilt(w.design.circuit, w.design.run, w.parts).vTroughLow);
    state.SetLabel(w.design.label);
}
BENCHMARK(BM_AsBuiltWorstOfSweep)->Unit(benchmark::kMicrosecond);

void BM_SuggestWorstOfSweep(benchmark::State& state)
{
    const Slowest& w = Worst(true);
    for (auto _ : state)
        benchmark::DoNotOptimize(Suggest(w.design).S);
    state.SetLabel(w.design.label);
}
BENCHMARK(BM_SuggestWorstOfSweep)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

Supply Regulated(const char* name, double Uout = 0)
{
    Supply s;
    s.regulator = RegulatorFromPart(*FindRegulator(name), Uout);
    return s;
}

SupplySuggestion SuggestFor(const Design& d, const Supply& supply)
{
    return SuggestSupply(d.circuit, d.run, 10, 20, {d.run.DUpr, 0}, supply);
}

// The regulators of the sweep; range(1) of the benchmarks below picks one.
const Supply& Regulators(int i)
{
    static const Supply all[] = {Regulated("7805"), Regulated("7812"), Regulated("7824"),
                                 Regulated("LM317", 9)};
    return all[i];
}

void BM_SupplyCheck(benchmark::State& state)
{
    const Design d = Run(static_cast<int>(state.range(0)));
    const Supply& supply = Regulators(static_cast<int>(state.range(1)));
    const Parts parts = SuggestFor(d, supply).suggestion.parts;
    for (auto _ : state)
        benchmark::DoNotOptimize(BuildSupply(d.circuit, d.run, parts, supply).losses);
    state.SetLabel(supply.regulator->name);
}
BENCHMARK(BM_SupplyCheck)->ArgsProduct({{0, 1, 2, 3}, {1, 3}})->Unit(benchmark::kMicrosecond);

void BM_LoadCharacteristic(benchmark::State& state)
{
    const Design d = Run(static_cast<int>(state.range(0)));
    const Supply& supply = Regulators(1);
    const Parts parts = SuggestFor(d, supply).suggestion.parts;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            ComputeLoadCharacteristic(d.circuit, d.run, parts, supply).dropoutCurrent);
}
BENCHMARK(BM_LoadCharacteristic)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_SuggestSupply(benchmark::State& state)
{
    const Design d = Run(static_cast<int>(state.range(0)));
    const Supply& supply = Regulators(static_cast<int>(state.range(1)));
    for (auto _ : state)
        benchmark::DoNotOptimize(SuggestFor(d, supply).suggestion.S);
    state.SetLabel(supply.regulator->name);
}
BENCHMARK(BM_SuggestSupply)->ArgsProduct({{0, 1, 2, 3}, {1, 3}})->Unit(benchmark::kMillisecond);

// The slowest design and regulator of the sweep for the supply's check, the load
// characteristic and the suggestion with a regulator.
struct SlowestSupply {
    Design design;
    int regulator = 0;
    Parts parts;
};
const SlowestSupply& WorstSupply(int what)
{
    static SlowestSupply worst[3];
    static bool swept = false;
    if (!swept) {
        swept = true;
        double slowest[3] = {0, 0, 0};
        for (int c = 0; c < 4; ++c)
            for (const char* U0 : {"5", "12", "48", "300"})
                for (const char* I0 : {"0,05", "1", "10"})
                    for (const char* Kp0 : {"0,005", "0,05", "0,3"})
                        for (int g = 0; g < 4; ++g) {
                            const Design d = Run(c, U0, I0, Kp0);
                            const Supply& supply = Regulators(g);
                            const SupplySuggestion z = SuggestFor(d, supply);
                            if (z.suggestion.status != Suggestion::Status::Made)
                                continue;
                            const Parts& p = z.suggestion.parts;
                            const double t[3] = {
                                Seconds([&] { BuildSupply(d.circuit, d.run, p, supply); }, 3),
                                Seconds(
                                    [&] { ComputeLoadCharacteristic(d.circuit, d.run, p, supply); },
                                    1),
                                Seconds([&] { SuggestFor(d, supply); }, 2)};
                            for (int k = 0; k < 3; ++k)
                                if (t[k] > slowest[k]) {
                                    slowest[k] = t[k];
                                    worst[k] = {d, g, p};
                                }
                        }
    }
    return worst[what];
}

std::string SupplyLabel(const SlowestSupply& w)
{
    return w.design.label + ", " + Regulators(w.regulator).regulator->name;
}

void BM_SupplyCheckWorstOfSweep(benchmark::State& state)
{
    const SlowestSupply& w = WorstSupply(0);
    const Supply& supply = Regulators(w.regulator);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            BuildSupply(w.design.circuit, w.design.run, w.parts, supply).losses);
    state.SetLabel(SupplyLabel(w));
}
BENCHMARK(BM_SupplyCheckWorstOfSweep)->Unit(benchmark::kMicrosecond);

void BM_LoadCharacteristicWorstOfSweep(benchmark::State& state)
{
    const SlowestSupply& w = WorstSupply(1);
    const Supply& supply = Regulators(w.regulator);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            ComputeLoadCharacteristic(w.design.circuit, w.design.run, w.parts, supply)
                .dropoutCurrent);
    state.SetLabel(SupplyLabel(w));
}
BENCHMARK(BM_LoadCharacteristicWorstOfSweep)->Unit(benchmark::kMillisecond);

void BM_SuggestSupplyWorstOfSweep(benchmark::State& state)
{
    const SlowestSupply& w = WorstSupply(2);
    const Supply& supply = Regulators(w.regulator);
    for (auto _ : state)
        benchmark::DoNotOptimize(SuggestFor(w.design, supply).suggestion.S);
    state.SetLabel(SupplyLabel(w));
}
BENCHMARK(BM_SuggestSupplyWorstOfSweep)->Unit(benchmark::kMillisecond);

// The same sweep of the suggestion with a regulator at wide mains, −15 % and +15 %: the low
// corner asks for higher voltages, the high one puts more of them beyond the input limit.
void BM_SuggestSupplyWideMainsWorstOfSweep(benchmark::State& state)
{
    static Design worst;
    static int regulator = 0;
    static bool swept = false;
    auto wide = [](int g) {
        Supply s = Regulators(g);
        s.mains = {15, 15};
        return s;
    };
    if (!swept) {
        swept = true;
        double slowest = 0;
        for (int c = 0; c < 4; ++c)
            for (const char* U0 : {"5", "12", "48", "300"})
                for (const char* I0 : {"0,05", "1", "10"})
                    for (const char* Kp0 : {"0,005", "0,05", "0,3"})
                        for (int g = 0; g < 4; ++g) {
                            const Design d = Run(c, U0, I0, Kp0);
                            const Supply supply = wide(g);
                            const double t = Seconds([&] { SuggestFor(d, supply); }, 2);
                            if (t > slowest) {
                                slowest = t;
                                worst = d;
                                regulator = g;
                            }
                        }
    }
    const Supply supply = wide(regulator);
    for (auto _ : state)
        benchmark::DoNotOptimize(SuggestFor(worst, supply).suggestion.S);
    state.SetLabel(worst.label + ", " + supply.regulator->name + ", mains −15 % +15 %");
}
BENCHMARK(BM_SuggestSupplyWideMainsWorstOfSweep)->Unit(benchmark::kMillisecond);

}  // namespace
