// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TSimulationWindow: the check window. The line on the state of the check above its tabs, each
// tab a widget of its own: the check with its plots, the schematic with ngspice, the parts and
// the regulator.
#include <QWidget>

class QAction;

#include "check/checkwindowview.h"

namespace Ui {
class TSimulationWindow;
}
class CheckTab;
class PartsTab;
class SchematicTab;
class SupplyTab;

class TSimulationWindow : public QWidget, public zelmarith::CheckWindowView {
    Q_OBJECT
public:
    explicit TSimulationWindow(QWidget* parent = nullptr);
    ~TSimulationWindow() override;

    // CheckWindowView
    QWidget* widget() override { return this; }
    void present(const zelmarith::SimulationComparison& check) override;
    QString tableText() const override;
    QImage plotsImage() override;
    bool savePlots(const QString& path, QString* error = nullptr) override;
    void presentSchematic(const QPicture& picture, const QString& description) override;
    bool saveSchematic(const QString& path, QString* error = nullptr) override;
    void setFileCommands(FileCommands commands) override;
    void setSpiceCommands(SpiceCommands commands) override;
    void showNgspiceState(NgspiceState state, const QString& buttonText) override;
    void presentNgspice(const QString& line, bool fault,
                        const std::vector<SpiceRow>* rows) override;

    // CheckWindowView: the parts page
    void setUpParts(const QStringList& diodeNames, zelmarith::PartsPageHandlers handlers) override;
    void setPartsTexts(const zelmarith::PartsTexts& texts) override;
    zelmarith::PartsTexts partsTexts() const override;
    void presentParts(const zelmarith::PartsPagePresentation& page) override;
    void showPartsPage() override;
    bool plotsAsBuilt() const override;
    QString partsTableText() const override;
    zelmarith::SupplyPageView* supplyPage() override;
    void setUpMains(std::function<void(const QStringList&)> changed) override;
    void setMainsTexts(const QStringList& texts) override;
    QStringList mainsTexts() const override;
    void presentMainsError(const QString& error) override;

private:
    void retranslate();
    void changeEvent(QEvent* event) override;
    QAction* copy_ = nullptr;
    Ui::TSimulationWindow* ui;
    CheckTab* check_ = nullptr;
    SchematicTab* schematic_ = nullptr;
    PartsTab* parts_ = nullptr;
    SupplyTab* supply_ = nullptr;
    std::function<void(const QStringList&)> mainsChanged_;
};
