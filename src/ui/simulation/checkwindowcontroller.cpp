// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulation/checkwindowcontroller.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "numfield/numfield.h"
#include "schematic/schematic.h"
#include "simulation/checkwindowloader.h"
#include "simulation/partspage.h"
#include "widgets/placement.h"

using namespace Qt::StringLiterals;

namespace {

// Points of the plots per period: a smooth curve at the plots' width of some 300 pixels.
constexpr int kSamplesPerPeriod = 200;

// The schematic of the check shown: the circuit of the run checked with its circuit model when
// the check has figures; otherwise the circuit alone (of the last run, or the bridge that a new
// window shows before any run), the check's own line saying why there are no values.
zelmarith::SchematicValues SchematicFor(const std::optional<zelmarith::RunRecord>& run,
                                        const zelmarith::SimulationComparison& check)
{
    using State = zelmarith::SimulationComparison::State;
    const char separator = zelmarith::DecimalSeparator();
    if (check.state == State::Checked && run)
        return zelmarith::SchematicValuesOf(zelmarith::DesignToSimulateFromRun(*run), separator);
    zelmarith::SchematicValues values;
    values.circuit = run ? run->circuit : zelmarith::Circuit::Bridge;
    values.separator = separator;
    values.note = check.state == State::OutsideModel
                      ? u"Значень немає: схема з такими величинами не існує"_s
                      : u"Значень немає: немає вдалого розрахунку"_s;
    return values;
}

}  // namespace

CheckWindowController::CheckWindowController(QWidget* mainWindow, LatestRun latestRun,
                                             QObject* parent)
    : QObject(parent), mainWindow_(mainWindow), latestRun_(std::move(latestRun))
{
}

CheckWindowController::~CheckWindowController()
{
    // The window sends events to its filter while it is being destroyed; by then it is no
    // longer a whole view to be asked anything.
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
    handlers.changed = [this](const zelmarith::PartsPageTexts& t) { partsChanged(t); };
    handlers.suggest = [this] { suggestParts(); };
    handlers.plotsAsBuilt = [this](bool asBuilt) { plotsChoiceChanged(asBuilt); };
    view_->setUpParts(diodes, std::move(handlers));
    view_->setPartsTexts(zelmarith::ToPageTexts(partsTexts_));
}

bool CheckWindowController::showFromMenu()
{
    if (!view_) {
        QString error;
        makeView(&error);
        if (!view_) {
            QMessageBox::warning(mainWindow_, u"Моделювання"_s,
                                 u"Вікно моделювання не завантажилось: "_s + error);
            return false;
        }
    }
    QWidget* w = view_->widget();
    if (!placed_) {
        placed_ = true;
        placeBeside();
    }
    if (w->isMinimized())
        w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    w->show();
    w->raise();
    w->activateWindow();
    if (stale_)
        checkCurrentState();
    return true;
}

// Right of the main window if it fits on its monitor, else left of it, else as far right as
// the monitor allows; the top edges level.
void CheckWindowController::placeBeside()
{
    QWidget* w = view_->widget();
    QScreen* screen =
        mainWindow_->screen() ? mainWindow_->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect monitor = screen->availableGeometry();
    const QRect main = mainWindow_->frameGeometry();
    // The frame of a window never shown is not known yet; the main window's is the estimate.
    const QMargins frame(mainWindow_->geometry().left() - main.left(),
                         mainWindow_->geometry().top() - main.top(),
                         main.right() - mainWindow_->geometry().right(),
                         main.bottom() - mainWindow_->geometry().bottom());
    const QSize outer = w->size().grownBy(frame);
    int x = main.right() + 1;
    if (x + outer.width() > monitor.right() + 1 && main.left() - outer.width() >= monitor.left())
        x = main.left() - outer.width();
    const QPoint relative(x - monitor.left(), main.top() - monitor.top());
    w->move(zelmarith::PlaceOnMonitor(monitor, relative, outer));
}

