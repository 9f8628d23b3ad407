// SPDX-License-Identifier: GPL-3.0-or-later
// The checked extended arithmetic of the calculations.
#include <gtest/gtest.h>

#include <cfenv>
#include <cfloat>
#include <cmath>
#include <functional>
#include <string>

#include "arith/errors.h"
#include "arith/extended.h"

using namespace zelmarith;

namespace {

struct FaultCase {
    const char* name;
    std::function<void()> run;
    const char* className;  // nullptr: no error
    CalcErrorCode code;     // when className
};

class FaultTable : public ::testing::TestWithParam<FaultCase> {};

TEST_P(FaultTable, RaisesAtTheFaultingOperation)
{
    const FaultCase& c = GetParam();
    std::feclearexcept(FE_ALL_EXCEPT);
    if (c.className == nullptr) {
        EXPECT_NO_THROW(c.run());
    } else {
        try {
            c.run();
            ADD_FAILURE() << "no error";
        } catch (const Exception& e) {
            EXPECT_STREQ(e.className(), c.className);
            EXPECT_EQ(e.code(), c.code);
            EXPECT_TRUE(e.failure().text.empty());
        }
        // The fault leaves no status behind for the next calculation.
        EXPECT_EQ(std::fetestexcept(FE_OVERFLOW | FE_DIVBYZERO | FE_INVALID), 0);
    }
}

const Ext kZero = 0.0L;
const Ext kOne = 1.0L;
const Ext kTiny = 1e-200L;  // a double-sized value whose square needs the extended range

INSTANTIATE_TEST_SUITE_P(
    Faults, FaultTable,
    ::testing::Values(
        FaultCase{"DivideByZero", [] { kOne / kZero; }, "EZeroDivide", CalcErrorCode::ZeroDivide},
        FaultCase{"DivideByMinusZero", [] { Ext(-2.0L) / Ext(-0.0L); }, "EZeroDivide",
                  CalcErrorCode::ZeroDivide},
        FaultCase{"ZeroByZero", [] { kZero / kZero; }, "EInvalidOp", CalcErrorCode::InvalidOp},
        FaultCase{"SqrtNegative", [] { Sqrt(Ext(-1e-30L)); }, "EInvalidOp",
                  CalcErrorCode::InvalidOp},
        FaultCase{"SqrtMinusZero",
                  [] { EXPECT_TRUE(std::signbit(Sqrt(Ext(-0.0L)).value())); },
                  nullptr,
                  {}},
        FaultCase{"ExtendedOverflow", [] { Ext(1e4000L) * Ext(1e4000L); }, "EOverflow",
                  CalcErrorCode::Overflow},
        FaultCase{"ExtendedOverflowSum", [] { Ext(LDBL_MAX) + Ext(LDBL_MAX); }, "EOverflow",
                  CalcErrorCode::Overflow},
        FaultCase{"ExtendedOverflowQuotient", [] { Ext(1e4000L) / Ext(1e-4000L); }, "EOverflow",
                  CalcErrorCode::Overflow},
        FaultCase{"StoreOverflow", [] { Store(Ext(1e300L) * Ext(1e300L)); }, "EOverflow",
                  CalcErrorCode::Overflow},
        FaultCase{"StoreNegativeOverflow", [] { Store(-Ext(1e300L) * Ext(1e300L)); }, "EOverflow",
                  CalcErrorCode::Overflow},
        FaultCase{
            "StoreUnderflowIsZero", [] { EXPECT_EQ(Store(kTiny * kTiny), 0.0); }, nullptr, {}},
        FaultCase{"ExtendedUnderflowIsZero",
                  [] { EXPECT_EQ((Ext(1e-4000L) * Ext(1e-4000L)).value(), 0); },
                  nullptr,
                  {}},
        FaultCase{
            "StoreDenormal", [] { EXPECT_EQ(Store(Ext(0x1p-1074L)), 0x1p-1074); }, nullptr, {}},
        // A tiny A: A*A stays nonzero in extended, so 1/(A*A) is no division by zero; it is finite
        // in extended and overflows only where it is stored.
        FaultCase{"TinySquareOverflowsAtStore",
                  [] {
                      const Ext square = kTiny * kTiny;
                      EXPECT_GT(square.value(), 0);
                      const Ext inverse = kOne / square;
                      EXPECT_NEAR(static_cast<double>(inverse.value() / 1e400L), 1.0, 1e-15);
                      Store(inverse);
                  },
                  "EOverflow", CalcErrorCode::Overflow},
        // The first faulting operation reports: 1/A with A = 0, not a later inf - inf.
        FaultCase{"FirstFaultReports",
                  [] {
                      const Ext a = kZero;
                      const Ext b = kOne / a - kOne / a;
                      (void)b;
                  },
                  "EZeroDivide", CalcErrorCode::ZeroDivide},
        FaultCase{"NotFiniteOperand", [] { Ext(__builtin_infl()) - Ext(__builtin_infl()); },
                  "EInvalidOp", CalcErrorCode::InvalidOp},
        FaultCase{"StoreNaN", [] { Store(Ext(__builtin_nanl(""))); }, "EInvalidOp",
                  CalcErrorCode::InvalidOp}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Ext, CarriesTheExtendedPrecision)
{
    // 1 + 2^-60 is exact in extended and rounds away in double.
    const Ext x = Ext(1.0L) + Ext(0x1p-60L);
    EXPECT_GT(x.value(), 1.0L);
    EXPECT_EQ(Store(x), 1.0);
    EXPECT_EQ(Store(Ext(0.3L) * Ext(10.0L)), 3.0);
    EXPECT_TRUE(Ext(1.0L) < Ext(2.0L));
    EXPECT_TRUE(Ext(2.0L) > Ext(1.0L));
    EXPECT_TRUE(Ext(2.0L) <= Ext(2.0L));
    EXPECT_TRUE(Ext(2.0L) >= Ext(2.0L));
    EXPECT_EQ((-Ext(2.0L)).value(), -2.0L);
}

}  // namespace
