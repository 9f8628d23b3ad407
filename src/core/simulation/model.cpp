// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulation/model_p.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zelmarith::simulation {

namespace {

constexpr double kPi = std::numbers::pi;

int HalfPeriodAt(double theta) { return static_cast<int>(std::floor(theta / kPi)); }

// N = Q·diag(nu)·Qᵀ for one set of conducting diodes; nu ≥ 0, Q a rotation.
struct Modal {
    double nu[2] = {0, 0};
    double q[2][2] = {{1, 0}, {0, 1}};
};

Modal Decompose(const Model& m, const bool on[2])
{
    const double b = m.b();
    Modal d;
    if (m.states() == 1) {
        d.nu[0] = m.a + b * ((on[0] ? 1 : 0) + (m.slots() == 2 && on[1] ? 1 : 0));
        return d;
    }
    // N = diag(b1, b2) + a·[1 1; 1 1]; the small eigenvalue from the determinant, which
    // has no cancellation in this form.
    const double b1 = on[0] ? b : 0, b2 = on[1] ? b : 0;
    const double h = std::hypot(b1 - b2, 2 * m.a);
    const double big = 0.5 * (b1 + b2 + 2 * m.a + h);
    const double det = b1 * b2 + m.a * (b1 + b2);
    d.nu[0] = big;
    d.nu[1] = big > 0 ? det / big : 0;
    const double phi = 0.5 * std::atan2(2 * m.a, b1 - b2);
    const double c = std::cos(phi), s = std::sin(phi);
    d.q[0][0] = c;
    d.q[1][0] = s;
    d.q[0][1] = -s;
    d.q[1][1] = c;
    return d;
}

// The closed form on one segment: per mode y = Qᵀx, y' = −nu·y + α + β·sin θ.
struct Closed {
    Modal modal;
    Wave y[2];
};

void Build(const Model& m, Segment& s, const double x0[2], Closed& cl)
{
    cl.modal = Decompose(m, s.on);
    const Modal& d = cl.modal;
    const double b = m.b();
    double alpha[2] = {0, 0}, beta[2] = {0, 0};
    if (m.currentLoad)  // the load's current discharges every capacitor
        for (int i = 0; i < m.states(); ++i)
            alpha[i] = -b * m.iL;
    for (int k = 0; k < m.slots(); ++k)
        if (s.on[k]) {
            alpha[m.node(k)] -= b * m.drop();
            beta[m.node(k)] += b * m.amplitude(k, s.halfPeriod);
        }
    const Complex rot(std::cos(s.theta0), std::sin(s.theta0));
    for (int i = 0; i < 2; ++i) {
        const double y0 = d.q[0][i] * x0[0] + d.q[1][i] * x0[1];
        const double al = d.q[0][i] * alpha[0] + d.q[1][i] * alpha[1];
        const double be = d.q[0][i] * beta[0] + d.q[1][i] * beta[1];
        const double nu = d.nu[i];
        Wave& y = cl.y[i];
        y = Wave{};
        s.rates.l[i] = -nu;
        if (nu > 0) {
            // forced response α/ν + P sin θ + R cos θ, then the decay to the start value
            y.c = al / nu;
            const double P = be / (nu + 1 / nu);
            const double R = -be / (1 + nu * nu);
            y.z = Complex(R, -P) * rot;
            y.k[i] = y0 - y.c - y.z.real();
        } else {
            // no diode feeds the mode: the doubler's difference mode with a resistive load
            // (unforced), or a capacitor that the current load discharges (a ramp)
            y.c = y0;
            y.s = al;
        }
    }
    for (int r = 0; r < 2; ++r)
        s.x[r] = d.q[r][0] * cl.y[0] + d.q[r][1] * cl.y[1];
}

// End minus start of the state over L, and the segment's factor of d(end)/d(start).
void Finish(const Segment& s, const Closed& cl, double L, double dx[2], double jac[2][2])
{
    const Modal& d = cl.modal;
    const Complex rotL = Expm1(Complex(0, L));
    double dy[2], decay[2];
    for (int i = 0; i < 2; ++i) {
        const Wave& y = cl.y[i];
        dy[i] = (y.z * rotL).real() + (y.k[i] != 0 ? y.k[i] * std::expm1(s.rates.l[i] * L) : 0);
        if (y.s != 0)
            dy[i] += y.s * L;
        decay[i] = std::exp(s.rates.l[i] * L);
    }
    for (int r = 0; r < 2; ++r) {
        dx[r] = d.q[r][0] * dy[0] + d.q[r][1] * dy[1];
        for (int c = 0; c < 2; ++c)
            jac[r][c] = d.q[r][0] * decay[0] * d.q[c][0] + d.q[r][1] * decay[1] * d.q[c][1];
    }
}

}  // namespace

