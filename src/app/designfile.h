// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Design files: a design kept on disk, read and written as UTF-8 JSON.
//
// A file (extension .zelmarith, MIME type application/x-zelmarith-design) holds one object:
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
// Reading accepts a file only when all of this holds, and otherwise names the first problem:
// - "format" is the string "zelmarith-design" and "version" the integer 1;
// - "separator" is "," or ".": the mark the texts were typed under. The texts are kept as
//   typed, never converted: a number field reads either mark, so a file written under the
//   other separator opens as it was;
// - every text is a string, kept exactly (a megabyte of text is as good as two characters);
//   all seven entries of the main window and all four inputs of the filters dialog are there;
// - "scheme" is an integer 0 to 3 (the item of Shema), "mode" 0 or 1 (the item of TypeConst);
//   "rtrEntered", "realTime" and "trueTime" are true or false;
// - "results", when present, is an object. It is written for the reader of the file; reading
//   never looks inside it, since opening a design recomputes;
// - keys may come in any order; every required key is present and no other key is;
// - the file is at most kMaxDesignFileSize bytes; a larger one is refused without reading it.
//
// Writing gives the keys in the order above, four spaces of indentation and a final newline,
// so that a design written, read back and written again gives the same bytes.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <array>
#include <optional>

namespace zelmarith {

inline constexpr char kDesignFormat[] = "zelmarith-design";
inline constexpr int kDesignVersion = 1;
inline constexpr char kDesignSuffix[] = "zelmarith";  // without the dot
inline constexpr char kDesignMimeType[] = "application/x-zelmarith-design";
inline constexpr char kDesignFileFilter[] = "Zelmarith designs (*.zelmarith)";
inline constexpr qint64 kMaxDesignFileSize = 16 * 1024 * 1024;

// The main window's entries by their field names, in this order.
inline constexpr std::array<const char*, 7> kDesignEntryNames = {
    "EditU0", "EditI0", "EditKp0", "EditF", "EditDUpr", "EditRtr", "EditC0"};
inline constexpr int kDesignSchemeCount = 4;
inline constexpr int kDesignModeCount = 2;

struct Design {
    char separator = ',';

    std::array<QString, kDesignEntryNames.size()> entries;  // as kDesignEntryNames
    int scheme = 2;
    int mode = 1;
    bool rtrEntered = false;
    bool realTime = true;

    QString editR, editC, comboBoxKR, comboBoxKC;
    bool trueTime = true;

    // Written as "results", in this order; never read back.
    QList<QPair<QString, QString>> results;

    // Everything but the results.
    bool sameInputs(const Design& other) const;
};

// A read: the design, or the first problem found, as a short English phrase without a full
// stop, e.g. "rectifier.scheme: 7 is out of range (0 to 3)".
struct DesignRead {
    std::optional<Design> design;
    QString problem;
};

// The design in bytes as a file holds it.
QByteArray WriteDesign(const Design& design);

// The design that `bytes` hold; checks everything before giving anything back.
DesignRead ReadDesign(const QByteArray& bytes);

// Reads the file at `path`: a file over kMaxDesignFileSize, or one that cannot be opened or
// read, is a problem like any other.
DesignRead ReadDesignFile(const QString& path);

// Writes `bytes` to `path` atomically: the old file stays whole unless the new one is complete.
// Returns an empty text, or why the file could not be written.
QString WriteDesignFile(const QString& path, const QByteArray& bytes);

}  // namespace zelmarith
