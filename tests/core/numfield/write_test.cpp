// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a number in the general number format.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

#include "numfield/numfield.h"

using namespace zelmarith;

namespace {

struct WriteCase {
    double value;
    std::string at3;
    std::string at7;
};

std::ostream& operator<<(std::ostream& os, const WriteCase& c)
{
    char buf[40];
    std::snprintf(buf, sizeof buf, "%a", c.value);
    return os << buf;
}

class ExampleTable : public ::testing::TestWithParam<WriteCase> {};

TEST_P(ExampleTable, BothPrecisions)
{
    const WriteCase& c = GetParam();
    EXPECT_EQ(FormatGeneral(c.value, 3, ','), c.at3);
    EXPECT_EQ(FormatGeneral(c.value, 7, ','), c.at7);
    // The other separator changes nothing but the mark.
    std::string at3 = c.at3;
    for (char& ch : at3)
        if (ch == ',')
            ch = '.';
    EXPECT_EQ(FormatGeneral(c.value, 3, '.'), at3);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, ExampleTable,
    ::testing::Values(
        WriteCase{0, "0", "0"}, WriteCase{12, "12", "12"}, WriteCase{11.99998, "12", "11,99998"},
        WriteCase{0.84, "0,84", "0,84"}, WriteCase{100, "100", "100"},
        WriteCase{999.4, "999", "999,4"}, WriteCase{999.5, "1E3", "999,5"},
        WriteCase{1000, "1E3", "1000"}, WriteCase{1234, "1,23E3", "1234"},
        WriteCase{2345.6789, "2,35E3", "2345,679"}, WriteCase{1234567, "1,23E6", "1234567"},
        WriteCase{12345678, "1,23E7", "1,234568E7"}, WriteCase{0.0001, "0,0001", "0,0001"},
        WriteCase{0.00009999, "0,0001", "9,999E-5"},
        WriteCase{0.000123456, "0,000123", "0,000123456"}, WriteCase{0.000012, "1,2E-5", "1,2E-5"},
        WriteCase{0.0000001, "1E-7", "1E-7"}, WriteCase{-2.5, "-2,5", "-2,5"},
        WriteCase{1.0 / 3, "0,333", "0,3333333"}, WriteCase{2.0 / 3, "0,667", "0,6666667"},
        WriteCase{0.125, "0,125", "0,125"}, WriteCase{1e300, "1E300", "1E300"},
        WriteCase{-1e-300, "-1E-300", "-1E-300"}));

// Further edges of the notation and of the rounding.
INSTANTIATE_TEST_SUITE_P(
    Edges, ExampleTable,
    ::testing::Values(
        WriteCase{-0.0, "0", "0"},
        WriteCase{std::numeric_limits<double>::quiet_NaN(), "NAN", "NAN"},
        WriteCase{-std::numeric_limits<double>::quiet_NaN(), "NAN", "NAN"},
        WriteCase{std::numeric_limits<double>::infinity(), "INF", "INF"},
        WriteCase{-std::numeric_limits<double>::infinity(), "-INF", "-INF"},
        WriteCase{0.00099995, "0,001", "0,00099995"}, WriteCase{0.000099995, "0,0001", "9,9995E-5"},
        WriteCase{99.95, "100", "99,95"}, WriteCase{9999999.5, "1E7", "1E7"},
        WriteCase{9999999.4, "1E7", "9999999"}, WriteCase{1e7, "1E7", "1E7"},
        WriteCase{1005, "1,01E3", "1005"}, WriteCase{0.91, "0,91", "0,91"},
        WriteCase{1846.156, "1,85E3", "1846,156"}, WriteCase{120, "120", "120"},
        WriteCase{100.5, "101", "100,5"}, WriteCase{1e-5, "1E-5", "1E-5"},
        WriteCase{-1e-320, "-1E-320", "-9,999889E-321"},
        WriteCase{0x0.0000000000001p-1022, "4,94E-324", "4,940656E-324"},
        WriteCase{DBL_MAX, "1,8E308", "1,797693E308"}, WriteCase{1e22, "1E22", "1E22"},
        WriteCase{123456.0, "1,23E5", "123456"},
        // Each lies just below a halfway point, close enough that its 18 digits end in 5000...:
        // the rounding to 3 or 7 digits goes up, where rounding the exact value would not.
        WriteCase{0x1.7f7ced916872bp-2, "0,375", "0,3745"},         // 0.37449999999999999955...
        WriteCase{0x1.d8622c4502689p-12, "0,000451", "0,0004505"},  // 0.00045049999999999999983...
        WriteCase{0x1.f4e5f5ad96a6ap+5, "62,6", "62,61229"},        // 62.612284999999999968...
        WriteCase{0x1.2155e9e1b089ap+4, "18,1", "18,08348"}));      // 18.083474999999999965...

TEST(FormatGeneral, PrecisionIsClamped)
{
    EXPECT_EQ(FormatGeneral(1234, 2, ','), "1,2E3");
    EXPECT_EQ(FormatGeneral(1234, 1, ','), "1,2E3");
    EXPECT_EQ(FormatGeneral(1234, 0, ','), "1,2E3");
    EXPECT_EQ(FormatGeneral(1234, -5, ','), "1,2E3");
    EXPECT_EQ(FormatGeneral(0.125, 2, ','), "0,13");  // half up, not half even
    EXPECT_EQ(FormatGeneral(0.1, 18, ','), "0,100000000000000006");
    EXPECT_EQ(FormatGeneral(0.1, 19, ','), "0,100000000000000006");
    EXPECT_EQ(FormatGeneral(0.1, 1000, ','), "0,100000000000000006");
    EXPECT_EQ(FormatGeneral(0.1, 17, ','), "0,10000000000000001");
    EXPECT_EQ(FormatGeneral(0.1, 16, ','), "0,1");
    EXPECT_EQ(FormatGeneral(123456789012345678.0, 18, ','), "123456789012345680");
    EXPECT_EQ(FormatGeneral(1234567890123456789.0, 18, ','), "1,23456789012345677E18");
}

TEST(FormatGeneral, EighteenDigitsRoundHalfEven)
{
    // Exactly 19 significant digits ending in 5: the 18-digit form rounds to even, and with
    // precision 18 no further rounding happens.
    EXPECT_EQ(FormatGeneral(0x186A1p-19, 18, ','), "0,190736770629882812");  // ...8125
    EXPECT_EQ(FormatGeneral(0x186A3p-19, 18, ','), "0,190740585327148438");  // ...4375
    // Then half up to fewer digits works on the 18-digit form.
    EXPECT_EQ(FormatGeneral(0x186A1p-19, 17, ','), "0,19073677062988281");
}

TEST(FormatGeneral, NegativeValuesKeepTheirSign)
{
    for (double v : {-1e-320, -4.9e-324, -1e-5, -0.5, -1e300})
        EXPECT_EQ(FormatGeneral(v, 3, ',').front(), '-') << v;
}

// Every written text reads back as a value that writes the same text.
TEST(FormatGeneral, TextsReadBack)
{
    for (double v : {0.84, 1846.156, 1.5e-7, 12345678.0, 0.00009999, 1e300, -1e-300, 2.0 / 3}) {
        for (int p : {3, 7, 18}) {
            for (char sep : {',', '.'}) {
                const std::string text = FormatGeneral(v, p, sep);
                EXPECT_EQ(FormatGeneral(TextToReal(text, sep), p, sep), text) << text;
            }
        }
    }
}

}  // namespace
