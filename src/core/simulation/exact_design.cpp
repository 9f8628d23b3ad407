// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cmath>
#include <numbers>

#include "simulation/figures_p.h"
#include "simulation/root_p.h"
#include "simulation/simulate.h"

namespace zelmarith {

using namespace simulation;

namespace {

// U0 and Kp of designs that differ from one design in U2hh and C0 only. Each steady state
// starts from the last one found, kept in volts.
class Evaluator {
public:
    Evaluator(Circuit circuit, const SimulationParameters& p, SolveLog& log)
        : circuit_(circuit), p_(p), log_(log)
    {
    }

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
        SolveSteadyState(sc.model, haveLast_ ? guess : nullptr, st, log_);
        for (int i = 0; i < 2; ++i)
            last_[i] = st.x0[i] * sc.volts;
        haveLast_ = true;
        double mean;
        MeanAndRipple(sc.model, st, mean, Kp);
        U0 = ToDouble(mean * sc.volts);
        return true;
    }

    SolveLog& log() { return log_; }

private:
    Circuit circuit_;
    SimulationParameters p_;
    SolveLog& log_;
    long double last_[2] = {0, 0};
    bool haveLast_ = false;
};

// U2hh with U0 = U0target at the capacitance C0uF, from the start value u; NaN if none: secant
// steps, at most tenfold until U0target is bracketed. U0 rises with the emf.
double SolveEmf(Evaluator& ev, double threshold, double u, double C0uF, double U0target, double& Kp)
{
    const SolverLimits& lim = ev.log().limits;
    double prevU = NAN, prevF = NAN;
    bool diverged = false;
    auto secant = [&](double x, const RootBracket& bracket, double& f, double& next) {
        double U0;
        ev.evaluate(x, C0uF, U0, Kp);
        f = U0 - U0target;
        if (!std::isnan(prevU) && f != prevF) {
            next = x - f * (x - prevU) / (f - prevF);
        } else if (U0 > 0) {
            next = threshold + (x - threshold) * (U0target / U0);  // U0 nearly ∝ u − threshold
        } else {
            next = threshold + 2 * (x - threshold) + 1e-3 * std::abs(x);
        }
        if (!bracket.with(x, f).closed()) {  // not past the root yet: at most a tenfold step
            next = std::clamp(next, threshold + 0.1 * (x - threshold),
                              threshold + 10 * (x - threshold) + 1e-3 * std::abs(x));
            if (!std::isfinite(next) || next > 1e300) {
                diverged = true;  // no emf gives U0target
                return false;
            }
        }
        prevU = x;
        prevF = f;
        return true;
    };
    const RootResult root = FindRoot(u, {},
                                     {.relative = lim.emfTolerance,
                                      .residual = lim.emfResidual * U0target,
                                      .maxSteps = lim.emfSteps},
                                     secant);
    ev.log().note(ev.log().stats.emfSteps, root.iterations, root.converged || diverged);
    return diverged ? NAN : root.x;
}

}  // namespace

