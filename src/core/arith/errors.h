// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Calculation errors. Every error that a calculation may meet in ordinary use is one of these;
// handlers show (or drop) it and treat all kinds alike. Anything else, such as std::bad_alloc,
// is not a calculation error and is never caught as one. An error says what happened (its
// code) and, where the words quote the user, the text it read; the presentation words it.
#include <exception>
#include <string>
#include <utility>

namespace zelmarith {

// What a calculation met.
enum class CalcErrorCode {
    NotANumber,   // a field's text is not a number (text: as read, after the mark swap)
    Overflow,     // a value beyond the range of a double
    ZeroDivide,   // a nonzero number divided by zero
    InvalidOp,    // 0/0, square root of a negative number
    RippleLimit,  // a read ripple factor above what the capacitance formula is good for
    Inexact,      // the resistance ratio A outside the range of the method's curves
    NoUnit,       // the RC filter: a unit list with nothing selected
};

// A calculation error as a value: what a failed run shows.
struct CalcFailure {
    CalcErrorCode code = CalcErrorCode::InvalidOp;
    std::string text;  // NotANumber: the text quoted; empty otherwise
    bool operator==(const CalcFailure&) const = default;
};

class Exception : public std::exception {
public:
    explicit Exception(CalcErrorCode code, std::string text = {}) : failure_{code, std::move(text)}
    {
    }
    const CalcFailure& failure() const noexcept { return failure_; }
    CalcErrorCode code() const noexcept { return failure_.code; }
    // The words are the presentation's; this names the kind only.
    const char* what() const noexcept override { return className(); }
    // The kind's name, as the case runner reports it.
    virtual const char* className() const noexcept { return "Exception"; }

private:
    CalcFailure failure_;
};

#define ZELMARITH_ERROR_KIND(Name, Code)                                           \
    class Name : public Exception {                                                \
    public:                                                                        \
        explicit Name(std::string text = {}) : Exception(Code, std::move(text)) {} \
        const char* className() const noexcept override { return #Name; }          \
    }

ZELMARITH_ERROR_KIND(EConvertError, CalcErrorCode::NotANumber);  // a field's text is not a number
ZELMARITH_ERROR_KIND(EZeroDivide, CalcErrorCode::ZeroDivide);    // a nonzero number divided by 0
ZELMARITH_ERROR_KIND(EInvalidOp, CalcErrorCode::InvalidOp);      // 0/0, root of a negative number
ZELMARITH_ERROR_KIND(EOverflow, CalcErrorCode::Overflow);        // beyond the range of a double

#undef ZELMARITH_ERROR_KIND

}  // namespace zelmarith
