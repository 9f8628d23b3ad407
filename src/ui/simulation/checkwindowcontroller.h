// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The check window's place in the program: made on first showing, shown beside the main
// window, and fed after every outermost run of the main window while it is shown. While it
// is hidden nothing is simulated; showing it again checks the design of the moment.
//
// It knows the main window only as the window to stand beside, and the runs only through
// their records: each one handed to outermostRunEnded, and the latest one asked for when a
// stale window is shown.
#include <QObject>
#include <QPoint>
#include <QSize>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "numfield/numfield.h"
#include "parts/parts.h"
#include "parts/regulator.h"
#include "rectifier/runrecord.h"
#include "schematic/schematic.h"
#include "spice/netlist.h"
#include "simulation/checkwindowview.h"
#include "simulation/simulationcomparison.h"
#include "simulation/supplyview.h"
#include "spice/measures.h"

class QTimer;
class QWidget;

namespace zelmarith {

class NgspiceRunner;
struct NgspiceOutcome;

// The design as built with the parts of a complete page, as the check shows it: the circuit,
// the parts (with the picked diode's name, empty when typed) and the whole as-built check,
// whose parameters are SimulationParameters as built and whose forward model holds the
// diode's rT.
struct AsBuiltDesign {
    Circuit circuit = Circuit::Bridge;
    Parts parts;
    std::string diode;
    AsBuilt asBuilt;
    // The regulator tab's supply it was checked with (no regulator while the tab is untouched
    // or its entries are bad), the regulator's ratings, the losses and the mains side.
    Supply supply;
    std::optional<RegulatorCheck> regulator;
    SupplyLosses losses;
    MainsSide mains;
    double I0 = 0;  // the run's
};

}  // namespace zelmarith

class CheckWindowController : public QObject {
    Q_OBJECT
public:
    // The record of the latest outermost run, none before the first.
    using LatestRun = std::function<std::optional<zelmarith::RunRecord>()>;

    // `mainWindow` is the window it is placed beside and whose boxes it shows; it must
    // outlive this object, as must whatever `latestRun` reads.
    CheckWindowController(QWidget* mainWindow, LatestRun latestRun, QObject* parent = nullptr);
    ~CheckWindowController() override;

    // An outermost run of the main window has ended: checked at once while the window is
    // shown, else only when it is shown again.
    void outermostRunEnded(const zelmarith::RunRecord& run);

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
    // The schematic of the check shown, with its values when it has figures.
    zelmarith::SchematicValues schematicShown() const;
    // How many checks were simulated since this object was made.
    int simulations() const { return simulations_; }

