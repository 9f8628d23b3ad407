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
    // When the hidden filters dialog is made.
    enum class Filters {
        AtStart,          // right after the main window is shown
        AfterFirstPaint,  // once the main window has been painted (or asked for earlier)
    };

    // In the order of the program's start: the main window, with its menu and icon, shown
    // (and made `app`'s main window when given); then the filters dialog, hidden (see
    // Filters); then the check window's controller, which makes its window only when first
    // shown. Form1 and PagesDlg1 point at the two windows from then on.
    //
    // The filters dialog is reached only from later events (the menu, a design opened or
    // saved, printing), so the program can make it after the first paint: made before the
    // event loop runs, it keeps the main window off the screen, which is mapped only then.
    explicit AppServices(ZelmarithApplication* app, Filters filters = Filters::AtStart);
    // In the reverse order; Form1 and PagesDlg1 are null again.
    ~AppServices();
    AppServices(const AppServices&) = delete;
    AppServices& operator=(const AppServices&) = delete;

    TForm1& mainWindow() const { return *form_; }
    MainMenu& menu() const { return *menu_; }
    // Made now if it was not made yet.
    TPagesDlg1& filters();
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
