// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/checkwindowcontroller.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QKeyEvent>
#include <QTimer>
#include <QMessageBox>
#include <QWidget>
#include <utility>

#include "numfield/numfield.h"
#include "schematic/schematic.h"
#include "check/checkwindowloader.h"
#include "check/partspage.h"
#include "check/shownschematic.h"
#include "widgets/filewriter.h"
#include "widgets/outsidetext.h"

using namespace Qt::StringLiterals;

CheckWindowController::CheckWindowController(QWidget* mainWindow, LatestRun latestRun,
                                             QObject* parent)
    : QObject(parent),
      mainWindow_(mainWindow),
      latestRun_(std::move(latestRun)),
      supply_(new zelmarith::SupplyPresenter(
          {[this] { return isShown(); }, [this] { return shownAsBuilt(); },
           [this] { return checks_.design(); }, [this] { return parts_.asBuilt().has_value(); }},
          this)),
      exporter_([this] { return designShown(); }, [this] { return schematicToSave(); }),
      ngspice_(std::make_unique<zelmarith::NgspiceCheck>([this] { return designShown(); }))
{
    connect(ngspice_.get(), &zelmarith::NgspiceCheck::ended, this,
            &CheckWindowController::ngspiceEnded);
    burst_ = new QTimer(this);
    burst_->setSingleShot(true);
    burst_->setInterval(0);
    connect(burst_, &QTimer::timeout, this, [this] {
        if (stale_ && isShown())
            checkCurrentState();
    });
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

CheckWindowController::~CheckWindowController()
{
    // A run under way ends with its group, and its folder goes, without a signal.
    ngspice_.reset();
    // The window sends events to the filters while it is being destroyed (the application's
    // too: a change of the active window); by then neither it nor this controller is whole
    // enough to be asked anything, so both filters go before the window does.
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
    if (view_)
        view_->widget()->removeEventFilter(this);
}

QWidget* CheckWindowController::window() const { return view_ ? view_->widget() : nullptr; }

bool CheckWindowController::isShown() const
{
    QWidget* w = window();
    return w && w->isVisible() && !w->isMinimized();
}

void CheckWindowController::makeView(QString* error)
{
    view_ = zelmarith::CreateCheckWindow(error);
    if (!view_)
        return;
    view_->widget()->installEventFilter(this);
    QStringList diodes;
    for (const zelmarith::DiodePart& d : zelmarith::BuiltInDiodes())
        diodes << QString::fromLatin1(d.name);
    zelmarith::PartsPageHandlers handlers;
    handlers.changed = [this](const zelmarith::PartsTexts& t) { partsChanged(t); };
    handlers.suggest = [this] { suggestParts(); };
    handlers.plotsAsBuilt = [this](bool asBuilt) { plotsChoiceChanged(asBuilt); };
    view_->setUpParts(diodes, std::move(handlers));
    view_->setPartsTexts(parts_.texts());
    supply_->setUp(
        view_.get(), [this](const zelmarith::SupplyPageTexts& t) { supplyChanged(t); },
        [this] { suggestParts(); });
    view_->setUpMains([this](const QStringList& t) { mainsChanged(t); });
    readMains();
    ngspice_->setView(view_.get());
}

bool CheckWindowController::showFromMenu()
{
    QString error;
    if (show(&error))
        return true;
    zelmarith::WarnPlain(mainWindow_,
                         QCoreApplication::translate("CheckWindowController", "Моделювання"),
                         QCoreApplication::translate("CheckWindowController",
                                                     "Вікно моделювання не завантажилось: ") +
                             error);
    return false;
}

bool CheckWindowController::show(QString* error)
{
    if (!view_) {
        makeView(error);
        if (!view_)
            return false;
        view_->widget()->installEventFilter(this);
        QWidget* window = view_->widget();
        view_->setSpiceCommands(
            {[this, window] { exportNetlistAsked(window); }, [this] { ngspiceButton(); }});
        view_->setFileCommands({[](const QString& path, const QByteArray& bytes) {
                                    return zelmarith::WriteFileOrSay(path, bytes);
                                },
                                [this](const QString& path) {
                                    QString error;
                                    exportSchematic(path, &error);
                                    return error;
                                }});
    }
    ngspice_->updateState();
    QWidget* w = view_->widget();
    const bool first = !placement_.placed();
    if (first)
        placement_.placeFirst(w, mainWindow_);
    if (w->isMinimized())
        w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    w->show();
    w->raise();
    w->activateWindow();
    if (stale_)
        checkCurrentState();
    // Again with what it shows: the figures and the plots widen what the content needs.
    if (first)
        placement_.place(w, mainWindow_);
    return true;
}

bool CheckWindowController::eventFilter(QObject* watched, QEvent* event)
{
    // A change of language: the window takes its own texts first, then everything it shows
    // is worded again from the same run, entries and parts.
    // (The filter sees the event it sends as well: it watches the whole application.)
    if (event->type() == QEvent::LanguageChange && watched == window() && !changingLanguage_) {
        changingLanguage_ = true;
        QCoreApplication::sendEvent(watched, event);
        changingLanguage_ = false;
        languageChanged();
        return true;
    }
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        const unsigned long time = static_cast<QKeyEvent*>(event)->timestamp();
        if (time != 0 && time != lastKeyTime_) {
            keyInterval_ = lastKeyTime_ != 0 && time > lastKeyTime_ ? time - lastKeyTime_ : 0;
            lastKeyTime_ = time;
        }
    }
    // Framed by then: mapped, and made active by the window manager.
    if ((event->type() == QEvent::Move || event->type() == QEvent::Resize ||
         event->type() == QEvent::ActivationChange) &&
        watched == window())
        placement_.framed(window());
    // Restored from a minimised state: check what happened while it was minimised.
    if (event->type() == QEvent::WindowStateChange && watched == window() && stale_ && isShown())
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (stale_ && isShown())
                    checkCurrentState();
            },
            Qt::QueuedConnection);
    return QObject::eventFilter(watched, event);
}

