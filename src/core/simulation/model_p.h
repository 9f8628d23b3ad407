// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The circuits as piecewise linear systems with a sinusoidal source, in units where they have
// no scale: time as the phase θ = ωt, voltages in units of Vs, currents in units of Vs/Rtr.
// Then dx/dθ = −N·x + f(θ) with N = a·(load) + b·(conducting diodes), a = 1/(ωRnC) and
// b = 1/(ωRtrC): the design enters only through E/Vs, DUpr/Vs, a and ρ = Rn/Rtr.
// A load that draws a constant current adds nothing to N (a = 0) and −b·iL to f for every
// capacitor it discharges; while no diode conducts that capacitor's voltage is a ramp.
#include <vector>

#include "rectifier/circuit.h"
#include "simulation/wave_p.h"

namespace zelmarith::simulation {

struct Model {
    Circuit circuit = Circuit::Bridge;
    double E = 0;    // peak emf (signed), in units of Vs
    double D = 0;    // forward drop of one diode, in units of Vs
    double a = 1;    // 1/(ωRnC); 0 with a current load
    double rho = 1;  // Rn/Rtr; b = a·rho with a resistive load
    bool currentLoad = false;
    double bI = 0;  // with a current load, b itself
    double iL = 0;  // with a current load, its current in units of Vs/Rtr
    // Each diode's slope rT in units of Rtr, for the reverse voltage alone (it is part of Rtr:
    // k·slope <= 1).
    double slope = 0;

    double b() const { return currentLoad ? bI : a * rho; }
    // The same circuit with the capacitance divided by factor.
    void scaleCapacitance(double factor)
    {
        if (currentLoad)
            bI /= factor;
        else
            a /= factor;
    }

    // One state per capacitor: its voltage.
    int states() const { return Topology(circuit).capacitors; }
    int slots() const
    {
        return circuit == Circuit::TwoPhase || circuit == Circuit::Doubling ? 2 : 1;
    }
    // The peak of the largest source a diode sees; at or below 0 no diode ever conducts.
    double sourcePeak() const;
    // The source of a slot is amplitude·sin θ − drop, into state node(); the bridge's one slot
    // is the pair that conducts in that half period, its amplitude signed to give |e|.
    double amplitude(int slot, int halfPeriod) const;
    double drop() const { return Topology(circuit).diodesInSeries * D; }
    int node(int slot) const { return circuit == Circuit::Doubling ? slot : 0; }
    // Which diode a slot is: 0 is the one of the figures (D1; the bridge's pair for e > 0).
    int diode(int slot, int halfPeriod) const;
    // The symmetry period of the steady state: T for half-wave, T/2 for the others (the
    // doubler's with its two capacitors exchanged).
    double symmetryPeriod() const;
};

// One interval between switching instants.
struct Segment {
    double theta0 = 0, L = 0;
    int halfPeriod = 0;  // floor(θ/π), for the bridge's pair
    bool on[2] = {false, false};
    Rates rates;
    Wave x[2];  // the state
};

struct Propagation {
    double x[2] = {0, 0};   // state at the end
    double dx[2] = {0, 0};  // end minus start, summed segment by segment (no cancellation)
    double logDecay = 0;    // one state: log of d(end)/d(start)
    double jac[2][2] = {{1, 0}, {0, 1}};  // d(end)/d(start)
};

// The signal of a diode slot's source minus its node voltage: Rtr times its current when on.
// While the diode conducts, that difference is 1/b of its terms, so their rounding places a
// switching instant only to some b·1e-16 of the phase; past b = 1/sqrt(1e-16) the drive that
// error leaves after a turn-off rises above the rounding, and the diode switches back on at
// once. Past this b (well short of that, and past every design of the usual range) the current
// of a diode that conducts alone into its node comes from its capacitor's equation instead,
// b·i = x' + a·v (+ b·iL), whose terms are the current's own size.
inline constexpr double kCurrentFromCapacitor = 1e6;
Wave SlotDrive(const Model& m, const Segment& s, int slot);

// Integrates from thetaA to thetaB, starting from x0; records the segments when asked.
void Propagate(const Model& m, double thetaA, double thetaB, const double x0[2],
               std::vector<Segment>* record, Propagation& out, SolveLog& log);

// The periodic steady state: its state at θ = 0 (from a guess, when one is given) and its
// segments over [0, 2π). Needs m.sourcePeak() > 0.
struct SteadyState {
    double x0[2] = {0, 0};
    std::vector<Segment> segments;
};
void SolveSteadyState(const Model& m, const double* guess, SteadyState& out, SolveLog& log);

}  // namespace zelmarith::simulation
