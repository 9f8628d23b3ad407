// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulation/checkwindowcontroller.h"

#include <QBuffer>
#include <QDate>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QStandardPaths>
#include <QWidget>
#include <QWindow>
#include <cmath>
#include <utility>

#include "numfield/numfield.h"
#include "schematic/schematic.h"
#include "simulation/checkwindowloader.h"
#include "simulation/ngspicerunner.h"
#include "simulation/partspage.h"
#include "simulation/supplypage.h"
#include "spice/csv.h"
#include "widgets/filewriter.h"
#include "widgets/outsidetext.h"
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

// --- The netlist, the waveforms and ngspice ---

using SpiceRow = zelmarith::CheckWindowView::SpiceRow;
using NgspiceState = zelmarith::CheckWindowView::NgspiceState;

QString NoDesignText() { return u"Немає схеми: немає вдалого розрахунку."_s; }

QString NgspiceMissingText()
{
    return u"ngspice не встановлено: sudo apt install "_s +
           QString::fromLatin1(zelmarith::kNgspicePackage);
}

// A number for a comment line of the netlist: "." whatever the locale, as entered.
std::string InputNumber(double value) { return QString::number(value, 'g', 15).toStdString(); }

// The inputs of the run, one comment line each, in the order of the main window's fields.
std::vector<std::string> InputLines(const zelmarith::RunRecord& run)
{
    const zelmarith::RectifierQuantities& q = run.quantities;
    std::vector<std::string> lines = {
        "U0 = " + InputNumber(q.U0) + " V",
        "I0 = " + InputNumber(zelmarith::EnteredCurrent(q.I0)) + " A",
        "F = " + InputNumber(q.F) + " Hz",
        "DUpr = " + InputNumber(q.DUpr) + " V",
        "Rtr = " + InputNumber(q.Rtr) + " Ohm",
    };
    if (run.given == zelmarith::Given::Ripple)
        lines.push_back("Kp0 = " + InputNumber(q.Kp0) + " (given), C0 = " + InputNumber(q.C0) +
                        " uF");
    else
        lines.push_back("C0 = " + InputNumber(q.C0) + " uF (given), Kp0 = " + InputNumber(q.Kp0));
    return lines;
}

bool SameDesign(const zelmarith::NetlistDesign& a, const zelmarith::NetlistDesign& b)
{
    const zelmarith::SimulationParameters &p = a.p, &q = b.p;
    return a.circuit == b.circuit && a.rT == b.rT && p.U2hh == q.U2hh && p.Rtr == q.Rtr &&
           p.DUpr == q.DUpr && p.C0uF == q.C0uF && p.Rn == q.Rn && p.F == q.F;
}

bool WriteFile(const QString& path, const QByteArray& bytes, QString* error)
{
    const QString failed = zelmarith::WriteFileOrSay(path, bytes);
    if (error)
        *error = failed;
    return failed.isEmpty();
}

bool SameRun(const zelmarith::RunDesign& a, const zelmarith::RunDesign& b)
{
    return a.given == b.given && a.U0 == b.U0 && a.I0 == b.I0 && a.Kp0 == b.Kp0 &&
           a.C0uF == b.C0uF && a.Rn == b.Rn && a.F == b.F && a.DUpr == b.DUpr && a.U2hh == b.U2hh &&
           a.Rtr == b.Rtr;
}

bool WriteFile(const QString& path, const std::string& text, QString* error)
{
    return WriteFile(path, QByteArray::fromStdString(text), error);
}

QString QuantityOfMeasure(std::string_view name)
{
    if (name == "u0")
        return u"U0, В"_s;
    if (name == "ripplepp")
        return u"Розмах пульсацій, В"_s;
    if (name == "diodepeak")
        return u"Im діода, A"_s;
    if (name == "diodemean")
        return u"Isr діода, A"_s;
    if (name == "windingrms")
        return u"I2 обмотки, A"_s;
    if (name == "reversepeak")
        return u"Uobr діода, В"_s;
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

// Six digits: agreement to 1e-3 shows in them.
QString SpiceFigure(double value, char separator)
{
    if (!std::isfinite(value))
        return u"—"_s;
    return QString::fromStdString(zelmarith::FormatGeneral(value, 6, separator));
}

}  // namespace

