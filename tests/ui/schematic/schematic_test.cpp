// SPDX-License-Identifier: GPL-3.0-or-later
// The schematic: each circuit drawn inside the area it is given, its parts counted in the SVG,
// its description in words with every value in the window's format, the values following the
// parameters and the parts entered, the drawing unclipped at 192 dpi, and the printed section.
#include <QPainter>
#include <QPicture>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QtTest>

#include "app/schematicreport.h"
#include "schematic/schematic.h"
#include "schematic/schematicview.h"

using namespace Qt::StringLiterals;

using zelmarith::Circuit;
using zelmarith::SchematicValues;

Q_DECLARE_METATYPE(zelmarith::Circuit)

namespace {

SchematicValues Values(Circuit circuit, char separator = ',')
{
    SchematicValues v;
    v.circuit = circuit;
    v.hasValues = true;
    v.U2hh = 12.4;
    v.Rtr = 0.84;
    v.DUpr = 1;
    v.C0uF = 2245.3;
    v.Rn = 12;
    v.separator = separator;
    return v;
}

// The elements of an SVG document by name, and how many of them are the diodes' triangle (a
// path or a polygon, as the SVG writer chooses); nothing when it is not well-formed XML.
struct SvgCount {
    QMap<QString, int> elements;
    int diodes = 0;
};

SvgCount CountSvg(const QByteArray& svg)
{
    SvgCount count;
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        ++count.elements[xml.name().toString()];
        const QXmlStreamAttributes a = xml.attributes();
        if (a.value(u"d"_s).startsWith(u"M-8,-8 L-8,8 L8,0"_s) ||
            a.value(u"points"_s).startsWith(u"-8,-8 -8,8 8,0"_s))
            ++count.diodes;
    }
    if (xml.hasError())
        qWarning() << xml.errorString();
    return xml.hasError() ? SvgCount{} : count;
}

// The smallest rectangle holding every pixel that is not white.
QRect Inked(const QImage& image)
{
    QRect inked;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] & 0xffffff) != 0xffffff)
                inked |= QRect(x, y, 1, 1);
    }
    return inked;
}

}  // namespace

class SchematicTest : public QObject {
    Q_OBJECT
private slots:
    void circuits_data();
    void circuits();
    void nets_data();
    void nets();
    void numbers_data();
    void numbers();
    void valuesFollowParameters();
    void partsAsBuilt();
    void withoutValues();
    void regulatedSupply_data();
    void regulatedSupply();
    void unclippedAtHighResolution_data() { circuits_data(); }
    void unclippedAtHighResolution();
    void printedSection();
};

void SchematicTest::circuits_data()
{
    QTest::addColumn<Circuit>("circuit");
    QTest::addColumn<QString>("words");
    QTest::addColumn<int>("diodes");
    QTest::addColumn<QString>("capacitors");
    QTest::newRow("single-phase") << Circuit::SinglePhase << u"однопівперіодний"_s << 1
                                  << u"конденсатор 2245 мкФ"_s;
    QTest::newRow("two-phase") << Circuit::TwoPhase << u"середнім виводом"_s << 2
                               << u"конденсатор 2245 мкФ"_s;
    QTest::newRow("bridge") << Circuit::Bridge << u"мостовий"_s << 4 << u"конденсатор 2245 мкФ"_s;
    QTest::newRow("doubler") << Circuit::Doubling << u"подвоювач"_s << 2
                             << u"два конденсатори по 2245 мкФ"_s;
}

