// SPDX-License-Identifier: GPL-3.0-or-later
// Zelmarith: start-up, the event loop and the end of the run; and the command line for batch
// use, which writes a design's files without a window.
#include <QByteArray>
#include <QCommandLineParser>
#include <QDate>
#include <QFileInfo>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "app/appservices.h"
#include "app/designio.h"
#include "app/environment.h"
#include "app/language.h"
#include "app/termination.h"
#include "app/report.h"
#include "app/simulationreport.h"
#include "app/version.h"
#include "app/zelmarithapp.h"
#include "numfield/numfield.h"
#include "filters/tpagesdlg1.h"
#include "mainwindow/tform1.h"
#include "check/checkwindowcontroller.h"
#include "widgets/filewriter.h"
#include "widgets/outsidetext.h"

using namespace Qt::StringLiterals;

namespace {

// The design to open at start: the first argument that ends in ".zelmarith"; every other
// argument is ignored.
QString DesignArgument(int argc, char* argv[])
{
    const QString suffix = u'.' + QString::fromLatin1(zelmarith::kDesignSuffix);
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg.endsWith(suffix, Qt::CaseInsensitive))
            return QFileInfo(arg).absoluteFilePath();
    }
    return {};
}

// ---- The command line for batch use ----

constexpr const char* kOurOptions[] = {"--help",       "--version",          "--export-netlist",
                                       "--export-csv", "--export-schematic", "--print-pdf"};

// Whether any argument is an option of ours (alone or as "--option=value"): only then is the
// command line read as options; otherwise every argument but the design is ignored, as always.
bool HasOurOption(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg = QByteArray(argv[i]).split('=').constFirst();
        for (const char* option : kOurOptions)
            if (arg == option)
                return true;
    }
    return false;
}

void SayError(const QString& text)
{
    std::fprintf(stderr, "zelmarith: %s\n",
                 zelmarith::Bounded(QString(text).replace(u'\r', u' ').replace(u'\n', u' '))
                     .toLocal8Bit()
                     .constData());
}

struct Export {
    QString option;
    QString path;
};

// Opens the design, calculates once and writes every file asked for, without a window.
int RunBatch(int argc, char* argv[], const QString& design, const QList<Export>& exports,
             zelmarith::Language language)
{
    // No display is needed: the windows are made, never shown, on the offscreen platform.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Standard error is for the one line that names a failure: Qt's own notes (such as a
    // missing XDG_RUNTIME_DIR over ssh) are not the program's.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtFatalMsg)
            SayError(text);
    });
    static int qtArgc = 1;
    static char* qtArgv[] = {argc > 0 ? argv[0] : const_cast<char*>("zelmarith"), nullptr};
    zelmarith::ZelmarithApplication app(qtArgc, qtArgv);
    zelmarith::SetDecimalSeparator(zelmarith::SeparatorFromUserLocale());
    if (language != zelmarith::Language::Ukrainian)
        zelmarith::SetLanguage(language);

    const zelmarith::DesignRead read = zelmarith::ReadDesignFile(design);
    if (!read.design) {
        SayError(design + u": "_s + read.problem);
        return 1;
    }
    auto form = std::make_unique<TForm1>();
    auto filters = std::make_unique<TPagesDlg1>();
    Form1 = form.get();
    PagesDlg1 = filters.get();
    std::unique_ptr<CheckWindowController> check = zelmarith::MakeCheckWindowController(*form);
    // As the read one: opened again, the file might have changed, and a box would wait for ever.
    zelmarith::ShowDesign(*form, filters.get(), design, *read.design, check.get());

    int status = 0;
    for (const Export& e : exports) {
        QString error;
        bool written = false;
        if (e.option == u"export-netlist"_s) {
            written = check->exportNetlist(e.path, &error);
        } else if (e.option == u"export-csv"_s) {
            written = check->exportWaveforms(e.path, &error);
        } else if (e.option == u"export-schematic"_s) {
            written = check->exportSchematic(e.path, &error);
        } else {
            error = zelmarith::WriteFileOrSay(
                e.path, zelmarith::ReportPdf(*form, filters.get(),
                                             zelmarith::CheckWindowReportSections(check.get()),
                                             QDate::currentDate()));
            written = error.isEmpty();
        }
        if (!written) {
            // A failed calculation is the cause: its message, as the window shows it.
            const std::optional<zelmarith::RunRecord> run = form->lastRun();
            if (run && run->failed())
                error += u" ("_s + QString::fromStdString(run->failure) + u')';
            SayError(error);
            status = 1;
            break;
        }
    }
    check.reset();
    PagesDlg1 = nullptr;
    filters.reset();
    Form1 = nullptr;
    form.reset();
    return status;
}