CheckWindowController::CheckWindowController(QWidget* mainWindow, LatestRun latestRun,
                                             QObject* parent)
    : QObject(parent),
      mainWindow_(mainWindow),
      latestRun_(std::move(latestRun)),
      ngspice_(std::make_unique<zelmarith::NgspiceRunner>())
{
    connect(ngspice_.get(), &zelmarith::NgspiceRunner::ended, this,
            &CheckWindowController::ngspiceFinished);
}

CheckWindowController::~CheckWindowController()
{
    // A run under way ends with its group, and its folder goes, without a signal.
    ngspice_.reset();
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
    handlers.changed = [this](const zelmarith::PartsTexts& t) { partsChanged(t); };
    handlers.suggest = [this] { suggestParts(); };
    handlers.plotsAsBuilt = [this](bool asBuilt) { plotsChoiceChanged(asBuilt); };
    view_->setUpParts(diodes, std::move(handlers));
    view_->setPartsTexts(partsTexts_);
    characteristicTimer_ = new QTimer(this);
    characteristicTimer_->setSingleShot(true);
    characteristicTimer_->setInterval(0);
    connect(characteristicTimer_, &QTimer::timeout, this,
            &CheckWindowController::presentCharacteristic);
    if (zelmarith::SupplyPageView* supply = view_->supplyPage()) {
        zelmarith::SupplyPageHandlers supplyHandlers;
        supplyHandlers.changed = [this](const zelmarith::SupplyPageTexts& t) { supplyChanged(t); };
        supplyHandlers.shown = [this](bool shown) {
            if (shown)
                characteristicTimer_->start();
        };
        supply->setUp(zelmarith::RegulatorNames(), zelmarith::AdjustableRegulatorNames(),
                      QString::fromUtf8(zelmarith::kTypedRegulatorName), std::move(supplyHandlers));
        supply->setTexts(zelmarith::ToSupplyPageTexts(regulatorTexts_));
    }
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
    updateNgspiceState();
    QWidget* w = view_->widget();
    const bool first = !placed_;
    if (first) {
        placed_ = true;
        designedSize_ = w->size();
        placeBeside();
    }
    if (w->isMinimized())
        w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    w->show();
    w->raise();
    w->activateWindow();
    if (stale_)
        checkCurrentState();
    // Again with what it shows: the figures and the plots widen what the content needs.
    if (first)
        placeBeside();
    return true;
}

// Beside the main window on its monitor, within the monitor's available area (PlaceBeside).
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
    // The window as designed where there is room; smaller down to what its content needs,
    // and smaller still on a small monitor, where its content scrolls.
    // Measured as it will be shown: the style and the fonts set the content's sizes.
    w->ensurePolished();
    QSize least = w->minimumSizeHint();
    if (const auto* scroll = w->findChild<QScrollArea*>(u"ScrollWindow"_s);
        scroll && scroll->widget())
        least = scroll->widget()->minimumSizeHint();
    const QRect outer = zelmarith::PlaceBeside(
        monitor, main, designedSize_.expandedTo(least).grownBy(frame), least.grownBy(frame));
    // By the client area: before the window manager has framed it, a move() of the frame
    // puts the client there, and the title bar above it off the screen.
    w->setGeometry(outer.marginsRemoved(frame));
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
    if (suggestedFor_ && (run.failed() || run.circuit != suggestedFor_->first ||
                          !SameRun(zelmarith::RunDesignOf(run), suggestedFor_->second)))
        dropSuggestion();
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
        // The regulator in the load's place, and the fuse on the primary.
        if (const std::optional<zelmarith::Regulator>& g = asBuilt_->supply.regulator)
            values.regulator = zelmarith::SchematicRegulator{QString::fromStdString(g->name),
                                                             g->Uout, asBuilt_->I0, g->R1, g->R2};
        values.fuse = asBuilt_->mains.fuse
                          ? zelmarith::FuseText(*asBuilt_->mains.fuse, values.separator)
                          : u"> 10 A"_s;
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

