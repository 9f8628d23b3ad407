// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/supplytab.h"

#include <QAccessible>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QLineSeries>
#include <QPainter>
#include <QTabWidget>
#include <QTableWidget>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "check/checktables.h"
#include "parts/regulator.h"
#include "ui_supplytab.h"
#include "widgets/outsidetext.h"

using namespace Qt::StringLiterals;

namespace {

// The parts page's way, every row in view.
void FillTable(QTableWidget* table, const std::vector<zelmarith::PartsTableRow>& rows)
{
    checktables::FillPartsTable(table, rows);
    // Every row in view: the tables are short, and the tab scrolls as a whole.
    const int height = table->horizontalHeader()->sizeHint().height() +
                       int(rows.size()) * table->verticalHeader()->defaultSectionSize() +
                       2 * table->frameWidth();
    if (table->height() != height)
        table->setFixedHeight(height);
}

void ShowLabel(QLabel* label, const QString& text)
{
    zelmarith::SetPlainText(label, text);
    label->setVisible(!text.isEmpty());
}

}  // namespace

SupplyTab::SupplyTab(QWidget* parent) : QWidget(parent), ui(new Ui::SupplyTab)
{
    ui->setupUi(this);
    zelmarith::MakeLabelsPlain(this);
    checktables::SetUpTable(ui->TableRegulator,
                            {u"Навантага"_s, u"Потрібно"_s, u"Є"_s, u"Висновок"_s},
                            {QString(), u"≤ 8,88E-88"_s, u"8,88E-88"_s, u"радіатор ≤ 88,8 K/W"_s});
    checktables::SetUpTable(ui->TableSupply, {u"Величина"_s, u"Значення"_s},
                            {QString(), u"жоден до 10 A"_s});
    QPalette errorPalette = ui->LabelSupplyError->palette();
    errorPalette.setColor(QPalette::WindowText, checktables::kBeyondText);
    ui->LabelSupplyError->setPalette(errorPalette);
    for (QLabel* label : {ui->LabelSupplyError, ui->LabelSupplyState, ui->LabelRegulator,
                          ui->LabelSupplyNote, ui->LabelLoad})
        label->hide();
    for (QLineEdit* edit : edits())
        connect(edit, &QLineEdit::textEdited, this, &SupplyTab::edited);
    connect(ui->ComboRegulator, &QComboBox::activated, this, &SupplyTab::picked);
    connect(ui->EditRthCS, &QLineEdit::textEdited, this, &SupplyTab::edited);
    connect(ui->ComboMounting, &QComboBox::activated, this, [this] {
        showMounting();
        edited();
    });

    chart_ = new QChart;
    chart_->setTitle(u"Навантажувальна характеристика"_s);
    chart_->setAnimationOptions(QChart::NoAnimation);
    chart_->legend()->setAlignment(Qt::AlignBottom);
    chart_->setMargins(QMargins(4, 4, 4, 4));
    chart_->setLocalizeNumbers(true);
    mean_ = new QLineSeries;
    mean_->setName(u"U0 середня"_s);
    trough_ = new QLineSeries;
    trough_->setName(u"Uвх найменша (−10 %, C − допуск)"_s);
    required_ = new QLineSeries;
    required_->setName(u"Uвих + Uпад"_s);
    run_ = new QLineSeries;
    run_->setName(u"I0 розрахунку"_s);
    const QColor blue(32, 96, 192), orange(230, 130, 20), red(190, 30, 30), grey(120, 120, 120);
    mean_->setPen(QPen(blue, 2));
    trough_->setPen(QPen(orange, 2));
    required_->setPen(QPen(red, 2, Qt::DashLine));
    run_->setPen(QPen(grey, 1, Qt::DotLine));
    current_ = new QValueAxis;
    current_->setTitleText(u"Iвих, A"_s);
    current_->setLabelFormat(u"%.3g"_s);
    voltage_ = new QValueAxis;
    voltage_->setTitleText(u"U, В"_s);
    voltage_->setLabelFormat(u"%.3g"_s);
    chart_->addAxis(current_, Qt::AlignBottom);
    chart_->addAxis(voltage_, Qt::AlignLeft);
    for (QLineSeries* s : {run_, required_, trough_, mean_}) {
        chart_->addSeries(s);
        s->attachAxis(current_);
        s->attachAxis(voltage_);
    }
    QChart* madeWith = ui->ChartLoad->chart();
    ui->ChartLoad->setChart(chart_);
    delete madeWith;
    ui->ChartLoad->setRenderHint(QPainter::Antialiasing, qEnvironmentVariableIsSet("AA"));
}

