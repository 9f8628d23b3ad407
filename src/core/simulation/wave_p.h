// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The closed form of every signal of the circuit between two switching instants, and what the
// simulation needs of it: values, integrals of products, Fourier integrals, roots and extrema.
//
// On one segment the local time x = θ − θ0 runs from 0 to L (θ = ωt), and a signal is
//     c + s·x + Re[z·e^{jx}] + k0·e^{l0·x} + k1·e^{l1·x}
// with the rates l0, l1 ≤ 0 shared by all signals of the segment: the linear circuit's own
// decays. Re[z·e^{jx}] carries the sinusoidal source and the forced response to it; the ramp
// s·x is a capacitor that a constant current discharges while no diode feeds it (rate 0).
#include <algorithm>
#include <cmath>
#include <complex>

#include "simulation/root_p.h"
#include "simulation/simulate.h"

namespace zelmarith::simulation {

using Complex = std::complex<double>;

// The limits every solve of one check or exact design keeps to, and what they used: each
// solve notes its count and whether it met its tolerance.
struct SolveLog {
    const SolverLimits& limits;
    SolverStats stats{};
    bool converged = true;

    void note(int& most, int used, bool met)
    {
        most = std::max(most, used);
        converged = converged && met;
    }
};

struct Rates {
    double l[2] = {0, 0};
};

struct Wave {
    double c = 0;
    double s = 0;  // the ramp's slope
    Complex z{};
    double k[2] = {0, 0};

