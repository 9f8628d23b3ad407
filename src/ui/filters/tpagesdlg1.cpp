// SPDX-License-Identifier: GPL-3.0-or-later
#include "filters/tpagesdlg1.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QWindow>
#include <algorithm>
#include <iterator>

#include "widgets/accessiblenames.h"
#include "widgets/placement.h"
#include "widgets/tedit.h"
#include "ui_tpagesdlg1.h"

using namespace Qt::StringLiterals;

TPagesDlg1* PagesDlg1 = nullptr;

namespace {

// The layout is drawn for an 8-point font with a text height of 13 pixels.
constexpr int kDesignTextHeight = 13;
constexpr int kClientWidth = 427;
constexpr int kClientHeight = 300;

}  // namespace

TPagesDlg1::TPagesDlg1(QWidget* parent) : QDialog(parent), ui(new Ui::TPagesDlg1)
{
    QFont font = QApplication::font();
    font.setPointSize(8);
    setFont(font);

    ui->setupUi(this);
    Panel1 = ui->Panel1;
    Panel2 = ui->Panel2;
    PageControl1 = ui->PageControl1;
    TabSheet1 = ui->TabSheet1;
    TabSheet2 = ui->TabSheet2;
    TabSheet3 = ui->TabSheet3;
    OKBtn = ui->OKBtn;
    CancelBtn = ui->CancelBtn;
    HelpBtn = ui->HelpBtn;
    GroupBox1 = ui->GroupBox1;
    Label1 = ui->Label1;
    EditC = ui->EditC;
    Label2 = ui->Label2;
    EditR = ui->EditR;
    GroupBox2 = ui->GroupBox2;
    Label3 = ui->Label3;
    EditF = ui->EditF;
    Button1 = ui->Button1;
    RCCheckBox1 = ui->RCCheckBox1;
    Edit1 = ui->Edit1;
    ComboBoxKR = ui->ComboBoxKR;
    ComboBoxKC = ui->ComboBoxKC;

    // A fixed dialog frame with a close box only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // The main window alone decides when the program ends.
    setAttribute(Qt::WA_QuitOnClose, false);
    scaleToFont();
    setupTabOrder();
    NameControlsAfterCaptions(this);

    connect(EditR, &TEdit::textChanged, this, &TPagesDlg1::RCEditChange);
    connect(EditC, &TEdit::textChanged, this, &TPagesDlg1::RCEditChange);
    wireList(ComboBoxKR);
    wireList(ComboBoxKC);
    connect(Button1, &QPushButton::clicked, this, &TPagesDlg1::Button1Click);
    connect(RCCheckBox1, &QCheckBox::clicked, this, &TPagesDlg1::RCCheckBox1Click);
    connect(OKBtn, &QPushButton::clicked, this, &TPagesDlg1::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &TPagesDlg1::CancelBtnClick);
    connect(HelpBtn, &QPushButton::clicked, this, &TPagesDlg1::HelpBtnClick);
}

TPagesDlg1::~TPagesDlg1() { delete ui; }

void TPagesDlg1::scaleToFont()
{
    const int textHeight = QFontMetrics(font()).height();
    const auto scaled = [textHeight](int v) {
        return (2 * v * textHeight + kDesignTextHeight) / (2 * kDesignTextHeight);
    };
    // The pages are placed by the page control.
    QWidget* const placed[] = {Panel1,     Panel2, PageControl1, GroupBox1,   Label1,
                               EditC,      Label2, EditR,        ComboBoxKC,  GroupBox2,
                               Label3,     EditF,  Button1,      RCCheckBox1, Edit1,
                               ComboBoxKR, OKBtn,  CancelBtn,    HelpBtn};
    for (QWidget* w : placed) {
        const QRect r = w->geometry();
        w->setGeometry(scaled(r.x()), scaled(r.y()), scaled(r.width()), scaled(r.height()));
    }
    // Captions take the width and height of their text.
    for (QLabel* label : {Label1, Label2, Label3})
        label->resize(label->sizeHint());
    setFixedSize(scaled(kClientWidth), scaled(kClientHeight));
}

