// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/checktab.h"

#include <QEvent>
#include <QCoreApplication>
#include <QApplication>
#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QHeaderView>
#include <QLineSeries>
#include <QMessageBox>
#include <QPainter>
#include <QSvgGenerator>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <tuple>

#include "check/checktables.h"
#include "check/simulationcomparison.h"
#include "ui_checktab.h"
#include "widgets/outsidetext.h"

using namespace Qt::StringLiterals;
using namespace checktables;

namespace {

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

CheckTab::CheckTab(QWidget* parent) : QWidget(parent), ui(new Ui::CheckTab)
{
    ui->setupUi(this);
    zelmarith::MakeLabelsPlain(this);
    output_ = makePlot(ui->ChartOutput);
    currents_ = makePlot(ui->ChartCurrents);
    retranslate();
    for (QWidget* plot :
         {static_cast<QWidget*>(ui->ChartOutput), static_cast<QWidget*>(ui->ChartCurrents)})
        checktables::ShowFocusFrame(plot);
    // The curves blue, what they are set against orange; the winding's current wide and pale
    // under the diode's.
    const QColor blue(32, 96, 192), orange(230, 130, 20), paleOrange(245, 190, 120);
    output_.first->setPen(QPen(blue, 2));
    output_.second->setPen(QPen(orange, 2, Qt::DashLine));
    currents_.first->setPen(QPen(blue, 2));
    currents_.second->setPen(QPen(paleOrange, 5));

    for (QTableWidget* table : {ui->TableFigures, ui->TableExact})
        CopyWithWindow(table);
    PassPageKeys(ui->ComboPlots);
    // The exact design's five rows without a scroll bar; the figures take the rest.
    QTableWidget* exact = ui->TableExact;
    exact->setFixedHeight(exact->horizontalHeader()->sizeHint().height() +
                          5 * exact->verticalHeader()->defaultSectionSize() +
                          2 * exact->frameWidth());

    connect(ui->ComboPlots, &QComboBox::activated, this, [this] {
        if (plotsChoice_)
            plotsChoice_(plotsAsBuilt());
    });
    connect(ui->ButtonSavePlots, &QPushButton::clicked, this, &CheckTab::savePlotsClicked);
    connect(ui->ButtonCopy, &QPushButton::clicked, this, &CheckTab::copyTable);
}

CheckTab::~CheckTab() { delete ui; }

void CheckTab::retranslate()
{
    SetUpTable(ui->TableFigures, {QCoreApplication::translate("CheckTab", "Величина"),
                                  QCoreApplication::translate("CheckTab", "Метод"),
                                  QCoreApplication::translate("CheckTab", "Модель"),
                                  QCoreApplication::translate("CheckTab", "Відхилення")});
    SetUpTable(ui->TableExact, {QCoreApplication::translate("CheckTab", "Величина"),
                                QCoreApplication::translate("CheckTab", "Метод"),
                                QCoreApplication::translate("CheckTab", "Точна схема"),
                                QCoreApplication::translate("CheckTab", "Різниця")});
    const auto name = [](Plot& plot, const QString& title, const QString& valueTitle,
                         const QString& first, const QString& second) {
        plot.chart->setTitle(title);
        plot.first->setName(first);
        plot.second->setName(second);
        plot.time->setTitleText(QCoreApplication::translate("CheckTab", "t, мс"));
        plot.value->setTitleText(valueTitle);
    };
    name(output_, QCoreApplication::translate("CheckTab", "Вихідна напруга"),
         QCoreApplication::translate("CheckTab", "U, В"),
         QCoreApplication::translate("CheckTab", "U вих"),
         QCoreApplication::translate("CheckTab", "U0 середня"));
    name(currents_, QCoreApplication::translate("CheckTab", "Струми"), u"I, A"_s,
         QCoreApplication::translate("CheckTab", "I діода"),
         QCoreApplication::translate("CheckTab", "I обмотки"));
}

void CheckTab::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    ui->retranslateUi(this);
    retranslate();
}

CheckTab::Plot CheckTab::makePlot(QWidget* view)
{
    Plot plot;
    plot.chart = new QChart;
    plot.chart->setAnimationOptions(QChart::NoAnimation);
    plot.chart->legend()->setAlignment(Qt::AlignBottom);
    plot.chart->setMargins(QMargins(4, 4, 4, 4));
    plot.first = new QLineSeries;
    plot.second = new QLineSeries;
    // The second under the first: the winding's current hides none of the diode's.
    plot.chart->addSeries(plot.second);
    plot.chart->addSeries(plot.first);
    plot.time = new QValueAxis;
    plot.time->setLabelFormat(u"%.3g"_s);
    plot.time->setTickCount(5);
    plot.chart->setLocalizeNumbers(true);
    plot.value = new QValueAxis;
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

void CheckTab::clearPlots()
{
    for (Plot* plot : {&output_, &currents_}) {
        plot->first->clear();
        plot->second->clear();
        plot->time->setRange(0, 1);
        plot->value->setRange(0, 1);
    }
}

void CheckTab::present(const zelmarith::SimulationComparison& check)
{
    using State = zelmarith::SimulationComparison::State;
    FillTable(ui->TableFigures, check.rows);
    FillTable(ui->TableExact, check.exactRows);
    zelmarith::SetPlainText(ui->LabelExactNote, check.exactNote);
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

QString CheckTab::tableText() const
{
    QString text;
    AppendTable(text, ui->TableFigures);
    if (ui->TableExact->rowCount() > 0) {
        text += u'\n';
        AppendTable(text, ui->TableExact);
    }
    return text;
}

void CheckTab::copyTable() const { QApplication::clipboard()->setText(tableText()); }

bool CheckTab::plotsAsBuilt() const { return ui->ComboPlots->currentIndex() == 1; }

void CheckTab::setPlotsChoiceHandler(std::function<void(bool)> handler)
{
    plotsChoice_ = std::move(handler);
}

QImage CheckTab::plotsImage()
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

bool CheckTab::savePlots(const QString& path, QString* error)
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
            size, QCoreApplication::translate("CheckTab", "Графіки моделювання"),
            top->accessibleName() + u"; "_s + bottom->accessibleName(), [&](QPainter& painter) {
                painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
                top->render(&painter, QRectF(0, 0, top->width(), top->height()));
                bottom->render(&painter,
                               QRectF(0, top->height(), bottom->width(), bottom->height()));
            });
    }
    const QString failed =
        write_ ? write_(path, bytes)
               : QCoreApplication::translate("CheckTab", "Не вдалося записати файл ") + path;
    if (error)
        *error = failed;
    return failed.isEmpty();
}

void CheckTab::savePlotsClicked()
{
    const QString path =
        AskSavePath(window(), QCoreApplication::translate("CheckTab", "Зберегти графіки"),
                    QCoreApplication::translate("CheckTab", "моделювання"));
    QString error;
    if (!path.isEmpty() && !savePlots(path, &error))
        zelmarith::WarnPlain(window(), window()->windowTitle(), error);
}
