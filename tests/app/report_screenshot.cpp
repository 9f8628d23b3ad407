// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the report, with the check by simulation, after one run on the main window's initial
// entries and one of the filters dialog: report_screenshot OUT.pdf [REGULATOR] (then, for the
// picture, pdftoppm -png -r 60 -singlefile OUT.pdf docs/report). With a regulator of the
// built-in table the parts are those suggested for it, and the report has its section. Not a
// test.
#include <QApplication>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <cstdio>

#include "app/report.h"
#include "numfield/numfield.h"
#include "filters/tpagesdlg1.h"
#include "mainwindow/tform1.h"
#include "check/checkwindowcontroller.h"
#include "check/supplypage.h"
#include "support/appfixture.h"

using namespace Qt::StringLiterals;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: report_screenshot OUT.pdf [REGULATOR]\n");
        return 2;
    }
    zelmarith::SetDecimalSeparator(',');
    const auto services = zelmarith::test::StartApp();
    TForm1& form = services->mainWindow();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    TPagesDlg1& filters = services->filters();
    filters.setInputsQuietly({u"4,7"_s, u"2,2"_s, u"kilo"_s, u"micro"_s, false});
    filters.Button1Click();
    CheckWindowController& check = services->checkWindow();
    form.buttonRaschet()->click();
    if (!check.showFromMenu() || !QTest::qWaitForWindowExposed(check.window()))
        return 1;
    if (argc == 3) {
        zelmarith::RegulatorTexts supply = zelmarith::DefaultRegulatorTexts(',');
        supply.regulator = argv[2];
        if (const zelmarith::RegulatorPart* part = zelmarith::FindRegulator(supply.regulator))
            zelmarith::PutRegulator(supply, *part, ',');
        check.setRegulatorTexts(supply);
        if (!check.suggestFromMenu())
            return 1;
    }

    const zelmarith::Report report = zelmarith::MakeReport(*services, QDate::currentDate());
    // The content's height against the page's: above it, the page is scaled down to fit.
    {
        QTextDocument document;
        zelmarith::BuildReport(document, report);
        std::fprintf(stderr, "report: %.0f pt high, the page %.0f\n", document.size().height(),
                     zelmarith::kReportPageHeight);
        for (const zelmarith::ReportSection& section : report.sections) {
            QTextDocument one;
            zelmarith::BuildReport(one, {report.date, {}, {section}});
            std::fprintf(stderr, "  %s: %.0f pt\n", qPrintable(section.heading),
                         one.size().height());
        }
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromLocal8Bit(argv[1]));
    printer.setPageSize(QPageSize(QPageSize::A4));
    zelmarith::PrintReport(printer, report);
    return 0;
}