bool CheckWindowController::eventFilter(QObject* watched, QEvent* event)
{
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

void CheckWindowController::outermostRunEnded(const zelmarith::RunRecord& run)
{
    stale_ = true;
    if (!isShown())
        return;  // hidden: a keystroke costs what it did without the check
    check(run);
}

void CheckWindowController::checkCurrentState()
{
    const std::optional<zelmarith::RunRecord> run = latestRun_ ? latestRun_() : std::nullopt;
    if (run)
        check(*run);
    else {
        checkedRun_.reset();
        present(zelmarith::NoRunComparison());
    }
}

void CheckWindowController::check(const zelmarith::RunRecord& run)
{
    checkedRun_ = run;
    if (run.failed()) {
        present(zelmarith::FailedRunComparison(QString::fromStdString(run.failure)));
        return;
    }
    // From the run's own record, not from the rounded texts of the fields.
    ++simulations_;
    present(zelmarith::CompareWithSimulation(zelmarith::DesignToSimulateFromRun(run),
                                             zelmarith::DecimalSeparator(), kSamplesPerPeriod));
}

void CheckWindowController::present(zelmarith::SimulationComparison check)
{
    check_ = std::move(check);
    stale_ = false;
    checkParts();
    if (!view_)
        return;
    presentPlots();
}

zelmarith::SchematicValues CheckWindowController::schematicShown() const
{
    zelmarith::SchematicValues values = SchematicFor(checkedRun_, check_);
    // With the parts complete the circuit is drawn as built: the transformer by its nameplate,
    // the capacitor with its rating, the diode by its name.
    if (values.hasValues && asBuilt_) {
        const zelmarith::Parts& parts = asBuilt_->parts;
        const zelmarith::SimulationParameters& p = asBuilt_->asBuilt.parameters;
        values.U2hh = p.U2hh;
        values.Rtr = p.Rtr;
        values.DUpr = p.DUpr;
        values.C0uF = p.C0uF;
        values.transformer = zelmarith::Nameplate{parts.U2n, parts.S, parts.reg};
        values.capacitorVoltage = parts.UC;
        values.diodeName = QString::fromStdString(asBuilt_->diode);
    }
    return values;
}

// ---- The parts page ----

namespace {

QString PartsStatus(const std::optional<zelmarith::RunRecord>& run,
                    const zelmarith::SimulationComparison& check)
{
    using State = zelmarith::SimulationComparison::State;
    if (!run || check.state == State::NoRun || check.state == State::RunFailed)
        return u"Немає вдалого розрахунку: немає схеми, яку зібрати з деталей."_s;
    if (check.state == State::OutsideModel)
        return u"Схема розрахунку поза моделлю: зібрати її з деталей неможливо."_s;
    return QString();
}

}  // namespace

std::optional<zelmarith::AsBuiltDesign> CheckWindowController::shownAsBuilt() const
{
    if (!isShown() || stale_)
        return std::nullopt;
    return asBuilt_;
}

void CheckWindowController::setPartsTexts(const zelmarith::PartsTexts& texts)
{
    partsTexts_ = texts;
    if (view_)
        view_->setPartsTexts(zelmarith::ToPageTexts(partsTexts_));
    if (isShown() && !stale_) {
        checkParts();
        presentPlots();
    } else
        stale_ = true;  // checked when shown
}

void CheckWindowController::partsChanged(const zelmarith::PartsPageTexts& page)
{
    zelmarith::PartsTexts texts = zelmarith::FromPageTexts(page);
    const bool picked = !texts.diode.empty() && texts.diode != partsTexts_.diode;
    if (picked) {
        if (const zelmarith::DiodePart* d = zelmarith::FindDiode(texts.diode))
            zelmarith::PutDiode(texts, *d, zelmarith::DecimalSeparator());
    }
    partsTexts_ = std::move(texts);
    if (picked && view_)
        view_->setPartsTexts(zelmarith::ToPageTexts(partsTexts_));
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

void CheckWindowController::checkParts()
{
    const char sep = zelmarith::DecimalSeparator();
    asBuilt_.reset();
    zelmarith::PartsPagePresentation page;
    page.candidates = candidates_;
    page.suggestionNote = suggestionNote_;
    page.status = PartsStatus(checkedRun_, check_);
    if (page.status.isEmpty()) {
        const zelmarith::PartsReading reading = zelmarith::ReadParts(partsTexts_, sep);
        if (!reading.ok)
            page.error = QString::fromStdString(reading.error.message);
        else {
            const bool waveforms = view_ && view_->plotsAsBuilt();
            ++asBuiltChecks_;
            zelmarith::AsBuilt built =
                zelmarith::BuildAsBuilt(checkedRun_->circuit, zelmarith::RunDesignOf(*checkedRun_),
                                        reading.parts, sep, waveforms ? kSamplesPerPeriod : 0);
            if (!built.ok)
                page.error = QString::fromStdString(built.error.message);
            else {
                const zelmarith::DesignToSimulate in =
                    zelmarith::DesignToSimulateFromRun(*checkedRun_);
                page.figures = zelmarith::AsBuiltRows(in, check_, built, sep);
                page.ratings = zelmarith::RatingRows(built, sep);
                asBuilt_ = zelmarith::AsBuiltDesign{checkedRun_->circuit, reading.parts,
                                                    partsTexts_.diode, std::move(built)};
            }
        }
    }
    partsPage_ = std::move(page);
    if (view_)
        view_->presentParts(partsPage_);
}

// The plots of the run's design, or of the design as built when chosen and complete.
void CheckWindowController::presentPlots()
{
    if (!view_)
        return;
    // The schematic follows the parts as the plots do.
    const zelmarith::SchematicValues schematic = schematicShown();
    view_->presentSchematic(zelmarith::SchematicPicture(schematic),
                            zelmarith::DescribeSchematic(schematic));
    if (!view_->plotsAsBuilt() || !asBuilt_ || asBuilt_->asBuilt.check.waveforms.timeMs.empty()) {
        view_->present(check_);
        return;
    }
    zelmarith::SimulationComparison shown = check_;
    shown.waveforms = asBuilt_->asBuilt.check.waveforms;
    shown.meanOutput = asBuilt_->asBuilt.check.figures.U0;
    view_->present(shown);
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
    const char sep = zelmarith::DecimalSeparator();
    auto refuse = [&](const QString& why) {
        suggestionNote_ = why;
        candidates_.clear();
        checkParts();
        return false;
    };
    if (const QString status = PartsStatus(checkedRun_, check_); !status.isEmpty())
        return refuse(u"Підібрати деталі неможливо: "_s + status);
    // The entered regulation and margin, read by themselves: the rest may be still empty.
    zelmarith::PartsTexts probe = zelmarith::DefaultPartsTexts();
    for (zelmarith::PartsEntry e :
         {zelmarith::PartsEntry::U2n, zelmarith::PartsEntry::S, zelmarith::PartsEntry::C,
          zelmarith::PartsEntry::UC, zelmarith::PartsEntry::VRRM, zelmarith::PartsEntry::IFAV,
          zelmarith::PartsEntry::IFSM})
        probe[e] = "1";
    probe[zelmarith::PartsEntry::Reg] = partsTexts_[zelmarith::PartsEntry::Reg];
    probe[zelmarith::PartsEntry::Margin] = partsTexts_[zelmarith::PartsEntry::Margin];
    const zelmarith::PartsReading entered = zelmarith::ReadParts(probe, sep);
    if (!entered.ok)
        return refuse(u"Підібрати деталі неможливо: "_s +
                      QString::fromStdString(entered.error.message));
    const zelmarith::RunDesign run = zelmarith::RunDesignOf(*checkedRun_);
    const zelmarith::Suggestion s = zelmarith::SuggestParts(
        checkedRun_->circuit, run, entered.parts.reg, entered.parts.margin, {run.DUpr, 0}, sep);
    if (s.status != zelmarith::Suggestion::Status::Made)
        return refuse(QString::fromStdString(s.message));
    QStringList notes;
    for (const std::string& note : s.notes)
        notes << QString::fromStdString(note);
    suggestionNote_ = notes.join(u' ');
    candidates_ = zelmarith::CandidateRows(s, sep);
    partsTexts_ = zelmarith::SuggestedTexts(s, partsTexts_, sep);
    if (view_)
        view_->setPartsTexts(zelmarith::ToPageTexts(partsTexts_));
    checkParts();
    presentPlots();
    return true;
}