// Drawn inside the area whatever its proportions; the SVG well-formed, with one triangle per
// diode; the description names the circuit and every value.
void SchematicTest::circuits()
{
    QFETCH(Circuit, circuit);
    QFETCH(QString, words);
    QFETCH(int, diodes);
    QFETCH(QString, capacitors);
    const SchematicValues v = Values(circuit);

    for (const QRectF area :
         {QRectF(10, 20, 400, 300), QRectF(0, 0, 900, 120), QRectF(5, 5, 150, 600)}) {
        QPicture picture;
        QPainter recorder(&picture);
        zelmarith::PaintSchematic(recorder, area, v);
        recorder.end();
        QVERIFY(!picture.boundingRect().isEmpty());
        QVERIFY(area.adjusted(-1, -1, 1, 1).contains(picture.boundingRect()));
        // The picture's own bounds leave the texts out: the pixels tell where they went.
        QImage image(int(area.right()) + 20, int(area.bottom()) + 20, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.drawPicture(0, 0, picture);
        painter.end();
        const QRect drawn = Inked(image);
        QVERIFY2(area.adjusted(-1, -1, 1, 1).contains(drawn),
                 qPrintable(u"%1,%2 %3x%4"_s.arg(drawn.x())
                                .arg(drawn.y())
                                .arg(drawn.width())
                                .arg(drawn.height())));
        // Fitted: it fills the area one way.
        QVERIFY2(drawn.width() > area.width() * 0.85 || drawn.height() > area.height() * 0.85,
                 qPrintable(u"%1x%2"_s.arg(drawn.width()).arg(drawn.height())));
    }

    const QByteArray svg = zelmarith::SchematicSvg(v);
    const SvgCount count = CountSvg(svg);
    QVERIFY(!count.elements.isEmpty());
    QCOMPARE(count.diodes, diodes);
    QVERIFY(count.elements.value(u"text"_s) > 0);
    QSvgRenderer renderer(svg);
    QVERIFY(renderer.isValid());
    QCOMPARE(renderer.viewBoxF().size().toSize(), zelmarith::SchematicSize(v).toSize());
    QVERIFY(svg.contains(zelmarith::DescribeSchematic(v).toHtmlEscaped().toUtf8()));

    const QString text = zelmarith::DescribeSchematic(v);
    QVERIFY2(text.startsWith(u"Схема: "_s) && text.contains(words), qPrintable(text));
    for (const QString& value :
         {u"12,4 В"_s, u"0,84 Ом"_s, u"з падінням 1 В"_s, capacitors, u"навантаження 12 Ом"_s})
        QVERIFY2(text.contains(value), qPrintable(value + u" in "_s + text));

    // The window's replay of the picture fits its rectangle too.
    const QPicture picture = zelmarith::SchematicPicture(v);
    const QRectF fitted = SchematicView::Fitted(picture.boundingRect(), QRectF(0, 0, 300, 300));
    QCOMPARE(fitted.width(), 300.0);
    QVERIFY(fitted.top() >= 0 && fitted.bottom() <= 300);
    QVERIFY(qAbs(fitted.width() / fitted.height() -
                 double(picture.boundingRect().width()) / picture.boundingRect().height()) < 1e-9);
}

// Every lead is joined to what the circuit joins it to, and to nothing else: a missing wire
// splits a net, a wire too many merges two. Written as nets "a b c", one per line, in order.
void SchematicTest::nets_data()
{
    QTest::addColumn<Circuit>("circuit");
    QTest::addColumn<QString>("nets");
    QTest::newRow("single-phase") << Circuit::SinglePhase
                                  << u"C.+ Rн.1 VD.K\nC.- Rн.2 T.2\nT.1 VD.A"_s;
    QTest::newRow("two-phase") << Circuit::TwoPhase
                               << u"C.+ Rн.1 VD1.K VD2.K\nC.- Rн.2 T.0\nT.1 VD1.A\nT.2 VD2.A"_s;
    QTest::newRow("bridge") << Circuit::Bridge
                            << u"C.+ Rн.1 VD1.K VD2.K\nC.- Rн.2 VD3.A VD4.A\n"
                               u"T.1 VD1.A VD3.K\nT.2 VD2.A VD4.K"_s;
    QTest::newRow("doubler") << Circuit::Doubling
                             << u"C1.+ Rн.1 VD1.K\nC1.- C2.+ T.2\nC2.- Rн.2 VD2.A\n"
                                u"T.1 VD1.A VD2.K"_s;
}

void SchematicTest::nets()
{
    QFETCH(Circuit, circuit);
    QFETCH(QString, nets);
    for (const bool values : {true, false}) {
        SchematicValues v = Values(circuit);
        v.hasValues = values;
        QStringList drawn;
        for (const QStringList& net : zelmarith::SchematicNets(v))
            drawn << net.join(u' ');
        QCOMPARE(drawn.join(u'\n'), nets);
    }
}

void SchematicTest::numbers_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("comma");
    QTest::addColumn<QString>("point");
    QTest::newRow("three digits") << 12.3456 << u"12,3"_s << u"12.3"_s;
    QTest::newRow("below one") << 0.8412 << u"0,841"_s << u"0.841"_s;
    QTest::newRow("integer part whole") << 2245.3 << u"2245"_s << u"2245"_s;
    QTest::newRow("large") << 123456.7 << u"123457"_s << u"123457"_s;
    QTest::newRow("round") << 1.0 << u"1"_s << u"1"_s;
    QTest::newRow("zero") << 0.0 << u"0"_s << u"0"_s;
}

void SchematicTest::numbers()
{
    QFETCH(double, value);
    QFETCH(QString, comma);
    QFETCH(QString, point);
    QCOMPARE(zelmarith::SchematicNumber(value, ','), comma);
    QCOMPARE(zelmarith::SchematicNumber(value, '.'), point);
}