void CheckWindowController::languageChanged()
{
    ngspice_->languageChanged();
    supply_->showMountings();
    if (!isShown()) {
        stale_ = true;  // worded again when shown
        return;
    }
    if (checks_.run())
        check(*checks_.run());
    else
        checkCurrentState();
    presentCharacteristic();
}

// ---- The check: run -> simulation -> as built -> what the views show ----

void CheckWindowController::outermostRunEnded(const zelmarith::RunRecord& run)
{
    stale_ = true;
    if (!isShown())
        return;  // hidden: a keystroke costs what it did without the check
    // A burst: checked once it pauses for a turn of the event loop.
    if (keyInterval_ > 0 && qint64(keyInterval_) < lastCheckMs_) {
        keyInterval_ = 0;
        burst_->start();
        return;
    }
    burst_->stop();
    check(run);
}

void CheckWindowController::checkCurrentState()
{
    const std::optional<zelmarith::RunRecord> run = latestRun_ ? latestRun_() : std::nullopt;
    if (run)
        check(*run);
    else {
        checks_.noRun();
        present();
    }
}

void CheckWindowController::check(const zelmarith::RunRecord& run)
{
    QElapsedTimer took;
    took.start();
    checks_.check(run);
    parts_.runChecked(checks_.design());
    present();
    lastCheckMs_ = took.elapsed();
}

void CheckWindowController::present()
{
    stale_ = false;
    checkParts();
    if (!view_)
        return;
    presentPlots();
}

std::optional<zelmarith::CheckDesign> CheckWindowController::latestDesign() const
{
    const std::optional<zelmarith::RunRecord> run = latestRun_ ? latestRun_() : std::nullopt;
    if (!run || run->failed())
        return std::nullopt;
    return zelmarith::CheckDesignOf(*run);
}

void CheckWindowController::checkParts()
{
    const bool waveforms = view_ && view_->plotsAsBuilt();
    const zelmarith::SupplyInput supply = parts_.check(
        checks_.design(), checks_.comparison(), supply_->texts(), waveforms, checks_.mains());
    if (view_)
        view_->presentParts(parts_.page());
    supply_->present(supply);
}

void CheckWindowController::presentPlots()
{
    if (!view_)
        return;
    ngspice_->designMayHaveChanged();
    // The schematic follows the parts as the plots do.
    const zelmarith::SchematicValues schematic = schematicShown();
    view_->presentSchematic(zelmarith::SchematicPicture(schematic),
                            zelmarith::DescribeSchematic(schematic));
    const std::optional<zelmarith::AsBuiltDesign>& built = parts_.asBuilt();
    if (!view_->plotsAsBuilt() || !built || built->asBuilt.check.waveforms.timeMs.empty()) {
        view_->present(checks_.comparison());
        return;
    }
    zelmarith::SimulationComparison shown = checks_.comparison();
    shown.waveforms = built->asBuilt.check.waveforms;
    shown.meanOutput = built->asBuilt.check.figures.U0;
    view_->present(shown);
}