double Model::sourcePeak() const { return std::abs(E) - drop(); }

double Model::amplitude(int slot, int halfPeriod) const
{
    switch (circuit) {
    case Circuit::SinglePhase:
        return E;
    case Circuit::Bridge:
        return halfPeriod % 2 == 0 ? std::abs(E) : -std::abs(E);
    default:
        return slot == 0 ? E : -E;
    }
}

int Model::diode(int slot, int halfPeriod) const
{
    if (circuit == Circuit::Bridge)
        return (halfPeriod % 2 == 0) == (E >= 0) ? 0 : 1;
    return slot;
}

double Model::symmetryPeriod() const { return circuit == Circuit::SinglePhase ? 2 * kPi : kPi; }

Wave SlotDrive(const Model& m, const Segment& s, int slot)
{
    const int node = m.node(slot);
    const int other = 1 - slot;
    const bool alone = m.slots() == 1 || m.node(other) != node || !s.on[other];
    const double b = m.b();
    if (s.on[slot] && alone && b > kCurrentFromCapacitor) {
        // what the capacitor takes and the load draws
        const Wave v = m.states() == 2 ? s.x[0] + s.x[1] : s.x[0];
        Wave i = (1 / b) * (Derivative(s.x[node], s.rates) + m.a * v);
        if (m.currentLoad)
            i.c += m.iL;
        return i;
    }
    return Sine(m.amplitude(slot, s.halfPeriod), s.theta0) - Constant(m.drop()) - s.x[node];
}

void Propagate(const Model& m, double thetaA, double thetaB, const double x0[2],
               std::vector<Segment>* record, Propagation& out, SolveLog& log)
{
    out = Propagation{};
    double x[2] = {x0[0], m.states() == 2 ? x0[1] : 0};
    const int slots = m.slots();
    const bool bridge = m.circuit == Circuit::Bridge;
    double theta = thetaA;
    int half = HalfPeriodAt(theta);
    bool on[2] = {false, false};
    int justSwitched = -1;
    const int cap = log.limits.segments;
    int count = 0;
    for (; theta < thetaB; ++count) {
        const double windowEnd = bridge ? std::min(thetaB, (half + 1) * kPi) : thetaB;
        Segment s;
        s.theta0 = theta;
        s.halfPeriod = bridge ? half : HalfPeriodAt(theta);
        // A diode other than the one that has just switched takes the side its drive is on.
        for (int k = 0; k < slots; ++k) {
            if (k == justSwitched)
                continue;
            const double h =
                m.amplitude(k, s.halfPeriod) * std::sin(theta) - m.drop() - x[m.node(k)];
            if (on[k] ? h < 0 : h > 0)
                on[k] = !on[k];
        }
        s.on[0] = on[0];
        s.on[1] = on[1];
        Closed cl;
        Build(m, s, x, cl);

        double L = windowEnd - theta;
        int switching = -1;
        if (count < cap) {  // past that many, the rest of the interval in one piece
            for (int k = 0; k < slots; ++k) {
                const Wave h = SlotDrive(m, s, k);
                const Wave f = on[k] ? -h : h;
                const double fb = Value(f, s.rates, L);
                double found = L;
                auto visit = [&](double xr) {
                    found = xr;
                    return true;
                };
                bool stopped;
                if (k != justSwitched) {
                    stopped =
                        Scan(f, s.rates, 0, L, std::min(0.0, Value(f, s.rates, 0)), fb, visit, log);
                } else {
                    // The diode that has just switched starts at its drive's zero. Where the
                    // drive leaves it slowly (past a crest with a large b) it stays within the
                    // rounding of its own terms for a while, and a crossing there is that
                    // rounding: the diode would switch back and forth at the same instant. A
                    // crossing counts where the drive has been beyond that band first;
                    // otherwise the diode switches back where its drive leaves the band.
                    stopped = Scan(f, s.rates, 0, L, 0, fb, visit, log);
                    const double band = log.limits.switchingHysteresis * Magnitude(f, L);
                    if (stopped && !(Value(f, s.rates, 0.5 * found) < -band)) {
                        Wave beyond = f;
                        beyond.c -= band;
                        found = L;
                        stopped = Scan(beyond, s.rates, 0, L, -band, fb - band, visit, log);
                    }
                }
                if (stopped && found < L) {
                    L = found;
                    switching = k;
                }
            }
        }
        double dx[2], jac[2][2];
        Finish(s, cl, L, dx, jac);
        s.L = L;
        if (record)
            record->push_back(s);
        for (int r = 0; r < 2; ++r) {
            x[r] += dx[r];
            out.dx[r] += dx[r];
        }
        out.logDecay += s.rates.l[0] * L;
        double j2[2][2];
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 2; ++c)
                j2[r][c] = jac[r][0] * out.jac[0][c] + jac[r][1] * out.jac[1][c];
        std::copy(&j2[0][0], &j2[0][0] + 4, &out.jac[0][0]);

        const bool toEnd = switching < 0 || L >= windowEnd - theta;
        theta = toEnd ? windowEnd : theta + L;
        if (switching >= 0) {
            on[switching] = !on[switching];
            justSwitched = switching;
        } else {
            justSwitched = -1;
        }
        if (bridge && theta >= (half + 1) * kPi)
            ++half;
    }
    out.x[0] = x[0];
    out.x[1] = x[1];
    log.note(log.stats.segments, count, count <= cap);
}

