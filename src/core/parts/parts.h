// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Parts you can buy: the entries read as numbers, the built-in diodes, the design as built with
// them (the check's circuit model with the parts' figures), every stress against its rating,
// and the parts suggested for a run's design.
//
// The as-built model: U2hh = U2n·(1 + reg/100); the winding resistance
// Rw = (reg/100)·U2n²/S (two-phase: each half, rated S/2, 2·(reg/100)·U2n²/S); the diode
// VF = VT0 + rT·IF from two datasheet points, or VT0 = the run's DUpr and rT = 0 from one or
// none; Rtr = Rw + k·rT (k = 2 in the bridge, where two diodes conduct in series);
// DUpr = VT0; C0uF = C; Rn and F from the run. Corners: the emf at the mains tolerances
// (MainsTolerance, mains.h: ±10 % unless set), C at 1 − tol/100 low.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "parts/capseries.h"
#include "parts/entries.h"
#include "parts/problem.h"
#include "parts/mains.h"
#include "rectifier/circuit.h"
#include "rectifier/rectifier.h"
#include "rectifier/runrecord.h"
#include "simulation/simulate.h"

namespace zelmarith {

// ---- The built-in diodes ----

struct DiodePart {
    const char* name;
    double VRRM;   // V
    double IFAV;   // A
    double IFSM;   // A
    int points;    // datasheet forward points given: 1 or 2
    double IF[2];  // A
    double VF[2];  // V, maximum at 25 °C
    bool schottky;
};

// 1N4001…1N4007, 1N5400…1N5408, 1N5817…1N5819, 1N5820…1N5822, in this order.
std::span<const DiodePart> BuiltInDiodes();
const DiodePart* FindDiode(std::string_view name);

// ---- The parts as numbers ----

struct DiodeForward {
    double VT0 = 0;  // threshold, V
    double rT = 0;   // slope, Ω
};

struct Parts {
    double U2n = 0;   // rated secondary voltage at rated load, V rms (two-phase: each half)
    double S = 0;     // rated power of the whole secondary, VA
    double reg = 0;   // regulation, %
    double C0uF = 0;  // µF (each of the doubler's two)
    double tol = 0;   // capacitance tolerance, %
    double UC = 0;    // capacitor's rated voltage, V
    std::optional<double> IC;  // capacitor's rated ripple current, A rms
    double VRRM = 0;           // V
    double IFAV = 0;           // A
    double IFSM = 0;           // A
    int points = 0;            // forward points given: 0, 1 or 2
    double IF[2] = {0, 0};     // A
    double VF[2] = {0, 0};     // V
    double margin = 0;         // for the voltage ratings, %
};

// What is wrong with an entry (parts/problem.h): its code, the entry (none for the picked
// diode's name or a run quantity) and the figures; the presentation words it.
using PartsError = Problem;

struct PartsReading {
    bool ok = false;
    Parts parts;
    PartsError error;  // when !ok: the first bad entry in the page's order
};

// Reads every entry with the program's number rules and `separator` (',' or '.'), and checks
// the parts as ValidateParts does. A diode picked by name (texts.diode) takes its figures from
// the built-in table; the diode's typed entries are then not read.
PartsReading ReadParts(const PartsTexts& texts, char separator);

// The first thing wrong with the parts, if any: every figure positive and finite, the tolerance
// below 100 %, the forward points' currents increasing and their VT0, rT not negative.
// (`separator` is kept for the callers; the problem holds the values, not their text.)
std::optional<PartsError> ValidateParts(const Parts& parts, char separator);

// The figures the built-in diode `d` puts into the page's diode entries, with `separator`.
void PutDiode(PartsTexts& texts, const DiodePart& d, char separator);
void PutDiode(Parts& parts, const DiodePart& d);

// The forward model of the parts: two points give the line through them, fewer the run's drop.
DiodeForward ForwardModel(const Parts& parts, double runDUpr);

// ---- The design as built ----

// The design to check, as a run left it: its circuit, what was given, the quantities its
// check starts from (U0, I0, Kp0 as asked, Kp0 as the method gave it when C is given; C0 as
// the run left it, Rn, F, DUpr, and the winding's U2hh and Rtr) and the method's figures that
// the simulation is set beside. The simulation, the parts, the suggestion, the netlist and the
// schematic all take their input from it.
struct CheckDesign {
    Circuit circuit = Circuit::Bridge;
    Given given = Given::Ripple;
    double U0 = 0, I0 = 0, Kp0 = 0;
    double C0uF = 0;  // µF
    double Rn = 0, F = 0, DUpr = 0;
    double U2hh = 0, Rtr = 0;
    // The method's figures.
    double Im = 0, DIm = 0, DIsr = 0, Uobr = 0, DUobr = 0, I2 = 0;
    // The current as typed in the main window: a run's I0 carries kCurrentAddend, which a
    // rating against a part's limit must not see. None: I0 is the current as given.
    std::optional<double> enteredI0;

