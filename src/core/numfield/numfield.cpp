// SPDX-License-Identifier: GPL-3.0-or-later
#include "numfield/numfield.h"

#include <langinfo.h>
#include <locale.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "arith/errors.h"

static_assert(std::numeric_limits<long double>::digits == 64,
              "reading needs the x87 80-bit extended format");

namespace zelmarith {

namespace {

char g_separator = '.';

// Powers of ten that a 64-bit significand holds exactly: 10^27 = 2^27 * 5^27, 5^27 < 2^64.
constexpr long double kExactPow10[] = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,
    1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L,
    1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L,
};
constexpr int kMaxExactPow10 = 27;
constexpr int kMaxFastDigits = 19;  // every 19-digit number fits in uint64
// The largest finite extended value, 1.18973...e4932, has this many integer digits.
constexpr long long kMaxExtendedDigits = 4933;

[[noreturn]] void ThrowNotANumber(std::string_view text, std::size_t swapped, char separator)
{
    // The text as read, after the mark swap: the message quotes it.
    std::string shown(text);
    if (swapped != std::string_view::npos)
        shown[swapped] = separator;
    throw EConvertError(std::move(shown));
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The digits of the number with leading and trailing zeros removed; they may straddle the
// separator, which is skipped.
struct Significand {
    std::string_view head;  // digits before the separator
    std::string_view tail;  // digits after it
    std::size_t size() const { return head.size() + tail.size(); }
};

// sig * 10^exp10 rounded once to extended; +inf when beyond its range. sig is not empty and
// has no leading or trailing zeros.
long double ScaleToExtended(const Significand& sig, long long exp10)
{
    const std::size_t digits = sig.size();
    if (digits <= kMaxFastDigits) {
        std::uint64_t whole = 0;
        for (char c : sig.head)
            whole = whole * 10 + static_cast<unsigned>(c - '0');
        for (char c : sig.tail)
            whole = whole * 10 + static_cast<unsigned>(c - '0');
        // Both operands are exact, so the one multiplication or division rounds correctly.
        if (exp10 == 0)
            return static_cast<long double>(whole);
        if (exp10 < 0 && exp10 >= -kMaxExactPow10)
            return static_cast<long double>(whole) / kExactPow10[-exp10];
        if (exp10 > 0 && exp10 <= kMaxExactPow10)
            return static_cast<long double>(whole) * kExactPow10[exp10];
        // A few more powers still leave an exact whole number below 10^19.
        if (exp10 > kMaxExactPow10 &&
            static_cast<long long>(digits) + (exp10 - kMaxExactPow10) <= kMaxFastDigits) {
            for (long long k = exp10 - kMaxExactPow10; k > 0; --k)
                whole *= 10;
            return static_cast<long double>(whole) * kExactPow10[kMaxExactPow10];
        }
    }
    // The C library's conversion is correctly rounded. It gets digits and an 'e' exponent
    // only, so the locale's decimal mark (the program sets the user's locale) plays no part.
    std::string buffer;
    buffer.reserve(digits + 24);
    buffer.append(sig.head);
    buffer.append(sig.tail);
    buffer += 'e';
    char exponent[24];
    const auto end = std::to_chars(exponent, exponent + sizeof exponent, exp10).ptr;
    buffer.append(exponent, end);
    const int savedErrno = errno;
    const long double value = std::strtold(buffer.c_str(), nullptr);
    errno = savedErrno;  // ERANGE on underflow is no error here
    return value;
}

// GCC and Clang have 128-bit integers on x86-64, which the extended format needs anyway.
__extension__ typedef unsigned __int128 Uint128;

constexpr std::uint64_t kPow10U[] = {
    1ull,
    10ull,
    100ull,
    1000ull,
    10000ull,
    100000ull,
    1000000ull,
    10000000ull,
    100000000ull,
    1000000000ull,
    10000000000ull,
    100000000000ull,
    1000000000000ull,
    10000000000000ull,
    100000000000000ull,
    1000000000000000ull,
    10000000000000000ull,
    100000000000000000ull,
    1000000000000000000ull,
    10000000000000000000ull,
};

int BitLength(Uint128 x)
{
    const auto high = static_cast<std::uint64_t>(x >> 64);
    if (high != 0)
        return 128 - __builtin_clzll(high);
    const auto low = static_cast<std::uint64_t>(x);
    return low == 0 ? 0 : 64 - __builtin_clzll(low);
}

// The p digits that the 18 correctly rounded digits of `magnitude`, rounded half up to p, give,
// and their exponent, worked out exactly in 128-bit integers without making the 18 digits:
// magnitude * 10^k = X / Y with X, Y whole; the quotient has p digits and the remainder decides
// the rounding. False when the numbers do not fit (p above 13, magnitudes far from 1,
// subnormals); the caller then makes the 18 digits.
bool RoundedDigitsFast(double magnitude, int p, char (&digits)[18], int& e)
{
    if (p > 13)
        return false;
    std::uint64_t bits = 0;
    std::memcpy(&bits, &magnitude, sizeof bits);
    const int biased = static_cast<int>(bits >> 52);
    if (biased == 0)
        return false;  // subnormal
    const std::uint64_t mantissa = (bits & ((1ull << 52) - 1)) | (1ull << 52);
    const int q = biased - 1075;  // magnitude = mantissa * 2^q
    // 10^(decimal-1) <= magnitude < 10^decimal, or one too small; corrected below.
    int decimal = (((q + 52) * 78913) >> 18) + 1;
    const Uint128 scale = kPow10U[18 - p];  // one unit of the 18th digit, from digit p
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int k = p - decimal;
        if (k > 19 || k < -19)
            return false;
        Uint128 x = mantissa;
        Uint128 y = 1;
        if (q >= 0) {
            if (q > 60)
                return false;
            x <<= q;
        } else {
            if (-q > 100)
                return false;
            y <<= -q;
        }
        if (k >= 0) {
            if (BitLength(x) + 64 > 127)
                return false;
            x *= kPow10U[k];
        } else {
            if (BitLength(y) + 64 > 127)
                return false;
            y *= kPow10U[-k];
        }
        if (BitLength(y) + BitLength(scale) + 1 > 127)
            return false;
        // Below 10^p the divisor is a power of two, and a shift spares the slow 128-bit division.
        Uint128 whole = 0;
        Uint128 rest = 0;
        if (k >= 0 && q < 0) {
            whole = x >> -q;
            rest = x & (y - 1);
        } else {
            whole = x / y;
            rest = x - whole * y;
        }
        if (whole < kPow10U[p - 1]) {
            --decimal;
            continue;
        }
        if (whole >= kPow10U[p]) {
            ++decimal;
            continue;
        }
        // The 18 digits have a digit p of 5 or more exactly when rest / y is at least
        // 1/2 - 1/(2 scale), ties included (they round to the even 18th digit, a 0).
        const bool up = 2 * scale * rest >= (scale - 1) * y;
        std::uint64_t rounded = static_cast<std::uint64_t>(whole) + (up ? 1 : 0);
        if (rounded == kPow10U[p]) {
            rounded /= 10;
            ++decimal;
        }
        for (int i = p - 1; i >= 0; --i) {
            digits[i] = static_cast<char>('0' + rounded % 10);
            rounded /= 10;
        }
        e = decimal;
        return true;
    }
    return false;
}

}  // namespace

