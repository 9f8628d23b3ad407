// SPDX-License-Identifier: GPL-3.0-or-later
// The general number format over any double and any precision from -5 to 30. Input: 8 bytes
// of the double (little-endian, missing bytes are zero), one byte for the precision
// (byte % 36 - 5), one byte whose lowest bit picks the separator (1: ','). When its second
// bit is set, the 8 bytes instead pick a double at most 4 steps from a point halfway between
// two P-digit decimals (a P-digit whole number, a 5 after it, a power of ten): where rounding
// to P digits is decided, and where random doubles almost never fall.
//
// Checks: NaN and infinities are written "NAN", "INF", "-INF" and zero "0"; any other text has
// the written shape (sign for negatives only, no trailing zeros in a fraction, one leading
// digit and a bare exponent in scientific notation), at most P significant digits (P the
// precision clamped to 2..18), fixed notation exactly for rounded magnitudes from 0.0001 up
// to below 10^P; it reads back through TextToReal (or fails with "Floating point overflow"
// where rounding carried the value above the largest double) to within half a unit of its
// last digit, and to the same bits with 18 digits; its digits and exponent are exactly the 18
// correctly rounded digits of the double rounded half up to P, worked out here from
// std::to_chars; precisions beyond 2..18 write as the clamped ones, and the two separators
// give the same text but for the mark.
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "arith/errors.h"
#include "numfield/numfield.h"
#include "oracle.h"

using namespace fuzzcheck;

namespace {

std::string Describe(double value, int precision, char separator)
{
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "value %.17g = %a (%016llx), precision %d, separator '%c'",
                  value, value, static_cast<unsigned long long>(Bits(value)), precision, separator);
    return buffer;
}

