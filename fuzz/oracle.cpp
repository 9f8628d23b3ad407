// SPDX-License-Identifier: GPL-3.0-or-later
#include "oracle.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace fuzzcheck {

std::string SwapFirstMark(std::string_view text, char separator)
{
    std::string result(text);
    const std::size_t at = result.find(separator == ',' ? '.' : ',');
    if (at != std::string::npos)
        result[at] = separator;
    return result;
}

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

std::optional<Number> Parse(std::string_view text, char separator)
{
    Number number;
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ')
        ++i;
    if (i < n && (text[i] == '+' || text[i] == '-'))
        number.negative = text[i++] == '-';
    bool taken = false;
    while (i < n && IsDigit(text[i])) {
        number.intDigits += text[i++];
        taken = true;
    }
    if (i < n && text[i] == separator) {
        ++i;
        taken = true;
        while (i < n && IsDigit(text[i]))
            number.fracDigits += text[i++];
    }
    if (!taken)
        return std::nullopt;
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negative = false;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            negative = text[i++] == '-';
        long value = 0;
        while (i < n && IsDigit(text[i]) && value < 500)
            value = value * 10 + (text[i++] - '0');
        number.exponent = negative ? -value : value;
    }
    while (i < n && text[i] == ' ')
        ++i;
    if (i != n)
        return std::nullopt;
    return number;
}

std::string CText(const Number& number)
{
    std::string text = number.negative ? "-" : "";
    text += number.intDigits.empty() ? "0" : number.intDigits;
    text += '.';
    text += number.fracDigits;
    text += 'e';
    text += std::to_string(number.exponent);
    return text;
}

long WholeDigits(const Number& number)
{
    const std::string all = number.intDigits + number.fracDigits;
    const std::size_t first = all.find_first_not_of('0');
    return first == std::string::npos ? 0 : static_cast<long>(all.size() - first);
}

std::uint64_t Bits(double value)
{
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

unsigned __int128 UlpDistance(double a, double b)
{
    // Maps the doubles onto a line of integers, -0 and +0 both at 0.
    const auto ordered = [](double d) -> __int128 {
        const std::uint64_t bits = Bits(d);
        const __int128 magnitude = bits & ~(std::uint64_t{1} << 63);
        return (bits >> 63) ? -magnitude : magnitude;
    };
    const __int128 d = ordered(a) - ordered(b);
    return static_cast<unsigned __int128>(d < 0 ? -d : d);
}

std::string Escape(std::string_view text)
{
    std::string out;
    for (unsigned char c : text) {
        if (c >= 0x20 && c < 0x7f && c != '\\') {
            out += static_cast<char>(c);
        } else {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\x%02x", c);
            out += buffer;
        }
    }
    return out;
}

void Fail(const char* what, std::string_view text, const std::string& detail)
{
    std::string shown = Escape(text);
    if (shown.size() > 400)
        shown = shown.substr(0, 400) + "...(" + std::to_string(text.size()) + " bytes)";
    std::fprintf(stderr, "\n*** %s\n    text: '%s'\n    %s\n", what, shown.c_str(), detail.c_str());
    std::abort();
}

}  // namespace fuzzcheck
