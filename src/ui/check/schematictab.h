// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SchematicTab: the check window's tab "Схема". The circuit's schematic with its file, the
// netlist's export and the check by ngspice with its table.
#include <QPicture>
#include <QWidget>
#include <functional>
#include <vector>

#include "check/checkwindowview.h"

namespace Ui {
class SchematicTab;
}

class SchematicTab : public QWidget {
    Q_OBJECT
public:
    using View = zelmarith::CheckWindowView;

    explicit SchematicTab(QWidget* parent = nullptr);
    ~SchematicTab() override;

    void presentSchematic(const QPicture& picture, const QString& description);
    // The program makes and writes the schematic's file (View::FileCommands::saveSchematic).
    void setSchematicWriter(std::function<QString(const QString& path)> write)
    {
        writeSchematic_ = std::move(write);
    }
    bool saveSchematic(const QString& path, QString* error = nullptr);
    void setSpiceCommands(View::SpiceCommands commands) { spice_ = std::move(commands); }
    void showNgspiceState(View::NgspiceState state, const QString& buttonText);
    void presentNgspice(const QString& line, bool fault, const std::vector<View::SpiceRow>* rows);

private:
    void retranslate();
    void changeEvent(QEvent* event) override;
    void saveSchematicClicked();

    Ui::SchematicTab* ui;
    std::function<QString(const QString&)> writeSchematic_;
    View::SpiceCommands spice_;
};
