// SPDX-License-Identifier: GPL-3.0-or-later
// The printed report's parts: the field table's frames and captions against the window, which
// fields the report lists as entries and which as results, its tables' escaping, and a
// section's blocks on the page.
#include <QtTest>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include "app/htmltable.h"
#include "app/report.h"
#include "numfield/numfield.h"
#include "rectifier/fields.h"
#include "mainwindow/tform1.h"
#include "widgets/tedit.h"
#include "widgets/tradiogroup.h"

using namespace Qt::StringLiterals;

using F = zelmarith::RectifierField;

namespace {

// Every table of the document, nested ones too, in the order they stand.
QList<QTextTable*> Tables(QTextFrame* frame)
{
    QList<QTextTable*> tables;
    for (QTextFrame* child : frame->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(child))
            tables << table;
        tables << Tables(child);
    }
    return tables;
}

QString CellText(QTextTable* table, int row, int column)
{
    const QTextTableCell cell = table->cellAt(row, column);
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cursor.selectedText();
}

// The rows of each table headed "Величина | Рамка | Значення", as "caption | frame | value".
QList<QStringList> FieldTables(QTextDocument& document)
{
    QList<QStringList> found;
    for (QTextTable* table : Tables(document.rootFrame())) {
        if (table->columns() != 3 || CellText(table, 0, 1) != u"Рамка"_s)
            continue;
        QStringList rows;
        for (int r = 1; r < table->rows(); ++r)
            rows << CellText(table, r, 0) + u" | "_s + CellText(table, r, 1) + u" | "_s +
                        CellText(table, r, 2);
        found << rows;
    }
    return found;
}

}  // namespace

class ReportTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { zelmarith::SetDecimalSeparator(','); }
    void fieldsStandInTheirFrames();
    void entriesAndResults_data();
    void entriesAndResults();
    void tablesEscapeEveryCell_data();
    void tablesEscapeEveryCell();
    void pdfOnItsPaper();
    void sectionFromBlocks();
};

// The frame and caption label the field table gives each field are the window's: the field's
// box lies inside that frame and no other, and the caption is a label of that frame.
void ReportTest::fieldsStandInTheirFrames()
{
    TForm1 form;
    QWidget* client = form.centralWidget();
    for (const zelmarith::RectifierFieldInfo& info : zelmarith::kRectifierFields) {
        const QWidget* edit = form.edit(info.field);
        const QRect place(edit->mapTo(client, QPoint(0, 0)), edit->size());
        for (auto frame : {zelmarith::RectifierFrame::Entries, zelmarith::RectifierFrame::Diodes,
                           zelmarith::RectifierFrame::Exact, zelmarith::RectifierFrame::Result}) {
            const auto* box =
                client->findChild<QGroupBox*>(QString::fromLatin1(RectifierFrameName(frame)));
            QVERIFY2(box, RectifierFrameName(frame));
            QVERIFY2(box->geometry().contains(place) == (frame == info.frame), info.name);
        }
        if (info.frame == zelmarith::RectifierFrame::None) {
            QVERIFY2(!info.caption, info.name);
            continue;
        }
        const auto* label = form.findChild<QLabel*>(QString::fromLatin1(info.caption));
        QVERIFY2(label && !label->text().isEmpty(), info.name);
        QCOMPARE(label->parentWidget()->objectName(),
                 QString::fromLatin1(RectifierFrameName(info.frame)));
    }
}