zelmarith::SchematicValues CheckWindowController::schematicShown() const
{
    const std::optional<zelmarith::AsBuiltDesign>& built = parts_.asBuilt();
    return zelmarith::ShownSchematic(checks_.circuit(), checks_.design(), checks_.comparison(),
                                     built ? &*built : nullptr);
}

std::optional<zelmarith::AsBuiltDesign> CheckWindowController::shownAsBuilt() const
{
    if (!isShown() || stale_)
        return std::nullopt;
    return parts_.asBuilt();
}

// ---- The parts page and the regulator tab ----

void CheckWindowController::partsOrSupplySet()
{
    if (isShown() && !stale_) {
        checkParts();
        presentPlots();
    } else
        stale_ = true;  // checked when shown
}

void CheckWindowController::setPartsTexts(const zelmarith::PartsTexts& texts)
{
    parts_.setTexts(texts);
    if (view_)
        view_->setPartsTexts(parts_.texts());
    partsOrSupplySet();
}

void CheckWindowController::setRegulatorTexts(const zelmarith::RegulatorTexts& texts)
{
    supply_->setTexts(texts);
    partsOrSupplySet();
}

void CheckWindowController::readMains()
{
    const char sep = zelmarith::DecimalSeparator();
    const zelmarith::MainsReading reading = zelmarith::ReadMains(mains_, sep);
    checks_.setMains(reading);
    if (!view_)
        return;
    QStringList texts;
    for (const std::string& t : mains_.texts)
        texts << QString::fromStdString(t);
    view_->setMainsTexts(texts);
    view_->presentMainsError(reading.fault ? zelmarith::MainsFaultMessage(*reading.fault, sep)
                                           : QString());
}

void CheckWindowController::setMainsTexts(const zelmarith::MainsTexts& texts)
{
    mains_ = texts;
    readMains();
    // Every corner changes, the check's too: checked with the next run, or when shown.
    stale_ = true;
}

void CheckWindowController::mainsChanged(const QStringList& page)
{
    for (int i = 0; i < zelmarith::kMainsEntryCount && i < page.size(); ++i)
        mains_.texts[std::size_t(i)] = page[i].toStdString();
    readMains();
    stale_ = true;
    if (!isShown())
        return;  // hidden: nothing runs
    if (checks_.run())
        check(*checks_.run());
    else
        checkCurrentState();
}

void CheckWindowController::partsChanged(const zelmarith::PartsTexts& page)
{
    if (parts_.pageChanged(page) && view_)
        view_->setPartsTexts(parts_.texts());
    if (!isShown())
        return;  // hidden: nothing runs
    checkParts();
    presentPlots();
}

void CheckWindowController::plotsChoiceChanged(bool)
{
    if (!isShown())
        return;
    checkParts();
    presentPlots();
}

void CheckWindowController::supplyChanged(const zelmarith::SupplyPageTexts& page)
{
    supply_->pageChanged(page);
    if (!isShown())
        return;  // hidden: nothing runs
    checkParts();
    presentPlots();
}

bool CheckWindowController::suggestFromMenu()
{
    if (!showFromMenu())
        return false;
    view_->showPartsPage();
    suggestParts();
    return true;
}

bool CheckWindowController::suggestParts()
{
    if (parts_.suggest(checks_.design(), checks_.comparison(), supply_->texts(), checks_.mains()) ==
        zelmarith::PartsPresenter::Suggested::Refused) {
        checkParts();
        return false;
    }
    if (view_)
        view_->setPartsTexts(parts_.texts());
    checkParts();
    presentPlots();
    return true;
}

// ---- The files and ngspice: the design shown ----

std::optional<zelmarith::NetlistDesign> CheckWindowController::designShown() const
{
    // The run the window shows while it is current, else the latest (the window hidden).
    const std::optional<zelmarith::CheckDesign> design =
        stale_ || !checks_.run() ? latestDesign() : checks_.design();
    if (!design)
        return std::nullopt;
    // With the parts page complete, the design as built.
    const std::optional<zelmarith::AsBuiltDesign> built = shownAsBuilt();
    return zelmarith::NetlistDesignOf(*design, built ? &*built : nullptr, checks_.mains().mains);
}

std::optional<zelmarith::SchematicValues> CheckWindowController::schematicToSave() const
{
    // The window's own while it is current, else that of the latest run, as the netlist.
    if (isShown() && !stale_)
        return schematicShown();
    const std::optional<zelmarith::CheckDesign> design = latestDesign();
    if (!design)
        return std::nullopt;
    return zelmarith::SchematicValuesOf(*design, zelmarith::DecimalSeparator());
}
