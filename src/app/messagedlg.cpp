// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/messagedlg.h"

#include <QCoreApplication>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include "app/zelmarithapp.h"
#include "widgets/outsidetext.h"

using namespace Qt::StringLiterals;

namespace zelmarith {

namespace {

struct ButtonInfo {
    MsgDlgButton flag;
    const char* caption;
    ModalResult result;
};

constexpr ButtonInfo kButtons[] = {
    {mbYes, QT_TRANSLATE_NOOP("MessageDlg", "&Yes"), mrYes},
    {mbNo, QT_TRANSLATE_NOOP("MessageDlg", "&No"), mrNo},
    {mbOK, QT_TRANSLATE_NOOP("MessageDlg", "OK"), mrOk},
    {mbCancel, QT_TRANSLATE_NOOP("MessageDlg", "Cancel"), mrCancel},
};

// QMessageBox with two changes: the close box reports itself, and the box is centred on the
// screen rather than over whichever window happens to be active.
class Box : public QMessageBox {
public:
    bool closedByCloseBox = false;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        QMessageBox::closeEvent(event);
        closedByCloseBox = event->isAccepted();
    }

    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);  // sizes the box
        QScreen* screen = QGuiApplication::primaryScreen();
        if (const QWidget* active = QApplication::activeWindow())
            screen = active->screen();
        if (screen) {
            QRect frame = frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
    }
};

ModalResult Show(const QString& caption, QMessageBox::Icon icon, const QString& text,
                 unsigned buttons)
{
    Box box;
    // A title bar with the close box only: nothing to minimise or maximise.
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    box.setWindowTitle(caption);
    box.setIcon(icon);
    box.setTextFormat(Qt::PlainText);
    box.setText(EscapedLines(DisplayLines(text)));

    // One role for every button keeps them in the order they are added, whatever order the
    // platform's button layout gives the roles.
    QList<QPair<QPushButton*, ModalResult>> added;
    QPushButton* yes = nullptr;
    QPushButton* no = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
    for (const ButtonInfo& info : kButtons) {
        if (!(buttons & info.flag))
            continue;
        QPushButton* button = box.addButton(QCoreApplication::translate("MessageDlg", info.caption),
                                            QMessageBox::ActionRole);
        added.append({button, info.result});
        switch (info.flag) {
        case mbYes:
            yes = button;
            break;
        case mbNo:
            no = button;
            break;
        case mbOK:
            ok = button;
            break;
        case mbCancel:
            cancel = button;
            break;
        }
    }
    if (added.isEmpty()) {
        ok =
            box.addButton(QCoreApplication::translate("MessageDlg", "OK"), QMessageBox::ActionRole);
        added.append({ok, mrOk});
    }
    if (auto* row = box.findChild<QDialogButtonBox*>()) {
        row->setCenterButtons(true);
        // The row spans the box, so its least width makes the box wide enough for its caption.
        const QMargins margins = box.layout() ? box.layout()->contentsMargins() : QMargins();
        row->setMinimumWidth(CaptionRoom(caption) - margins.left() - margins.right());
    }

    QPushButton* defaultButton = ok ? ok : yes ? yes : added.first().first;
    box.setDefaultButton(defaultButton);
    defaultButton->setFocus();
    box.setEscapeButton(cancel ? cancel : no ? no : ok);

    box.exec();
    if (box.closedByCloseBox)
        return mrCancel;
    for (const auto& [button, result] : added) {
        if (box.clickedButton() == button)
            return result;
    }
    return mrCancel;
}

}  // namespace

int CaptionRoom(const QString& caption)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(caption) + 2 * 3 * 2 * metrics.height();
}

QString DisplayLines(const QString& text)
{
    QString lines = text;
    lines.replace(u"\r\n"_s, u"\n"_s);
    lines.replace(u'\r', u'\n');
    return lines;
}

ModalResult MessageDlg(const QString& text, MsgDlgType type, unsigned buttons)
{
    if (type == MsgDlgType::Confirmation)
        return Show(QCoreApplication::translate("MessageDlg", "Confirm"), QMessageBox::Question,
                    text, buttons);
    return Show(QCoreApplication::translate("MessageDlg", "Information"), QMessageBox::Information,
                text, buttons);
}

void ErrorBox(const QString& text)
{
    Show(QString::fromUtf8(kApplicationTitle), QMessageBox::Critical, text, mbOK);
}

}  // namespace zelmarith
