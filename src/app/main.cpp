// SPDX-License-Identifier: GPL-3.0-or-later
// Zelmarith: start-up, the event loop and the end of the run.
#include <QEvent>
#include <QFileInfo>
#include <QTimer>
#include <functional>
#include <utility>

#include "app/appicon.h"
#include "app/designio.h"
#include "app/environment.h"
#include "app/simulationreport.h"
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

// Calls `then` once, from the event loop, after `window` has been painted for the first time.
void AfterFirstPaint(QWidget* window, std::function<void()> then)
{
    class FirstPaint : public QObject {
    public:
        FirstPaint(QWidget* window, std::function<void()> then)
            : QObject(window), then_(std::move(then))
        {
            window->installEventFilter(this);
        }
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Paint && then_) {
                watched->removeEventFilter(this);
                QTimer::singleShot(0, parent(), std::exchange(then_, {}));
                deleteLater();
            }
            return false;
        }

    private:
        std::function<void()> then_;
    };
    new FirstPaint(window, std::move(then));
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

    // The check window itself, with its plotting library, is made when first shown.
    SimulationCheck1 = new CheckWindowController(Form1);
    zelmarith::AddReportSection(
        [] { return zelmarith::SimulationReportSection(SimulationCheck1); });

    // The filters dialog: only the menu, opening or saving a design and printing reach it, all
    // from later events, so without a design to open it is made once the main window has been
    // painted; made before, it would keep the window from the screen (the window is mapped
    // only when the loop runs). A design named on the command line fills both windows before
    // either is painted: the dialog first, the design opened once the loop runs, as the menu's
    // Open would, so that a box has a window behind it.
    if (const QString design = DesignArgument(argc, argv); design.isEmpty()) {
        const auto makeFilters = [] {
            if (!PagesDlg1)
                PagesDlg1 = new TPagesDlg1;
        };
        AfterFirstPaint(Form1, makeFilters);
        // A window that is not painted at once (started minimised) gets its dialog all the same.
        QTimer::singleShot(1000, Form1, makeFilters);
    } else {
        PagesDlg1 = new TPagesDlg1;
        QTimer::singleShot(0, Form1,
                           [design] { zelmarith::OpenDesign(*Form1, PagesDlg1, design); });
    }

    app.exec();

    delete SimulationCheck1;
    SimulationCheck1 = nullptr;
    delete PagesDlg1;
    PagesDlg1 = nullptr;
    delete Form1;
    Form1 = nullptr;
    return 0;
}
