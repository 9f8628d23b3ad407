// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application object: the title, the main window, and the event loop's last line of
// defence against errors escaping a handler.
#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <QString>

namespace zelmarith {

// The application title: the name the desktop shows for the program, and the caption of the
// box that reports an escaped error.
inline constexpr char kApplicationTitle[] = "Zelmarith";

// The desktop's name for the program: the desktop entry and the icon are named after it.
inline constexpr char kDesktopId[] = "io.github.zelmarith.Zelmarith";

// The message as the error box shows it: a full stop is appended when the last character
// sorts after "." (so letters and digits get one, "!" and "." do not); an empty message stays
// empty.
QString WithFullStop(const QString& message);

class ZelmarithApplication : public QApplication {
    Q_OBJECT
public:
    ZelmarithApplication(int& argc, char** argv);

    // Closing this window, in any way, ends the event loop, whatever other windows are open.
    // Its icon name becomes the application title.
    void setMainWindow(QWidget* window);
    QWidget* mainWindow() const { return mainWindow_; }

    // Delivers the event; an error escaping the handler is reported in a box and the loop goes on.
    bool notify(QObject* receiver, QEvent* event) override;

private:
    QPointer<QWidget> mainWindow_;
};

}  // namespace zelmarith
