// SPDX-License-Identifier: GPL-3.0-or-later
// CalculateRCFilter on a small fake of the dialog: results, failures and what each leaves.
#include <gtest/gtest.h>

#include <ios>
#include <stdexcept>
#include <string>

#include "fakes/rcfilter_fake.h"
#include "numfield/numfield.h"
#include "rcfilter/rcfilter.h"

using namespace zelmarith;

namespace {

using FakeDialog = fake::FakeRCFilterView;

class RCFilterTest : public ::testing::Test {
protected:
    void SetUp() override { SetDecimalSeparator(','); }
    FakeDialog dlg;
};

struct Worked {
    const char* r;
    int kr;
    const char* c;
    int kc;
    const char* f;
    double frequency;
};

TEST_F(RCFilterTest, CutOffFrequencyWithSiUnits)
{
    const Worked table[] = {
        {"1", 0, "1", 0, "1,59E11", 1.5915494309189535e11},  // ohm, pico
        {"1", 1, "1", 1, "1,59E5", 1.5915494309189535e5},    // kilo, nano
        {"100", 0, "10", 2, "159", 159.15494309189535},      // ohm, micro
        {"4,7", 1, "2,2", 1, "1,54E4", 15392.160840608836},  // kilo, nano
        {"1", 2, "1", 2, "0,159", 0.15915494309189535},      // Mega, micro
        {"1e300", 2, "1e300", 2, "0", 0},                    // underflows to 0, no error
        {"-1", 0, "1.0", 0, "-1,59E11", -1.5915494309189535e11},
    };
    for (const Worked& w : table) {
        SCOPED_TRACE(std::string(w.r) + " / " + w.c);
        dlg.editR.text = w.r;
        dlg.editC.text = w.c;
        dlg.kr = w.kr;
        dlg.kc = w.kc;
        CalculateRCFilter(dlg);
        EXPECT_EQ(dlg.editF.text, w.f);
        EXPECT_EQ(dlg.edit1.text, std::to_string(w.kr));
        EXPECT_DOUBLE_EQ(CurrentRCFilterQuantities().FFilter, w.frequency);
    }
}

TEST_F(RCFilterTest, QuantitiesAreStoredDoubles)
{
    dlg.editR.text = "4,7";
    dlg.editC.text = "2,2";
    dlg.kr = 1;
    dlg.kc = 1;
    CalculateRCFilter(dlg);
    const RCFilterQuantities& q = CurrentRCFilterQuantities();
    EXPECT_EQ(q.KR, 1e3);
    EXPECT_EQ(q.KC, 1e-9);
    EXPECT_EQ(q.RFilter, 4.7 * 1e3);
    EXPECT_EQ(q.CFilter, 2.2 * 1e-9);
    // Product and quotient in extended precision, rounded once.
    const long double expected = 1.0L / (6.283185307179586477L * q.RFilter * q.CFilter);
    EXPECT_EQ(q.FFilter, static_cast<double>(expected));
}

// Rows where a product and quotient in doubles would give another double than the extended
// ones do. The expected values were worked out apart from the code, in exact rational
// arithmetic (a throwaway Python script on fractions.Fraction): the text read as its decimal
// value rounded to 64 significant bits and then to 53; R and C each the 64-bit product with
// the unit, rounded to 53; 2π = 6.283185307179586477 rounded to 64 bits; (2π · R) · C and
// 1 / product each rounded to 64 bits, ties to even; the quotient finally rounded to 53.
// The last column is what the same steps give with every operation rounded to 53 bits and
// 2π a double, so that each row tells the two apart.
struct ExtendedProduct {
    const char* name;
    const char* r;
    int kr;
    const char* c;
    int kc;
    double frequency;
    double withDoubles;
    const char* shown;
};

TEST_F(RCFilterTest, ProductAndQuotientAreExtended)
{
    const ExtendedProduct table[] = {
        {"ohm, pico", "1", 0, "1", 0, 0x1.2872fda39f29ap+37, 0x1.2872fda39f29bp+37, "1,59E11"},
        {"kilo, nano", "4,7", 1, "2,2", 1, 0x1.e1014966cd166p+13, 0x1.e1014966cd167p+13, "1,54E4"},
        {"Mega, micro", "1", 2, "1", 2, 0x1.45f306dc9c883p-3, 0x1.45f306dc9c884p-3, "0,159"},
        {"two ulps", "1", 1, "5", 1, 0x1.f15bf45860594p+14, 0x1.f15bf45860596p+14, "3,18E4"},
        {"negative", "-3", 0, "7", 2, -0x1.d9ace8b5b1181p+12, -0x1.d9ace8b5b1182p+12, "-7,58E3"},
        // The product is subnormal as a double and keeps its bits only in extended.
        {"near the largest double", "3e-154", 0, "3,2e-144", 0, 0x1.d82ce2ef9b2f7p+1023,
         0x1.d82ce2ef9b2fbp+1023, "1,66E308"},
    };
    for (const ExtendedProduct& row : table) {
        SCOPED_TRACE(row.name);
        ASSERT_NE(row.frequency, row.withDoubles);
        dlg.editR.text = row.r;
        dlg.editC.text = row.c;
        dlg.kr = row.kr;
        dlg.kc = row.kc;
        CalculateRCFilter(dlg);
        EXPECT_EQ(CurrentRCFilterQuantities().FFilter, row.frequency)
            << std::hexfloat << CurrentRCFilterQuantities().FFilter;
        EXPECT_EQ(dlg.editF.text, row.shown);
    }
}

struct Failure {
    const char* name;
    const char* r;
    int kr;
    const char* c;
    int kc;
};

// Every failure leaves EditF empty, never the old result, and Edit1 still shows the R index.
TEST_F(RCFilterTest, FailureClearsResultAndWritesIndex)
{
    const Failure table[] = {
        {"R empty", "", 0, "1", 0},
        {"C not a number", "1", 0, "abc", 0},
        {"R zero", "0", 1, "1", 1},
        {"C zero", "1", 1, "0", 1},
        {"R beyond double", "1e303", 2, "1", 0},
        {"frequency beyond double", "1", 0, "1e-300", 0},
        {"no R unit", "1", -1, "1", 0},
        {"no C unit", "1", 1, "1", -1},
        {"no unit in either", "1", -1, "1", -1},
    };
    for (const Failure& f : table) {
        SCOPED_TRACE(f.name);
        dlg.editR.text = "1";
        dlg.editC.text = "1";
        dlg.kr = dlg.kc = 0;
        CalculateRCFilter(dlg);
        ASSERT_EQ(dlg.editF.text, "1,59E11");

        dlg.editR.text = f.r;
        dlg.editC.text = f.c;
        dlg.kr = f.kr;
        dlg.kc = f.kc;
        CalculateRCFilter(dlg);
        EXPECT_EQ(dlg.editF.text, "");
        EXPECT_EQ(dlg.edit1.text, std::to_string(f.kr));
    }
}

// A missing unit fails before any number is read: an earlier multiplier is never used.
TEST_F(RCFilterTest, MissingUnitReadsNoNumber)
{
    dlg.editR.text = "1";
    dlg.editC.text = "1";
    dlg.kr = 1;
    dlg.kc = 1;
    CalculateRCFilter(dlg);
    const double r = CurrentRCFilterQuantities().RFilter;

    dlg.editR.text = "2";
    dlg.kr = -1;
    dlg.editR.reads = dlg.editC.reads = 0;
    CalculateRCFilter(dlg);
    EXPECT_EQ(dlg.editR.reads, 0);
    EXPECT_EQ(dlg.editC.reads, 0);
    EXPECT_EQ(CurrentRCFilterQuantities().RFilter, r);
    EXPECT_EQ(dlg.editF.text, "");
}

// Clearing an empty result field is no change: no write, so no change event.
TEST_F(RCFilterTest, EmptyResultIsNotRewritten)
{
    dlg.editR.text = "";
    CalculateRCFilter(dlg);
    CalculateRCFilter(dlg);
    EXPECT_EQ(dlg.editF.writes, 0);
    EXPECT_EQ(dlg.edit1.text, "0");
}

TEST_F(RCFilterTest, OtherErrorsPass)
{
    dlg.editR.throwOnRead = true;
    EXPECT_THROW(CalculateRCFilter(dlg), std::runtime_error);
}

}  // namespace
