// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulation/tsimulationwindow.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QBuffer>
#include <QFileDialog>
#include <QHeaderView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLineSeries>
#include <QMessageBox>
#include <QPainter>
#include <QProgressBar>
#include <QSvgGenerator>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <tuple>

#include "schematic/schematicview.h"
#include "simulation/simulationcomparison.h"
#include "ui_tsimulationwindow.h"

using namespace Qt::StringLiterals;

namespace {

const QColor kBeyondText(170, 0, 0);
const QColor kBeyondBackground(255, 215, 215);

// Every change of an item repaints and re-measures it: only what differs is set, so that a
// keystroke that changes a few figures redraws only those.
void FillTable(QTableWidget* table, const std::vector<zelmarith::CheckRow>& rows)
{
    if (table->rowCount() != int(rows.size()))
        table->setRowCount(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r) {
        const zelmarith::CheckRow& row = rows[std::size_t(r)];
        const QString* cells[] = {&row.quantity, &row.method, &row.simulated, &row.deviation};
        for (int c = 0; c < 4; ++c) {
            QTableWidgetItem* item = table->item(r, c);
            const bool marked = c == 3 && row.beyondAccuracy;
            if (!item) {
                item = new QTableWidgetItem;
                item->setTextAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                                              : Qt::AlignRight | Qt::AlignVCenter);
                table->setItem(r, c, item);
            }
            if (item->text() != *cells[c])
                item->setText(*cells[c]);
            if (c == 3 && (item->background().style() != Qt::NoBrush) != marked) {
                item->setForeground(marked ? QBrush(kBeyondText) : QBrush());
                item->setBackground(marked ? QBrush(kBeyondBackground) : QBrush());
            }
        }
    }
}

// A new range only when the curve leaves the old one or fills less than half of it: while
// the design changes a little, the axis and its labels stay as they are.
void SetRange(QValueAxis* axis, double lo, double hi)
{
    const double span = axis->max() - axis->min();
    if (lo >= axis->min() && hi <= axis->max() && hi - lo >= span / 2)
        return;
    axis->setRange(lo, hi);
    axis->applyNiceNumbers();
}

// The widest texts of the figures' and the differences' columns, in the window's tables.
const QStringList kWidest = {QString(), u"8,88E-88"_s, u"8,88E-88"_s, u"-88,8 %, поза ±5 %"_s};

void SetUpTable(QTableWidget* table, const QStringList& header, const QStringList& widest = kWidest)
{
    table->setColumnCount(int(header.size()));
    table->setHorizontalHeaderLabels(header);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    // Widths fixed once for the widest texts: re-measuring the columns at every change would
    // cost more than the rest of the update.
    QHeaderView* columns = table->horizontalHeader();
    columns->setSectionResizeMode(0, QHeaderView::Stretch);
    const QFontMetrics metrics = table->fontMetrics();
    for (int c = 1; c < int(header.size()); ++c) {
        columns->setSectionResizeMode(c, QHeaderView::Fixed);
        columns->resizeSection(c, std::max(metrics.horizontalAdvance(widest.value(c)),
                                           metrics.horizontalAdvance(header[int(c)])) +
                                      14);
    }
}

void AppendTable(QString& text, const QTableWidget* table)
{
    QStringList cells;
    for (int c = 0; c < table->columnCount(); ++c)
        cells << table->horizontalHeaderItem(c)->text();
    text += cells.join(u'\t') + u'\n';
    for (int r = 0; r < table->rowCount(); ++r) {
        cells.clear();
        for (int c = 0; c < table->columnCount(); ++c)
            cells << (table->item(r, c) ? table->item(r, c)->text() : QString());
        text += cells.join(u'\t') + u'\n';
    }
}

