// SPDX-License-Identifier: GPL-3.0-or-later
#include "schematic/schematic.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QMap>
#include <QPainterPath>
#include <QStringList>
#include <QSvgGenerator>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "numfield/numfield.h"
#include "parts/parts.h"

using namespace Qt::StringLiterals;

namespace zelmarith {

namespace {

// Drawn in pixels at 96 dpi; every size below is in those units and scales with the drawing.
constexpr double kLine = 1.4;     // wires and outlines
constexpr double kFontPx = 12;    // labels
constexpr double kMargin = 8;     // around the drawing
constexpr double kLoop = 14;      // one loop of a winding
constexpr double kDiode = 16;     // a diode's triangle, both ways
constexpr double kPlate = 24;     // a capacitor's plates
constexpr double kResistor = 28;  // a resistor's body, 10 wide
constexpr double kLabelGap = 10;  // between a part and its label

QFont LabelFont()
{
    QFont font = QGuiApplication::font();
    font.setPixelSize(int(kFontPx));
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// The parts drawn and the extent of all that is drawn. Without a painter it only measures:
// the layout is the same, the drawing is scaled to fit once its extent is known.
// With a Connections it also records what is joined: the wires and the parts' leads.
struct Connections {
    QList<QList<QPointF>> wires;
    QList<std::pair<QString, QPointF>> terminals;  // "VD1.A", "C.+", "T.1" …
};

class Sheet {
public:
    Sheet(QPainter* painter, const QFont& font, Connections* connections = nullptr)
        : p_(painter), font_(font), metrics_(font), connections_(connections)
    {
    }

    QRectF bounds() const { return bounds_; }

    void wire(std::initializer_list<QPointF> points)
    {
        const QList<QPointF> list(points);
        if (connections_)
            connections_->wires << list;
        lead(list);
    }

    // A part's lead named `name`, at `at`.
    void pin(const QString& name, QPointF at)
    {
        if (connections_)
            connections_->terminals << std::pair{name, at};
    }

    // Where three wires meet.
    void dot(QPointF at)
    {
        const double r = 2.6;
        extend(QRectF(at.x() - r, at.y() - r, 2 * r, 2 * r));
        if (!p_)
            return;
        p_->save();
        p_->setBrush(Qt::black);
        p_->setPen(Qt::NoPen);
        p_->drawEllipse(at, r, r);
        p_->restore();
    }

    // A winding of `loops` half circles down the line x from y1 to y2, bulging left or right.
    void winding(double x, double y1, double y2, int loops, bool bulgeLeft)
    {
        const double d = (y2 - y1) / loops;
        extend(QRectF(bulgeLeft ? x - d / 2 : x, y1, d / 2, y2 - y1));
        if (!p_)
            return;
        QPainterPath path(QPointF(x, y1));
        for (int i = 0; i < loops; ++i)
            path.arcTo(QRectF(x - d / 2, y1 + i * d, d, d), 90, bulgeLeft ? 180 : -180);
        p_->drawPath(path);
    }

    // The triangle and bar from anode to cathode along any direction, with its leads.
    void diode(const QString& name, QPointF anode, QPointF cathode)
    {
        pin(name + u".A"_s, anode);
        pin(name + u".K"_s, cathode);
        lead({anode, cathode});  // the body covers the middle
        const QPointF mid = (anode + cathode) / 2;
        const double h = kDiode / 2;
        extend(QRectF(mid.x() - h, mid.y() - h, kDiode, kDiode));
        if (!p_)
            return;
        const QPointF d = cathode - anode;
        p_->save();
        p_->translate(mid);
        p_->rotate(qRadiansToDegrees(std::atan2(d.y(), d.x())));
        p_->setBrush(Qt::black);
        const QPointF triangle[] = {{-h, -h}, {-h, h}, {h, 0}};
        p_->drawPolygon(triangle, 3);
        p_->drawLine(QPointF(h, -h), QPointF(h, h));
        p_->restore();
    }

    // A polarised capacitor from top (+) to bottom, its plates at `centre`: the positive plate
    // open, the negative one filled.
    void capacitor(const QString& name, QPointF top, QPointF bottom, double centre)
    {
        const double x = top.x(), w = kPlate, t = 4, gap = 3;
        pin(name + u".+"_s, top);
        pin(name + u".-"_s, bottom);
        lead({top, QPointF(x, centre - gap - t)});
        lead({QPointF(x, centre + gap + t), bottom});
        const QRectF plus(x - w / 2, centre - gap - t, w, t);
        const QRectF minus(x - w / 2, centre + gap, w, t);
        extend(plus.united(minus));
        mark(QPointF(x - w / 2 - 5, centre - gap - t - 6), true);
        if (!p_)
            return;
        p_->save();
        p_->setBrush(Qt::white);
        p_->drawRect(plus);
        p_->setBrush(Qt::black);
        p_->drawRect(minus);
        p_->restore();
    }

    // A resistor as IEC draws it: a rectangle on the wire from top to bottom.
    void resistor(const QString& name, QPointF top, QPointF bottom)
    {
        const double x = top.x(), centre = (top.y() + bottom.y()) / 2;
        const QRectF body(x - 5, centre - kResistor / 2, 10, kResistor);
        pin(name + u".1"_s, top);
        pin(name + u".2"_s, bottom);
        lead({top, QPointF(x, body.top())});
        lead({QPointF(x, body.bottom()), bottom});
        extend(body);
        if (!p_)
            return;
        p_->save();
        p_->setBrush(Qt::white);
        p_->drawRect(body);
        p_->restore();
    }

    // A capacitor without polarity from top to bottom, its plates at `centre`.
    void plainCapacitor(QPointF top, QPointF bottom, double centre)
    {
        const double x = top.x(), w = kPlate * 0.75, gap = 3;
        wire({top, QPointF(x, centre - gap)});
        wire({QPointF(x, centre + gap), bottom});
        wire({QPointF(x - w / 2, centre - gap), QPointF(x + w / 2, centre - gap)});
        wire({QPointF(x - w / 2, centre + gap), QPointF(x + w / 2, centre + gap)});
    }

    // A fuse as IEC draws it: a rectangle on the wire, the wire through it.
    void fuse(QPointF centre)
    {
        const QRectF body(centre.x() - 9, centre.y() - 4, 18, 8);
        extend(body);
        if (!p_)
            return;
        p_->save();
        p_->setBrush(Qt::white);
        p_->drawRect(body);
        p_->restore();
        p_->drawLine(QPointF(body.left(), centre.y()), QPointF(body.right(), centre.y()));
    }

    // A rectangle with nothing in it, for an integrated circuit.
    void box(const QRectF& body)
    {
        extend(body);
        if (!p_)
            return;
        p_->save();
        p_->setBrush(Qt::white);
        p_->drawRect(body);
        p_->restore();
    }

    // An open circle: a lead that goes on to the mains.
    void terminal(QPointF at)
    {
        const double r = 3;
        extend(QRectF(at.x() - r, at.y() - r, 2 * r, 2 * r));
        if (!p_)
            return;
        p_->save();
        p_->setBrush(Qt::white);
        p_->drawEllipse(at, r, r);
        p_->restore();
    }

    // A "+" (or "−") centred at `at`, drawn as strokes so that it reads the same in any font.
    void mark(QPointF at, bool plus)
    {
        const double a = 3.5;
        extend(QRectF(at.x() - a, at.y() - a, 2 * a, 2 * a));
        if (!p_)
            return;
        p_->drawLine(at - QPointF(a, 0), at + QPointF(a, 0));
        if (plus)
            p_->drawLine(at - QPointF(0, a), at + QPointF(0, a));
    }

    // Lines of text; `align` says which point of the block `at` is (left, right or centre
    // horizontally; top, bottom or centre vertically). The designator, the first line, bold.
    void label(QPointF at, const QStringList& lines, Qt::Alignment align, bool designator = true)
    {
        const double line = metrics_.lineSpacing();
        double width = 0;
        for (const QString& text : lines)
            width = std::max(width, metrics_.horizontalAdvance(text));
        const double height = line * double(lines.size());
        double left = at.x(), top = at.y();
        if (align & Qt::AlignRight)
            left -= width;
        else if (align & Qt::AlignHCenter)
            left -= width / 2;
        if (align & Qt::AlignBottom)
            top -= height;
        else if (align & Qt::AlignVCenter)
            top -= height / 2;
        extend(QRectF(left, top, width, height));
        if (!p_)
            return;
        p_->save();
        for (int i = 0; i < int(lines.size()); ++i) {
            QFont font = font_;
            font.setBold(designator && i == 0);
            p_->setFont(font);
            const double w = QFontMetricsF(font).horizontalAdvance(lines[i]);
            double x = left;
            if (align & Qt::AlignRight)
                x = left + width - w;
            else if (align & Qt::AlignHCenter)
                x = left + (width - w) / 2;
            p_->drawText(QPointF(x, top + i * line + metrics_.ascent()), lines[i]);
        }
        p_->restore();
    }

private:
    // Drawn like a wire, but part of a part: it joins nothing.
    void lead(const QList<QPointF>& points)
    {
        for (const QPointF& point : points)
            extend(QRectF(point, point));
        if (p_)
            p_->drawPolyline(points.data(), int(points.size()));
    }

    void extend(const QRectF& r)
    {
        const QRectF grown = r.adjusted(-kLine, -kLine, kLine, kLine);
        bounds_ = bounds_.isNull() ? grown : bounds_.united(grown);
    }

    QPainter* p_;
    QFont font_;
    QFontMetricsF metrics_;
    Connections* connections_;
    QRectF bounds_;
};

QString U(const char* utf8) { return QString::fromUtf8(utf8); }
// A text marked with QT_TRANSLATE_NOOP, in the language of the interface.
QString T(const char* text) { return QCoreApplication::translate("Schematic", text); }

QString Num(double value, char separator) { return SchematicNumber(value, separator); }

// The centre-tapped winding: its two halves.
bool TwoPhase(const SchematicValues& v) { return Topology(v.circuit).windings == 2; }

QString Name(std::string_view name)
{
    return QString::fromUtf8(name.data(), qsizetype(name.size()));
}

// The circuit's i-th diode and capacitor, by their names.
QString Diode(const SchematicValues& v, int i)
{
    return Name(Topology(v.circuit).diodeNames[std::size_t(i)]);
}
QString Capacitor(const SchematicValues& v, int i)
{
    return Name(Topology(v.circuit).capacitorNames[std::size_t(i)]);
}

// Each half of the centre-tapped winding has the values given.
QString PerHalf(const SchematicValues& v) { return TwoPhase(v) ? U("2 × ") : QString(); }

QStringList TransformerLines(const SchematicValues& v)
{
    QStringList lines{u"T"_s};
    if (!v.hasValues)
        return lines;
    const char s = v.separator;
    if (v.transformer) {
        lines << QCoreApplication::translate("Schematic", "U2н ") + PerHalf(v) +
                     Num(v.transformer->U2n, s) + QCoreApplication::translate("Schematic", " В")
              << U("S ") + Num(v.transformer->S, s) +
                     QCoreApplication::translate("Schematic", " В·А")
              << U("ΔU ") + Num(v.transformer->regulationPercent, s) + U(" %");
    } else {
        lines << QCoreApplication::translate("Schematic", "U2хх ") + PerHalf(v) + Num(v.U2hh, s) +
                     QCoreApplication::translate("Schematic", " В")
              << QCoreApplication::translate("Schematic", "Rтр ") + PerHalf(v) + Num(v.Rtr, s) +
                     QCoreApplication::translate("Schematic", " Ом");
    }
    return lines;
}

QString DiodeValue(const SchematicValues& v)
{
    if (!v.diodeName.isEmpty())
        return v.diodeName;
    return QCoreApplication::translate("Schematic", "Uпр ") + Num(v.DUpr, v.separator) +
           QCoreApplication::translate("Schematic", " В");
}

QStringList DiodeLines(const SchematicValues& v, const QString& name)
{
    QStringList lines{name};
    if (v.hasValues)
        lines << DiodeValue(v);
    return lines;
}

QStringList CapacitorLines(const SchematicValues& v, const QString& name)
{
    QStringList lines{name};
    if (!v.hasValues)
        return lines;
    lines << Num(v.C0uF, v.separator) + QCoreApplication::translate("Schematic", " мкФ");
    if (v.capacitorVoltage)
        lines << Num(*v.capacitorVoltage, v.separator) +
                     QCoreApplication::translate("Schematic", " В");
    return lines;
}

QStringList LoadLines(const SchematicValues& v)
{
    QStringList lines{QCoreApplication::translate("Schematic", "Rн")};
    if (v.hasValues)
        lines << Num(v.Rn, v.separator) + QCoreApplication::translate("Schematic", " Ом");
    return lines;
}

// The transformer: the mains leads and primary on the left, the core, and the secondary
// whose leads face right at x = kSecondary, from y1 to y2 (tapped at the middle for two
// halves). Its designator above the core, its values below.
constexpr double kSecondary = 70;

void Transformer(Sheet& sheet, const SchematicValues& v, double y1, double y2)
{
    const int loops = std::max(2, int(std::lround((y2 - y1) / kLoop)));
    sheet.pin(u"T.1"_s, QPointF(kSecondary, y1));
    sheet.pin(u"T.2"_s, QPointF(kSecondary, y2));
    if (TwoPhase(v)) {
        const double mid = (y1 + y2) / 2;
        sheet.pin(u"T.0"_s, QPointF(kSecondary, mid));
        sheet.winding(kSecondary, y1, mid, loops / 2, true);
        sheet.winding(kSecondary, mid, y2, loops / 2, true);
    } else {
        sheet.winding(kSecondary, y1, y2, loops, true);
    }
    // The core between the windings.
    for (double x : {51.0, 55.0})
        sheet.wire({QPointF(x, y1 - 4), QPointF(x, y2 + 4)});
    // The primary, a little shorter, with its leads to the mains.
    const double p1 = y1 + kLoop, p2 = y2 - kLoop;
    const double primary = 36;
    sheet.winding(primary, p1, p2, std::max(2, loops - 2), false);
    // With its fuse the upper lead is longer, the fuse on it and its rating above.
    const double lead = v.fuse.isEmpty() ? 14 : -46;
    sheet.wire({QPointF(primary, p1), QPointF(lead, p1)});
    sheet.wire({QPointF(primary, p2), QPointF(lead, p2)});
    if (!v.fuse.isEmpty()) {
        sheet.fuse(QPointF(-16, p1));
        sheet.label(QPointF(-16, p1 - 8), {U("FU1"), v.fuse}, Qt::AlignHCenter | Qt::AlignBottom);
    }
    sheet.terminal(QPointF(lead - 3, p1));
    sheet.terminal(QPointF(lead - 3, p2));
    sheet.label(QPointF(lead - 3, (p1 + p2) / 2), {U("~")}, Qt::AlignHCenter | Qt::AlignVCenter,
                false);
    QStringList lines = TransformerLines(v);
    sheet.label(QPointF(53, y1 - 8), {lines.takeFirst()}, Qt::AlignHCenter | Qt::AlignBottom);
    if (!lines.isEmpty())
        sheet.label(QPointF(4, y2 + 10), lines, Qt::AlignLeft | Qt::AlignTop, false);
}

double LabelWidth(const QFont& font, const QStringList& lines)
{
    QFont bold = font;
    bold.setBold(true);
    double width = 0;
    for (int i = 0; i < int(lines.size()); ++i)
        width = std::max(width, QFontMetricsF(i == 0 ? bold : font).horizontalAdvance(lines[i]));
    return width;
}

QStringList SmallCapacitorLines(const QString& name, double uF, char separator)
{
    return {name, Num(uF, separator) + QCoreApplication::translate("Schematic", " мкФ")};
}

// The regulator after the capacitor between the + rail at `top` and the − rail at `bottom`,
// from its input capacitor at x: the box with IN, OUT and GND (ADJ for the adjustable one, with
// R1, R2 and 10 µF), the output capacitor and the output's terminals with Uвих and I0.
void RegulatorStage(Sheet& sheet, const SchematicValues& v, double x, double top, double bottom,
                    const QFont& font)
{
    const SchematicRegulator& g = *v.regulator;
    const char s = v.separator;
    const double middle = (top + bottom) / 2;
    const QStringList in =
        SmallCapacitorLines(QCoreApplication::translate("Schematic", "Cвх"), 0.33, s);
    sheet.plainCapacitor(QPointF(x, top), QPointF(x, bottom), middle);
    sheet.label(QPointF(x + kPlate / 2, middle), in, Qt::AlignLeft | Qt::AlignVCenter);
    sheet.dot(QPointF(x, top));
    sheet.dot(QPointF(x, bottom));

    const double width = 64, boxTop = top - 18, boxBottom = top + 22;
    const double left = x + kPlate / 2 + LabelWidth(font, in) + 14, right = left + width;
    const double pin = (left + right) / 2;
    const bool adjustable = g.R1 && g.R2;
    sheet.wire({QPointF(x, top), QPointF(left, top)});
    sheet.box(QRectF(left, boxTop, width, boxBottom - boxTop));
    sheet.pin(U("DA1.IN"), QPointF(left, top));
    sheet.pin(U("DA1.OUT"), QPointF(right, top));
    sheet.pin(adjustable ? U("DA1.ADJ") : U("DA1.GND"), QPointF(pin, boxBottom));
    sheet.label(QPointF(left + 3, top), {U("IN")}, Qt::AlignLeft | Qt::AlignVCenter, false);
    sheet.label(QPointF(right - 3, top), {U("OUT")}, Qt::AlignRight | Qt::AlignVCenter, false);
    sheet.label(QPointF(pin, boxBottom - 1), {adjustable ? U("ADJ") : U("GND")},
                Qt::AlignHCenter | Qt::AlignBottom, false);
    sheet.label(QPointF(pin, boxTop - 4), {U("DA1"), g.name}, Qt::AlignHCenter | Qt::AlignBottom);
    // The diode from OUT to IN: with the input shorted or discharged first, the output
    // capacitor empties through it, not through the part.
    {
        const double legIn = left - 8, legOut = right + 6, y = boxTop - 40;
        sheet.wire({QPointF(legIn, top), QPointF(legIn, y)});
        sheet.wire({QPointF(legOut, top), QPointF(legOut, y)});
        sheet.diode(U("VDP1"), QPointF(legOut, y), QPointF(legIn, y));
        sheet.dot(QPointF(legIn, top));
        sheet.dot(QPointF(legOut, top));
        sheet.label(QPointF(pin, y - 10), {U("VDP1"), U(kProtectionDiode)},
                    Qt::AlignHCenter | Qt::AlignBottom);
    }

    double output = right + 24;  // the output capacitor's x
    if (adjustable) {
        const double adj = std::min(top + 48, (boxBottom + bottom) / 2 + 4);
        const QStringList cadj = SmallCapacitorLines(U("CADJ"), 10, s);
        sheet.wire({QPointF(pin, boxBottom), QPointF(pin, adj)});
        sheet.capacitor(U("CADJ"), QPointF(pin, adj), QPointF(pin, bottom), (adj + bottom) / 2);
        sheet.label(QPointF(pin + kPlate / 2 + 4, (adj + bottom) / 2), cadj,
                    Qt::AlignLeft | Qt::AlignVCenter);
        const double r = std::max(right + 20, pin + kPlate / 2 + 4 + LabelWidth(font, cadj) + 14);
        const QStringList r1{U("R1"),
                             Num(*g.R1, s) + QCoreApplication::translate("Schematic", " Ом")};
        const QStringList r2{U("R2"),
                             Num(*g.R2, s) + QCoreApplication::translate("Schematic", " Ом")};
        sheet.wire({QPointF(right, top), QPointF(r, top)});
        sheet.resistor(U("R1"), QPointF(r, top), QPointF(r, adj));
        sheet.resistor(U("R2"), QPointF(r, adj), QPointF(r, bottom));
        sheet.wire({QPointF(pin, adj), QPointF(r, adj)});
        // The diode from ADJ to OUT: with the output shorted, CADJ empties through it.
        const double xd = r - 10;
        sheet.diode(U("VDP2"), QPointF(xd, adj), QPointF(xd, top));
        sheet.dot(QPointF(xd, adj));
        sheet.dot(QPointF(xd, top));
        sheet.label(QPointF(xd - kDiode / 2 - 2, (top + adj) / 2 + 6), {U("VDP2")},
                    Qt::AlignRight | Qt::AlignVCenter);
        for (const QPointF& at : {QPointF(pin, adj), QPointF(r, top), QPointF(r, adj),
                                  QPointF(r, bottom), QPointF(pin, bottom)})
            sheet.dot(at);
        sheet.label(QPointF(r + 5 + 4, (top + adj) / 2 + 4), r1, Qt::AlignLeft | Qt::AlignVCenter);
        sheet.label(QPointF(r + 5 + 4, (adj + bottom) / 2), r2, Qt::AlignLeft | Qt::AlignVCenter);
        output = r + 5 + 4 + std::max(LabelWidth(font, r1), LabelWidth(font, r2)) + 16;
    } else {
        sheet.wire({QPointF(pin, boxBottom), QPointF(pin, bottom)});
        sheet.dot(QPointF(pin, bottom));
    }
    const QStringList out =
        SmallCapacitorLines(QCoreApplication::translate("Schematic", "Cвих"), 0.1, s);
    sheet.wire({QPointF(right, top), QPointF(output, top)});
    sheet.plainCapacitor(QPointF(output, top), QPointF(output, bottom), middle);
    sheet.label(QPointF(output + kPlate / 2, middle), out, Qt::AlignLeft | Qt::AlignVCenter);
    sheet.dot(QPointF(output, top));
    sheet.dot(QPointF(output, bottom));
    const double terminal = output + kPlate / 2 + LabelWidth(font, out) + 18;
    sheet.wire({QPointF(output, top), QPointF(terminal - 3, top)});
    sheet.wire({QPointF(x, bottom), QPointF(terminal - 3, bottom)});
    sheet.terminal(QPointF(terminal, top));
    sheet.terminal(QPointF(terminal, bottom));
    sheet.mark(QPointF(terminal, top - 10), true);
    sheet.mark(QPointF(terminal, bottom + 10), false);
    sheet.label(QPointF(terminal + 8, middle),
                {QCoreApplication::translate("Schematic", "Uвих ") + Num(g.Uout, s) +
                     QCoreApplication::translate("Schematic", " В"),
                 U("I0 ") + Num(g.I0, s) + U(" A")},
                Qt::AlignLeft | Qt::AlignVCenter, false);
}

// The load between the + rail at `top` and `bottom`, from x: the resistor with its values, or
// the regulator with all it brings.
void Load(Sheet& sheet, const SchematicValues& v, double x, double top, double bottom,
          const QFont& font)
{
    if (v.regulator) {
        RegulatorStage(sheet, v, x, top, bottom, font);
        return;
    }
    sheet.resistor(QCoreApplication::translate("Schematic", "Rн"), QPointF(x, top),
                   QPointF(x, bottom));
    sheet.label(QPointF(x + 5 + kLabelGap, (top + bottom) / 2), LoadLines(v),
                Qt::AlignLeft | Qt::AlignVCenter);
}

// The capacitor and the load side by side from the + rail at `top` down to `bottom`, the
// capacitor at x, the load after the capacitor's label (unless the caller draws it).
// Returns the load's x.
double Filter(Sheet& sheet, const SchematicValues& v, double x, double top, double bottom,
              double labelWidth, const QFont& font, bool withLoad = true)
{
    sheet.capacitor(Capacitor(v, 0), QPointF(x, top), QPointF(x, bottom), (top + bottom) / 2);
    sheet.label(QPointF(x + kPlate / 2 + kLabelGap - 4, (top + bottom) / 2),
                CapacitorLines(v, Capacitor(v, 0)), Qt::AlignLeft | Qt::AlignVCenter);
    const double load = x + kPlate / 2 + kLabelGap + labelWidth + 20;
    if (withLoad)
        Load(sheet, v, load, top, bottom, font);
    return load;
}

// Half-wave: the winding, one diode on the top wire, the filter.
void SinglePhase(Sheet& sheet, const SchematicValues& v, const QFont& font)
{
    const double top = 40, bottom = 124;
    Transformer(sheet, v, top, bottom);
    const double cx = 250;
    sheet.diode(Diode(v, 0), QPointF(kSecondary, top), QPointF(cx, top));
    sheet.label(QPointF((kSecondary + cx) / 2, top - 12), DiodeLines(v, Diode(v, 0)),
                Qt::AlignHCenter | Qt::AlignBottom);
    const double load =
        Filter(sheet, v, cx, top, bottom, LabelWidth(font, CapacitorLines(v, {})), font);
    sheet.wire({QPointF(cx, top), QPointF(load, top)});
    sheet.wire({QPointF(kSecondary, bottom), QPointF(load, bottom)});
    sheet.dot(QPointF(cx, top));
    sheet.dot(QPointF(cx, bottom));
}

// Full-wave with the centre tap: each half's diode to the + rail, which runs round the right
// to the top wire; the filter between the top wire and the tap's wire.
void TwoPhaseCircuit(Sheet& sheet, const SchematicValues& v, const QFont& font)
{
    const double top = 40, bottom = 208, tap = (top + bottom) / 2;
    Transformer(sheet, v, top, bottom);
    const double cx = 250;
    const double dx = (kSecondary + cx) / 2;
    sheet.diode(Diode(v, 0), QPointF(kSecondary, top), QPointF(cx, top));
    sheet.label(QPointF(dx, top - 12), DiodeLines(v, Diode(v, 0)),
                Qt::AlignHCenter | Qt::AlignBottom);
    // With a regulator the load goes beyond the rail that joins the second half.
    const double load =
        Filter(sheet, v, cx, top, tap, LabelWidth(font, CapacitorLines(v, {})), font, !v.regulator);
    const double bus = load + 5 + kLabelGap + LabelWidth(font, LoadLines(v)) + 20;
    sheet.wire({QPointF(cx, top), QPointF(load, top)});
    sheet.diode(Diode(v, 1), QPointF(kSecondary, bottom), QPointF(cx, bottom));
    sheet.label(QPointF(dx, bottom + 12), DiodeLines(v, Diode(v, 1)),
                Qt::AlignHCenter | Qt::AlignTop);
    sheet.wire({QPointF(cx, bottom), QPointF(bus, bottom), QPointF(bus, top), QPointF(load, top)});
    sheet.wire({QPointF(kSecondary, tap), QPointF(load, tap)});
    sheet.dot(QPointF(cx, top));
    sheet.dot(QPointF(load, top));
    sheet.dot(QPointF(cx, tap));
    if (v.regulator) {
        const double stage = bus + 24;
        sheet.wire({QPointF(bus, top), QPointF(stage, top)});
        sheet.wire({QPointF(load, tap), QPointF(stage, tap)});  // crosses the rail from VD2
        sheet.dot(QPointF(bus, top));
        Load(sheet, v, stage, top, tap, font);
    }
}

// The bridge as a diamond: the winding to its top and bottom corners, + at the right corner,
// − at the left one, whose wire crosses the winding's lower lead to the filter's rail.
void BridgeCircuit(Sheet& sheet, const SchematicValues& v, const QFont& font)
{
    const double cx = 200, cy = 130, r = 58;
    const QPointF t(cx, cy - r), rgt(cx + r, cy), b(cx, cy + r), l(cx - r, cy);
    Transformer(sheet, v, t.y(), b.y());
    sheet.wire({QPointF(kSecondary, t.y()), t});
    sheet.wire({QPointF(kSecondary, b.y()), b});
    sheet.diode(Diode(v, 0), t, rgt);
    sheet.diode(Diode(v, 1), b, rgt);
    sheet.diode(Diode(v, 2), l, t);
    sheet.diode(Diode(v, 3), l, b);
    for (const QPointF& corner : {t, rgt, b, l})
        sheet.dot(corner);
    // One label for the four, as their range.
    const QString diodes = Diode(v, 0) + U("…") + Diode(v, Topology(v.circuit).diodes - 1);
    sheet.label(QPointF(cx + r / 2 + 10, cy - r / 2 - 8), DiodeLines(v, diodes),
                Qt::AlignLeft | Qt::AlignBottom);
    const double rail = b.y() + 34;
    const double fx = rgt.x() + 56;
    const double load =
        Filter(sheet, v, fx, cy, rail, LabelWidth(font, CapacitorLines(v, {})), font);
    sheet.wire({rgt, QPointF(load, cy)});
    sheet.wire({l, QPointF(l.x(), rail), QPointF(load, rail)});
    sheet.dot(QPointF(fx, cy));
    sheet.dot(QPointF(fx, rail));
}

// The symmetric doubler: one end of the winding between the two diodes, the other between
// the two capacitors in series; the load across both.
void DoublerCircuit(Sheet& sheet, const SchematicValues& v, const QFont& font)
{
    const double plus = 30, minus = 250, mid = (plus + minus) / 2;
    const double w1 = 80, w2 = mid;  // the winding's leads
    Transformer(sheet, v, w1, w2);
    const double dx = 170;
    sheet.wire({QPointF(kSecondary, w1), QPointF(dx, w1)});
    sheet.diode(Diode(v, 0), QPointF(dx, w1), QPointF(dx, plus));
    sheet.diode(Diode(v, 1), QPointF(dx, minus), QPointF(dx, 190));
    sheet.wire({QPointF(dx, 190), QPointF(dx, w1)});
    sheet.dot(QPointF(dx, w1));
    sheet.label(QPointF(dx + kLabelGap, (w1 + plus) / 2), DiodeLines(v, Diode(v, 0)),
                Qt::AlignLeft | Qt::AlignVCenter);
    sheet.label(QPointF(dx + kLabelGap, (minus + 190) / 2), DiodeLines(v, Diode(v, 1)),
                Qt::AlignLeft | Qt::AlignVCenter);
    const double cx = dx + 30 + std::max(LabelWidth(font, DiodeLines(v, Diode(v, 0))), 40.0) + 20;
    const double labelWidth = LabelWidth(font, CapacitorLines(v, Capacitor(v, 0)));
    sheet.capacitor(Capacitor(v, 0), QPointF(cx, plus), QPointF(cx, mid), (plus + mid) / 2);
    sheet.capacitor(Capacitor(v, 1), QPointF(cx, mid), QPointF(cx, minus), (mid + minus) / 2);
    for (auto [name, y] : {std::pair{Capacitor(v, 0), (plus + mid) / 2},
                           std::pair{Capacitor(v, 1), (mid + minus) / 2}})
        sheet.label(QPointF(cx + kPlate / 2 + kLabelGap - 4, y), CapacitorLines(v, name),
                    Qt::AlignLeft | Qt::AlignVCenter);
    const double load = cx + kPlate / 2 + kLabelGap + labelWidth + 20;
    Load(sheet, v, load, plus, minus, font);
    sheet.wire({QPointF(dx, plus), QPointF(load, plus)});
    sheet.wire({QPointF(dx, minus), QPointF(load, minus)});
    sheet.wire({QPointF(kSecondary, w2), QPointF(cx, w2)});  // crosses the diodes' wire
    for (double y : {plus, mid, minus})
        sheet.dot(QPointF(cx, y));
}

void Draw(Sheet& sheet, const SchematicValues& v, const QFont& font)
{
    switch (v.circuit) {
    case Circuit::SinglePhase:
        SinglePhase(sheet, v, font);
        break;
    case Circuit::TwoPhase:
        TwoPhaseCircuit(sheet, v, font);
        break;
    case Circuit::Bridge:
        BridgeCircuit(sheet, v, font);
        break;
    case Circuit::Doubling:
        DoublerCircuit(sheet, v, font);
        break;
    }
    if (!v.hasValues && !v.note.isEmpty()) {
        const QRectF drawn = sheet.bounds();
        sheet.label(QPointF(drawn.center().x(), drawn.bottom() + 10), {v.note},
                    Qt::AlignHCenter | Qt::AlignTop, false);
    }
}

QRectF Extent(const SchematicValues& v, const QFont& font)
{
    Sheet measure(nullptr, font);
    Draw(measure, v, font);
    return measure.bounds().adjusted(-kMargin, -kMargin, kMargin, kMargin);
}

// `p` on the segment from a to b, ends included, to within the rounding of the layout.
bool OnSegment(QPointF p, QPointF a, QPointF b)
{
    constexpr double kNear = 1e-6;
    const QPointF ab = b - a, ap = p - a;
    const double length = std::hypot(ab.x(), ab.y());
    if (length == 0)
        return std::hypot(ap.x(), ap.y()) <= kNear;
    if (std::abs(ab.x() * ap.y() - ab.y() * ap.x()) > kNear * std::max(length, 1.0))
        return false;
    const double along = QPointF::dotProduct(ap, ab);
    return along >= -kNear && along <= QPointF::dotProduct(ab, ab) + kNear;
}

bool OnWire(QPointF p, const QList<QPointF>& wire)
{
    for (int i = 0; i + 1 < int(wire.size()); ++i)
        if (OnSegment(p, wire[i], wire[i + 1]))
            return true;
    return wire.size() == 1 && OnSegment(p, wire[0], wire[0]);
}

const char* CircuitWords(Circuit circuit)
{
    switch (circuit) {
    case Circuit::SinglePhase:
        return QT_TRANSLATE_NOOP("Schematic", "однопівперіодний випрямляч");
    case Circuit::TwoPhase:
        return QT_TRANSLATE_NOOP("Schematic", "двофазний випрямляч із середнім виводом обмотки");
    case Circuit::Bridge:
        return QT_TRANSLATE_NOOP("Schematic", "мостовий випрямляч");
    case Circuit::Doubling:
        return QT_TRANSLATE_NOOP("Schematic", "симетричний подвоювач напруги");
    }
    return "";
}

// The circuit's diodes and capacitors counted in words.
const char* DiodeWords(Circuit circuit)
{
    switch (Topology(circuit).diodes) {
    case 1:
        return QT_TRANSLATE_NOOP("Schematic", "діод");
    case 2:
        return QT_TRANSLATE_NOOP("Schematic", "два діоди");
    case 4:
        return QT_TRANSLATE_NOOP("Schematic", "чотири діоди");
    }
    return "";
}

const char* CapacitorWords(Circuit circuit)
{
    return Topology(circuit).capacitors == 2 ? QT_TRANSLATE_NOOP("Schematic", "два конденсатори")
                                             : QT_TRANSLATE_NOOP("Schematic", "конденсатор");
}

}  // namespace

SchematicValues SchematicValuesOf(const CheckDesign& design, char separator)
{
    SchematicValues v;
    v.circuit = design.circuit;
    v.hasValues = true;
    v.U2hh = design.U2hh;
    v.Rtr = design.Rtr;
    v.DUpr = design.DUpr;
    v.C0uF = design.C0uF;
    v.Rn = design.Rn;
    v.separator = separator;
    return v;
}

QString SchematicNumber(double value, char separator)
{
    int digits = 3;
    if (std::isfinite(value) && std::fabs(value) >= 1000)
        digits = std::min(15, int(std::floor(std::log10(std::fabs(value)))) + 1);
    return QString::fromStdString(FormatGeneral(value, digits, separator));
}

QSizeF SchematicSize(const SchematicValues& values) { return Extent(values, LabelFont()).size(); }

void PaintSchematic(QPainter& painter, const QRectF& area, const SchematicValues& values)
{
    const QFont font = LabelFont();
    const QRectF extent = Extent(values, font);
    if (extent.isEmpty() || area.isEmpty())
        return;
    const double scale = std::min(area.width() / extent.width(), area.height() / extent.height());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(area.center());
    painter.scale(scale, scale);
    painter.translate(-extent.center());
    painter.setPen(QPen(Qt::black, kLine, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.setFont(font);
    Sheet sheet(&painter, font);
    Draw(sheet, values, font);
    painter.restore();
}

QString DescribeSchematic(const SchematicValues& v)
{
    QString text = QCoreApplication::translate("Schematic", "Схема: ") + T(CircuitWords(v.circuit));
    const char s = v.separator;
    if (!v.hasValues) {
        text += QCoreApplication::translate("Schematic", "; обмотка, ") + T(DiodeWords(v.circuit)) +
                U(", ") + T(CapacitorWords(v.circuit)) +
                QCoreApplication::translate("Schematic", ", навантаження");
        if (!v.note.isEmpty())
            text += U("; ") + v.note;
        return text;
    }
    const QString half = TwoPhase(v)
                             ? QCoreApplication::translate("Schematic", "дві половини обмотки по ")
                             : QCoreApplication::translate("Schematic", "обмотка ");
    if (v.transformer)
        text += QCoreApplication::translate("Schematic", "; трансформатор, ") + half +
                Num(v.transformer->U2n, s) + QCoreApplication::translate("Schematic", " В, ") +
                Num(v.transformer->S, s) +
                QCoreApplication::translate("Schematic", " В·А, зміна напруги ") +
                Num(v.transformer->regulationPercent, s) + U(" %");
    else
        text += U("; ") + half + Num(v.U2hh, s) + QCoreApplication::translate("Schematic", " В, ") +
                Num(v.Rtr, s) + QCoreApplication::translate("Schematic", " Ом");
    text += U("; ") + T(DiodeWords(v.circuit));
    if (!v.diodeName.isEmpty())
        text += U(" ") + v.diodeName;
    else
        text += QCoreApplication::translate("Schematic", " з падінням ") + Num(v.DUpr, s) +
                QCoreApplication::translate("Schematic", " В");
    text += U("; ") + T(CapacitorWords(v.circuit)) +
            (Topology(v.circuit).capacitors > 1 ? QCoreApplication::translate("Schematic", " по ")
                                                : U(" "));
    text += Num(v.C0uF, s) + QCoreApplication::translate("Schematic", " мкФ");
    if (v.capacitorVoltage)
        text +=
            U(", ") + Num(*v.capacitorVoltage, s) + QCoreApplication::translate("Schematic", " В");
    if (v.regulator) {
        const SchematicRegulator& g = *v.regulator;
        text += QCoreApplication::translate("Schematic", "; стабілізатор ") + g.name;
        if (g.R1 && g.R2)
            text += QCoreApplication::translate("Schematic", " з дільником R1 ") + Num(*g.R1, s) +
                    QCoreApplication::translate("Schematic", " Ом, R2 ") + Num(*g.R2, s) +
                    QCoreApplication::translate("Schematic", " Ом");
        text += QCoreApplication::translate("Schematic", ", Uвих ") + Num(g.Uout, s) +
                QCoreApplication::translate("Schematic", " В, I0 ") + Num(g.I0, s) + U(" A");
        text +=
            QCoreApplication::translate("Schematic", "; захисні діоди %1: %2")
                .arg(U(kProtectionDiode),
                     g.R1 && g.R2 ? QCoreApplication::translate(
                                        "Schematic", "VDP1 з OUT на IN, VDP2 з ADJ на OUT")
                                  : QCoreApplication::translate("Schematic", "VDP1 з OUT на IN"));
    } else {
        text += QCoreApplication::translate("Schematic", "; навантаження ") + Num(v.Rn, s) +
                QCoreApplication::translate("Schematic", " Ом");
    }
    if (!v.fuse.isEmpty())
        text += QCoreApplication::translate("Schematic", "; запобіжник у мережі ") + v.fuse;
    return text;
}

QList<QStringList> SchematicNets(const SchematicValues& values)
{
    Connections drawn;
    const QFont font = LabelFont();
    Sheet sheet(nullptr, font, &drawn);
    Draw(sheet, values, font);
    // The wires first, then the parts' leads, as one set of nodes joined where they touch.
    const int wires = int(drawn.wires.size());
    const int nodes = wires + int(drawn.terminals.size());
    std::vector<int> parent(std::size_t(nodes), 0);
    for (int i = 0; i < nodes; ++i)
        parent[std::size_t(i)] = i;
    auto root = [&](int i) {
        while (parent[std::size_t(i)] != i)
            i = parent[std::size_t(i)] = parent[std::size_t(parent[std::size_t(i)])];
        return i;
    };
    auto join = [&](int a, int b) { parent[std::size_t(root(a))] = root(b); };
    // Wires join where a point of one lies on the other; crossing wires do not.
    for (int i = 0; i < wires; ++i)
        for (int j = i + 1; j < wires; ++j) {
            bool touch = false;
            for (const QPointF& p : drawn.wires[i])
                touch = touch || OnWire(p, drawn.wires[j]);
            for (const QPointF& p : drawn.wires[j])
                touch = touch || OnWire(p, drawn.wires[i]);
            if (touch)
                join(i, j);
        }
    for (int t = 0; t < int(drawn.terminals.size()); ++t) {
        const QPointF at = drawn.terminals[t].second;
        for (int i = 0; i < wires; ++i)
            if (OnWire(at, drawn.wires[i]))
                join(wires + t, i);
        for (int u = 0; u < t; ++u)
            if (OnSegment(at, drawn.terminals[u].second, drawn.terminals[u].second))
                join(wires + t, wires + u);
    }
    QMap<int, QStringList> byRoot;
    for (int t = 0; t < int(drawn.terminals.size()); ++t)
        byRoot[root(wires + t)] << drawn.terminals[t].first;
    QList<QStringList> nets;
    for (QStringList& net : byRoot) {
        net.sort();
        nets << net;
    }
    std::sort(nets.begin(), nets.end());
    return nets;
}

QPicture SchematicPicture(const SchematicValues& values)
{
    const QSizeF size = SchematicSize(values);
    QPicture picture;
    QPainter painter(&picture);
    PaintSchematic(painter, QRectF(QPointF(0, 0), size), values);
    painter.end();
    // The whole sheet, margins included, is what a view scales to fit.
    picture.setBoundingRect(QRect(QPoint(0, 0), size.toSize()));
    return picture;
}

QByteArray SchematicSvg(const SchematicValues& values)
{
    const QSizeF size = SchematicSize(values);
    QByteArray svg;
    QBuffer buffer(&svg);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size.toSize());
    generator.setViewBox(QRectF(QPointF(0, 0), size));
    generator.setResolution(96);
    generator.setTitle(QCoreApplication::translate("Schematic", "Схема"));
    generator.setDescription(DescribeSchematic(values));
    QPainter painter(&generator);
    PaintSchematic(painter, QRectF(QPointF(0, 0), size), values);
    painter.end();
    return svg;
}

QImage SchematicImage(const SchematicValues& values, int dpi)
{
    const double scale = dpi / 96.0;
    const QSizeF size = SchematicSize(values) * scale;
    QImage image(size.toSize(), QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintSchematic(painter, QRectF(QPointF(0, 0), QSizeF(image.size())), values);
    painter.end();
    return image;
}

}  // namespace zelmarith
