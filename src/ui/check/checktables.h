// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the check window's tabs share: their tables filled and copied as text, the file to save
// a picture to, and the keys that belong to the window rather than to one control.
#include <QColor>
#include <QString>
#include <QStringList>
#include <vector>

#include "check/checkwindowview.h"

class QComboBox;
class QTableWidget;
class QWidget;

namespace zelmarith {
struct CheckRow;
}

namespace checktables {

// A figure beyond its tolerance or a rating that is short: red on pale red.
inline const QColor kBeyondText(170, 0, 0);
inline const QColor kBeyondBackground(255, 215, 215);

// The widest texts of the figures' and the differences' columns, in the window's tables.
QStringList Widest();

void SetUpTable(QTableWidget* table, const QStringList& header, const QStringList& widest = {});
// quantity | method | figure | difference, the difference red where beyond.
void FillTable(QTableWidget* table, const std::vector<zelmarith::CheckRow>& rows);
// The parts page's tables: the last cell red where marked, the chosen row bold.
void FillPartsTable(QTableWidget* table, const std::vector<zelmarith::PartsTableRow>& rows);
// The header and then every row, tab-separated, one a line.
void AppendTable(QString& text, const QTableWidget* table);

bool IsSvg(const QString& path);
// The file to save to, PNG or SVG by the filter chosen or the extension typed; empty when the
// dialog is cancelled.
QString AskSavePath(QWidget* parent, const QString& title, const QString& name);

// A list would take Ctrl+Tab as a letter to search for: it switches the window's pages, as it
// does everywhere else in the window.
void PassPageKeys(QComboBox* list);
// A table would copy only its current cell: Ctrl+C in it does what it does in the rest of the
// window.
void CopyWithWindow(QTableWidget* table);

// A plot that takes Tab shows that it has the focus: a frame in the highlight colour, and an
// empty one of the same width without it.
void ShowFocusFrame(QWidget* plot);

}  // namespace checktables
