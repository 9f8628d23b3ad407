// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/zelmarithapp.h"

#include <QEvent>
#include <QSessionManager>
#include <cstdint>
#include <exception>
#ifdef ZELMARITH_HAVE_XCB
#include <xcb/xcb.h>
#endif

#include "app/language.h"
#include "app/messagedlg.h"
#include "arith/errors.h"
#include "text/messages.h"

using namespace Qt::StringLiterals;

namespace zelmarith {

namespace {

// Qt sets the window's icon name in the newer property (_NET_WM_ICON_NAME) only; older
// taskbars and pagers read the ICCCM one, WM_ICON_NAME, in Latin-1.
void SetX11IconName(QWidget* window, const QString& name)
{
#ifdef ZELMARITH_HAVE_XCB
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    const QByteArray latin1 = name.toLatin1();
    xcb_change_property(x11->connection(), XCB_PROP_MODE_REPLACE,
                        static_cast<xcb_window_t>(window->winId()), XCB_ATOM_WM_ICON_NAME,
                        XCB_ATOM_STRING, 8, static_cast<std::uint32_t>(latin1.size()),
                        latin1.constData());
    xcb_flush(x11->connection());
#else
    (void)window;
    (void)name;
#endif
}

}  // namespace

QString WithFullStop(const QString& message)
{
    if (!message.isEmpty() && message.back() > u'.')
        return message + u'.';
    return message;
}

ZelmarithApplication::ZelmarithApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QString::fromUtf8(kApplicationTitle));
    setDesktopFileName(QString::fromUtf8(kDesktopId));
    // No display name: on X11 Qt would append it to every window title.

    // Ukrainian, the program's own language, with Qt's own texts (the file and print dialogs,
    // the fields' context menus) in it, whatever the desktop's; the program itself may then
    // choose another (main.cpp).
    SetLanguage(Language::Ukrainian);

    // Designs are saved only when the user asks, so the session may end at once, and there is
    // nothing to restore.
    connect(
        this, &QGuiApplication::commitDataRequest, this, [](QSessionManager&) {},
        Qt::DirectConnection);
    connect(
        this, &QGuiApplication::saveStateRequest, this,
        [](QSessionManager& manager) { manager.setRestartHint(QSessionManager::RestartNever); },
        Qt::DirectConnection);
}

void ZelmarithApplication::setMainWindow(QWidget* window)
{
    mainWindow_ = window;
    // Taskbars that label a window with its icon name show the application title.
    if (window) {
        window->setWindowIconText(QString::fromUtf8(kApplicationTitle));
        SetX11IconName(window, QString::fromUtf8(kApplicationTitle));
    }
}

bool ZelmarithApplication::notify(QObject* receiver, QEvent* event)
{
    // The receiver may be gone when the handler returns: decide before delivering.
    const bool closingMainWindow = event->type() == QEvent::Close && receiver &&
                                   receiver == static_cast<QObject*>(mainWindow_.data());
    try {
        const bool handled = QApplication::notify(receiver, event);
        if (closingMainWindow && event->isAccepted())
            quit();
        return handled;
    } catch (const Exception& error) {
        ErrorBox(WithFullStop(text::CalcFailureText(error.failure())));
        return true;
    } catch (const std::exception& error) {
        ErrorBox(WithFullStop(QString::fromUtf8(error.what())));
        return true;
    }
}

}  // namespace zelmarith