// Another design is another drawing and another description; the separator is the window's.
void SchematicTest::valuesFollowParameters()
{
    SchematicValues v = Values(Circuit::Bridge, '.');
    const QImage before = zelmarith::SchematicImage(v, 96);
    QVERIFY(zelmarith::DescribeSchematic(v).contains(u"12.4 В, 0.84 Ом"_s));
    v.Rn = 47;
    v.C0uF = 470;
    const QString text = zelmarith::DescribeSchematic(v);
    QVERIFY2(text.contains(u"навантаження 47 Ом"_s) && text.contains(u"конденсатор 470 мкФ"_s),
             qPrintable(text));
    QVERIFY(!text.contains(u"12 Ом"_s) && !text.contains(u"2245"_s));
    QVERIFY(zelmarith::SchematicImage(v, 96) != before);

    v.circuit = Circuit::SinglePhase;
    QVERIFY(zelmarith::DescribeSchematic(v).contains(u"однопівперіодний"_s));
    QCOMPARE(CountSvg(zelmarith::SchematicSvg(v)).diodes, 1);
}

// The parts entered take the place of the model's values: the nameplate for the emf, the
// diode's name for its drop, the capacitor's rating beside its capacitance.
void SchematicTest::partsAsBuilt()
{
    SchematicValues v = Values(Circuit::TwoPhase);
    v.transformer = zelmarith::Nameplate{12, 30, 10};
    v.capacitorVoltage = 25;
    v.diodeName = u"1N5408"_s;
    const QString text = zelmarith::DescribeSchematic(v);
    for (const QString& part : {u"трансформатор"_s, u"по 12 В, 30 В·А, зміна напруги 10 %"_s,
                                u"два діоди 1N5408"_s, u"конденсатор 2245 мкФ, 25 В"_s})
        QVERIFY2(text.contains(part), qPrintable(part + u" in "_s + text));
    QVERIFY(!text.contains(u"12,4"_s) && !text.contains(u"падінням"_s));
    QVERIFY(zelmarith::SchematicImage(v, 96) != zelmarith::SchematicImage(Values(v.circuit), 96));
}

void SchematicTest::regulatedSupply_data()
{
    QTest::addColumn<Circuit>("circuit");
    QTest::addColumn<bool>("adjustable");
    for (const auto& [circuit, name] :
         {std::pair{Circuit::SinglePhase, "half-wave"}, std::pair{Circuit::TwoPhase, "two-phase"},
          std::pair{Circuit::Bridge, "bridge"}, std::pair{Circuit::Doubling, "doubler"}}) {
        QTest::addRow("%s, 7812", name) << circuit << false;
        QTest::addRow("%s, LM317", name) << circuit << true;
    }
}

// The regulator in the load's place and the fuse on the primary: named in the words, drawn
// wider than the resistor, the diodes as before, nothing outside the sheet.
void SchematicTest::regulatedSupply()
{
    QFETCH(Circuit, circuit);
    QFETCH(bool, adjustable);
    SchematicValues v = Values(circuit);
    const SchematicValues plain = v;
    v.regulator = zelmarith::SchematicRegulator{
        adjustable ? u"LM317"_s : u"7812"_s, adjustable ? 8.98 : 12, 1, std::nullopt, std::nullopt};
    if (adjustable) {
        v.regulator->R1 = 240;
        v.regulator->R2 = 1470;
    }
    v.fuse = u"T 315 мA"_s;
    const QString text = zelmarith::DescribeSchematic(v);
    const QString regulator = adjustable ? u"стабілізатор LM317 з дільником R1 240 Ом, R2 1470 Ом, "
                                           u"Uвих 8,98 В, I0 1 A"_s
                                         : u"стабілізатор 7812, Uвих 12 В, I0 1 A"_s;
    QVERIFY2(text.contains(regulator), qPrintable(text));
    QVERIFY2(text.endsWith(u"; запобіжник у мережі T 315 мA"_s), qPrintable(text));
    QVERIFY(!text.contains(u"навантаження 12 Ом"_s));
    QVERIFY(zelmarith::SchematicSize(v).width() > zelmarith::SchematicSize(plain).width() + 150);
    // The rectifier's diodes and the regulator's protection: OUT to IN, and ADJ to OUT.
    QCOMPARE(CountSvg(zelmarith::SchematicSvg(v)).diodes,
             CountSvg(zelmarith::SchematicSvg(plain)).diodes + (adjustable ? 2 : 1));
    QVERIFY2(
        text.contains(adjustable ? u"захисні діоди 1N4002: VDP1 з OUT на IN, VDP2 з ADJ на OUT"_s
                                 : u"захисні діоди 1N4002: VDP1 з OUT на IN;"_s),
        qPrintable(text));
    const QList<QStringList> nets = zelmarith::SchematicNets(v);
    auto joined = [&](const QString& a, const QString& b) {
        for (const QStringList& net : nets)
            if (net.contains(a))
                return net.contains(b);
        return false;
    };
    QVERIFY(joined(u"VDP1.A"_s, u"DA1.OUT"_s));
    QVERIFY(joined(u"VDP1.K"_s, u"DA1.IN"_s));
    QVERIFY(!joined(u"DA1.IN"_s, u"DA1.OUT"_s));
    if (adjustable) {
        QVERIFY(joined(u"VDP2.A"_s, u"DA1.ADJ"_s));
        QVERIFY(joined(u"VDP2.K"_s, u"DA1.OUT"_s));
        QVERIFY(!joined(u"DA1.ADJ"_s, u"DA1.OUT"_s));
    }
    const QImage image = zelmarith::SchematicImage(v, 96);
    QVERIFY(image.rect().adjusted(2, 2, -2, -2).contains(Inked(image)));
}