    double enteredCurrent() const { return enteredI0.value_or(I0); }

    // The circuit model of the run: the winding's emf and resistance, the diode's drop, the
    // capacitance, the load and the mains frequency.
    SimulationParameters parameters() const { return {U2hh, Rtr, DUpr, C0uF, Rn, F}; }
};

// The design a run's quantities describe, in `circuit` with what was `given`.
CheckDesign CheckDesignOf(Circuit circuit, Given given, const RectifierQuantities& q);
// The design a run left (a failed run's quantities are those of the steps it reached).
CheckDesign CheckDesignOf(const RunRecord& run);
// The current as typed, from a run's I0 = entered + kCurrentAddend rounded to a double: of the
// doubles that the run would have rounded to that I0, the one with the fewest digits (a typed
// "1" is 1, not 0.99999999999999989).
double EnteredCurrentOf(double I0);

// A rating: met when rated >= required.
struct Rating {
    double required = 0;
    double rated = 0;
    bool met = true;
    double shortByPercent = 0;  // (required − rated)/required·100 when not met, else 0
};
Rating MakeRating(double required, double rated);

// An output as built against the one asked: (asBuilt − asked)/asked·100, within ±5 % for U0;
// for Kp only more ripple than asked falls short, so it is within up to +5 % and any amount
// below. Not judged (within, and judged false) where something after the capacitor sets the
// output: a regulator needs a higher U0 than the one asked of the bare rectifier.
struct OutputCheck {
    double asked = 0;
    double asBuilt = 0;
    std::optional<double> deviationPercent;  // none when asked is 0
    bool within = true;
    bool judged = true;
};
inline constexpr double kOutputTolerancePercent = 5;

// A diode's mean current against its IF(AV) under a capacitive load: the pulses' heating
// leaves it 0.8 of the rating.
inline constexpr double kDiodeDerating = 0.8;

// The ambient temperature of the parts page's capacitor life (the supply's Ta replaces it).
inline constexpr double kLifeAmbient = 40;  // °C
// The capacitor's ripple fundamental: F in the single-phase circuit and the doubler, 2F in
// the bridge and the two-phase circuit.
double RippleFrequency(Circuit circuit, double F);

struct AsBuilt {
    bool ok = false;
    PartsError error;  // when !ok

    DiodeForward forward;
    SimulationParameters parameters{};  // U2hh, Rtr, DUpr, C0uF, Rn, F as built
    CornerFactors corners;
    SimulationResult check;  // figures (and waveforms when asked) of the design as built
    double vTroughLow = 0;   // lowest instantaneous output at the low corner, V

    double capacitorNoLoad = 0;  // √2·h·U2hh (h = corners.mainsHigh), V
    double reverseNoLoad = 0;    // m·√2·h·U2hh (m = 1 bridge, 2 otherwise), V

    Rating capacitorVoltage;  // capacitorNoLoad·(1 + margin) against UC
    // capacitorRms against IC: the typed IC, or with IC empty the series' rating at the
    // ripple's frequency when C and UC are those of a capacitor of the series.
    std::optional<Rating> capacitorRipple;
    const SeriesCapacitor* seriesCapacitor = nullptr;  // C and UC of the series' table
    double rippleHz = 0;                               // the ripple's fundamental, Hz
    std::optional<CapacitorLife> capacitorLife;        // the series' capacitor at kLifeAmbient
    Rating diodeReverse;                               // reverseNoLoad·(1 + margin) against VRRM
    Rating diodeMean;                                  // diodeMean/kDiodeDerating against IF(AV)
    Rating diodeSurge;                                 // surgePeak against IFSM
    Rating transformer;              // U2n·windingRms (two-phase ·2), VA, against S
    double windingRatedCurrent = 0;  // S/U2n (two-phase S/(2·U2n)), A