void ReportTest::entriesAndResults_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("rtrEntered");
    QTest::addColumn<QStringList>("entries");  // caption | frame, in the report's order
    QTest::addColumn<QStringList>("results");
    QTest::newRow("ripple given, Rtr estimated")
        << 1 << false
        << QStringList{u"Uнoм, В | Вхідні дані"_s, u"Iнoм, A | Вхідні дані"_s,
                       u"Kп0, в.о. | Вхідні дані"_s, u"Частота, Гц | Вхідні дані"_s,
                       u"Upr, В | Діоди"_s}
        << QStringList{u"Uobr, В | Діоди"_s,   u"Isr, A | Діоди"_s,      u"Im, A | Діоди"_s,
                       u"Rpr, Oм | Діоди"_s,   u"Rtr, Oм | Точно"_s,     u"Rn, Oм | Точно"_s,
                       u"Im, A | Точно"_s,     u"Uobr, V | Точно"_s,     u"C, мкФ | Результат"_s,
                       u"I2, A | Результат"_s, u"U2хх, В | Результат"_s, u"A | "_s};
    QTest::newRow("capacitance given, Rtr entered")
        << 0 << true << QStringList{u"Uнoм, В | Вхідні дані"_s,     u"Iнoм, A | Вхідні дані"_s,
                                    u"Частота, Гц | Вхідні дані"_s, u"Upr, В | Діоди"_s,
                                    u"Rtr, Oм | Точно"_s,           u"C, мкФ | Результат"_s}
        << QStringList{u"Kп0, в.о. | Вхідні дані"_s,
                       u"Uobr, В | Діоди"_s,
                       u"Isr, A | Діоди"_s,
                       u"Im, A | Діоди"_s,
                       u"Rpr, Oм | Діоди"_s,
                       u"Rn, Oм | Точно"_s,
                       u"Im, A | Точно"_s,
                       u"Uobr, V | Точно"_s,
                       u"I2, A | Результат"_s,
                       u"U2хх, В | Результат"_s,
                       u"A | "_s};
}

// What a run read is listed as an entry, what it wrote as a result, frame by frame, each with
// the text its field shows.
void ReportTest::entriesAndResults()
{
    QFETCH(int, mode);
    QFETCH(bool, rtrEntered);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, results);
    TForm1 form;
    form.realTime()->setChecked(false);
    form.typeConst()->setItemIndex(mode);
    form.checkBoxRtr()->setChecked(rtrEntered);
    form.edit(F::EditRtr)->setText(u"0,5"_s);
    form.edit(F::EditC0)->setText(u"1000"_s);
    form.buttonRaschet()->click();

    QTextDocument document;
    zelmarith::BuildReport(document, form, nullptr, QDate(2024, 2, 29), {});
    const QList<QStringList> tables = FieldTables(document);
    QCOMPARE(tables.size(), 2);
    QStringList texts;
    for (int i = 0; i < zelmarith::kRectifierFieldCount; ++i)
        texts << form.edit(F(i))->text();
    for (int t = 0; t < 2; ++t) {
        const QStringList& expected = t == 0 ? entries : results;
        QCOMPARE(tables[t].size(), expected.size());
        for (qsizetype r = 0; r < expected.size(); ++r) {
            const QString& row = tables[t][r];
            QVERIFY2(row.startsWith(expected[r] + u" | "_s), qPrintable(row));
            const QString value = row.section(u" | "_s, 2);
            QVERIFY2(!value.isEmpty() && texts.contains(value), qPrintable(row));
        }
    }
}

void ReportTest::tablesEscapeEveryCell_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("markup") << u"<b>x</b> <img src=\"a\">"_s;
    QTest::newRow("entity") << u"R &amp; C &lt;"_s;
    QTest::newRow("quotes and ampersand") << u"'5O' & \"x\""_s;
    QTest::newRow("Cyrillic and signs") << u"Kп макс (мережа −10 %), В·А"_s;
}

// A text prints as it reads, in the header and in the cells, bold or not.
void ReportTest::tablesEscapeEveryCell()
{
    QFETCH(QString, text);
    zelmarith::HtmlTable table(
        {{text}, {u"Значення"_s, zelmarith::HtmlColumn::Align::Right, 30}, {u"Третя"_s}});
    table.addRow({text, {text, true}});                    // the third cell missing: left empty
    table.addRow({u"a"_s, u"b"_s, u"c"_s, u"dropped"_s});  // one too many: dropped
    QTextDocument document;
    document.setHtml(zelmarith::HtmlColumns({table.html(), text.toHtmlEscaped()}));
    const QList<QTextTable*> tables = Tables(document.rootFrame());
    QCOMPARE(tables.size(), 2);  // the columns, and the table in the first
    QTextTable* t = tables[1];
    QCOMPARE(t->rows(), 3);
    QCOMPARE(t->columns(), 3);
    QCOMPARE(CellText(t, 0, 0), text);
    QCOMPARE(CellText(t, 1, 0), text);
    QCOMPARE(CellText(t, 1, 1), text);
    QCOMPARE(CellText(t, 1, 2), QString());
    QCOMPARE(CellText(t, 2, 2), u"c"_s);
    QVERIFY(!document.toPlainText().contains(u"dropped"_s));
    const auto weight = [t](int row, int column) {
        return t->cellAt(row, column)
            .firstCursorPosition()
            .block()
            .begin()
            .fragment()
            .charFormat()
            .fontWeight();
    };
    QCOMPARE(weight(1, 1), int(QFont::Bold));
    QVERIFY(weight(1, 0) < int(QFont::Bold));
    QCOMPARE(CellText(tables[0], 0, tables[0]->columns() - 1), text);  // the second block
}

