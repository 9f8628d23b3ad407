// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printed report as data: sections of blocks (headings, paragraphs, tables of rows,
// pictures, blocks side by side), made from the design and the check, and rendered to the
// page's HTML in one place, every table through HtmlTable.
#include <QImage>
#include <QList>
#include <QPair>
#include <QString>
#include <utility>
#include <variant>
#include <vector>

#include "app/htmltable.h"

namespace zelmarith {

// A stretch of a paragraph's text, bold or not.
struct ReportRun {
    ReportRun(QString text, bool bold = false) : text(std::move(text)), bold(bold) {}
    QString text;
    bool bold = false;
};

// A paragraph; its margins in points, below 0: the page's own.
struct ReportParagraph {
    QList<ReportRun> runs;
    double marginTop = -1;
    double marginBottom = -1;
};

// A heading of the page, in its one style.
struct ReportHeading {
    QString text;
};

struct ReportTable {
    QList<HtmlColumn> columns;
    QList<QList<HtmlCell>> rows;
    double fontPoints = 0;  // 0: the page's
};

// One of the section's images by its name, `width` points wide; in a paragraph of its own, or
// bare (as a cell of blocks side by side).
struct ReportPicture {
    QString name;
    double width = 0;
    bool ownParagraph = true;
};

struct ReportBlock;

// Columns of blocks side by side (HtmlColumns), each the given per cent of the width or an
// equal share.
struct ReportColumns {
    std::vector<std::vector<ReportBlock>> columns;
    QList<int> widthPercents;
};

struct ReportBlock {
    std::variant<ReportHeading, ReportParagraph, ReportTable, ReportPicture, ReportColumns> content;
};
using ReportBlocks = std::vector<ReportBlock>;

// A section of the report after the calculations: a heading, its blocks, and the images its
// pictures name.
struct ReportSection {
    QString heading;
    ReportBlocks blocks;
    QList<QPair<QString, QImage>> images;

    // The blocks as the page's HTML (the heading not included).
    QString html() const;
};

// The blocks' HTML, in order.
QString ReportHtml(const ReportBlocks& blocks);

// Short ways to write the blocks.
ReportBlock HeadingBlock(const QString& text);
ReportBlock ParagraphBlock(QList<ReportRun> runs, double marginTop = -1, double marginBottom = -1);
// A paragraph with 3 points above and below, as between the tables of a section.
ReportBlock CompactParagraph(const QString& text);
ReportBlock TableBlock(ReportTable table);
ReportBlock PictureBlock(const QString& name, double width, bool ownParagraph = true);
ReportBlock ColumnsBlock(std::vector<ReportBlocks> columns, QList<int> widthPercents = {});

}  // namespace zelmarith
