// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/tform1.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QRadioButton>
#include <QSignalBlocker>

#include "text/messages.h"
#include "numfield/numfield.h"
#include "mainwindow/tformclient.h"
#include "widgets/tedit.h"
#include "widgets/accessiblenames.h"
#include "widgets/hinttracker.h"
#include "widgets/tradiogroup.h"
#include "widgets/tstatictext.h"
#include "ui_tform1.h"

using namespace Qt::StringLiterals;

TForm1* Form1 = nullptr;

namespace {

// Counts a run while it is active.
class ActiveRun {
public:
    explicit ActiveRun(int& active) : active_(active) { ++active_; }
    ~ActiveRun() { --active_; }
    ActiveRun(const ActiveRun&) = delete;
    ActiveRun& operator=(const ActiveRun&) = delete;

private:
    int& active_;
};

}  // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent), ui(new Ui::TForm1)
{
    ui->setupUi(this);
    // The form's fractions are written with ","; under "." they take the mark that the results
    // will show, so that the window shows one mark.
    if (zelmarith::DecimalSeparator() != ',')
        for (TEdit* field : findChildren<TEdit*>())
            field->setText(field->text().replace(u',', u'.'));

    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    setPalette(palette);
    // The client area has the layout font from its start (TFormClient); the error line is larger.
    ui->StTextError->setFont(DesignFont(16));
    for (QLabel* caption : ui->centralwidget->findChildren<QLabel*>())
        if (caption != ui->StTextError)
            caption->adjustSize();

    ui->StatusBar1->setSizeGripEnabled(false);
    ui->StatusBar1->setFixedHeight(19);
    fixSize();

    // The form's field of each name; every one of them is in the form.
    for (const zelmarith::RectifierFieldInfo& info : zelmarith::kRectifierFields) {
        TEdit* edit = findChild<TEdit*>(QLatin1String(info.name));
        if (!edit)
            qFatal("TForm1: the form has no field %s", info.name);
        fields_[static_cast<std::size_t>(info.field)] = edit;
    }

    const QList<QWidget*> tabOrder = {
        ui->EditU0,
        ui->EditI0,
        ui->EditKp0,
        ui->EditDUobr,
        ui->EditDIm,
        ui->EditF,
        ui->Shema->button(0),
        ui->Shema->button(1),
        ui->Shema->button(2),
        ui->Shema->button(3),
        ui->EditDIsr,
        ui->ButtonRaschet,
        ui->EditDUpr,
        ui->EditUobr,
        ui->CheckBoxRtr,
        ui->EditRtr,
        ui->EditRn,
        ui->EditIm,
        ui->EditDRpr,
        ui->RealTime,
        ui->EditC0,
        ui->EditI2,
        ui->EditU2hh,
        ui->Edit1,
        ui->TypeConst->button(0),
        ui->TypeConst->button(1),
    };
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    // Wired only now: the texts and selections the window is built with raise no event.
    for (const zelmarith::RectifierFieldInfo& info : zelmarith::kRectifierFields)
        if (info.changeHandler)
            connect(edit(info.field), &QLineEdit::textChanged, this, &TForm1::EditChange);
    connect(ui->Shema, &TRadioGroup::itemIndexChanged, this, &TForm1::EditChange);
    connect(ui->TypeConst, &TRadioGroup::itemIndexChanged, this, &TForm1::EditChange);
    connect(ui->RealTime, &QCheckBox::clicked, this, &TForm1::RealTimeClick);
    connect(ui->ButtonRaschet, &QPushButton::clicked, this, &TForm1::ButtonRaschetClick);
    connect(ui->EditKp0, &TEdit::clicked, this, &TForm1::EditKp0Change);
    connect(ui->EditC0, &TEdit::clicked, this, &TForm1::EditC0Change);

    hints_ = new HintTracker(this, ui->StatusBar1);
    NameControlsAfterCaptions(this);

    ui->EditU0->setFocus();
    ui->EditU0->selectAll();
}

TForm1::~TForm1() { delete ui; }

void TForm1::setMainMenu(QMenuBar* bar)
{
    setMenuBar(bar);
    hints_->watch(bar);
    if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        fixSize();
}

void TForm1::fixSize()
{
    // The client area keeps its designed size below the menu bar, whatever the bar's height.
    int menuHeight = 0;
    if (QWidget* menu = menuWidget())
        menuHeight = menu->hasHeightForWidth() ? menu->heightForWidth(kClientWidth)
                                               : menu->sizeHint().height();
    setFixedSize(kClientWidth, menuHeight + kClientHeight);
}