void TPagesDlg1::setupTabOrder()
{
    // The capacitance field comes before the resistance field although it lies below it.
    QWidget* const order[] = {PageControl1->tabBar(),
                              EditC,
                              EditR,
                              ComboBoxKC,
                              EditF,
                              Button1,
                              RCCheckBox1,
                              Edit1,
                              ComboBoxKR,
                              OKBtn,
                              CancelBtn,
                              HelpBtn};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void TPagesDlg1::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // The unit lists' texts are entries: they stay as typed or picked.
    const QString r = ComboBoxKR->currentText(), c = ComboBoxKC->currentText();
    const int ri = ComboBoxKR->currentIndex(), ci = ComboBoxKC->currentIndex();
    {
        const QSignalBlocker quietR(ComboBoxKR), quietC(ComboBoxKC);
        const QSignalBlocker quietRText(ComboBoxKR->lineEdit()), quietCText(ComboBoxKC->lineEdit());
        ui->retranslateUi(this);
        ComboBoxKR->setCurrentIndex(ri);
        ComboBoxKC->setCurrentIndex(ci);
        ComboBoxKR->lineEdit()->setText(r);
        ComboBoxKC->lineEdit()->setText(c);
    }
    for (QComboBox* list : {ComboBoxKR, ComboBoxKC})
        list->lineEdit()->setAccessibleName(list->accessibleName());
    NameControlsAfterCaptions(this);
}

void TPagesDlg1::wireList(QComboBox* list)
{
    // Typed text stays as typed: no inline completion, and Enter adds no item.
    list->setCompleter(nullptr);
    list->setInsertPolicy(QComboBox::NoInsert);
    QLineEdit* text = list->lineEdit();
    text->setAccessibleName(list->accessibleName());
    connect(text, &QLineEdit::textEdited, this, [this, list] { selectTypedItem(list); });
    connect(text, &QLineEdit::textEdited, this, &TPagesDlg1::RCEditChange);
    // A pick (mouse, arrow keys, wheel) has set the text already when this fires.
    connect(list, &QComboBox::activated, this, &TPagesDlg1::RCEditChange);
}

// The unit in use is the one the list shows: typed text selects the item it names, ignoring
// case and surrounding blanks ("mega" is "Mega "), and text naming no item selects none.
void TPagesDlg1::selectTypedItem(QComboBox* list)
{
    QLineEdit* text = list->lineEdit();
    const QString typed = text->text();
    const int match = itemNamed(list, typed);
    if (match == list->currentIndex())
        return;
    // QComboBox puts the item's own text into the field when its index changes; keep the
    // user's text and cursor instead, without any change event.
    const int cursor = text->cursorPosition();
    const QSignalBlocker quietList(list);
    const QSignalBlocker quietText(text);
    list->setCurrentIndex(match);
    text->setText(typed);
    text->setCursorPosition(cursor);
}

int TPagesDlg1::itemNamed(const QComboBox* list, const QString& typed)
{
    for (int i = 0; i < list->count(); ++i)
        if (list->itemText(i).trimmed().compare(typed.trimmed(), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

TPagesDlg1::Inputs TPagesDlg1::inputs() const
{
    return {EditR->text(), EditC->text(), ComboBoxKR->currentText(), ComboBoxKC->currentText(),
            RCCheckBox1->isChecked()};
}

void TPagesDlg1::setInputsQuietly(const Inputs& in)
{
    for (auto [edit, text] : {std::pair{EditR, in.editR}, {EditC, in.editC}}) {
        const QSignalBlocker quiet(edit);
        edit->setText(text);
    }
    for (auto [list, typed] : {std::pair{ComboBoxKR, in.comboBoxKR}, {ComboBoxKC, in.comboBoxKC}}) {
        const QSignalBlocker quietList(list);
        const QSignalBlocker quietText(list->lineEdit());
        list->setCurrentIndex(itemNamed(list, typed));
        list->lineEdit()->setText(typed);
    }
    RCCheckBox1->setChecked(in.trueTime);  // its handler follows clicks only
}

void TPagesDlg1::showFromMenu()
{
    if (isMinimized()) {
        // Still visible to Qt, but lost to the user: back where it was, in front and active.
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
        show();
        raise();
        activateWindow();
        return;
    }
    if (isVisible())
        return;
    if (!shownBefore_) {
        shownBefore_ = true;
        placeAtFirstShowing();
        // First activation: the page tabs; afterwards Qt gives the focus back to the control
        // that had it last.
        PageControl1->tabBar()->setFocus(Qt::OtherFocusReason);
    } else {
        followActiveMonitor();
    }
    show();
    activateWindow();
}

void TPagesDlg1::placeAtFirstShowing()
{
    QWidget* active = QApplication::activeWindow();
    centringScreen_ = active ? active->screen() : QGuiApplication::primaryScreen();
    if (!centringScreen_)
        return;
    // Our frame is known only once the window is shown (under X11, once the window manager
    // has framed it). Until then the active window's frame, drawn by the same window manager,
    // is the estimate; correctCentring() moves the window when the real frame differs.
    QMargins frame;
    if (QWindow* native = windowHandle())
        frame = native->frameMargins();
    if (frame.isNull() && active) {
        const QRect outer = active->frameGeometry();
        const QRect inner = active->geometry();
        frame = QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                         outer.right() - inner.right(), outer.bottom() - inner.bottom());
    }
    estimatedFrame_ = frame;
    awaitingFrame_ = true;
    centreOuter(size().grownBy(frame));
}

void TPagesDlg1::centreOuter(QSize outer)
{
    const QRect area = centringScreen_->geometry();
    centredAt_ = QPoint(area.x() + std::max(0, (area.width() - outer.width()) / 2),
                        area.y() + std::max(0, (area.height() - outer.height()) / 2));
    move(centredAt_);  // the outer top-left corner
}

// A later showing keeps the place it was left at, unless the active window is now on another
// monitor: then the same place relative to that monitor.
void TPagesDlg1::followActiveMonitor()
{
    QWidget* active = QApplication::activeWindow();
    QScreen* target = active ? active->screen() : nullptr;
    if (!target || target == hiddenOn_)
        return;
    move(zelmarith::PlaceOnMonitor(target->geometry(), hiddenAt_, frameGeometry().size()));
}

void TPagesDlg1::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    if (QScreen* monitor = screen()) {
        hiddenOn_ = monitor;
        hiddenAt_ = frameGeometry().topLeft() - monitor->geometry().topLeft();
    }
}

void TPagesDlg1::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // After the showing has finished, when a platform that knows the frame by then has
    // placed the window; a move from inside this event would not last.
    if (awaitingFrame_ && !placedShown_) {
        placedShown_ = true;
        QMetaObject::invokeMethod(
            this, [this] { correctCentring(false); }, Qt::QueuedConnection);
    }
}