void CheckWindowController::dropSuggestion()
{
    candidates_.clear();
    suggestionNote_.clear();
    suggestedFor_.reset();
}

void CheckWindowController::setPartsTexts(const zelmarith::PartsTexts& texts)
{
    if (texts != partsTexts_)
        dropSuggestion();
    partsTexts_ = texts;
    if (view_)
        view_->setPartsTexts(partsTexts_);
    if (isShown() && !stale_) {
        checkParts();
        presentPlots();
    } else
        stale_ = true;  // checked when shown
}

void CheckWindowController::partsChanged(const zelmarith::PartsTexts& page)
{
    zelmarith::PartsTexts texts = page;
    const bool picked = !texts.diode.empty() && texts.diode != partsTexts_.diode;
    if (picked) {
        if (const zelmarith::DiodePart* d = zelmarith::FindDiode(texts.diode))
            zelmarith::PutDiode(texts, *d, zelmarith::DecimalSeparator());
    }
    if (texts != partsTexts_)
        dropSuggestion();  // the parts are no longer the suggestion's
    partsTexts_ = std::move(texts);
    if (picked && view_)
        view_->setPartsTexts(partsTexts_);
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
    // The regulator tab's supply; while its entries are bad the parts are checked without it.
    const zelmarith::SupplyReading supply = zelmarith::ReadSupply(regulatorTexts_, sep);
    std::optional<zelmarith::SupplyAsBuilt> supplyBuilt;
    QString supplyStatus = page.status;
    if (page.status.isEmpty()) {
        const zelmarith::PartsReading reading = zelmarith::ReadParts(partsTexts_, sep);
        if (!reading.ok) {
            page.error = zelmarith::Bounded(QString::fromStdString(reading.error.message));
            supplyStatus = u"Деталі не задано повністю (сторінка «Деталі»): "_s + page.error;
        } else {
            const bool waveforms = view_ && view_->plotsAsBuilt();
            ++asBuiltChecks_;
            const zelmarith::Supply used = supply.ok ? supply.supply : zelmarith::Supply{};
            const zelmarith::RunDesign run = zelmarith::RunDesignOf(*checkedRun_);
            supplyBuilt = zelmarith::BuildSupply(checkedRun_->circuit, run, reading.parts, used,
                                                 sep, waveforms ? kSamplesPerPeriod : 0);
            zelmarith::AsBuilt& built = supplyBuilt->asBuilt;
            if (!built.ok)
                page.error = zelmarith::Bounded(QString::fromStdString(built.error.message));
            else {
                const zelmarith::DesignToSimulate in =
                    zelmarith::DesignToSimulateFromRun(*checkedRun_);
                page.figures = zelmarith::AsBuiltRows(in, check_, built, sep);
                page.ratings = zelmarith::RatingRows(built, sep);
                asBuilt_ = zelmarith::AsBuiltDesign{
                    checkedRun_->circuit,   reading.parts,       partsTexts_.diode,  built, used,
                    supplyBuilt->regulator, supplyBuilt->losses, supplyBuilt->mains, run.I0};
            }
        }
    }
    partsPage_ = std::move(page);
    if (view_)
        view_->presentParts(partsPage_);
    presentSupply(supplyStatus, supply, supplyBuilt ? &*supplyBuilt : nullptr);
}

// ---- The regulator tab ----

