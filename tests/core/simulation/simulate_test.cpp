// SPDX-License-Identifier: GPL-3.0-or-later
// The design check by simulation: invariants of the steady state, its limits, a brute-force
// integration written apart, bad parameters, designs whose diodes never conduct, the exact
// design, and random designs over the whole range.
#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "simulation/simulate.h"
#include "simulation/steady.h"

namespace zelmarith {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kSqrt2 = std::numbers::sqrt2;

const Circuit kCircuits[] = {Circuit::SinglePhase, Circuit::TwoPhase, Circuit::Bridge,
                             Circuit::Doubling};

const char* Name(Circuit c)
{
    switch (c) {
    case Circuit::SinglePhase:
        return "single";
    case Circuit::TwoPhase:
        return "twophase";
    case Circuit::Bridge:
        return "bridge";
    case Circuit::Doubling:
        return "doubling";
    }
    return "?";
}

// A design given by its dimensionless numbers: Rn·C/T, Rtr/Rn, and the drop against the peak.
SimulationParameters Design(double rnct, double rtrOverRn, double dropOverPeak, double F = 50,
                            double U2hh = 12, double Rn = 13)
{
    SimulationParameters p;
    p.U2hh = U2hh;
    p.Rn = Rn;
    p.Rtr = rtrOverRn * Rn;
    p.DUpr = dropOverPeak * kSqrt2 * U2hh;
    p.F = F;
    p.C0uF = rnct / (F * Rn) * 1e6;
    return p;
}

std::vector<double> AllFigures(const SimulationFigures& f)
{
    return {f.U0,        f.ripplePP,    f.Kp,         f.diodePeak,    f.diodeMean,
            f.diodeRms,  f.reversePeak, f.windingRms, f.capacitorRms, f.VA,
            f.surgePeak, f.U0min,       f.Kpmax,      f.U0max,        f.reverseMax};
}

// How many diodes share the load current: the mean load current is that many diode means.
double DiodesPerLoad(Circuit c) { return c == Circuit::TwoPhase || c == Circuit::Bridge ? 2 : 1; }

// --- invariants ----------------------------------------------------------------------------

struct InvariantCase {
    Circuit circuit;
    double rnct, rtr, drop;
};

class Invariants : public ::testing::TestWithParam<InvariantCase> {};

TEST_P(Invariants, HoldInTheSteadyState)
{
    const InvariantCase c = GetParam();
    const SimulationParameters p = Design(c.rnct, c.rtr, c.drop);
    const int n = 512;
    const SimulationResult r = SimulateRectifier(c.circuit, p, n);
    ASSERT_TRUE(r.ok);
    ASSERT_TRUE(r.conducts);
    const SimulationFigures& f = r.figures;

    // Charge balance: the diodes bring the load's charge; a capacitor's mean current is zero,
    // so its voltage comes back after each period.
    EXPECT_NEAR(f.U0 / p.Rn, DiodesPerLoad(c.circuit) * f.diodeMean, 1e-10 * f.U0 / p.Rn);
    const auto& v = r.waveforms.output;
    ASSERT_EQ(v.size(), 2u * n + 1);
    EXPECT_NEAR(v[0], v[n], 1e-10 * f.U0);
    EXPECT_NEAR(v[0], v[2 * n], 1e-10 * f.U0);

    // The full-wave circuits repeat every half period: no component at F.
    std::complex<double> atF{};
    for (int i = 0; i < n; ++i)
        atF += v[i] * std::exp(std::complex<double>(0, -2 * kPi * i / n));
    const double amplitudeAtF = 2 * std::abs(atF) / n;
    if (c.circuit == Circuit::SinglePhase)
        EXPECT_GT(amplitudeAtF, 0.1 * f.Kp * f.U0);
    else
        EXPECT_LT(amplitudeAtF, 1e-10 * f.U0);

    // Orderings that any steady state has.
    EXPECT_GE(f.diodeRms, f.diodeMean);
    EXPECT_GE(f.diodePeak, f.diodeRms);
    EXPECT_GT(f.ripplePP, 0);
    EXPECT_LT(f.U0min, f.U0);
    EXPECT_GT(f.U0max, f.U0);
    EXPECT_GT(f.Kpmax, f.Kp);
    EXPECT_GT(f.reverseMax, f.reversePeak);
    EXPECT_GE(f.surgePeak, f.diodePeak);
}

std::vector<InvariantCase> InvariantCases()
{
    std::vector<InvariantCase> cases;
    for (Circuit c : kCircuits)
        for (const auto& [rnct, rtr, drop] : std::vector<std::tuple<double, double, double>>{
                 {0.05, 1, 0.05}, {1, 0.07, 0.06}, {50, 1e-3, 0.1}, {5000, 1e-4, 0.02}})
            cases.push_back({c, rnct, rtr, drop});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Designs, Invariants, ::testing::ValuesIn(InvariantCases()),
                         [](const auto& info) {
                             return std::string(Name(info.param.circuit)) + "_" +
                                    std::to_string(info.index % 4);
                         });

// --- limits --------------------------------------------------------------------------------

TEST(Limits, HugeCapacitorGivesThePeakLessTheDrops)
{
    for (Circuit c : kCircuits) {
        const SimulationParameters p = Design(5000, 1e-4, 0.05);
        const SimulationResult r = SimulateRectifier(c, p, 0);
        const double peak = kSqrt2 * p.U2hh;
        double expected = peak - p.DUpr;
        if (c == Circuit::Bridge)
            expected = peak - 2 * p.DUpr;
        if (c == Circuit::Doubling)
            expected = 2 * (peak - p.DUpr);
        EXPECT_NEAR(r.figures.U0 / expected, 1, 0.01) << Name(c);
        EXPECT_LT(r.figures.U0, expected) << Name(c);
        EXPECT_LT(r.figures.Kp, 1e-3) << Name(c);
    }
}

// The mean and the ripple factor of max(0, A·sin θ − δ) (half-wave) or max(0, A·|sin θ| − δ).
void ClippedSine(bool fullWave, double A, double delta, double& mean, double& kp)
{
    const double t1 = std::asin(std::clamp(delta / A, fullWave ? 0.0 : -1.0, 1.0));
    const double area = 2 * A * std::cos(t1) - delta * (kPi - 2 * t1);  // over [t1, π − t1]
    if (!fullWave) {
        mean = area / (2 * kPi);
        kp = std::abs(A * ((kPi - 2 * t1) / 2 + std::sin(2 * t1) / 2) - 2 * delta * std::cos(t1)) /
             kPi / mean;
    } else {
        mean = area / kPi;
        kp = 2 / kPi *
             std::abs(A * (std::cos(3 * t1) / 3 - std::cos(t1)) + delta * std::sin(2 * t1)) / mean;
    }
}

TEST(Limits, TinyCapacitorGivesTheRectifiedSineThroughTheDivider)
{
    for (Circuit c : {Circuit::SinglePhase, Circuit::TwoPhase, Circuit::Bridge}) {
        for (double rtr : {1e-3, 0.3}) {
            const SimulationParameters p = Design(1e-6, rtr, 0.1);
            const SimulationResult r = SimulateRectifier(c, p, 0);
            const double delta = c == Circuit::Bridge ? 2 * p.DUpr : p.DUpr;
            double mean, kp;
            ClippedSine(c != Circuit::SinglePhase, kSqrt2 * p.U2hh, delta, mean, kp);
            const double divider = p.Rn / (p.Rn + p.Rtr);
            EXPECT_NEAR(r.figures.U0 / (divider * mean), 1, 1e-4) << Name(c) << " " << rtr;
            EXPECT_NEAR(r.figures.Kp / kp, 1, 1e-4) << Name(c) << " " << rtr;
        }
    }
    // The doubler cannot hold a voltage without its capacitors: U0 falls in proportion to C.
    const double u1 = SimulateRectifier(Circuit::Doubling, Design(1e-4, 0.01, 0.05), 0).figures.U0;
    const double u2 = SimulateRectifier(Circuit::Doubling, Design(1e-5, 0.01, 0.05), 0).figures.U0;
    EXPECT_NEAR(u1 / u2, 10, 0.01);
}

// --- a winding that is nearly a wire -----------------------------------------------------

// A root of g in [lo, hi] where g changes sign, by halving.
template <class G>
double Bisect(G g, double lo, double hi)
{
    const bool rising = g(hi) > 0;
    for (int i = 0; i < 200 && hi - lo > 1e-15 * hi; ++i) {
        const double mid = 0.5 * (lo + hi);
        ((g(mid) > 0) == rising ? hi : lo) = mid;
    }
    return 0.5 * (lo + hi);
}

// The steady state as Rtr → 0: each capacitor follows its source from the instant its diode
// turns on until its current, C·dv/dt plus what the load draws from it, falls to 0, then
// carries the load alone. In units of the peak emf E and θ = ωt; a = 1/(ωRnC).
struct Ideal {
    double U0, ripplePP;
};

Ideal IdealDiodes(Circuit c, const SimulationParameters& p)
{
    const double E = kSqrt2 * p.U2hh;
    const double a = 1 / (2 * kPi * p.F * p.Rn * p.C0uF * 1e-6);
    if (c != Circuit::Doubling) {
        const double D = (c == Circuit::Bridge ? 2 : 1) * p.DUpr / E;
        const double P = c == Circuit::SinglePhase ? 2 * kPi : kPi;
        const double off =
            Bisect([&](double t) { return std::cos(t) + a * (std::sin(t) - D); }, kPi / 2, kPi);
        const double xOff = std::sin(off) - D;
        const double on =
            Bisect([&](double t) { return std::sin(t) - D - xOff * std::exp(-a * (t + P - off)); },
                   0, kPi / 2);
        const double area = std::cos(on) - std::cos(off) - D * (off - on) +
                            xOff * -std::expm1(-a * (P + on - off)) / a;
        return {E * area / P, E * (1 - std::sin(on))};
    }
    // The doubler: diode 1 charges x0 to sin θ − D from θ1 while x1' = −a(x0 + x1); then both
    // carry the load, v = x0 + x1 decaying as e^{−2aθ}, until diode 2 charges x1 to −sin θ − D
    // at θ1 + π, where the two have changed places. Iterated half period by half period.
    const double D = p.DUpr / E;
    const double A = -a * a / (1 + a * a), B = a / (1 + a * a);
    double t1 = kPi / 4, u = 1 - D;  // diode 1's turn-on and x1 there
    double t2 = 0, k = 0;
    auto x1 = [&](double t) {
        return D + A * std::sin(t) + B * std::cos(t) + k * std::exp(-a * (t - t1));
    };
    auto v = [&](double t) { return std::sin(t) - D + x1(t); };
    for (int i = 0; i < 100000; ++i) {
        k = u - D - A * std::sin(t1) - B * std::cos(t1);
        t2 = Bisect([&](double t) { return std::cos(t) + a * v(t); }, kPi / 2, kPi);
        const double v2 = v(t2), d = std::sin(t2) - D - x1(t2);
        auto decayed = [&](double t) { return v2 * std::exp(-2 * a * (t - t2)); };
        const double t3 = Bisect(
            [&](double t) { return -std::sin(t) - D - 0.5 * (decayed(t) - d); }, kPi, 1.5 * kPi);
        const double next = 0.5 * (decayed(t3) + d);
        const bool settled = std::abs(t3 - kPi - t1) < 1e-14 && std::abs(next - u) < 1e-14;
        t1 = t3 - kPi;
        u = next;
        if (settled)
            break;
    }
    k = u - D - A * std::sin(t1) - B * std::cos(t1);
    t2 = Bisect([&](double t) { return std::cos(t) + a * v(t); }, kPi / 2, kPi);
    const double charging = std::cos(t1) - std::cos(t2) + A * (std::cos(t1) - std::cos(t2)) +
                            B * (std::sin(t2) - std::sin(t1)) + k * -std::expm1(-a * (t2 - t1)) / a;
    const double carrying = v(t2) * -std::expm1(-2 * a * (t1 + kPi - t2)) / (2 * a);
    const double top = Bisect([&](double t) { return std::cos(t) - a * v(t); }, t1, t2);
    return {E * (charging + carrying) / kPi, E * (v(top) - v(t1))};
}

// Designs with Rn/Rtr of 5e9 and more, as the window makes them at I0 = 0 with a small Rtr
// entered: their diodes once switched back and forth by rounding at each turn-off until the
// segment cap, with U0 7 to 14 % off.
struct WireCase {
    const char* name;
    Circuit circuit;
    SimulationParameters p;
};

void PrintTo(const WireCase& c, std::ostream* os) { *os << c.name; }

class NearlyAWire : public ::testing::TestWithParam<WireCase> {};

TEST_P(NearlyAWire, ConvergesToTheIdealDiodes)
{
    const WireCase& c = GetParam();
    const SimulationResult r = SimulateRectifier(c.circuit, c.p, 0);
    ASSERT_TRUE(r.ok);
    EXPECT_TRUE(r.converged);
    EXPECT_LE(r.stats.segments, 7);
    const Ideal ideal = IdealDiodes(c.circuit, c.p);
    const double peak = (c.circuit == Circuit::Doubling ? 2 : 1) * kSqrt2 * c.p.U2hh;
    EXPECT_NEAR(r.figures.U0, ideal.U0, 1e-6 * peak);
    EXPECT_NEAR(r.figures.ripplePP, ideal.ripplePP, 1e-6 * peak);
    // the diodes carry the load's charge
    EXPECT_NEAR(DiodesPerLoad(c.circuit) * r.figures.diodeMean * c.p.Rn / r.figures.U0, 1, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    Designs, NearlyAWire,
    ::testing::Values(
        WireCase{"bridge_5V", Circuit::Bridge, {4.9714285727421164, 0.001, 1, 0.0048, 5e6, 50}},
        WireCase{"bridge_1kV", Circuit::Bridge, {715.68571431249995, 0.01, 1, 2.4e-5, 1e9, 50}},
        WireCase{"doubling_48V",
                 Circuit::Doubling,
                 {17.842857177937066, 0.01, 0.7, 0.0019687499999999996, 4.8e7, 50}},
        WireCase{"doubling_1kV",
                 Circuit::Doubling,
                 {358.14285714821949, 0.001, 1, 9.4500000000000007e-05, 1e9, 50}},
        WireCase{"doubling_1kV_Rtr10mOhm",
                 Circuit::Doubling,
                 {358.14285719648086, 0.01, 1, 9.4499999999999993e-05, 1e9, 50}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- brute force ---------------------------------------------------------------------------

// Every figure of the steady state by a fine fixed-step RK4 integration run for many periods,
// with the waveforms sampled at every step. The reverse voltage from the node voltages, with
// each conducting diode's drop DUpr + rT·i and the winding's resistance Rtr less the diodes'.
struct BruteForce {
    Circuit circuit;
    SimulationParameters p;
    double lowest = 0;  // the least output of the last period

    double load(double v) const { return p.load == LoadKind::ConstantCurrent ? p.IL : v / p.Rn; }

    // The currents of the model, indexed by diode: D1 (or the bridge's pair for e > 0), D2.
    void currents(double t, const double x[2], double i[2]) const
    {
        const double e = kSqrt2 * p.U2hh * std::sin(2 * kPi * p.F * t);
        const double v = circuit == Circuit::Doubling ? x[0] + x[1] : x[0];
        auto pos = [](double a) { return a > 0 ? a : 0; };
        i[0] = i[1] = 0;
        switch (circuit) {
        case Circuit::SinglePhase:
            i[0] = pos((e - p.DUpr - v) / p.Rtr);
            i[1] = 0;
            break;
        case Circuit::TwoPhase:
            i[0] = pos((e - p.DUpr - v) / p.Rtr);
            i[1] = pos((-e - p.DUpr - v) / p.Rtr);
            break;
        case Circuit::Bridge: {
            const double ib = pos((std::abs(e) - 2 * p.DUpr - v) / p.Rtr);
            i[0] = e > 0 ? ib : 0;
            i[1] = e > 0 ? 0 : ib;
            break;
        }
        case Circuit::Doubling:
            i[0] = pos((e - p.DUpr - x[0]) / p.Rtr);
            i[1] = pos((-e - p.DUpr - x[1]) / p.Rtr);
            break;
        }
    }
    void derivative(double t, const double x[2], double d[2]) const
    {
        double i[2];
        currents(t, x, i);
        const double C = p.C0uF * 1e-6;
        const double v = circuit == Circuit::Doubling ? x[0] + x[1] : x[0];
        if (circuit == Circuit::Doubling) {
            d[0] = (i[0] - load(v)) / C;
            d[1] = (i[1] - load(v)) / C;
        } else {
            d[0] = (i[0] + i[1] - load(v)) / C;
            d[1] = 0;
        }
    }
    void step(double t, double h, double x[2]) const
    {
        double k1[2], k2[2], k3[2], k4[2], y[2];
        derivative(t, x, k1);
        for (int j = 0; j < 2; ++j)
            y[j] = x[j] + h / 2 * k1[j];
        derivative(t + h / 2, y, k2);
        for (int j = 0; j < 2; ++j)
            y[j] = x[j] + h / 2 * k2[j];
        derivative(t + h / 2, y, k3);
        for (int j = 0; j < 2; ++j)
            y[j] = x[j] + h * k3[j];
        derivative(t + h, y, k4);
        for (int j = 0; j < 2; ++j)
            x[j] += h / 6 * (k1[j] + 2 * k2[j] + 2 * k3[j] + k4[j]);
    }

    SimulationFigures run(int periods, int n)
    {
        const double T = 1 / p.F, h = T / n;
        double x[2] = {0, 0};
        for (int k = 0; k < periods - 1; ++k)
            for (int s = 0; s < n; ++s)
                step(s * h, h, x);
        SimulationFigures f{};
        double sv = 0, si = 0, si2 = 0, sw2 = 0, sc2 = 0, vmax = -1e300, vmin = 1e300;
        std::complex<double> fr{};
        const int harmonic = circuit == Circuit::SinglePhase ? 1 : 2;
        for (int s = 0; s < n; ++s) {
            const double t = s * h;
            double i[2];
            currents(t, x, i);
            const double e = kSqrt2 * p.U2hh * std::sin(2 * kPi * p.F * t);
            const double v = circuit == Circuit::Doubling ? x[0] + x[1] : x[0];
            sv += v;
            fr += v * std::exp(std::complex<double>(0, -2 * kPi * harmonic * s / n));
            vmax = std::max(vmax, v);
            vmin = std::min(vmin, v);
            si += i[0];
            si2 += i[0] * i[0];
            f.diodePeak = std::max(f.diodePeak, i[0]);
            const bool twoWay = circuit == Circuit::Bridge || circuit == Circuit::Doubling;
            const double w = twoWay ? i[0] - i[1] : i[0];
            sw2 += w * w;
            const double ic = (circuit == Circuit::Doubling ? i[0] : i[0] + i[1]) - load(v);
            sc2 += ic * ic;
            const double Rw = p.Rtr - (circuit == Circuit::Bridge ? 2 : 1) * p.rT;
            auto forward = [&](double current) { return p.DUpr + p.rT * current; };
            // D1's anode: its winding's end (the bridge's a, the doubler's the winding's end
            // whose reverse voltage is D2's, from the negative rail)
            double rev = v - (e - Rw * i[0]);
            if (circuit == Circuit::Bridge) {
                const double anode = i[0] > 0   ? v + forward(i[0])
                                     : i[1] > 0 ? -forward(i[1])
                                                : (v - std::abs(e)) / 2;
                rev = v - anode;
            }
            if (circuit == Circuit::Doubling)
                rev = i[0] > 0 ? v + forward(i[0]) : i[1] > 0 ? -forward(i[1]) : e + x[1];
            f.reversePeak = std::max(f.reversePeak, rev);
            step(t, h, x);
        }
        f.U0 = sv / n;
        f.ripplePP = vmax - vmin;
        f.Kp = 2 * std::abs(fr) / n / f.U0;
        f.diodeMean = si / n;
        f.diodeRms = std::sqrt(si2 / n);
        f.windingRms = std::sqrt(sw2 / n);
        f.capacitorRms = std::sqrt(sc2 / n);
        lowest = vmin;
        // the switch-on period, into the resistor whatever the load of the steady state
        BruteForce surge = *this;
        surge.p.load = LoadKind::Resistor;
        x[0] = x[1] = 0;
        for (int s = 0; s < n; ++s) {
            const double t = T / 4 + s * h;
            double i[2];
            surge.currents(t, x, i);
            f.surgePeak = std::max({f.surgePeak, i[0], i[1]});
            surge.step(t, h, x);
        }
        return f;
    }
};

struct BruteCase {
    Circuit circuit;
    double rnct, rtr, drop;
    int periods;
    double IL = 0;     // a current load of IL·peak/Rn; 0: the resistor Rn
    double slope = 0;  // rT = slope·Rtr/k
};

class AgainstBruteForce : public ::testing::TestWithParam<BruteCase> {};

TEST_P(AgainstBruteForce, AgreesOnEveryFigure)
{
    const BruteCase c = GetParam();
    SimulationParameters p = Design(c.rnct, c.rtr, c.drop, 50, 12, 13);
    const double peak = kSqrt2 * p.U2hh;
    if (c.IL > 0) {
        p.load = LoadKind::ConstantCurrent;
        p.IL = c.IL * peak / p.Rn;
    }
    p.rT = c.slope * p.Rtr / (c.circuit == Circuit::Bridge ? 2 : 1);
    BruteForce brute{c.circuit, p};
    const SimulationFigures b = brute.run(c.periods, 20000);
    const SimulationResult r = SimulateRectifier(c.circuit, p, 0);
    ASSERT_TRUE(r.ok);
    ASSERT_TRUE(r.converged);
    const SimulationFigures& s = r.figures;
    // The brute force is good to about (step)² where the diodes switch.
    const double tol = 2e-6;
    EXPECT_NEAR(LowestOutput(c.circuit, p), brute.lowest, tol * peak);
    EXPECT_NEAR(s.U0, b.U0, tol * peak);
    EXPECT_NEAR(s.ripplePP, b.ripplePP, tol * peak);
    EXPECT_NEAR(s.Kp, b.Kp, tol * peak / b.U0);
    EXPECT_NEAR(s.reversePeak, b.reversePeak, tol * peak);
    const double amps = peak / p.Rtr * c.rtr * 10;  // a current scale of the load's order
    EXPECT_NEAR(s.diodePeak, b.diodePeak, tol * std::max(amps, b.diodePeak));
    EXPECT_NEAR(s.diodeMean, b.diodeMean, tol * amps);
    EXPECT_NEAR(s.diodeRms, b.diodeRms, tol * amps);
    EXPECT_NEAR(s.windingRms, b.windingRms, tol * amps);
    EXPECT_NEAR(s.capacitorRms, b.capacitorRms, tol * amps);
    EXPECT_NEAR(s.surgePeak, b.surgePeak, tol * b.surgePeak);
}

std::vector<BruteCase> BruteCases()
{
    std::vector<BruteCase> cases;
    for (Circuit c : kCircuits) {
        cases.push_back({c, 0.3, 0.5, 0.1, 12});
        cases.push_back({c, 3, 0.05, 0.05, 80});
        // a current load, with the diodes' slope half of Rtr and without it
        cases.push_back({c, 3, 0.05, 0.05, 80, 0.6, 0.5});
        cases.push_back({c, 1, 0.2, 0.1, 30, 0.15});
        // the slope with the resistor
        cases.push_back({c, 3, 0.05, 0.05, 80, 0, 0.5});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Designs, AgainstBruteForce, ::testing::ValuesIn(BruteCases()),
                         [](const auto& info) {
                             const BruteCase& c = info.param;
                             const int k = info.index % 5;
                             return std::string(Name(c.circuit)) + "_" +
                                    (k < 2 ? std::to_string(k)
                                           : (c.IL > 0 ? "current" : "resistor") +
                                                 std::string(c.slope > 0 ? "_slope" : "") +
                                                 (k == 3 ? "_heavy" : ""));
                         });

// The corners are the design's own check at their emf and capacitance.
void ExpectCornersAreTheDesignAtThem(Circuit c, const SimulationParameters& p)
{
    const SimulationFigures f = SimulateRectifier(c, p, 0).figures;
    SimulationParameters low = p, high = p;
    low.U2hh *= 0.9;
    low.C0uF *= 0.8;
    high.U2hh *= 1.1;
    const SimulationFigures fl = SimulateRectifier(c, low, 0).figures;
    const SimulationFigures fh = SimulateRectifier(c, high, 0).figures;
    EXPECT_NEAR(f.U0min, fl.U0, 1e-10 * fl.U0) << Name(c);
    EXPECT_NEAR(f.Kpmax, fl.Kp, 1e-9 * fl.Kp) << Name(c);
    EXPECT_NEAR(f.U0max, fh.U0, 1e-10 * fh.U0) << Name(c);
    EXPECT_NEAR(f.reverseMax, fh.reversePeak, 1e-10 * fh.reversePeak) << Name(c);
}

TEST(Corners, AreTheDesignAtTheirEmfAndCapacitance)
{
    for (Circuit c : kCircuits) {
        SimulationParameters p = Design(2, 0.07, 0.06);
        const SimulationFigures resistive = SimulateRectifier(c, p, 0).figures;
        ExpectCornersAreTheDesignAtThem(c, p);
        p.load = LoadKind::ConstantCurrent;
        p.IL = resistive.U0 / p.Rn;
        p.rT = 0.02 * p.Rtr;
        ExpectCornersAreTheDesignAtThem(c, p);
        // the switch-on period keeps the resistor whatever the steady state's load
        EXPECT_EQ(SimulateRectifier(c, p, 0).figures.surgePeak, resistive.surgePeak) << Name(c);
    }
}

// --- parameters outside the model ----------------------------------------------------------

struct BadCase {
    const char* tag;
    SimulationParameter which;
    double value;
    bool finite;
};

class BadParameters : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadParameters, GiveTheFirstBadOneAndNoFigures)
{
    const BadCase c = GetParam();
    SimulationParameters p{12, 0.91, 1, 1846.156, 13, 50};
    double* fields[] = {&p.U2hh, &p.Rtr, &p.DUpr, &p.C0uF, &p.Rn, &p.F};
    *fields[static_cast<int>(c.which)] = c.value;
    for (Circuit circuit : kCircuits) {
        const SimulationResult r = SimulateRectifier(circuit, p, 100);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.error.parameter, c.which);
        EXPECT_EQ(r.error.finite, c.finite);
        if (c.finite) {
            EXPECT_EQ(r.error.value, c.value);
        }
        EXPECT_TRUE(r.waveforms.output.empty());
        const ExactDesign e = SolveExactDesign(circuit, p, Given::Ripple, 12, 0.1);
        EXPECT_EQ(e.status, ExactDesign::Status::BadParameters);
        EXPECT_EQ(e.error.parameter, c.which);
    }
}

const double kInf = HUGE_VAL;
const double kNaN = std::nan("");

INSTANTIATE_TEST_SUITE_P(
    Values, BadParameters,
    ::testing::Values(BadCase{"U2hhNaN", SimulationParameter::U2hh, kNaN, false},
                      BadCase{"U2hhInf", SimulationParameter::U2hh, -kInf, false},
                      BadCase{"RtrZero", SimulationParameter::Rtr, 0, true},
                      BadCase{"RtrNegative", SimulationParameter::Rtr, -0.5, true},
                      BadCase{"RtrInf", SimulationParameter::Rtr, kInf, false},
                      BadCase{"DUprNaN", SimulationParameter::DUpr, kNaN, false},
                      BadCase{"C0Negative", SimulationParameter::C0uF, -1846.156, true},
                      BadCase{"C0NaN", SimulationParameter::C0uF, kNaN, false},
                      BadCase{"RnZero", SimulationParameter::Rn, 0, true},
                      BadCase{"RnInf", SimulationParameter::Rn, kInf, false},
                      BadCase{"FZero", SimulationParameter::F, -0.0, true},
                      BadCase{"FNaN", SimulationParameter::F, kNaN, false}),
    [](const auto& info) { return std::string(info.param.tag); });

TEST(BadParameters, TheFirstInTheOrderOfTheParameters)
{
    const SimulationParameters p{12, -1, kNaN, 0, 13, 50};
    EXPECT_EQ(SimulateRectifier(Circuit::Bridge, p).error.parameter, SimulationParameter::Rtr);
}

// The current and the slope: IL only with a current load, rT not negative and, k diodes in
// series, k·rT no more than Rtr (the bridge's 0.91 Ω holds two slopes of 0.455 Ω).
TEST(BadParameters, TheLoadsCurrentAndTheSlope)
{
    struct Case {
        LoadKind load;
        double IL, rT;
        bool ok;
        SimulationParameter which;
        bool finite;
        bool beyondRtr = false;
    };
    using P = SimulationParameter;
    const LoadKind R = LoadKind::Resistor, I = LoadKind::ConstantCurrent;
    for (const Case& c :
         {Case{I, 0, 0, false, P::IL, true}, Case{I, -1, 0, false, P::IL, true},
          Case{I, kNaN, 0, false, P::IL, false}, Case{I, kInf, 0, false, P::IL, false},
          Case{R, kNaN, 0, true, P::IL, true}, Case{R, -1, 0, true, P::IL, true},
          Case{R, 0, -0.1, false, P::rT, true}, Case{I, 0.5, kNaN, false, P::rT, false},
          Case{R, 0, 0.3, true, P::rT, true}, Case{R, 0, 0.455, true, P::rT, true},
          Case{I, 0.5, 0.46, false, P::rT, true, true}}) {
        SimulationParameters p{12, 0.91, 1, 1846.156, 13, 50};
        p.load = c.load;
        p.IL = c.IL;
        p.rT = c.rT;
        const SimulationResult r = SimulateRectifier(Circuit::Bridge, p, 8);
        ASSERT_EQ(r.ok, c.ok) << c.IL << " " << c.rT;
        if (c.ok)
            continue;
        EXPECT_EQ(r.error.parameter, c.which);
        EXPECT_EQ(r.error.finite, c.finite);
        EXPECT_EQ(r.error.beyondRtr, c.beyondRtr);
        EXPECT_FALSE(r.error.overload);
        EXPECT_TRUE(r.waveforms.output.empty());
        EXPECT_EQ(SolveExactDesign(Circuit::Bridge, p, Given::Ripple, 12, 0.1).status,
                  ExactDesign::Status::BadParameters);
    }
}

// A current load under which the output reaches 0, at nominal mains or only at the low
// corner, or where no diode conducts: no figures, the overload, never a clamped answer.
TEST(Overload, GivesTheErrorAndNoFigures)
{
    for (Circuit c : kCircuits) {
        SimulationParameters p = Design(2, 0.07, 0.06);
        p.load = LoadKind::ConstantCurrent;
        SimulationParameters low = p;
        low.U2hh *= 0.9;
        low.C0uF *= 0.8;
        // the least current that draws the low corner's output to 0
        double ok = 1e-3, over = 100;
        for (int i = 0; i < 60; ++i) {
            low.IL = 0.5 * (ok + over);
            (LowestOutput(c, low) > 0 ? ok : over) = low.IL;
        }
        SimulationParameters atNominal = p, atCorner = p, noConduction = p;
        atNominal.IL = 3 * over;
        atCorner.IL = 1.001 * over;
        noConduction.IL = 0.01;
        noConduction.DUpr = 20;
        ASSERT_TRUE(SimulateSteadyState(c, atCorner).ok) << Name(c);
        EXPECT_GT(LowestOutput(c, atCorner), 0) << Name(c);
        for (const SimulationParameters& q : {atNominal, atCorner, noConduction}) {
            const SimulationResult r = SimulateRectifier(c, q, 8);
            ASSERT_FALSE(r.ok) << Name(c) << " " << q.IL;
            EXPECT_TRUE(r.error.overload);
            EXPECT_EQ(r.error.parameter, SimulationParameter::IL);
            EXPECT_EQ(r.error.value, q.IL);
            EXPECT_TRUE(r.waveforms.output.empty());
            EXPECT_EQ(r.figures.U0, 0);
        }
        for (const SimulationParameters& q : {atNominal, noConduction}) {
            EXPECT_TRUE(SimulateSteadyState(c, q).error.overload) << Name(c);
            EXPECT_EQ(LowestOutput(c, q), 0) << Name(c);
        }
        // just below the corner's limit every figure is there
        atCorner.IL = 0.999 * ok;
        const SimulationResult r = SimulateRectifier(c, atCorner, 8);
        ASSERT_TRUE(r.ok) << Name(c);
        EXPECT_TRUE(r.converged) << Name(c);
        EXPECT_GT(r.figures.U0min, 0) << Name(c);
    }
}

// --- no conduction -------------------------------------------------------------------------

TEST(NoConduction, GivesZeroFiguresAndTheEmfPeakAsReverseVoltage)
{
    struct Case {
        Circuit circuit;
        double DUpr;
        bool highCornerConducts;
    };
    const double peak = kSqrt2 * 10;
    for (const Case& c :
         {Case{Circuit::SinglePhase, 1.2 * peak, false}, Case{Circuit::TwoPhase, 1.05 * peak, true},
          Case{Circuit::Bridge, 0.6 * peak, false}, Case{Circuit::Bridge, 0.52 * peak, true},
          Case{Circuit::Doubling, 2 * peak, false}}) {
        const SimulationParameters p{10, 0.5, c.DUpr, 1000, 10, 50};
        const SimulationResult r = SimulateRectifier(c.circuit, p, 8);
        ASSERT_TRUE(r.ok);
        EXPECT_FALSE(r.conducts);
        const SimulationFigures& f = r.figures;
        const double half = c.circuit == Circuit::Bridge ? 0.5 : 1;
        EXPECT_DOUBLE_EQ(f.reversePeak, half * peak) << Name(c.circuit);
        for (double v : {f.U0, f.ripplePP, f.Kp, f.diodePeak, f.diodeMean, f.diodeRms, f.windingRms,
                         f.capacitorRms, f.VA, f.surgePeak, f.U0min, f.Kpmax})
            EXPECT_EQ(v, 0) << Name(c.circuit);
        EXPECT_EQ(f.U0max > 0, c.highCornerConducts) << Name(c.circuit);
        if (!c.highCornerConducts) {
            EXPECT_DOUBLE_EQ(f.reverseMax, 1.1 * half * peak) << Name(c.circuit);
        }
        ASSERT_EQ(r.waveforms.output.size(), 17u);
        EXPECT_EQ(*std::max_element(r.waveforms.output.begin(), r.waveforms.output.end()), 0);
        EXPECT_DOUBLE_EQ(r.waveforms.timeMs.back(), 40);
    }
}

// --- exact design --------------------------------------------------------------------------

struct ExactCase {
    Circuit circuit;
    int mode;
    double rnct, rtr;
    double U0, Kp0;
};

class Exact : public ::testing::TestWithParam<ExactCase> {};

TEST_P(Exact, MeetsTheTargets)
{
    const ExactCase c = GetParam();
    SimulationParameters p = Design(c.rnct, c.rtr, 0.06);
    const ExactDesign e = SolveExactDesign(c.circuit, p, GivenFromIndex(c.mode), c.U0, c.Kp0);
    ASSERT_EQ(e.status, ExactDesign::Status::Found);
    p.U2hh = e.U2hh;
    p.C0uF = e.C0uF;
    const SimulationFigures f = SimulateRectifier(c.circuit, p, 0).figures;
    EXPECT_NEAR(f.U0, c.U0, 1e-6 * c.U0);
    EXPECT_NEAR(e.figures.U0, c.U0, 1e-6 * c.U0);
    if (c.mode == 1) {
        EXPECT_NEAR(f.Kp, c.Kp0, 1e-6 * c.Kp0);
    } else {
        EXPECT_EQ(e.C0uF, Design(c.rnct, c.rtr, 0.06).C0uF);
    }
    EXPECT_EQ(e.figures.diodePeak, f.diodePeak);
}

INSTANTIATE_TEST_SUITE_P(Designs, Exact,
                         ::testing::Values(ExactCase{Circuit::SinglePhase, 1, 2, 0.07, 12, 0.1},
                                           ExactCase{Circuit::TwoPhase, 1, 2, 0.07, 12, 0.1},
                                           ExactCase{Circuit::Bridge, 1, 2, 0.07, 12, 0.1},
                                           ExactCase{Circuit::Doubling, 1, 2, 0.07, 12, 0.1},
                                           ExactCase{Circuit::Bridge, 1, 0.1, 0.3, 400, 0.6},
                                           ExactCase{Circuit::SinglePhase, 1, 50, 1e-3, 5, 1e-3},
                                           ExactCase{Circuit::Doubling, 1, 500, 1e-4, 30, 1e-4},
                                           ExactCase{Circuit::TwoPhase, 0, 2, 0.07, 12, 0},
                                           ExactCase{Circuit::Bridge, 0, 0.05, 1, 3, 0},
                                           ExactCase{Circuit::Doubling, 0, 5000, 1e-4, 100, 0}));

// With a current load the exact design meets U0 and Kp as well; the surge keeps Rn.
TEST(Exact, MeetsTheTargetsWithACurrentLoad)
{
    for (Circuit c : kCircuits)
        for (Given given : {Given::Ripple, Given::Capacitance}) {
            SimulationParameters p = Design(2, 0.07, 0.06);
            p.load = LoadKind::ConstantCurrent;
            p.IL = 12 / p.Rn;
            const ExactDesign e = SolveExactDesign(c, p, given, 12, 0.1);
            ASSERT_EQ(e.status, ExactDesign::Status::Found) << Name(c);
            EXPECT_TRUE(e.converged);
            p.U2hh = e.U2hh;
            p.C0uF = e.C0uF;
            const SimulationFigures f = SimulateRectifier(c, p, 0).figures;
            EXPECT_NEAR(f.U0, 12, 1e-6 * 12) << Name(c);
            if (given == Given::Ripple) {
                EXPECT_NEAR(f.Kp, 0.1, 1e-6 * 0.1) << Name(c);
            } else {
                EXPECT_EQ(e.C0uF, Design(2, 0.07, 0.06).C0uF);
            }
            EXPECT_EQ(e.figures.surgePeak, f.surgePeak);
        }
}

// An asked U0 whose ripple the current load would draw below 0: outside the model, not Found.
TEST(Exact, SaysWhenTheCurrentLoadOverloadsTheTarget)
{
    for (Circuit c : kCircuits) {
        SimulationParameters p = Design(2, 0.07, 0.06);
        p.load = LoadKind::ConstantCurrent;
        p.IL = 12 / p.Rn;
        const ExactDesign e = SolveExactDesign(c, p, Given::Capacitance, 0.5, 0);
        EXPECT_EQ(e.status, ExactDesign::Status::BadParameters) << Name(c);
        EXPECT_TRUE(e.error.overload) << Name(c);
        EXPECT_TRUE(e.converged) << Name(c);
    }
}

TEST(Exact, SaysWhenNoDesignReachesTheTargets)
{
    using S = ExactDesign::Status;
    const SimulationParameters p = Design(2, 0.07, 0.06);
    struct Case {
        Circuit circuit;
        int mode;
        double U0, Kp0;
        S status;
    };
    for (const Case& c : {Case{Circuit::SinglePhase, 1, 12, 1.7, S::RippleUnreachable},
                          Case{Circuit::Bridge, 1, 12, 0.8, S::RippleUnreachable},
                          Case{Circuit::TwoPhase, 1, 12, 1.0, S::RippleUnreachable},
                          Case{Circuit::Doubling, 1, 12, 0.9, S::RippleUnreachable},
                          Case{Circuit::Bridge, 1, 0, 0.1, S::Unreachable},
                          Case{Circuit::Bridge, 0, -5, 0.1, S::Unreachable},
                          Case{Circuit::Bridge, 1, 12, 0, S::Unreachable},
                          Case{Circuit::Bridge, 1, 12, kNaN, S::Unreachable}})
        EXPECT_EQ(SolveExactDesign(c.circuit, p, GivenFromIndex(c.mode), c.U0, c.Kp0).status,
                  c.status)
            << Name(c.circuit) << " " << c.U0 << " " << c.Kp0;
}

// --- random designs over the whole range ---------------------------------------------------

TEST(RandomDesigns, GiveFiniteFiguresThatBalanceTheCharge)
{
    std::mt19937_64 rng(20261216);
    auto logUniform = [&](double lo, double hi) {
        return std::exp(std::uniform_real_distribution<double>(std::log(lo), std::log(hi))(rng));
    };
    int overloaded = 0;
    for (int i = 0; i < 400; ++i) {
        const Circuit c = kCircuits[i % 4];
        const double F = logUniform(1, 1e4);
        const SimulationParameters p =
            Design(logUniform(0.05, 5000), logUniform(1e-4, 1), logUniform(1e-4, 0.3), F,
                   logUniform(0.5, 2000), logUniform(0.1, 1e5));
        const SimulationResult r = SimulateRectifier(c, p, 16);
        ASSERT_TRUE(r.ok);
        ASSERT_TRUE(r.conducts);
        ASSERT_TRUE(r.converged) << i;
        auto holds = [&](const SimulationResult& r, double load) {
            for (double v : AllFigures(r.figures)) {
                ASSERT_TRUE(std::isfinite(v)) << i;
                ASSERT_GE(v, 0) << i;
            }
            const SimulationFigures& f = r.figures;
            ASSERT_NEAR(load, DiodesPerLoad(c) * f.diodeMean, 1e-9 * load) << i;
            ASSERT_LE(f.U0, (c == Circuit::Doubling ? 2 : 1) * kSqrt2 * p.U2hh) << i;
            for (double v : r.waveforms.output)
                ASSERT_TRUE(std::isfinite(v)) << i;
        };
        holds(r, r.figures.U0 / p.Rn);
        // The same design with a current load near the resistor's: a solution or the
        // overload, never a solve that does not converge.
        SimulationParameters q = p;
        q.load = LoadKind::ConstantCurrent;
        q.IL = std::uniform_real_distribution<double>(0.2, 1.2)(rng) * r.figures.U0 / p.Rn;
        const SimulationResult s = SimulateRectifier(c, q, 16);
        if (!s.ok) {
            ASSERT_TRUE(s.error.overload) << i;
            ++overloaded;
            continue;
        }
        ASSERT_TRUE(s.converged) << i;
        holds(s, q.IL);
        ASSERT_GT(LowestOutput(c, q), 0) << i;
    }
    // most designs hold such a current: the sweep covers the current load, not its error
    EXPECT_LT(overloaded, 100);
}

// --- solves that reach their caps ----------------------------------------------------------

// A cap too small for the solve: the result says it did not converge, and stays a number.
struct CapCase {
    const char* name;
    void (*tighten)(SolverLimits&);
    bool exactOnly;  // only the exact design's own searches are capped
};

class Caps : public ::testing::TestWithParam<CapCase> {};

TEST_P(Caps, SayTheSolveDidNotConverge)
{
    const CapCase c = GetParam();
    SolverLimits limits;
    c.tighten(limits);
    const SimulationParameters p = Design(2, 0.07, 0.06);
    for (Circuit circuit : kCircuits) {
        if (!c.exactOnly) {
            const SimulationResult r = SimulateRectifier(circuit, p, 8, {}, limits);
            ASSERT_TRUE(r.ok);
            EXPECT_FALSE(r.converged) << Name(circuit);
            for (double v : AllFigures(r.figures))
                EXPECT_FALSE(std::isnan(v)) << Name(circuit);
            EXPECT_TRUE(SimulateRectifier(circuit, p, 8).converged) << Name(circuit);
        }
        const SimulationFigures f = SimulateRectifier(circuit, p, 0).figures;
        for (Given given : {Given::Ripple, Given::Capacitance}) {
            const ExactDesign e =
                SolveExactDesign(circuit, p, given, 1.05 * f.U0, 0.95 * f.Kp, limits);
            EXPECT_FALSE(e.converged) << Name(circuit) << " " << static_cast<int>(given);
            const ExactDesign standard =
                SolveExactDesign(circuit, p, given, 1.05 * f.U0, 0.95 * f.Kp);
            EXPECT_TRUE(standard.converged) << Name(circuit);
            EXPECT_EQ(standard.status, ExactDesign::Status::Found) << Name(circuit);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Limits, Caps,
    ::testing::Values(CapCase{"segments", [](SolverLimits& l) { l.segments = 1; }, false},
                      CapCase{"steadyState",
                              [](SolverLimits& l) {
                                  l.steadyStateSteps = 1;
                                  l.doublerSteps = 1;
                              },
                              false},
                      CapCase{"switching", [](SolverLimits& l) { l.switchingSteps = 1; }, false},
                      CapCase{"emf", [](SolverLimits& l) { l.emfSteps = 1; }, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Caps, OfTheCapacitanceSearchLeaveNoExactDesign)
{
    SolverLimits limits;
    limits.capacitanceSteps = 1;
    const SimulationParameters p = Design(2, 0.07, 0.06);
    const SimulationFigures f = SimulateRectifier(Circuit::Bridge, p, 0).figures;
    const ExactDesign e =
        SolveExactDesign(Circuit::Bridge, p, Given::Ripple, 1.05 * f.U0, 0.95 * f.Kp, limits);
    EXPECT_FALSE(e.converged);
    EXPECT_NE(e.status, ExactDesign::Status::Found);
    EXPECT_EQ(e.stats.capacitanceSteps, 1);
}

// The counts are the most any one solve used, and stay within their caps.
TEST(Caps, StatsCountTheIterationsUsed)
{
    const SimulationParameters p = Design(2, 0.07, 0.06);
    const SolverLimits standard;
    for (Circuit c : kCircuits) {
        const SolverStats s = SimulateRectifier(c, p, 0).stats;
        EXPECT_GE(s.segments, 2) << Name(c);  // the diodes switch on and off
        EXPECT_LE(s.segments, standard.segments) << Name(c);
        EXPECT_GE(c == Circuit::Doubling ? s.doublerSteps : s.steadyStateSteps, 1) << Name(c);
        EXPECT_GE(s.switchingSteps, 1) << Name(c);
        EXPECT_EQ(s.emfSteps, 0) << Name(c);
        const ExactDesign e = SolveExactDesign(c, p, Given::Ripple, 12, 0.1);
        EXPECT_GE(e.stats.emfSteps, 1) << Name(c);
        EXPECT_GE(e.stats.capacitanceSteps, 1) << Name(c);
        EXPECT_LE(e.stats.capacitanceSteps, standard.capacitanceSteps) << Name(c);
    }
}

TEST(RandomDesigns, FarOutsideTheRangeGiveNoNaN)
{
    const double values[] = {1e-300, 1e-9, 1, 1e9, 1e300};
    std::mt19937_64 rng(7);
    auto pick = [&] { return values[rng() % 5]; };
    for (int i = 0; i < 200; ++i) {
        const SimulationParameters p{(rng() % 2 ? 1 : -1) * pick(),
                                     pick(),
                                     (rng() % 3 == 0 ? -1 : 1) * pick(),
                                     pick(),
                                     pick(),
                                     pick()};
        const Circuit c = kCircuits[i % 4];
        const SimulationResult r = SimulateRectifier(c, p, 4);
        ASSERT_TRUE(r.ok);
        for (double v : AllFigures(r.figures))
            ASSERT_FALSE(std::isnan(v)) << i;
        for (double v : r.waveforms.output)
            ASSERT_FALSE(std::isnan(v)) << i;
        // with a current load, figures that are numbers or the overload
        SimulationParameters q = p;
        q.load = LoadKind::ConstantCurrent;
        q.IL = pick();
        q.rT = rng() % 2 ? 0 : q.Rtr / (c == Circuit::Bridge ? 2 : 1);  // all of Rtr or none
        const SimulationResult s = SimulateRectifier(c, q, 4);
        ASSERT_TRUE(s.ok || s.error.overload) << i;
        for (double v : AllFigures(s.figures))
            ASSERT_FALSE(std::isnan(v)) << i;
        for (double v : s.waveforms.output)
            ASSERT_FALSE(std::isnan(v)) << i;
    }
}

}  // namespace
}  // namespace zelmarith
