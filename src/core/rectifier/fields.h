// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 17 number fields of the rectifier window: the one list that the calculation, the window,
// the fakes and the case runner take their names, roles and digits from.
#include <cstddef>
#include <iterator>
#include <optional>
#include <string_view>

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

struct RectifierFieldInfo {
    RectifierField field;
    const char* name;  // the control's name in the window
    FieldRole role;
    int digits;          // significant digits when the run writes it; 0: never written
    bool changeHandler;  // carries the window's change handler, so a write can start a run
};

inline constexpr RectifierFieldInfo kRectifierFields[] = {
    {RectifierField::EditU0, "EditU0", FieldRole::Entry, 0, true},
    {RectifierField::EditI0, "EditI0", FieldRole::Entry, 0, true},
    {RectifierField::EditKp0, "EditKp0", FieldRole::Entry, 3, true},  // written in mode 0
    {RectifierField::EditF, "EditF", FieldRole::Entry, 0, true},
    {RectifierField::EditDUpr, "EditDUpr", FieldRole::Entry, 0, true},
    {RectifierField::EditRtr, "EditRtr", FieldRole::Entry, 3, true},  // written when estimated
    {RectifierField::EditC0, "EditC0", FieldRole::Entry, 7, true},    // written in mode 1
    {RectifierField::EditRn, "EditRn", FieldRole::Result, 3, false},
    {RectifierField::EditDUobr, "EditDUobr", FieldRole::Result, 3, false},
    {RectifierField::EditDIsr, "EditDIsr", FieldRole::Result, 3, false},
    {RectifierField::EditDIm, "EditDIm", FieldRole::Result, 3, false},
    {RectifierField::EditDRpr, "EditDRpr", FieldRole::Result, 3, false},
    {RectifierField::Edit1, "Edit1", FieldRole::Result, 3, false},
    {RectifierField::EditI2, "EditI2", FieldRole::Result, 3, false},
    {RectifierField::EditIm, "EditIm", FieldRole::Result, 3, false},
    {RectifierField::EditU2hh, "EditU2hh", FieldRole::Result, 3, false},
    {RectifierField::EditUobr, "EditUobr", FieldRole::Result, 3, false},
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

inline std::optional<RectifierField> RectifierFieldByName(std::string_view name)
{
    for (const RectifierFieldInfo& info : kRectifierFields)
        if (name == info.name)
            return info.field;
    return std::nullopt;
}

}  // namespace zelmarith
