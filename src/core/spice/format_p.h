// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Numbers for files that other programs read: the shortest text that reads back as the same
// double, with a "." whatever the locale (std::to_chars never looks at it), and no suffix.
#include <charconv>
#include <string>

namespace zelmarith::spice {

inline std::string Number(double v)
{
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, v).ptr;
    return std::string(text, end);
}

}  // namespace zelmarith::spice
