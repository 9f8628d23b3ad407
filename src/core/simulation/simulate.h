// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The design check: the periodic steady state of the rectifier's circuit model, its figures,
// the switch-on period and the tolerance corners, and the exact design that meets U0 and Kp.
//
// Model (true sqrt(2) and pi, not the handbook's constants): e(t) = sqrt(2)·U2hh·sin(2πF t)
// in series with Rtr, ideal diodes with a constant forward drop DUpr while they conduct, ideal
// capacitors of C0 µF, a resistive load Rn. simulation/model_p.h tells how it is solved.
#include <string>
#include <vector>

#include "rectifier/circuit.h"

namespace zelmarith {

struct SimulationParameters {
    double U2hh;  // rms open-circuit emf of the winding, V
    double Rtr;   // winding resistance, Ω
    double DUpr;  // forward drop of one diode, V
    double C0uF;  // filter capacitance (each of the doubler's two), µF
    double Rn;    // load resistance, Ω
    double F;     // mains frequency, Hz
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
    double U0min;         // U0 at the low corner: the emf 10 % low and C 20 % low, V
    double Kpmax;         // Kp at the same corner
    double U0max;         // U0 at the high corner: the emf 10 % high, C as given, V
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

enum class SimulationParameter { U2hh, Rtr, DUpr, C0uF, Rn, F };

struct SimulationError {
    SimulationParameter parameter;  // the first bad one, in the order of SimulationParameters
    double value;
    bool finite;  // false: NaN or infinite; true: finite but not positive
};

struct SimulationResult {
    bool ok = false;
    SimulationError error{};  // when !ok
    bool conducts = false;    // false: no diode ever conducts (all currents 0)
    SimulationFigures figures{};
    SimulationWaveforms waveforms;
};

// The tolerance corners: the emf at mains low and high, and the capacitance at its low
// tolerance (both corners take the emf's own scale; the high one keeps C as given).
struct CornerFactors {
    double mainsLow = 0.9;        // mains 10 % low
    double mainsHigh = 1.1;       // mains 10 % high
    double capacitanceLow = 0.8;  // C 20 % low, the common tolerance of electrolytics
};

// One whole check: steady state, figures, switch-on period and both corners. Bad parameters
// (Rtr, C0uF, Rn, F not positive and finite; U2hh, DUpr not finite) give !ok, never NaN.
// samplesPerPeriod: points of the waveforms per period (0: no waveforms).
SimulationResult SimulateRectifier(Circuit circuit, const SimulationParameters& parameters,
                                   int samplesPerPeriod = 400, const CornerFactors& corners = {});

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
};
ExactDesign SolveExactDesign(Circuit circuit, const SimulationParameters& design, Given given,
                             double U0target, double Kp0target);

}  // namespace zelmarith