struct Written {
    bool negative = false;
    std::string intPart, fracPart;
    bool scientific = false;
    long exponent = 0;  // scientific: the exponent written; fixed: that of the leading digit
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads the text by the written shape; a message when it does not have it.
std::string ParseWritten(const std::string& text, char separator, Written& out)
{
    std::size_t i = 0;
    const std::size_t n = text.size();
    if (i < n && text[i] == '-') {
        out.negative = true;
        ++i;
    }
    while (i < n && IsDigit(text[i]))
        out.intPart += text[i++];
    if (out.intPart.empty())
        return "no leading digits";
    if (i < n && text[i] == separator) {
        ++i;
        while (i < n && IsDigit(text[i]))
            out.fracPart += text[i++];
        if (out.fracPart.empty())
            return "a separator with no digits after it";
        if (out.fracPart.back() == '0')
            return "a fraction with a trailing zero";
    }
    if (i < n && text[i] == 'E') {
        out.scientific = true;
        ++i;
        bool negative = false;
        if (i < n && text[i] == '-') {
            negative = true;
            ++i;
        }
        std::string digits;
        while (i < n && IsDigit(text[i]))
            digits += text[i++];
        if (digits.empty() || digits[0] == '0' || digits.size() > 3)
            return "an exponent that is empty, too long or has a leading zero";
        out.exponent = std::stol(digits) * (negative ? -1 : 1);
    }
    if (i != n)
        return "characters left over";
    if (out.scientific) {
        if (out.intPart.size() != 1 || out.intPart[0] == '0')
            return "scientific notation without a single nonzero leading digit";
    } else if (out.intPart != "0") {
        if (out.intPart[0] == '0')
            return "a leading zero";
        out.exponent = static_cast<long>(out.intPart.size()) - 1;
    } else {
        const std::size_t first = out.fracPart.find_first_not_of('0');
        if (first == std::string::npos)
            return "a nonzero value written as zero";
        out.exponent = -static_cast<long>(first) - 1;
    }
    return {};
}

// The significant digits of |value| (no trailing zeros) and the exponent of the first one, by
// the plain route: 18 digits correctly rounded by std::to_chars, then half up to p digits.
void ReferenceDigits(double value, int p, std::string& digits, long& exponent)
{
    char buf[40] = {};  // "d.ddddddddddddddddde-XXX"
    std::to_chars(buf, buf + sizeof buf - 1, std::fabs(value), std::chars_format::scientific, 17);
    const std::string all = std::string(1, buf[0]) + std::string(buf + 2, buf + 19);
    exponent = std::strtol(buf + 20, nullptr, 10);
    std::string kept = all.substr(0, static_cast<std::size_t>(p));
    if (p < 18 && all[static_cast<std::size_t>(p)] >= '5') {
        int k = p - 1;
        while (k >= 0 && kept[static_cast<std::size_t>(k)] == '9')
            kept[static_cast<std::size_t>(k--)] = '0';
        if (k < 0) {
            kept.insert(kept.begin(), '1');
            kept.pop_back();
            ++exponent;
        } else {
            ++kept[static_cast<std::size_t>(k)];
        }
    }
    while (kept.size() > 1 && kept.back() == '0')
        kept.pop_back();
    digits = kept;
}

double NearHalfway(double raw, int p)
{
    std::uint64_t bits = Bits(raw);
    unsigned long long first = 1;
    for (int i = 1; i < p; ++i)
        first *= 10;
    const unsigned long long whole = first + bits % (9 * first);  // p digits
    bits /= 9 * first;
    const int exponent = static_cast<int>(bits % 660) - 340;
    bits /= 660;
    const int steps = static_cast<int>(bits % 9) - 4;
    char text[64];
    std::snprintf(text, sizeof text, "%llu5e%d", whole, exponent);
    double value = std::strtod(text, nullptr);
    for (int i = 0; i < steps; ++i)
        value = std::nextafter(value, INFINITY);
    for (int i = 0; i > steps; --i)
        value = std::nextafter(value, 0.0);
    return (bits / 9) % 2 ? -value : value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::uint8_t bytes[10] = {};
    std::memcpy(bytes, data, size < sizeof bytes ? size : sizeof bytes);
    double value;
    std::memcpy(&value, bytes, sizeof value);
    const int precision = bytes[8] % 36 - 5;
    const char separator = (bytes[9] & 1) ? ',' : '.';
    const int p = precision < 2 ? 2 : precision > 18 ? 18 : precision;
    if (bytes[9] & 2)
        value = NearHalfway(value, p);
    const std::string describe = Describe(value, precision, separator);

    const std::string text = zelmarith::FormatGeneral(value, precision, separator);
    if (zelmarith::FormatGeneral(value, p, separator) != text)
        Fail("the precision is not clamped to 2..18", text, describe);
    {
        std::string other =
            zelmarith::FormatGeneral(value, precision, separator == ',' ? '.' : ',');
        for (char& c : other)
            if (c == '.' || c == ',')
                c = separator;
        if (other != text)
            Fail("the separators give different texts", text,
                 describe + ", other: '" + Escape(other) + "'");
    }

    if (std::isnan(value) || std::isinf(value) || value == 0) {
        const char* expected = std::isnan(value) ? "NAN"
                               : value == 0      ? "0"
                               : value < 0       ? "-INF"
                                                 : "INF";
        if (text != expected)
            Fail("wrong text for NaN, an infinity or zero", text, describe);
        return 0;
    }

    Written written;
    if (const std::string bad = ParseWritten(text, separator, written); !bad.empty())
        Fail(("not the written shape: " + bad).c_str(), text, describe);
    if (written.negative != std::signbit(value))
        Fail("the sign does not match", text, describe);
    const std::string digits = written.intPart + written.fracPart;
    const std::size_t significant = digits.size() - digits.find_first_not_of('0');
    if (significant > static_cast<std::size_t>(p))
        Fail("more significant digits than the precision", text, describe);
    {
        std::string expected;
        long expectedExponent = 0;
        ReferenceDigits(value, p, expected, expectedExponent);
        std::string got = digits.substr(digits.find_first_not_of('0'));
        while (got.size() > 1 && got.back() == '0')
            got.pop_back();
        if (got != expected || written.exponent != expectedExponent)
            Fail("not the 18 correctly rounded digits rounded half up to P", text,
                 describe + ", expected digits " + expected + " E" +
                     std::to_string(expectedExponent));
    }
    const bool fixedRange = written.exponent >= -4 && written.exponent <= p - 1;
    if (written.scientific == fixedRange)
        Fail("wrong notation for the rounded magnitude", text, describe);

    // Reading back.
    Number number;
    number.negative = written.negative;
    number.intDigits = written.intPart;
    number.fracDigits = written.fracPart;
    number.exponent = written.scientific ? written.exponent : 0;
    const long double decimal = std::strtold(CText(number).c_str(), nullptr);
    double back;
    try {
        back = zelmarith::TextToReal(text, separator);
    } catch (const zelmarith::EOverflow&) {
        if (std::fabs(decimal) > DBL_MAX)
            return 0;  // rounding carried the value above the largest double
        Fail("the text does not read back: Floating point overflow", text, describe);
    } catch (const std::exception& e) {
        Fail("the text does not read back", text, describe + ": " + Escape(e.what()));
    }
    if (p == 18) {
        if (Bits(back) != Bits(value))
            Fail("18 digits do not read back to the same bits", text, describe);
        return 0;
    }
    // Half a unit in the P-th digit, the 18-digit step's own rounding and an 18th digit that may
    // differ, and the reading's rounding to double.
    const long double unit = std::pow(10.0L, written.exponent - p + 1);
    const long double eighteenth = std::pow(10.0L, written.exponent - 17);
    const double larger = std::fmax(std::fabs(back), std::fabs(value));
    const long double ulp = larger == DBL_MAX ? larger - std::nextafter(larger, 0.0)
                                              : std::nextafter(larger, INFINITY) - larger;
    const long double tolerance = unit / 2 * (1 + 1e-9L) + 1.5L * eighteenth + 2 * ulp;
    if (std::fabs(static_cast<long double>(back) - static_cast<long double>(value)) > tolerance)
        Fail("the text reads back farther than half a unit of its last digit", text,
             describe + ", read back " + Describe(back, p, separator));
    return 0;
}
