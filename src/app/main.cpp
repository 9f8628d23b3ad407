// SPDX-License-Identifier: GPL-3.0-or-later
// Zelmarith: start-up, the event loop and the end of the run.
#include <QFileInfo>
#include <QTimer>

#include "app/appservices.h"
#include "app/designio.h"
#include "app/environment.h"
#include "app/termination.h"
#include "app/zelmarithapp.h"
#include "numfield/numfield.h"
#include "rcfilter/tpagesdlg1.h"
#include "rectifier/tform1.h"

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

}  // namespace

int main(int argc, char* argv[])
{
    // Qt sees only the program's name: its own options (-platform, -style ...) are not ours.
    static int qtArgc = 1;
    static char* qtArgv[] = {argc > 0 ? argv[0] : const_cast<char*>("zelmarith"), nullptr};
    zelmarith::ClearIgnoredEnvironment();

    zelmarith::ZelmarithApplication app(qtArgc, qtArgv);  // sets the title "Zelmarith"
    // Ended by a signal, it still leaves main(): the windows' destructors stop a run of ngspice
    // and remove its folder.
    zelmarith::QuitOnTerminationSignals(&app);
    zelmarith::SetDecimalSeparator(zelmarith::SeparatorFromUserLocale());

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