// The report as a PDF in memory, one page on the paper asked for (A4 without one), its text in
// the file; what "Print" to a file and --print-pdf write.
void ReportTest::pdfOnItsPaper()
{
    // The page's size in points, however the version of Qt writes the numbers.
    const auto paper = [](const QByteArray& pdf, int width, int height) {
        const QRegularExpression box(
            u"/MediaBox \\[0 0 %1(\\.0+)? %2(\\.0+)?\\]"_s.arg(width).arg(height));
        return QString::fromLatin1(pdf).contains(box);
    };
    TForm1 form;
    form.buttonRaschet()->click();
    const QByteArray a4 = zelmarith::ReportPdf(form, nullptr, {}, QDate(2024, 2, 29));
    QVERIFY(a4.startsWith("%PDF-"));
    QCOMPARE(a4.count("/Type /Page\n"), 1);
    QVERIFY(paper(a4, 595, 842));
    const QPageLayout letter(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                             QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    QVERIFY(paper(zelmarith::ReportPdf(form, nullptr, {}, QDate(2024, 2, 29), letter), 612, 792));
}

// A section of every kind of block prints them in their order, each text as it reads, the
// bold run and cell in bold, the pictures at their widths from the section's images, blocks
// side by side in the columns of one table.
void ReportTest::sectionFromBlocks()
{
    using namespace zelmarith;
    const QString markup = u"<i>R & C</i>"_s;
    QImage plot(40, 20, QImage::Format_RGB32);
    plot.fill(Qt::white);
    ReportSection section;
    section.heading = u"Розділ "_s + markup;
    section.images = {{u"plot"_s, plot}};
    ReportTable table{{{u"Величина"_s}, {u"Значення"_s, HtmlColumn::Align::Right}}, {}, 8};
    table.rows.append({markup, {u"12,5"_s, true}});
    section.blocks = {
        ParagraphBlock({{u"Перший:"_s, true}, u" "_s + markup}),
        ColumnsBlock({{TableBlock(table), CompactParagraph(u"ліворуч"_s)},
                      {HeadingBlock(u"праворуч"_s), PictureBlock(u"plot"_s, 120.25, false)}},
                     {60, 38}),
        PictureBlock(u"plot"_s, 80),
        CompactParagraph(u"останній"_s),
    };
    Report report;
    report.date = QDate(2024, 2, 29);
    report.sections = {section};
    QTextDocument document;
    BuildReport(document, report);

    const QString text = document.toPlainText();
    qsizetype at = 0;
    for (const QString& piece : {section.heading, u"Перший: "_s + markup, markup, u"12,5"_s,
                                 u"ліворуч"_s, u"праворуч"_s, u"останній"_s}) {
        const qsizetype found = text.indexOf(piece, at);
        QVERIFY2(found >= 0, qPrintable(piece));
        at = found + piece.size();
    }
    QVERIFY(document.resource(QTextDocument::ImageResource, QUrl(u"plot"_s)).isValid());
    QList<double> widths;
    bool boldRun = false;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isImageFormat())
                widths << format.toImageFormat().width();
            if (it.fragment().text() == u"Перший:"_s)
                boldRun = format.fontWeight() == QFont::Bold;
        }
    QCOMPARE(widths, (QList<double>{120.3, 80}));
    QVERIFY(boldRun);
    // The body's columns and its two field tables, then the section's columns and its table.
    const QList<QTextTable*> tables = Tables(document.rootFrame());
    QVERIFY(tables.size() >= 2);
    QTextTable* columns = tables[tables.size() - 2];
    QTextTable* inner = tables.last();
    QCOMPARE(columns->columns(), 3);  // with the gutter
    QCOMPARE(CellText(inner, 0, 0), u"Величина"_s);
    QCOMPARE(CellText(inner, 1, 0), markup);
    QCOMPARE(inner->cellAt(1, 1).firstCursorPosition().charFormat().fontWeight(), int(QFont::Bold));
}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    ReportTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "report_test.moc"
