#include <QApplication>

#include "rcfilter/tpagesdlg1.h"
#include "rectifier/tform1.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    Form1 = new TForm1;
    Form1->show();
    PagesDlg1 = new TPagesDlg1;
    const int status = app.exec();
    delete PagesDlg1;
    delete Form1;
    return status;
}
