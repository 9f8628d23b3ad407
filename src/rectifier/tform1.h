#pragma once
// TForm1: the main window, the rectifier calculator.
#include <QMainWindow>

#include "rectifier/rectifier.h"

namespace Ui {
class TForm1;
}
class TEdit;

class TForm1 : public QMainWindow, public zelmarith::RectifierView {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // RectifierView
    zelmarith::NumberField& field(zelmarith::RectifierField which) override;
    int schemeIndex() const override;
    int modeIndex() const override;
    bool rtrEntered() const override;
    void showError(const std::string& message) override;
    void hideError() override;

    // Window handlers
    void EditChange();
    void RealTimeClick();
    void ButtonRaschetClick();
    void EditKp0Change();
    void EditC0Change();

    // Main menu handlers (src/app/form1_menu.cpp)
    void Exit1Click();
    void AboutPro1Click();
    void AboutAuthor1Click();
    void Filters1Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void FormClose();
    void setupMainMenu();  // builds MainMenu1 (src/app/form1_menu.cpp)

    Ui::TForm1* ui;
};

// The one main window, created at start-up.
extern TForm1* Form1;
