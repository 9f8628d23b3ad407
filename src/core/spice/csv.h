// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The check's waveforms for a spreadsheet: RFC 4180 CSV (CRLF line ends, a header row, ","
// between fields, a field quoted only when it must be), time in ms, "." decimal marks.
#include <array>
#include <string>
#include <string_view>

#include "simulation/simulate.h"

namespace zelmarith {

// The header row's fields, in the order of the columns (time, output voltage, diode current,
// winding current): the caller's words, in the interface's language.
using WaveformsCsvHeader = std::array<std::string, 4>;

// The header, then one row per sample of the waveforms (2·N + 1 of them over two periods),
// each number the shortest text that reads back as the same double.
std::string WaveformsCsv(const SimulationWaveforms& waveforms, const WaveformsCsvHeader& header);

// A field as RFC 4180 writes it: in double quotes, with its quotes doubled, when it holds a
// ",", a quote, CR or LF.
std::string CsvField(std::string_view text);

}  // namespace zelmarith
