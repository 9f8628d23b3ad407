// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SupplyTab: the check window's tab "Стабілізатор". The regulator after the capacitor with its
// entries, its ratings, the losses, the primary current and the fuse, and the load
// characteristic, drawn only while the tab is in view.
#include <QWidget>

#include "check/supplyview.h"

namespace Ui {
class SupplyTab;
}
class QChart;
class QLineEdit;
class QLineSeries;
class QValueAxis;

class SupplyTab : public QWidget, public zelmarith::SupplyPageView {
    Q_OBJECT
public:
    explicit SupplyTab(QWidget* parent = nullptr);
    ~SupplyTab() override;

    // SupplyPageView
    void setUp(const QStringList& regulatorNames, const QStringList& adjustable,
               const QString& typedName, zelmarith::SupplyPageHandlers handlers) override;
    void setTexts(const zelmarith::SupplyPageTexts& texts) override;
    zelmarith::SupplyPageTexts texts() const override;
    void present(const zelmarith::SupplyPagePresentation& page) override;
    void presentCharacteristic(const zelmarith::SupplyCharacteristic* characteristic) override;
    bool isInView() const override;
    void showTab() override;
    QString tableText() const override;
    QImage characteristicImage() override;

    // The entries in the order of kRegulatorEntries; U1 only once it is given.
    QList<QLineEdit*> edits() const;
    // U1 is entered with the mains above the tabs, and read and reported as this tab's entry.
    void setMainsVoltageEdit(QLineEdit* edit);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    void setMountings(const QStringList& labels, const QStringList& keys) override;

private:
    void retranslate();
    void changeEvent(QEvent* event) override;
    void edited();
    void showMounting();
    void picked();
    // Only what the chosen regulator reads can be typed.
    void enableEntries();

    Ui::SupplyTab* ui;
    zelmarith::SupplyPageHandlers handlers_;
    QStringList adjustable_;
    QString typedName_;
    QChart* chart_ = nullptr;
    QValueAxis* current_ = nullptr;
    QValueAxis* voltage_ = nullptr;
    QLineSeries* mean_ = nullptr;
    QLineSeries* trough_ = nullptr;
    QLineSeries* required_ = nullptr;
    QLineSeries* dropout_ = nullptr;
    QLineSeries* run_ = nullptr;  // the run's current, upright
    QLineEdit* u1_ = nullptr;
};
