// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The simulate kind of the case runner: the design check of one design, without a window.
//   {"kind":"simulate","scheme":2,"U2hh":12.0,"Rtr":0.91,"DUpr":1.0,"C0uF":1846.156,"Rn":13.0,
//    "F":50.0}
//     -> {"figures":{"U0":...,...,"reverseMax":...}} with 17 significant digits
//     or {"error":"..."} for a design outside the model or a malformed case.
// Optional: "IL" (A), a load that draws that current at every instant of the steady state
// and the corners, "Rn" then the resistor of the switch-on period alone; "rT" (Ω), each
// diode's slope within Rtr, for the reverse voltage.
#include <QJsonObject>
#include <array>
#include <string>
#include <utility>

#include "simulation/simulate.h"

namespace zelmarith::cases {

// The figures by their names in the answers, in the order of SimulationFigures.
std::array<std::pair<const char*, double>, 15> NamedFigures(const SimulationFigures& f);

std::string SimulateCase(const QJsonObject& o);

}  // namespace zelmarith::cases
