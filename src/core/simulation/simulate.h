// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The design check: the periodic steady state of the rectifier's circuit model, its figures,
// the switch-on period and the tolerance corners, and the exact design that meets U0 and Kp.
//
// Model (true sqrt(2) and pi, not the handbook's constants): e(t) = sqrt(2)·U2hh·sin(2πF t)
// in series with Rtr, ideal diodes with a constant forward drop DUpr while they conduct, ideal
// capacitors of C0 µF, a resistive load Rn or a load that draws a constant current IL.
// simulation/model_p.h tells how it is solved.
#include <string>
#include <vector>

#include "rectifier/circuit.h"

namespace zelmarith {

enum class LoadKind { Resistor, ConstantCurrent };

struct SimulationParameters {
    double U2hh;  // rms open-circuit emf of the winding, V
    double Rtr;   // winding resistance, Ω
    double DUpr;  // forward drop of one diode, V
    double C0uF;  // filter capacitance (each of the doubler's two), µF
    // Load resistance, Ω. With a current load only the resistor of the switch-on period
    // (surgePeak), which a regulator does not load until its input has risen.
    double Rn;
    double F;  // mains frequency, Hz
    LoadKind load = LoadKind::Resistor;
    double IL = 0;  // A, the current the load draws at every instant when load == ConstantCurrent
    // Ω, each diode's forward slope, already counted in Rtr (k·rT of it, k the diodes that
    // conduct in series). Only the reverse voltage needs it apart: a blocked diode also sees the
    // conducting diodes' rT·i. 0: the whole of Rtr is the winding's.
    double rT = 0;
};

struct SimulationFigures {
    double U0;            // mean output voltage, V
    double ripplePP;      // peak-to-peak output ripple, V
    double Kp;            // ripple factor: amplitude at the ripple frequency / U0
    double diodePeak;     // one diode's peak current, A
    double diodeMean;     // one diode's mean current, A
    double diodeRms;      // one diode's rms current, A
    double reversePeak;   // largest reverse voltage across one diode, V
    double windingRms;    // rms current of one winding, A
    double capacitorRms;  // rms current of one capacitor, A
    double VA;            // rating of the secondary, V·A
    double surgePeak;     // largest diode current in the first period after switch-on, A
    double U0min;         // U0 at the low corner (CornerFactors): emf and C low, V
    double Kpmax;         // Kp at the same corner
    double U0max;         // U0 at the high corner: the emf high, C as given, V
    double reverseMax;    // reverse peak at the same corner, V
};

// Two periods of the steady state, sampled evenly from t = 0: 2·samplesPerPeriod + 1 points,
// t = 0 and t = 2T included.
struct SimulationWaveforms {
    std::vector<double> timeMs;          // ms
    std::vector<double> output;          // v, V
    std::vector<double> diodeCurrent;    // one diode (that of diodePeak), A
    std::vector<double> windingCurrent;  // one winding (that of windingRms), A
};

enum class SimulationParameter { U2hh, Rtr, DUpr, C0uF, Rn, F, IL, rT };

struct SimulationError {
    SimulationParameter parameter;  // the first bad one, in the order of SimulationParameters
    double value;
    bool finite;  // false: NaN or infinite; true: finite but not positive (rT: negative)
    // true: every parameter is valid, but under the current load the output would fall to 0 or
    // below at nominal mains or at a corner (parameter IL, value IL, finite true)
    bool overload = false;
    // true: k·rT exceeds Rtr, of which the diodes' slopes are part (parameter rT, finite true)
    bool beyondRtr = false;
};

// The tolerance corners. Mains within ±10 % of its rating is the supply the design must hold
// unless the user sets other tolerances (MainsTolerance, parts/mains.h, which every caller
// passes as CornerFactors); C 20 % low is the common tolerance of aluminium electrolytics.
// The low corner takes both (the least U0, the most ripple), the high one the emf alone (the
// largest reverse voltage).
inline constexpr double kMainsLowFactor = 0.9;
inline constexpr double kMainsHighFactor = 1.1;
inline constexpr double kCapacitanceLowFactor = 0.8;

// The method's stated accuracy, ±5 %: a simulated figure further from the method's is beyond it.
inline constexpr double kStatedAccuracyPercent = 5.0;

// The corners' factors (both corners take the emf's own scale; the high one keeps C as given).
// A design built with a capacitor of another tolerance passes its own capacitanceLow, and the
// mains' tolerances set pass their own emf factors.
struct CornerFactors {
    double mainsLow = kMainsLowFactor;
    double mainsHigh = kMainsHighFactor;
    double capacitanceLow = kCapacitanceLowFactor;
};

// The caps and tolerances of every solve of the check and the exact design. A solve that
// reaches its cap without meeting its tolerance says so (converged = false) and leaves its
// last iterate. The most each used over the whole range is in docs/performance.md.
struct SolverLimits {
    // Segments of one propagation over a period: each diode switches on and off once a
    // period and the bridge adds its half periods, so 7 at most over the range. Past the cap
    // the rest of the interval is one segment whose switchings are not looked for.
    int segments = 64;
    // The single-state circuits' v(0): Newton's steps on v(P) − v(0) kept in [0, peak] (a
    // current load's bracket reaches below 0), 9 at most over the range (10 with a current
    // load). 100 leaves room for halving [0, peak] to the tolerance (47 steps) wherever
    // Newton's steps would leave the bracket.
    int steadyStateSteps = 100;
    // On v(0), relative: the last digits a double holds, below which the residual is rounding.
    double steadyStateTolerance = 1e-14;
    // The doubler's (v1, v2)(0): Newton's steps in both, each halved while the residual does
    // not fall. 6 steps and 6 halvings of one step at most over the range; none with a
    // current load, whose state the single-state solve gives.
    int doublerSteps = 60;
    // 2⁻¹² of a step far from the root is still a step; below that the residual is rounding.
    int doublerHalvings = 12;
    // The step, relative to |v1| + |v2|.
    double doublerTolerance = 1e-14;
    // No descent left (every halving fails) is converged while the residual is within this
    // of |v1| + |v2|: rounding leaves 6.4e-16 at most there; above 1e-12 the state is not found.
    double doublerResidual = 1e-12;
    // A switching instant or an extremum: Newton's steps in the phase, in the bracket of its
    // sign change; 18 at most over the range. Halving the widest bracket, 2π, to 1e-16 takes
    // 56 steps; 200 leaves room.
    int switchingSteps = 200;
    // On θ (radians, within 2π): 1e-16·(1 + θ), the rounding of the phase.
    double switchingTolerance = 1e-16;
    // A diode that has just switched switches back only once its drive has been beyond this
    // much of the magnitude of the drive's terms: below it the drive is their rounding.
    double switchingHysteresis = 1e-14;
    // Halvings of one scan for sign changes or extrema (40 at most over the range). Where a
    // signal is lost in the rounding of its own terms no bound decides and only the budget
    // ends the halving; the ends decide there, which is all the rounding allows, not a failure.
    int scanBudget = 2000;
    // The exact design's emf for U0: secant steps, at most tenfold until U0 is bracketed;
    // 6 at most over the range from the design's own emf, 80 for a start far from the root.
    int emfSteps = 80;
    // U0, relative: well inside the 1e-6 to which the exact design is checked.
    double emfResidual = 1e-11;
    // U2hh, relative: the step is rounding.
    double emfTolerance = 1e-15;
    // The exact design's C for Kp: secant steps on ln Kp against ln C, each an emf search;
    // 14 at most over the range (where Kp is not monotone in C), 80 for the whole range of C.
    int capacitanceSteps = 80;
    // On ln Kp: Kp relative, well inside the exact design's check of 1e-6.
    double capacitanceResidual = 1e-10;
    // On ln C: the step is rounding.
    double capacitanceTolerance = 1e-15;
};

// The most iterations any one solve of a kind used, for the record of the caps' margins.
struct SolverStats {
    int segments = 0;          // of one propagation
    int steadyStateSteps = 0;  // single-state Newton
    int doublerSteps = 0;
    int doublerHalvings = 0;  // of one step
    int switchingSteps = 0;
    int scanHalvings = 0;  // of one scan
    int emfSteps = 0;
    int capacitanceSteps = 0;

