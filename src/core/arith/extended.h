// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Checked arithmetic in the x87 80-bit extended format (64-bit significand), the arithmetic
// of both calculations. Every operation tests its operands or its result explicitly instead of
// relying on the floating-point status flags, and no infinity or not-a-number can come out: a
// division by zero, an invalid operation or an overflow raises its calculation error at the
// operation that faults, after clearing the flags so the environment is left clean.
// Underflow passes silently; a product of tiny values keeps the extended exponent range and
// may overflow only where it is stored.
//
// Write formulas with Ext on the left of each operation: Ext(0.3L) * Sqrt(Ext(1) / A) ...
// Operands of one C++ expression are evaluated in an unspecified order, so where two
// sub-expressions could fault differently, compute them in separate statements.
#include <cfenv>
#include <cfloat>
#include <cmath>

#include "arith/errors.h"

static_assert(LDBL_MANT_DIG == 64, "the calculations need the x87 80-bit extended format");

namespace zelmarith {

class Ext {
public:
    constexpr Ext(long double v) : v_(v) {}  // NOLINT: implicit on purpose, for constants
    constexpr long double value() const { return v_; }

    friend Ext operator+(Ext a, Ext b) { return checked(a.v_ + b.v_); }
    friend Ext operator-(Ext a, Ext b) { return checked(a.v_ - b.v_); }
    friend Ext operator-(Ext a) { return checked(-a.v_); }
    friend Ext operator*(Ext a, Ext b) { return checked(a.v_ * b.v_); }
    friend Ext operator/(Ext a, Ext b)
    {
        if (b.v_ == 0) {
            if (a.v_ == 0 || std::isnan(a.v_))
                fail<EInvalidOp>();
            fail<EZeroDivide>();
        }
        return checked(a.v_ / b.v_);
    }
    friend Ext Sqrt(Ext a)
    {
        if (a.v_ < 0)  // -0 is no negative number: its root is -0
            fail<EInvalidOp>();
        return checked(std::sqrt(a.v_));
    }
    friend bool operator<(Ext a, Ext b) { return a.v_ < b.v_; }
    friend bool operator>(Ext a, Ext b) { return a.v_ > b.v_; }
    friend bool operator<=(Ext a, Ext b) { return a.v_ <= b.v_; }
    friend bool operator>=(Ext a, Ext b) { return a.v_ >= b.v_; }

    // Raises the error, first clearing the status flags that the faulting operation may have
    // set, so that the next calculation starts from a clean floating-point environment.
    template <class Error>
    [[noreturn]] static void fail()
    {
        std::feclearexcept(FE_ALL_EXCEPT);
        throw Error();
    }

private:
    // Finite operands give an infinite result only by overflow. A not-a-number can come only
    // from an operand that was not finite to begin with; it is an invalid operation.
    static Ext checked(long double r)
    {
        if (std::isinf(r))
            fail<EOverflow>();
        if (std::isnan(r))
            fail<EInvalidOp>();
        return Ext(r);
    }
    long double v_;
};

// Rounds to double, as where a quantity is stored; beyond the double range is an overflow,
// below it the value becomes a denormal or zero without error.
inline double Store(Ext x)
{
    if (std::isnan(x.value()))
        Ext::fail<EInvalidOp>();
    const double d = static_cast<double>(x.value());
    if (std::isinf(d))
        Ext::fail<EOverflow>();
    return d;
}

}  // namespace zelmarith