char DecimalSeparator() { return g_separator; }
void SetDecimalSeparator(char separator) { g_separator = separator == ',' ? ',' : '.'; }
char SeparatorForDecimalMark(std::string_view mark) { return mark == "," ? ',' : '.'; }

char SeparatorFromUserLocale()
{
    // newlocale resolves "" from LC_ALL, then LC_NUMERIC, then LANG, and leaves the
    // process's own locale alone.
    locale_t numeric = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (numeric == static_cast<locale_t>(nullptr))
        return '.';
    const char* mark = nl_langinfo_l(RADIXCHAR, numeric);
    const char separator = SeparatorForDecimalMark(mark != nullptr ? mark : ".");
    freelocale(numeric);
    return separator;
}

double TextToReal(std::string_view text, char separator)
{
    separator = separator == ',' ? ',' : '.';
    // The first occurrence of the other mark counts as the separator. The text itself is not
    // copied; the message shows it with that one character replaced.
    const char other = separator == ',' ? '.' : ',';
    const std::size_t swapped = text.find(other);
    const auto isSeparator = [&](std::size_t i) { return text[i] == separator || i == swapped; };

    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t intBegin = i;
    while (i < n && IsDigit(text[i]))
        ++i;
    const std::size_t intEnd = i;
    std::size_t fracBegin = i;
    std::size_t fracEnd = i;
    bool hasSeparator = false;
    if (i < n && isSeparator(i)) {
        hasSeparator = true;
        fracBegin = ++i;
        while (i < n && IsDigit(text[i]))
            ++i;
        fracEnd = i;
    }
    if (intEnd == intBegin && !hasSeparator)
        ThrowNotANumber(text, swapped, separator);
    int exponent = 0;
    bool exponentNegative = false;
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            exponentNegative = text[i] == '-';
            ++i;
        }
        // The digit that brings the exponent to 500 or more is the last one taken.
        while (i < n && IsDigit(text[i]) && exponent < 500) {
            exponent = exponent * 10 + (text[i] - '0');
            ++i;
        }
    }
    while (i < n && text[i] == ' ')
        ++i;
    if (i != n)
        ThrowNotANumber(text, swapped, separator);

    // Strip leading and trailing zeros from the digits, which may straddle the separator.
    std::string_view head = text.substr(intBegin, intEnd - intBegin);
    std::string_view tail = text.substr(fracBegin, fracEnd - fracBegin);
    const long long fractionDigits = static_cast<long long>(tail.size());
    long long trailingZeros = 0;
    while (!head.empty() && head.front() == '0')
        head.remove_prefix(1);
    if (head.empty()) {
        while (!tail.empty() && tail.front() == '0')
            tail.remove_prefix(1);
    }
    while (!tail.empty() && tail.back() == '0') {
        tail.remove_suffix(1);
        ++trailingZeros;
    }
    if (tail.empty()) {
        while (!head.empty() && head.back() == '0') {
            head.remove_suffix(1);
            ++trailingZeros;
        }
    }
    const Significand sig{head, tail};
    if (sig.size() == 0)
        return negative ? -0.0 : 0.0;

    // The whole number formed by all the digits must itself be a finite extended value.
    const long long wholeDigits = static_cast<long long>(sig.size()) + trailingZeros;
    if (wholeDigits > kMaxExtendedDigits)
        ThrowNotANumber(text, swapped, separator);
    if (wholeDigits == kMaxExtendedDigits && std::isinf(ScaleToExtended(sig, trailingZeros)))
        ThrowNotANumber(text, swapped, separator);

    const long long exp10 =
        (exponentNegative ? -exponent : exponent) - fractionDigits + trailingZeros;
    const long double scaled = ScaleToExtended(sig, exp10);
    if (std::isinf(scaled))
        ThrowNotANumber(text, swapped, separator);
    const double value = static_cast<double>(scaled);
    if (std::isinf(value))
        throw EOverflow();
    return negative ? -value : value;
}

