// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/checkexporter.h"

#include <QCoreApplication>
#include <QBuffer>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <string>
#include <utility>
#include <vector>

#include "check/simulationcomparison.h"
#include "spice/csv.h"
#include "text/messages.h"
#include "widgets/filewriter.h"
#include "widgets/outsidetext.h"

using namespace Qt::StringLiterals;

namespace zelmarith {

namespace {

// A number for a comment line of the netlist: "." whatever the locale, as entered.
std::string InputNumber(double value) { return QString::number(value, 'g', 15).toStdString(); }

// The inputs of the run, one comment line each, in the order of the main window's fields.
std::vector<std::string> InputLines(const CheckDesign& d)
{
    std::vector<std::string> lines = {
        "U0 = " + InputNumber(d.U0) + " V",     "I0 = " + InputNumber(EnteredCurrent(d.I0)) + " A",
        "F = " + InputNumber(d.F) + " Hz",      "DUpr = " + InputNumber(d.DUpr) + " V",
        "Rtr = " + InputNumber(d.Rtr) + " Ohm",
    };
    if (d.given == Given::Ripple)
        lines.push_back("Kp0 = " + InputNumber(d.Kp0) + " (given), C0 = " + InputNumber(d.C0uF) +
                        " uF");
    else
        lines.push_back("C0 = " + InputNumber(d.C0uF) + " uF (given), Kp0 = " + InputNumber(d.Kp0));
    return lines;
}

bool WriteFile(const QString& path, const QByteArray& bytes, QString* error)
{
    const QString failed = WriteFileOrSay(path, bytes);
    if (error)
        *error = failed;
    return failed.isEmpty();
}

bool WriteFile(const QString& path, const std::string& text, QString* error)
{
    return WriteFile(path, QByteArray::fromStdString(text), error);
}

// The path chosen in a save dialog, with the suffix added when typed without one; empty when
// cancelled.
QString AskPath(QWidget* parent, const QString& title, const QString& name, const QString& suffix,
                const QString& filter)
{
    QString path = QFileDialog::getSaveFileName(parent, title, QDir::home().filePath(name), filter);
    if (!path.isEmpty() && !path.endsWith(suffix, Qt::CaseInsensitive))
        path += suffix;
    return path;
}

}  // namespace

QString NoDesignText()
{
    return QCoreApplication::translate("CheckExporter", "Немає схеми: немає вдалого розрахунку.");
}

NetlistDesign NetlistDesignOf(const CheckDesign& run, const AsBuiltDesign* built,
                              const MainsTolerance& mains)
{
    NetlistDesign design;
    design.circuit = run.circuit;
    design.p = run.parameters();
    design.rT = 0;  // the run's drop is DUpr alone
    design.inputLines = InputLines(run);
    // With the parts page complete, the design as built: its winding, capacitor and diode.
    if (built) {
        const Parts& parts = built->parts;
        design.p = built->asBuilt.parameters;
        design.rT = built->asBuilt.forward.rT;
        design.inputLines.push_back(
            "As built: transformer " + InputNumber(parts.U2n) + " V " + InputNumber(parts.S) +
            " VA, regulation " + InputNumber(parts.reg) + " %; capacitor " +
            InputNumber(parts.C0uF) + " uF " + InputNumber(parts.UC) + " V; diode " +
            (built->diode.empty() ? std::string("as typed") : built->diode));
    }
    if (!mains.isDefault())
        design.inputLines.push_back("Mains corners: -" + InputNumber(mains.low) + " % / +" +
                                    InputNumber(mains.high) + " % of U1 (checked by the program)");
    return design;
}

CheckExporter::CheckExporter(NetlistSource netlist, SchematicSource schematic)
    : netlist_(std::move(netlist)), schematic_(std::move(schematic))
{
}

bool CheckExporter::exportNetlist(const QString& path, QString* error) const
{
    std::optional<NetlistDesign> design = netlist_();
    if (!design) {
        if (error)
            *error = NoDesignText();
        return false;
    }
    design->date = QDate::currentDate().toString(Qt::ISODate).toStdString();
    const SpiceNetlistResult netlist = SpiceNetlist(*design, text::NetlistNoteText);
    if (netlist.error) {
        if (error)
            *error = QCoreApplication::translate("CheckExporter",
                                                 "Схема поза моделлю, SPICE-модель не записано: ") +
                     text::NetlistErrorText(*netlist.error);
        return false;
    }
    return WriteFile(path, netlist.netlist, error);
}

bool CheckExporter::exportWaveforms(const QString& path, QString* error) const
{
    const std::optional<NetlistDesign> design = netlist_();
    if (!design) {
        if (error)
            *error = NoDesignText();
        return false;
    }
    // At the plots' resolution.
    const SimulationResult r = SimulateRectifier(design->circuit, design->p, kPlotSamplesPerPeriod);
    if (!r.ok) {
        if (error)
            *error =
                QCoreApplication::translate("CheckExporter", "Схема поза моделлю: графіків немає.");
        return false;
    }
    return WriteFile(path, WaveformsCsv(r.waveforms, text::WaveformsCsvHeaderText()), error);
}

bool CheckExporter::exportSchematic(const QString& path, QString* error) const
{
    const std::optional<SchematicValues> values = schematic_();
    if (!values) {
        if (error)
            *error = NoDesignText();
        return false;
    }
    // PNG at twice the drawing's own size: sharp on a high-resolution screen and on paper.
    QByteArray bytes;
    if (path.endsWith(u".svg"_s, Qt::CaseInsensitive)) {
        bytes = SchematicSvg(*values);
    } else {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        SchematicImage(*values, 2 * 96).save(&buffer, "PNG");
    }
    return WriteFile(path, bytes, error);
}

void CheckExporter::exportNetlistAsked(QWidget* parent) const
{
    const QString title = QCoreApplication::translate("CheckExporter", "Експорт SPICE");
    QString error;
    if (!netlist_()) {
        zelmarith::WarnPlain(parent, title, NoDesignText());
        return;
    }
    const QString path =
        AskPath(parent, title, u"zelmarith.cir"_s, u".cir"_s,
                QCoreApplication::translate("CheckExporter", "SPICE (*.cir);;Усі файли (*)"));
    if (!path.isEmpty() && !exportNetlist(path, &error))
        zelmarith::WarnPlain(parent, title, error);
}

void CheckExporter::exportWaveformsAsked(QWidget* parent) const
{
    const QString title = QCoreApplication::translate("CheckExporter", "Експорт графіків (CSV)");
    QString error;
    if (!netlist_()) {
        zelmarith::WarnPlain(parent, title, NoDesignText());
        return;
    }
    const QString path =
        AskPath(parent, title, u"zelmarith.csv"_s, u".csv"_s,
                QCoreApplication::translate("CheckExporter", "CSV (*.csv);;Усі файли (*)"));
    if (!path.isEmpty() && !exportWaveforms(path, &error))
        zelmarith::WarnPlain(parent, title, error);
}

}  // namespace zelmarith
