// SPDX-License-Identifier: GPL-3.0-or-later
// The exports that the window makes on a click: the netlist (with the engine's run it starts
// from) and the waveforms' CSV at the plot's resolution.
#include <benchmark/benchmark.h>

#include "spice/csv.h"
#include "spice/netlist.h"

namespace {

using namespace zelmarith;

void BM_SpiceNetlist(benchmark::State& state)
{
    NetlistDesign d;
    d.circuit = static_cast<Circuit>(state.range(0));
    d.p = {12.0, 0.91, 1.0, 1846.156, 13.0, 50.0};
    for (auto _ : state)
        benchmark::DoNotOptimize(SpiceNetlist(d));
}
BENCHMARK(BM_SpiceNetlist)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

void BM_WaveformsCsv(benchmark::State& state)
{
    const WaveformsCsvHeader kHeader = {"time, ms", "output voltage, V", "diode current, A",
                                        "winding current, A"};
    const SimulationWaveforms w =
        SimulateRectifier(Circuit::Bridge, {12.0, 0.91, 1.0, 1846.156, 13.0, 50.0}, 400).waveforms;
    for (auto _ : state)
        benchmark::DoNotOptimize(WaveformsCsv(w, kHeader));
}
BENCHMARK(BM_WaveformsCsv)->Unit(benchmark::kMicrosecond);

}  // namespace
