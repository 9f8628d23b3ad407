// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/partstab.h"

#include <QEvent>
#include <QCoreApplication>
#include <QAccessible>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QTabWidget>
#include <algorithm>

#include "parts/entries.h"
#include "check/checktables.h"
#include "text/entrytexts.h"
#include "ui_partstab.h"
#include "widgets/outsidetext.h"

using namespace Qt::StringLiterals;
using namespace checktables;

PartsTab::PartsTab(QWidget* parent) : QWidget(parent), ui(new Ui::PartsTab)
{
    ui->setupUi(this);
    zelmarith::MakeLabelsPlain(this);
    // The entries, each a label and a field in its box, from the one table of them. The
    // transformer's go above the note on regulation, the diode's below its list.
    using zelmarith::PartsGroup;
    const auto formOf = [this](PartsGroup group) -> QFormLayout* {
        switch (group) {
        case PartsGroup::Transformer:
            return ui->LayoutTransformer;
        case PartsGroup::Capacitor:
            return ui->LayoutCapacitor;
        case PartsGroup::Diode:
            return ui->LayoutDiode;
        case PartsGroup::Margin:
            return ui->LayoutMargin;
        }
        return ui->LayoutMargin;
    };
    int transformerRow = 0;
    for (const zelmarith::PartsEntryInfo& info : zelmarith::kPartsEntries) {
        QFormLayout* form = formOf(info.group);
        const QString key = QString::fromLatin1(info.key);
        auto* label = new QLabel(form->parentWidget());
        label->setObjectName(u"Label"_s + key);
        auto* edit = new QLineEdit(form->parentWidget());
        edit->setObjectName(u"Edit"_s + key);
        label->setBuddy(edit);  // captions and names: retranslate()
        if (info.group == PartsGroup::Transformer)
            form->insertRow(transformerRow++, label, edit);
        else
            form->addRow(label, edit);
        edits_ << edit;
        if (info.group == PartsGroup::Diode)
            diodeEdits_ << edit;
    }
    retranslate();
    for (QTableWidget* table : {ui->TableAsBuilt, ui->TableRatings})
        CopyWithWindow(table);
    PassPageKeys(ui->ComboDiode);
    QPalette errorPalette = ui->LabelPartsError->palette();
    errorPalette.setColor(QPalette::WindowText, kBeyondText);
    ui->LabelPartsError->setPalette(errorPalette);
    ui->LabelPartsError->hide();
    ui->LabelPartsState->hide();
    ui->LabelSuggestion->hide();
    for (QLineEdit* edit : edits_)
        connect(edit, &QLineEdit::textEdited, this, &PartsTab::edited);
    connect(ui->ComboDiode, &QComboBox::activated, this, &PartsTab::diodePicked);
    connect(ui->ButtonSuggestParts, &QPushButton::clicked, this, [this] {
        if (handlers_.suggest)
            handlers_.suggest();
    });
}

PartsTab::~PartsTab() { delete ui; }

void PartsTab::retranslate()
{
    for (const zelmarith::PartsEntryInfo& info : zelmarith::kPartsEntries) {
        const QString key = QString::fromLatin1(info.key);
        const QString caption = zelmarith::text::PartsLabelText(info.entry);
        auto* label = findChild<QLabel*>(u"Label"_s + key);
        label->setText(caption);
        label->setAccessibleName(QString(caption).remove(u'&'));
        findChild<QLineEdit*>(u"Edit"_s + key)
            ->setAccessibleName(zelmarith::text::PartsDescription(info.entry));
    }
    SetUpTable(ui->TableAsBuilt,
               {QCoreApplication::translate("PartsTab", "Величина"),
                QCoreApplication::translate("PartsTab", "Метод"),
                QCoreApplication::translate("PartsTab", "Точна схема"),
                QCoreApplication::translate("PartsTab", "Як зібрано")},
               {QString(), u"8,88E-88"_s, u"8,88E-88"_s, u"8,88E-88"_s});
    SetUpTable(ui->TableRatings,
               {QCoreApplication::translate("PartsTab", "Навантага"),
                QCoreApplication::translate("PartsTab", "Потрібно"),
                QCoreApplication::translate("PartsTab", "Є"),
                QCoreApplication::translate("PartsTab", "Висновок")},
               {QString(), u"8,88E-88"_s, u"8,88E-88"_s,
                QCoreApplication::translate("PartsTab", "-88,8 %, поза ±5 %")});
    SetUpTable(ui->TableCandidates,
               {QCoreApplication::translate("PartsTab", "U2н, В"),
                QCoreApplication::translate("PartsTab", "S, В·А"),
                QCoreApplication::translate("PartsTab", "U0, В"),
                QCoreApplication::translate("PartsTab", "Kп"),
                QCoreApplication::translate("PartsTab", "U0 мін, В"),
                QCoreApplication::translate("PartsTab", "Обмотка, %"), QString()},
               {QString(), u"8,88E-88"_s, u"8,88E-88"_s, u"8,88E-88"_s, u"8,88E-88"_s,
                u"8,88E-88"_s, QCoreApplication::translate("PartsTab", "◀ обрано")});
    if (ui->ComboDiode->count() > 0)
        ui->ComboDiode->setItemText(0, QCoreApplication::translate("PartsTab", "власний"));
}

