// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cmath>
#include <numbers>

#include "simulation/figures_p.h"
#include "simulation/simulate.h"

namespace zelmarith {

using namespace simulation;

namespace {

// U0 and Kp of designs that differ from one design in U2hh and C0 only. Each steady state
// starts from the last one found, kept in volts.
class Evaluator {
public:
    Evaluator(Circuit circuit, const SimulationParameters& p) : circuit_(circuit), p_(p) {}

    // false: no diode conducts (U0 = Kp = 0).
    bool evaluate(double U2hh, double C0uF, double& U0, double& Kp)
    {
        p_.U2hh = U2hh;
        p_.C0uF = C0uF;
        const Scales sc = ScalesOf(circuit_, p_);
        U0 = Kp = 0;
        if (!(sc.model.sourcePeak() > 0))
            return false;
        SteadyState st;
        double guess[2];
        for (int i = 0; i < 2; ++i)
            guess[i] = ToDouble(last_[i] / sc.volts);
        SolveSteadyState(sc.model, haveLast_ ? guess : nullptr, st);
        for (int i = 0; i < 2; ++i)
            last_[i] = st.x0[i] * sc.volts;
        haveLast_ = true;
        double mean;
        MeanAndRipple(sc.model, st, mean, Kp);
        U0 = ToDouble(mean * sc.volts);
        return true;
    }

private:
    Circuit circuit_;
    SimulationParameters p_;
    long double last_[2] = {0, 0};
    bool haveLast_ = false;
};

// A root of a decreasing or increasing function given by its values: secant steps kept inside
// the bracket once there is one, halving where a step would leave it.
struct Bracket {
    double lo = NAN, flo = NAN, hi = NAN, fhi = NAN;  // f(lo) < 0 < f(hi)
    void add(double x, double f)
    {
        if (f < 0) {
            lo = x;
            flo = f;
        } else {
            hi = x;
            fhi = f;
        }
    }
    bool closed() const { return !std::isnan(lo) && !std::isnan(hi); }
    double inside(double x) const
    {
        if (!closed())
            return x;
        const double a = std::min(lo, hi), b = std::max(lo, hi);
        return x > a && x < b ? x : 0.5 * (lo + hi);
    }
};

// U2hh with U0 = U0target at the capacitance C0uF, from the start value u; NaN if none.
double SolveEmf(Evaluator& ev, double threshold, double u, double C0uF, double U0target, double& Kp)
{
    Bracket br;
    double prevU = NAN, prevF = NAN;
    for (int i = 0; i < 80; ++i) {
        double U0;
        ev.evaluate(u, C0uF, U0, Kp);
        const double f = U0 - U0target;
        if (std::abs(f) <= 1e-11 * U0target)
            return u;
        br.add(u, f);
        double next;
        if (!std::isnan(prevU) && f != prevF) {
            next = u - f * (u - prevU) / (f - prevF);
        } else if (U0 > 0) {
            next = threshold + (u - threshold) * (U0target / U0);  // U0 nearly ∝ u − threshold
        } else {
            next = threshold + 2 * (u - threshold) + 1e-3 * std::abs(u);
        }
        if (!br.closed()) {  // not past the root yet: at most a tenfold step
            next = std::clamp(next, threshold + 0.1 * (u - threshold),
                              threshold + 10 * (u - threshold) + 1e-3 * std::abs(u));
        }
        next = br.inside(next);
        if (!std::isfinite(next) || next > 1e300)
            return NAN;
        if (std::abs(next - u) <= 1e-15 * std::abs(u)) {
            return u;
        }
        prevU = u;
        prevF = f;
        u = next;
    }
    return u;
}

}  // namespace

ExactDesign SolveExactDesign(Circuit circuit, const SimulationParameters& design, Given given,
                             double U0target, double Kp0target)
{
    ExactDesign out;
    if (const auto error = ValidateParameters(design)) {
        out.error = *error;
        return out;
    }
    out.status = ExactDesign::Status::Unreachable;
    const bool rippleGiven = given == Given::Ripple;
    if (!(std::isfinite(U0target) && U0target > 0))
        return out;
    if (rippleGiven && !(std::isfinite(Kp0target) && Kp0target > 0))
        return out;

    Evaluator ev(circuit, design);
    const double drop = circuit == Circuit::Bridge ? 2 * design.DUpr : design.DUpr;
    const double threshold = std::max(0.0, drop / std::numbers::sqrt2);
    double u = design.U2hh > threshold ? design.U2hh : 2 * threshold + U0target;
    double Kp = 0;

    double C = design.C0uF;
    if (!rippleGiven) {
        u = SolveEmf(ev, threshold, u, C, U0target, Kp);
    } else {
        // Kp falls with C, and about as 1/C: secant steps on ln Kp against ln C, each at the
        // emf that gives U0. Below Rn·C/T = 1e-6 the ripple is that of the rectified sine.
        const double wMin = std::log(1 / (design.F * design.Rn));
        const double wMax = std::log(1e12 / (design.F * design.Rn));
        const double target = std::log(Kp0target);
        double w = std::log(C);
        Bracket br;  // in w, of −(ln Kp − target): increasing
        double prevW = NAN, prevF = NAN;
        bool found = false;
        for (int i = 0; i < 80 && std::isfinite(u); ++i) {
            C = std::exp(w);
            u = SolveEmf(ev, threshold, u, C, U0target, Kp);
            if (!std::isfinite(u) || !(Kp > 0))
                break;
            const double f = target - std::log(Kp);  // rises with C
            if (std::abs(f) <= 1e-10) {
                found = true;
                break;
            }
            br.add(w, f);
            double next =
                !std::isnan(prevW) && f != prevF ? w - f * (w - prevW) / (f - prevF) : w - f;
            // Too much ripple wants more C, too little less. Along U0 = U0target the doubler's
            // Kp has a maximum at small C, where the secant would turn back.
            // Where the secant points back, steps that double in the asked direction.
            if (!((next - w) * f < 0))
                next = w - (f > 0 ? 1 : -1) * std::max(std::abs(f), 2 * std::abs(w - prevW));
            if (!br.closed())
                next = std::clamp(next, w - 3.0, w + 3.0);
            next = br.inside(next);
            if (f > 0 && w <= wMin) {  // less ripple than asked even at the smallest C
                out.status = ExactDesign::Status::RippleUnreachable;
                return out;
            }
            if (f < 0 && w >= wMax)
                return out;
            next = std::clamp(next, wMin, wMax);
            if (std::abs(next - w) <= 1e-15 * std::max(1.0, std::abs(w))) {
                found = true;
                break;
            }
            prevW = w;
            prevF = f;
            w = next;
        }
        if (!found)
            return out;
    }
    if (!std::isfinite(u))
        return out;

    SimulationParameters exact = design;
    exact.U2hh = u;
    exact.C0uF = C;
    const SimulationResult r = SimulateRectifier(circuit, exact, 0);
    if (!r.ok)
        return out;
    const bool metU0 = std::abs(r.figures.U0 - U0target) <= 1e-6 * U0target;
    const bool metKp = !rippleGiven || std::abs(r.figures.Kp - Kp0target) <= 1e-6 * Kp0target;
    if (!metU0 || !metKp)
        return out;
    out.status = ExactDesign::Status::Found;
    out.U2hh = u;
    out.C0uF = C;
    out.figures = r.figures;
    return out;
}

}  // namespace zelmarith
