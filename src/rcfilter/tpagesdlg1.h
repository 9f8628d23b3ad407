#pragma once
// TPagesDlg1: the filters dialog, the RC filter calculator.
#include <QDialog>

#include "rcfilter/rcfilter.h"

namespace Ui {
class TPagesDlg1;
}

class TPagesDlg1 : public QDialog, public zelmarith::RCFilterView {
    Q_OBJECT
public:
    explicit TPagesDlg1(QWidget* parent = nullptr);
    ~TPagesDlg1() override;

    // What the menu command "Filters" does: show the dialog if hidden, else change nothing.
    void showFromMenu();

    // RCFilterView
    zelmarith::NumberField& field(zelmarith::RCFilterField which) override;
    int resistanceUnitIndex() const override;
    int capacitanceUnitIndex() const override;

private:
    Ui::TPagesDlg1* ui;
};

// The one filters dialog, created hidden at start-up right after Form1.
extern TPagesDlg1* PagesDlg1;
