// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TChild reads and writes number fields through the narrow NumberField interface that the
// windows (and the tests' fakes) implement.
#include <string>
#include <string_view>

namespace zelmarith {

class NumberField {
public:
    // The field's whole text, UTF-8.
    virtual std::string readText() const = 0;
    // Replaces the text. The field raises its change event once, synchronously, before this
    // returns. TChild calls it only with a text that differs from the current one.
    virtual void writeText(std::string_view utf8) = 0;

protected:
    ~NumberField() = default;
};

class TChild {
public:
    // TextToReal of the field's text, with the process-wide decimal separator.
    double ReadEdit(const NumberField& field) const;
    // Gives the field the value in the general number format, only if the text differs.
    void WriteEdit(NumberField& field, int precision, double value) const;
};

}  // namespace zelmarith
