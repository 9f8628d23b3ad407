// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/shownschematic.h"

#include <QCoreApplication>

#include "numfield/numfield.h"
#include "check/supplypage.h"
#include "text/messages.h"

using namespace Qt::StringLiterals;

namespace zelmarith {

namespace {

// The circuit of the run checked with its circuit model when the check has figures; otherwise
// the circuit alone, the check's own line saying why there are no values.
SchematicValues SchematicFor(Circuit circuit, const std::optional<CheckDesign>& design,
                             const SimulationComparison& check)
{
    using State = SimulationComparison::State;
    const char separator = DecimalSeparator();
    if (check.state == State::Checked && design)
        return SchematicValuesOf(*design, separator);
    SchematicValues values;
    values.circuit = circuit;
    values.separator = separator;
    values.note =
        check.state == State::OutsideModel
            ? QCoreApplication::translate("Schematic",
                                          "Значень немає: схема з такими величинами не існує")
            : QCoreApplication::translate("Schematic", "Значень немає: немає вдалого розрахунку");
    return values;
}

}  // namespace

SchematicValues ShownSchematic(Circuit circuit, const std::optional<CheckDesign>& design,
                               const SimulationComparison& check, const AsBuiltDesign* built)
{
    SchematicValues values = SchematicFor(circuit, design, check);
    // With the parts complete the circuit is drawn as built: the transformer by its nameplate,
    // the capacitor with its rating, the diode by its name.
    if (values.hasValues && built) {
        const Parts& parts = built->parts;
        const SimulationParameters& p = built->asBuilt.parameters;
        values.U2hh = p.U2hh;
        values.Rtr = p.Rtr;
        values.DUpr = p.DUpr;
        values.C0uF = p.C0uF;
        values.transformer = Nameplate{parts.U2n, parts.S, parts.reg};
        values.capacitorVoltage = parts.UC;
        values.diodeName = QString::fromStdString(built->diode);
        // The regulator in the load's place, and the fuse on the primary.
        if (const std::optional<Regulator>& g = built->supply.regulator)
            values.regulator = SchematicRegulator{text::RegulatorNameText(g->name), g->Uout,
                                                  built->I0, g->R1, g->R2};
        values.fuse =
            built->mains.fuse ? FuseText(*built->mains.fuse, values.separator) : u"> 10 A"_s;
    }
    return values;
}

}  // namespace zelmarith