// The parts page's tables, as FillTable fills the check's: the last cell red where marked, the
// chosen row bold.
void FillPartsTable(QTableWidget* table, const std::vector<zelmarith::PartsTableRow>& rows)
{
    if (table->rowCount() != int(rows.size()))
        table->setRowCount(int(rows.size()));
    const int columns = table->columnCount();
    for (int r = 0; r < int(rows.size()); ++r) {
        const zelmarith::PartsTableRow& row = rows[std::size_t(r)];
        for (int c = 0; c < columns; ++c) {
            QTableWidgetItem* item = table->item(r, c);
            if (!item) {
                item = new QTableWidgetItem;
                item->setTextAlignment(c == 0 && columns != 7 ? Qt::AlignLeft | Qt::AlignVCenter
                                                              : Qt::AlignRight | Qt::AlignVCenter);
                table->setItem(r, c, item);
            }
            const QString text = row.cells.value(c);
            if (item->text() != text)
                item->setText(text);
            const bool marked = c == columns - 1 && row.marked;
            if ((item->background().style() != Qt::NoBrush) != marked) {
                item->setForeground(marked ? QBrush(kBeyondText) : QBrush());
                item->setBackground(marked ? QBrush(kBeyondBackground) : QBrush());
            }
            if (item->font().bold() != row.chosen) {
                QFont font = item->font();
                font.setBold(row.chosen);
                item->setFont(font);
            }
        }
    }
}

// A range that shows the whole curve with a little room, and never an empty one.
std::pair<double, double> Span(const std::vector<double>& a, const std::vector<double>& b)
{
    double lo = HUGE_VAL, hi = -HUGE_VAL;
    for (const auto* v : {&a, &b})
        for (double x : *v) {
            lo = std::min(lo, x);
            hi = std::max(hi, x);
        }
    if (lo > hi)
        return {0, 1};
    const double room = (hi - lo) * 0.05;
    if (!(hi - lo > 0))
        return {lo - 1, hi + 1};
    return {lo - room, hi + room};
}

bool IsSvg(const QString& path) { return path.endsWith(u".svg"_s, Qt::CaseInsensitive); }

// An SVG document of `size` drawn by `paint`, in memory: the file is written whole or not at
// all by the program's writer.
template <typename Paint>
QByteArray SvgBytes(const QSize& size, const QString& title, const QString& description,
                    Paint paint)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setTitle(title);
    generator.setDescription(description);
    QPainter painter;
    if (!painter.begin(&generator))
        return {};
    paint(painter);
    painter.end();
    return bytes;
}

QByteArray PngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return {};
    return bytes;
}

QList<QPointF> Points(const std::vector<double>& t, const std::vector<double>& y)
{
    QList<QPointF> points;
    const std::size_t n = std::min(t.size(), y.size());
    points.reserve(qsizetype(n));
    for (std::size_t i = 0; i < n; ++i)
        points.append(QPointF(t[i], y[i]));
    return points;
}

}  // namespace

