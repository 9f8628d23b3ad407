// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rectifier kind of the case runner: one run on a window set up from a case. The protocol
// code sees only the driver.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zelmarith::cases {

struct RectifierCase {
    char separator = ',';
    int scheme = 2;           // item index of Shema, 0..3
    int mode = 1;             // item index of TypeConst, 0 or 1
    bool rtrEntered = false;  // CheckBoxRtr
    // Field name and text, replacing the window's initial text of that field: typed over it
    // in an editable field (as in the rcfilter kind), written into a read-only one.
    std::vector<std::pair<std::string, std::string>> texts;
};

struct RectifierOutcome {
    // All 17 fields by name, entries first, in the window's field order.
    std::vector<std::pair<std::string, std::string>> texts;
    std::optional<std::string> error;  // the message the error label shows, if any
};

using RectifierDriver = std::function<RectifierOutcome(const RectifierCase&)>;

// One press of ButtonRaschet on a fresh TForm1 whose texts and states were loaded with RealTime
// unticked. Needs a QApplication.
RectifierOutcome RunRectifierCaseOnWindow(const RectifierCase& c);

}  // namespace zelmarith::cases