void TPagesDlg1::moveEvent(QMoveEvent* event)
{
    QDialog::moveEvent(event);
    correctCentring(true);
}

// Once at the first showing, as soon as the real frame is known: on some platforms right after
// the window is shown, under X11 at the move by which the window manager frames it. A window
// no longer where it was put has been dragged already and stays.
void TPagesDlg1::correctCentring(bool moved)
{
    if (!awaitingFrame_ || !placedShown_ || !windowHandle())
        return;
    const QMargins frame = windowHandle()->frameMargins();
    if (frame.isNull())
        return;
    awaitingFrame_ = false;
    if (frame != estimatedFrame_ && (!moved || frameGeometry().topLeft() == centredAt_))
        centreOuter(size().grownBy(frame));
}

void TPagesDlg1::keyPressEvent(QKeyEvent* event)
{
    // No button is the default: Enter presses a push button only while it has the focus.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (auto* button = qobject_cast<QPushButton*>(focusWidget())) {
            button->click();
            return;
        }
    }
    QDialog::keyPressEvent(event);  // Esc: reject(), which hides
}

void TPagesDlg1::OKBtnClick() { close(); }
void TPagesDlg1::CancelBtnClick() { close(); }

void TPagesDlg1::RCEditChange()
{
    if (RCCheckBox1->isChecked())
        zelmarith::CalculateRCFilter(*this);
}

void TPagesDlg1::Button1Click() { zelmarith::CalculateRCFilter(*this); }

void TPagesDlg1::RCCheckBox1Click()
{
    if (RCCheckBox1->isChecked())
        zelmarith::CalculateRCFilter(*this);
}

void TPagesDlg1::HelpBtnClick()
{
    QMessageBox::information(
        this, u"Information"_s,
        QString::fromUtf8("Cut-off frequency of an RC filter: f = 1 / (2π·R·C).\n"
                          "R in ohms and C in farads, each times the unit picked in its list; "
                          "f in hertz."));
}

zelmarith::NumberField& TPagesDlg1::field(zelmarith::RCFilterField which)
{
    switch (which) {
    case zelmarith::RCFilterField::EditR:
        return *EditR;
    case zelmarith::RCFilterField::EditC:
        return *EditC;
    case zelmarith::RCFilterField::EditF:
        return *EditF;
    case zelmarith::RCFilterField::Edit1:
        return *Edit1;
    }
    return *Edit1;
}

int TPagesDlg1::resistanceUnitIndex() const { return ComboBoxKR->currentIndex(); }
int TPagesDlg1::capacitanceUnitIndex() const { return ComboBoxKC->currentIndex(); }
