// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Design files: a design kept on disk, read and written as UTF-8 JSON.
//
// A file (extension .zelmarith, MIME type application/x-zelmarith-design) holds one object.
// Version 1 has the two windows:
//
//   {
//       "format": "zelmarith-design",
//       "version": 1,
//       "separator": ",",
//       "rectifier": {
//           "texts": {"EditU0": "12", "EditI0": "1", "EditKp0": "0,1", "EditF": "50",
//                     "EditDUpr": "1,0", "EditRtr": "0,84", "EditC0": "2000,002"},
//           "scheme": 2, "mode": 1, "rtrEntered": false, "realTime": true
//       },
//       "filters": {
//           "texts": {"EditR": "4,7", "EditC": "2,2", "ComboBoxKR": "kilo",
//                     "ComboBoxKC": "nano"},
//           "trueTime": true
//       },
//       "results": {"EditRn": "12", "Edit1": "0,604"}
//   }
//
// Version 2 adds the parts page, between "filters" and "results": its texts keyed as
// kPartsEntries (parts/entries.h), in that order, and "diode", the part name picked from the
// built-in table or "" when the diode's figures are typed:
//
//       "parts": {"U2n": "12", "S": "30", "reg": "10", "C0uF": "2200", "tol": "20",
//                 "UC": "25", "IC": "", "VRRM": "100", "IFAV": "3", "IFSM": "200",
//                 "IF1": "3", "VF1": "1", "IF2": "", "VF2": "", "margin": "20",
//                 "diode": "1N5401"},
//
// Version 3 adds the regulator after "parts": which one ("kind": 0 none, 1 a part of the
// built-in table named by "part", 2 its figures typed, "part" then ""), and its tab's texts
// keyed as kRegulatorEntries (parts/regulator.h), in that order:
//
//       "regulator": {
//           "texts": {"Uout": "9", "dropout": "", "VinMax": "", "VdiffMax": "", "Iq": "",
//                     "Imax": "", "RthJC": "", "RthJA": "", "TjMax": "", "rejection": "",
//                     "Ta": "40", "U1": "230"},
//           "kind": 1, "part": "LM317"
//       },
//
// Version 4 adds the regulator's mounting after "part": "mounting", the key of the choice
// ("mica", "pad" or "typed"; "" for paste with no insulator), and "RthCS", the case-to-sink
// resistance typed for "typed" ("" otherwise):
//
//           "kind": 1, "part": "LM317", "mounting": "typed", "RthCS": "1,2"
//
// and the mains' tolerances after "regulator", in per cent as typed, keyed as kMainsEntries
// (parts/mains.h); a file of an older version opens on paste and with 10 and 10:
//
//       "mains": {"mainsLow": "15", "mainsHigh": "10"},
//
// A design without parts is written as version 1, one without a regulator as version 1 or 2,
// and one with the tolerances at their defaults and its regulator on paste as version 1 to 3,
// so that older programs keep reading them. A version-3 file always has its parts, and a
// version-4 file its parts, its regulator and its tolerances: a design without them writes the
// pages' defaults.
//
// Reading accepts a file only when all of this holds, and otherwise names the first problem:
// - "format" is the string "zelmarith-design" and "version" the integer 1, 2, 3 or 4;
// - "separator" is "," or ".": the mark the texts were typed under. The texts are kept as
//   typed, never converted: a number field reads either mark, so a file written under the
//   other separator opens as it was;
// - every text is a string of valid Unicode of at most kMaxDesignTextLength characters, kept
//   exactly (an escaped lone surrogate such as "\ud800" is refused, since no save could
//   write it back; a longer text is no number anyone typed, and would be laid out whole);
//   all seven entries of the main window and all four inputs of the filters dialog are
//   there, from version 2 every text of the parts and "diode", and in version 3 every text
//   of the regulator and "part", and in version 4 both tolerances;
// - no object gives a key twice (a JSON reader would keep the last one silently);
// - a "diode" that names a built-in part has that part's own figures in the diode's entries
//   (as the page writes them under either separator): a file with other figures is refused,
//   since the window would show one figure and rate the part by another;
// - "scheme" is an integer 0 to 3 (the item of Shema), "mode" 0 or 1 (the item of TypeConst);
//   "rtrEntered", "realTime" and "trueTime" are true or false; "regulator.kind" is 0 to 2, and
//   "regulator.part" names a part exactly when "kind" is 1; a part of the regulators' table
//   has, in each entry it fixes (all of its figures, its output unless it is the LM317), its
//   own figure under either separator or an empty text, which the tab fills: a file with
//   other figures is refused, as one with a built-in diode's is;
// - "results", when present, is an object. It is written for the reader of the file; reading
//   never looks inside it, since opening a design recomputes;
// - keys may come in any order; every required key is present and no other key is (so a
//   version-1 file with "parts" is refused);
// - the file is a regular file (a pipe, a device or a socket is refused without being opened
//   for reading) of at most kMaxDesignFileSize bytes; a larger one is refused without reading
//   it;
// - it holds at most kMaxDesignKeys keys in all, "results" included: a file with more is
//   refused before it is parsed (16 MB hold 1.5 million keys, which took seconds to read).
//
// Writing gives the keys in the order above, four spaces of indentation and a final newline,
// so that a design written, read back and written again gives the same bytes. kDesignKeys is
// the one list of the keys below the top, which both writing and reading follow.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <array>
#include <cstddef>
#include <optional>