void CheckWindowController::presentSupply(const QString& status,
                                          const zelmarith::SupplyReading& reading,
                                          const zelmarith::SupplyAsBuilt* built)
{
    supplyPage_ = zelmarith::PresentSupply(status, reading, built, zelmarith::DecimalSeparator());
    zelmarith::SupplyPageView* page = view_ ? view_->supplyPage() : nullptr;
    if (!page)
        return;
    page->present(supplyPage_);
    // The plot follows at the next turn of the event loop, and only while it is in view: a
    // keystroke costs no more for it, and a burst of them computes it once.
    if (page->isInView() && characteristicTimer_)
        characteristicTimer_->start();
}

void CheckWindowController::presentCharacteristic()
{
    zelmarith::SupplyPageView* page = view_ ? view_->supplyPage() : nullptr;
    if (!page || !isShown() || !page->isInView())
        return;
    if (characteristicTimer_)
        characteristicTimer_->stop();
    if (const std::optional<zelmarith::SupplyCharacteristic> shown = characteristicFor()) {
        page->presentCharacteristic(&*shown);
        return;
    }
    zelmarith::SupplyCharacteristic none;
    if (asBuilt_)
        none.line = u"Навантажувальна характеристика: не вибрано стабілізатор."_s;
    page->presentCharacteristic(&none);
}

std::optional<zelmarith::SupplyCharacteristic> CheckWindowController::characteristicFor()
{
    const std::optional<zelmarith::AsBuiltDesign> built = shownAsBuilt();
    if (!built || !built->supply.regulator || !checkedRun_)
        return std::nullopt;
    ++characteristics_;
    const char sep = zelmarith::DecimalSeparator();
    const zelmarith::LoadCharacteristic lc = zelmarith::ComputeLoadCharacteristic(
        built->circuit, zelmarith::RunDesignOf(*checkedRun_), built->parts, built->supply, sep);
    return zelmarith::CharacteristicOf(lc, built->I0, sep);
}

void CheckWindowController::setRegulatorTexts(const zelmarith::RegulatorTexts& texts)
{
    regulatorTexts_ = texts;
    // A part of the table shows its own figures, whatever a file held for them.
    if (const zelmarith::RegulatorPart* part = zelmarith::FindRegulator(texts.regulator))
        zelmarith::PutRegulator(regulatorTexts_, *part, zelmarith::DecimalSeparator());
    if (view_ && view_->supplyPage())
        view_->supplyPage()->setTexts(zelmarith::ToSupplyPageTexts(regulatorTexts_));
    if (isShown() && !stale_) {
        checkParts();
        presentPlots();
    } else
        stale_ = true;  // checked when shown
}

void CheckWindowController::supplyChanged(const zelmarith::SupplyPageTexts& page)
{
    zelmarith::RegulatorTexts texts = zelmarith::FromSupplyPageTexts(page);
    const bool picked = texts.regulator != regulatorTexts_.regulator;
    const zelmarith::RegulatorPart* part =
        picked ? zelmarith::FindRegulator(texts.regulator) : nullptr;
    if (part)
        zelmarith::PutRegulator(texts, *part, zelmarith::DecimalSeparator());
    regulatorTexts_ = std::move(texts);
    if (part && view_ && view_->supplyPage())
        view_->supplyPage()->setTexts(zelmarith::ToSupplyPageTexts(regulatorTexts_));
    if (!isShown())
        return;  // hidden: nothing runs
    checkParts();
    presentPlots();
}

