// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/report.h"

#include <QAbstractTextDocumentLayout>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QBuffer>
#include <QPdfWriter>
#include <QPrinter>
#include <QTextDocument>
#include <QTextFrame>
#include <QUrl>
#include <algorithm>
#include <vector>

#include "app/htmltable.h"
#include "app/version.h"
#include "rcfilter/tpagesdlg1.h"
#include "rectifier/fields.h"
#include "rectifier/tform1.h"
#include "widgets/tedit.h"
#include "widgets/tradiogroup.h"
#include "widgets/tstatictext.h"

using namespace Qt::StringLiterals;

namespace zelmarith {

namespace {

// A control the field table names: one that the window lacks is a fault of the table.
template <typename T>
const T& Control(const QObject& form, const char* name)
{
    const T* control = form.findChild<T*>(QString::fromLatin1(name));
    if (!control)
        qFatal("The main window has no %s named %s", T::staticMetaObject.className(), name);
    return *control;
}

QString CaptionOf(const TForm1& form, const RectifierFieldInfo& info)
{
    return info.caption ? Control<QLabel>(form, info.caption).text() : u"A"_s;  // Edit1 holds A
}

QString FrameTitle(const TForm1& form, RectifierFrame frame)
{
    const char* name = RectifierFrameName(frame);
    return name ? Control<QGroupBox>(form, name).title() : QString();
}

// The fields a run read, or else wrote, frame by frame as the window shows them.
std::vector<RectifierFieldInfo> FieldsRead(const TForm1& form, bool read)
{
    const Given given = GivenFromIndex(form.modeIndex());
    std::vector<RectifierFieldInfo> fields;
    for (const RectifierFieldInfo& info : kRectifierFields)
        if (ReadByRun(info.field, given, form.rtrEntered()) == read)
            fields.push_back(info);
    std::stable_sort(fields.begin(), fields.end(), [](const auto& a, const auto& b) {
        return static_cast<int>(a.frame) < static_cast<int>(b.frame);
    });
    return fields;
}

QString FieldTable(const TForm1& form, bool read)
{
    using Align = HtmlColumn::Align;
    HtmlTable table({{u"Величина"_s, Align::Left, 38},
                     {u"Рамка"_s, Align::Left, 32},
                     {u"Значення"_s, Align::Right, 30}});
    for (const RectifierFieldInfo& info : FieldsRead(form, read))
        table.addRow(
            {CaptionOf(form, info), FrameTitle(form, info.frame), form.edit(info.field)->text()});
    return table.html();
}

QString ItemOf(const TRadioGroup* group)
{
    const QStringList items = group->items();
    const int i = group->itemIndex();
    return i >= 0 && i < items.size() ? items[i] : QString();
}

QString Title(const QDate& date)
{
    return u"<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\" border=\"0\"><tr>"
           u"<td valign=\"bottom\"><span style=\"font-size: 17pt; font-weight: bold;\">"
           u"Розрахунок випрямляча</span></td>"
           u"<td valign=\"bottom\" align=\"right\">Zelmarith "_s +
           QString::fromLatin1(kVersion) + u"<br>Надруковано "_s + date.toString(Qt::ISODate) +
           u"</td></tr></table><hr>"_s;
}

QString Setting(const QString& name, const QString& value)
{
    return u"<b>"_s + name.toHtmlEscaped() + u":</b> "_s + value.toHtmlEscaped();
}

// A paint device of 72 dots an inch: the document is laid out in points, whatever the screen.
QPaintDevice* PointDevice()
{
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        const int dotsPerMetre = qRound(72 / 0.0254);
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        return image;
    }();
    return &device;
}

}  // namespace

