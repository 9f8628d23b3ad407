// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/appservices.h"

#include "app/appicon.h"
#include "app/mainmenu.h"
#include "app/report.h"
#include "app/partsreport.h"
#include "app/simulationreport.h"
#include "app/zelmarithapp.h"
#include "rcfilter/tpagesdlg1.h"
#include "rectifier/tform1.h"
#include "simulation/checkwindowcontroller.h"

namespace zelmarith {

AppServices::AppServices(ZelmarithApplication* app) : form_(std::make_unique<TForm1>())
{
    menu_ = MainMenu::install(*form_, this);
    Form1 = form_.get();
    if (app)
        app->setMainWindow(form_.get());
    form_->setWindowIcon(ApplicationIcon());
    form_->show();

    filters_ = std::make_unique<TPagesDlg1>();
    PagesDlg1 = filters_.get();
    // The check window itself, with its plotting library, is made when first shown.
    check_ = MakeCheckWindowController(*form_);
    AddReportSection([this] { return SimulationReportSection(check_.get()); });
    AddReportSection([this] { return PartsReportSection(check_.get()); });
}

AppServices::~AppServices()
{
    // The printed report's sections are the program's; this one would outlive its window.
    ClearReportSections();
    check_.reset();
    PagesDlg1 = nullptr;
    filters_.reset();
    Form1 = nullptr;
    form_.reset();
}

std::unique_ptr<CheckWindowController> MakeCheckWindowController(TForm1& form)
{
    auto check = std::make_unique<CheckWindowController>(&form, [&form] { return form.lastRun(); });
    QObject::connect(&form, &TForm1::outermostRunEnded, check.get(),
                     &CheckWindowController::outermostRunEnded);
    return check;
}

}  // namespace zelmarith
