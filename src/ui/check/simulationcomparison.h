// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The check of a rectifier design by simulation, as the check window shows it: the inputs
// taken from a run's record, the table rows as texts, the exact design and the waveforms.
// Qt types only for the texts; the figures come from the core's circuit model.
#include <QString>
#include <vector>

#include "parts/mains.h"
#include "rectifier/circuit.h"
#include "rectifier/rectifier.h"
#include "rectifier/runrecord.h"
#include "simulation/simulate.h"

namespace zelmarith {

struct CheckDesign;

// Points of the plots per period: a smooth curve at the plots' width of some 300 pixels.
inline constexpr int kPlotSamplesPerPeriod = 200;

struct CheckRow {
    QString quantity;
    QString method;  // empty where the run gives no figure
    QString simulated;
    QString deviation;  // empty without a method's figure
    bool beyondAccuracy = false;
};

struct SimulationComparison {
    enum class State {
        NoRun,         // no run has happened yet
        RunFailed,     // the last outermost run failed; message holds its message
        OutsideModel,  // the run's design has a value the circuit cannot have
        Checked,       // figures, rows and waveforms are filled
    };
    State state = State::NoRun;
    QString message;  // one line on the state: empty when checked with conducting diodes
                      // whose every solve converged

    std::vector<CheckRow> rows;       // the figures and the tolerance corners
    std::vector<CheckRow> exactRows;  // the exact design beside the method's
    QString exactNote;                // why there is no exact design, if there is none

    SimulationWaveforms waveforms;  // two periods
    double meanOutput = 0;          // U0 of the simulation, for the mean line

    // The numbers behind the texts, at full precision.
    bool hasFigures = false;
    SimulationFigures figures{};
    bool hasExact = false;
    double exactU2hh = 0, exactC0uF = 0;
    SimulationFigures exactFigures{};  // of the exact design, when hasExact
    QString checkError;                // for a design outside the model: the value named and why
    char separator = ',';              // of every text, for the plots' axes too
    MainsTolerance mains;              // of the corners
};

// The check of the design a successful run left (parts/parts.h); `separator` is the decimal
// separator of the texts. Runs the whole check and the exact design (within `limits`; a solve that
// did not converge is said in the message, and leaves no exact design), their corners at the
// mains tolerances `mains`.
SimulationComparison CompareWithSimulation(const CheckDesign& design, char separator,
                                           int samplesPerPeriod = 400,
                                           const SolverLimits& limits = {},
                                           const MainsTolerance& mains = {});
// The mains' corner as the captions give it: "−10 %" (low), "+10 %".
QString MainsChange(double percent, bool up, char separator);
// The corners of the check at the mains tolerances, C at its check's −20 %.
CornerFactors CheckCorners(const MainsTolerance& mains);
// What is wrong with a mains tolerance, as the window says it.
QString MainsFaultMessage(const MainsFault& fault, char separator);
// The check of a design while a mains tolerance is bad: no corner is worked out, and the line
// on the state says why.
void DropCorners(SimulationComparison& check, const MainsFault& fault);
SimulationComparison FailedRunComparison(const QString& runMessage);
SimulationComparison NoRunComparison();

// A number as every figure of the window is written: the general format with 3 digits.
QString FigureText(double value, char separator);

}  // namespace zelmarith
