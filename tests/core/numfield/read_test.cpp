// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a number from a field's text.
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "arith/errors.h"
#include "numfield/numfield.h"

using namespace zelmarith;

namespace {

std::uint64_t Bits(double d) { return std::bit_cast<std::uint64_t>(d); }

enum class Outcome { Value, Invalid, Overflow };

struct ReadCase {
    std::string text;
    char separator;
    Outcome outcome;
    double value = 0;        // compared bit for bit
    std::string shown = {};  // the text named in the message, when not the text itself
};

std::ostream& operator<<(std::ostream& os, const ReadCase& c)
{
    return os << "'" << c.text << "' under '" << c.separator << "'";
}

ReadCase V(std::string text, char sep, double value)
{
    return {std::move(text), sep, Outcome::Value, value};
}
ReadCase Bad(std::string text, char sep, std::string shown = {})
{
    return {std::move(text), sep, Outcome::Invalid, 0, std::move(shown)};
}
ReadCase Over(std::string text, char sep) { return {std::move(text), sep, Outcome::Overflow}; }

class ReadTable : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadTable, ReadsOrFails)
{
    const ReadCase& c = GetParam();
    switch (c.outcome) {
    case Outcome::Value: {
        const double got = TextToReal(c.text, c.separator);
        EXPECT_EQ(Bits(got), Bits(c.value)) << got << " expected " << c.value;
        break;
    }
    case Outcome::Invalid:
        try {
            TextToReal(c.text, c.separator);
            FAIL() << "read without error";
        } catch (const EConvertError& e) {
            const std::string shown = c.shown.empty() ? c.text : c.shown;
            EXPECT_EQ(e.code(), CalcErrorCode::NotANumber);
            EXPECT_EQ(e.failure().text, shown);
            EXPECT_STREQ(e.className(), "EConvertError");
        }
        break;
    case Outcome::Overflow:
        try {
            TextToReal(c.text, c.separator);
            FAIL() << "read without error";
        } catch (const EOverflow& e) {
            EXPECT_EQ(e.code(), CalcErrorCode::Overflow);
            EXPECT_TRUE(e.failure().text.empty());
        }
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Grammar, ReadTable,
    ::testing::Values(V("12", ',', 12), V("  12  ", ',', 12), Bad("\t12", ','), Bad("12\t", ','),
                      V(",5", ',', 0.5), V("5,", ',', 5), V(",", ',', 0), V(".", ',', 0),
                      V(".", '.', 0), V("-,", ',', -0.0), V("-0", ',', -0.0),
                      V("-0,000e7", ',', -0.0), V("+0", ',', 0.0), V("+3", ',', 3),
                      V("-2,5", ',', -2.5), Bad("+", ','), Bad("-", ','), Bad("- 3", ','),
                      Bad("+-3", ','), Bad("", ','), Bad("   ", ','), V("1.5e3", ',', 1500),
                      V("1E-3", ',', 0x1.0624dd2f1a9fcp-10), V("1e", ',', 1), V("1e+", ',', 1),
                      V("1E-", ',', 1), V("2,5e+1 ", ',', 25), Bad("e5", ','), V(",e5", ',', 0),
                      Bad("1e 5", ','), Bad("1ee5", ','), Bad("0x10", ','), Bad("1,5e3,", ','),
                      Bad("inf", ','), Bad("nan", ','), Bad("１", ','), Bad("1.5.3", ',', "1,5.3"),
                      Bad("1,5,3", ','), Bad("1 000", ','), V("0,1", ',', 0.1),
                      V("1846,156", ',', 1846.156), V("1,5E-7", ',', 1.5e-7),
                      V("000123,4500", ',', 123.45), V("0,000001230", ',', 1.23e-6),
                      V("123456789012345678901234567890", ',', 123456789012345678901234567890.0),
                      V("9223372036854775807", ',', 9223372036854775807.0),
                      V("18446744073709551615", ',', 18446744073709551615.0), V("1e30", ',', 1e30),
                      V("1e-300", ',', 1e-300), V("12345e-30", ',', 12345e-30)));

// Under '.', the first comma counts as the separator, so the window's own "1,0" still reads.
INSTANTIATE_TEST_SUITE_P(
    Separator, ReadTable,
    ::testing::Values(V("1,5", ',', 1.5), V("1.5", ',', 1.5), V("1,0", ',', 1), V("12", ',', 12),
                      V("15e-1", ',', 1.5), V("1,5", '.', 1.5), V("1.5", '.', 1.5),
                      V("1,0", '.', 1), V("12", '.', 12), V("15e-1", '.', 1.5), V(",5", '.', 0.5),
                      V("-,", '.', -0.0), Bad("1,5.3", '.', "1.5.3"), Bad("1.5,3", '.', "1.5.3"),
                      Bad("1.5.3", '.'), Bad("1,5,3", '.', "1.5,3"), Bad("1,5.3", ',', "1,5,3")));

// Exponent digits stop at 500; the extended range bounds the text, the double range the value.
INSTANTIATE_TEST_SUITE_P(
    Range, ReadTable,
    ::testing::Values(
        Over("1e0400", ','), Over("1e499", ','), V("1e-400", ',', 0), V("-1e-400", ',', -0.0),
        Bad("1e5000", ','), Bad("1e-5000", ','), Bad("1e4999", ','), V("1e-4999", ',', 0),
        V("1e0000000000000000000000000000002", ',', 100), V("1,7976931348623157e308", ',', DBL_MAX),
        V("-1,7976931348623158e308", ',', -DBL_MAX), Over("1,7976931348623159e308", ','),
        Over("2e308", ','), Over("-2e308", ','), Over("1,1e4932", ','),
        Over("1,18973149535723176e4932", ','), Bad("1,18973149535723177e4932", ','),
        Bad("1,2e4932", ','), Bad("-1,2e4932", ','),
        V("4,9406564584124654e-324", ',', 0x0.0000000000001p-1022),
        V("2,4703282292062328e-324", ',', 0x0.0000000000001p-1022),
        V("2,4703282292062327e-324", ',', 0), V("2,2250738585072014e-308", ',', DBL_MIN)));

// The message puts the text in literally: it is never used as a format.
INSTANTIATE_TEST_SUITE_P(MessageSafety, ReadTable,
                         ::testing::Values(Bad("%s%n", ','), Bad("{}", ','), Bad("%d'%%", ','),
                                           Bad("x.y", ',', "x,y"), Bad("\xD0\xB0\xD0\xB1", ',')));

std::string Repeat(char c, std::size_t count) { return std::string(count, c); }

TEST(ReadLong, WholeNumberMustFitExtended)
{
    // 10^4932 is below the largest extended value, 2 * 10^4932 beyond it; leading zeros do
    // not count, trailing ones do, wherever the separator stands.
    EXPECT_EQ(TextToReal("1" + Repeat('0', 4932) + "e-4932", ','), 1.0);
    EXPECT_EQ(TextToReal(Repeat('0', 6000) + "1" + Repeat('0', 4932) + "e-4932", ','), 1.0);
    EXPECT_EQ(TextToReal("1" + Repeat('0', 4000) + "," + Repeat('0', 932) + "e-4000", ','), 1.0);
    EXPECT_THROW(TextToReal("2" + Repeat('0', 4000) + "," + Repeat('0', 932) + "e-4000", ','),
                 EConvertError);
    EXPECT_THROW(TextToReal("2" + Repeat('0', 4932) + "e-4932", ','), EConvertError);
    EXPECT_THROW(TextToReal("1" + Repeat('0', 4933) + "e-4933", ','), EConvertError);
    EXPECT_THROW(TextToReal("0," + Repeat('3', 5000), ','), EConvertError);
    EXPECT_EQ(TextToReal("0," + Repeat('0', 4932) + "1", ','), 0.0);
    // Many digits still round correctly.
    EXPECT_EQ(TextToReal("1," + Repeat('0', 3000) + "1", ','), 1.0);
    EXPECT_EQ(TextToReal("0," + Repeat('3', 4000), ','), 1.0 / 3);
    EXPECT_EQ(TextToReal("0,0" + Repeat('9', 4000), ','), 0.1);
}

TEST(ReadLong, MillionCharacters)
{
    const std::size_t m = 1'000'000;
    EXPECT_EQ(TextToReal(Repeat(' ', m) + "7" + Repeat(' ', m), ','), 7.0);
    EXPECT_EQ(TextToReal(Repeat('0', m) + "12,5", ','), 12.5);
    EXPECT_EQ(TextToReal("1e" + Repeat('0', m) + "3", ','), 1000.0);
    EXPECT_EQ(TextToReal("0," + Repeat('0', m) + "5", ','), 0.0);
    const double negativeZero = TextToReal("-0," + Repeat('0', m), '.');
    EXPECT_EQ(negativeZero, 0.0);
    EXPECT_TRUE(std::signbit(negativeZero));
    EXPECT_THROW(TextToReal(Repeat('9', m), ','), EConvertError);
    const std::string text = Repeat('1', m) + "x";
    try {
        TextToReal(text, ',');
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.failure(), (CalcFailure{CalcErrorCode::NotANumber, text}));
    }
}

TEST(Separator, ForDecimalMark)
{
    EXPECT_EQ(SeparatorForDecimalMark(","), ',');
    EXPECT_EQ(SeparatorForDecimalMark("."), '.');
    EXPECT_EQ(SeparatorForDecimalMark(""), '.');
    EXPECT_EQ(SeparatorForDecimalMark("\xD9\xAB"), '.');  // Arabic decimal separator
    EXPECT_EQ(SeparatorForDecimalMark(",,"), '.');
}

}  // namespace