    OutputCheck U0;
    OutputCheck Kp;

    // Every rating met (the outputs are not ratings).
    bool allMet() const;
};

// The whole as-built check of a run's design with the parts. Bad parts or run quantities give
// !ok with the error; never NaN. samplesPerPeriod: waveforms for the plots (0: none). The
// corners at the mains tolerances `mains` (a bad one: !ok).
AsBuilt BuildAsBuilt(Circuit circuit, const CheckDesign& run, const Parts& parts,
                     char separator = ',', int samplesPerPeriod = 0,
                     const MainsTolerance& mains = {});

// The parts as built into the check's parameters (no test of the parts): Rtr holds the
// diodes' slope, and rT gives it apart for the reverse voltage. A resistive load Rn.
SimulationParameters AsBuiltParameters(Circuit circuit, const CheckDesign& run, const Parts& parts,
                                       DiodeForward forward);

// ---- The suggestion ----

std::span<const double> StandardSecondaryVoltages();  // V
std::span<const double> StandardPowers();             // VA
std::span<const double> StandardCapacitorVoltages();  // V
// The smallest E12 value >= uF from 1 µF to 1 F (values within 1e-9 of one take it); none
// beyond 1 F.
std::optional<double> E12AtLeast(double uF);

struct Candidate {
    double U2n = 0, S = 0;
    double U0 = 0, Kp = 0, U0min = 0;  // as built
    double loadPercent = 0;            // windingRms in % of the rated current
};

struct Suggestion {
    enum class Status {
        Made,
        BadInput,                // the run or reg/margin outside the model (problem)
        CapacitanceBeyondRange,  // the starting capacitor is beyond 1 F
        NoVoltage,               // no standard voltage has a standard power that carries it
        NoCapacitor,             // no E12 value up to 1 F gives Kp <= Kp0
        NoPower,                 // no standard power carries the final capacitor's current
    };
    Status status = Status::BadInput;
    Problem problem;                    // why, when not made
    std::vector<SuggestionNote> notes;  // when made: what the window says beside it

    double U2n = 0, S = 0, C0uF = 0;
    std::optional<double> UC;          // none: above the series' 500 V
    const DiodePart* diode = nullptr;  // none: no silicon rectifier of the table meets
    bool reached = true;   // false: no standard voltage gives the asked U0 (the highest taken)
    double startC0uF = 0;  // the starting capacitor C_a

    // Up to five, ascending in voltage, each with the final capacitor C0uF.
    std::vector<Candidate> candidates;
    int chosen = -1;  // index of the suggested transformer in candidates

    // The capacitor of the series (capseries.h) taken: the smallest case whose capacitance,
    // voltage and ripple rating meet; none when no capacitor of the series does (C0uF is then
    // the E12 value and UC the standard voltage).
    const SeriesCapacitor* series = nullptr;
    double neededC0uF = 0;  // the capacitance the design needs, before the series' took its place

    // The page's parts: the suggestion with the entered reg and margin, tol 20 %, no IC (a
    // capacitor of the series has its rating from the table), the
    // diode's figures (when none meets, the table's last silicon rectifier, so that the
    // ratings show how short it is; when no UC, the series' 500 V likewise).
    Parts parts;
    AsBuilt asBuilt;  // of those parts
};

// The suggestion for a run's design: the diode's drop is `forward` (the run's DUpr with rT = 0
// for the silicon parts suggested), with the entered regulation and margin; every corner, the
// candidates' too, at the mains tolerances `mains`.
Suggestion SuggestParts(Circuit circuit, const CheckDesign& run, double reg, double margin,
                        DiodeForward forward, char separator = ',',
                        const MainsTolerance& mains = {});

}  // namespace zelmarith