// The command line with options of ours: --help, --version or the batch exports. Returns the
// exit status.
int RunCommandLine(int argc, char* argv[])
{
    QCoreApplication::setApplicationName(u"zelmarith"_s);
    QCoreApplication::setApplicationVersion(QString::fromLatin1(zelmarith::kVersion));
    // The language the windows would speak: the menu's choice, else the user's languages.
    const zelmarith::Language language = zelmarith::LanguageOf(zelmarith::SavedLanguageChoice());
    const auto text = [language](const char* source) {
        return zelmarith::CommandLineText(source, language);
    };
    QCommandLineParser parser;
    parser.setApplicationDescription(text(QT_TRANSLATE_NOOP(
        "CommandLine",
        "Zelmarith, a calculator of mains rectifiers with a capacitor filter.\n"
        "With an export option, opens DESIGN, calculates once, writes OUT and exits, "
        "without a window or a display.")));
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(
        u"help"_s, text(QT_TRANSLATE_NOOP("CommandLine", "Show this help and exit.")));
    const QCommandLineOption version(
        u"version"_s, text(QT_TRANSLATE_NOOP("CommandLine", "Show the version and exit.")));
    const QList<QCommandLineOption> exports = {
        {u"export-netlist"_s,
         text(QT_TRANSLATE_NOOP("CommandLine", "Write the design's SPICE netlist to OUT (.cir).")),
         u"OUT"_s},
        {u"export-csv"_s,
         text(QT_TRANSLATE_NOOP("CommandLine",
                                "Write the design's waveforms of two periods to OUT (.csv).")),
         u"OUT"_s},
        {u"export-schematic"_s,
         text(QT_TRANSLATE_NOOP(
             "CommandLine",
             "Write the design's schematic to OUT: SVG, or PNG unless OUT ends in .svg.")),
         u"OUT"_s},
        {u"print-pdf"_s,
         text(QT_TRANSLATE_NOOP("CommandLine", "Write the printed report to OUT as PDF.")),
         u"OUT"_s},
    };
    parser.addOption(help);
    parser.addOption(version);
    for (const QCommandLineOption& option : exports)
        parser.addOption(option);
    parser.addPositionalArgument(
        u"DESIGN"_s,
        text(QT_TRANSLATE_NOOP("CommandLine", "The design file (.zelmarith) to open.")));

    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (!parser.parse(arguments)) {
        SayError(parser.errorText() +
                 text(QT_TRANSLATE_NOOP("CommandLine", " Try 'zelmarith --help'.")));
        return 2;
    }
    if (parser.isSet(help)) {
        // Without an application object Qt does not know the program's name.
        const QString text = parser.helpText().replace(u"<executable_name>"_s, u"zelmarith"_s);
        std::fputs(text.toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        std::printf("zelmarith %s\n", zelmarith::kVersion);
        return 0;
    }
    QList<Export> wanted;
    for (const QCommandLineOption& option : exports) {
        const QString name = option.names().constFirst();
        for (const QString& path : parser.values(name))
            wanted.append({name, QFileInfo(path).absoluteFilePath()});
    }
    const QStringList designs = parser.positionalArguments();
    if (designs.size() != 1) {
        SayError(designs.isEmpty()
                     ? text(QT_TRANSLATE_NOOP("CommandLine",
                                              "No design file given. Try 'zelmarith --help'."))
                     : text(QT_TRANSLATE_NOOP("CommandLine", "More than one design file given.")));
        return 2;
    }
    return RunBatch(argc, argv, QFileInfo(designs.constFirst()).absoluteFilePath(), wanted,
                    language);
}

}  // namespace

int main(int argc, char* argv[])
{
    zelmarith::ClearIgnoredEnvironment();
    if (HasOurOption(argc, argv))
        return RunCommandLine(argc, argv);

    // Qt sees only the program's name: its own options (-platform, -style ...) are not ours.
    static int qtArgc = 1;
    static char* qtArgv[] = {argc > 0 ? argv[0] : const_cast<char*>("zelmarith"), nullptr};

    zelmarith::ZelmarithApplication app(qtArgc, qtArgv);  // sets the title "Zelmarith"
    // Ended by a signal, it still leaves main(): the windows' destructors stop a run of ngspice
    // and remove its folder.
    zelmarith::QuitOnTerminationSignals(&app);
    zelmarith::SetDecimalSeparator(zelmarith::SeparatorFromUserLocale());
    // The menu's choice, else the first of Ukrainian and English among the user's languages.
    if (const zelmarith::Language language =
            zelmarith::LanguageOf(zelmarith::SavedLanguageChoice());
        language != zelmarith::Language::Ukrainian)
        zelmarith::SetLanguage(language);

    // A design named on the command line fills both windows before either is painted: the
    // filters dialog made at once, the design opened once the loop runs, as the menu's Open
    // would, so that a box has a window behind it. Without one, the dialog waits for the main
    // window's first paint.
    const QString design = DesignArgument(argc, argv);
    zelmarith::AppServices services(&app, design.isEmpty()
                                              ? zelmarith::AppServices::Filters::AfterFirstPaint
                                              : zelmarith::AppServices::Filters::AtStart);
    if (!design.isEmpty())
        QTimer::singleShot(0, &services.mainWindow(), [&services, design] {
            zelmarith::OpenDesign(services.mainWindow(), &services.filters(), design,
                                  &services.checkWindow());
        });

    app.exec();
    return 0;
}
