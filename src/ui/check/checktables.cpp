// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/checktables.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTabWidget>
#include <QTableWidget>
#include <algorithm>

#include "check/simulationcomparison.h"
#include "widgets/outsidetext.h"

using namespace Qt::StringLiterals;

namespace checktables {

QStringList Widest()
{
    return {QString(), u"8,88E-88"_s, u"8,88E-88"_s,
            QCoreApplication::translate("CheckTables", "-88,8 %, поза ±5 %")};
}

void SetUpTable(QTableWidget* table, const QStringList& header, const QStringList& widestTexts)
{
    const QStringList widest = widestTexts.isEmpty() ? Widest() : widestTexts;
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
            // A cell shows plain text; a control character from outside is shown, not obeyed.
            const QString text = zelmarith::EscapedLines(*cells[c]);
            if (item->text() != text)
                item->setText(text);
            if (c == 3 && (item->background().style() != Qt::NoBrush) != marked) {
                item->setForeground(marked ? QBrush(kBeyondText) : QBrush());
                item->setBackground(marked ? QBrush(kBeyondBackground) : QBrush());
            }
        }
    }
}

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
            const QString text = zelmarith::EscapedLines(row.cells.value(c));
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

bool IsSvg(const QString& path) { return path.endsWith(u".svg"_s, Qt::CaseInsensitive); }

QString AskSavePath(QWidget* parent, const QString& title, const QString& name)
{
    const QString png = u"PNG (*.png)"_s, svg = u"SVG (*.svg)"_s;
    QString chosen = png;
    QString path =
        QFileDialog::getSaveFileName(parent, title, name + u".png"_s, png + u";;"_s + svg, &chosen);
    if (path.isEmpty())
        return path;
    if (!path.endsWith(u".png"_s, Qt::CaseInsensitive) && !IsSvg(path))
        path += chosen == svg ? u".svg"_s : u".png"_s;
    return path;
}

namespace {

class PageKeys : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab) ||
            !(key->modifiers() & Qt::ControlModifier))
            return false;
        for (QObject* o = watched->parent(); o; o = o->parent())
            if (auto* pages = qobject_cast<QTabWidget*>(o)) {
                QCoreApplication::sendEvent(pages, event);
                return true;
            }
        return false;
    }
};

class WindowCopy : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
            return false;
        if (!static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy))
            return false;
        if (event->type() == QEvent::KeyPress) {
            // The window's own Ctrl+C.
            const QKeySequence copy(QKeySequence::Copy);
            for (QAction* action : static_cast<QWidget*>(watched)->window()->actions())
                if (action->shortcuts().contains(copy)) {
                    action->trigger();
                    break;
                }
        }
        event->accept();
        return true;
    }
};

}  // namespace

void PassPageKeys(QComboBox* list) { list->installEventFilter(new PageKeys(list)); }

void CopyWithWindow(QTableWidget* table) { table->installEventFilter(new WindowCopy(table)); }

void ShowFocusFrame(QWidget* plot)
{
    const QString type = QString::fromLatin1(plot->metaObject()->className());
    plot->setStyleSheet(type + u" { border: 2px solid transparent; } "_s + type +
                        u":focus { border: 2px solid palette(highlight); }"_s);
}

}  // namespace checktables
