// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What is wrong with the parts page, the regulator page or the design as built with them, and
// why a suggestion cannot be made: a code with the entry it names and the figures its words
// quote. The presentation words it (src/ui/text); the core never does.
#include <optional>
#include <string>

#include "parts/entries.h"
#include "simulation/simulate.h"

namespace zelmarith {

enum class RegulatorEntry;  // parts/regulator.h

// A quantity of the run that the parts' check starts from.
enum class RunQuantity { U0, I0, Kp0, C0, DUpr, Rn, F };

enum class PartsProblem {
    // An entry's own reading; the entry is a parts or a regulator entry.
    Empty,      // not given
    NotNumber,  // text: not a number
    Overflow,   // text: a number beyond a double
    // An entry's value (value, in the entry's unit).
    NotFinite,          // not a finite number (the regulator's)
    NotFinitePositive,  // not finite, where a positive number is wanted (the parts')
    NotPositive,        // value
    Negative,           // value
    TooLarge,           // value, at least limit
    OutsideRange,       // value, beyond the model's range limit..upper (limit 0: no lower end)
    // The diode's forward points.
    PointHalf,            // entry not given, other given
    SecondWithoutFirst,   // IF1 not given, the second point given
    PointsNotIncreasing,  // IF2 = value not above IF1 = limit
    SlopeNegative,        // VF2 = value gives rT = limit below 0
    ThresholdNegative,    // VF1 = value gives VT0 = limit below 0
    // A name not in the built-in tables (text: the name).
    UnknownDiode,
    UnknownRegulator,
    // The regulator's input limit: both given, or neither.
    BothLimits,
    NoLimit,
    // The mounting's key in a design (text: the key) not one of kMountings.
    UnknownMounting,
    // A regulator's figure against another (value the entry's, limit the other's).
    AmbientNotBelowJunction,  // Ta = value not below TJmax = limit
    RthJANotAboveRthJC,       // RθJA = value not above RθJC = limit
    // A quantity of the run (run): not finite, or value not positive.
    RunNotFinite,
    RunNotPositive,
    // The design as built beyond the circuit model.
    OutsideModel,         // parameter = value (not finite: !finite)
    Overload,             // under the load current value the output falls to 0
    FiguresOutsideRange,  // its figures beyond the range of a double
    // The load characteristic without a regulator.
    NoRegulator,
    // Why a suggestion cannot be made.
    CapacitanceBeyondRange,  // the starting capacitance value, µF, above 1 F
    NoVoltage,               // no standard voltage with a standard power that carries it
    NoCapacitor,             // no E12 value up to 1 F gives Kp <= value (Kp0)
    NoPower,                 // with value µF no standard power carries the winding's current
    // A mains tolerance (value, %; !finite: not a finite number) outside 0 to below limit
    // (low) or 0 to limit (high).
    MainsLowOutsideRange,
    MainsHighOutsideRange,
};

// The problem with its entry and figures. Exactly one of entry, regulatorEntry and caseToSink
// names the entry where the problem is an entry's; none otherwise.
struct Problem {
    PartsProblem code = PartsProblem::Empty;
    std::optional<PartsEntry> entry;
    std::optional<RegulatorEntry> regulatorEntry;
    std::optional<PartsEntry> other;  // PointHalf: the entry that is given
    bool caseToSink = false;          // the entry is the mounting's typed RθCS, K/W
    RunQuantity run = RunQuantity::U0;
    SimulationParameter parameter = SimulationParameter::U2hh;
    bool finite = true;  // OutsideModel: the value is finite
    std::string text;    // the user's text or name, as typed
    double value = 0;
    double limit = 0;
    double upper = 0;
    bool operator==(const Problem&) const = default;
};

// What the window says beside a suggestion that was made.
enum class SuggestionNoteCode {
    NotReached,          // no standard voltage gives U0 = value; the highest taken, other V
    NoHeadroom,          // none gives the regulator its headroom: at least value V needed
    NoCapacitorVoltage,  // no standard capacitor voltage up to 500 V has the margin
    NoDiode,             // no silicon diode of the table stands the stresses
    NoSeriesCapacitor,   // no capacitor of the built-in series carries C, its voltage and ripple
};
struct SuggestionNote {
    SuggestionNoteCode code = SuggestionNoteCode::NoDiode;
    double value = 0;
    double other = 0;
    bool operator==(const SuggestionNote&) const = default;
};

}  // namespace zelmarith
