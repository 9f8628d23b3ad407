// SPDX-License-Identifier: GPL-3.0-or-later
// The design check over any design. Input: one byte for the circuit (byte % 4) and the form,
// then six 8-byte fields for U2hh, Rtr, DUpr, C0uF, Rn and F (little-endian, missing bytes are
// zero). With the form's bit 2 clear the fields are the doubles themselves: any value, NaN and
// infinities included. With it set, each field is a fraction that places the design in the
// range the check is meant for: Rn·C/T 0.05..5000, Rtr/Rn 1e-4..1, F 1..1e4 Hz, the drop up
// to 30 % of the emf's peak.
//
// Checks: a design with a non-finite U2hh or DUpr or a non-positive or non-finite Rtr, C0uF, Rn
// or F is refused, naming the first such parameter, and nothing else is; no figure and no
// sample is NaN; in the range every figure is finite and not negative, the diodes' mean
// currents carry the load's to 1e-9, and the output comes back after each period.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "simulation/simulate.h"

using namespace zelmarith;

namespace {

void Fail(const char* what, const SimulationParameters& p, int circuit)
{
    std::fprintf(
        stderr,
        "%s: circuit %d, U2hh %.17g, Rtr %.17g, DUpr %.17g, C0uF %.17g, Rn %.17g, F %.17g\n", what,
        circuit, p.U2hh, p.Rtr, p.DUpr, p.C0uF, p.Rn, p.F);
    std::abort();
}

double Between(double lo, double hi, std::uint64_t bits)
{
    const double t = static_cast<double>(bits >> 11) / 9007199254740992.0;  // [0, 1)
    return std::exp(std::log(lo) + t * (std::log(hi) - std::log(lo)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::uint8_t bytes[49] = {};
    std::memcpy(bytes, data, size < sizeof bytes ? size : sizeof bytes);
    const int circuit = bytes[0] % 4;
    const bool inRange = bytes[0] & 4;
    std::uint64_t field[6];
    std::memcpy(field, bytes + 1, sizeof field);
    SimulationParameters p;
    if (!inRange) {
        double* out[] = {&p.U2hh, &p.Rtr, &p.DUpr, &p.C0uF, &p.Rn, &p.F};
        for (int i = 0; i < 6; ++i)
            std::memcpy(out[i], &field[i], sizeof(double));
    } else {
        p.U2hh = Between(0.1, 1e4, field[0]);
        p.Rn = Between(0.01, 1e6, field[4]);
        p.Rtr = p.Rn * Between(1e-4, 1, field[1]);
        p.DUpr = 0.3 * std::sqrt(2.0) * p.U2hh * static_cast<double>(field[2] >> 11) /
                 9007199254740992.0;
        p.F = Between(1, 1e4, field[5]);
        p.C0uF = Between(0.05, 5000, field[3]) / (p.F * p.Rn) * 1e6;
    }

    const SimulationResult r = SimulateRectifier(CircuitFromIndex(circuit), p, 8);
    const double values[] = {p.U2hh, p.Rtr, p.DUpr, p.C0uF, p.Rn, p.F};
    int bad = -1;
    for (int i = 0; i < 6 && bad < 0; ++i) {
        const bool positive = i == 1 || i >= 3;
        if (!std::isfinite(values[i]) || (positive && !(values[i] > 0)))
            bad = i;
    }
    if (r.ok != (bad < 0))
        Fail(r.ok ? "a bad design was taken" : "a good design was refused", p, circuit);
    if (!r.ok) {
        if (static_cast<int>(r.error.parameter) != bad)
            Fail("not the first bad parameter", p, circuit);
        return 0;
    }
    const SimulationFigures& f = r.figures;
    const double figures[] = {f.U0,           f.ripplePP, f.Kp,          f.diodePeak,
                              f.diodeMean,    f.diodeRms, f.reversePeak, f.windingRms,
                              f.capacitorRms, f.VA,       f.surgePeak,   f.U0min,
                              f.Kpmax,        f.U0max,    f.reverseMax};
    for (double v : figures)
        if (std::isnan(v) || (inRange && !(std::isfinite(v) && v >= 0)))
            Fail("a figure is NaN, or out of place in the range", p, circuit);
    for (const auto* w : {&r.waveforms.output, &r.waveforms.diodeCurrent,
                          &r.waveforms.windingCurrent, &r.waveforms.timeMs})
        for (double v : *w)
            if (std::isnan(v))
                Fail("a sample is NaN", p, circuit);
    if (inRange && r.conducts) {
        const double diodes = circuit == 1 || circuit == 2 ? 2 : 1;
        if (!(std::abs(f.U0 / p.Rn - diodes * f.diodeMean) <= 1e-9 * f.U0 / p.Rn))
            Fail("the charge does not balance", p, circuit);
        const auto& v = r.waveforms.output;
        if (!(std::abs(v[0] - v[8]) <= 1e-9 * f.U0 && std::abs(v[0] - v[16]) <= 1e-9 * f.U0))
            Fail("the output does not come back after a period", p, circuit);
    }
    return 0;
}
