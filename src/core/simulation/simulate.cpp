// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulation/simulate.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "simulation/figures_p.h"
#include "simulation/model_p.h"
#include "simulation/trough_p.h"

namespace zelmarith {

using namespace simulation;

namespace {

constexpr double kPi = std::numbers::pi;

// The signals of one segment that the figures are taken from, in the model's units.
struct Signals {
    Wave v, diode, other, winding, capacitor, reverse;
    bool diodeOn = false;
};

Signals SignalsOf(const Model& m, const Segment& s)
{
    Signals g;
    g.v = m.states() == 2 ? s.x[0] + s.x[1] : s.x[0];
    Wave total;
    bool on[2] = {false, false};  // by diode
    for (int k = 0; k < m.slots(); ++k) {
        if (!s.on[k])
            continue;
        const Wave i = SlotDrive(m, s, k);
        total += i;
        const int d = m.diode(k, s.halfPeriod);
        on[d] = true;
        (d == 0 ? g.diode : g.other) += i;
    }
    g.diodeOn = on[0];
    const bool twoWay = m.circuit == Circuit::Bridge || m.circuit == Circuit::Doubling;
    g.winding = twoWay ? g.diode - g.other : g.diode;
    const Wave load = m.currentLoad ? Constant(m.iL) : (1 / m.rho) * g.v;
    g.capacitor = (m.circuit == Circuit::Doubling ? g.diode : total) - load;
    const Wave e = Sine(m.E, s.theta0);
    // A conducting diode drops D + rT·i. The model counts rT in Rtr, but where a conducting
    // diode lies across a blocked one the blocked one sees its whole drop, rT·i included.
    const bool sloped = m.slope != 0;
    switch (m.circuit) {
    case Circuit::SinglePhase:
    case Circuit::TwoPhase:
        if (sloped && on[0])
            g.reverse = Constant(-m.D) - m.slope * g.diode;
        else  // blocked, its winding carries no current
            g.reverse = g.v - e;
        break;
    case Circuit::Bridge:
        if (on[1]) {
            g.reverse = g.v + Constant(m.D);
            if (sloped)
                g.reverse += m.slope * g.other;
        } else if (on[0]) {
            g.reverse = Constant(-m.D);
            if (sloped)
                g.reverse -= m.slope * g.diode;
        } else {  // the floating winding centred between the rails
            g.reverse = 0.5 * (g.v + Sine(m.amplitude(0, s.halfPeriod), s.theta0));
        }
        break;
    case Circuit::Doubling:
        if (on[1]) {
            g.reverse = Constant(-m.D);
            if (sloped)
                g.reverse -= m.slope * g.other;
        } else if (on[0]) {
            g.reverse = g.v + Constant(m.D);
            if (sloped)
                g.reverse += m.slope * g.diode;
        } else {
            g.reverse = e + s.x[1];
        }
        break;
    }
    return g;
}

}  // namespace

namespace simulation {

std::optional<SimulationError> ValidateParameters(Circuit circuit, const SimulationParameters& p)
{
    struct Item {
        SimulationParameter which;
        double value;
        bool positive;
    };
    const Item items[] = {
        {SimulationParameter::U2hh, p.U2hh, false}, {SimulationParameter::Rtr, p.Rtr, true},
        {SimulationParameter::DUpr, p.DUpr, false}, {SimulationParameter::C0uF, p.C0uF, true},
        {SimulationParameter::Rn, p.Rn, true},      {SimulationParameter::F, p.F, true},
    };
    for (const Item& it : items) {
        if (!std::isfinite(it.value))
            return SimulationError{it.which, it.value, false};
        if (it.positive && !(it.value > 0))
            return SimulationError{it.which, it.value, true};
    }
    if (p.load == LoadKind::ConstantCurrent && !(std::isfinite(p.IL) && p.IL > 0))
        return SimulationError{SimulationParameter::IL, p.IL, std::isfinite(p.IL)};
    if (!std::isfinite(p.rT))
        return SimulationError{SimulationParameter::rT, p.rT, false};
    if (p.rT < 0)
        return SimulationError{SimulationParameter::rT, p.rT, true};
    // the slopes are part of Rtr: the winding's own share cannot be negative
    const int inSeries = Topology(circuit).diodesInSeries;
    if (inSeries * p.rT > p.Rtr * (1 + 1e-12))
        return SimulationError{SimulationParameter::rT, p.rT, true, false, true};
    return std::nullopt;
}

Scales ScalesOf(Circuit circuit, const SimulationParameters& p)
{
    Scales sc;
    const long double em = std::numbers::sqrt2_v<long double> * p.U2hh;
    sc.volts = std::max(std::abs(em), std::abs(static_cast<long double>(p.DUpr)));
    if (sc.volts == 0)
        sc.volts = 1;
    sc.model.circuit = circuit;
    sc.model.E = static_cast<double>(em / sc.volts);
    sc.model.D = static_cast<double>(p.DUpr / sc.volts);
    const long double wrc = 2 * std::numbers::pi_v<long double> * p.F * p.Rn * (p.C0uF * 1e-6L);
    // Beyond these the circuit is a wire or an open; the clamps keep the arithmetic finite.
    sc.model.a = static_cast<double>(std::clamp(1 / wrc, 1e-12L, 1e12L));
    sc.model.rho =
        static_cast<double>(std::clamp(static_cast<long double>(p.Rn) / p.Rtr, 1e-12L, 1e12L));
    sc.amps = sc.volts * sc.model.rho / p.Rn;  // Vs/Rtr, with the Rtr of the clamped ratio
    if (p.load == LoadKind::ConstantCurrent) {
        // Rn is not in the steady state: b = 1/(ωRtrC) itself, clamped as a and ρ are
        const long double wc = 2 * std::numbers::pi_v<long double> * p.F * (p.C0uF * 1e-6L);
        sc.model.currentLoad = true;
        sc.model.a = 0;
        sc.model.bI = static_cast<double>(std::clamp(1 / (wc * p.Rtr), 1e-12L, 1e12L));
        sc.amps = sc.volts * sc.model.bI * wc;
        sc.model.iL = static_cast<double>(p.IL / sc.amps);
    }
    // the diode's share of the series resistance, whatever the clamps made of Rtr
    sc.model.slope = p.rT / p.Rtr;
    return sc;
}

double ToDouble(long double v) { return static_cast<double>(v); }

void MeanAndRipple(const Model& m, const SteadyState& st, double& mean, double& kp)
{
    const int h = m.circuit == Circuit::SinglePhase ? 1 : 2;
    double sum = 0;
    Complex f{};
    for (const Segment& s : st.segments) {
        const Wave v = m.states() == 2 ? s.x[0] + s.x[1] : s.x[0];
        sum += Integral(v, s.rates, s.L);
        f += FourierIntegral(v, s.rates, s.theta0, s.L, h);
    }
    mean = std::max(0.0, sum / (2 * kPi));  // v >= 0: no rounding below
    kp = mean > 0 ? std::abs(f) / kPi / mean : 0;
}

double ReversePeak(const Model& m, const SteadyState& st, SolveLog& log)
{
    double peak = -HUGE_VAL;
    for (const Segment& s : st.segments)
        peak = std::max(peak, Maximum(SignalsOf(m, s).reverse, s.rates, s.L, log));
    return peak;
}

// In the model's units, for a design whose diodes conduct.
void Figures(const Model& m, const SteadyState& st, SimulationFigures& f, const Scales& sc,
             double U2hh, SolveLog& log)
{
    const int h = m.circuit == Circuit::SinglePhase ? 1 : 2;
    double sv = 0, si = 0, si2 = 0, sw2 = 0, sc2 = 0;
    double vmax = -HUGE_VAL, vmin = HUGE_VAL, imax = 0, rmax = -HUGE_VAL;
    Complex fourier{};
    for (const Segment& s : st.segments) {
        const Signals g = SignalsOf(m, s);
        const Rates& r = s.rates;
        sv += Integral(g.v, r, s.L);
        fourier += FourierIntegral(g.v, r, s.theta0, s.L, h);
        vmax = std::max(vmax, Maximum(g.v, r, s.L, log));
        vmin = std::min(vmin, -Maximum(-g.v, r, s.L, log));
        if (g.diodeOn) {
            si += Integral(g.diode, r, s.L);
            si2 += ProductIntegral(g.diode, g.diode, r, s.L);
            imax = std::max(imax, Maximum(g.diode, r, s.L, log));
        }
        sw2 += ProductIntegral(g.winding, g.winding, r, s.L);
        sc2 += ProductIntegral(g.capacitor, g.capacitor, r, s.L);
        rmax = std::max(rmax, Maximum(g.reverse, r, s.L, log));
    }
    const double period = 2 * kPi;
    const double mean = std::max(0.0, sv / period);
    auto rms = [&](double s2) { return std::sqrt(std::max(0.0, s2 / period)); };
    f.U0 = ToDouble(sc.volts * mean);
    f.ripplePP = ToDouble(sc.volts * (vmax - vmin));
    f.Kp = mean > 0 ? std::abs(fourier) / kPi / mean : 0;
    f.diodePeak = ToDouble(sc.amps * imax);
    f.diodeMean = ToDouble(sc.amps * (si / period));
    f.diodeRms = ToDouble(sc.amps * rms(si2));
    f.reversePeak = ToDouble(sc.volts * rmax);
    f.windingRms = ToDouble(sc.amps * rms(sw2));
    f.capacitorRms = ToDouble(sc.amps * rms(sc2));
    const int windings = Topology(m.circuit).windings;
    // from the long double current, so that a current beyond the double range times a zero
    // emf stays a number
    f.VA = ToDouble(windings * std::abs(static_cast<long double>(U2hh)) * sc.amps * rms(sw2));
}

// The reverse peak where no diode conducts: the emf's peak, half of it in the bridge.
double IdleReverse(const Model& m)
{
    return m.circuit == Circuit::Bridge ? 0.5 * std::abs(m.E) : std::abs(m.E);
}

double SurgePeak(const Model& m, SolveLog& log)
{
    std::vector<Segment> segments;
    Propagation p;
    const double zero[2] = {0, 0};
    Propagate(m, kPi / 2, kPi / 2 + 2 * kPi, zero, &segments, p, log);
    double peak = 0;
    for (const Segment& s : segments)
        for (int k = 0; k < m.slots(); ++k)
            if (s.on[k])
                peak = std::max(peak, Maximum(SlotDrive(m, s, k), s.rates, s.L, log));
    return peak;
}

void Sample(const Model& m, const SteadyState& st, const Scales& sc, double F, int perPeriod,
            SimulationWaveforms& w)
{
    const int count = 2 * perPeriod + 1;
    w.timeMs.resize(count);
    w.output.resize(count);
    w.diodeCurrent.resize(count);
    w.windingCurrent.resize(count);
    std::vector<Signals> signals;
    signals.reserve(st.segments.size());
    for (const Segment& s : st.segments)
        signals.push_back(SignalsOf(m, s));
    std::size_t seg = 0;
    for (int i = 0; i < count; ++i) {
        const int inPeriod = i % perPeriod;
        if (inPeriod == 0)
            seg = 0;
        const double theta = 2 * kPi * inPeriod / perPeriod;
        while (seg + 1 < st.segments.size() && theta >= st.segments[seg + 1].theta0)
            ++seg;
        const Segment& s = st.segments[seg];
        const Signals& g = signals[seg];
        const double x = theta - s.theta0;
        w.timeMs[i] = ToDouble(1000.0L * i / (static_cast<long double>(perPeriod) * F));
        w.output[i] = ToDouble(sc.volts * Value(g.v, s.rates, x));
        w.diodeCurrent[i] = ToDouble(sc.amps * std::max(0.0, Value(g.diode, s.rates, x)));
        w.windingCurrent[i] = ToDouble(sc.amps * Value(g.winding, s.rates, x));
    }
}

}  // namespace simulation

void SolverStats::merge(const SolverStats& o)
{
    segments = std::max(segments, o.segments);
    steadyStateSteps = std::max(steadyStateSteps, o.steadyStateSteps);
    doublerSteps = std::max(doublerSteps, o.doublerSteps);
    doublerHalvings = std::max(doublerHalvings, o.doublerHalvings);
    switchingSteps = std::max(switchingSteps, o.switchingSteps);
    scanHalvings = std::max(scanHalvings, o.scanHalvings);
    emfSteps = std::max(emfSteps, o.emfSteps);
    capacitanceSteps = std::max(capacitanceSteps, o.capacitanceSteps);
}

SimulationResult SimulateRectifier(Circuit circuit, const SimulationParameters& parameters,
                                   int samplesPerPeriod, const CornerFactors& corners,
                                   const SolverLimits& limits)
{
    SimulationResult result;
    if (const auto error = ValidateParameters(circuit, parameters)) {
        result.error = *error;
        return result;
    }
    result.ok = true;
    const Scales sc = ScalesOf(circuit, parameters);
    const Model& m = sc.model;
    SimulationFigures& f = result.figures;
    SteadyState st;
    const int perPeriod = std::clamp(samplesPerPeriod, 0, 1 << 20);
    SolveLog log{limits};
    // A current load keeps drawing where the output has reached 0, which no circuit does: such
    // a design, at nominal mains or at a corner, has no figures. A steady state beyond the
    // double range is one: only a current whose drop on Rtr is beyond it takes it there.
    auto overloaded = [&](const Model& at, const SteadyState& state) {
        if (!m.currentLoad)
            return false;
        const double trough = Trough(at, state, log);
        return !(trough > 0 && trough < HUGE_VAL && std::isfinite(state.x0[0]) &&
                 std::isfinite(state.x0[1]));
    };
    auto overload = [&] {
        SimulationResult r;
        r.error = SimulationError{SimulationParameter::IL, parameters.IL, true, true};
        r.converged = log.converged;
        r.stats = log.stats;
        return r;
    };

    result.conducts = m.sourcePeak() > 0;
    if (m.currentLoad && !(result.conducts && std::isfinite(m.iL)))
        return overload();
    if (result.conducts) {
        SolveSteadyState(m, nullptr, st, log);
        if (overloaded(m, st))
            return overload();
        Figures(m, st, f, sc, parameters.U2hh, log);
        if (m.currentLoad) {
            // the switch-on period from an empty capacitor into the resistor Rn: a regulator
            // draws nothing until its input has risen
            SimulationParameters resistive = parameters;
            resistive.load = LoadKind::Resistor;
            const Scales rs = ScalesOf(circuit, resistive);
            f.surgePeak = ToDouble(rs.amps * SurgePeak(rs.model, log));
        } else {
            f.surgePeak = ToDouble(sc.amps * SurgePeak(m, log));
        }
    } else {
        f.reversePeak = ToDouble(sc.volts * IdleReverse(m));
    }

    // The corners start from the design's own steady state, scaled to their emf.
    auto solveCorner = [&](const Model& corner, double emfScale, SteadyState& state, double& mean,
                           double& kp) {
        double guess[2] = {st.x0[0] * emfScale, st.x0[1] * emfScale};
        SolveSteadyState(corner, result.conducts ? guess : nullptr, state, log);
        MeanAndRipple(corner, state, mean, kp);
    };
    Model low = m;
    low.E *= corners.mainsLow;
    low.scaleCapacitance(corners.capacitanceLow);
    if (m.currentLoad && !(low.sourcePeak() > 0))
        return overload();
    if (low.sourcePeak() > 0) {
        SteadyState corner;
        double mean, kp;
        solveCorner(low, corners.mainsLow, corner, mean, kp);
        if (overloaded(low, corner))
            return overload();
        f.U0min = ToDouble(sc.volts * mean);
        f.Kpmax = kp;
    }
    Model high = m;
    high.E *= corners.mainsHigh;
    if (m.currentLoad && !(high.sourcePeak() > 0))
        return overload();
    if (high.sourcePeak() > 0) {
        SteadyState corner;
        double mean, kp;
        solveCorner(high, corners.mainsHigh, corner, mean, kp);
        if (overloaded(high, corner))
            return overload();
        f.U0max = ToDouble(sc.volts * mean);
        f.reverseMax = ToDouble(sc.volts * ReversePeak(high, corner, log));
    } else {
        f.reverseMax = ToDouble(sc.volts * IdleReverse(high));
    }

    if (perPeriod > 0) {
        if (result.conducts) {
            Sample(m, st, sc, parameters.F, perPeriod, result.waveforms);
        } else {
            // v = 0 and no current: only the time axis
            SimulationWaveforms& w = result.waveforms;
            const int count = 2 * perPeriod + 1;
            w.timeMs.resize(count);
            for (int i = 0; i < count; ++i)
                w.timeMs[i] =
                    ToDouble(1000.0L * i / (static_cast<long double>(perPeriod) * parameters.F));
            w.output.assign(count, 0.0);
            w.diodeCurrent.assign(count, 0.0);
            w.windingCurrent.assign(count, 0.0);
        }
    }
    result.converged = log.converged;
    result.stats = log.stats;
    return result;
}

}  // namespace zelmarith
