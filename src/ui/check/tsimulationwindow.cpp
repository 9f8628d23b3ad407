// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/tsimulationwindow.h"

#include <QEvent>
#include <QCoreApplication>
#include <QAction>
#include <QApplication>

#include "check/checktab.h"
#include "check/checktables.h"
#include "check/partstab.h"
#include "check/schematictab.h"
#include "check/simulationcomparison.h"
#include "check/supplytab.h"
#include "ui_tsimulationwindow.h"
#include "widgets/outsidetext.h"

using namespace Qt::StringLiterals;

TSimulationWindow::TSimulationWindow(QWidget* parent)
    : QWidget(parent), ui(new Ui::TSimulationWindow)
{
    ui->setupUi(this);
    zelmarith::MakeLabelsPlain(this);
    // The tabs in their order, one line each.
    ui->TabsCheck->addTab(check_ = new CheckTab, QString());
    ui->TabsCheck->addTab(schematic_ = new SchematicTab, QString());
    ui->TabsCheck->addTab(parts_ = new PartsTab, QString());
    ui->TabsCheck->addTab(supply_ = new SupplyTab, QString());
    supply_->setMainsVoltageEdit(ui->EditU1);
    for (QLineEdit* edit : {ui->EditmainsLow, ui->EditmainsHigh})
        connect(edit, &QLineEdit::textEdited, this, [this] {
            if (mainsChanged_)
                mainsChanged_(mainsTexts());
        });
    QPalette errorPalette = ui->LabelMainsError->palette();
    errorPalette.setColor(QPalette::WindowText, checktables::kBeyondText);
    ui->LabelMainsError->setPalette(errorPalette);
    ui->LabelMainsError->hide();
    setWindowFlags(Qt::Window);
    // The main window alone decides when the program ends; closing this one only hides it.
    setAttribute(Qt::WA_QuitOnClose, false);

    // Ctrl+C copies the check's table wherever the focus is in the window, the tables included.
    copy_ = new QAction(this);
    QAction* copy = copy_;
    retranslate();
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WindowShortcut);
    addAction(copy);
    connect(copy, &QAction::triggered, check_, &CheckTab::copyTable);
}

TSimulationWindow::~TSimulationWindow() { delete ui; }

void TSimulationWindow::retranslate()
{
    const char* const titles[] = {QT_TRANSLATE_NOOP("TSimulationWindow", "&Перевірка"),
                                  QT_TRANSLATE_NOOP("TSimulationWindow", "&Схема"),
                                  QT_TRANSLATE_NOOP("TSimulationWindow", "&Деталі"),
                                  QT_TRANSLATE_NOOP("TSimulationWindow", "Стабі&лізатор")};
    for (int i = 0; i < 4; ++i)
        ui->TabsCheck->setTabText(i, QCoreApplication::translate("TSimulationWindow", titles[i]));
    copy_->setText(QCoreApplication::translate("TSimulationWindow", "Копіювати таблицю"));
}

void TSimulationWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    ui->retranslateUi(this);
    retranslate();
}

void TSimulationWindow::present(const zelmarith::SimulationComparison& check)
{
    using State = zelmarith::SimulationComparison::State;
    zelmarith::SetPlainText(ui->LabelState, check.message);
    ui->LabelState->setVisible(!check.message.isEmpty());
    QPalette palette = ui->LabelState->palette();
    palette.setColor(QPalette::WindowText, check.state == State::Checked && check.message.isEmpty()
                                               ? QApplication::palette().color(QPalette::WindowText)
                                               : checktables::kBeyondText);
    ui->LabelState->setPalette(palette);
    check_->present(check);
}

QString TSimulationWindow::tableText() const { return check_->tableText(); }

QImage TSimulationWindow::plotsImage() { return check_->plotsImage(); }

bool TSimulationWindow::savePlots(const QString& path, QString* error)
{
    return check_->savePlots(path, error);
}

void TSimulationWindow::presentSchematic(const QPicture& picture, const QString& description)
{
    schematic_->presentSchematic(picture, description);
}

bool TSimulationWindow::saveSchematic(const QString& path, QString* error)
{
    return schematic_->saveSchematic(path, error);
}

void TSimulationWindow::setFileCommands(FileCommands commands)
{
    check_->setWriter(std::move(commands.write));
    schematic_->setSchematicWriter(std::move(commands.saveSchematic));
}

void TSimulationWindow::setSpiceCommands(SpiceCommands commands)
{
    schematic_->setSpiceCommands(std::move(commands));
}

void TSimulationWindow::showNgspiceState(NgspiceState state, const QString& buttonText)
{
    schematic_->showNgspiceState(state, buttonText);
}

void TSimulationWindow::presentNgspice(const QString& line, bool fault,
                                       const std::vector<SpiceRow>* rows)
{
    schematic_->presentNgspice(line, fault, rows);
}

void TSimulationWindow::setUpParts(const QStringList& diodeNames,
                                   zelmarith::PartsPageHandlers handlers)
{
    check_->setPlotsChoiceHandler(handlers.plotsAsBuilt);
    parts_->setUp(diodeNames, std::move(handlers));
}

void TSimulationWindow::setPartsTexts(const zelmarith::PartsTexts& texts)
{
    parts_->setTexts(texts);
}

zelmarith::PartsTexts TSimulationWindow::partsTexts() const { return parts_->texts(); }

void TSimulationWindow::presentParts(const zelmarith::PartsPagePresentation& page)
{
    parts_->present(page);
}

void TSimulationWindow::showPartsPage() { parts_->showTab(); }

bool TSimulationWindow::plotsAsBuilt() const { return check_->plotsAsBuilt(); }

QString TSimulationWindow::partsTableText() const { return parts_->tableText(); }

zelmarith::SupplyPageView* TSimulationWindow::supplyPage() { return supply_; }

void TSimulationWindow::setUpMains(std::function<void(const QStringList&)> changed)
{
    mainsChanged_ = std::move(changed);
}

void TSimulationWindow::setMainsTexts(const QStringList& texts)
{
    QLineEdit* const edits[] = {ui->EditmainsLow, ui->EditmainsHigh};
    for (int i = 0; i < 2; ++i)
        if (edits[i]->text() != texts.value(i))
            edits[i]->setText(texts.value(i));
}

QStringList TSimulationWindow::mainsTexts() const
{
    return {ui->EditmainsLow->text(), ui->EditmainsHigh->text()};
}

void TSimulationWindow::presentMainsError(const QString& error)
{
    if (ui->LabelMainsError->text() != error)
        ui->LabelMainsError->setText(error);
    ui->LabelMainsError->setVisible(!error.isEmpty());
    // Read with its message, as the other error lines are.
    ui->LabelMainsError->setAccessibleName(error.isEmpty() ? tr("Помилка в даних мережі")
                                                           : tr("Помилка: %1").arg(error));
}

// The library's entry point (checkwindowview.h).
extern "C" Q_DECL_EXPORT zelmarith::CheckWindowView* zelmarith_create_check_window()
{
    return new TSimulationWindow;
}
