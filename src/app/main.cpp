// SPDX-License-Identifier: GPL-3.0-or-later
// Zelmarith: start-up, the event loop and the end of the run; and the command line for batch
// use, which writes a design's files without a window.
#include <QByteArray>
#include <QCommandLineParser>
#include <QDate>
#include <QFileInfo>
#include <QTimer>
#include <algorithm>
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
#include "text/messages.h"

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

// Qt's own options, as QGuiApplication, QApplication and the X11 platform take them: accepted
// and ignored, as every other argument that is no option of ours, so that the window keeps the
// look and the name it was made with. `value`: the next argument is the option's value.
struct QtOption {
    const char* name;
    bool value;
};
constexpr QtOption kQtOptions[] = {
    {"platform", true},      {"platformpluginpath", true},
    {"platformtheme", true}, {"plugin", true},
    {"qmljsdebugger", true}, {"qwindowgeometry", true},
    {"geometry", true},      {"qwindowtitle", true},
    {"title", true},         {"qwindowicon", true},
    {"icon", true},          {"session", true},
    {"display", true},       {"name", true},
    {"visual", true},        {"style", true},
    {"stylesheet", true},    {"reverse", false},
    {"widgetcount", false},  {"nograb", false},
    {"dograb", false},       {"sync", false},
    {"testability", false},
};

const QtOption* FindQtOption(QByteArray name)
{
    for (const QtOption& option : kQtOptions)
        if (name == option.name)
            return &option;
    return nullptr;
}

// Whether the command line is read as options: when it holds an option that is not Qt's (one
// of ours, or an unknown one, which is then refused). Otherwise every argument but the design
// is ignored, as always. Decided before any application object is made: a wrong command line
// is answered without a display.
bool ReadAsOptions(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "--")
            return false;
        if (!arg.startsWith('-') || arg == "-")
            continue;
        QByteArray name = arg.mid(arg.startsWith("--") ? 2 : 1);
        const qsizetype equals = name.indexOf('=');
        if (equals >= 0)
            name.truncate(equals);
        const QtOption* qt = FindQtOption(name);
        if (!qt || (qt->value && equals < 0 && i + 1 == argc))
            return true;
        if (qt->value && equals < 0)
            ++i;
    }
    return false;
}

// The one line on standard error: a text from a file or the command line may hold control
// characters, and the terminal is told none of them.
void SayError(const QString& text)
{
    const QString line = QString(text).replace(u'\r', u' ').replace(u'\n', u' ');
    std::fprintf(stderr, "zelmarith: %s\n",
                 zelmarith::Escaped(zelmarith::Bounded(line)).toLocal8Bit().constData());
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
    // The check window shown, as the user would have it open: the files and the report are
    // then what the window writes, the design as built with its regulator and fuse where the
    // parts are complete, and every section of the report.
    int status = 0;
    if (QString error; !check->show(&error)) {
        SayError(QCoreApplication::translate("CheckWindowController",
                                             "Вікно моделювання не завантажилось: ") +
                 error);
        status = 1;
    }
    for (const Export& e : status == 0 ? exports : QList<Export>()) {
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
                error += u" ("_s + zelmarith::text::CalcFailureText(*run->failure) + u')';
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
    for (const QtOption& qt : kQtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.name));
        if (qt.value)
            option.setValueName(u"VALUE"_s);
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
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
    // Each stands alone: asked with an export, neither would say which of the two was done.
    if ((parser.isSet(help) || parser.isSet(version)) &&
        ((parser.isSet(help) && parser.isSet(version)) || !parser.positionalArguments().isEmpty() ||
         std::any_of(exports.begin(), exports.end(),
                     [&parser](const QCommandLineOption& o) { return parser.isSet(o); }))) {
        SayError(text(QT_TRANSLATE_NOOP("CommandLine",
                                        "--help and --version take no other option and no "
                                        "design. Try 'zelmarith --help'.")));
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
    if (ReadAsOptions(argc, argv))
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
