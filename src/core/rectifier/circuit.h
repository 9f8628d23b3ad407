// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The four rectifier circuits, in the order of the window's "Shema" radio group, and what is
// given of the filter.
#include <array>
#include <cstddef>
#include <string_view>

namespace zelmarith {

enum class Circuit {
    SinglePhase,  // half-wave, one diode
    TwoPhase,     // centre-tapped winding, two diodes
    Bridge,       // four diodes, two in series conduct
    Doubling,     // symmetric voltage doubler, two diodes and two capacitors
};

// The one place where the radio group's item index becomes a circuit. The group always has
// an item selected; an index outside 0..3 is clamped into it.
constexpr Circuit CircuitFromIndex(int index)
{
    if (index <= 0)
        return Circuit::SinglePhase;
    if (index == 1)
        return Circuit::TwoPhase;
    if (index == 2)
        return Circuit::Bridge;
    return Circuit::Doubling;
}

constexpr int CircuitIndex(Circuit circuit) { return static_cast<int>(circuit); }

// What each circuit is made of, for every view that counts or names its parts: the netlist,
// the schematic, the parts report, the check's model, the as-built ratings and the losses.
// The parts are named as the schematic labels them: a circuit's only diode or capacitor has
// no number.
struct CircuitTopology {
    int diodes;
    int diodesInSeries;  // conducting at once in series: their drops and slopes add
    int windings;        // secondary windings; the centre-tapped one's two halves
    int capacitors;      // in series across the output
    // A blocked diode's reverse voltage at no load, in peaks of the winding's emf: the
    // bridge's sees one, the others the charged capacitor's peak and the emf's.
    int reversePeaks;
    std::array<std::string_view, 4> diodeNames;  // the first `diodes` are used
    std::array<std::string_view, 2> capacitorNames;
};

// In the order of Circuit.
inline constexpr CircuitTopology kCircuitTopologies[] = {
    {1, 1, 1, 1, 2, {"VD"}, {"C"}},                        // SinglePhase
    {2, 1, 2, 1, 2, {"VD1", "VD2"}, {"C"}},                // TwoPhase
    {4, 2, 1, 1, 1, {"VD1", "VD2", "VD3", "VD4"}, {"C"}},  // Bridge
    {2, 1, 1, 2, 2, {"VD1", "VD2"}, {"C1", "C2"}},         // Doubling
};

// Each row names exactly the parts it counts.
constexpr bool NamesMatchCounts()
{
    for (const CircuitTopology& t : kCircuitTopologies) {
        for (int i = 0; i < int(t.diodeNames.size()); ++i)
            if (t.diodeNames[std::size_t(i)].empty() != (i >= t.diodes))
                return false;
        for (int i = 0; i < int(t.capacitorNames.size()); ++i)
            if (t.capacitorNames[std::size_t(i)].empty() != (i >= t.capacitors))
                return false;
    }
    return true;
}
static_assert(NamesMatchCounts(), "a circuit's row names other parts than it counts");

constexpr const CircuitTopology& Topology(Circuit circuit)
{
    return kCircuitTopologies[CircuitIndex(circuit)];
}

// What the user gives of the filter, in the order of the window's "TypeConst" radio group: the
// capacitance C0 (the ripple factor follows), or the ripple factor Kp0 (C0 follows).
enum class Given {
    Capacitance,
    Ripple,
};

// The radio group's item index as what is given: 0 is the capacitance, any other the ripple.
constexpr Given GivenFromIndex(int index)
{
    return index == 0 ? Given::Capacitance : Given::Ripple;
}
constexpr int GivenIndex(Given given) { return static_cast<int>(given); }

}  // namespace zelmarith
