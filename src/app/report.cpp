// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/report.h"

#include <QCoreApplication>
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

#include "app/appservices.h"
#include "app/htmltable.h"
#include "app/simulationreport.h"
#include "app/version.h"
#include "filters/tpagesdlg1.h"
#include "rectifier/fields.h"
#include "mainwindow/tform1.h"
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

ReportBlock FieldTable(const TForm1& form, bool read)
{
    using Align = HtmlColumn::Align;
    ReportTable table{{{QCoreApplication::translate("Report", "Величина"), Align::Left, 38},
                       {QCoreApplication::translate("Report", "Рамка"), Align::Left, 32},
                       {QCoreApplication::translate("Report", "Значення"), Align::Right, 30}},
                      {}};
    for (const RectifierFieldInfo& info : FieldsRead(form, read))
        table.rows.append(
            {CaptionOf(form, info), FrameTitle(form, info.frame), form.edit(info.field)->text()});
    return TableBlock(std::move(table));
}

QString ItemOf(const TRadioGroup* group)
{
    const QStringList items = group->items();
    const int i = group->itemIndex();
    return i >= 0 && i < items.size() ? items[i] : QString();
}

QString Title(const QDate& date)
{
    return QCoreApplication::translate(
               "Report",
               "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\" border=\"0\"><tr>"
               "<td valign=\"bottom\"><span style=\"font-size: 17pt; font-weight: bold;\">"
               "Розрахунок випрямляча</span></td>"
               "<td valign=\"bottom\" align=\"right\">Zelmarith ") +
           QString::fromLatin1(kVersion) +
           QCoreApplication::translate("Report", "<br>Надруковано ") + date.toString(Qt::ISODate) +
           u"</td></tr></table><hr>"_s;
}

// "name: value", the name in bold; the settings of a line stand apart by two fixed spaces.
void AddSetting(QList<ReportRun>& runs, const QString& name, const QString& value)
{
    if (!runs.isEmpty())
        runs.append(u" \u00a0\u00a0 "_s);
    runs.append({name + u':', true});
    runs.append(u" "_s + value);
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

Report MakeReport(const TForm1& form, const TPagesDlg1* filters, const QDate& date,
                  QList<ReportSection> sections)
{
    Report report;
    report.date = date;
    report.sections = std::move(sections);
    ReportBlocks& body = report.body;

    QList<ReportRun> settings;
    AddSetting(settings, form.shema()->title(), ItemOf(form.shema()));
    AddSetting(settings, form.typeConst()->title(), ItemOf(form.typeConst()));
    AddSetting(settings, u"Rtr"_s,
               form.rtrEntered() ? QCoreApplication::translate("Report", "заданий")
                                 : QCoreApplication::translate("Report", "оцінений"));
    body.push_back(ParagraphBlock(std::move(settings), 4));

    ReportBlocks left = {HeadingBlock(QCoreApplication::translate("Report", "Вхідні дані")),
                         FieldTable(form, true)};
    if (filters) {
        using Align = HtmlColumn::Align;
        ReportTable rc{{{QCoreApplication::translate("Report", "Величина"), Align::Left, 50},
                        {QCoreApplication::translate("Report", "Значення"), Align::Right, 25},
                        {QCoreApplication::translate("Report", "Одиниця"), Align::Left, 25}},
                       {}};
        rc.rows.append(
            {filters->Label1->text(), filters->EditR->text(), filters->ComboBoxKR->currentText()});
        rc.rows.append(
            {filters->Label2->text(), filters->EditC->text(), filters->ComboBoxKC->currentText()});
        rc.rows.append({filters->Label3->text(), filters->EditF->text(), QString()});
        left.push_back(HeadingBlock(QCoreApplication::translate("Report", "RC-фільтр")));
        left.push_back(TableBlock(std::move(rc)));
    }
    body.push_back(ColumnsBlock({std::move(left),
                                 {HeadingBlock(QCoreApplication::translate("Report", "Результати")),
                                  FieldTable(form, false)}}));

    const TStaticText* error = form.errorLabel();
    if (!error->isHidden() && !error->caption().isEmpty())
        body.push_back(ParagraphBlock(
            {{QCoreApplication::translate("Report", "Останній розрахунок не вдався:"), true},
             u" "_s + error->caption()},
            6));
    return report;
}

Report MakeReport(AppServices& services, const QDate& date)
{
    // The check window's sections first: the filters dialog may be made only now.
    QList<ReportSection> sections = CheckWindowReportSections(&services.checkWindow());
    return MakeReport(services.mainWindow(), &services.filters(), date, std::move(sections));
}

void BuildReport(QTextDocument& document, const Report& report)
{
    QString html = u"<html><body>"_s + Title(report.date) + ReportHtml(report.body);
    for (const ReportSection& section : report.sections) {
        html += HtmlHeading(section.heading) + section.html();
        for (const auto& [name, image] : section.images)
            document.addResource(QTextDocument::ImageResource, QUrl(name), image);
    }
    html += u"</body></html>"_s;

    document.documentLayout()->setPaintDevice(PointDevice());
    document.setUseDesignMetrics(true);  // positions that do not depend on the device's pixels
    QFont font(u"Liberation Sans"_s);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8);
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

void BuildReport(QTextDocument& document, const TForm1& form, const TPagesDlg1* filters,
                 const QDate& date, const QList<ReportSection>& sections)
{
    BuildReport(document, MakeReport(form, filters, date, sections));
}

void PrintReport(QPrinter& printer, const Report& report)
{
    QTextDocument document;
    BuildReport(document, report);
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

void PrintReport(QPrinter& printer, const TForm1& form, const TPagesDlg1* filters,
                 const QList<ReportSection>& sections)
{
    PrintReport(printer, MakeReport(form, filters, QDate::currentDate(), sections));
}

QByteArray ReportPdf(const Report& report, const std::optional<QPageLayout>& layout)
{
    QTextDocument document;
    BuildReport(document, report);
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

QByteArray ReportPdf(const TForm1& form, const TPagesDlg1* filters,
                     const QList<ReportSection>& sections, const QDate& date,
                     const std::optional<QPageLayout>& layout)
{
    return ReportPdf(MakeReport(form, filters, date, sections), layout);
}

}  // namespace zelmarith
