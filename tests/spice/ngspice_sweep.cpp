// SPDX-License-Identifier: GPL-3.0-or-later
// A sweep of the window's range through the netlist and ngspice, run by hand (not a test: it
// takes minutes): every circuit at U0 of 5 V to 100 kV, I0 from 0 (loads up to 1e11 Ω) to
// 10 A, Rtr estimated or entered from 1e-3 Ω, two ripples and two drops. Designs the window
// refuses are passed over. Prints every run that fails or disagrees, the count of each, and
// the worst difference of each quantity with its design.
//
//   spice_ngspice_sweep [-j JOBS] [-k DIR] [-c CIRCUIT] [-n PART] [-e FILE] [-t SHARE]
// CIRCUIT 0..3 runs that circuit alone; DIR keeps the netlists; PART runs the designs whose
// names hold it, and prints their figures; -e FILE writes the netlists and the engine's
// figures into FILE, a line a design with whether its solves converged and the most segments
// of one propagation, and runs nothing; SHARE (0 to 1) of Rtr is the diodes' slopes (rT), as
// in a design as built.
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "ngspice_support.h"

using namespace zelmarith;
using namespace zelmarith::spicetest;

int main(int argc, char** argv)
{
    int jobs = 3;
    int only = -1;
    std::string keep, match;
    FILE* figures = nullptr;
    double slope = 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "-j"))
            jobs = std::max(1, std::atoi(argv[i + 1]));
        else if (!std::strcmp(argv[i], "-k"))
            keep = argv[i + 1];
        else if (!std::strcmp(argv[i], "-c"))
            only = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "-n"))
            match = argv[i + 1];
        else if (!std::strcmp(argv[i], "-t"))
            slope = std::atof(argv[i + 1]);
        else if (!std::strcmp(argv[i], "-e"))
            figures = std::fopen(argv[i + 1], "w");
    }
    if (!OnPath("ngspice")) {
        std::puts("ngspice is not on PATH");
        return 77;
    }
    SetDecimalSeparator('.');

    std::vector<WindowEntries> entries;
    for (Circuit c : {Circuit::SinglePhase, Circuit::TwoPhase, Circuit::Bridge, Circuit::Doubling})
        if (only < 0 || CircuitIndex(c) == only)
            for (double u0 : {5.0, 12.0, 48.0, 230.0, 1e3, 1e4, 1e5})
                for (double i0 : {0.0, 1e-3, 0.1, 1.0, 10.0})
                    for (double rtr : {-1.0, 1e-3, 1e-2, 0.1, 1.0, 10.0, 100.0, 1e4})
                        for (double kp : {0.01, 0.1})
                            for (double du : {0.7, 1.0}) {
                                WindowEntries e{c, u0, i0, du, kp, std::nullopt};
                                if (rtr > 0)
                                    e.rtr = rtr;
                                entries.push_back(e);
                            }

    struct Run {
        std::string name;
        NetlistDesign design;
        NgspiceRun run;
        SpiceMeasures measures;
    };
    std::vector<Run> runs;
    int refused = 0;
    for (const WindowEntries& e : entries) {
        const std::optional<NetlistDesign> d = WindowDesign(e);
        if (!d) {
            ++refused;
            continue;
        }
        if (!match.empty() && EntriesName(e).find(match) == std::string::npos)
            continue;
        Run r{EntriesName(e), *d, {}, {}};
        // the diodes' share of Rtr, as the parts page's diode gives it
        r.design.rT = slope * d->p.Rtr / Topology(d->circuit).diodesInSeries;
        r.design.p.rT = r.design.rT;
        runs.push_back(r);
    }

    fs::path dir;
    if (!keep.empty()) {
        dir = keep;
        fs::create_directories(dir);
    } else {
        char pattern[] = "/tmp/zelmarith-sweep-XXXXXX";
        if (!::mkdtemp(pattern))
            return 1;
        dir = pattern;
    }
    std::vector<bool> written(runs.size());
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const SpiceNetlistResult n = SpiceNetlist(runs[i].design);
        written[i] = !n.error;
        if (n.error)
            std::printf("%-44s netlist refused: %s\n", runs[i].name.c_str(),
                        NetlistErrorMessage(*n.error).c_str());
        else
            std::ofstream(dir / (runs[i].name + ".cir"), std::ios::binary) << n.netlist;
    }

    if (figures) {
        for (std::size_t i = 0; i < runs.size(); ++i) {
            const SimulationResult engine =
                SimulateRectifier(runs[i].design.circuit, runs[i].design.p, 0);
            std::fprintf(figures, "%s", runs[i].name.c_str());
            for (const SpiceComparison& row : CompareWithEngine(engine.figures, {}))
                std::fprintf(figures, " %.17g", row.engine);
            std::fprintf(figures, " converged %d segments %d\n", engine.converged ? 1 : 0,
                         engine.stats.segments);
        }
        std::fclose(figures);
        return 0;
    }

    std::size_t next = 0;
    std::mutex mutex;
    std::vector<std::thread> workers;
    for (int w = 0; w < jobs; ++w)
        workers.emplace_back([&] {
            for (;;) {
                std::size_t i;
                {
                    const std::lock_guard lock(mutex);
                    while (next < runs.size() && !written[next])
                        ++next;
                    if (next == runs.size())
                        return;
                    i = next++;
                }
                runs[i].run = RunNgspice(dir / (runs[i].name + ".cir"));
                runs[i].measures = ParseSpiceOutput(runs[i].run.output);
            }
        });
    for (std::thread& t : workers)
        t.join();

    struct Worst {
        double difference = 0;
        std::string name;
    };
    std::map<std::string, Worst> worst;
    std::vector<std::string> order;
    int failed = 0, disagreeing = 0, ran = 0;
    double slowest = 0;
    std::string slowestName;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (!written[i])
            continue;
        ++ran;
        const Run& r = runs[i];
        if (r.run.seconds > slowest) {
            slowest = r.run.seconds;
            slowestName = r.name;
        }
        const SimulationResult engine = SimulateRectifier(r.design.circuit, r.design.p, 0);
        if (!match.empty()) {
            std::printf("%s\n", r.name.c_str());
            for (const SpiceComparison& row : CompareWithEngine(engine.figures, r.measures))
                std::printf("  %-12s engine %-14.8g ngspice %-14.8g difference %+.2e\n", row.name,
                            row.engine, row.spice.value_or(NAN), row.difference.value_or(NAN));
        }
        if (r.run.status != 0 || !r.measures.complete()) {
            ++failed;
            std::string cause;
            std::size_t start = 0;
            while (start < r.run.output.size()) {
                std::size_t end = r.run.output.find('\n', start);
                if (end == std::string::npos)
                    end = r.run.output.size();
                const std::string line = r.run.output.substr(start, end - start);
                if (cause.empty() && (line.find("rror") != std::string::npos ||
                                      line.find("too small") != std::string::npos))
                    cause = line;
                start = end + 1;
            }
            std::printf("%-44s FAILS (exit %d): %s\n", r.name.c_str(), r.run.status, cause.c_str());
            continue;
        }
        bool agrees = true;
        std::string line;
        for (const SpiceComparison& row : CompareWithEngine(engine.figures, r.measures)) {
            const double d = std::abs(row.difference.value_or(INFINITY));
            if (!worst.count(row.name))
                order.push_back(row.name);
            Worst& w = worst[row.name];
            if (d >= w.difference)
                w = {d, r.name};
            char cell[64];
            std::snprintf(cell, sizeof cell, " %s %+.1e", row.name, row.difference.value_or(NAN));
            line += cell;
            agrees = agrees && row.agrees;
        }
        if (!agrees) {
            ++disagreeing;
            std::printf("%-44s DISAGREES:%s\n", r.name.c_str(), line.c_str());
        }
    }
    std::printf("\n%zu entries, %d refused by the window, %d netlists run: %d fail, %d disagree\n",
                entries.size(), refused, ran, failed, disagreeing);
    for (const std::string& name : order)
        std::printf("worst %-12s %.2e  %s\n", name.c_str(), worst[name].difference,
                    worst[name].name.c_str());
    std::printf("slowest run %.2f s  %s\n", slowest, slowestName.c_str());
    if (keep.empty())
        fs::remove_all(dir);
    return failed + disagreeing > 0 ? 1 : 0;
}
