// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The four rectifier circuits, in the order of the window's "Shema" radio group, and what is
// given of the filter.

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
