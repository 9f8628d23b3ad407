// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the fuzzers compare the core against: the number grammar written out plainly, the
// C library's correctly rounded conversions, and small helpers for reporting.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fuzzcheck {

// The text after the first occurrence of the other mark has been turned into `separator`.
std::string SwapFirstMark(std::string_view text, char separator);

// A text that the grammar accepts, split into its parts.
struct Number {
    bool negative = false;
    std::string intDigits;   // as typed, leading zeros included
    std::string fracDigits;  // as typed
    long exponent = 0;       // the exponent digits' value (at most 4999), signed
};

// Parses `text` (already after the mark swap) by the grammar: blanks, sign, digits, separator
// and digits (at least one character of these two), E or e with sign and digits that stop
// once the value reaches 500, blanks, end.
std::optional<Number> Parse(std::string_view text, char separator);

// The number as a text that strtod/strtold read in the C locale.
std::string CText(const Number& number);

// The count of digits of the whole number formed by all the digits, from the first nonzero
// one (0 when every digit is zero).
long WholeDigits(const Number& number);

// The distance between two doubles in units in the last place (both zeros count as one).
unsigned __int128 UlpDistance(double a, double b);

// Prints the case and aborts, so that libFuzzer keeps the input.
[[noreturn]] void Fail(const char* what, std::string_view text, const std::string& detail);

// The text with bytes outside printable ASCII written as \xNN.
std::string Escape(std::string_view text);

std::uint64_t Bits(double value);

}  // namespace fuzzcheck
