// SPDX-License-Identifier: GPL-3.0-or-later
// The netlists of all four circuits run by the real ngspice: its figures against the engine's
// (U0 to 1e-3, the others to 1e-2), and designs at the ends of the range that it must still
// run to the end and measure, their U0 still to 1e-3. Prints each run's time and differences.
// Exits with 77 when ngspice is not on PATH.
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <mutex>
#include <numbers>
#include <thread>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include "ngspice_support.h"

namespace zelmarith {
namespace {

namespace fs = std::filesystem;
using namespace spicetest;

class NgspiceTest : public ::testing::Test {
protected:
    // ZELMARITH_SPICE_KEEP=DIR keeps the netlists there, to run them by hand.
    static void SetUpTestSuite()
    {
        if (const char* keep = std::getenv("ZELMARITH_SPICE_KEEP")) {
            dir_ = keep;
            fs::create_directories(dir_);
            keep_ = true;
            return;
        }
        char pattern[] = "/tmp/zelmarith-spice-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    static void TearDownTestSuite()
    {
        if (!keep_)
            fs::remove_all(dir_);
    }

    // Writes the design's netlist, runs it and reads what ngspice printed.
    static SpiceMeasures Simulate(const std::string& name, const NetlistDesign& design)
    {
        const SpiceNetlistResult netlist = SpiceNetlist(design);
        EXPECT_FALSE(netlist.error) << name;
        const fs::path file = dir_ / (name + ".cir");
        std::ofstream(file, std::ios::binary) << netlist.netlist;
        const NgspiceRun run = RunNgspice(file);
        EXPECT_EQ(run.status, 0) << name << ":\n" << run.output;
        SpiceMeasures m = ParseSpiceOutput(run.output);
        std::printf("%-22s ngspice %.2f s (analysis %.2f s)\n", name.c_str(), run.seconds,
                    m.analysisSeconds.value_or(-1));
        if (!m.complete())
            ADD_FAILURE() << name << ": measures missing; ngspice printed:\n" << run.output;
        return m;
    }

    static fs::path dir_;
    static bool keep_;
};

fs::path NgspiceTest::dir_;
bool NgspiceTest::keep_ = false;

const SimulationParameters kDesign{12.0, 0.91, 1.0, 1846.156, 13.0, 50.0};

// A design whose load draws IL at every instant in place of its resistor.
SimulationParameters CurrentLoad(SimulationParameters p, double IL)
{
    p.load = LoadKind::ConstantCurrent;
    p.IL = IL;
    return p;
}

struct AgreementCase {
    const char* name;
    Circuit circuit;
    SimulationParameters p;
    double rT;
};

// The example design in every circuit, the slope's split of Rtr (half of it the diodes' in the
// bridge and the doubler, where a blocked diode sees the conducting ones' rT·i), and a load
// that draws a constant current in every circuit.
const AgreementCase kAgreement[] = {
    {"single", Circuit::SinglePhase, kDesign, 0},
    {"twophase", Circuit::TwoPhase, kDesign, 0},
    {"bridge", Circuit::Bridge, kDesign, 0},
    {"doubling", Circuit::Doubling, kDesign, 0},
    {"single_slope", Circuit::SinglePhase, {230, 4.0, 0.7, 470, 200, 60}, 0.5},
    {"twophase_slope", Circuit::TwoPhase, {9, 0.3, 0.45, 10000, 2.5, 50}, 0.1},
    {"bridge_light", Circuit::Bridge, {24, 2.2, 0.9, 220, 100, 50}, 0},
    {"doubling_heavy", Circuit::Doubling, {115, 1.5, 1.1, 4700, 20, 50}, 0},
    {"bridge_slope", Circuit::Bridge, kDesign, 0.91 / 4},
    {"doubling_slope", Circuit::Doubling, kDesign, 0.91 / 2},
    {"single_current", Circuit::SinglePhase, CurrentLoad(kDesign, 0.8), 0},
    {"twophase_current", Circuit::TwoPhase, CurrentLoad(kDesign, 0.9), 0},
    {"bridge_current", Circuit::Bridge, CurrentLoad(kDesign, 0.887), 0.91 / 4},
    {"doubling_current", Circuit::Doubling, CurrentLoad(kDesign, 1.2), 0.91 / 2},
    // as built at I0 = 0 with Rtr entered: slopes of 2.5 mΩ against a load of 5 MΩ, which
    // stopped with "Timestep too small" while they were resistors
    {"bridge_slope_Rn_5e6",
     Circuit::Bridge,
     {6.436692032947287 / std::numbers::sqrt2, 0.01, 0.7, 0.048, 5e6, 50},
     0.0025},
};

TEST_F(NgspiceTest, AgreesWithTheEngine)
{
    for (const AgreementCase& c : kAgreement) {
        NetlistDesign d;
        d.circuit = c.circuit;
        d.p = c.p;
        d.rT = c.rT;
        // text that SPICE would read, were it to leave its comment lines
        d.title = std::string(c.name) + " — Блок живлення\n.end\n+ 1 ; $ *#quit";
        d.inputLines = {"U2hh = 12 В", ".tran 1 2\r\n.end", "*#quit"};
        d.date = "2025-01-31";
        const SpiceMeasures m = Simulate(c.name, d);
        SimulationParameters p = c.p;
        p.rT = c.rT;
        const SimulationResult engine = SimulateRectifier(c.circuit, p, 0);
        ASSERT_TRUE(engine.ok) << c.name;
        for (const SpiceComparison& row : CompareWithEngine(engine.figures, m)) {
            std::printf("  %-12s engine %-14.8g ngspice %-14.8g difference %+.2e\n", row.name,
                        row.engine, row.spice.value_or(NAN), row.difference.value_or(NAN));
            EXPECT_TRUE(row.agrees) << c.name << " " << row.name << ": engine " << row.engine
                                    << ", ngspice " << row.spice.value_or(NAN);
        }
    }
}

// The ends of the range: mains of 1 Hz and 10 kHz, a winding or a load of 1e-4 Ω.
TEST_F(NgspiceTest, RunsExtremeDesigns)
{
    struct Extreme {
        const char* name;
        Circuit circuit;
        SimulationParameters p;
    };
    const Extreme extremes[] = {
        {"bridge_1Hz", Circuit::Bridge, {12, 0.91, 1, 1846.156, 13, 1}},
        {"doubling_10kHz", Circuit::Doubling, {12, 0.91, 1, 1846.156, 13, 10000}},
        {"twophase_Rtr_1e-4", Circuit::TwoPhase, {12, 1e-4, 1, 1846.156, 13, 50}},
        {"single_Rn_1e-4", Circuit::SinglePhase, {12, 0.91, 1, 1846.156, 1e-4, 50}},
        {"bridge_Rtr_Rn_1e-4", Circuit::Bridge, {12, 1e-4, 1, 1846.156, 1, 50}},
    };
    for (const Extreme& e : extremes) {
        NetlistDesign d;
        d.circuit = e.circuit;
        d.p = e.p;
        const SpiceMeasures m = Simulate(e.name, d);
        const SimulationResult engine = SimulateRectifier(e.circuit, e.p, 0);
        const auto rows = CompareWithEngine(engine.figures, m);
        for (const SpiceComparison& row : rows)
            std::printf("  %-12s engine %-14.8g ngspice %-14.8g difference %+.2e\n", row.name,
                        row.engine, row.spice.value_or(NAN), row.difference.value_or(NAN));
        // The mean holds even where a step far longer than Rtr·C overshoots a peak.
        EXPECT_TRUE(rows[0].agrees)
            << e.name << ": U0 " << rows[0].engine << ", ngspice " << rows[0].spice.value_or(NAN);
    }
}

// Designs as the main window computes them (its ripple given, Rtr estimated or entered),
// through the netlist and ngspice: low emfs with a large drop, where the diodes conduct for a
// short part of the period; ordinary designs; loads of 1e10 Ω and more, where nothing but the
// load may load the output; and Rtr entered far below the estimate, I0 down to 0. Every run
// must end and every figure agree with the engine. spice_ngspice_sweep, run by hand, sweeps
// the whole range.
TEST_F(NgspiceTest, GridOfDesignsAgrees)
{
    std::vector<WindowEntries> grid;
    for (double u0 : {4.0, 5.0, 6.0})
        for (double i0 : {0.1, 1.0, 5.0})
            grid.push_back({Circuit::Bridge, u0, i0, 1.0, 0.1, std::nullopt});
    for (double i0 : {0.1, 1.0, 5.0})
        grid.push_back({Circuit::Doubling, 5, i0, 1.0, 0.1, std::nullopt});
    for (Circuit c :
         {Circuit::SinglePhase, Circuit::TwoPhase, Circuit::Bridge, Circuit::Doubling}) {
        grid.push_back({c, 5, 1, 1.0, 0.1, std::nullopt});
        grid.push_back({c, 12, 1, 1.0, 0.01, std::nullopt});
        grid.push_back({c, 230, 0.5, 0.7, 0.05, std::nullopt});
        grid.push_back({c, 2e4, 1e-6, 1.0, 0.1, std::nullopt});  // Rn = 1e10 Ω
        grid.push_back({c, 1e6, 1e-6, 1.0, 0.1, std::nullopt});  // Rn = 5e11 Ω
    }
    // Rtr entered, far below the estimate, and I0 = 0: the diodes conduct for a sliver of the
    // period, their current rising within Rtr·C, shorter than a step. These stopped with
    // "Timestep too small" (the bridges) or were off by up to 48 % in the diode's peak.
    grid.push_back({Circuit::Bridge, 230, 1, 1.0, 0.1, 0.01});
    grid.push_back({Circuit::Bridge, 230, 1e-3, 1.0, 0.1, 10.0});
    grid.push_back({Circuit::Bridge, 230, 0, 1.0, 0.1, 1.0});
    grid.push_back({Circuit::Doubling, 48, 1e-3, 1.0, 0.01, 1e-3});
    grid.push_back({Circuit::SinglePhase, 5, 0, 0.7, 0.01, 0.01});
    grid.push_back({Circuit::Bridge, 1e3, 0, 1.0, 0.1, 1e4});  // Rn = 1e9 Ω
    // Rn/Rtr of 5e9 and 1e12, where the engine's diodes switched back and forth by rounding
    // until its segment cap, U0 off by 14 % and 7 %.
    grid.push_back({Circuit::Bridge, 5, 0, 1.0, 0.1, 1e-3});
    grid.push_back({Circuit::Doubling, 1e3, 0, 1.0, 0.1, 1e-3});

    SetDecimalSeparator('.');
    struct Run {
        std::string name;
        NetlistDesign design;
        SpiceMeasures measures;
        NgspiceRun run;
    };
    std::vector<Run> runs;
    for (const WindowEntries& g : grid) {
        const std::string name = "grid_" + EntriesName(g);
        const std::optional<NetlistDesign> d = WindowDesign(g);
        ASSERT_TRUE(d) << name << ": the window refuses it";
        runs.push_back({name, *d, {}, {}});
    }

    // In parallel, a few at a time: each run takes a second or so.
    for (Run& r : runs) {
        const SpiceNetlistResult netlist = SpiceNetlist(r.design);
        ASSERT_FALSE(netlist.error) << r.name;
        std::ofstream(dir_ / (r.name + ".cir"), std::ios::binary) << netlist.netlist;
    }
    std::size_t next = 0;
    std::mutex mutex;
    std::vector<std::thread> workers;
    for (int w = 0; w < 4; ++w)
        workers.emplace_back([&] {
            for (;;) {
                Run* r = nullptr;
                {
                    const std::lock_guard lock(mutex);
                    if (next == runs.size())
                        return;
                    r = &runs[next++];
                }
                r->run = RunNgspice(dir_ / (r->name + ".cir"));
                r->measures = ParseSpiceOutput(r->run.output);
            }
        });
    for (std::thread& t : workers)
        t.join();

    int agreeing = 0;
    for (const Run& r : runs) {
        const SimulationResult engine = SimulateRectifier(r.design.circuit, r.design.p, 0);
        EXPECT_TRUE(engine.converged) << r.name;
        EXPECT_EQ(r.run.status, 0) << r.name << ":\n" << r.run.output;
        bool agrees = r.run.status == 0 && r.measures.complete();
        std::printf("%-34s ngspice %.2f s", r.name.c_str(), r.run.seconds);
        for (const SpiceComparison& row : CompareWithEngine(engine.figures, r.measures)) {
            std::printf(" %s %+.1e", row.name, row.difference.value_or(NAN));
            EXPECT_TRUE(row.agrees) << r.name << " " << row.name << ": engine " << row.engine
                                    << ", ngspice " << row.spice.value_or(NAN);
            agrees = agrees && row.agrees;
        }
        std::printf("\n");
        agreeing += agrees ? 1 : 0;
    }
    std::printf("%d of %zu designs agree\n", agreeing, runs.size());
}

}  // namespace
}  // namespace zelmarith

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (!zelmarith::spicetest::OnPath("ngspice")) {
        std::puts("SKIP: ngspice is not installed (Debian package ngspice)");
        return 77;
    }
    return RUN_ALL_TESTS();
}
