// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The check window's place in the program: made on first showing, shown beside the main
// window, and fed after every outermost run of the main window while it is shown. While it
// is hidden nothing is simulated; showing it again checks the design of the moment.
//
// It knows the main window only as the window to stand beside, and the runs only through
// their records: each one handed to outermostRunEnded, and the latest one asked for when a
// stale window is shown.
//
// It owns the window and runs the check (run -> simulation (DesignCheck) -> as built -> what
// the views show); the parts page (PartsPresenter), the regulator tab (SupplyPresenter), the files
// (CheckExporter), ngspice (NgspiceCheck) and the window's place (CheckWindowPlacement) are
// classes of their own that it wires to the view.
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "numfield/numfield.h"
#include "parts/parts.h"
#include "parts/regulator.h"
#include "rectifier/runrecord.h"
#include "schematic/schematic.h"
#include "check/checkexporter.h"
#include "check/checkwindowplacement.h"
#include "check/checkwindowview.h"
#include "check/designcheck.h"
#include "check/ngspicecheck.h"
#include "check/partspresenter.h"
#include "check/simulationcomparison.h"
#include "check/supplypresenter.h"
#include "check/supplyview.h"
#include "spice/netlist.h"

class QTimer;
class QWidget;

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
    // The same without a box: false with the reason in `error`. The command line shows it so
    // (on the offscreen platform), and its files and report are then the window's own.
    bool show(QString* error);

    // Null until the window has first been shown.
    QWidget* window() const;
    zelmarith::CheckWindowView* view() const { return view_.get(); }
    // Shown and not minimised: the state in which runs are checked.
    bool isShown() const;

    const zelmarith::SimulationComparison& lastCheck() const { return checks_.comparison(); }
    // The schematic of the check shown, with its values when it has figures.
    zelmarith::SchematicValues schematicShown() const;
    // How many checks were simulated since this object was made.
    int simulations() const { return checks_.simulations(); }

    // ---- The parts page ----
    // The design as built when the page's parts are complete and the last run checked
    // succeeded, else nothing. Only what the window shows now: nothing while it is hidden.
    std::optional<zelmarith::AsBuiltDesign> shownAsBuilt() const;
    // The page's texts: kept here from a file even before the window exists.
    const zelmarith::PartsTexts& partsTexts() const { return parts_.texts(); }
    void setPartsTexts(const zelmarith::PartsTexts& texts);
    // What "Підібрати деталі" does from the menu: shows the window on the parts page and
    // fills the parts with the suggestion. False when the window cannot be shown.
    bool suggestFromMenu();
    // Fills the parts with the suggestion for the last run checked; one that cannot be made
    // says why on the page and changes no entry. True when made.
    bool suggestParts();
    const zelmarith::PartsPagePresentation& partsPage() const { return parts_.page(); }
    // How many as-built checks were computed since this object was made.
    int asBuiltChecks() const { return parts_.asBuiltChecks(); }
    // ---- The mains above the tabs ----
    // The tolerances' texts: kept here from a file even before the window exists; every
    // corner of every tab follows them.
    const zelmarith::MainsTexts& mainsTexts() const { return mains_; }
    void setMainsTexts(const zelmarith::MainsTexts& texts);
    // ---- The regulator tab ----
    // Its texts: kept here from a file even before the window exists. A part of the table
    // gets its own figures in the entries it fixes.
    const zelmarith::RegulatorTexts& regulatorTexts() const { return supply_->texts(); }
    void setRegulatorTexts(const zelmarith::RegulatorTexts& texts);
    const zelmarith::SupplyPagePresentation& supplyPage() const { return supply_->page(); }
    // How many load characteristics were computed since this object was made: only while the
    // tab is in view.
    int characteristics() const { return supply_->characteristics(); }
    // Computes and shows the load characteristic now when the tab is in view (it otherwise
    // follows each change at the next turn of the event loop).
    void presentCharacteristic() { supply_->presentCharacteristic(); }
    // The load characteristic of the supply as built, computed now: none without a regulator
    // or a complete, shown design.
    std::optional<zelmarith::SupplyCharacteristic> characteristicFor()
    {
        return supply_->characteristicFor();
    }
    // --- The netlist, the waveforms as CSV and the check by ngspice ---
    // The design the window shows, as the netlist and the waveforms take it (no date); none
    // without a successful run or outside the model's range.
    std::optional<zelmarith::NetlistDesign> designShown() const;
    // The design shown written to `path` as a SPICE netlist (its header dated today) or as the
    // waveforms of two periods in CSV. False with a sentence in `error` when there is no design
    // or the file cannot be written.
    bool exportNetlist(const QString& path, QString* error = nullptr) const
    {
        return exporter_.exportNetlist(path, error);
    }
    bool exportWaveforms(const QString& path, QString* error = nullptr) const
    {
        return exporter_.exportWaveforms(path, error);
    }
    // The schematic as SVG (a path ending in ".svg") or PNG: the window's while it is shown and
    // current, else the latest run's circuit with its values. False with a sentence in
    // `error` when there is no successful run or the file cannot be written.
    bool exportSchematic(const QString& path, QString* error = nullptr) const
    {
        return exporter_.exportSchematic(path, error);
    }
    // The same after a save dialog over `parent`; a message box says why it failed.
    void exportNetlistAsked(QWidget* parent) const { exporter_.exportNetlistAsked(parent); }
    void exportWaveformsAsked(QWidget* parent) const { exporter_.exportWaveformsAsked(parent); }
    // What the window's button does: runs the netlist of the design shown in ngspice, in the
    // background, or stops the run under way.
    void ngspiceButton() { ngspice_->button(); }
    bool ngspiceRunning() const { return ngspice_->running(); }
    // Past this, a run is stopped as hung.
    void setNgspiceTimeLimit(int milliseconds) { ngspice_->setTimeLimit(milliseconds); }
    // The line the window shows on the last ngspice check, empty before any.
    const QString& ngspiceLine() const { return ngspice_->line(); }

