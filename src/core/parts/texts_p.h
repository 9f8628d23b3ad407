// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The parts' problems as values, one maker for each (parts/problem.h): the window and the case
// runner word them through the presentation.
#include <cmath>
#include <string>

#include "parts/problem.h"

namespace zelmarith::texts {

inline Problem Of(PartsProblem code, std::optional<PartsEntry> e, double value = 0,
                  double limit = 0, double upper = 0)
{
    Problem p;
    p.code = code;
    p.entry = e;
    p.value = value;
    p.limit = limit;
    p.upper = upper;
    return p;
}

inline Problem Empty(PartsEntry e) { return Of(PartsProblem::Empty, e); }

inline Problem NotNumber(PartsEntry e, const std::string& text)
{
    Problem p = Of(PartsProblem::NotNumber, e);
    p.text = text;
    return p;
}

inline Problem Overflow(PartsEntry e, const std::string& text)
{
    Problem p = Of(PartsProblem::Overflow, e);
    p.text = text;
    return p;
}

inline Problem NotPositive(PartsEntry e, double v)
{
    if (!std::isfinite(v))
        return Of(PartsProblem::NotFinitePositive, e);
    return Of(PartsProblem::NotPositive, e, v);
}

inline Problem TooLarge(PartsEntry e, double v, double limit)
{
    return Of(PartsProblem::TooLarge, e, v, limit);
}

// Beyond the range the circuit model is meant for; an infinite hi: no upper end, lo 0: no
// lower end.
inline Problem OutsideRange(PartsEntry e, double v, double lo, double hi)
{
    return Of(PartsProblem::OutsideRange, e, v, lo, hi);
}

inline Problem PointHalf(PartsEntry missing, PartsEntry given)
{
    Problem p = Of(PartsProblem::PointHalf, missing);
    p.other = given;
    return p;
}

inline Problem SecondWithoutFirst()
{
    return Of(PartsProblem::SecondWithoutFirst, PartsEntry::IF1);
}

inline Problem PointsNotIncreasing(double if2, double if1)
{
    return Of(PartsProblem::PointsNotIncreasing, PartsEntry::IF2, if2, if1);
}

inline Problem SlopeNegative(double vf2, double rT)
{
    return Of(PartsProblem::SlopeNegative, PartsEntry::VF2, vf2, rT);
}

inline Problem ThresholdNegative(double vf1, double vt0)
{
    return Of(PartsProblem::ThresholdNegative, PartsEntry::VF1, vf1, vt0);
}

inline Problem UnknownDiode(const std::string& name)
{
    Problem p = Of(PartsProblem::UnknownDiode, std::nullopt);
    p.text = name;
    return p;
}

// A quantity of the run: not finite, or not positive.
inline Problem RunNotValid(RunQuantity q, double v, bool finite)
{
    Problem p =
        Of(finite ? PartsProblem::RunNotPositive : PartsProblem::RunNotFinite, std::nullopt, v);
    p.run = q;
    return p;
}

inline Problem OutsideModel(SimulationParameter parameter, double v)
{
    Problem p = Of(PartsProblem::OutsideModel, std::nullopt, v);
    p.parameter = parameter;
    p.finite = std::isfinite(v);
    return p;
}

// A current load under which the output falls to 0 or below.
inline Problem Overload(double IL) { return Of(PartsProblem::Overload, std::nullopt, IL); }

inline Problem FiguresOutsideRange() { return Of(PartsProblem::FiguresOutsideRange, std::nullopt); }

// ---- The suggestion ----

inline Problem CapacitanceBeyondRange(double uF)
{
    return Of(PartsProblem::CapacitanceBeyondRange, std::nullopt, uF);
}

inline Problem NoVoltage() { return Of(PartsProblem::NoVoltage, std::nullopt); }

inline Problem NoCapacitor(double kp0) { return Of(PartsProblem::NoCapacitor, std::nullopt, kp0); }

inline Problem NoPower(double uF) { return Of(PartsProblem::NoPower, std::nullopt, uF); }

inline SuggestionNote NotReached(double U0, double U2n)
{
    return {SuggestionNoteCode::NotReached, U0, U2n};
}

inline SuggestionNote NoHeadroom(double need) { return {SuggestionNoteCode::NoHeadroom, need, 0}; }

inline SuggestionNote NoDiode() { return {SuggestionNoteCode::NoDiode, 0, 0}; }

inline SuggestionNote NoCapacitorVoltage()
{
    return {SuggestionNoteCode::NoCapacitorVoltage, 0, 0};
}

// No capacitor of the built-in series (kCapacitorSeriesName) carries the design.
inline SuggestionNote NoSeriesCapacitor() { return {SuggestionNoteCode::NoSeriesCapacitor, 0, 0}; }

}  // namespace zelmarith::texts
