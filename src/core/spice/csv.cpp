// SPDX-License-Identifier: GPL-3.0-or-later
#include "spice/csv.h"

#include <algorithm>

#include "spice/format_p.h"

namespace zelmarith {

std::string CsvField(std::string_view text)
{
    if (text.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(text);
    std::string out = "\"";
    for (char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    return out + '"';
}

std::string WaveformsCsv(const SimulationWaveforms& w, const WaveformsCsvHeader& header)
{
    std::string out;
    for (const std::string& field : header) {
        if (!out.empty())
            out += ',';
        out += CsvField(field);
    }
    out += "\r\n";
    // The columns are filled together; a shorter one ends the table rather than reading past.
    const std::size_t rows = std::min(
        {w.timeMs.size(), w.output.size(), w.diodeCurrent.size(), w.windingCurrent.size()});
    for (std::size_t i = 0; i < rows; ++i) {
        out += spice::Number(w.timeMs[i]) + ',' + spice::Number(w.output[i]) + ',' +
               spice::Number(w.diodeCurrent[i]) + ',' + spice::Number(w.windingCurrent[i]) + "\r\n";
    }
    return out;
}

}  // namespace zelmarith
