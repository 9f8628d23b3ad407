// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/reportmodel.h"

#include <QStringList>
#include <cmath>

using namespace Qt::StringLiterals;

namespace zelmarith {

namespace {

QString Points(double points) { return QString::number(points) + u"pt;"_s; }

QString Html(const ReportBlock& block);

QString Html(const ReportHeading& h) { return HtmlHeading(h.text); }

QString Html(const ReportParagraph& p)
{
    QString style;
    if (p.marginTop >= 0)
        style += u"margin-top: "_s + Points(p.marginTop);
    if (p.marginBottom >= 0)
        style += (style.isEmpty() ? u""_s : u" "_s) + u"margin-bottom: "_s + Points(p.marginBottom);
    QString html = style.isEmpty() ? u"<p>"_s : u"<p style=\""_s + style + u"\">"_s;
    for (const ReportRun& run : p.runs)
        html +=
            run.bold ? u"<b>"_s + run.text.toHtmlEscaped() + u"</b>"_s : run.text.toHtmlEscaped();
    return html + u"</p>"_s;
}

QString Html(const ReportTable& t)
{
    HtmlTable table(t.columns);
    table.setFontPoints(t.fontPoints);
    for (const QList<HtmlCell>& row : t.rows)
        table.addRow(row);
    return table.html();
}

// The width to a tenth of a point, bare when whole.
QString Html(const ReportPicture& p)
{
    const QString img = u"<img src=\""_s + p.name.toHtmlEscaped() + u"\" width=\""_s +
                        QString::number(std::round(p.width * 10) / 10) + u"\">"_s;
    return p.ownParagraph ? u"<p>"_s + img + u"</p>"_s : img;
}

QString Html(const ReportColumns& c)
{
    QStringList cells;
    for (const ReportBlocks& column : c.columns)
        cells << ReportHtml(column);
    return HtmlColumns(cells, c.widthPercents);
}

QString Html(const ReportBlock& block)
{
    return std::visit([](const auto& content) { return Html(content); }, block.content);
}

}  // namespace

QString ReportHtml(const ReportBlocks& blocks)
{
    QString html;
    for (const ReportBlock& block : blocks)
        html += Html(block);
    return html;
}

QString ReportSection::html() const { return ReportHtml(blocks); }

ReportBlock HeadingBlock(const QString& text) { return {ReportHeading{text}}; }

ReportBlock ParagraphBlock(QList<ReportRun> runs, double marginTop, double marginBottom)
{
    return {ReportParagraph{std::move(runs), marginTop, marginBottom}};
}

ReportBlock CompactParagraph(const QString& text) { return ParagraphBlock({text}, 3, 3); }

ReportBlock TableBlock(ReportTable table) { return {std::move(table)}; }

ReportBlock PictureBlock(const QString& name, double width, bool ownParagraph)
{
    return {ReportPicture{name, width, ownParagraph}};
}

ReportBlock ColumnsBlock(std::vector<ReportBlocks> columns, QList<int> widthPercents)
{
    return {ReportColumns{std::move(columns), std::move(widthPercents)}};
}

}  // namespace zelmarith