TSimulationWindow::TSimulationWindow(QWidget* parent)
    : QWidget(parent), ui(new Ui::TSimulationWindow)
{
    ui->setupUi(this);
    ui->TabsCheck->addTab(supply_ = new SupplyTab, u"Стабі&лізатор"_s);
    setWindowFlags(Qt::Window);
    // The main window alone decides when the program ends; closing this one only hides it.
    setAttribute(Qt::WA_QuitOnClose, false);

    SetUpTable(ui->TableFigures, {u"Величина"_s, u"Метод"_s, u"Модель"_s, u"Відхилення"_s});
    SetUpTable(ui->TableExact, {u"Величина"_s, u"Метод"_s, u"Точна схема"_s, u"Різниця"_s});

    output_ =
        makePlot(ui->ChartOutput, u"Вихідна напруга"_s, u"U, В"_s, u"U вих"_s, u"U0 середня"_s);
    currents_ = makePlot(ui->ChartCurrents, u"Струми"_s, u"I, A"_s, u"I діода"_s, u"I обмотки"_s);
    // The curves blue, what they are set against orange; the winding's current wide and pale
    // under the diode's.
    const QColor blue(32, 96, 192), orange(230, 130, 20), paleOrange(245, 190, 120);
    output_.first->setPen(QPen(blue, 2));
    output_.second->setPen(QPen(orange, 2, Qt::DashLine));
    currents_.first->setPen(QPen(blue, 2));
    currents_.second->setPen(QPen(paleOrange, 5));

    // Ctrl+C copies the table wherever the focus is in the window, the tables included.
    auto* copy = new QAction(u"Копіювати таблицю"_s, this);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WindowShortcut);
    addAction(copy);
    connect(copy, &QAction::triggered, this, &TSimulationWindow::ButtonCopyClick);
    for (QTableWidget* table : {ui->TableFigures, ui->TableExact})
        table->installEventFilter(this);
    // The exact design's five rows without a scroll bar; the figures take the rest.
    QTableWidget* exact = ui->TableExact;
    exact->setFixedHeight(exact->horizontalHeader()->sizeHint().height() +
                          5 * exact->verticalHeader()->defaultSectionSize() +
                          2 * exact->frameWidth());

    // The parts page.
    SetUpTable(ui->TableAsBuilt, {u"Величина"_s, u"Метод"_s, u"Точна схема"_s, u"Як зібрано"_s},
               {QString(), u"8,88E-88"_s, u"8,88E-88"_s, u"8,88E-88"_s});
    SetUpTable(ui->TableRatings, {u"Навантага"_s, u"Потрібно"_s, u"Є"_s, u"Висновок"_s},
               {QString(), u"8,88E-88"_s, u"8,88E-88"_s, u"-88,8 %, поза ±5 %"_s});
    SetUpTable(
        ui->TableCandidates,
        {u"U2н, В"_s, u"S, В·А"_s, u"U0, В"_s, u"Kп"_s, u"U0 мін, В"_s, u"Обмотка, %"_s, QString()},
        {QString(), u"8,88E-88"_s, u"8,88E-88"_s, u"8,88E-88"_s, u"8,88E-88"_s, u"8,88E-88"_s,
         u"◀ обрано"_s});
    for (QTableWidget* table : {ui->TableAsBuilt, ui->TableRatings})
        table->installEventFilter(this);
    for (QComboBox* list : {ui->ComboPlots, ui->ComboDiode})
        list->installEventFilter(this);
    QPalette errorPalette = ui->LabelPartsError->palette();
    errorPalette.setColor(QPalette::WindowText, kBeyondText);
    ui->LabelPartsError->setPalette(errorPalette);
    ui->LabelPartsError->hide();
    ui->LabelPartsState->hide();
    ui->LabelSuggestion->hide();
    for (QLineEdit* edit : partsEdits())
        connect(edit, &QLineEdit::textEdited, this, &TSimulationWindow::partsEdited);
    connect(ui->ComboDiode, &QComboBox::activated, this, &TSimulationWindow::diodePicked);
    connect(ui->ButtonSuggestParts, &QPushButton::clicked, this, [this] {
        if (partsHandlers_.suggest)
            partsHandlers_.suggest();
    });
    connect(ui->ComboPlots, &QComboBox::activated, this, [this] {
        if (partsHandlers_.plotsAsBuilt)
            partsHandlers_.plotsAsBuilt(plotsAsBuilt());
    });

    connect(ui->ButtonSavePlots, &QPushButton::clicked, this,
            &TSimulationWindow::ButtonSavePlotsClick);
    connect(ui->ButtonCopy, &QPushButton::clicked, this, &TSimulationWindow::ButtonCopyClick);
    connect(ui->ButtonSaveSchematic, &QPushButton::clicked, this,
            &TSimulationWindow::ButtonSaveSchematicClick);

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

TSimulationWindow::~TSimulationWindow() { delete ui; }

TSimulationWindow::Plot TSimulationWindow::makePlot(QWidget* view, const QString& title,
                                                    const QString& valueTitle, const QString& first,
                                                    const QString& second)
{
    Plot plot;
    plot.chart = new QChart;
    plot.chart->setTitle(title);
    plot.chart->setAnimationOptions(QChart::NoAnimation);
    plot.chart->legend()->setAlignment(Qt::AlignBottom);
    plot.chart->setMargins(QMargins(4, 4, 4, 4));
    plot.first = new QLineSeries;
    plot.first->setName(first);
    plot.second = new QLineSeries;
    plot.second->setName(second);
    // The second under the first: the winding's current hides none of the diode's.
    plot.chart->addSeries(plot.second);
    plot.chart->addSeries(plot.first);
    plot.time = new QValueAxis;
    plot.time->setTitleText(u"t, мс"_s);
    plot.time->setLabelFormat(u"%.3g"_s);
    plot.time->setTickCount(5);
    plot.chart->setLocalizeNumbers(true);
    plot.value = new QValueAxis;
    plot.value->setTitleText(valueTitle);
    plot.value->setLabelFormat(u"%.3g"_s);
    plot.chart->addAxis(plot.time, Qt::AlignBottom);
    plot.chart->addAxis(plot.value, Qt::AlignLeft);
    for (QLineSeries* s : {plot.first, plot.second}) {
        s->attachAxis(plot.time);
        s->attachAxis(plot.value);
    }
    auto* chartView = static_cast<QChartView*>(view);
    // The view lets go of the chart it was made with instead of deleting it.
    QChart* madeWith = chartView->chart();
    chartView->setChart(plot.chart);
    delete madeWith;
    chartView->setRenderHint(QPainter::Antialiasing, qEnvironmentVariableIsSet("AA"));
    return plot;
}

