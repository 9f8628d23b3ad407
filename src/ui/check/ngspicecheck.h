// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The check of the design shown by ngspice, as the window shows it: its button's state, the
// run in the background (NgspiceRunner), its line and its table beside the program's own
// figures, dropped when the design shown changes.
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "check/checkwindowview.h"
#include "spice/measures.h"
#include "spice/netlist.h"

namespace zelmarith {

class NgspiceRunner;
struct NgspiceOutcome;

class NgspiceCheck : public QObject {
    Q_OBJECT
public:
    // The design shown, as the netlist takes it: none without a successful run.
    using DesignSource = std::function<std::optional<NetlistDesign>()>;
    explicit NgspiceCheck(DesignSource design, QObject* parent = nullptr);
    ~NgspiceCheck() override;

    // The window it shows in, none until it exists.
    void setView(CheckWindowView* view) { view_ = view; }

    // What the window's button does: runs the netlist of the design shown, or stops the run
    // under way.
    void button();
    bool running() const;
    // Past this, a run is stopped as hung.
    void setTimeLimit(int milliseconds) { limitMs_ = milliseconds; }
    // The line the window shows on the last check, empty before any.
    const QString& line() const { return line_; }
    // The button as ngspice is found, missing or running.
    void updateState();
    // The design shown may have changed: figures of another design are dropped, and a run
    // on it stopped.
    void designMayHaveChanged();
    // The button, and the line and table of the last complete run, in the new language.
    void languageChanged();

signals:
    // A run has ended: finished, failed, stopped or cancelled.
    void ended();

private:
    struct Worded {
        QString line;
        bool fault = false;
        bool hasRows = false;
        std::vector<CheckWindowView::SpiceRow> rows;
    };
    static Worded Word(const SimulationFigures& engine, const SpiceMeasures& measures);
    void start();
    void finished(const NgspiceOutcome& outcome);
    // Ends the run under way, if any, and shows `line` (a text of NgspiceCheck's, for
    // translate); the table is left as it is.
    void stop(const char* line);
    // Shows the line `words` makes, and makes it again when the language changes; `rows`
    // replace the table, none: it is left as it is.
    void say(std::function<QString()> words, bool fault,
             const std::vector<CheckWindowView::SpiceRow>* rows = nullptr);
    void showLine(const QString& line, bool fault,
                  const std::vector<CheckWindowView::SpiceRow>* rows);

    DesignSource design_;
    CheckWindowView* view_ = nullptr;
    std::unique_ptr<NgspiceRunner> runner_;
    std::optional<NetlistDesign> checked_;  // the design of the run or of the table shown
    int limitMs_ = kNgspiceTimeLimitSeconds * 1000;
    QString line_;
    bool fault_ = false;
    std::function<QString()> lineWords_;  // line_ in the language of the moment; none: empty
    std::function<Worded()> tableWords_;  // the table's run, worded; none: no table
};

}  // namespace zelmarith