#include "parts/entries.h"
#include "parts/mains.h"
#include "parts/regulator.h"
#include "rectifier/fields.h"

namespace zelmarith {

inline constexpr char kDesignFormat[] = "zelmarith-design";
// The newest version, the one with the mains' tolerances and the regulator's mounting; a
// design without them is written as version 3 with a regulator, as version 2 with parts and as
// version 1 without them.
inline constexpr int kDesignVersion = 4;
inline constexpr int kDesignVersionWithRegulator = 3;
inline constexpr int kDesignVersionWithParts = 2;
inline constexpr int kDesignVersionWithoutParts = 1;
inline constexpr char kDesignSuffix[] = "zelmarith";  // without the dot
inline constexpr char kDesignMimeType[] = "application/x-zelmarith-design";
inline constexpr qint64 kMaxDesignFileSize = 16 * 1024 * 1024;
// The most keys a file may hold; a design written by the program has fewer than 200.
inline constexpr qsizetype kMaxDesignKeys = 10000;
// The longest text of an entry a file may hold, in UTF-16 code units.
inline constexpr qsizetype kMaxDesignTextLength = 1000;

// The main window's entries: the fields of role Entry, which come first in kRectifierFields.
inline constexpr int kDesignEntryCount = 7;
constexpr bool EntriesComeFirst()
{
    for (int i = 0; i < kRectifierFieldCount; ++i)
        if ((kRectifierFields[i].role == FieldRole::Entry) != (i < kDesignEntryCount))
            return false;
    return true;
}
static_assert(EntriesComeFirst(), "the entries are the first kDesignEntryCount fields");
inline constexpr int kDesignSchemeCount = 4;
inline constexpr int kDesignModeCount = 2;

// The parts page as typed, its texts in the order of kPartsEntries.
struct DesignParts {
    std::array<QString, kPartsEntryCount> texts;
    QString diode;  // the part name picked, or empty when the diode's figures are typed

    bool operator==(const DesignParts&) const = default;
};

// The regulator tab as typed: the choice, the table part's name (empty unless a part is
// chosen) and the texts in the order of kRegulatorEntries.
enum class DesignRegulatorKind { None, Part, Typed };
inline constexpr int kDesignRegulatorKindCount = 3;
struct DesignRegulator {
    int kind = 0;  // a DesignRegulatorKind: 0 none, 1 a part of the table, 2 figures typed
    QString part;
    std::array<QString, kRegulatorEntryCount> texts;
    // From version 4: the mounting's key ("" for paste with no insulator, a file of version 3)
    // and the RθCS typed for the mounting "typed" ("" otherwise).
    QString mounting;
    QString RthCS;

