// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rectifier's circuit drawn as a schematic: the transformer's winding, the diodes, the
// filter capacitor(s) and the load, each with its values in the window's number format. One
// painter draws it for the check window (as a QPicture it replays scaled), for SVG files and
// for the printed report (as an image at print resolution).
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPicture>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <optional>

#include "rectifier/circuit.h"

class QPainter;

namespace zelmarith {

struct CheckDesign;

// The transformer as bought: its rated secondary voltage (two-phase: each half), its rating
// and its regulation.
struct Nameplate {
    double U2n = 0;                // V rms at rated load
    double S = 0;                  // V·A
    double regulationPercent = 0;  // %
};

// A regulator after the capacitor, in the load's place: a box with its pins and its small
// capacitors, the adjustable one with its divider, and the output it gives.
struct SchematicRegulator {
    QString name;                  // the part, such as "7812", or the typed one's name
    double Uout = 0;               // V
    double I0 = 0;                 // A, the output's current
    std::optional<double> R1, R2;  // Ω: the adjustable one's divider, with 10 µF on ADJ
};

// The regulator's protection diodes: from OUT to IN for every regulator, and from ADJ to OUT
// for the adjustable one.
inline constexpr const char* kProtectionDiode = "1N4002";

struct SchematicValues {
    Circuit circuit = Circuit::Bridge;
    // False: the circuit alone, its parts named but without values; `note` says why.
    bool hasValues = false;
    // The run's circuit model (simulate.h): the emf and resistance of the winding (two-phase:
    // of each half), one diode's forward drop, the capacitance (each of the doubler's two) and
    // the load.
    double U2hh = 0, Rtr = 0, DUpr = 0, C0uF = 0, Rn = 0;
    // The parts as built, when they are entered: they take the place of the model's values.
    std::optional<Nameplate> transformer;
    std::optional<double> capacitorVoltage;  // the capacitor's rated voltage, V
    QString diodeName;                       // the diode's part name; empty: its drop
    std::optional<SchematicRegulator> regulator;
    QString fuse;  // the mains fuse's rating as written ("T 315 мA"); empty: none drawn
    char separator = ',';
    QString note;  // one line under the circuit when there are no values
};

// The values of a run's design (parts/parts.h): its circuit and its circuit model.
SchematicValues SchematicValuesOf(const CheckDesign& design, char separator);

// A value as the schematic writes it: three significant digits, every digit of the integer
// part (2245, not 2,25E3), the given separator.
QString SchematicNumber(double value, char separator);

// The size the schematic is laid out at, in pixels at 96 dpi.
QSizeF SchematicSize(const SchematicValues& values);

// Draws the schematic scaled to fit `area` (keeping its proportions), centred in it; the
// painter's state is left as it was.
void PaintSchematic(QPainter& painter, const QRectF& area, const SchematicValues& values);

// The circuit in words, for assistive technology: "Схема: мостовий випрямляч; обмотка 12,4 В,
// 0,84 Ом; ...".
QString DescribeSchematic(const SchematicValues& values);

// The circuit as drawn, as its nets: each the parts' leads that its wires join, such as
// {"C.+", "Rн.1", "VD.K"}; a lead is the part's name and "A"/"K" (diode), "+"/"-" (capacitor),
// "1"/"2" (load, top first) or the winding's "1" (top), "0" (tap) and "2". Each net sorted,
// and the nets in order.
QList<QStringList> SchematicNets(const SchematicValues& values);

// As vector drawings: a picture of SchematicSize(), an SVG document of that size.
QPicture SchematicPicture(const SchematicValues& values);
QByteArray SchematicSvg(const SchematicValues& values);
// As an image at `dpi` dots per inch, on white.
QImage SchematicImage(const SchematicValues& values, int dpi);

}  // namespace zelmarith
