// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/schematictab.h"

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

    SetUpTable(ui->TableNgspice,
               {u"Величина"_s, u"Модель програми"_s, u"ngspice"_s, u"Різниця, %"_s},
               {QString(), u"-8,88888E-88"_s, u"-8,88888E-88"_s, u"-8,88E-88, поза ±8"_s});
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

void SchematicTab::presentSchematic(const QPicture& picture, const QString& description)
{
    ui->ViewSchematic->setPicture(picture, description);
}

bool SchematicTab::saveSchematic(const QString& path, QString* error)
{
    const QString failed =
        writeSchematic_ ? writeSchematic_(path) : u"Не вдалося записати файл "_s + path;
    if (error)
        *error = failed;
    return failed.isEmpty();
}

void SchematicTab::showNgspiceState(View::NgspiceState state, const QString& buttonText)
{
    using State = View::NgspiceState;
    QPushButton* button = ui->ButtonNgspice;
    // Its access letter, whatever the program calls it: "Перевірити в &ngspice", "Скасу&вати".
    QString text = buttonText;
    if (state != State::Missing) {
        const qsizetype at = text.indexOf(state == State::Running ? u'в' : u'n');
        if (at >= 0)
            text.insert(at, u'&');
    }
    button->setText(text);
    button->setEnabled(state != State::Missing);
    button->setAccessibleName(state == State::Running ? u"Скасувати перевірку в ngspice"_s
                              : state == State::Missing ? buttonText
                                                        : u"Перевірити схему в ngspice"_s);
    ui->ProgressNgspice->setVisible(state == State::Running);
}

void SchematicTab::presentNgspice(const QString& line, bool fault,
                                  const std::vector<View::SpiceRow>* rows)
{
    QLabel* label = ui->LabelNgspice;
    zelmarith::SetPlainText(label, line);
    label->setVisible(!line.isEmpty());
    // A screen reader reads the line itself, as shown.
    label->setAccessibleName(line.isEmpty() ? u"Стан перевірки в ngspice"_s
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
    const QString path = AskSavePath(window(), u"Зберегти схему"_s, u"схема"_s);
    QString error;
    if (!path.isEmpty() && !saveSchematic(path, &error))
        zelmarith::WarnPlain(window(), window()->windowTitle(), error);
}
