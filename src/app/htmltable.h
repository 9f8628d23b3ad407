// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tables of the printed report, in one style for the whole page: a shaded header row, thin
// rules, the full width of the place they stand in. Every cell's text is escaped here, so that
// a caption or a message with "<" or "&" prints as it reads.
#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

namespace zelmarith {

struct HtmlColumn {
    enum class Align { Left, Right };
    QString caption;
    Align align = Align::Left;
    int widthPercent = 0;  // of the table; 0: as the text needs
};

struct HtmlCell {
    // A plain cell from its text, so that a row can be written as a list of texts.
    HtmlCell(QString text, bool bold = false) : text(std::move(text)), bold(bold) {}
    QString text;
    bool bold = false;
};

class HtmlTable {
public:
    explicit HtmlTable(QList<HtmlColumn> columns) : columns_(std::move(columns)) {}
    // The table's own font size; 0: the page's.
    void setFontPoints(double points) { fontPoints_ = points; }
    // Cells beyond the columns are dropped, missing ones left empty.
    void addRow(const QList<HtmlCell>& cells) { rows_.append(cells); }
    qsizetype rowCount() const { return rows_.size(); }
    QString html() const;

private:
    QList<HtmlColumn> columns_;
    QList<QList<HtmlCell>> rows_;
    double fontPoints_ = 0;
};

// Blocks of HTML side by side, aligned at the top, with a gutter of kHtmlGutterPercent of the
// width between them: each an equal share of the rest, or the given per cent of the whole.
QString HtmlColumns(const QStringList& blocks, const QList<int>& widthPercents = {});
inline constexpr int kHtmlGutterPercent = 2;
// The width of each of `count` columns of HtmlColumns across `width`.
constexpr double HtmlColumnWidth(double width, int count)
{
    return width * ((100 - kHtmlGutterPercent * (count - 1)) / count) / 100.0;
}

// A heading of the page, in its one style.
QString HtmlHeading(const QString& text);

}  // namespace zelmarith
