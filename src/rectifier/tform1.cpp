#include "rectifier/tform1.h"

#include <QCloseEvent>

#include "numfield/tedit.h"
#include "ui_tform1.h"

TForm1* Form1 = nullptr;

TForm1::TForm1(QWidget* parent) : QMainWindow(parent), ui(new Ui::TForm1)
{
    ui->setupUi(this);
    setupMainMenu();
}

TForm1::~TForm1() { delete ui; }

zelmarith::NumberField& TForm1::field(zelmarith::RectifierField which)
{
    (void)which;
    return *ui->EditU0;  // TODO
}
int TForm1::schemeIndex() const { return 2; }
int TForm1::modeIndex() const { return 1; }
bool TForm1::rtrEntered() const { return false; }
void TForm1::showError(const std::string&) {}
void TForm1::hideError() {}
void TForm1::EditChange() {}
void TForm1::RealTimeClick() {}
void TForm1::ButtonRaschetClick() {}
void TForm1::EditKp0Change() {}
void TForm1::EditC0Change() {}
void TForm1::FormClose() {}
void TForm1::closeEvent(QCloseEvent* event)
{
    FormClose();
    QMainWindow::closeEvent(event);
}
