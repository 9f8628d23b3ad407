// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The parts page's tables: the design as built set out beside the method's and the exact
// design's, its ratings and the suggestion's candidates.
#include <QString>
#include <vector>

#include "parts/parts.h"
#include "check/checkwindowview.h"
#include "check/simulationcomparison.h"

namespace zelmarith {

// quantity | method | exact design | as built, with the corners, the lowest instantaneous
// output and the no-load stresses. `check` gives the exact design, `in` the method's figures.
std::vector<PartsTableRow> AsBuiltRows(const CheckDesign& in, const SimulationComparison& check,
                                       const AsBuilt& built, char separator);
// stress | required | rated | verdict, then the outputs against those asked.
// With the capacitor's life at `Ta` when it is one of the series; `typedIC`: the ripple's
// rating is the typed IC's.
std::vector<PartsTableRow> RatingRows(const AsBuilt& built, char separator,
                                      double Ta = kLifeAmbient, bool typedIC = false);
// U2n | S | U0 | Kp | U0min | load | the chosen one marked.
std::vector<PartsTableRow> CandidateRows(const Suggestion& s, char separator);

// The suggestion's parts as the page's texts: reg and margin stay as typed, the capacitor's
// ripple current empty, the diode picked by name when the suggestion found one.
PartsTexts SuggestedTexts(const Suggestion& s, const PartsTexts& typed, char separator);

// A corner's factor as the captions give it, from the factor itself: 0.9 is "−10 %", 1.1
// "+10 %".
QString CornerChange(double factor, char separator);

// A verdict as the page writes it: "виконано" or "бракує N %".
QString VerdictText(const Rating& r, char separator);

}  // namespace zelmarith