void TForm1::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        return;
    }
    if (event->type() != QEvent::WindowStateChange)
        return;
    // A maximised window may grow; its controls keep their places and only the status bar
    // follows the bottom edge.
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    else
        fixSize();
}

// The captions, hints and names in the language of the moment; the entries, the choices and
// the results stay as they are.
void TForm1::retranslate()
{
    ui->retranslateUi(this);
    for (QLabel* caption : ui->centralwidget->findChildren<QLabel*>())
        if (caption != ui->StTextError)
            caption->adjustSize();
    NameControlsAfterCaptions(this);
    // The message of the failed run shown, worded again.
    if (lastRun_ && lastRun_->failed() && !ui->StTextError->isHidden())
        showError(*lastRun_->failure);
}

zelmarith::NumberField& TForm1::field(zelmarith::RectifierField which) { return *edit(which); }

TEdit* TForm1::edit(zelmarith::RectifierField which) const
{
    return fields_.at(static_cast<std::size_t>(which));
}

int TForm1::schemeIndex() const { return ui->Shema->itemIndex(); }
int TForm1::modeIndex() const { return ui->TypeConst->itemIndex(); }
bool TForm1::rtrEntered() const { return ui->CheckBoxRtr->isChecked(); }

void TForm1::showError(const zelmarith::CalcFailure& failure)
{
    ui->StTextError->setCaption(zelmarith::text::CalcFailureText(failure));
    ui->StTextError->show();
}

void TForm1::hideError() { ui->StTextError->hide(); }

TRadioGroup* TForm1::shema() const { return ui->Shema; }
TRadioGroup* TForm1::typeConst() const { return ui->TypeConst; }
QCheckBox* TForm1::realTime() const { return ui->RealTime; }
QCheckBox* TForm1::checkBoxRtr() const { return ui->CheckBoxRtr; }
QPushButton* TForm1::buttonRaschet() const { return ui->ButtonRaschet; }
TStaticText* TForm1::errorLabel() const { return ui->StTextError; }

TForm1::Inputs TForm1::inputs() const
{
    Inputs in;
    for (std::size_t i = 0; i < in.entries.size(); ++i)
        in.entries[i] = fields_[i]->text();
    in.scheme = ui->Shema->itemIndex();
    in.mode = ui->TypeConst->itemIndex();
    in.rtrEntered = ui->CheckBoxRtr->isChecked();
    in.realTime = ui->RealTime->isChecked();
    return in;
}

void TForm1::setInputsQuietly(const Inputs& in)
{
    // The entries come first in RectifierField, in the order of Inputs::entries.
    for (std::size_t i = 0; i < in.entries.size(); ++i) {
        const QSignalBlocker quiet(fields_[i]);
        fields_[i]->setText(in.entries[i]);
    }
    for (auto [group, index] : {std::pair{ui->Shema, in.scheme}, {ui->TypeConst, in.mode}}) {
        const QSignalBlocker quiet(group);
        group->setItemIndex(index);
    }
    // Their handlers follow clicks only; setting the state raises none.
    ui->CheckBoxRtr->setChecked(in.rtrEntered);
    ui->RealTime->setChecked(in.realTime);
}

void TForm1::resetRunCounters()
{
    deepestRuns_ = activeRuns_;
    outermostRuns_ = 0;
    runs_ = 0;
}

void TForm1::run()
{
    const bool outermost = activeRuns_ == 0;
    if (outermost)
        ++outermostRuns_;
    ++runs_;
    zelmarith::RunRecord record;
    {
        ActiveRun active(activeRuns_);
        deepestRuns_ = std::max(deepestRuns_, activeRuns_);
        // A run writes fields whose change events start nested runs of their own, inside the
        // write; they compute the same texts, so the nesting ends by itself.
        record = zelmarith::CalculateRectifier(*this);
    }
    if (!outermost)
        return;
    // The outermost run ends last, so its own outcome is the latest shown or hidden message.
    lastRun_ = record;
    // A copy: a receiver may start a run of its own, which replaces the latest record.
    emit outermostRunEnded(record);
}

void TForm1::EditChange()
{
    if (ui->RealTime->isChecked())
        run();
}

void TForm1::RealTimeClick()
{
    if (ui->RealTime->isChecked())
        run();
}

void TForm1::ButtonRaschetClick() { run(); }

// A click into one field of the pair makes it the input; the group's own rule decides whether
// that is a change and so a run.
void TForm1::EditKp0Change() { ui->TypeConst->setItemIndex(1); }
void TForm1::EditC0Change() { ui->TypeConst->setItemIndex(0); }

void TForm1::FormClose() {}

void TForm1::closeEvent(QCloseEvent* event)
{
    FormClose();
    QMainWindow::closeEvent(event);
}
