// SPDX-License-Identifier: GPL-3.0-or-later
#include "spice/measures.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>

namespace zelmarith {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimLeft(std::string_view s)
{
    while (!s.empty() && IsSpace(s.front()))
        s.remove_prefix(1);
    return s;
}

// A whole token as a finite number; "," is taken as the decimal mark of a locale that has it.
std::optional<double> NumberToken(std::string_view s)
{
    std::size_t end = 0;
    while (end < s.size() && !IsSpace(s[end]))
        ++end;
    std::string token(s.substr(0, end));
    if (token.find('.') == std::string::npos)
        std::replace(token.begin(), token.end(), ',', '.');
    double value = 0;
    const char* first = token.data();
    const char* last = first + token.size();
    if (!token.empty() && *first == '+')
        ++first;
    const auto [ptr, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || ptr != last || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string Lower(std::string_view s)
{
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

using Member = std::optional<double> SpiceMeasures::*;
struct Named {
    const char* name;
    Member member;
};
constexpr Named kMeasures[] = {
    {"u0", &SpiceMeasures::u0},
    {"ripplepp", &SpiceMeasures::ripplepp},
    {"diodepeak", &SpiceMeasures::diodepeak},
    {"diodemean", &SpiceMeasures::diodemean},
    {"windingrms", &SpiceMeasures::windingrms},
    {"reversepeak", &SpiceMeasures::reversepeak},
};

void ReadLine(std::string_view line, SpiceMeasures& m)
{
    line = TrimLeft(line);
    constexpr std::string_view kTime = "total analysis time (seconds)";
    if (Lower(line.substr(0, kTime.size())) == kTime) {
        std::string_view rest = TrimLeft(line.substr(kTime.size()));
        if (!rest.empty() && rest.front() == '=')
            if (const auto v = NumberToken(TrimLeft(rest.substr(1))))
                m.analysisSeconds = *v;
        return;
    }
    std::size_t end = 0;
    while (end < line.size() &&
           (std::isalnum(static_cast<unsigned char>(line[end])) || line[end] == '_'))
        ++end;
    if (end == 0)
        return;
    const std::string name = Lower(line.substr(0, end));
    std::string_view rest = TrimLeft(line.substr(end));
    if (rest.empty() || rest.front() != '=')
        return;
    for (const Named& n : kMeasures)
        if (name == n.name) {
            // "failed" and the like leave the measure missing
            if (const auto v = NumberToken(TrimLeft(rest.substr(1))))
                m.*(n.member) = *v;
            return;
        }
}

}  // namespace

SpiceMeasures ParseSpiceOutput(std::string_view output)
{
    SpiceMeasures m;
    while (!output.empty()) {
        const std::size_t eol = output.find_first_of("\r\n");
        ReadLine(output.substr(0, eol), m);
        if (eol == std::string_view::npos)
            break;
        output.remove_prefix(eol + 1);
    }
    for (const Named& n : kMeasures)
        if (!(m.*(n.member)))
            m.missing.emplace_back(n.name);
    return m;
}

std::array<SpiceComparison, 6> CompareWithEngine(const SimulationFigures& engine,
                                                 const SpiceMeasures& spice)
{
    const double values[] = {engine.U0,        engine.ripplePP,   engine.diodePeak,
                             engine.diodeMean, engine.windingRms, engine.reversePeak};
    std::array<SpiceComparison, 6> rows{};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SpiceComparison& r = rows[i];
        r.name = kMeasures[i].name;
        r.engine = values[i];
        r.spice = spice.*(kMeasures[i].member);
        r.tolerance = i == 0 ? 1e-3 : 1e-2;
        if (r.spice) {
            const double scale = std::abs(r.engine) > 0 ? std::abs(r.engine) : 1;
            r.difference = (*r.spice - r.engine) / scale;
            r.agrees = std::abs(*r.difference) <= r.tolerance;
        }
    }
    return rows;
}

SpiceCommand NgspiceCommand(const std::string& netlistPath)
{
    SpiceCommand c;
    c.program = "ngspice";
    // A relative path that begins with "-" would be read as an option.
    const std::string path =
        !netlistPath.empty() && netlistPath.front() == '-' ? "./" + netlistPath : netlistPath;
    c.arguments = {"-b", "-n", path};
    c.environment = {{"LC_ALL", "C"}};
    return c;
}

}  // namespace zelmarith
