// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The parts of a design as built, as the user enters them: a transformer by its nameplate, a
// capacitor, a diode and the margin for voltage ratings. Every entry is a text, read with the
// program's number rules (either decimal mark); this is the one list of them that the parts
// page, the design files and the calculation take their keys, captions, units and defaults
// from. It is plain constant data, so that the check window, which links nothing of the core,
// builds its page from it too.
#include <array>
#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

namespace zelmarith {

// In the page's order.
enum class PartsEntry {
    U2n,     // rated secondary voltage at rated load, V rms (two-phase: each half)
    S,       // rated power of the whole secondary, VA
    Reg,     // regulation, %: (U no load − U full load) / U full load
    C,       // capacitance, µF (each of the doubler's two)
    Tol,     // capacitance tolerance, %
    UC,      // capacitor's rated voltage, V
    IC,      // capacitor's rated ripple current, A rms (optional)
    VRRM,    // diode's repetitive peak reverse voltage, V
    IFAV,    // diode's mean forward current, A
    IFSM,    // diode's surge forward current, A
    IF1,     // first forward point: current, A (optional, with VF1)
    VF1,     // first forward point: voltage, V
    IF2,     // second forward point: current, A (optional, with VF2)
    VF2,     // second forward point: voltage, V
    Margin,  // margin for voltage ratings, %
};
inline constexpr int kPartsEntryCount = static_cast<int>(PartsEntry::Margin) + 1;

// The page's boxes, in its order.
enum class PartsGroup { Transformer, Capacitor, Diode, Margin };

struct PartsEntryInfo {
    PartsEntry entry;
    const char* key;          // in design files, and the field's object name after "Edit"
    const char* caption;      // the entry's name as its label on the page gives it; the
                              // messages name it so
    const char* unit;         // as the captions write it
    const char* defaultText;  // the text of a new page
    bool optional;            // may stay empty
    PartsGroup group;         // the box the entry is in
    // The label on the page is "<label>, <unit>", then " (<note>)" where there is a note; "&"
    // marks its access letter.
    const char* label;
    const char* note;
    const char* description;  // what the field is, for screen readers
};

inline constexpr PartsEntryInfo kPartsEntries[] = {
    {PartsEntry::U2n, "U2n", "U2н", "В", "", false, PartsGroup::Transformer, "&U2н",
     "номінальна, під навантаженням",
     "Номінальна напруга вторинної обмотки під навантаженням, вольт; у двофазній схемі — кожної "
     "половини"},
    {PartsEntry::S, "S", "S", "В·А", "", false, PartsGroup::Transformer, "&S",
     "уся вторинна обмотка", "Номінальна потужність вторинної обмотки, вольт-ампер"},
    {PartsEntry::Reg, "reg", "Регулювання", "%", "10", false, PartsGroup::Transformer,
     "&Регулювання напруги", "", "Регулювання напруги трансформатора, відсотків"},
    {PartsEntry::C, "C0uF", "C", "мкФ", "", false, PartsGroup::Capacitor, "C",
     "у под&воювачі — кожен з двох", "Ємність конденсатора, мікрофарад"},
    {PartsEntry::Tol, "tol", "Допуск ємності", "%", "20", false, PartsGroup::Capacitor,
     "Допуск &ємності", "", "Допуск ємності, відсотків"},
    {PartsEntry::UC, "UC", "UC", "В", "", false, PartsGroup::Capacitor, "&Номінальна напруга UC",
     "", "Номінальна напруга конденсатора, вольт"},
    {PartsEntry::IC, "IC", "IC", "A", "", true, PartsGroup::Capacitor, "Струм пульсацій &IC",
     "необов'язково", "Допустимий діючий струм пульсацій конденсатора, ампер, необов'язково"},
    {PartsEntry::VRRM, "VRRM", "VRRM", "В", "", false, PartsGroup::Diode, "&VRRM", "",
     "Повторювана зворотна напруга діода VRRM, вольт"},
    {PartsEntry::IFAV, "IFAV", "IF(AV)", "A", "", false, PartsGroup::Diode, "IF(&AV)", "",
     "Середній прямий струм діода IF(AV), ампер"},
    {PartsEntry::IFSM, "IFSM", "IFSM", "A", "", false, PartsGroup::Diode, "IFS&M", "",
     "Ударний прямий струм діода IFSM, ампер"},
    {PartsEntry::IF1, "IF1", "IF точки 1", "A", "", true, PartsGroup::Diode, "Точка &1: IF", "",
     "Перша точка прямої характеристики: струм, ампер"},
    {PartsEntry::VF1, "VF1", "VF точки 1", "В", "", true, PartsGroup::Diode, "Точка 1: V&F", "",
     "Перша точка прямої характеристики: напруга, вольт"},
    {PartsEntry::IF2, "IF2", "IF точки 2", "A", "", true, PartsGroup::Diode, "Точка &2: IF",
     "необов'язково", "Друга точка прямої характеристики: струм, ампер, необов'язково"},
    {PartsEntry::VF2, "VF2", "VF точки 2", "В", "", true, PartsGroup::Diode, "То&чка 2: VF", "",
     "Друга точка прямої характеристики: напруга, вольт"},
    {PartsEntry::Margin, "margin", "Запас", "%", "20", false, PartsGroup::Margin,
     "&Запас за напругою", "", "Запас для номінальних напруг, відсотків"},
};
static_assert(std::size(kPartsEntries) == kPartsEntryCount, "one row for every PartsEntry");

constexpr bool PartsRowsInEnumOrder()
{
    for (int i = 0; i < kPartsEntryCount; ++i)
        if (static_cast<int>(kPartsEntries[i].entry) != i)
            return false;
    return true;
}
static_assert(PartsRowsInEnumOrder(), "row i describes PartsEntry i");

constexpr const PartsEntryInfo& PartsInfo(PartsEntry entry)
{
    return kPartsEntries[static_cast<std::size_t>(entry)];
}

inline std::optional<PartsEntry> PartsEntryByKey(std::string_view key)
{
    for (const PartsEntryInfo& info : kPartsEntries)
        if (key == info.key)
            return info.entry;
    return std::nullopt;
}

// What the page holds: the texts of the entries and the diode picked from the built-in table
// (its part name, such as "1N5401"), or an empty name when the diode's figures are typed.
struct PartsTexts {
    std::array<std::string, kPartsEntryCount> texts{};
    std::string diode;

    std::string& operator[](PartsEntry e) { return texts[static_cast<std::size_t>(e)]; }
    const std::string& operator[](PartsEntry e) const { return texts[static_cast<std::size_t>(e)]; }
    bool operator==(const PartsTexts&) const = default;
};

// A new page: every entry at its default text, no diode picked.
inline PartsTexts DefaultPartsTexts()
{
    PartsTexts t;
    for (const PartsEntryInfo& info : kPartsEntries)
        t[info.entry] = info.defaultText;
    return t;
}

}  // namespace zelmarith