SupplyTab::~SupplyTab() { delete ui; }

QList<QLineEdit*> SupplyTab::edits() const
{
    QList<QLineEdit*> all = {ui->EditUout,  ui->Editdropout,   ui->EditVinMax, ui->EditVdiffMax,
                             ui->EditIq,    ui->EditImax,      ui->EditRthJC,  ui->EditRthJA,
                             ui->EditTjMax, ui->Editrejection, ui->EditTa};
    if (u1_)
        all << u1_;
    return all;
}

void SupplyTab::setMainsVoltageEdit(QLineEdit* edit)
{
    u1_ = edit;
    connect(edit, &QLineEdit::textEdited, this, &SupplyTab::edited);
}

void SupplyTab::setUp(const QStringList& regulatorNames, const QStringList& adjustable,
                      const QString& typedName, zelmarith::SupplyPageHandlers handlers)
{
    handlers_ = std::move(handlers);
    adjustable_ = adjustable;
    typedName_ = typedName;
    ui->ComboRegulator->clear();
    ui->ComboRegulator->addItem(u"немає"_s);
    ui->ComboRegulator->addItems(regulatorNames);
    ui->ComboRegulator->addItem(typedName);
    enableEntries();
}

void SupplyTab::setTexts(const zelmarith::SupplyPageTexts& texts)
{
    const QList<QLineEdit*> all = edits();
    for (int i = 0; i < all.size(); ++i)
        if (all[i]->text() != texts.texts.value(i))
            all[i]->setText(texts.texts.value(i));
    const int index = texts.regulator.isEmpty() ? 0 : ui->ComboRegulator->findText(texts.regulator);
    ui->ComboRegulator->setCurrentIndex(std::max(index, 0));
    const int mounting = texts.mounting.isEmpty() ? 0 : ui->ComboMounting->findData(texts.mounting);
    ui->ComboMounting->setCurrentIndex(std::max(mounting, 0));
    if (ui->EditRthCS->text() != texts.RthCS)
        ui->EditRthCS->setText(texts.RthCS);
    showMounting();
    enableEntries();
}

void SupplyTab::setMountings(const QStringList& labels, const QStringList& keys)
{
    ui->ComboMounting->clear();
    for (int i = 0; i < labels.size() && i < keys.size(); ++i)
        ui->ComboMounting->addItem(labels[i], keys[i]);
    showMounting();
}

void SupplyTab::showMounting()
{
    // The last choice is the figure typed; the others show their own.
    const int n = ui->ComboMounting->count();
    ui->EditRthCS->setEnabled(n > 0 && ui->ComboMounting->currentIndex() == n - 1);
}

zelmarith::SupplyPageTexts SupplyTab::texts() const
{
    zelmarith::SupplyPageTexts texts;
    for (const QLineEdit* edit : edits())
        texts.texts << edit->text();
    if (ui->ComboRegulator->currentIndex() > 0)
        texts.regulator = ui->ComboRegulator->currentText();
    if (ui->ComboMounting->currentIndex() > 0)
        texts.mounting = ui->ComboMounting->currentData().toString();
    texts.RthCS = ui->EditRthCS->text();
    return texts;
}

void SupplyTab::enableEntries()
{
    using E = zelmarith::RegulatorEntry;
    const QString chosen =
        ui->ComboRegulator->currentIndex() > 0 ? ui->ComboRegulator->currentText() : QString();
    const bool typed = !chosen.isEmpty() && chosen == typedName_;
    const bool adjustable = adjustable_.contains(chosen);
    const QList<QLineEdit*> all = edits();
    for (const zelmarith::RegulatorEntryInfo& info : zelmarith::kRegulatorEntries) {
        if (int(info.entry) >= all.size())
            continue;
        const bool enabled =
            info.entry >= E::Ta || (info.entry == E::Uout ? typed || adjustable : typed);
        all[int(info.entry)]->setEnabled(enabled);
    }
}