void BuildReport(QTextDocument& document, const TForm1& form, const TPagesDlg1* filters,
                 const QDate& date, const QList<ReportSection>& sections)
{
    QString html = u"<html><body>"_s + Title(date);
    html += u"<p style=\"margin-top: 4pt;\">"_s +
            Setting(form.shema()->title(), ItemOf(form.shema())) + u" &nbsp;&nbsp; "_s +
            Setting(form.typeConst()->title(), ItemOf(form.typeConst())) + u" &nbsp;&nbsp; "_s +
            Setting(u"Rtr"_s, form.rtrEntered() ? u"заданий"_s : u"оцінений"_s) + u"</p>"_s;

    QString left = HtmlHeading(u"Вхідні дані"_s) + FieldTable(form, true);
    if (filters) {
        using Align = HtmlColumn::Align;
        HtmlTable rc({{u"Величина"_s, Align::Left, 50},
                      {u"Значення"_s, Align::Right, 25},
                      {u"Одиниця"_s, Align::Left, 25}});
        rc.addRow(
            {filters->Label1->text(), filters->EditR->text(), filters->ComboBoxKR->currentText()});
        rc.addRow(
            {filters->Label2->text(), filters->EditC->text(), filters->ComboBoxKC->currentText()});
        rc.addRow({filters->Label3->text(), filters->EditF->text(), QString()});
        left += HtmlHeading(u"RC-фільтр"_s) + rc.html();
    }
    html += HtmlColumns({left, HtmlHeading(u"Результати"_s) + FieldTable(form, false)});

    const TStaticText* error = form.errorLabel();
    if (!error->isHidden() && !error->caption().isEmpty())
        html += u"<p style=\"margin-top: 6pt;\"><b>Останній розрахунок не вдався:</b> "_s +
                error->caption().toHtmlEscaped() + u"</p>"_s;

    for (const ReportSection& section : sections) {
        html += HtmlHeading(section.heading) + section.html;
        for (const auto& [name, image] : section.images)
            document.addResource(QTextDocument::ImageResource, QUrl(name), image);
    }
    html += u"</body></html>"_s;

    document.documentLayout()->setPaintDevice(PointDevice());
    document.setUseDesignMetrics(true);  // positions that do not depend on the device's pixels
    QFont font(u"Liberation Sans"_s);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(9);
    document.setDefaultFont(font);
    document.setDocumentMargin(kReportMargin);
    document.setHtml(html);
    document.setTextWidth(kReportPageWidth);
}

namespace {

// The report on one page whose paper is `paper` points, `perPoint` device pixels a point: at
// its size in points, scaled down only if it would not fit.
void DrawReport(QPainter& painter, QTextDocument& document, const QRectF& paper, double perPoint)
{
    const QSizeF size = document.size();
    const double fit =
        std::min({1.0, paper.width() / size.width(), paper.height() / size.height()});
    painter.scale(perPoint * fit, perPoint * fit);
    document.drawContents(&painter, QRectF(QPointF(0, 0), size));
}

}  // namespace

void PrintReport(QPrinter& printer, const TForm1& form, const TPagesDlg1* filters,
                 const QList<ReportSection>& sections)
{
    QTextDocument document;
    BuildReport(document, form, filters, QDate::currentDate(), sections);
    printer.setFullPage(true);  // the document's own margins are the page's
    QPainter painter;
    if (!painter.begin(&printer))
        return;
    // From points to the printer's pixels.
    const QRectF paper = printer.paperRect(QPrinter::Point);
    DrawReport(painter, document, paper,
               printer.paperRect(QPrinter::DevicePixel).width() / paper.width());
    painter.end();
}

QByteArray ReportPdf(const TForm1& form, const TPagesDlg1* filters,
                     const QList<ReportSection>& sections, const QDate& date,
                     const std::optional<QPageLayout>& layout)
{
    QTextDocument document;
    BuildReport(document, form, filters, date, sections);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        if (layout) {
            // The document's own margins are the page's, as on a printer.
            QPageLayout page = *layout;
            page.setMode(QPageLayout::FullPageMode);
            page.setMargins(QMarginsF(0, 0, 0, 0));
            pdf.setPageLayout(page);
        } else {
            pdf.setPageSize(QPageSize(QPageSize::A4));
            pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        }
        pdf.setResolution(1200);  // as a high-resolution printer
        pdf.setTitle(u"Zelmarith"_s);
        pdf.setCreator(u"Zelmarith "_s + QString::fromLatin1(kVersion));
        QPainter painter;
        if (!painter.begin(&pdf))
            return {};
        DrawReport(painter, document, pdf.pageLayout().fullRect(QPageLayout::Point),
                   pdf.resolution() / 72.0);
        painter.end();
    }
    return bytes;
}

}  // namespace zelmarith
