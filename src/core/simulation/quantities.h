// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The quantities of a check, one row each: the digits it is written with, the measure ngspice
// prints for it, how closely it must agree, and which way is better. The check window's
// tables, the comparison with ngspice, the netlist's measures and the printed report all read
// this one table; the captions are the presentation's (src/ui/text/entrytexts.h).
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "simulation/simulate.h"

namespace zelmarith {

// In the order of the check's table.
enum class Quantity {
    U0,
    Kp,
    RipplePP,
    DiodePeak,
    DiodePeakEstimate,  // the method's estimate of the same peak
    DiodeMean,
    DiodeRms,
    ReversePeak,
    ReversePeakEstimate,
    WindingRms,
    CapacitorRms,
    VA,
    SurgePeak,
    U0min,
    Kpmax,
    U0max,
    ReverseMax,
};

// Which way a figure may depart from the one asked without falling short.
enum class Better {
    Nearer,  // either way by the same
    Less,    // less is better: only more than asked falls short (the ripple)
    More,
};

struct QuantityInfo {
    Quantity id;
    double SimulationFigures::*figure;  // the engine's figure for it
    std::string_view measure;           // the netlist's .meas name; empty: not measured
    double spiceTolerance;              // relative, against ngspice; 0 when not measured
    Better better;
};

// Significant digits: of a check's figure, and of one beside ngspice's (agreement to 1e-3
// shows in them). A part's figure or a field's has kFieldDigits (numfield/numfield.h).
inline constexpr int kCheckDigits = 3;
inline constexpr int kSpiceDigits = 6;

// How closely U0 and the other measures must agree with ngspice, relative. Against the
// method's figures every quantity has the method's stated accuracy, kStatedAccuracyPercent.
inline constexpr double kSpiceU0Tolerance = 1e-3;
inline constexpr double kSpiceTolerance = 1e-2;

inline constexpr std::array kQuantities = {
    QuantityInfo{Quantity::U0, &SimulationFigures::U0, "u0", kSpiceU0Tolerance, Better::Nearer},
    QuantityInfo{Quantity::Kp, &SimulationFigures::Kp, "", 0, Better::Less},
    QuantityInfo{Quantity::RipplePP, &SimulationFigures::ripplePP, "ripplepp", kSpiceTolerance,
                 Better::Less},
    QuantityInfo{Quantity::DiodePeak, &SimulationFigures::diodePeak, "diodepeak", kSpiceTolerance,
                 Better::Nearer},
    QuantityInfo{Quantity::DiodePeakEstimate, &SimulationFigures::diodePeak, "", 0, Better::Nearer},
    QuantityInfo{Quantity::DiodeMean, &SimulationFigures::diodeMean, "diodemean", kSpiceTolerance,
                 Better::Nearer},
    QuantityInfo{Quantity::DiodeRms, &SimulationFigures::diodeRms, "", 0, Better::Nearer},
    QuantityInfo{Quantity::ReversePeak, &SimulationFigures::reversePeak, "reversepeak",
                 kSpiceTolerance, Better::Nearer},
    QuantityInfo{Quantity::ReversePeakEstimate, &SimulationFigures::reversePeak, "", 0,
                 Better::Nearer},
    QuantityInfo{Quantity::WindingRms, &SimulationFigures::windingRms, "windingrms",
                 kSpiceTolerance, Better::Nearer},
    QuantityInfo{Quantity::CapacitorRms, &SimulationFigures::capacitorRms, "", 0, Better::Nearer},
    QuantityInfo{Quantity::VA, &SimulationFigures::VA, "", 0, Better::Nearer},
    QuantityInfo{Quantity::SurgePeak, &SimulationFigures::surgePeak, "", 0, Better::Nearer},
    QuantityInfo{Quantity::U0min, &SimulationFigures::U0min, "", 0, Better::More},
    // A ratio: its caption names no unit.
    QuantityInfo{Quantity::Kpmax, &SimulationFigures::Kpmax, "", 0, Better::Less},
    QuantityInfo{Quantity::U0max, &SimulationFigures::U0max, "", 0, Better::Nearer},
    QuantityInfo{Quantity::ReverseMax, &SimulationFigures::reverseMax, "", 0, Better::Less},
};

constexpr bool InEnumOrder()
{
    for (std::size_t i = 0; i < kQuantities.size(); ++i)
        if (static_cast<std::size_t>(kQuantities[i].id) != i)
            return false;
    return true;
}
static_assert(InEnumOrder(), "a row of kQuantities stands where its id does not");

constexpr const QuantityInfo& QuantityInfoOf(Quantity q)
{
    return kQuantities[static_cast<std::size_t>(q)];
}

// The netlist's name for a measured quantity's .meas.
inline std::string MeasureName(Quantity q) { return std::string(QuantityInfoOf(q).measure); }

// The measured quantities in the order the netlist measures them and ngspice prints them.
inline constexpr std::array kMeasuredQuantities = {Quantity::U0,         Quantity::RipplePP,
                                                   Quantity::DiodePeak,  Quantity::DiodeMean,
                                                   Quantity::WindingRms, Quantity::ReversePeak};

// The quantity ngspice prints as `measure`; nothing for a name the netlist does not measure.
constexpr const QuantityInfo* MeasuredQuantity(std::string_view measure)
{
    for (Quantity q : kMeasuredQuantities)
        if (QuantityInfoOf(q).measure == measure)
            return &QuantityInfoOf(q);
    return nullptr;
}

}  // namespace zelmarith
