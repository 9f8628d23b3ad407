// SPDX-License-Identifier: GPL-3.0-or-later
// The design check by simulation: one whole check (steady state, figures, switch-on period,
// both corners) and the exact design, at the main window's initial design of each circuit,
// and at the slowest point of a sweep over the range (Rn·C/T 0.05..5000, Rtr/Rn 1e-4..1,
// F 1 Hz..10 kHz, the drop 0..30 % of the peak). The sweep's point is given in the label, the
// most iterations each kind of solve used over it in the counters. Each also with a load that
// draws a constant current, the resistor's U0/Rn, in place of the resistor.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "fakes/rectifier_fake.h"
#include "numfield/numfield.h"
#include "rectifier/rectifier.h"
#include "simulation/simulate.h"

namespace {

using namespace zelmarith;

struct Design {
    Circuit circuit;
    SimulationParameters p;
    double U0, Kp0;
    std::string label;
};

// The design the calculation gives for the window's initial entries.
Design Initial(int scheme)
{
    SetDecimalSeparator(',');
    fake::FakeRectifierView view;
    view.logging = false;
    view.controls.scheme = scheme;
    view.run();
    const RectifierQuantities& q = CurrentRectifierQuantities();
    return {CircuitFromIndex(scheme), {q.U2hh, q.Rtr, q.DUpr, q.C0, q.Rn, q.F}, q.U0, q.Kp0, ""};
}

// The best of a few runs in the thread's processor time: the machine is shared.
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

// The design with a load that draws the current the resistor draws at U0.
SimulationParameters CurrentLoad(SimulationParameters p, double U0)
{
    p.load = LoadKind::ConstantCurrent;
    p.IL = U0 / p.Rn;
    return p;
}

// The most iterations of each kind of solve over the sweep: the check and the exact design,
// then both with the current load.
SolverStats sweepStats[4];
bool sweepConverged[4] = {true, true, true, true};
int sweepOverloaded = 0;  // designs of the sweep that the current load draws to 0

// The slowest point of the sweep for the check (exact = false) or the exact design, with the
// resistor or the current load.
const Design& Worst(bool exact, bool current = false)
{
    static Design worst[4];
    static bool swept = false;
    if (!swept) {
        swept = true;
        double slowest[4] = {0, 0, 0, 0};
        const double sqrt2 = std::sqrt(2.0);
        for (int c = 0; c < 4; ++c)
            for (double rnct : {0.05, 0.2, 1.0, 10.0, 100.0, 1000.0, 5000.0})
                for (double rtr : {1e-4, 1e-3, 1e-2, 0.1, 1.0})
                    for (double F : {1.0, 50.0, 1e4})
                        for (double drop : {0.0, 0.05, 0.3}) {
                            const double U2hh = 12, Rn = 13;
                            Design d{
                                CircuitFromIndex(c),
                                {U2hh, rtr * Rn, drop * sqrt2 * U2hh, rnct / (F * Rn) * 1e6, Rn, F},
                                0,
                                0,
                                ""};
                            const SimulationResult r = SimulateRectifier(d.circuit, d.p, 0);
                            const SimulationFigures& f = r.figures;
                            // the exact design of 5 % more voltage and 5 % less ripple
                            d.U0 = 1.05 * f.U0;
                            d.Kp0 = 0.95 * f.Kp;
                            char label[160];
                            std::snprintf(label, sizeof label,
                                          "circuit %d, Rn*C/T %g, Rtr/Rn %g, F %g Hz, drop %g", c,
                                          rnct, rtr, F, drop);
                            d.label = label;
                            const ExactDesign e =
                                SolveExactDesign(d.circuit, d.p, Given::Ripple, d.U0, d.Kp0);
                            sweepStats[0].merge(r.stats);
                            sweepStats[1].merge(e.stats);
                            sweepConverged[0] = sweepConverged[0] && r.converged;
                            sweepConverged[1] = sweepConverged[1] && e.converged;
                            const double t[2] = {
                                Seconds([&] { SimulateRectifier(d.circuit, d.p, 0); }, 3),
                                Seconds(
                                    [&] {
                                        SolveExactDesign(d.circuit, d.p, Given::Ripple, d.U0,
                                                         d.Kp0);
                                    },
                                    2)};
                            for (int k = 0; k < 2; ++k)
                                if (t[k] > slowest[k]) {
                                    slowest[k] = t[k];
                                    worst[k] = d;
                                }
                            Design dc = d;
                            dc.p = CurrentLoad(d.p, f.U0);
                            const SimulationResult rc = SimulateRectifier(dc.circuit, dc.p, 0);
                            if (!rc.ok) {
                                ++sweepOverloaded;
                                continue;
                            }
                            dc.U0 = 1.05 * rc.figures.U0;
                            dc.Kp0 = 0.95 * rc.figures.Kp;
                            const ExactDesign ec =
                                SolveExactDesign(dc.circuit, dc.p, Given::Ripple, dc.U0, dc.Kp0);
                            sweepStats[2].merge(rc.stats);
                            sweepStats[3].merge(ec.stats);
                            sweepConverged[2] = sweepConverged[2] && rc.converged;
                            sweepConverged[3] = sweepConverged[3] && ec.converged;
                            const double tc[2] = {
                                Seconds([&] { SimulateRectifier(dc.circuit, dc.p, 0); }, 3),
                                Seconds(
                                    [&] {
                                        SolveExactDesign(dc.circuit, dc.p, Given::Ripple, dc.U0,
                                                         dc.Kp0);
                                    },
                                    2)};
                            for (int k = 0; k < 2; ++k)
                                if (tc[k] > slowest[2 + k]) {
                                    slowest[2 + k] = tc[k];
                                    worst[2 + k] = dc;
                                }
                        }
    }
    return worst[(current ? 2 : 0) + (exact ? 1 : 0)];
}

void BM_Check(benchmark::State& state)
{
    const Design d = Initial(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(SimulateRectifier(d.circuit, d.p, 0).figures.U0);
}
BENCHMARK(BM_Check)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// With the two periods of waveforms the window plots.
void BM_CheckWithWaveforms(benchmark::State& state)
{
    const Design d = Initial(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(SimulateRectifier(d.circuit, d.p, 400).waveforms.output.data());
}
BENCHMARK(BM_CheckWithWaveforms)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

void BM_ExactDesign(benchmark::State& state)
{
    const Design d = Initial(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(SolveExactDesign(d.circuit, d.p, Given::Ripple, d.U0, d.Kp0).U2hh);
}
BENCHMARK(BM_ExactDesign)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// The same with a load that draws the run's I0 at every instant, as a regulator does.
void BM_CheckCurrentLoad(benchmark::State& state)
{
    Design d = Initial(static_cast<int>(state.range(0)));
    d.p = CurrentLoad(d.p, d.U0);
    for (auto _ : state)
        benchmark::DoNotOptimize(SimulateRectifier(d.circuit, d.p, 0).figures.U0);
}
BENCHMARK(BM_CheckCurrentLoad)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

void BM_ExactDesignCurrentLoad(benchmark::State& state)
{
    Design d = Initial(static_cast<int>(state.range(0)));
    d.p = CurrentLoad(d.p, d.U0);
    for (auto _ : state)
        benchmark::DoNotOptimize(SolveExactDesign(d.circuit, d.p, Given::Ripple, d.U0, d.Kp0).U2hh);
}
BENCHMARK(BM_ExactDesignCurrentLoad)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// The sweep's most iterations of each kind, as counters; "converged" is 1 if every solve did.
void Count(benchmark::State& state, bool exact, bool current = false)
{
    const int k = (current ? 2 : 0) + (exact ? 1 : 0);
    const SolverStats& s = sweepStats[k];
    state.counters["segments"] = s.segments;
    state.counters["steady"] = s.steadyStateSteps;
    state.counters["doubler"] = s.doublerSteps;
    state.counters["halvings"] = s.doublerHalvings;
    state.counters["switching"] = s.switchingSteps;
    state.counters["scan"] = s.scanHalvings;
    if (exact) {
        state.counters["emf"] = s.emfSteps;
        state.counters["capacitance"] = s.capacitanceSteps;
    }
    state.counters["converged"] = sweepConverged[k] ? 1 : 0;
    if (current)
        state.counters["overloaded"] = sweepOverloaded;
}

void BM_CheckWorstOfSweep(benchmark::State& state)
{
    const Design& d = Worst(false);
    for (auto _ : state)
        benchmark::DoNotOptimize(SimulateRectifier(d.circuit, d.p, 0).figures.U0);
    state.SetLabel(d.label);
    Count(state, false);
}
BENCHMARK(BM_CheckWorstOfSweep)->Unit(benchmark::kMicrosecond);

void BM_ExactDesignWorstOfSweep(benchmark::State& state)
{
    const Design& d = Worst(true);
    for (auto _ : state)
        benchmark::DoNotOptimize(SolveExactDesign(d.circuit, d.p, Given::Ripple, d.U0, d.Kp0).U2hh);
    state.SetLabel(d.label);
    Count(state, true);
}
BENCHMARK(BM_ExactDesignWorstOfSweep)->Unit(benchmark::kMicrosecond);

void BM_CheckCurrentLoadWorstOfSweep(benchmark::State& state)
{
    const Design& d = Worst(false, true);
    for (auto _ : state)
        benchmark::DoNotOptimize(SimulateRectifier(d.circuit, d.p, 0).figures.U0);
    state.SetLabel(d.label);
    Count(state, false, true);
}
BENCHMARK(BM_CheckCurrentLoadWorstOfSweep)->Unit(benchmark::kMicrosecond);

void BM_ExactDesignCurrentLoadWorstOfSweep(benchmark::State& state)
{
    const Design& d = Worst(true, true);
    for (auto _ : state)
        benchmark::DoNotOptimize(SolveExactDesign(d.circuit, d.p, Given::Ripple, d.U0, d.Kp0).U2hh);
    state.SetLabel(d.label);
    Count(state, true, true);
}
BENCHMARK(BM_ExactDesignCurrentLoadWorstOfSweep)->Unit(benchmark::kMicrosecond);

}  // namespace
