#include "app/zelmarithapp.h"

#include <QEvent>
#include <QSessionManager>
#include <exception>

#include "app/messagedlg.h"

namespace zelmarith {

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

    // Nothing is ever saved, so the session may end at once, and there is nothing to restore.
    connect(this, &QGuiApplication::commitDataRequest, this, [](QSessionManager&) {},
            Qt::DirectConnection);
    connect(this, &QGuiApplication::saveStateRequest, this,
            [](QSessionManager& manager) { manager.setRestartHint(QSessionManager::RestartNever); },
            Qt::DirectConnection);
}

void ZelmarithApplication::setMainWindow(QWidget* window)
{
    mainWindow_ = window;
    // Taskbars that label a window with its icon name show the application title.
    if (window)
        window->setWindowIconText(QString::fromUtf8(kApplicationTitle));
}

bool ZelmarithApplication::notify(QObject* receiver, QEvent* event)
{
    // The receiver may be gone when the handler returns: decide before delivering.
    const bool closingMainWindow =
        event->type() == QEvent::Close && receiver && receiver == static_cast<QObject*>(mainWindow_.data());
    try {
        const bool handled = QApplication::notify(receiver, event);
        if (closingMainWindow && event->isAccepted())
            quit();
        return handled;
    } catch (const std::exception& error) {
        ErrorBox(WithFullStop(QString::fromUtf8(error.what())));
        return true;
    }
}

}  // namespace zelmarith