    Wave& operator+=(const Wave& o)
    {
        c += o.c;
        s += o.s;
        z += o.z;
        k[0] += o.k[0];
        k[1] += o.k[1];
        return *this;
    }
    Wave& operator-=(const Wave& o)
    {
        c -= o.c;
        s -= o.s;
        z -= o.z;
        k[0] -= o.k[0];
        k[1] -= o.k[1];
        return *this;
    }
    Wave& operator*=(double f)
    {
        c *= f;
        s *= f;
        z *= f;
        k[0] *= f;
        k[1] *= f;
        return *this;
    }
    friend Wave operator+(Wave a, const Wave& b) { return a += b; }
    friend Wave operator-(Wave a, const Wave& b) { return a -= b; }
    friend Wave operator*(double s, Wave a) { return a *= s; }
    friend Wave operator-(Wave a) { return a *= -1.0; }
};

inline Wave Constant(double c)
{
    Wave w;
    w.c = c;
    return w;
}

// amplitude·sin θ on a segment that starts at θ0.
inline Wave Sine(double amplitude, double theta0)
{
    Wave w;
    w.z = Complex(amplitude * std::sin(theta0), -amplitude * std::cos(theta0));
    return w;
}

inline Wave Derivative(const Wave& w, const Rates& r)
{
    Wave d;
    d.c = w.s;
    d.z = Complex(0, 1) * w.z;
    d.k[0] = r.l[0] * w.k[0];
    d.k[1] = r.l[1] * w.k[1];
    return d;
}

inline double Value(const Wave& w, const Rates& r, double x)
{
    double v = w.c + w.z.real() * std::cos(x) - w.z.imag() * std::sin(x);
    if (w.s != 0)
        v += w.s * x;
    for (int m = 0; m < 2; ++m)
        if (w.k[m] != 0)
            v += w.k[m] * std::exp(r.l[m] * x);
    return v;
}

// The sum of the magnitudes of w's terms on [0, L]: the scale of its rounding.
inline double Magnitude(const Wave& w, double L)
{
    return std::abs(w.c) + std::abs(w.s) * L + std::abs(w.z.real()) + std::abs(w.z.imag()) +
           std::abs(w.k[0]) + std::abs(w.k[1]);
}

// The value and the first derivative.
inline void Value2(const Wave& w, const Rates& r, double x, double& f, double& f1)
{
    const double cs = std::cos(x), sn = std::sin(x);
    f = w.c + w.z.real() * cs - w.z.imag() * sn;
    f1 = -w.z.real() * sn - w.z.imag() * cs;
    if (w.s != 0) {
        f += w.s * x;
        f1 += w.s;
    }
    for (int m = 0; m < 2; ++m)
        if (w.k[m] != 0) {
            const double e = w.k[m] * std::exp(r.l[m] * x);
            f += e;
            f1 += r.l[m] * e;
        }
}

// e^z − 1 without the loss of digits for small z.
inline Complex Expm1(Complex z)
{
    const double s = std::sin(0.5 * z.imag());
    return {std::expm1(z.real()) * std::cos(z.imag()) - 2 * s * s,
            std::exp(z.real()) * std::sin(z.imag())};
}

// ∫₀ᴸ e^{μx} dx
inline double ExpIntegral(double mu, double L) { return mu == 0 ? L : std::expm1(mu * L) / mu; }
inline Complex ExpIntegral(Complex mu, double L)
{
    return mu == Complex(0, 0) ? Complex(L, 0) : Expm1(mu * L) / mu;
}

// ∫₀ᴸ x·e^{μx} dx = L²·g(μL), g(u) = (u·e^u − e^u + 1)/u² = Σₙ (n+1)/(n+2)!·uⁿ; the series
// where the closed form would lose digits.
template <class T>
T RampExpIntegral(T mu, double L)
{
    const T u = mu * L;
    if (std::abs(u) < 1) {
        T term = 0.5, sum = 0.5;  // (n+1)/(n+2)!·uⁿ
        for (int n = 1; n < 30; ++n) {
            term *= u * (double(n + 1) / (double(n) * double(n + 2)));
            sum += term;
        }
        return L * L * sum;
    }
    return (u * std::exp(u) - (std::exp(u) - 1.0)) / (mu * mu);
}

// ∫₀ᴸ w dx
inline double Integral(const Wave& w, const Rates& r, double L)
{
    double s = w.c * L + (w.z * ExpIntegral(Complex(0, 1), L)).real();
    if (w.s != 0)
        s += 0.5 * w.s * L * L;
    for (int m = 0; m < 2; ++m)
        if (w.k[m] != 0)
            s += w.k[m] * ExpIntegral(r.l[m], L);
    return s;
}

// ∫₀ᴸ a·b dx
inline double ProductIntegral(const Wave& a, const Wave& b, const Rates& r, double L)
{
    const Complex j(0, 1);
    const Complex ej = ExpIntegral(j, L);
    double s = a.c * b.c * L + a.c * (b.z * ej).real() + b.c * (a.z * ej).real() +
               0.5 * (a.z * b.z * ExpIntegral(2.0 * j, L)).real() +
               0.5 * (a.z * std::conj(b.z)).real() * L;
    for (int m = 0; m < 2; ++m) {
        if (a.k[m] == 0 && b.k[m] == 0)
            continue;
        s += (a.c * b.k[m] + b.c * a.k[m]) * ExpIntegral(r.l[m], L);
        s += ((a.z * b.k[m] + b.z * a.k[m]) * ExpIntegral(r.l[m] + j, L)).real();
        for (int n = 0; n < 2; ++n)
            if (a.k[m] != 0 && b.k[n] != 0)
                s += a.k[m] * b.k[n] * ExpIntegral(r.l[m] + r.l[n], L);
    }
    if (a.s != 0 || b.s != 0) {
        s += (a.s * b.c + b.s * a.c) * 0.5 * L * L + a.s * b.s * L * L * L / 3;
        s += ((a.s * b.z + b.s * a.z) * RampExpIntegral(j, L)).real();
        for (int m = 0; m < 2; ++m)
            if (a.k[m] != 0 || b.k[m] != 0)
                s += (a.s * b.k[m] + b.s * a.k[m]) * RampExpIntegral(r.l[m], L);
    }
    return s;
}

// ∫₀ᴸ w·e^{−jh(θ0 + x)} dx for the harmonic h.
inline Complex FourierIntegral(const Wave& w, const Rates& r, double theta0, double L, int h)
{
    const Complex j(0, 1);
    const Complex mh = -double(h) * j;
    Complex s = w.c * ExpIntegral(mh, L) + 0.5 * w.z * ExpIntegral(j + mh, L) +
                0.5 * std::conj(w.z) * ExpIntegral(-j + mh, L);
    for (int m = 0; m < 2; ++m)
        if (w.k[m] != 0)
            s += w.k[m] * ExpIntegral(r.l[m] + mh, L);
    if (w.s != 0)
        s += w.s * (h == 0 ? Complex(0.5 * L * L, 0) : RampExpIntegral(mh, L));
    return s * std::exp(mh * theta0);
}

// A root of f in [a, b] with f(a) <= 0 < f(b): Newton's steps kept inside the shrinking
// bracket, from its midpoint.
inline double Root(const Wave& f, const Rates& r, double a, double b, SolveLog& log)
{
    const SolverLimits& lim = log.limits;
    auto newton = [&](double x, const RootBracket&, double& v, double& next) {
        double d;
        Value2(f, r, x, v, d);
        next = x - v / d;
        return true;
    };
    const RootResult root = FindRoot(0.5 * (a + b), {a, b},
                                     {.absolute = lim.switchingTolerance,
                                      .relative = lim.switchingTolerance,
                                      .maxSteps = lim.switchingSteps},
                                     newton);
    log.note(log.stats.switchingSteps, root.iterations, root.converged);
    return std::clamp(root.x, a, b);
}

// Visits, in order, every x in (a, b] where f enters f > 0, given fa = f(a) and fb = f(b).
// A part of the interval is passed over once a bound on f' shows that f cannot reach the other
// side, or once a bound on f'' shows that f is monotone there; otherwise it is halved. The
// visitor returns true to stop; so does Scan, when it stopped. Where f is lost in the rounding
// of its own terms no bound decides, so the halving has a budget; past it the ends decide.
template <class Visit>
bool Scan(const Wave& f, const Rates& r, double a, double b, double fa, double fb, Visit& visit,
          int& budget, SolveLog& log)
{
    const bool ina = fa > 0, inb = fb > 0;
    const double width = b - a;
    const double zabs = std::abs(f.z);
    double s1 = zabs + std::abs(f.s), s2 = zabs;
    for (int m = 0; m < 2; ++m)
        if (f.k[m] != 0) {
            const double e = std::abs(f.k[m]) * std::exp(r.l[m] * a);
            s1 += std::abs(r.l[m]) * e;
            s2 += r.l[m] * r.l[m] * e;
        }
    if (ina == inb && std::abs(fa) + std::abs(fb) > s1 * width)
        return false;
    const double mid = 0.5 * (a + b);
    double fm, dm;
    Value2(f, r, mid, fm, dm);
    if (std::abs(dm) > 0.5 * s2 * width) {
        if (!ina && inb)
            return visit(Root(f, r, a, b, log));
        return false;
    }
    if (width <= 1e-13 || --budget <= 0) {
        if (!ina && inb)
            return visit(Root(f, r, a, b, log));
        return false;
    }
    return Scan(f, r, a, mid, fa, fm, visit, budget, log) ||
           Scan(f, r, mid, b, fm, fb, visit, budget, log);
}

template <class Visit>
bool Scan(const Wave& f, const Rates& r, double a, double b, double fa, double fb, Visit& visit,
          SolveLog& log)
{
    int budget = log.limits.scanBudget;
    const bool stopped = Scan(f, r, a, b, fa, fb, visit, budget, log);
    // past the budget the ends decided: the rounding's own limit, not a failure to converge
    log.note(log.stats.scanHalvings, log.limits.scanBudget - budget, true);
    return stopped;
}

// The largest value of w on [0, L].
inline double Maximum(const Wave& w, const Rates& r, double L, SolveLog& log)
{
    double best = std::max(Value(w, r, 0), Value(w, r, L));
    const Wave d = -Derivative(w, r);  // enters > 0 where w' turns negative: a maximum
    if (w.s == 0 && d.z == Complex(0, 0) && (d.k[0] == 0 || d.k[1] == 0))
        return best;  // a constant or a single exponential is monotone
    auto visit = [&](double x) {
        best = std::max(best, Value(w, r, x));
        return false;
    };
    Scan(d, r, 0, L, Value(d, r, 0), Value(d, r, L), visit, log);
    return best;
}

}  // namespace zelmarith::simulation
