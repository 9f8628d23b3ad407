// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TSimulationWindow: the check window. The table of the method's figures against the
// simulated ones, the exact design, and the plots of two periods of the steady state.
#include <QWidget>

#include "simulation/checkwindowview.h"
#include "simulation/supplytab.h"

namespace Ui {
class TSimulationWindow;
}
class QChart;
class QLineEdit;
class QLineSeries;
class QTableWidget;
class QValueAxis;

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
    void setPartsTexts(const zelmarith::PartsPageTexts& texts) override;
    zelmarith::PartsPageTexts partsTexts() const override;
    void presentParts(const zelmarith::PartsPagePresentation& page) override;
    void showPartsPage() override;
    bool plotsAsBuilt() const override;
    QString partsTableText() const override;
    zelmarith::SupplyPageView* supplyPage() override { return supply_; }

    // Handlers
    void ButtonSavePlotsClick();
    void ButtonSaveSchematicClick();
    void ButtonCopyClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Plot {
        QChart* chart = nullptr;
        QValueAxis* time = nullptr;
        QValueAxis* value = nullptr;
        QLineSeries* first = nullptr;
        QLineSeries* second = nullptr;
    };
    Plot makePlot(QWidget* view, const QString& title, const QString& valueTitle,
                  const QString& first, const QString& second);
    void clearPlots();
    // The file to save to, PNG or SVG by the filter chosen or the extension typed.
    QString askSavePath(const QString& title, const QString& name);

    // The parts page's entries, in the order of kPartsEntries.
    QList<QLineEdit*> partsEdits() const;
    void partsEdited();
    void diodePicked();
    void setDiodeEntriesReadOnly(bool readOnly);

    Ui::TSimulationWindow* ui;
    zelmarith::PartsPageHandlers partsHandlers_;
    Plot output_;    // the output voltage and its mean
    Plot currents_;  // one diode's and the winding's current
    SpiceCommands spice_;
    FileCommands files_;
    SupplyTab* supply_ = nullptr;
};
