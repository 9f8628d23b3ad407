// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/report.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>
#include <QUrl>
#include <vector>

#include "rcfilter/tpagesdlg1.h"
#include "rectifier/tform1.h"
#include "widgets/tedit.h"
#include "widgets/tradiogroup.h"
#include "widgets/tstatictext.h"

using namespace Qt::StringLiterals;

namespace zelmarith {

namespace {

using F = RectifierField;

std::vector<ReportSectionSource>& Sections()
{
    static std::vector<ReportSectionSource> sections;
    return sections;
}

// The caption label above each field; Edit1 has none and is named by its quantity.
struct Caption {
    F field;
    const char* label;
};
constexpr Caption kCaptions[] = {
    {F::EditU0, "Label5"},    {F::EditI0, "Label4"},    {F::EditKp0, "Label3"},
    {F::EditF, "Label2"},     {F::EditDUpr, "Label8"},  {F::EditRtr, "Label9"},
    {F::EditC0, "Label14"},   {F::EditDUobr, "Label1"}, {F::EditDIm, "Label6"},
    {F::EditDIsr, "Label7"},  {F::EditDRpr, "Label13"}, {F::EditUobr, "Label12"},
    {F::EditIm, "Label11"},   {F::EditRn, "Label10"},   {F::EditI2, "Label15"},
    {F::EditU2hh, "Label16"}, {F::Edit1, nullptr},
};

QString Escaped(const QString& text) { return text.toHtmlEscaped(); }

QString CaptionOf(const TForm1& form, const Caption& c)
{
    if (!c.label)
        return u"A"_s;
    const auto* label = form.findChild<QLabel*>(QString::fromLatin1(c.label));
    return label ? label->text() : QString::fromLatin1(RectifierFieldName(c.field));
}

// The frame a field stands in, as the window groups them.
QString FrameOf(const TForm1& form, F field)
{
    const char* frame = nullptr;
    switch (field) {
    case F::EditDUobr:
    case F::EditDIm:
    case F::EditDIsr:
    case F::EditDRpr:
    case F::EditDUpr:
        frame = "Diods";
        break;
    case F::EditUobr:
    case F::EditIm:
    case F::EditRn:
    case F::EditRtr:
        frame = "GroupBox2";
        break;
    case F::EditC0:
    case F::EditI2:
    case F::EditU2hh:
        frame = "GroupBox3";
        break;
    case F::EditU0:
    case F::EditI0:
    case F::EditKp0:
    case F::EditF:
        frame = "GroupBox1";
        break;
    default:
        return {};
    }
    const auto* box = form.findChild<QGroupBox*>(QString::fromLatin1(frame));
    return box ? box->title() : QString();
}

// What a run reads: the rest it writes.
bool IsEntry(const TForm1& form, F field)
{
    switch (field) {
    case F::EditU0:
    case F::EditI0:
    case F::EditF:
    case F::EditDUpr:
        return true;
    case F::EditKp0:
        return form.modeIndex() != 0;
    case F::EditC0:
        return form.modeIndex() == 0;
    case F::EditRtr:
        return form.rtrEntered();
    default:
        return false;
    }
}

QString Table(const QList<QStringList>& rows)
{
    QString html = u"<table cellspacing=\"0\" cellpadding=\"3\" border=\"1\" width=\"100%\">"_s;
    for (qsizetype r = 0; r < rows.size(); ++r) {
        html += u"<tr>"_s;
        for (const QString& cell : rows[r])
            html += (r == 0 ? u"<th align=\"left\">"_s : u"<td>"_s) + Escaped(cell) +
                    (r == 0 ? u"</th>"_s : u"</td>"_s);
        html += u"</tr>"_s;
    }
    return html + u"</table>"_s;
}

QString ItemOf(const TRadioGroup* group)
{
    const QStringList items = group->items();
    const int i = group->itemIndex();
    return i >= 0 && i < items.size() ? items[i] : QString();
}

}  // namespace

void AddReportSection(ReportSectionSource source) { Sections().push_back(std::move(source)); }
void ClearReportSections() { Sections().clear(); }

void BuildReport(QTextDocument& document, const TForm1& form, const TPagesDlg1* filters,
                 const QDate& date)
{
    QString html = u"<html><body>"_s;
    html += u"<h1>Zelmarith 1.0b</h1>"_s;
    html += u"<p>Rectifier design, printed "_s + date.toString(Qt::ISODate) + u"</p>"_s;

    html += u"<p><b>"_s + Escaped(form.shema()->title()) + u":</b> "_s +
            Escaped(ItemOf(form.shema())) + u"<br><b>"_s + Escaped(form.typeConst()->title()) +
            u":</b> "_s + Escaped(ItemOf(form.typeConst())) + u"<br><b>Rtr:</b> "_s +
            (form.rtrEntered() ? u"entered"_s : u"estimated"_s) + u"</p>"_s;

    QList<QStringList> entries{{u"Entry"_s, u"Frame"_s, u"Value"_s}};
    QList<QStringList> results{{u"Result"_s, u"Frame"_s, u"Value"_s}};
    for (const Caption& c : kCaptions) {
        QStringList row{CaptionOf(form, c), FrameOf(form, c.field), form.edit(c.field)->text()};
        (IsEntry(form, c.field) ? entries : results).append(row);
    }
    html += u"<h2>Entries</h2>"_s + Table(entries);
    html += u"<h2>Results</h2>"_s + Table(results);

    const TStaticText* error = form.errorLabel();
    if (!error->isHidden() && !error->caption().isEmpty())
        html +=
            u"<p><b>The last calculation failed:</b> "_s + Escaped(error->caption()) + u"</p>"_s;

    if (filters) {
        html += u"<h2>RC filter</h2>"_s;
        html += Table(
            {{u"Quantity"_s, u"Value"_s, u"Unit"_s},
             {filters->Label1->text(), filters->EditR->text(), filters->ComboBoxKR->currentText()},
             {filters->Label2->text(), filters->EditC->text(), filters->ComboBoxKC->currentText()},
             {filters->Label3->text(), filters->EditF->text(), QString()}});
    }

    for (const ReportSectionSource& source : Sections()) {
        const std::optional<ReportSection> section = source ? source() : std::nullopt;
        if (!section)
            continue;
        html += u"<h2>"_s + Escaped(section->heading) + u"</h2>"_s + section->html;
        for (const auto& [name, image] : section->images)
            document.addResource(QTextDocument::ImageResource, QUrl(name), image);
    }
    html += u"</body></html>"_s;

    QFont font(u"Liberation Sans"_s);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(10);
    document.setDefaultFont(font);
    document.setHtml(html);
}

void PrintReport(QPrinter& printer, const TForm1& form, const TPagesDlg1* filters)
{
    QTextDocument document;
    BuildReport(document, form, filters, QDate::currentDate());
    // Laid out at a fixed width, then scaled to the page: the whole report on one page.
    constexpr double kWidth = 500;
    document.setTextWidth(kWidth);
    QPainter painter;
    if (!painter.begin(&printer))
        return;
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    const QSizeF size = document.size();
    const double scale = std::min(page.width() / size.width(), page.height() / size.height());
    painter.scale(scale, scale);
    document.drawContents(&painter, QRectF(QPointF(0, 0), size));
    painter.end();
}

}  // namespace zelmarith