void SupplyTab::edited()
{
    if (handlers_.changed)
        handlers_.changed(texts());
}

void SupplyTab::picked()
{
    enableEntries();
    edited();
}

void SupplyTab::present(const zelmarith::SupplyPagePresentation& page)
{
    QLabel* error = ui->LabelSupplyError;
    const QString shown = zelmarith::EscapedLines(page.error);
    const bool changed = error->text() != shown || error->isHidden() != page.error.isEmpty();
    if (error->text() != shown) {
        // A screen reader reads the message itself, and is told of a new one at once.
        error->setAccessibleName(page.error.isEmpty()
                                     ? tr("Помилка в даних стабілізатора")
                                     : tr("Помилка в даних стабілізатора: %1").arg(shown));
        error->setAccessibleDescription(shown);
    }
    ShowLabel(error, page.error);
    if (changed && !page.error.isEmpty()) {
        QAccessibleEvent alert(error, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }
    ShowLabel(ui->LabelSupplyState, page.status);
    ShowLabel(ui->LabelRegulator, page.regulator);
    ShowLabel(ui->LabelSupplyNote, page.note);
    FillTable(ui->TableRegulator, page.ratings);
    ui->TableRegulator->setVisible(!page.ratings.empty());
    FillTable(ui->TableSupply, page.figures);
    ui->TableSupply->setVisible(!page.figures.empty());
}

void SupplyTab::presentCharacteristic(const zelmarith::SupplyCharacteristic* c)
{
    if (!c || c->current.empty()) {
        for (QLineSeries* s : {mean_, trough_, required_, run_})
            s->clear();
        ShowLabel(ui->LabelLoad, c ? c->line : QString());
        ui->ChartLoad->setVisible(false);
        return;
    }
    ui->ChartLoad->setVisible(true);
    if (!c->troughName.isEmpty() && trough_->name() != c->troughName)
        trough_->setName(c->troughName);
    const std::size_t n = std::min({c->current.size(), c->mean.size(), c->trough.size()});
    QList<QPointF> mean, trough;
    double lo = c->required, hi = c->required;
    for (std::size_t i = 0; i < n; ++i) {
        mean.append({c->current[i], c->mean[i]});
        trough.append({c->current[i], c->trough[i]});
        lo = std::min({lo, c->mean[i], c->trough[i]});
        hi = std::max({hi, c->mean[i], c->trough[i]});
    }
    const double room = hi > lo ? (hi - lo) * 0.05 : 1;
    lo -= room;
    hi += room;
    const double x0 = c->current.front(), x1 = c->current[n - 1];
    mean_->replace(mean);
    trough_->replace(trough);
    required_->replace({QPointF(x0, c->required), QPointF(x1, c->required)});
    run_->replace({QPointF(c->I0, lo), QPointF(c->I0, hi)});
    const QLocale locale = c->separator == ',' ? QLocale(QLocale::Ukrainian) : QLocale::c();
    if (chart_->locale() != locale)
        chart_->setLocale(locale);
    current_->setRange(x0, x1);
    voltage_->setRange(lo, hi);
    ShowLabel(ui->LabelLoad, c->line);
    ui->ChartLoad->setAccessibleName(u"Навантажувальна характеристика: "_s +
                                     zelmarith::EscapedLines(c->line));
}

bool SupplyTab::isInView() const { return isVisible(); }

void SupplyTab::showTab()
{
    // The tab widget's page is this widget's parent (the tab widget's stack holds it).
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            tabs->setCurrentWidget(this);
            return;
        }
}

QString SupplyTab::tableText() const
{
    QString text;
    checktables::AppendTable(text, ui->TableRegulator);
    text += u'\n';
    checktables::AppendTable(text, ui->TableSupply);
    return text;
}

QImage SupplyTab::characteristicImage()
{
    return ui->ChartLoad->isVisible() || !mean_->points().isEmpty()
               ? ui->ChartLoad->grab().toImage()
               : QImage();
}

void SupplyTab::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (handlers_.shown)
        handlers_.shown(true);
}

void SupplyTab::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (handlers_.shown)
        handlers_.shown(false);
}
