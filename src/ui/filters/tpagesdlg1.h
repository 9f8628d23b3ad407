// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TPagesDlg1: the filters dialog, the RC filter calculator. A top-level window of its own, not
// modal, that closing only hides; it keeps its texts, selections and position until the
// program ends.
#include <QDialog>
#include <QMargins>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>

#include "rcfilter/rcfilter.h"

namespace Ui {
class TPagesDlg1;
}
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QScreen;
class QTabWidget;
class TEdit;

class TPagesDlg1 : public QDialog, public zelmarith::RCFilterView {
    Q_OBJECT
public:
    explicit TPagesDlg1(QWidget* parent = nullptr);
    ~TPagesDlg1() override;

    // What the menu command "Filters" does: show the dialog if hidden, restore and activate it
    // if minimised, else change nothing.
    void showFromMenu();

    // RCFilterView
    zelmarith::NumberField& field(zelmarith::RCFilterField which) override;
    int resistanceUnitIndex() const override;
    int capacitanceUnitIndex() const override;

    // The controls, built from tpagesdlg1.ui.
    QFrame* Panel1;
    QFrame* Panel2;
    QTabWidget* PageControl1;
    QWidget* TabSheet1;
    QWidget* TabSheet2;
    QWidget* TabSheet3;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;
    QGroupBox* GroupBox1;
    QLabel* Label1;
    TEdit* EditC;
    QLabel* Label2;
    TEdit* EditR;
    QGroupBox* GroupBox2;
    QLabel* Label3;
    TEdit* EditF;
    QPushButton* Button1;
    QCheckBox* RCCheckBox1;
    TEdit* Edit1;
    QComboBox* ComboBoxKR;
    QComboBox* ComboBoxKC;

    // The inputs of a calculation as the user sees them: both fields, the texts of both lists
    // and the "True time" box.
    struct Inputs {
        QString editR, editC, comboBoxKR, comboBoxKC;
        bool trueTime = false;
    };
    Inputs inputs() const;
    // Sets them without raising any event, so no calculation follows. A list's text selects
    // the item it names, as typing it would.
    void setInputsQuietly(const Inputs& inputs);

    // Handlers
    void OKBtnClick();
    void RCEditChange();  // EditC, EditR, ComboBoxKC, ComboBoxKR: every edit and every pick
    void Button1Click();
    void RCCheckBox1Click();
    void CancelBtnClick();
    void HelpBtnClick();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void scaleToFont();
    void setupTabOrder();
    void wireList(QComboBox* list);
    void selectTypedItem(QComboBox* list);
    static int itemNamed(const QComboBox* list, const QString& typed);
    void placeAtFirstShowing();
    void centreOuter(QSize outer);
    void correctCentring(bool moved);
    void followActiveMonitor();

    Ui::TPagesDlg1* ui;
    bool shownBefore_ = false;
    // The first showing is centred with an estimated frame until the real one is known.
    QScreen* centringScreen_ = nullptr;
    QMargins estimatedFrame_;
    QPoint centredAt_;
    bool awaitingFrame_ = false;
    bool placedShown_ = false;  // the first showing has reached showEvent
    // Where the dialog was when last hidden: its monitor, and its outer top-left relative to it.
    QPointer<QScreen> hiddenOn_;
    QPoint hiddenAt_;
};

// The one filters dialog, created hidden at start-up right after Form1.
extern TPagesDlg1* PagesDlg1;
