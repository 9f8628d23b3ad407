// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the ngspice test and the sweep share: ngspice run as the window runs it, and a design
// as the main window computes it from its entries.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/wait.h>

#include "fakes/rectifier_fake.h"
#include "numfield/numfield.h"
#include "rectifier/rectifier.h"
#include "spice/measures.h"
#include "spice/netlist.h"

namespace zelmarith::spicetest {

namespace fs = std::filesystem;

inline bool OnPath(const std::string& program)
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

inline std::string ShellQuoted(const std::string& s)
{
    std::string out = "'";
    for (char c : s)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

inline std::string Text(double v)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.15g", v);
    return buffer;
}

struct NgspiceRun {
    int status = -1;
    std::string output;
    double seconds = 0;
};

// The netlist run as the window runs it: NgspiceCommand's program, arguments and environment.
inline NgspiceRun RunNgspice(const fs::path& file)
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

// The main window's entries (the ripple given; Rtr entered where rtr is set, else estimated).
struct WindowEntries {
    Circuit circuit;
    double U0, I0, DUpr, Kp0;
    std::optional<double> rtr;
    double F = 50;
};

// The design the window's run leaves, as the check window takes it; none where the run shows
// an error (the window then has no design to check). Expects "." as the decimal separator.
inline std::optional<NetlistDesign> WindowDesign(const WindowEntries& e)
{
    fake::FakeRectifierView view;
    view.logging = false;
    view.controls.scheme = CircuitIndex(e.circuit);
    view.controls.rtrEntered = e.rtr.has_value();
    view.setText(RectifierField::EditU0, Text(e.U0));
    view.setText(RectifierField::EditI0, Text(e.I0));
    view.setText(RectifierField::EditDUpr, Text(e.DUpr));
    view.setText(RectifierField::EditKp0, Text(e.Kp0));
    view.setText(RectifierField::EditF, Text(e.F));
    if (e.rtr)
        view.setText(RectifierField::EditRtr, Text(*e.rtr));
    view.run();
    if (view.shownError())
        return std::nullopt;
    const RectifierQuantities& q = CurrentRectifierQuantities();
    NetlistDesign d;
    d.circuit = e.circuit;
    d.p = {q.U2hh, q.Rtr, q.DUpr, q.C0, q.Rn, q.F};
    return d;
}

// A short name of the entries, for a file and a line of output.
inline std::string EntriesName(const WindowEntries& e)
{
    return std::to_string(CircuitIndex(e.circuit)) + "_U" + Text(e.U0) + "_I" + Text(e.I0) + "_D" +
           Text(e.DUpr) + "_Kp" + Text(e.Kp0) + (e.rtr ? "_Rtr" + Text(*e.rtr) : "") +
           (e.F != 50 ? "_F" + Text(e.F) : "");
}

}  // namespace zelmarith::spicetest
