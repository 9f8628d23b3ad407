// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/htmltable.h"

using namespace Qt::StringLiterals;

namespace zelmarith {

namespace {

QString AlignAttribute(HtmlColumn::Align align)
{
    return align == HtmlColumn::Align::Right ? u" align=\"right\""_s : u" align=\"left\""_s;
}

}  // namespace

QString HtmlTable::html() const
{
    // Rules of half a point in grey: black ones of a whole point crowd a page of figures.
    QString html =
        u"<table width=\"100%\" cellspacing=\"0\" cellpadding=\"1\" style=\"border-collapse: "
        u"collapse; border-width: 0.5px; border-style: solid; border-color: #a0a0a0;"_s;
    if (fontPoints_ > 0)
        html += u" font-size: "_s + QString::number(fontPoints_) + u"pt;"_s;
    html += u"\"><thead><tr>"_s;
    // The cells take the size themselves: the document does not pass a table's on to them.
    const QString font = fontPoints_ > 0
                             ? u" style=\"font-size: "_s + QString::number(fontPoints_) + u"pt;\""_s
                             : QString();
    for (const HtmlColumn& column : columns_) {
        html += u"<th bgcolor=\"#e4e4e4\""_s + font + AlignAttribute(column.align);
        if (column.widthPercent > 0)
            html += u" width=\""_s + QString::number(column.widthPercent) + u"%\""_s;
        html += u'>' + column.caption.toHtmlEscaped() + u"</th>"_s;
    }
    html += u"</tr></thead>"_s;
    for (const QList<HtmlCell>& row : rows_) {
        html += u"<tr>"_s;
        for (qsizetype c = 0; c < columns_.size(); ++c) {
            const HtmlCell cell = c < row.size() ? row[c] : HtmlCell(QString());
            QString text = cell.text.toHtmlEscaped();
            if (cell.bold)
                text = u"<b>"_s + text + u"</b>"_s;
            html += u"<td"_s + font + AlignAttribute(columns_[c].align) + u'>' + text + u"</td>"_s;
        }
        html += u"</tr>"_s;
    }
    return html + u"</table>"_s;
}

QString HtmlColumns(const QStringList& blocks, const QList<int>& widthPercents)
{
    if (blocks.isEmpty())
        return {};
    const int count = int(blocks.size());
    const int share = (100 - kHtmlGutterPercent * (count - 1)) / count;
    QString html = u"<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\" border=\"0\"><tr>"_s;
    for (qsizetype i = 0; i < blocks.size(); ++i) {
        if (i > 0)
            html += u"<td width=\""_s + QString::number(kHtmlGutterPercent) + u"%\"></td>"_s;
        const int width = i < widthPercents.size() ? widthPercents[i] : share;
        html += u"<td valign=\"top\" width=\""_s + QString::number(width) + u"%\">"_s + blocks[i] +
                u"</td>"_s;
    }
    return html + u"</tr></table>"_s;
}

QString HtmlHeading(const QString& text)
{
    return u"<p style=\"font-size: 11pt; font-weight: bold; margin-top: 8pt; "
           u"margin-bottom: 3pt;\">"_s +
           text.toHtmlEscaped() + u"</p>"_s;
}

}  // namespace zelmarith
