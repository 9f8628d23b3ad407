// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printed report: one A4 page in Ukrainian with the program's name, version and the date,
// the circuit and the mode, the entries and every result as the main window shows them, the
// last run's message if it failed, the filters dialog's calculation, and the sections its
// caller hands over (such as the check by simulation).
#include <QByteArray>
#include <QDate>
#include <QImage>
#include <QList>
#include <QPageLayout>
#include <QPair>
#include <QString>
#include <optional>

class QPrinter;
class QTextDocument;
class TForm1;
class TPagesDlg1;

namespace zelmarith {

// A section of the report after the calculations: a heading, then a fragment of HTML (tables,
// paragraphs, <img src="name">), with the images it names.
struct ReportSection {
    QString heading;
    QString html;
    QList<QPair<QString, QImage>> images;
};

// The report is laid out in points on an A4 page with margins of 15 mm; sizes in a section's
// HTML (an image's width) are in points too.
inline constexpr double kReportPageWidth = 595.276;
inline constexpr double kReportPageHeight = 841.89;
inline constexpr double kReportMargin = 42.52;
inline constexpr double kReportTextWidth = kReportPageWidth - 2 * kReportMargin;

// The report as a document at the page's width, its images resources of the document; its
// height is that of its content (more than kReportPageHeight only if it does not fit).
void BuildReport(QTextDocument& document, const TForm1& form, const TPagesDlg1* filters,
                 const QDate& date, const QList<ReportSection>& sections);

// Prints the report on one page of `printer`, at its size in points, scaled down only if it
// would not fit the paper.
void PrintReport(QPrinter& printer, const TForm1& form, const TPagesDlg1* filters,
                 const QList<ReportSection>& sections);

// The same page as a PDF document in memory, dated `date`, on the paper of `layout` (A4
// without one): what "Print" writes to a PDF file and what the command line's --print-pdf
// writes.
QByteArray ReportPdf(const TForm1& form, const TPagesDlg1* filters,
                     const QList<ReportSection>& sections, const QDate& date,
                     const std::optional<QPageLayout>& layout = std::nullopt);

}  // namespace zelmarith