// The plots of the run's design, or of the design as built when chosen and complete.
void CheckWindowController::presentPlots()
{
    if (!view_)
        return;
    // The ngspice figures are of the design they were run on.
    if (ngspiceDesign_) {
        const std::optional<zelmarith::NetlistDesign> shown = designShown();
        if (!shown || !SameDesign(*shown, *ngspiceDesign_)) {
            ngspiceDesign_.reset();
            const std::vector<SpiceRow> none;
            if (ngspice_->running())
                stopNgspice(u"Схема змінилась: перевірку в ngspice зупинено."_s);
            else
                ngspiceLine_.clear();
            showNgspiceLine(ngspiceLine_, !ngspiceLine_.isEmpty(), &none);
        }
    }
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
    suggestedFor_.reset();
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
    // Sized for the regulator chosen on its tab.
    const zelmarith::SupplyReading supply = zelmarith::ReadSupply(regulatorTexts_, sep);
    if (!supply.ok)
        return refuse(u"Підібрати деталі неможливо: "_s +
                      QString::fromStdString(supply.error.message));
    const zelmarith::RunDesign run = zelmarith::RunDesignOf(*checkedRun_);
    const zelmarith::Suggestion s =
        zelmarith::SuggestSupply(checkedRun_->circuit, run, entered.parts.reg, entered.parts.margin,
                                 {run.DUpr, 0}, supply.supply, sep)
            .suggestion;
    if (s.status != zelmarith::Suggestion::Status::Made)
        return refuse(QString::fromStdString(s.message));
    QStringList notes;
    for (const std::string& note : s.notes)
        notes << QString::fromStdString(note);
    suggestionNote_ = notes.join(u' ');
    candidates_ = zelmarith::CandidateRows(s, sep);
    suggestedFor_ = std::pair{checkedRun_->circuit, run};
    partsTexts_ = zelmarith::SuggestedTexts(s, partsTexts_, sep);
    if (view_)
        view_->setPartsTexts(partsTexts_);
    checkParts();
    presentPlots();
    return true;
}

// --- The netlist, the waveforms as CSV and the check by ngspice ---

std::optional<zelmarith::NetlistDesign> CheckWindowController::designShown() const
{
    // The run the window shows while it is current, else the latest (the window hidden).
    std::optional<zelmarith::RunRecord> run = checkedRun_;
    if (stale_ || !run)
        run = latestRun_ ? latestRun_() : std::nullopt;
    if (!run || run->failed())
        return std::nullopt;
    const zelmarith::DesignToSimulate input = zelmarith::DesignToSimulateFromRun(*run);
    zelmarith::NetlistDesign design;
    design.circuit = input.circuit;
    design.p = input.parameters;
    design.rT = 0;  // the run's drop is DUpr alone
    design.inputLines = InputLines(*run);
    // With the parts page complete, the design as built: its winding, capacitor and diode.
    if (const std::optional<zelmarith::AsBuiltDesign> built = shownAsBuilt()) {
        const zelmarith::Parts& parts = built->parts;
        design.p = built->asBuilt.parameters;
        design.rT = built->asBuilt.forward.rT;
        design.inputLines.push_back(
            "As built: transformer " + InputNumber(parts.U2n) + " V " + InputNumber(parts.S) +
            " VA, regulation " + InputNumber(parts.reg) + " %; capacitor " +
            InputNumber(parts.C0uF) + " uF " + InputNumber(parts.UC) + " V; diode " +
            (built->diode.empty() ? std::string("as typed") : built->diode));
    }
    return design;
}

bool CheckWindowController::exportNetlist(const QString& path, QString* error) const
{
    std::optional<zelmarith::NetlistDesign> design = designShown();
    if (!design) {
        if (error)
            *error = NoDesignText();
        return false;
    }
    design->date = QDate::currentDate().toString(Qt::ISODate).toStdString();
    const zelmarith::SpiceNetlistResult netlist = zelmarith::SpiceNetlist(*design);
    if (netlist.error) {
        if (error)
            *error = u"Схема поза моделлю, SPICE-модель не записано: "_s +
                     QString::fromStdString(zelmarith::NetlistErrorMessage(*netlist.error));
        return false;
    }
    return WriteFile(path, netlist.netlist, error);
}

