// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The owner of the program's windows for the whole run: the main window with its menu, the
// filters dialog and the check window's controller. The program makes one at start-up and the
// tests make theirs the same way (tests/support/appfixture.h).
#include <memory>

class CheckWindowController;
class TForm1;
class TPagesDlg1;

namespace zelmarith {

class MainMenu;
class ZelmarithApplication;

class AppServices {
public:
    // In the order of the program's start: the main window, with its menu and icon, shown
    // (and made `app`'s main window when given); then the filters dialog, hidden; then the
    // check window's controller, which makes its window only when first shown. Form1 and
    // PagesDlg1 point at the two windows from then on.
    explicit AppServices(ZelmarithApplication* app);
    // In the reverse order; Form1 and PagesDlg1 are null again.
    ~AppServices();
    AppServices(const AppServices&) = delete;
    AppServices& operator=(const AppServices&) = delete;

    TForm1& mainWindow() const { return *form_; }
    MainMenu& menu() const { return *menu_; }
    TPagesDlg1& filters() const { return *filters_; }
    CheckWindowController& checkWindow() const { return *check_; }

private:
    std::unique_ptr<TForm1> form_;
    MainMenu* menu_ = nullptr;  // owned by the main window
    std::unique_ptr<TPagesDlg1> filters_;
    std::unique_ptr<CheckWindowController> check_;
};

// A check window's controller for `form`: fed with the record of each outermost run, and
// asking `form` for the latest one. It must not outlive `form`.
std::unique_ptr<CheckWindowController> MakeCheckWindowController(TForm1& form);

}  // namespace zelmarith
