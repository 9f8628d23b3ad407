// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/supplytab.h"

#include <QEvent>
#include <QCoreApplication>
#include <QAccessible>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QLineSeries>
#include <QPainter>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "check/checktables.h"
#include "parts/regulator.h"
#include "text/entrytexts.h"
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
    QPalette errorPalette = ui->LabelSupplyError->palette();
    errorPalette.setColor(QPalette::WindowText, checktables::kBeyondText);
    ui->LabelSupplyError->setPalette(errorPalette);
    for (QLabel* label : {ui->LabelSupplyError, ui->LabelSupplyState, ui->LabelRegulator,
                          ui->LabelSupplyNote, ui->LabelLoad})
        label->hide();
    for (QLineEdit* edit : edits())
        connect(edit, &QLineEdit::textEdited, this, &SupplyTab::edited);
    connect(ui->ComboRegulator, &QComboBox::activated, this, &SupplyTab::picked);
    connect(ui->ButtonSupplySuggest, &QPushButton::clicked, this, [this] {
        if (handlers_.suggest)
            handlers_.suggest();
    });
    connect(ui->EditRthCS, &QLineEdit::textEdited, this, &SupplyTab::edited);
    connect(ui->ComboMounting, &QComboBox::activated, this, [this] {
        showMounting();
        edited();
    });

    chart_ = new QChart;
    chart_->setAnimationOptions(QChart::NoAnimation);
    chart_->legend()->setAlignment(Qt::AlignBottom);
    chart_->setMargins(QMargins(4, 4, 4, 4));
    chart_->setLocalizeNumbers(true);
    mean_ = new QLineSeries;
    trough_ = new QLineSeries;
    required_ = new QLineSeries;
    run_ = new QLineSeries;
    dropout_ = new QLineSeries;
    const QColor blue(32, 96, 192), orange(230, 130, 20), red(190, 30, 30), grey(120, 120, 120);
    mean_->setPen(QPen(blue, 2));
    trough_->setPen(QPen(orange, 2));
    required_->setPen(QPen(red, 2, Qt::DashLine));
    run_->setPen(QPen(grey, 1, Qt::DotLine));
    dropout_->setPen(QPen(red, 1, Qt::DashDotLine));
    current_ = new QValueAxis;
    current_->setLabelFormat(u"%.3g"_s);
    voltage_ = new QValueAxis;
    voltage_->setLabelFormat(u"%.3g"_s);
    retranslate();
    chart_->addAxis(current_, Qt::AlignBottom);
    chart_->addAxis(voltage_, Qt::AlignLeft);
    for (QLineSeries* s : {run_, dropout_, required_, trough_, mean_}) {
        chart_->addSeries(s);
        s->attachAxis(current_);
        s->attachAxis(voltage_);
    }
    QChart* madeWith = ui->ChartLoad->chart();
    ui->ChartLoad->setChart(chart_);
    delete madeWith;
    ui->ChartLoad->setRenderHint(QPainter::Antialiasing, qEnvironmentVariableIsSet("AA"));
    checktables::ShowFocusFrame(ui->ChartLoad);
}

SupplyTab::~SupplyTab() { delete ui; }

