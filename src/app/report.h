// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printed report: one A4 page with the program's name and the date, the circuit and the
// mode, the entries and every result as the main window shows them, the last run's message if
// it failed, the filters dialog's calculation, and any further sections registered below.
#include <QDate>
#include <QImage>
#include <QList>
#include <QPair>
#include <QString>
#include <functional>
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

// The hook for further sections, such as a check by simulation with its table and plots: each
// source registered is asked at every printing and adds its section, or nothing when it has
// nothing to show. Sections appear in the order registered.
using ReportSectionSource = std::function<std::optional<ReportSection>()>;
void AddReportSection(ReportSectionSource source);
void ClearReportSections();

// The report as a document; its images are resources of the document.
void BuildReport(QTextDocument& document, const TForm1& form, const TPagesDlg1* filters,
                 const QDate& date);

// Prints the report on one page of `printer`, scaled down if it would not fit.
void PrintReport(QPrinter& printer, const TForm1& form, const TPagesDlg1* filters);

}  // namespace zelmarith
