// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The core's failures, problems and notes in words, in the interface's language: the sentence
// that the windows, the report and the case runner show for each code with its values.
// Numbers are written as the fields write them, with the decimal separator passed in.
#include <QString>
#include <string>
#include <vector>

#include "arith/errors.h"
#include "parts/problem.h"
#include "spice/csv.h"
#include "spice/netlist.h"

namespace zelmarith::text {

// A calculation's error, as the main window's error label shows it.
QString CalcFailureText(const CalcFailure& failure);

// What is wrong with the parts, the regulator or the design as built, or why a suggestion
// cannot be made.
QString ProblemText(const Problem& problem, char separator);

// What the window says beside a suggestion that was made.
QString SuggestionNoteText(const SuggestionNote& note, char separator);

// Why the design has no netlist, as the export and the check by ngspice say it.
QString NetlistErrorText(const NetlistError& error);

// A note of the netlist's comments in words, its lines apart by "\n" (NetlistWords). Its
// source words are English, the file's language whatever the interface's.
std::string NetlistNoteText(NetlistNote note, const std::vector<std::string>& values);

// The waveforms' CSV header row.
WaveformsCsvHeader WaveformsCsvHeaderText();

// A regulator's name as the page and the schematic show it: the typed regulator's key
// (kTypedRegulatorName) as its word, a part's name as it is; and back.
QString RegulatorNameText(const std::string& name);
std::string RegulatorNameKey(const QString& shown);

}  // namespace zelmarith::text
