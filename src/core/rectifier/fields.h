// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 17 number fields of the rectifier window: the one list that the calculation, the window,
// the fakes, the case runner and the printed report take their names, roles, digits, frames and
// caption labels from.
#include <cstddef>
#include <iterator>
#include <optional>
#include <string_view>

#include "rectifier/circuit.h"

namespace zelmarith {

// In the window's field order: the entries, then the results.
enum class RectifierField {
    EditU0,
    EditI0,
    EditKp0,
    EditF,
    EditDUpr,
    EditRtr,
    EditC0,
    EditRn,
    EditDUobr,
    EditDIsr,
    EditDIm,
    EditDRpr,
    Edit1,
    EditI2,
    EditIm,
    EditU2hh,
    EditUobr,
};
inline constexpr int kRectifierFieldCount = static_cast<int>(RectifierField::EditUobr) + 1;

enum class FieldRole {
    Entry,   // read by the run; EditRtr, EditKp0 and EditC0 are written instead, by role
    Result,  // only ever written by the run
};

// The frames of the window, left to right; Edit1 stands in none.
enum class RectifierFrame {
    Entries,  // GroupBox1
    Diodes,   // Diods
    Exact,    // GroupBox2
    Result,   // GroupBox3
    None,
};

// The frame's control name in the window; nullptr for None.
constexpr const char* RectifierFrameName(RectifierFrame frame)
{
    switch (frame) {
    case RectifierFrame::Entries:
        return "GroupBox1";
    case RectifierFrame::Diodes:
        return "Diods";
    case RectifierFrame::Exact:
        return "GroupBox2";
    case RectifierFrame::Result:
        return "GroupBox3";
    case RectifierFrame::None:
        break;
    }
    return nullptr;
}

struct RectifierFieldInfo {
    RectifierField field;
    const char* name;  // the control's name in the window
    FieldRole role;
    int digits;          // significant digits when the run writes it; 0: never written
    bool changeHandler;  // carries the window's change handler, so a write can start a run
    RectifierFrame frame;
    const char* caption;  // the name of the label above it; nullptr: none (Edit1, which holds A)
};

inline constexpr RectifierFieldInfo kRectifierFields[] = {
    {RectifierField::EditU0, "EditU0", FieldRole::Entry, 0, true, RectifierFrame::Entries,
     "Label5"},
    {RectifierField::EditI0, "EditI0", FieldRole::Entry, 0, true, RectifierFrame::Entries,
     "Label4"},
    {RectifierField::EditKp0, "EditKp0", FieldRole::Entry, 3, true, RectifierFrame::Entries,
     "Label3"},  // written in mode 0
    {RectifierField::EditF, "EditF", FieldRole::Entry, 0, true, RectifierFrame::Entries, "Label2"},
    {RectifierField::EditDUpr, "EditDUpr", FieldRole::Entry, 0, true, RectifierFrame::Diodes,
     "Label8"},
    {RectifierField::EditRtr, "EditRtr", FieldRole::Entry, 3, true, RectifierFrame::Exact,
     "Label9"},  // written when estimated
    {RectifierField::EditC0, "EditC0", FieldRole::Entry, 7, true, RectifierFrame::Result,
     "Label14"},  // written in mode 1
    {RectifierField::EditRn, "EditRn", FieldRole::Result, 3, false, RectifierFrame::Exact,
     "Label10"},
    {RectifierField::EditDUobr, "EditDUobr", FieldRole::Result, 3, false, RectifierFrame::Diodes,
     "Label1"},
    {RectifierField::EditDIsr, "EditDIsr", FieldRole::Result, 3, false, RectifierFrame::Diodes,
     "Label7"},
    {RectifierField::EditDIm, "EditDIm", FieldRole::Result, 3, false, RectifierFrame::Diodes,
     "Label6"},
    {RectifierField::EditDRpr, "EditDRpr", FieldRole::Result, 3, false, RectifierFrame::Diodes,
     "Label13"},
    {RectifierField::Edit1, "Edit1", FieldRole::Result, 3, false, RectifierFrame::None, nullptr},
    {RectifierField::EditI2, "EditI2", FieldRole::Result, 3, false, RectifierFrame::Result,
     "Label15"},
    {RectifierField::EditIm, "EditIm", FieldRole::Result, 3, false, RectifierFrame::Exact,
     "Label11"},
    {RectifierField::EditU2hh, "EditU2hh", FieldRole::Result, 3, false, RectifierFrame::Result,
     "Label16"},
    {RectifierField::EditUobr, "EditUobr", FieldRole::Result, 3, false, RectifierFrame::Exact,
     "Label12"},
};
static_assert(std::size(kRectifierFields) == kRectifierFieldCount,
              "one row for every RectifierField");

constexpr bool RowsInEnumOrder()
{
    for (int i = 0; i < kRectifierFieldCount; ++i)
        if (static_cast<int>(kRectifierFields[i].field) != i)
            return false;
    return true;
}
static_assert(RowsInEnumOrder(), "row i describes RectifierField i");

constexpr const RectifierFieldInfo& FieldInfo(RectifierField field)
{
    return kRectifierFields[static_cast<std::size_t>(field)];
}

inline const char* RectifierFieldName(RectifierField field) { return FieldInfo(field).name; }

// Whether a run reads the field, rather than writes it: the entries, except that EditKp0 is read
// only when the ripple is given, EditC0 only when the capacitance is, and EditRtr only when
// entered; the others are the run's estimates then.
constexpr bool ReadByRun(RectifierField field, Given given, bool rtrEntered)
{
    if (FieldInfo(field).role != FieldRole::Entry)
        return false;
    switch (field) {
    case RectifierField::EditKp0:
        return given == Given::Ripple;
    case RectifierField::EditC0:
        return given == Given::Capacitance;
    case RectifierField::EditRtr:
        return rtrEntered;
    default:
        return true;
    }
}

inline std::optional<RectifierField> RectifierFieldByName(std::string_view name)
{
    for (const RectifierFieldInfo& info : kRectifierFields)
        if (name == info.name)
            return info.field;
    return std::nullopt;
}

}  // namespace zelmarith
