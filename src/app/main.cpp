// Zelmarith: start-up, the event loop and the end of the run.
#include "app/appicon.h"
#include "app/environment.h"
#include "app/zelmarithapp.h"
#include "numfield/numfield.h"
#include "rcfilter/tpagesdlg1.h"
#include "rectifier/tform1.h"
#include "simulation/simulationcheck.h"

int main(int argc, char* argv[])
{
    // The program takes no command line: Qt sees only the program's name.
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
    SimulationCheck1 = new SimulationCheck(Form1);


    app.exec();

    delete SimulationCheck1;
    SimulationCheck1 = nullptr;
    delete PagesDlg1;
    PagesDlg1 = nullptr;
    delete Form1;
    Form1 = nullptr;
    return 0;
}