bool CheckWindowController::exportWaveforms(const QString& path, QString* error) const
{
    const std::optional<zelmarith::NetlistDesign> design = designShown();
    if (!design) {
        if (error)
            *error = NoDesignText();
        return false;
    }
    // At the plots' resolution.
    const zelmarith::SimulationResult r =
        zelmarith::SimulateRectifier(design->circuit, design->p, kSamplesPerPeriod);
    if (!r.ok) {
        if (error)
            *error = u"Схема поза моделлю: графіків немає."_s;
        return false;
    }
    return WriteFile(path, zelmarith::WaveformsCsv(r.waveforms), error);
}

std::optional<zelmarith::SchematicValues> CheckWindowController::schematicToSave() const
{
    // The window's own while it is current, else that of the latest run, as the netlist.
    if (isShown() && !stale_)
        return schematicShown();
    const std::optional<zelmarith::RunRecord> run = latestRun_ ? latestRun_() : std::nullopt;
    if (!run || run->failed())
        return std::nullopt;
    return zelmarith::SchematicValuesOf(zelmarith::DesignToSimulateFromRun(*run),
                                        zelmarith::DecimalSeparator());
}

bool CheckWindowController::exportSchematic(const QString& path, QString* error) const
{
    const std::optional<zelmarith::SchematicValues> values = schematicToSave();
    if (!values) {
        if (error)
            *error = NoDesignText();
        return false;
    }
    // PNG at twice the drawing's own size: sharp on a high-resolution screen and on paper.
    QByteArray bytes;
    if (path.endsWith(u".svg"_s, Qt::CaseInsensitive)) {
        bytes = zelmarith::SchematicSvg(*values);
    } else {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        zelmarith::SchematicImage(*values, 2 * 96).save(&buffer, "PNG");
    }
    return WriteFile(path, bytes, error);
}

namespace {

// The path chosen in a save dialog, with the suffix added when typed without one; empty when
// cancelled.
QString AskPath(QWidget* parent, const QString& title, const QString& name, const QString& suffix,
                const QString& filter)
{
    QString path = QFileDialog::getSaveFileName(parent, title, QDir::home().filePath(name), filter);
    if (!path.isEmpty() && !path.endsWith(suffix, Qt::CaseInsensitive))
        path += suffix;
    return path;
}

}  // namespace

void CheckWindowController::exportNetlistAsked(QWidget* parent)
{
    const QString title = u"Експорт SPICE"_s;
    QString error;
    if (!designShown()) {
        QMessageBox::warning(parent, title, NoDesignText());
        return;
    }
    const QString path =
        AskPath(parent, title, u"zelmarith.cir"_s, u".cir"_s, u"SPICE (*.cir);;Усі файли (*)"_s);
    if (!path.isEmpty() && !exportNetlist(path, &error))
        QMessageBox::warning(parent, title, error);
}

void CheckWindowController::exportWaveformsAsked(QWidget* parent)
{
    const QString title = u"Експорт графіків (CSV)"_s;
    QString error;
    if (!designShown()) {
        QMessageBox::warning(parent, title, NoDesignText());
        return;
    }
    const QString path =
        AskPath(parent, title, u"zelmarith.csv"_s, u".csv"_s, u"CSV (*.csv);;Усі файли (*)"_s);
    if (!path.isEmpty() && !exportWaveforms(path, &error))
        QMessageBox::warning(parent, title, error);
}

void CheckWindowController::updateNgspiceState()
{
    if (!view_)
        return;
    if (ngspice_->running())
        view_->showNgspiceState(NgspiceState::Running, u"Скасувати"_s);
    else if (QStandardPaths::findExecutable(u"ngspice"_s).isEmpty())
        view_->showNgspiceState(NgspiceState::Missing, NgspiceMissingText());
    else
        view_->showNgspiceState(NgspiceState::Ready, u"Перевірити в ngspice"_s);
}

void CheckWindowController::showNgspiceLine(const QString& line, bool fault,
                                            const std::vector<SpiceRow>* rows)
{
    ngspiceLine_ = line;
    if (view_)
        view_->presentNgspice(line, fault, rows);
}