    bool operator==(const DesignRegulator&) const = default;
};

// The mains' tolerances as typed, in the order of kMainsEntries.
struct DesignMains {
    std::array<QString, kMainsEntryCount> texts;

    bool operator==(const DesignMains&) const = default;
};

struct Design {
    char separator = ',';

    std::array<QString, kDesignEntryCount> entries;  // as kRectifierFields
    int scheme = 2;
    int mode = 1;
    bool rtrEntered = false;
    bool realTime = true;

    QString editR, editC, comboBoxKR, comboBoxKC;
    bool trueTime = true;

    // Written as version 2 with them, as version 1 without.
    std::optional<DesignParts> parts;
    // Written as version 3 with it.
    std::optional<DesignRegulator> regulator;
    // Written as version 4 with them.
    std::optional<DesignMains> mains;

    // Written as "results", in this order; never read back.
    QList<QPair<QString, QString>> results;

    // Everything but the results.
    bool sameInputs(const Design& other) const;
};

// ---- The keys below the top, in the order they are written ----

enum class DesignValue {
    Text,   // a string, kept exactly
    Index,  // an integer from low to high
    Flag,   // true or false
};

struct DesignKey {
    const char* object;  // the object holding the key, as a dotted path from the top
    const char* name;
    DesignValue value;
    int low = 0, high = 0;  // an Index: its range
    int version = 1;        // the first version that has the key
    int slot = 0;           // passed to the member below: which entry, which text of the parts
    // The member of Design it reads and writes: the one that matches `value`. A key of the
    // parts is only reached when the design has them.
    QString& (*text)(Design&, int) = nullptr;
    int& (*index)(Design&, int) = nullptr;
    bool& (*flag)(Design&, int) = nullptr;
};

namespace design_members {
inline QString& Entry(Design& d, int i) { return d.entries[static_cast<std::size_t>(i)]; }
inline int& Scheme(Design& d, int) { return d.scheme; }
inline int& Mode(Design& d, int) { return d.mode; }
inline bool& RtrEntered(Design& d, int) { return d.rtrEntered; }
inline bool& RealTime(Design& d, int) { return d.realTime; }
inline QString& EditR(Design& d, int) { return d.editR; }
inline QString& EditC(Design& d, int) { return d.editC; }
inline QString& ComboBoxKR(Design& d, int) { return d.comboBoxKR; }
inline QString& ComboBoxKC(Design& d, int) { return d.comboBoxKC; }
inline bool& TrueTime(Design& d, int) { return d.trueTime; }
inline QString& Part(Design& d, int i) { return d.parts->texts[static_cast<std::size_t>(i)]; }
inline QString& Diode(Design& d, int) { return d.parts->diode; }
inline QString& RegulatorText(Design& d, int i)
{
    return d.regulator->texts[static_cast<std::size_t>(i)];
}
inline int& RegulatorKind(Design& d, int) { return d.regulator->kind; }
inline QString& Mains(Design& d, int i) { return d.mains->texts[static_cast<std::size_t>(i)]; }
inline QString& RegulatorPart(Design& d, int) { return d.regulator->part; }
inline QString& RegulatorMounting(Design& d, int) { return d.regulator->mounting; }
inline QString& RegulatorRthCS(Design& d, int) { return d.regulator->RthCS; }
}  // namespace design_members

inline constexpr int kDesignKeyCount = kDesignEntryCount + 4 + 4 + 1 + kPartsEntryCount + 1 +
                                       kRegulatorEntryCount + 2 + 2 + kMainsEntryCount;

inline constexpr std::array<DesignKey, kDesignKeyCount> kDesignKeys = [] {
    namespace m = design_members;
    using V = DesignValue;
    std::array<DesignKey, kDesignKeyCount> keys{};
    int n = 0;
    for (int i = 0; i < kDesignEntryCount; ++i)
        keys[n++] = {"rectifier.texts", kRectifierFields[i].name, V::Text, 0, 0, 1, i, &m::Entry};
    keys[n++] = {"rectifier", "scheme", V::Index, 0,         kDesignSchemeCount - 1,
                 1,           0,        nullptr,  &m::Scheme};
    keys[n++] = {"rectifier", "mode", V::Index, 0, kDesignModeCount - 1, 1, 0, nullptr, &m::Mode};
    keys[n++] = {"rectifier", "rtrEntered", V::Flag, 0, 0, 1, 0, nullptr, nullptr, &m::RtrEntered};
    keys[n++] = {"rectifier", "realTime", V::Flag, 0, 0, 1, 0, nullptr, nullptr, &m::RealTime};
    keys[n++] = {"filters.texts", "EditR", V::Text, 0, 0, 1, 0, &m::EditR};
    keys[n++] = {"filters.texts", "EditC", V::Text, 0, 0, 1, 0, &m::EditC};
    keys[n++] = {"filters.texts", "ComboBoxKR", V::Text, 0, 0, 1, 0, &m::ComboBoxKR};
    keys[n++] = {"filters.texts", "ComboBoxKC", V::Text, 0, 0, 1, 0, &m::ComboBoxKC};
    keys[n++] = {"filters", "trueTime", V::Flag, 0, 0, 1, 0, nullptr, nullptr, &m::TrueTime};
    for (int i = 0; i < kPartsEntryCount; ++i)
        keys[n++] = {"parts", kPartsEntries[i].key, V::Text, 0, 0, 2, i, &m::Part};
    keys[n++] = {"parts", "diode", V::Text, 0, 0, 2, 0, &m::Diode};
    for (int i = 0; i < kRegulatorEntryCount; ++i)
        keys[n++] = {"regulator.texts", kRegulatorEntries[i].key, V::Text, 0, 0, 3, i,
                     &m::RegulatorText};
    keys[n++] = {"regulator", "kind",  V::Index,         0, kDesignRegulatorKindCount - 1, 3,
                 0,           nullptr, &m::RegulatorKind};
    keys[n++] = {"regulator", "part", V::Text, 0, 0, 3, 0, &m::RegulatorPart};
    keys[n++] = {"regulator", "mounting", V::Text, 0, 0, 4, 0, &m::RegulatorMounting};
    keys[n++] = {"regulator", "RthCS", V::Text, 0, 0, 4, 0, &m::RegulatorRthCS};
    for (int i = 0; i < kMainsEntryCount; ++i)
        keys[n++] = {"mains", kMainsEntries[i].key, V::Text, 0, 0, 4, i, &m::Mains};
    return keys;
}();

// A read: the design, or the first problem found, as a short English phrase without a full
// stop, e.g. "rectifier.scheme: 7 is out of range (0 to 3)".
struct DesignRead {
    std::optional<Design> design;
    QString problem;
};

// The design in bytes as a file holds it.
QByteArray WriteDesign(const Design& design);

// The first text of `design` too long to be read back (over kMaxDesignTextLength), named as
// reading names it; empty when every text fits.
QString DesignTextsProblem(const Design& design);

// The design that `bytes` hold; checks everything before giving anything back.
DesignRead ReadDesign(const QByteArray& bytes);

// Reads the file at `path`: a file over kMaxDesignFileSize, or one that cannot be opened or
// read, is a problem like any other.
DesignRead ReadDesignFile(const QString& path);

// Writes `bytes` to `path` atomically: the old file stays whole unless the new one is complete.
// Returns an empty text, or why the file could not be written ("cannot be written: " and the
// reason as the one writer gives it, widgets/filewriter.h).
QString WriteDesignFile(const QString& path, const QByteArray& bytes);

}  // namespace zelmarith