namespace {

// A first value of v(0) for the single-state circuits: the peak through the divider, decayed
// from the crest before θ = 0 to θ = 0.
double FirstGuess(const Model& m)
{
    double sinceCrest = kPi / 2;
    if (m.circuit == Circuit::SinglePhase && m.E > 0)
        sinceCrest = 3 * kPi / 2;
    if (m.currentLoad)  // the peak less the winding's drop, then the load's ramp
        return m.sourcePeak() - m.iL - m.bI * m.iL * sinceCrest;
    const double peak = m.sourcePeak() * m.rho / (1 + m.rho);
    return peak * std::exp(-m.a * sinceCrest);
}

// v(0) of the single-state circuits: Newton's method on v(P) − v(0) over the symmetry period,
// kept inside a bracket. v stays within [0, peak of the sources] with a resistive load. A
// current load draws v below 0 where the design is beyond it, and each of the doubler's
// capacitors where their sum is not: v turns up only while a diode conducts, from no less
// than −(|E| + |drop|), and falls at most b·iL·period before that.
double Solve1(const Model& m, double guess, SolveLog& log)
{
    const double period = m.symmetryPeriod();
    const double hi = m.sourcePeak();
    const double lo =
        m.currentLoad ? -2 * (std::abs(m.E) + std::abs(m.drop()) + m.bI * m.iL * period) : 0;
    double v = std::clamp(guess, lo, hi);
    if (!(v > lo && v < hi))
        v = 0.5 * (lo + hi);
    // v(0) − v(P) rises with v: the capacitor charges from below the steady state
    auto newton = [&](double at, const RootBracket&, double& f, double& next) {
        Propagation p;
        const double x0[2] = {at, 0};
        Propagate(m, 0, period, x0, nullptr, p, log);
        const double slope = std::expm1(p.logDecay);  // d(v(P) − v(0))/dv, in (−1, 0)
        f = -p.dx[0];
        next = at - p.dx[0] / slope;
        return true;
    };
    const SolverLimits& lim = log.limits;
    // v near 0 has no digits of its own: the tolerance on the scale of the peak
    const double absolute = m.currentLoad ? lim.steadyStateTolerance * std::abs(hi) : 0;
    const RootResult root = FindRoot(v, {lo, hi},
                                     {.absolute = absolute,
                                      .relative = lim.steadyStateTolerance,
                                      .maxSteps = lim.steadyStateSteps},
                                     newton);
    log.note(log.stats.steadyStateSteps, root.iterations, root.converged);
    return root.x;
}

// (v1, v2)(0) of the doubler: Newton's method on x(π) − S·x(0) = 0, S exchanging the two
// capacitors, with the step halved while the residual does not fall.
void Solve2(const Model& m, double x[2], SolveLog& log)
{
    const SolverLimits& lim = log.limits;
    auto residual = [&](const double at[2], double g[2], Propagation& p) {
        Propagate(m, 0, kPi, at, nullptr, p, log);
        g[0] = p.dx[0] + (at[0] - at[1]);
        g[1] = p.dx[1] + (at[1] - at[0]);
        return std::hypot(g[0], g[1]);
    };
    double g[2];
    Propagation p;
    double norm = residual(x, g, p);
    int steps = 0, mostHalvings = 0;
    bool met = norm == 0;
    for (; steps < lim.doublerSteps && !met; ++steps) {
        const double j00 = p.jac[0][0], j01 = p.jac[0][1] - 1;
        const double j10 = p.jac[1][0] - 1, j11 = p.jac[1][1];
        const double det = j00 * j11 - j01 * j10;
        if (!(det != 0) || !std::isfinite(det))
            break;  // not converged
        const double d0 = -(j11 * g[0] - j01 * g[1]) / det;
        const double d1 = -(-j10 * g[0] + j00 * g[1]) / det;
        const double scale = std::abs(x[0]) + std::abs(x[1]);
        if (std::hypot(d0, d1) <= lim.doublerTolerance * scale) {
            // the step is rounding: no halving could find a residual that falls
            met = true;
            break;
        }
        double t = 1, trial[2], gt[2], nt = norm;
        Propagation pt;
        int h = 0;
        for (; h < lim.doublerHalvings; ++h, t *= 0.5) {
            trial[0] = x[0] + t * d0;
            trial[1] = x[1] + t * d1;
            nt = residual(trial, gt, pt);
            if (nt < norm)
                break;
        }
        mostHalvings = std::max(mostHalvings, h);
        if (!(nt < norm)) {
            // no descent left: x is as good as the rounding allows, if the residual is small
            met = norm <= lim.doublerResidual * (std::abs(x[0]) + std::abs(x[1]));
            break;
        }
        x[0] = trial[0];
        x[1] = trial[1];
        g[0] = gt[0];
        g[1] = gt[1];
        p = pt;
        norm = nt;
        met = norm == 0 || t * std::hypot(d0, d1) <= lim.doublerTolerance * scale;
    }
    log.note(log.stats.doublerSteps, steps, met);
    log.note(log.stats.doublerHalvings, mostHalvings, true);
}

}  // namespace

