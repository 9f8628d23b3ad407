// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Number fields: reading a number from a field's text and writing a number as text.
#include <string>
#include <string_view>

namespace zelmarith {

// Reads the whole text as one decimal number. `separator` is ',' or '.'; the first occurrence
// of the other mark is taken for the separator before the text is scanned, so "1.5" and "1,5"
// both read as 1.5 under either. Grammar: blanks (spaces only), an optional sign, digits,
// optionally the separator and more digits (at least one digit or the separator alone),
// optionally E or e with an optional sign and digits, blanks, end.
// Throws EConvertError with the text after the mark swap, or EOverflow (valid, but beyond the
// range of a double).
double TextToReal(std::string_view text, char separator);

// The general number format with `precision` significant digits (clamped to 2..18): fixed
// notation for magnitudes from 0.0001 up to below 10^precision, otherwise d,dddE<exp> with a
// bare exponent. Examples with ',', precision 3: 1000 -> "1E3", 999.4 -> "999",
// 0.00009999 -> "0,0001", 0.000012 -> "1,2E-5", -0.0 -> "0".
std::string FormatGeneral(double value, int precision, char separator);

// A figure as the main window writes its fields, and as a part's figures are written: 7
// significant digits.
inline constexpr int kFieldDigits = 7;
inline std::string FieldText(double value, char separator)
{
    return FormatGeneral(value, kFieldDigits, separator);
}

// The one process-wide decimal separator, used by TChild. '.' until set; anything but ','
// is taken as '.'.
char DecimalSeparator();
void SetDecimalSeparator(char separator);

// The separator for a locale's decimal mark: ',' for a comma, '.' for anything else.
char SeparatorForDecimalMark(std::string_view mark);

// The separator for the user's numeric locale (LC_ALL, then LC_NUMERIC, then LANG), without
// touching the process's locale; '.' when that locale is not available.
char SeparatorFromUserLocale();

}  // namespace zelmarith
