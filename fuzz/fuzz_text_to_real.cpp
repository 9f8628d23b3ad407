// SPDX-License-Identifier: GPL-3.0-or-later
// TextToReal over any bytes. The first byte picks the separator: ',' or '.' as itself, any
// other byte by its lowest bit (1: ','); the rest is the text.
//
// Checks: nothing but EConvertError (NotANumber, quoting exactly the text after the mark swap)
// or EOverflow (Overflow, quoting nothing) escapes; every success is finite; a text the
// grammar rejects always fails to convert; where the digits are few enough that the value's
// range is beyond doubt, the outcome and the value agree exactly with (double)strtold, the
// same double rounding (to extended, then to double) as the reader's; and a success written
// with 18 digits reads back to the same bits (negative zero is written "0").
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "arith/errors.h"
#include "numfield/numfield.h"
#include "oracle.h"

using namespace fuzzcheck;

namespace {

enum class Outcome { Value, Convert, Overflow };

struct Result {
    Outcome outcome;
    double value = 0;
};

// Converts, and checks that any failure is one of the two calculation errors with its exact
// code and quoted text.
Result Read(std::string_view text, char separator)
{
    try {
        return {Outcome::Value, zelmarith::TextToReal(text, separator)};
    } catch (const zelmarith::EConvertError& e) {
        const std::string expected = SwapFirstMark(text, separator);
        if (e.code() != zelmarith::CalcErrorCode::NotANumber || e.failure().text != expected)
            Fail("EConvertError with the wrong code or text", text,
                 "text: '" + Escape(e.failure().text) + "'");
        return {Outcome::Convert};
    } catch (const zelmarith::EOverflow& e) {
        if (e.code() != zelmarith::CalcErrorCode::Overflow || !e.failure().text.empty())
            Fail("EOverflow with the wrong code or text", text,
                 "text: '" + Escape(e.failure().text) + "'");
        return {Outcome::Overflow};
    } catch (const std::exception& e) {
        Fail("an exception other than EConvertError or EOverflow", text, Escape(e.what()));
    } catch (...) {
        Fail("an exception that is no std::exception", text, "");
    }
}

const char* Name(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Value:
        return "a value";
    case Outcome::Convert:
        return "EConvertError";
    case Outcome::Overflow:
        return "EOverflow";
    }
    return "?";
}

std::string Hex(double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%a (%016llx)", value,
                  static_cast<unsigned long long>(Bits(value)));
    return buffer;
}

void ExpectOutcome(std::string_view text, const Result& got, Outcome expected,
                   const std::string& why)
{
    if (got.outcome != expected)
        Fail("wrong outcome", text,
             std::string("got ") + Name(got.outcome) + ", expected " + Name(expected) + " (" + why +
                 ")");
}

// Compares with the C library where the digits leave no doubt about the value's range:
// at most 4000 digits in the whole number and a scale that keeps every step inside the
// extended range.
void CheckAgainstLibrary(std::string_view text, const Number& number, const Result& got)
{
    const long digits = WholeDigits(number);
    if (digits == 0) {
        ExpectOutcome(text, got, Outcome::Value, "all digits zero");
        if (got.value != 0 || std::signbit(got.value) != number.negative)
            Fail("zero with the wrong value or sign", text, Hex(got.value));
        return;
    }
    const long scale = number.exponent - static_cast<long>(number.fracDigits.size());
    if (digits > 4000 || scale < -4500 || scale > 4500)
        return;
    // The magnitude lies in [10^(decimal-1), 10^decimal).
    const long decimal = digits + scale;
    if (decimal - 1 >= 4933) {  // beyond 1.19e4932, the largest extended value
        ExpectOutcome(text, got, Outcome::Convert, "beyond the extended range");
        return;
    }
    if (decimal > 4931)
        return;  // near the largest extended value: either outcome may be right

    // The reader rounds the decimal value once to extended and that to double; so does this,
    // with the C library's correctly rounded strtold. The two must agree bit for bit.
    const std::string ctext = CText(number);
    const int savedErrno = errno;
    const long double wide = std::strtold(ctext.c_str(), nullptr);
    errno = savedErrno;
    const double expected = static_cast<double>(wide);
    if (std::isinf(expected)) {
        ExpectOutcome(text, got, Outcome::Overflow, "beyond the largest double");
        return;
    }
    ExpectOutcome(text, got, Outcome::Value, "within the double range");
    if (Bits(got.value) != Bits(expected))
        Fail("value other than (double)strtold", text,
             "got " + Hex(got.value) + ", (double)strtold " + Hex(expected));
}

void CheckRoundTrip(std::string_view text, char separator, double value)
{
    const std::string written = zelmarith::FormatGeneral(value, 18, separator);
    if (value == 0) {
        if (written != "0")
            Fail("zero not written \"0\"", text, "written: '" + Escape(written) + "'");
    }
    const Result again = Read(written, separator);
    if (again.outcome != Outcome::Value)
        Fail("a success written with 18 digits does not read back", text,
             "written: '" + Escape(written) + "', " + Name(again.outcome));
    const double expected = value == 0 ? 0.0 : value;  // negative zero comes back as +0
    if (Bits(again.value) != Bits(expected))
        Fail("a success written with 18 digits reads back to other bits", text,
             "value " + Hex(value) + ", written '" + written + "', read " + Hex(again.value));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const char pick = static_cast<char>(data[0]);
    const char separator = pick == ',' || pick == '.' ? pick : (data[0] & 1) ? ',' : '.';
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    const Result got = Read(text, separator);
    if (got.outcome == Outcome::Value && !std::isfinite(got.value))
        Fail("a success that is not finite", text, Hex(got.value));

    const std::optional<Number> number = Parse(SwapFirstMark(text, separator), separator);
    if (!number)
        ExpectOutcome(text, got, Outcome::Convert, "the grammar rejects the text");
    else
        CheckAgainstLibrary(text, *number, got);

    if (got.outcome == Outcome::Value)
        CheckRoundTrip(text, separator, got.value);
    return 0;
}
