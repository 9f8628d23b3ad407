// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the program sees of the check window. The window itself, with its plots, lives in a
// library of its own that is loaded the first time the window is shown, so that start-up
// does not pay for the plotting library (see checkwindowloader.h).
#include <QImage>
#include <QString>

class QWidget;

namespace zelmarith {

struct SimulationComparison;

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
    // plotsImage() as a PNG file. False when it cannot be written.
    virtual bool savePlots(const QString& path) = 0;
};

// The library's one entry point, looked up by this name.
using CreateCheckWindowFunction = CheckWindowView* (*)();
inline constexpr char kCreateCheckWindowSymbol[] = "zelmarith_create_check_window";

}  // namespace zelmarith
