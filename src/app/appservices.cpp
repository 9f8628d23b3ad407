// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/appservices.h"

#include <QEvent>
#include <QTimer>
#include <functional>
#include <utility>

#include "app/appicon.h"
#include "app/mainmenu.h"
#include "app/zelmarithapp.h"
#include "filters/tpagesdlg1.h"
#include "mainwindow/tform1.h"
#include "check/checkwindowcontroller.h"

namespace zelmarith {

namespace {

// Calls `then` once, from the event loop, after `window` has been painted for the first time.
void AfterFirstPaint(QWidget* window, std::function<void()> then)
{
    class FirstPaint : public QObject {
    public:
        FirstPaint(QWidget* window, std::function<void()> then)
            : QObject(window), then_(std::move(then))
        {
            window->installEventFilter(this);
        }
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Paint && then_) {
                watched->removeEventFilter(this);
                QTimer::singleShot(0, parent(), std::exchange(then_, {}));
                deleteLater();
            }
            return false;
        }

    private:
        std::function<void()> then_;
    };
    new FirstPaint(window, std::move(then));
}

}  // namespace

AppServices::AppServices(ZelmarithApplication* app, Filters filters)
    : form_(std::make_unique<TForm1>())
{
    menu_ = MainMenu::install(*form_, this);
    Form1 = form_.get();
    if (app)
        app->setMainWindow(form_.get());
    form_->setWindowIcon(ApplicationIcon());
    form_->show();

    if (filters == Filters::AtStart) {
        this->filters();
    } else {
        AfterFirstPaint(form_.get(), [this] { this->filters(); });
        // A window that is not painted at once (started minimised) gets its dialog all the same.
        QTimer::singleShot(1000, form_.get(), [this] { this->filters(); });
    }
    // The check window itself, with its plotting library, is made when first shown.
    check_ = MakeCheckWindowController(*form_);
}

AppServices::~AppServices()
{
    check_.reset();
    PagesDlg1 = nullptr;
    filters_.reset();
    Form1 = nullptr;
    form_.reset();
}

TPagesDlg1& AppServices::filters()
{
    if (!filters_) {
        filters_ = std::make_unique<TPagesDlg1>();
        PagesDlg1 = filters_.get();
    }
    return *filters_;
}

std::unique_ptr<CheckWindowController> MakeCheckWindowController(TForm1& form)
{
    auto check = std::make_unique<CheckWindowController>(&form, [&form] { return form.lastRun(); });
    QObject::connect(&form, &TForm1::outermostRunEnded, check.get(),
                     &CheckWindowController::outermostRunEnded);
    return check;
}

}  // namespace zelmarith