    // ---- The parts page ----
    // The design as built when the page's parts are complete and the last run checked
    // succeeded, else nothing. Only what the window shows now: nothing while it is hidden.
    std::optional<zelmarith::AsBuiltDesign> shownAsBuilt() const;
    // The page's texts: kept here from a file even before the window exists.
    const zelmarith::PartsTexts& partsTexts() const { return partsTexts_; }
    void setPartsTexts(const zelmarith::PartsTexts& texts);
    // What "Підібрати деталі" does from the menu: shows the window on the parts page and
    // fills the parts with the suggestion. False when the window cannot be shown.
    bool suggestFromMenu();
    // Fills the parts with the suggestion for the last run checked; one that cannot be made
    // says why on the page and changes no entry. True when made.
    bool suggestParts();
    const zelmarith::PartsPagePresentation& partsPage() const { return partsPage_; }
    // How many as-built checks were computed since this object was made.
    int asBuiltChecks() const { return asBuiltChecks_; }
    // ---- The regulator tab ----
    // Its texts: kept here from a file even before the window exists. A part of the table
    // gets its own figures in the entries it fixes.
    const zelmarith::RegulatorTexts& regulatorTexts() const { return regulatorTexts_; }
    void setRegulatorTexts(const zelmarith::RegulatorTexts& texts);
    const zelmarith::SupplyPagePresentation& supplyPage() const { return supplyPage_; }
    // How many load characteristics were computed since this object was made: only while the
    // tab is in view.
    int characteristics() const { return characteristics_; }
    // Computes and shows the load characteristic now when the tab is in view (it otherwise
    // follows each change at the next turn of the event loop).
    void presentCharacteristic();
    // The load characteristic of the supply as built, computed now: none without a regulator
    // or a complete, shown design.
    std::optional<zelmarith::SupplyCharacteristic> characteristicFor();
    // --- The netlist, the waveforms as CSV and the check by ngspice ---
    // The design the window shows, as the netlist and the waveforms take it (no date); none
    // without a successful run or outside the model's range.
    std::optional<zelmarith::NetlistDesign> designShown() const;
    // The design shown written to `path` as a SPICE netlist (its header dated today) or as the
    // waveforms of two periods in CSV. False with a sentence in `error` when there is no design
    // or the file cannot be written.
    bool exportNetlist(const QString& path, QString* error = nullptr) const;
    bool exportWaveforms(const QString& path, QString* error = nullptr) const;
    // The schematic as SVG (a path ending in ".svg") or PNG: the window's while it is shown and
    // current, else the latest run's circuit with its values. False with a sentence in
    // `error` when there is no successful run or the file cannot be written.
    bool exportSchematic(const QString& path, QString* error = nullptr) const;
    // The same after a save dialog over `parent`; a message box says why it failed.
    void exportNetlistAsked(QWidget* parent);
    void exportWaveformsAsked(QWidget* parent);
    // What the window's button does: runs the netlist of the design shown in ngspice, in the
    // background, or stops the run under way.
    void ngspiceButton();
    bool ngspiceRunning() const;
    // Past this, a run is stopped as hung.
    void setNgspiceTimeLimit(int milliseconds) { ngspiceLimitMs_ = milliseconds; }
    // The line the window shows on the last ngspice check, empty before any.
    const QString& ngspiceLine() const { return ngspiceLine_; }

signals:
    // An ngspice run has ended: finished, failed, stopped or cancelled.
    void ngspiceEnded();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void checkCurrentState();
    void check(const zelmarith::RunRecord& run);
    void present(zelmarith::SimulationComparison check);
    void placeBeside();
    std::optional<zelmarith::SchematicValues> schematicToSave() const;
    void makeView(QString* error);
    // ---- The parts page ----
    void partsChanged(const zelmarith::PartsTexts& texts);
    void plotsChoiceChanged(bool asBuilt);
    void checkParts();
    void presentPlots();
    // ---- The regulator tab ----
    void supplyChanged(const zelmarith::SupplyPageTexts& texts);
    void presentSupply(const QString& status, const zelmarith::SupplyReading& reading,
                       const zelmarith::SupplyAsBuilt* built);
    // The suggestion's table and notes no longer describe the parts or the run.
    void dropSuggestion();

    void updateNgspiceState();
    void startNgspice();
    void ngspiceFinished(const zelmarith::NgspiceOutcome& outcome);
    // Ends the run under way, if any, and shows `line`; the table is left as it is.
    void stopNgspice(const QString& line);
    void showNgspiceLine(const QString& line, bool fault,
                         const std::vector<zelmarith::CheckWindowView::SpiceRow>* rows = nullptr);

    QWidget* mainWindow_;
    LatestRun latestRun_;
    std::unique_ptr<zelmarith::CheckWindowView> view_;
    zelmarith::SimulationComparison check_;
    std::optional<zelmarith::RunRecord> checkedRun_;  // the run check_ shows, none before any
    bool stale_ = true;  // the window shows an older state than the main window's
    bool placed_ = false;
    QSize designedSize_;  // the window's own size, before it was first placed
    int simulations_ = 0;

    // ---- The parts page ----
    zelmarith::PartsTexts partsTexts_ = zelmarith::DefaultPartsTexts();
    std::optional<zelmarith::AsBuiltDesign> asBuilt_;  // of the last check, when complete
    zelmarith::PartsPagePresentation partsPage_;
    QString suggestionNote_;
    std::vector<zelmarith::PartsTableRow> candidates_;
    // The circuit and run design the suggestion shown was made for.
    std::optional<std::pair<zelmarith::Circuit, zelmarith::RunDesign>> suggestedFor_;
    int asBuiltChecks_ = 0;
    std::unique_ptr<zelmarith::NgspiceRunner> ngspice_;
    // ---- The regulator tab ----
    zelmarith::RegulatorTexts regulatorTexts_ =
        zelmarith::DefaultRegulatorTexts(zelmarith::DecimalSeparator());
    zelmarith::SupplyPagePresentation supplyPage_;
    QTimer* characteristicTimer_ = nullptr;
    int characteristics_ = 0;
    std::optional<zelmarith::NetlistDesign> ngspiceDesign_;  // of the run or of the table shown
    int ngspiceLimitMs_ = zelmarith::kNgspiceTimeLimitSeconds * 1000;
    QString ngspiceLine_;
};