void CheckWindowController::ngspiceButton()
{
    if (ngspice_->running())
        stopNgspice(u"Перевірку в ngspice скасовано."_s);
    else
        startNgspice();
}

void CheckWindowController::startNgspice()
{
    const QString program = QStandardPaths::findExecutable(u"ngspice"_s);
    updateNgspiceState();
    if (program.isEmpty()) {
        showNgspiceLine(NgspiceMissingText(), true);
        return;
    }
    const std::optional<zelmarith::NetlistDesign> design = designShown();
    if (!design) {
        showNgspiceLine(NoDesignText(), true);
        return;
    }
    const zelmarith::SpiceNetlistResult netlist = zelmarith::SpiceNetlist(*design);
    if (netlist.error) {
        showNgspiceLine(u"Схема поза моделлю: "_s +
                            QString::fromStdString(zelmarith::NetlistErrorMessage(*netlist.error)),
                        true);
        return;
    }
    if (!ngspice_->start(program, netlist.netlist, ngspiceLimitMs_)) {
        showNgspiceLine(u"Тимчасовий файл для ngspice не записано."_s, true);
        return;
    }
    ngspiceDesign_ = design;
    showNgspiceLine(u"ngspice рахує…"_s, false);
    updateNgspiceState();
}

bool CheckWindowController::ngspiceRunning() const { return ngspice_->running(); }

void CheckWindowController::stopNgspice(const QString& line)
{
    if (!ngspice_->running())
        return;
    ngspice_->stop();
    showNgspiceLine(line, true);
    updateNgspiceState();
    emit ngspiceEnded();
}

void CheckWindowController::ngspiceFinished(const zelmarith::NgspiceOutcome& outcome)
{
    updateNgspiceState();
    const char sep = zelmarith::DecimalSeparator();
    if (!outcome.failure.isEmpty()) {
        showNgspiceLine(outcome.failure, true);
    } else {
        const zelmarith::SpiceMeasures& measures = outcome.measures;
        if (!measures.complete()) {
            QStringList missing;
            for (const std::string& name : measures.missing)
                missing << QString::fromStdString(name);
            showNgspiceLine(u"ngspice не надрукував величин "_s + missing.join(u", "_s) +
                                u"; таблицю не змінено."_s,
                            true);
        } else {
            const zelmarith::SimulationResult engine =
                zelmarith::SimulateRectifier(ngspiceDesign_->circuit, ngspiceDesign_->p, 0);
            std::vector<SpiceRow> rows;
            QStringList beyond;
            for (const zelmarith::SpiceComparison& c :
                 zelmarith::CompareWithEngine(engine.figures, measures)) {
                SpiceRow row;
                row.quantity = QuantityOfMeasure(c.name);
                row.engine = SpiceFigure(c.engine, sep);
                row.ngspice = c.spice ? SpiceFigure(*c.spice, sep) : u"—"_s;
                row.difference =
                    c.difference ? zelmarith::FigureText(*c.difference * 100, sep) : u"—"_s;
                row.beyondTolerance = !c.agrees;
                if (!c.agrees) {
                    row.difference += u", поза ±"_s + zelmarith::FigureText(c.tolerance * 100, sep);
                    beyond << row.quantity;
                }
                rows.push_back(row);
            }
            const QString time = measures.analysisSeconds
                                     ? u" Аналіз тривав "_s +
                                           zelmarith::FigureText(*measures.analysisSeconds, sep) +
                                           u" с."_s
                                     : QString();
            if (beyond.isEmpty())
                showNgspiceLine(u"ngspice підтверджує модель програми: U0 у межах ±0"_s +
                                    QChar::fromLatin1(sep) + u"1 %, решта у межах ±1 %."_s + time,
                                false, &rows);
            else
                showNgspiceLine(u"ngspice розходиться з моделлю програми понад допуск: "_s +
                                    beyond.join(u"; "_s) + u"."_s + time,
                                true, &rows);
        }
    }
    emit ngspiceEnded();
}
