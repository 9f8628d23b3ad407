// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Calculation errors. Every error that a calculation may meet in ordinary use is one of these;
// handlers show (or drop) the message and treat all kinds alike. Anything else, such as
// std::bad_alloc, is not a calculation error and is never caught as one.
#include <exception>
#include <string>
#include <utility>

namespace zelmarith {

class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    const std::string& message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }
    // The kind's name, as the case runner reports it.
    virtual const char* className() const noexcept { return "Exception"; }

private:
    std::string message_;
};

#define ZELMARITH_ERROR_KIND(Name)                                        \
    class Name : public Exception {                                       \
    public:                                                               \
        using Exception::Exception;                                       \
        const char* className() const noexcept override { return #Name; } \
    }

ZELMARITH_ERROR_KIND(EConvertError);  // a field's text is not a number
ZELMARITH_ERROR_KIND(EZeroDivide);    // a nonzero number divided by zero
ZELMARITH_ERROR_KIND(EInvalidOp);     // 0/0, square root of a negative number
ZELMARITH_ERROR_KIND(EOverflow);      // a value beyond the range of a double

#undef ZELMARITH_ERROR_KIND

inline constexpr const char* kZeroDivideMessage = "Floating point division by zero";
inline constexpr const char* kInvalidOpMessage = "Invalid floating point operation";
inline constexpr const char* kOverflowMessage = "Floating point overflow";

}  // namespace zelmarith
