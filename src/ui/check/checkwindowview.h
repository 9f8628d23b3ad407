// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the program sees of the check window. The window itself, with its plots, lives in a
// library of its own that is loaded the first time the window is shown, so that start-up
// does not pay for the plotting library (see checkwindowloader.h).
#include <QByteArray>
#include <QImage>
#include <QPicture>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// The page's entries and their texts: constant data and plain types, which the window's library
// uses without linking the core.
#include "parts/entries.h"

class QWidget;

namespace zelmarith {

struct SimulationComparison;
class SupplyPageView;

// ---- The parts page ("Деталі") ----

// A row of one of the page's tables, its cells as shown. `marked`: the last cell is a verdict
// or a deviation that fails (red); `chosen`: the row the suggestion took (bold).
struct PartsTableRow {
    QStringList cells;
    bool marked = false;
    bool chosen = false;
};

// What the page shows besides its entries, computed by the program.
struct PartsPagePresentation {
    QString error;   // the first bad entry, named, and why; the tables are then empty
    QString status;  // a line on the state, such as "no successful run"
    std::vector<PartsTableRow> figures;     // quantity | method | exact design | as built
    std::vector<PartsTableRow> ratings;     // stress | required | rated | verdict
    std::vector<PartsTableRow> candidates;  // the suggestion's transformers
    QString suggestionNote;                 // what the suggestion says: why not, or its notes
};

// What the page tells the program.
struct PartsPageHandlers {
    std::function<void(const PartsTexts&)> changed;  // an entry typed or a diode picked
    std::function<void()> suggest;                   // "Підібрати деталі"
    std::function<void(bool asBuilt)> plotsAsBuilt;  // the plots' choice on the first page
};

class CheckWindowView {
public:
    virtual ~CheckWindowView() = default;
    // The top-level window; it hides on closing and lives as long as the view.
    virtual QWidget* widget() = 0;
    // Shows a check: the table, the exact design, the plots and the line on the state.
    virtual void present(const SimulationComparison& check) = 0;
    // The table as tab-separated text, one row a line, the header first.
    virtual QString tableText() const = 0;
    // Both plots, one above the other, as they are drawn now.
    virtual QImage plotsImage() = 0;
    // The plots as a PNG file, or as SVG when the path ends in ".svg", written by the program's
    // writer (FileCommands). False when it cannot be written, with the writer's sentence in
    // `error`.
    virtual bool savePlots(const QString& path, QString* error = nullptr) = 0;
    // Shows the circuit's schematic (drawn by the program, scaled here to fit) and its
    // description, which is what assistive technology reads of it.
    virtual void presentSchematic(const QPicture& picture, const QString& description) = 0;
    // The schematic shown as SVG (a path ending in ".svg") or PNG: made and written by the
    // program (FileCommands), so that the window and the command line give the same bytes.
    // False when it cannot be written, with the sentence in `error`.
    virtual bool saveSchematic(const QString& path, QString* error = nullptr) = 0;
    // Every file the window writes goes through the program: `write` writes bytes made in
    // memory whole or not at all, `saveSchematic` makes and writes the schematic's file. Each
    // returns an empty text, or the sentence for the box ("Не вдалося записати файл …: …").
    struct FileCommands {
        std::function<QString(const QString& path, const QByteArray& bytes)> write;
        std::function<QString(const QString& path)> saveSchematic;
    };
    virtual void setFileCommands(FileCommands commands) = 0;

    // ---- The parts page ----
    // Called once, before anything else of the page: the built-in diodes' names, in the
    // table's order, and where the page's changes go.
    virtual void setUpParts(const QStringList& diodeNames, PartsPageHandlers handlers) = 0;
    // Puts texts into the entries without telling the handlers; a picked diode makes its
    // entries read-only.
    virtual void setPartsTexts(const PartsTexts& texts) = 0;
    virtual PartsTexts partsTexts() const = 0;
    virtual void presentParts(const PartsPagePresentation& page) = 0;
    virtual void showPartsPage() = 0;
    // The plots' choice: the run's design (false) or the design as built (true).
    virtual bool plotsAsBuilt() const = 0;
    // The page's tables as tab-separated text: the figures, then the ratings.
    virtual QString partsTableText() const = 0;
    // ---- The regulator tab (supplyview.h) ----
    virtual SupplyPageView* supplyPage() = 0;

    // ---- The mains, above the tabs: U1 (the regulator tab's entry, which it reads and
    // reports) and the tolerances every tab's corners take, in the order of kMainsEntries
    // (parts/mains.h) ----
    // Called once: where an edit of a tolerance goes.
    virtual void setUpMains(std::function<void(const QStringList& texts)> changed) = 0;
    // Puts texts into the tolerances without telling the handler.
    virtual void setMainsTexts(const QStringList& texts) = 0;
    virtual QStringList mainsTexts() const = 0;
    // The first bad tolerance, named, or empty.
    virtual void presentMainsError(const QString& error) = 0;

    // --- The netlist and the check by ngspice, on the schematic's tab ---
    // The window has the buttons; the program writes the netlist and runs ngspice.
    struct SpiceCommands {
        std::function<void()> exportNetlist;  // "Експорт SPICE…"
        std::function<void()> ngspice;  // "Перевірити в ngspice", or "Скасувати" while busy
    };
    virtual void setSpiceCommands(SpiceCommands commands) = 0;
    enum class NgspiceState {
        Missing,  // not on PATH: the button disabled, its text how to install it
        Ready,
        Running,  // busy indicator; the button cancels
    };
    virtual void showNgspiceState(NgspiceState state, const QString& buttonText) = 0;
    // One figure of the engine beside ngspice's, as texts.
    struct SpiceRow {
        QString quantity, engine, ngspice, difference;
        bool beyondTolerance = false;
    };
    // The line on the last ngspice check (`fault`: drawn as a warning) and the table beside it;
    // rows are left as they are when `rows` is null.
    virtual void presentNgspice(const QString& line, bool fault,
                                const std::vector<SpiceRow>* rows) = 0;
};

// The library's one entry point, looked up by this name.
using CreateCheckWindowFunction = CheckWindowView* (*)();
inline constexpr char kCreateCheckWindowSymbol[] = "zelmarith_create_check_window";

}  // namespace zelmarith
