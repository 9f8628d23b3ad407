#include "rcfilter/tpagesdlg1.h"

#include "numfield/tedit.h"
#include "ui_tpagesdlg1.h"

TPagesDlg1* PagesDlg1 = nullptr;

TPagesDlg1::TPagesDlg1(QWidget* parent) : QDialog(parent), ui(new Ui::TPagesDlg1)
{
    ui->setupUi(this);
}

TPagesDlg1::~TPagesDlg1() { delete ui; }

void TPagesDlg1::showFromMenu()
{
    if (!isVisible())
        show();  // TODO
}

zelmarith::NumberField& TPagesDlg1::field(zelmarith::RCFilterField which)
{
    (void)which;
    return *ui->EditR;  // TODO
}
int TPagesDlg1::resistanceUnitIndex() const { return -1; }
int TPagesDlg1::capacitanceUnitIndex() const { return -1; }