// A screen reader reads the message with the label's name.
void PartsTab::nameError()
{
    QLabel* error = ui->LabelPartsError;
    error->setAccessibleName(error->text().isEmpty()
                                 ? QCoreApplication::translate("PartsTab", "Помилка в деталях")
                                 : QCoreApplication::translate("PartsTab", "Помилка в деталях: ") +
                                       error->text());
}

void PartsTab::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    ui->retranslateUi(this);
    retranslate();
    nameError();
}

// Tab goes through the page as it reads: the entries, the diode's list before its figures, the
// button, the tables. Set once the page is in its window: the entries, made after the rest,
// come last in the chain of a page on its own, and there no order can put them first.
bool PartsTab::event(QEvent* event)
{
    if (event->type() == QEvent::ParentChange && parentWidget()) {
        QList<QWidget*> order;
        for (const zelmarith::PartsEntryInfo& info : zelmarith::kPartsEntries) {
            if (info.entry == zelmarith::PartsEntry::VRRM)
                order << ui->ComboDiode;
            order << edits_[int(info.entry)];
        }
        order << ui->ButtonSuggestParts << ui->TableAsBuilt << ui->TableRatings
              << ui->TableCandidates;
        for (qsizetype i = 1; i < order.size(); ++i)
            setTabOrder(order[i - 1], order[i]);
    }
    return QWidget::event(event);
}

void PartsTab::setUp(const QStringList& diodeNames, zelmarith::PartsPageHandlers handlers)
{
    handlers_ = std::move(handlers);
    ui->ComboDiode->clear();
    ui->ComboDiode->addItem(QCoreApplication::translate("PartsTab", "власний"));
    ui->ComboDiode->addItems(diodeNames);
}

void PartsTab::setDiodeEntriesReadOnly(bool readOnly)
{
    for (QLineEdit* edit : diodeEdits_)
        edit->setReadOnly(readOnly);
}

void PartsTab::setTexts(const zelmarith::PartsTexts& texts)
{
    for (std::size_t i = 0; i < texts.texts.size(); ++i) {
        const QString text = QString::fromStdString(texts.texts[i]);
        if (edits_[qsizetype(i)]->text() != text)
            edits_[qsizetype(i)]->setText(text);
    }
    const int index =
        texts.diode.empty() ? 0 : ui->ComboDiode->findText(QString::fromStdString(texts.diode));
    ui->ComboDiode->setCurrentIndex(std::max(index, 0));
    setDiodeEntriesReadOnly(ui->ComboDiode->currentIndex() > 0);
}

zelmarith::PartsTexts PartsTab::texts() const
{
    zelmarith::PartsTexts texts;
    for (std::size_t i = 0; i < texts.texts.size(); ++i)
        texts.texts[i] = edits_[qsizetype(i)]->text().toStdString();
    if (ui->ComboDiode->currentIndex() > 0)
        texts.diode = ui->ComboDiode->currentText().toStdString();
    return texts;
}

void PartsTab::edited()
{
    if (handlers_.changed)
        handlers_.changed(texts());
}

// A part from the table fills its figures, read-only; "власний" keeps them, to be typed over.
void PartsTab::diodePicked()
{
    setDiodeEntriesReadOnly(ui->ComboDiode->currentIndex() > 0);
    edited();
}

void PartsTab::present(const zelmarith::PartsPagePresentation& page)
{
    QLabel* error = ui->LabelPartsError;
    const QString shown = zelmarith::EscapedLines(page.error);
    const bool changed = error->text() != shown || error->isHidden() != page.error.isEmpty();
    if (error->text() != shown) {
        // A screen reader reads the message itself, and is told of a new one at once.
        zelmarith::SetPlainText(error, page.error);
        nameError();
        error->setAccessibleDescription(shown);
    }
    error->setVisible(!page.error.isEmpty());
    if (changed && !page.error.isEmpty()) {
        QAccessibleEvent alert(error, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }
    zelmarith::SetPlainText(ui->LabelPartsState, page.status);
    ui->LabelPartsState->setVisible(!page.status.isEmpty());
    zelmarith::SetPlainText(ui->LabelSuggestion, page.suggestionNote);
    ui->LabelSuggestion->setVisible(!page.suggestionNote.isEmpty());
    FillPartsTable(ui->TableAsBuilt, page.figures);
    FillPartsTable(ui->TableRatings, page.ratings);
    FillPartsTable(ui->TableCandidates, page.candidates);
    ui->TableCandidates->setVisible(!page.candidates.empty());
    ui->LabelCandidates->setVisible(!page.candidates.empty());
}

void PartsTab::showTab()
{
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            tabs->setCurrentWidget(this);
            return;
        }
}

QString PartsTab::tableText() const
{
    QString text;
    AppendTable(text, ui->TableAsBuilt);
    text += u'\n';
    AppendTable(text, ui->TableRatings);
    return text;
}
