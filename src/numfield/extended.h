#pragma once
// Checked arithmetic in the x87 80-bit extended format (64-bit significand), the arithmetic
// of both calculations. Every operation tests its operands or its result explicitly instead of
// relying on the floating-point status flags, so the environment is never left dirty and no
// infinity or not-a-number can come out: a division by zero, an invalid operation or an
// overflow raises its calculation error at the operation that faults.
//
// Write formulas with Ext on the left of each operation: Ext(0.3L) * Sqrt(Ext(1) / A) ...
// Operands of one C++ expression are evaluated in an unspecified order, so where two
// sub-expressions could fault differently, compute them in separate statements.
#include <cfloat>
#include <cmath>

#include "numfield/errors.h"

static_assert(LDBL_MANT_DIG == 64, "the calculations need the x87 80-bit extended format");

namespace zelmarith {

class Ext {
public:
    constexpr Ext(long double v) : v_(v) {}  // NOLINT: implicit on purpose, for constants
    constexpr long double value() const { return v_; }

    friend Ext operator+(Ext a, Ext b) { return checked(a.v_ + b.v_); }
    friend Ext operator-(Ext a, Ext b) { return checked(a.v_ - b.v_); }
    friend Ext operator*(Ext a, Ext b) { return checked(a.v_ * b.v_); }
    friend Ext operator/(Ext a, Ext b)
    {
        if (b.v_ == 0) {
            if (a.v_ == 0)
                throw EInvalidOp(kInvalidOpMessage);
            throw EZeroDivide(kZeroDivideMessage);
        }
        return checked(a.v_ / b.v_);
    }
    friend Ext Sqrt(Ext a)
    {
        if (a.v_ < 0)
            throw EInvalidOp(kInvalidOpMessage);
        return Ext(std::sqrt(a.v_));
    }
    friend bool operator<(Ext a, Ext b) { return a.v_ < b.v_; }
    friend bool operator>(Ext a, Ext b) { return a.v_ > b.v_; }
    friend bool operator<=(Ext a, Ext b) { return a.v_ <= b.v_; }

private:
    static Ext checked(long double r)
    {
        if (std::isinf(r))
            throw EOverflow(kOverflowMessage);
        return Ext(r);
    }
    long double v_;
};

// Rounds to double, as where a quantity is stored; beyond the double range is an overflow.
inline double Store(Ext x)
{
    const double d = static_cast<double>(x.value());
    if (std::isinf(d))
        throw EOverflow(kOverflowMessage);
    return d;
}

}  // namespace zelmarith
