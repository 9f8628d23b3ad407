// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/schematictab.h"

#include <QEvent>
#include <QCoreApplication>
#include <QApplication>
#include <QHeaderView>
#include <QMessageBox>
#include <QProgressBar>

#include "schematic/schematicview.h"
#include "check/checktables.h"
#include "check/simulationcomparison.h"
#include "ui_schematictab.h"
#include "widgets/outsidetext.h"

using namespace Qt::StringLiterals;
using namespace checktables;

SchematicTab::SchematicTab(QWidget* parent) : QWidget(parent), ui(new Ui::SchematicTab)
{
    ui->setupUi(this);
    zelmarith::MakeLabelsPlain(this);
    connect(ui->ButtonSaveSchematic, &QPushButton::clicked, this,
            &SchematicTab::saveSchematicClicked);

    retranslate();
    QTableWidget* spice = ui->TableNgspice;
    spice->setFixedHeight(spice->horizontalHeader()->sizeHint().height() +
                          6 * spice->verticalHeader()->defaultSectionSize() +
                          2 * spice->frameWidth());
    spice->hide();
    ui->LabelNgspice->hide();
    ui->ProgressNgspice->hide();
    connect(ui->ButtonExportSpice, &QPushButton::clicked, this, [this] {
        if (spice_.exportNetlist)
            spice_.exportNetlist();
    });
    connect(ui->ButtonNgspice, &QPushButton::clicked, this, [this] {
        if (spice_.ngspice)
            spice_.ngspice();
    });
}

SchematicTab::~SchematicTab() { delete ui; }

void SchematicTab::retranslate()
{
    SetUpTable(ui->TableNgspice,
               {QCoreApplication::translate("SchematicTab", "Величина"),
                QCoreApplication::translate("SchematicTab", "Модель програми"), u"ngspice"_s,
                QCoreApplication::translate("SchematicTab", "Різниця, %")},
               {QString(), u"-8,88888E-88"_s, u"-8,88888E-88"_s,
                QCoreApplication::translate("SchematicTab", "-8,88E-88, поза ±8")});
}

void SchematicTab::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    ui->retranslateUi(this);
    retranslate();
}

void SchematicTab::presentSchematic(const QPicture& picture, const QString& description)
{
    ui->ViewSchematic->setPicture(picture, description);
}

bool SchematicTab::saveSchematic(const QString& path, QString* error)
{
    const QString failed =
        writeSchematic_
            ? writeSchematic_(path)
            : QCoreApplication::translate("SchematicTab", "Не вдалося записати файл ") + path;
    if (error)
        *error = failed;
    return failed.isEmpty();
}

void SchematicTab::showNgspiceState(View::NgspiceState state, const QString& buttonText)
{
    using State = View::NgspiceState;
    QPushButton* button = ui->ButtonNgspice;
    // Its access letter, whatever the program calls it: "Перевірити в &ngspice", "Скасу&вати";
    // a translation that marks its own letter keeps it.
    QString text = buttonText;
    if (state != State::Missing && !text.contains(u'&')) {
        const qsizetype at = text.indexOf(state == State::Running ? u'в' : u'n');
        if (at >= 0)
            text.insert(at, u'&');
    }
    button->setText(text);
    button->setEnabled(state != State::Missing);
    button->setAccessibleName(
        state == State::Running
            ? QCoreApplication::translate("SchematicTab", "Скасувати перевірку в ngspice")
        : state == State::Missing
            ? buttonText
            : QCoreApplication::translate("SchematicTab", "Перевірити схему в ngspice"));
    ui->ProgressNgspice->setVisible(state == State::Running);
}

void SchematicTab::presentNgspice(const QString& line, bool fault,
                                  const std::vector<View::SpiceRow>* rows)
{
    QLabel* label = ui->LabelNgspice;
    zelmarith::SetPlainText(label, line);
    label->setVisible(!line.isEmpty());
    // A screen reader reads the line itself, as shown.
    label->setAccessibleName(
        line.isEmpty() ? QCoreApplication::translate("SchematicTab", "Стан перевірки в ngspice")
                       : u"ngspice: "_s + zelmarith::EscapedLines(line));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText,
                     fault ? kBeyondText : QApplication::palette().color(QPalette::WindowText));
    label->setPalette(palette);
    if (!rows)
        return;
    std::vector<zelmarith::CheckRow> cells;
    for (const View::SpiceRow& row : *rows)
        cells.push_back(
            {row.quantity, row.engine, row.ngspice, row.difference, row.beyondTolerance});
    FillTable(ui->TableNgspice, cells);
    ui->TableNgspice->setVisible(!rows->empty());
}

void SchematicTab::saveSchematicClicked()
{
    const QString path =
        AskSavePath(window(), QCoreApplication::translate("SchematicTab", "Зберегти схему"),
                    QCoreApplication::translate("SchematicTab", "схема"));
    QString error;
    if (!path.isEmpty() && !saveSchematic(path, &error))
        zelmarith::WarnPlain(window(), window()->windowTitle(), error);
}
