// SPDX-License-Identifier: GPL-3.0-or-later
#include "numfield/tchild.h"

#include "numfield/numfield.h"

namespace zelmarith {

double TChild::ReadEdit(const NumberField& field) const
{
    return TextToReal(field.readText(), DecimalSeparator());
}

void TChild::WriteEdit(NumberField& field, int precision, double value) const
{
    const std::string text = FormatGeneral(value, precision, DecimalSeparator());
    if (field.readText() != text)
        field.writeText(text);
}

}  // namespace zelmarith