void SupplyTab::retranslate()
{
    checktables::SetUpTable(ui->TableRegulator,
                            {QCoreApplication::translate("SupplyTab", "Навантага"),
                             QCoreApplication::translate("SupplyTab", "Потрібно"),
                             QCoreApplication::translate("SupplyTab", "Є"),
                             QCoreApplication::translate("SupplyTab", "Висновок")},
                            {QString(), u"≤ 8,88E-88"_s, u"8,88E-88"_s,
                             QCoreApplication::translate("SupplyTab", "радіатор ≤ 88,8 K/W")});
    checktables::SetUpTable(ui->TableSupply,
                            {QCoreApplication::translate("SupplyTab", "Величина"),
                             QCoreApplication::translate("SupplyTab", "Значення")},
                            {QString(), QCoreApplication::translate("SupplyTab", "жоден до 10 A")});
    chart_->setTitle(QCoreApplication::translate("SupplyTab", "Навантажувальна характеристика"));
    mean_->setName(QCoreApplication::translate("SupplyTab", "U0 середня"));
    trough_->setName(QCoreApplication::translate("SupplyTab", "Uвх найменша (−10 %, C − допуск)"));
    required_->setName(QCoreApplication::translate("SupplyTab", "Uвих + Uпад"));
    run_->setName(QCoreApplication::translate("SupplyTab", "I0 розрахунку"));
    dropout_->setName(QCoreApplication::translate("SupplyTab", "випадає з регулювання"));
    current_->setTitleText(QCoreApplication::translate("SupplyTab", "Iвих, A"));
    voltage_->setTitleText(QCoreApplication::translate("SupplyTab", "U, В"));
    QComboBox* regulators = ui->ComboRegulator;
    if (regulators->count() > 1) {
        regulators->setItemText(0, QCoreApplication::translate("SupplyTab", "немає"));
        // The regulator typed figure by figure, last: its name is a word of the language.
        typedName_ = zelmarith::text::TypedRegulatorCaption();
        regulators->setItemText(regulators->count() - 1, typedName_);
    }
}

void SupplyTab::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    ui->retranslateUi(this);
    retranslate();
}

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
    ui->ComboRegulator->addItem(QCoreApplication::translate("SupplyTab", "немає"));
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
    // Given again in another language: the same choice stays chosen.
    const QVariant chosen = ui->ComboMounting->currentData();
    ui->ComboMounting->clear();
    for (int i = 0; i < labels.size() && i < keys.size(); ++i)
        ui->ComboMounting->addItem(labels[i], keys[i]);
    ui->ComboMounting->setCurrentIndex(std::max(ui->ComboMounting->findData(chosen), 0));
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
        for (QLineSeries* s : {mean_, trough_, required_, run_, dropout_})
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
    // The current from no load; both axes at round ticks.
    current_->setRange(0, std::max(c->current[n - 1], c->I0));
    current_->applyNiceNumbers();
    voltage_->setRange(lo - room, hi + room);
    voltage_->applyNiceNumbers();
    lo = voltage_->min();
    hi = voltage_->max();
    const double x0 = current_->min(), x1 = current_->max();
    mean_->replace(mean);
    trough_->replace(trough);
    required_->replace({QPointF(x0, c->required), QPointF(x1, c->required)});
    run_->replace({QPointF(c->I0, lo), QPointF(c->I0, hi)});
    // Where it drops out, when that is on the plot.
    if (c->dropout && *c->dropout >= x0 && *c->dropout <= x1)
        dropout_->replace({QPointF(*c->dropout, lo), QPointF(*c->dropout, hi)});
    else
        dropout_->clear();
    const QLocale locale = c->separator == ',' ? QLocale(QLocale::Ukrainian) : QLocale::c();
    if (chart_->locale() != locale)
        chart_->setLocale(locale);
    ShowLabel(ui->LabelLoad, c->line);
    ui->ChartLoad->setAccessibleName(
        QCoreApplication::translate("SupplyTab", "Навантажувальна характеристика: ") +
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

void SupplyTab::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Too narrow for the entries beside the tables (their fields behind a scroll bar, the
    // quantities cut), the tables go below the entries, each at the tab's width; the window
    // scrolls as a whole.
    const int beside = ui->SupplyEntries->minimumSizeHint().width() +
                       ui->ScrollSupplyEntries->verticalScrollBar()->sizeHint().width() +
                       ui->TableRegulator->horizontalHeader()->length() -
                       ui->TableRegulator->horizontalHeader()->sectionSize(0) +
                       fontMetrics().horizontalAdvance(QCoreApplication::translate(
                           "SupplyTab", "Uвх без навантаги (мережа +10 %), В"));
    const auto direction = width() < beside ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight;
    if (ui->LayoutSupply->direction() != direction) {
        ui->LayoutSupply->setDirection(direction);
        // Stacked, the entries show whole: the window's own scroll area scrolls them.
        ui->ScrollSupplyEntries->setMinimumHeight(
            direction == QBoxLayout::TopToBottom ? ui->SupplyEntries->sizeHint().height() : 0);
    }
}
