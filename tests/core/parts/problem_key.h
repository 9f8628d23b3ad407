// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A problem as a short key of its code, entry, text and figures, so that the core's tests
// assert what the core says in a line; the words are the presentation's (tests/ui/text).
#include <ostream>
#include <string>

#include "numfield/numfield.h"
#include "parts/problem.h"
#include "parts/regulator.h"

namespace zelmarith {

inline const char* ProblemName(PartsProblem code)
{
    static const char* const kNames[] = {
        "Empty",
        "NotNumber",
        "Overflow",
        "NotFinite",
        "NotFinitePositive",
        "NotPositive",
        "Negative",
        "TooLarge",
        "OutsideRange",
        "PointHalf",
        "SecondWithoutFirst",
        "PointsNotIncreasing",
        "SlopeNegative",
        "ThresholdNegative",
        "UnknownDiode",
        "UnknownRegulator",
        "BothLimits",
        "NoLimit",
        "UnknownMounting",
        "AmbientNotBelowJunction",
        "RthJANotAboveRthJC",
        "RunNotFinite",
        "RunNotPositive",
        "OutsideModel",
        "Overload",
        "FiguresOutsideRange",
        "NoRegulator",
        "CapacitanceBeyondRange",
        "NoVoltage",
        "NoCapacitor",
        "NoPower",
        "MainsLowOutsideRange",
        "MainsHighOutsideRange",
    };
    static_assert(std::size(kNames) ==
                  static_cast<std::size_t>(PartsProblem::MainsHighOutsideRange) + 1);
    return kNames[static_cast<std::size_t>(code)];
}

// "NotPositive U2n 0", "NotNumber S 'abc'", "OutsideRange U2n 1E308 0 9090.909" (value,
// limit, upper with 7 digits, trailing zeros left out), "RunNotPositive run=Rn 0".
inline std::string Key(const Problem& p)
{
    static const char* const kRun[] = {"U0", "I0", "Kp0", "C0", "DUpr", "Rn", "F"};
    static const char* const kParameter[] = {"U2hh", "Rtr", "DUpr", "C0uF", "Rn", "F", "IL", "rT"};
    std::string key = ProblemName(p.code);
    if (p.entry)
        key += std::string(" ") + PartsInfo(*p.entry).key;
    if (p.regulatorEntry)
        key += std::string(" ") + RegulatorInfo(*p.regulatorEntry).key;
    if (p.caseToSink)
        key += " RthCS";
    if (p.other)
        key += std::string(" other=") + PartsInfo(*p.other).key;
    if (p.code == PartsProblem::RunNotFinite || p.code == PartsProblem::RunNotPositive)
        key += std::string(" run=") + kRun[static_cast<int>(p.run)];
    if (p.code == PartsProblem::OutsideModel)
        key += std::string(" parameter=") + kParameter[static_cast<int>(p.parameter)] +
               (p.finite ? "" : " not finite");
    if (!p.text.empty())
        key += " '" + p.text + "'";
    const double figures[] = {p.value, p.limit, p.upper};
    int shown = 3;
    while (shown > 0 && figures[shown - 1] == 0)
        --shown;
    for (int i = 0; i < shown; ++i)
        key += " " + FieldText(figures[i], '.');
    return key;
}

inline std::ostream& operator<<(std::ostream& out, const Problem& p) { return out << Key(p); }

}  // namespace zelmarith
