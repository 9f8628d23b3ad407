// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// CheckTab: the check window's tab "Перевірка". The table of the method's figures against the
// simulated ones, the exact design, and the plots of two periods of the steady state.
#include <QByteArray>
#include <QImage>
#include <QWidget>
#include <functional>

namespace Ui {
class CheckTab;
}
namespace zelmarith {
struct SimulationComparison;
}
class QChart;
class QLineSeries;
class QValueAxis;

class CheckTab : public QWidget {
    Q_OBJECT
public:
    explicit CheckTab(QWidget* parent = nullptr);
    ~CheckTab() override;

    // The tables, the exact design's note and the plots; the line on the state is the window's.
    void present(const zelmarith::SimulationComparison& check);
    // The table as tab-separated text, one row a line, the header first; then the exact design.
    QString tableText() const;
    void copyTable() const;
    QImage plotsImage();
    // PNG, or SVG when the path ends in ".svg", written by `write` (the program's writer).
    using Write = std::function<QString(const QString& path, const QByteArray& bytes)>;
    void setWriter(Write write) { write_ = std::move(write); }
    bool savePlots(const QString& path, QString* error = nullptr);
    // The plots' choice: the run's design (false) or the design as built (true).
    bool plotsAsBuilt() const;
    void setPlotsChoiceHandler(std::function<void(bool asBuilt)> handler);

private:
    struct Plot {
        QChart* chart = nullptr;
        QValueAxis* time = nullptr;
        QValueAxis* value = nullptr;
        QLineSeries* first = nullptr;
        QLineSeries* second = nullptr;
    };
    Plot makePlot(QWidget* view);
    // The headers, the plots' titles, axes and legends in the language of the moment.
    void retranslate();
    void changeEvent(QEvent* event) override;
    void clearPlots();
    void savePlotsClicked();

    Ui::CheckTab* ui;
    Plot output_;    // the output voltage and its mean
    Plot currents_;  // one diode's and the winding's current
    Write write_;
    std::function<void(bool)> plotsChoice_;
};