signals:
    // An ngspice run has ended: finished, failed, stopped or cancelled.
    void ngspiceEnded();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void checkCurrentState();
    void languageChanged();
    void check(const zelmarith::RunRecord& run);
    // What the views show after a check.
    void present();
    std::optional<zelmarith::SchematicValues> schematicToSave() const;
    void makeView(QString* error);
    // The design of the latest run, none before any or when it failed.
    std::optional<zelmarith::CheckDesign> latestDesign() const;
    // After a change of the parts or of the regulator: checked and shown now while the window
    // is current, else when it is shown.
    void partsOrSupplySet();
    void partsChanged(const zelmarith::PartsTexts& texts);
    void plotsChoiceChanged(bool asBuilt);
    void supplyChanged(const zelmarith::SupplyPageTexts& texts);
    void mainsChanged(const QStringList& texts);
    // The tolerances read into the check, and their fault shown.
    void readMains();
    void checkParts();
    // The plots of the run's design, or of the design as built when chosen and complete.
    void presentPlots();

    QWidget* mainWindow_;
    LatestRun latestRun_;
    std::unique_ptr<zelmarith::CheckWindowView> view_;
    zelmarith::DesignCheck checks_;  // of the run the window shows
    bool stale_ = true;              // the window shows an older state than the main window's
    zelmarith::CheckWindowPlacement placement_;
    zelmarith::PartsPresenter parts_;
    zelmarith::SupplyPresenter* supply_;  // a child
    zelmarith::MainsTexts mains_ = zelmarith::DefaultMainsTexts();
    zelmarith::CheckExporter exporter_;
    std::unique_ptr<zelmarith::NgspiceCheck> ngspice_;
    // Keys from the window system arriving faster than a check runs: the check is left to the
    // next turn of the event loop, once for the whole burst (the keys' own time stamps; a key
    // without one, as a test sends it, is checked at once).
    QTimer* burst_ = nullptr;
    unsigned long lastKeyTime_ = 0;  // ms, of the latest key with a time stamp
    bool changingLanguage_ = false;  // the window takes its own texts first
    unsigned long keyInterval_ = 0;  // ms between the latest two such keys
    qint64 lastCheckMs_ = 0;         // how long the latest check took
};