std::string FormatGeneral(double value, int precision, char separator)
{
    const int p = precision < 2 ? 2 : precision > 18 ? 18 : precision;
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    if (value == 0)
        return "0";

    char digits[18];
    int e = 0;  // the magnitude is 0.d1d2...dp * 10^e once rounded to p digits
    if (!RoundedDigitsFast(std::fabs(value), p, digits, e)) {
        // 18 significant digits, correctly rounded (ties to even): "d.ddddddddddddddddde-XXX".
        char buf[40];
        const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value),
                                       std::chars_format::scientific, 17);
        digits[0] = buf[0];
        for (int k = 1; k < 18; ++k)
            digits[k] = buf[k + 1];
        int sciExponent = 0;
        std::from_chars(buf[20] == '+' ? buf + 21 : buf + 20, res.ptr, sciExponent);
        e = sciExponent + 1;

        // Half up to p digits, carrying through nines.
        if (p < 18 && digits[p] >= '5') {
            int k = p - 1;
            while (k >= 0 && digits[k] == '9')
                digits[k--] = '0';
            if (k < 0) {
                digits[0] = '1';
                ++e;
            } else {
                ++digits[k];
            }
        }
    }
    int count = p;
    while (count > 1 && digits[count - 1] == '0')
        --count;

    std::string out;
    if (value < 0)
        out += '-';
    if (e > p || e < -3) {
        out += digits[0];
        if (count > 1) {
            out += separator;
            out.append(digits + 1, static_cast<std::size_t>(count - 1));
        }
        out += 'E';
        char exponent[12];
        const auto end = std::to_chars(exponent, exponent + sizeof exponent, e - 1).ptr;
        out.append(exponent, end);
    } else if (e <= 0) {
        out += '0';
        out += separator;
        out.append(static_cast<std::size_t>(-e), '0');
        out.append(digits, static_cast<std::size_t>(count));
    } else {
        if (count <= e) {
            out.append(digits, static_cast<std::size_t>(count));
            out.append(static_cast<std::size_t>(e - count), '0');
        } else {
            out.append(digits, static_cast<std::size_t>(e));
            out += separator;
            out.append(digits + e, static_cast<std::size_t>(count - e));
        }
    }
    return out;
}

}  // namespace zelmarith
