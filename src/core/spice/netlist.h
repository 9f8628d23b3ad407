// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The design as a SPICE netlist that `ngspice -b FILE` runs unchanged (ngspice 39 and later),
// in the circuit model of the check (simulation/simulate.h): the winding as a sine source in
// series with its own resistance, each diode as a threshold VT0 = DUpr and a slope rT, the
// capacitor(s) and the load; a transient run that starts in the engine's steady state and
// `.meas` results over its last period (spice/measures.h reads them back).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "rectifier/circuit.h"
#include "simulation/simulate.h"

namespace zelmarith {

struct NetlistDesign {
    Circuit circuit = Circuit::Bridge;
    SimulationParameters p{};  // as the check takes them: Rtr holds the diodes' slope
    // Slope of each diode, Ω. Rtr = Rw + k·rT (k = 2 in the bridge, where two diodes conduct
    // in series, else 1): the netlist gives the winding Rtr − k·rT and each diode rT.
    double rT = 0;
    std::string title;                    // the design's name, on a comment line
    std::vector<std::string> inputLines;  // the design's inputs as shown, one comment line each
    std::string date;                     // empty: no date line (the netlist is then reproducible)
};

struct NetlistError {
    enum class Kind {
        Parameter,        // the check rejects the design: see parameter
        Slope,            // rT is negative or not finite
        SlopeExceedsRtr,  // k·rT > Rtr: the winding's own resistance would be negative
        Overflow,         // a value the netlist would hold is beyond a double
    };
    Kind kind = Kind::Parameter;
    SimulationError parameter{};
    double value = 0;  // rT, for the other kinds
};

// A number as the netlist writes it: the shortest text that reads back as the same double.
// (The presentation words a NetlistError with it, src/ui/text.)
std::string NetlistNumber(double v);

struct SpiceNetlistResult {
    std::string netlist;  // the whole file, "\n" line ends; empty on an error
    std::optional<NetlistError> error;
};

// What the netlist's comments explain, paragraph by paragraph. The values of each, in order,
// are written as the netlist writes numbers.
enum class NetlistNote {
    Heading,  // the file's first line
    Design,   // title
    Date,     // date
    Inputs,   // then the input lines, as given
    CircuitSinglePhase,
    CircuitTwoPhase,
    CircuitBridge,
    CircuitDoubling,
    Model,            // U2hh, Rtr, the winding's own, k, DUpr, rT, C0uF, Rn, F
    ConstantCurrent,  // IL
    Diodes,           // current margin, extra drop, saturation, current tolerance, leak
    BridgeCentring,
    Time,  // periods, periods before the measures, steps per period
    Sources,
    PartsSinglePhase,
    PartsTwoPhase,
    PartsBridge,
    PartsDoubling,
    ReverseNode,
    Measures,
    Means,
};

// The words of a note, "\n" between its comment lines. None given: each note is its name and
// its values, enough for ngspice, which reads no comment.
using NetlistWords =
    std::function<std::string(NetlistNote note, const std::vector<std::string>& values)>;

// The netlist of a design; runs the engine once for the steady state it starts from.
SpiceNetlistResult SpiceNetlist(const NetlistDesign& design, const NetlistWords& words = {});

}  // namespace zelmarith
