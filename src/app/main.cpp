// SPDX-License-Identifier: GPL-3.0-or-later
// Zelmarith: start-up, the event loop and the end of the run.
#include <QFileInfo>
#include <QTimer>

#include "app/appicon.h"
#include "app/designio.h"
#include "app/environment.h"
#include "app/zelmarithapp.h"
#include "numfield/numfield.h"
#include "rcfilter/tpagesdlg1.h"
#include "rectifier/tform1.h"
#include "simulation/checkwindowcontroller.h"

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
    zelmarith::SetDecimalSeparator(zelmarith::SeparatorFromUserLocale());

    Form1 = new TForm1;
    app.setMainWindow(Form1);
    Form1->setWindowIcon(zelmarith::ApplicationIcon());
    Form1->show();

    PagesDlg1 = new TPagesDlg1;
    // The check window itself, with its plotting library, is made when first shown.
    SimulationCheck1 = new CheckWindowController(Form1);

    // Opened once the loop runs, as the menu's Open would, so that a box has a window behind it.
    if (const QString design = DesignArgument(argc, argv); !design.isEmpty())
        QTimer::singleShot(0, Form1,
                           [design] { zelmarith::OpenDesign(*Form1, PagesDlg1, design); });

    app.exec();

    delete SimulationCheck1;
    SimulationCheck1 = nullptr;
    delete PagesDlg1;
    PagesDlg1 = nullptr;
    delete Form1;
    Form1 = nullptr;
    return 0;
}