void TSimulationWindow::clearPlots()
{
    for (Plot* plot : {&output_, &currents_}) {
        plot->first->clear();
        plot->second->clear();
        plot->time->setRange(0, 1);
        plot->value->setRange(0, 1);
    }
}

void TSimulationWindow::present(const zelmarith::SimulationComparison& check)
{
    using State = zelmarith::SimulationComparison::State;
    ui->LabelState->setText(check.message);
    ui->LabelState->setVisible(!check.message.isEmpty());
    QPalette palette = ui->LabelState->palette();
    palette.setColor(QPalette::WindowText, check.state == State::Checked && check.message.isEmpty()
                                               ? QApplication::palette().color(QPalette::WindowText)
                                               : kBeyondText);
    ui->LabelState->setPalette(palette);

    FillTable(ui->TableFigures, check.rows);
    FillTable(ui->TableExact, check.exactRows);
    ui->LabelExactNote->setText(check.exactNote);
    ui->LabelExactNote->setVisible(!check.exactNote.isEmpty());

    const zelmarith::SimulationWaveforms& w = check.waveforms;
    if (check.state != State::Checked || w.timeMs.empty()) {
        clearPlots();
        return;
    }
    const double end = w.timeMs.back();
    output_.first->replace(Points(w.timeMs, w.output));
    output_.second->replace({QPointF(0, check.meanOutput), QPointF(end, check.meanOutput)});
    currents_.first->replace(Points(w.timeMs, w.diodeCurrent));
    currents_.second->replace(Points(w.timeMs, w.windingCurrent));
    const QLocale locale = check.separator == ',' ? QLocale(QLocale::Ukrainian) : QLocale::c();
    const auto [vLo, vHi] = Span(w.output, {});
    const auto [iLo, iHi] = Span(w.diodeCurrent, w.windingCurrent);
    for (auto [plot, lo, hi] : {std::tuple(&output_, vLo, vHi), std::tuple(&currents_, iLo, iHi)}) {
        if (plot->chart->locale() != locale)
            plot->chart->setLocale(locale);
        if (plot->time->min() != w.timeMs.front() || plot->time->max() != end)
            plot->time->setRange(w.timeMs.front(), end);
        SetRange(plot->value, lo, hi);
    }
}

// ---- The parts page ----

QList<QLineEdit*> TSimulationWindow::partsEdits() const
{
    return {ui->EditU2n, ui->EditS,   ui->Editreg,  ui->EditC0uF, ui->Edittol,
            ui->EditUC,  ui->EditIC,  ui->EditVRRM, ui->EditIFAV, ui->EditIFSM,
            ui->EditIF1, ui->EditVF1, ui->EditIF2,  ui->EditVF2,  ui->Editmargin};
}

void TSimulationWindow::setUpParts(const QStringList& diodeNames,
                                   zelmarith::PartsPageHandlers handlers)
{
    partsHandlers_ = std::move(handlers);
    ui->ComboDiode->clear();
    ui->ComboDiode->addItem(u"власний"_s);
    ui->ComboDiode->addItems(diodeNames);
}

void TSimulationWindow::setDiodeEntriesReadOnly(bool readOnly)
{
    const QList<QLineEdit*> edits = partsEdits();
    for (int i = 7; i <= 13; ++i)  // VRRM … VF2
        edits[i]->setReadOnly(readOnly);
}

void TSimulationWindow::setPartsTexts(const zelmarith::PartsPageTexts& texts)
{
    const QList<QLineEdit*> edits = partsEdits();
    for (int i = 0; i < edits.size(); ++i)
        if (edits[i]->text() != texts.texts.value(i))
            edits[i]->setText(texts.texts.value(i));
    const int index = texts.diode.isEmpty() ? 0 : ui->ComboDiode->findText(texts.diode);
    ui->ComboDiode->setCurrentIndex(std::max(index, 0));
    setDiodeEntriesReadOnly(ui->ComboDiode->currentIndex() > 0);
}

