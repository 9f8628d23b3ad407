// SPDX-License-Identifier: GPL-3.0-or-later
#include "spice/measures.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <iterator>

#include "simulation/quantities.h"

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
    Quantity quantity;
    Member member;
    std::string_view name() const { return QuantityInfoOf(quantity).measure; }
};
// In the order of kMeasuredQuantities.
constexpr Named kMeasures[] = {
    {Quantity::U0, &SpiceMeasures::u0},
    {Quantity::RipplePP, &SpiceMeasures::ripplepp},
    {Quantity::DiodePeak, &SpiceMeasures::diodepeak},
    {Quantity::DiodeMean, &SpiceMeasures::diodemean},
    {Quantity::WindingRms, &SpiceMeasures::windingrms},
    {Quantity::ReversePeak, &SpiceMeasures::reversepeak},
};
constexpr bool InTableOrder()
{
    for (std::size_t i = 0; i < std::size(kMeasures); ++i)
        if (kMeasures[i].quantity != kMeasuredQuantities[i])
            return false;
    return std::size(kMeasures) == kMeasuredQuantities.size();
}
static_assert(InTableOrder());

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
        if (name == n.name()) {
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
            m.missing.emplace_back(n.name());
    return m;
}

std::array<SpiceComparison, 6> CompareWithEngine(const SimulationFigures& engine,
                                                 const SpiceMeasures& spice)
{
    std::array<SpiceComparison, 6> rows{};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const QuantityInfo& q = QuantityInfoOf(kMeasures[i].quantity);
        SpiceComparison& r = rows[i];
        r.name = q.measure.data();  // a literal of the table, ended by its NUL
        r.engine = engine.*(q.figure);
        r.spice = spice.*(kMeasures[i].member);
        r.tolerance = q.spiceTolerance;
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
