// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The check window's files: the design shown as a SPICE netlist, its waveforms as CSV and its
// schematic as SVG or PNG, each with its save dialog. Every file goes through the one writer
// (widgets/filewriter).
#include <QString>
#include <functional>
#include <optional>

#include "parts/parts.h"
#include "schematic/schematic.h"
#include "check/partspresenter.h"
#include "spice/netlist.h"

class QWidget;

namespace zelmarith {

// The design as the netlist and the waveforms take it (no date): the run's, or the design as
// built when `built` is given; the inputs as comment lines, with the mains' tolerances where
// they are not the 10 % both ways of older files.
NetlistDesign NetlistDesignOf(const CheckDesign& design, const AsBuiltDesign* built,
                              const MainsTolerance& mains = {});

// The sentence for a file asked for without a successful run.
QString NoDesignText();

class CheckExporter {
public:
    // Where the files' designs come from: none without a successful run.
    using NetlistSource = std::function<std::optional<NetlistDesign>()>;
    using SchematicSource = std::function<std::optional<SchematicValues>()>;
    CheckExporter(NetlistSource netlist, SchematicSource schematic);

    // The design written to `path` as a SPICE netlist (its header dated today) or as the
    // waveforms of two periods in CSV; the schematic as SVG (a path ending in ".svg") or PNG.
    // False with a sentence in `error` when there is no design or the file cannot be written.
    bool exportNetlist(const QString& path, QString* error = nullptr) const;
    bool exportWaveforms(const QString& path, QString* error = nullptr) const;
    bool exportSchematic(const QString& path, QString* error = nullptr) const;
    // The same after a save dialog over `parent`; a message box says why it failed.
    void exportNetlistAsked(QWidget* parent) const;
    void exportWaveformsAsked(QWidget* parent) const;

private:
    NetlistSource netlist_;
    SchematicSource schematic_;
};

}  // namespace zelmarith