zelmarith::PartsPageTexts TSimulationWindow::partsTexts() const
{
    zelmarith::PartsPageTexts texts;
    for (const QLineEdit* edit : partsEdits())
        texts.texts << edit->text();
    if (ui->ComboDiode->currentIndex() > 0)
        texts.diode = ui->ComboDiode->currentText();
    return texts;
}

void TSimulationWindow::partsEdited()
{
    if (partsHandlers_.changed)
        partsHandlers_.changed(partsTexts());
}

// A part from the table fills its figures, read-only; "власний" keeps them, to be typed over.
void TSimulationWindow::diodePicked()
{
    setDiodeEntriesReadOnly(ui->ComboDiode->currentIndex() > 0);
    partsEdited();
}

void TSimulationWindow::presentParts(const zelmarith::PartsPagePresentation& page)
{
    QLabel* error = ui->LabelPartsError;
    const bool changed = error->text() != page.error || error->isHidden() != page.error.isEmpty();
    if (error->text() != page.error) {
        // A screen reader reads the message itself, and is told of a new one at once.
        error->setText(page.error);
        error->setAccessibleName(page.error.isEmpty() ? u"Помилка в деталях"_s
                                                      : u"Помилка в деталях: "_s + page.error);
        error->setAccessibleDescription(page.error);
    }
    error->setVisible(!page.error.isEmpty());
    if (changed && !page.error.isEmpty()) {
        QAccessibleEvent alert(error, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }
    ui->LabelPartsState->setText(page.status);
    ui->LabelPartsState->setVisible(!page.status.isEmpty());
    ui->LabelSuggestion->setText(page.suggestionNote);
    ui->LabelSuggestion->setVisible(!page.suggestionNote.isEmpty());
    FillPartsTable(ui->TableAsBuilt, page.figures);
    FillPartsTable(ui->TableRatings, page.ratings);
    FillPartsTable(ui->TableCandidates, page.candidates);
    ui->TableCandidates->setVisible(!page.candidates.empty());
    ui->LabelCandidates->setVisible(!page.candidates.empty());
}

void TSimulationWindow::showPartsPage() { ui->TabsCheck->setCurrentWidget(ui->PagePartsTab); }

bool TSimulationWindow::plotsAsBuilt() const { return ui->ComboPlots->currentIndex() == 1; }

QString TSimulationWindow::partsTableText() const
{
    QString text;
    AppendTable(text, ui->TableAsBuilt);
    text += u'\n';
    AppendTable(text, ui->TableRatings);
    return text;
}

QString TSimulationWindow::tableText() const
{
    QString text;
    AppendTable(text, ui->TableFigures);
    if (ui->TableExact->rowCount() > 0) {
        text += u'\n';
        AppendTable(text, ui->TableExact);
    }
    return text;
}

QImage TSimulationWindow::plotsImage()
{
    const QPixmap top = ui->ChartOutput->grab();
    const QPixmap bottom = ui->ChartCurrents->grab();
    QImage image(std::max(top.width(), bottom.width()), top.height() + bottom.height(),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.drawPixmap(0, 0, top);
    painter.drawPixmap(0, top.height(), bottom);
    painter.end();
    return image;
}

bool TSimulationWindow::savePlots(const QString& path, QString* error)
{
    QByteArray bytes;
    if (!IsSvg(path)) {
        bytes = PngBytes(plotsImage());
    } else {
        // As drawn, the curves as lines rather than pixels: the views render their scenes.
        QChartView* top = ui->ChartOutput;
        QChartView* bottom = ui->ChartCurrents;
        const QSize size(std::max(top->width(), bottom->width()), top->height() + bottom->height());
        bytes = SvgBytes(
            size, u"Графіки моделювання"_s,
            top->accessibleName() + u"; "_s + bottom->accessibleName(), [&](QPainter& painter) {
                painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
                top->render(&painter, QRectF(0, 0, top->width(), top->height()));
                bottom->render(&painter,
                               QRectF(0, top->height(), bottom->width(), bottom->height()));
            });
    }
    const QString failed =
        files_.write ? files_.write(path, bytes) : u"Не вдалося записати файл "_s + path;
    if (error)
        *error = failed;
    return failed.isEmpty();
}

void TSimulationWindow::presentSchematic(const QPicture& picture, const QString& description)
{
    ui->ViewSchematic->setPicture(picture, description);
}

bool TSimulationWindow::saveSchematic(const QString& path, QString* error)
{
    const QString failed =
        files_.saveSchematic ? files_.saveSchematic(path) : u"Не вдалося записати файл "_s + path;
    if (error)
        *error = failed;
    return failed.isEmpty();
}

void TSimulationWindow::setFileCommands(FileCommands commands) { files_ = std::move(commands); }

void TSimulationWindow::setSpiceCommands(SpiceCommands commands) { spice_ = std::move(commands); }

void TSimulationWindow::showNgspiceState(NgspiceState state, const QString& buttonText)
{
    QPushButton* button = ui->ButtonNgspice;
    // Its access letter, whatever the program calls it: "Перевірити в &ngspice", "Скасу&вати".
    QString text = buttonText;
    if (state != NgspiceState::Missing) {
        const qsizetype at = text.indexOf(state == NgspiceState::Running ? u'в' : u'n');
        if (at >= 0)
            text.insert(at, u'&');
    }
    button->setText(text);
    button->setEnabled(state != NgspiceState::Missing);
    button->setAccessibleName(state == NgspiceState::Running ? u"Скасувати перевірку в ngspice"_s
                              : state == NgspiceState::Missing ? buttonText
                                                               : u"Перевірити схему в ngspice"_s);
    ui->ProgressNgspice->setVisible(state == NgspiceState::Running);
}

void TSimulationWindow::presentNgspice(const QString& line, bool fault,
                                       const std::vector<SpiceRow>* rows)
{
    QLabel* label = ui->LabelNgspice;
    label->setText(line);
    label->setVisible(!line.isEmpty());
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText,
                     fault ? kBeyondText : QApplication::palette().color(QPalette::WindowText));
    label->setPalette(palette);
    if (!rows)
        return;
    std::vector<zelmarith::CheckRow> cells;
    for (const SpiceRow& row : *rows)
        cells.push_back(
            {row.quantity, row.engine, row.ngspice, row.difference, row.beyondTolerance});
    FillTable(ui->TableNgspice, cells);
    ui->TableNgspice->setVisible(!rows->empty());
}

QString TSimulationWindow::askSavePath(const QString& title, const QString& name)
{
    const QString png = u"PNG (*.png)"_s, svg = u"SVG (*.svg)"_s;
    QString chosen = png;
    QString path =
        QFileDialog::getSaveFileName(this, title, name + u".png"_s, png + u";;"_s + svg, &chosen);
    if (path.isEmpty())
        return path;
    if (!path.endsWith(u".png"_s, Qt::CaseInsensitive) && !IsSvg(path))
        path += chosen == svg ? u".svg"_s : u".png"_s;
    return path;
}

void TSimulationWindow::ButtonSavePlotsClick()
{
    const QString path = askSavePath(u"Зберегти графіки"_s, u"моделювання"_s);
    QString error;
    if (!path.isEmpty() && !savePlots(path, &error))
        QMessageBox::warning(this, windowTitle(), error);
}

void TSimulationWindow::ButtonSaveSchematicClick()
{
    const QString path = askSavePath(u"Зберегти схему"_s, u"схема"_s);
    QString error;
    if (!path.isEmpty() && !saveSchematic(path, &error))
        QMessageBox::warning(this, windowTitle(), error);
}

void TSimulationWindow::ButtonCopyClick() { QApplication::clipboard()->setText(tableText()); }

bool TSimulationWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A list would take Ctrl+Tab as a letter to search for: it switches the pages, as it does
    // everywhere else in the window.
    if (event->type() == QEvent::KeyPress &&
        (watched == ui->ComboPlots || watched == ui->ComboDiode)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
            (key->modifiers() & Qt::ControlModifier)) {
            QCoreApplication::sendEvent(ui->TabsCheck, event);
            return true;
        }
    }
    // The tables would copy only their current cell.
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        if (static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
            if (event->type() == QEvent::KeyPress)
                ButtonCopyClick();
            event->accept();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The library's entry point (checkwindowview.h).
extern "C" Q_DECL_EXPORT zelmarith::CheckWindowView* zelmarith_create_check_window()
{
    return new TSimulationWindow;
}