    void merge(const SolverStats& o);
};

struct SimulationResult {
    bool ok = false;
    SimulationError error{};  // when !ok
    bool conducts = false;    // false: no diode ever conducts (all currents 0)
    SimulationFigures figures{};
    SimulationWaveforms waveforms;
    bool converged = true;  // false: a solve reached its cap, the figures are approximate
    SolverStats stats;
};

// One whole check: steady state, figures, switch-on period and both corners. Bad parameters
// (Rtr, C0uF, Rn, F not positive and finite; U2hh, DUpr not finite; rT negative, not finite or
// k·rT above Rtr;
// IL not positive and finite with a current load) give !ok, never NaN; so does a current load
// under which the output falls to 0 or below (error.overload).
// samplesPerPeriod: points of the waveforms per period (0: no waveforms).
SimulationResult SimulateRectifier(Circuit circuit, const SimulationParameters& parameters,
                                   int samplesPerPeriod = 400, const CornerFactors& corners = {},
                                   const SolverLimits& limits = {});

// The exact design for a run's design `design`:
//   Given::Ripple: U2hh* and C0* such that the simulated U0 == U0target and the
//     simulated Kp == Kp0target;
//   Given::Capacitance: U2hh* such that the simulated U0 == U0target, C0 as given.
// Met to 1e-6 relative. A target that is not positive and finite is Unreachable.
struct ExactDesign {
    enum class Status {
        Found,
        RippleUnreachable,  // even the smallest C smooths less than the rectified sine allows
        Unreachable,        // no emf gives the asked U0 (for example U0target <= 0)
        BadParameters,      // the design is outside the model (see error)
    };
    Status status = Status::BadParameters;
    SimulationError error{};
    double U2hh = 0;              // V
    double C0uF = 0;              // µF
    SimulationFigures figures{};  // of the exact design
    // false: a solve of the search or of the exact design's check reached its cap; the
    // status is then what the search ended with, and U2hh, C0uF not to be taken as exact.
    bool converged = true;
    SolverStats stats;
};
// The exact design's figures take their corners at `corners`.
ExactDesign SolveExactDesign(Circuit circuit, const SimulationParameters& design, Given given,
                             double U0target, double Kp0target, const SolverLimits& limits = {},
                             const CornerFactors& corners = {});

}  // namespace zelmarith
