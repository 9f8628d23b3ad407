// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TForm1: the main window, the rectifier calculator.
#include <QMainWindow>
#include <QMetaType>
#include <QString>
#include <array>
#include <optional>

#include "rectifier/rectifier.h"
#include "rectifier/runrecord.h"

namespace Ui {
class TForm1;
}
class HintTracker;
class QCheckBox;
class QMenuBar;
class QPushButton;
class TEdit;
class TRadioGroup;
class TStaticText;

class TForm1 : public QMainWindow, public zelmarith::RectifierView {
    Q_OBJECT
public:
    // The client area below the menu bar.
    static constexpr int kClientWidth = 492;
    static constexpr int kClientHeight = 362;

    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // RectifierView
    zelmarith::NumberField& field(zelmarith::RectifierField which) override;
    int schemeIndex() const override;
    int modeIndex() const override;
    bool rtrEntered() const override;
    void showError(const zelmarith::CalcFailure& failure) override;
    void hideError() override;

    // Window handlers
    void EditChange();
    void RealTimeClick();
    void ButtonRaschetClick();
    void EditKp0Change();
    void EditC0Change();

    // Puts `bar` above the client area as the window's menu (zelmarith::MainMenu builds it):
    // the client area keeps its designed size below it, and its hints are followed like the
    // controls'.
    void setMainMenu(QMenuBar* bar);

    // The file that Save writes to: the one last opened or saved, empty before.
    QString designPath() const { return designPath_; }
    void setDesignPath(const QString& path) { designPath_ = path; }

    // What a run reads besides the results: the seven entries (EditU0, EditI0, EditKp0, EditF,
    // EditDUpr, EditRtr, EditC0), the circuit and mode items and the two boxes.
    struct Inputs {
        std::array<QString, 7> entries;
        int scheme = 0;
        int mode = 0;
        bool rtrEntered = false;
        bool realTime = false;
    };
    Inputs inputs() const;
    // Sets all of them without raising any event, so no run follows; indices out of range are
    // the caller's fault and leave the group as it was.
    void setInputsQuietly(const Inputs& inputs);

    // The controls, for driving the window without pointer or keyboard. Setting a check box
    // with setChecked raises no event, writing a field or setting a group's index raises the
    // change event as typing or clicking would (a run follows only while RealTime is
    // ticked), and ButtonRaschet->click() is a press of the button.
    TEdit* edit(zelmarith::RectifierField which) const;
    TRadioGroup* shema() const;
    TRadioGroup* typeConst() const;
    QCheckBox* realTime() const;
    QCheckBox* checkBoxRtr() const;
    QPushButton* buttonRaschet() const;
    TStaticText* errorLabel() const;
    HintTracker* hints() const { return hints_; }

    // Runs of CalculateRectifier started by the handlers: how many are active now, the most
    // that were active at once, how many started with no other active, and how many in all,
    // since the window was built or the counters were reset.
    int activeRuns() const { return activeRuns_; }
    int deepestRuns() const { return deepestRuns_; }
    int outermostRuns() const { return outermostRuns_; }
    int runs() const { return runs_; }
    void resetRunCounters();

    // How the latest outermost run ended and what it ran on; none before the first run.
    const std::optional<zelmarith::RunRecord>& lastRun() const { return lastRun_; }

signals:
    // An outermost run has ended, its nested runs with it.
    void outermostRunEnded(const zelmarith::RunRecord& run);

protected:
    void closeEvent(QCloseEvent* event) override;
    void retranslate();
    void changeEvent(QEvent* event) override;

private:
    void FormClose();
    void run();
    void fixSize();

    Ui::TForm1* ui;
    QString designPath_;
    std::array<TEdit*, zelmarith::kRectifierFieldCount> fields_{};
    HintTracker* hints_ = nullptr;
    int activeRuns_ = 0;
    int deepestRuns_ = 0;
    int outermostRuns_ = 0;
    int runs_ = 0;
    std::optional<zelmarith::RunRecord> lastRun_;
};

Q_DECLARE_METATYPE(zelmarith::RunRecord)

// The one main window, created at start-up.
extern TForm1* Form1;
