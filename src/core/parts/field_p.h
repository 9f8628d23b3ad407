// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the parts page and the regulator tab read one entry, so that both name its faults alike.
#include <string>

#include "arith/errors.h"
#include "numfield/numfield.h"

namespace zelmarith::parts {

// The entry's own reading: empty, not a number, beyond the range, or the value.
struct Field {
    enum class State { Empty, NotNumber, Overflow, Value } state = State::Empty;
    double value = 0;
};

inline Field ReadField(const std::string& text, char separator)
{
    Field f;
    if (text.find_first_not_of(' ') == std::string::npos)
        return f;
    try {
        f.value = TextToReal(text, separator);
        f.state = Field::State::Value;
    } catch (const EOverflow&) {
        f.state = Field::State::Overflow;
    } catch (const EConvertError&) {
        f.state = Field::State::NotNumber;
    }
    return f;
}

}  // namespace zelmarith::parts
