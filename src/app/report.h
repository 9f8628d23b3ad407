// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printed report: one A4 page in Ukrainian with the program's name, version and the date,
// the circuit and the mode, the entries and every result as the main window shows them, the
// last run's message if it failed, the filters dialog's calculation, and the sections its
// caller hands over (such as the check by simulation).
#include <QByteArray>
#include <QDate>
#include <QList>
#include <QPageLayout>
#include <QString>
#include <optional>

#include "app/reportmodel.h"

class QPrinter;
class QTextDocument;
class TForm1;
class TPagesDlg1;

namespace zelmarith {

class AppServices;

// The report is laid out in points on an A4 page with margins of 15 mm; sizes in a section's
// HTML (an image's width) are in points too.
inline constexpr double kReportPageWidth = 595.276;
inline constexpr double kReportPageHeight = 841.89;
inline constexpr double kReportMargin = 42.52;
inline constexpr double kReportTextWidth = kReportPageWidth - 2 * kReportMargin;

// The report's page as data: the date it is printed on, the circuit and the mode, the entries
// and results, the failed run's message, then the sections.
struct Report {
    QDate date;
    ReportBlocks body;
    QList<ReportSection> sections;
};

// The report of `form` and `filters` (none: without the filters' calculation), with `sections`.
Report MakeReport(const TForm1& form, const TPagesDlg1* filters, const QDate& date,
                  QList<ReportSection> sections);
// The report of the program's windows, with what the check window shows now.
Report MakeReport(AppServices& services, const QDate& date);

// The report as a document at the page's width, its images resources of the document; its
// height is that of its content (more than kReportPageHeight only if it does not fit).
void BuildReport(QTextDocument& document, const Report& report);

// Prints the report on one page of `printer`, at its size in points, scaled down only if it
// would not fit the paper.
void PrintReport(QPrinter& printer, const Report& report);

// The same page as a PDF document in memory, on the paper of `layout` (A4 without one): what
// "Print" writes to a PDF file and what the command line's --print-pdf writes.
QByteArray ReportPdf(const Report& report, const std::optional<QPageLayout>& layout = std::nullopt);

// The same, made from the windows: the report of MakeReport (PrintReport's dated today).
void BuildReport(QTextDocument& document, const TForm1& form, const TPagesDlg1* filters,
                 const QDate& date, const QList<ReportSection>& sections);
void PrintReport(QPrinter& printer, const TForm1& form, const TPagesDlg1* filters,
                 const QList<ReportSection>& sections);
QByteArray ReportPdf(const TForm1& form, const TPagesDlg1* filters,
                     const QList<ReportSection>& sections, const QDate& date,
                     const std::optional<QPageLayout>& layout = std::nullopt);

}  // namespace zelmarith