ExactDesign SolveExactDesign(Circuit circuit, const SimulationParameters& design, Given given,
                             double U0target, double Kp0target, const SolverLimits& limits,
                             const CornerFactors& corners)
{
    ExactDesign out;
    if (const auto error = ValidateParameters(circuit, design)) {
        out.error = *error;
        return out;
    }
    out.status = ExactDesign::Status::Unreachable;
    const bool rippleGiven = given == Given::Ripple;
    if (!(std::isfinite(U0target) && U0target > 0))
        return out;
    if (rippleGiven && !(std::isfinite(Kp0target) && Kp0target > 0))
        return out;

    SolveLog log{limits};
    auto finish = [&] {
        out.converged = log.converged;
        out.stats.merge(log.stats);
        return out;
    };
    Evaluator ev(circuit, design, log);
    const double drop = Topology(circuit).diodesInSeries * design.DUpr;
    const double threshold = std::max(0.0, drop / std::numbers::sqrt2);
    double u = design.U2hh > threshold ? design.U2hh : 2 * threshold + U0target;
    double Kp = 0;

    double C = design.C0uF;
    if (!rippleGiven) {
        u = SolveEmf(ev, threshold, u, C, U0target, Kp);
    } else {
        // Kp falls with C, and about as 1/C: secant steps on ln Kp against ln C, each at the
        // emf that gives U0. Below Rn·C/T = 1e-6 the ripple is that of the rectified sine.
        // a current load's resistor at the asked U0 in place of Rn
        const double Rn =
            design.load == LoadKind::ConstantCurrent ? U0target / design.IL : design.Rn;
        const double wMin = std::log(1 / (design.F * Rn));
        const double wMax = std::log(1e12 / (design.F * Rn));
        const double target = std::log(Kp0target);
        double prevW = NAN, prevF = NAN;
        bool ended = false;  // the search ended without a C: out.status says why
        // f = ln Kp0target − ln Kp rises with C
        auto secant = [&](double w, const RootBracket& bracket, double& f, double& next) {
            C = std::exp(w);
            u = SolveEmf(ev, threshold, u, C, U0target, Kp);
            if (!std::isfinite(u) || !(Kp > 0)) {
                ended = true;
                return false;
            }
            f = target - std::log(Kp);
            next = !std::isnan(prevW) && f != prevF ? w - f * (w - prevW) / (f - prevF) : w - f;
            // Too much ripple wants more C, too little less. Along U0 = U0target the doubler's
            // Kp has a maximum at small C, where the secant would turn back.
            // Where the secant points back, steps that double in the asked direction.
            if (!((next - w) * f < 0))
                next = w - (f > 0 ? 1 : -1) * std::max(std::abs(f), 2 * std::abs(w - prevW));
            if (!bracket.with(w, f).closed())
                next = std::clamp(next, w - 3.0, w + 3.0);
            if (f > 0 && w <= wMin) {  // less ripple than asked even at the smallest C
                out.status = ExactDesign::Status::RippleUnreachable;
                ended = true;
                return false;
            }
            if (f < 0 && w >= wMax) {
                ended = true;
                return false;
            }
            // a bracket's ends are points of [wMin, wMax]: clamped here or halved by the search
            next = std::clamp(next, wMin, wMax);
            prevW = w;
            prevF = f;
            return true;
        };
        const RootResult root = FindRoot(std::log(C), {},
                                         {.absolute = limits.capacitanceTolerance,
                                          .relative = limits.capacitanceTolerance,
                                          .residual = limits.capacitanceResidual,
                                          .maxSteps = limits.capacitanceSteps},
                                         secant);
        log.note(log.stats.capacitanceSteps, root.iterations, root.converged || ended);
        if (!root.converged)
            return finish();
        C = std::exp(root.x);
    }
    if (!std::isfinite(u))
        return finish();

    SimulationParameters exact = design;
    exact.U2hh = u;
    exact.C0uF = C;
    const SimulationResult r = SimulateRectifier(circuit, exact, 0, corners, limits);
    log.converged = log.converged && r.converged;
    log.stats.merge(r.stats);
    if (!r.ok) {
        if (r.error.overload) {  // the asked U0 and Kp would draw the output to 0
            out.status = ExactDesign::Status::BadParameters;
            out.error = r.error;
        }
        return finish();
    }
    const bool metU0 = std::abs(r.figures.U0 - U0target) <= 1e-6 * U0target;
    const bool metKp = !rippleGiven || std::abs(r.figures.Kp - Kp0target) <= 1e-6 * Kp0target;
    if (!metU0 || !metKp)
        return finish();
    out.status = ExactDesign::Status::Found;
    out.U2hh = u;
    out.C0uF = C;
    out.figures = r.figures;
    return finish();
}

}  // namespace zelmarith