// Without a checked design the circuit is drawn with its parts named, the note under it.
void SchematicTest::withoutValues()
{
    SchematicValues v = Values(Circuit::Doubling);
    v.hasValues = false;
    v.note = u"Значень немає: немає вдалого розрахунку"_s;
    const QString text = zelmarith::DescribeSchematic(v);
    QVERIFY2(text.contains(u"подвоювач"_s) && text.contains(u"два конденсатори"_s) &&
                 text.contains(v.note),
             qPrintable(text));
    QVERIFY(!text.contains(u"мкФ"_s) && !text.contains(u"12,4"_s));
    QCOMPARE(CountSvg(zelmarith::SchematicSvg(v)).diodes, 2);
    const QImage image = zelmarith::SchematicImage(v, 96);
    QVERIFY(!Inked(image).isEmpty());
    // The note widens or lengthens the sheet rather than overlapping it.
    v.note.clear();
    QVERIFY(zelmarith::SchematicSize(v).height() < image.height());
}

// At twice the resolution the sheet is twice the size and nothing drawn touches its edges.
void SchematicTest::unclippedAtHighResolution()
{
    QFETCH(Circuit, circuit);
    const SchematicValues v = Values(circuit);
    const QImage normal = zelmarith::SchematicImage(v, 96);
    const QImage high = zelmarith::SchematicImage(v, 192);
    QVERIFY(qAbs(high.width() - 2 * normal.width()) <= 2);
    QVERIFY(qAbs(high.height() - 2 * normal.height()) <= 2);
    QCOMPARE(qRound(high.dotsPerMeterX() * 0.0254), 192);
    for (const QImage* image : {&normal, &high}) {
        const QRect inked = Inked(*image);
        QVERIFY(!inked.isEmpty());
        QVERIFY2(image->rect().adjusted(2, 2, -2, -2).contains(inked),
                 qPrintable(u"%1x%2 in %3x%4"_s.arg(inked.width())
                                .arg(inked.height())
                                .arg(image->width())
                                .arg(image->height())));
    }
}

// The report's section: the drawing at print resolution, at a print size, and its words;
// nothing without values.
void SchematicTest::printedSection()
{
    const SchematicValues v = Values(Circuit::Bridge);
    const auto section = zelmarith::SchematicReportSection(v);
    QVERIFY(section);
    QCOMPARE(section->heading, u"Схема"_s);
    QCOMPARE(section->images.size(), 1);
    const QImage& image = section->images.first().second;
    QCOMPARE(section->images.first().first, u"schematic"_s);
    QCOMPARE(qRound(image.dotsPerMeterX() * 0.0254), zelmarith::kSchematicPrintDpi);
    QVERIFY(qAbs(image.width() - zelmarith::SchematicSize(v).width() * 300 / 96) <= 2);
    static const QRegularExpression img(u"<img src=\"schematic\" width=\"(\\d+)\">"_s);
    const QRegularExpressionMatch match = img.match(section->html());
    QVERIFY2(match.hasMatch(), qPrintable(section->html()));
    const int width = match.captured(1).toInt();
    QVERIFY(width >= 300 && width <= zelmarith::kSchematicPrintWidth);
    QVERIFY(section->html().contains(zelmarith::DescribeSchematic(v).toHtmlEscaped()));

    SchematicValues none = v;
    none.hasValues = false;
    QVERIFY(!zelmarith::SchematicReportSection(none));
}

QTEST_MAIN(SchematicTest)
#include "schematic_test.moc"