void SolveSteadyState(const Model& m, const double* guess, SteadyState& out, SolveLog& log)
{
    out.segments.clear();
    if (m.states() == 1) {
        out.x0[0] = Solve1(m, guess ? guess[0] : FirstGuess(m), log);
        out.x0[1] = 0;
    } else {
        if (m.currentLoad) {
            // A current load leaves the two capacitors apart: each is a half-wave rectifier's,
            // the second half a period behind, x1(θ) = x0(θ − π). Newton's steps in both
            // from elsewhere could reach a state where neither diode conducts, whose
            // Jacobian is singular with a current load.
            Model half = m;
            half.circuit = Circuit::SinglePhase;
            out.x0[0] = Solve1(half, guess ? guess[0] : FirstGuess(half), log);
            Propagation p;
            const double x0[2] = {out.x0[0], 0};
            Propagate(half, 0, kPi, x0, nullptr, p, log);
            out.x0[1] = p.x[0];
        } else if (guess) {
            out.x0[0] = guess[0];
            out.x0[1] = guess[1];
        } else {
            // Each capacitor is charged once a period by its diode and carries the load
            // current throughout: a half-wave rectifier into Rn/2 gives both starting values.
            Model half = m;
            half.circuit = Circuit::SinglePhase;
            half.a = 2 * m.a;
            half.rho = m.rho / 2;
            const double v0 = Solve1(half, FirstGuess(half), log);
            Propagation p;
            const double x0[2] = {v0, 0};
            Propagate(half, 0, kPi, x0, nullptr, p, log);
            out.x0[0] = v0;
            out.x0[1] = p.x[0];
        }
        Solve2(m, out.x0, log);
    }
    Propagation p;
    Propagate(m, 0, 2 * kPi, out.x0, &out.segments, p, log);
}

}  // namespace zelmarith::simulation
