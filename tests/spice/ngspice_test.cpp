// SPDX-License-Identifier: GPL-3.0-or-later
// The netlists of all four circuits run by the real ngspice: its figures against the engine's
// (U0 to 1e-3, the others to 1e-2), and designs at the ends of the range that it must still
// run to the end and measure, their U0 still to 1e-3. Prints each run's time and differences.
// Exits with 77 when ngspice is not on PATH.
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include "spice/measures.h"
#include "spice/netlist.h"

namespace zelmarith {
namespace {

namespace fs = std::filesystem;

bool OnPath(const std::string& program)
{
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "";
    std::size_t start = 0;
    while (start <= dirs.size()) {
        const std::size_t end = std::min(dirs.find(':', start), dirs.size());
        const fs::path candidate = fs::path(dirs.substr(start, end - start)) / program;
        if (end > start && ::access(candidate.c_str(), X_OK) == 0)
            return true;
        start = end + 1;
    }
    return false;
}

std::string ShellQuoted(const std::string& s)
{
    std::string out = "'";
    for (char c : s)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

struct NgspiceRun {
    int status = -1;
    std::string output;
    double seconds = 0;
};

// The netlist run as the window runs it: NgspiceCommand's program, arguments and environment.
NgspiceRun RunNgspice(const fs::path& file)
{
    const SpiceCommand c = NgspiceCommand(file.string());
    std::string line = "env";
    for (const auto& [name, value] : c.environment)
        line += " " + name + "=" + ShellQuoted(value);
    line += " " + c.program;
    for (const std::string& a : c.arguments)
        line += " " + ShellQuoted(a);
    line += " 2>&1";
    NgspiceRun run;
    const auto start = std::chrono::steady_clock::now();
    FILE* pipe = ::popen(line.c_str(), "r");
    if (!pipe)
        return run;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        run.output.append(buffer, n);
    const int status = ::pclose(pipe);
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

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

}  // namespace
}  // namespace zelmarith

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (!zelmarith::OnPath("ngspice")) {
        std::puts("SKIP: ngspice is not installed (Debian package ngspice)");
        return 77;
    }
    return RUN_ALL_TESTS();
}
