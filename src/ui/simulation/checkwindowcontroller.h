// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The check window's place in the program: made on first showing, shown beside the main
// window, and fed after every outermost run of the main window while it is shown. While it
// is hidden nothing is simulated; showing it again checks the design of the moment.
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <memory>

#include "simulation/checkwindowview.h"
#include "simulation/simulationcomparison.h"

class TForm1;
class QWidget;

class CheckWindowController : public QObject {
    Q_OBJECT
public:
    explicit CheckWindowController(TForm1* form, QObject* parent = nullptr);
    ~CheckWindowController() override;

    // What the menu command "Simulation" does: show the window, or bring it to the front and
    // restore it when it is minimised. False, with a message box, when the window's library
    // cannot be loaded.
    bool showFromMenu();

    // Null until the window has first been shown.
    QWidget* window() const;
    zelmarith::CheckWindowView* view() const { return view_.get(); }
    // Shown and not minimised: the state in which runs are checked.
    bool isShown() const;

    const zelmarith::SimulationComparison& lastCheck() const { return check_; }
    // How many checks were simulated since this object was made.
    int simulations() const { return simulations_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void outermostRunEnded(bool succeeded, const QString& message);
    void checkCurrentState();
    void present(zelmarith::SimulationComparison check);
    void placeBeside();

    TForm1* form_;
    std::unique_ptr<zelmarith::CheckWindowView> view_;
    zelmarith::SimulationComparison check_;
    bool stale_ = true;  // the window shows an older state than the main window's
    bool placed_ = false;
    int simulations_ = 0;
};

// The one check of the main window, made at start-up right after it; the window itself is
// made only when first shown.
extern CheckWindowController* SimulationCheck1;
