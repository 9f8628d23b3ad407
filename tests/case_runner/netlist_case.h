// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The netlist kind of the case runner: the SPICE netlist of one design, given directly.
//   {"kind":"netlist","scheme":2,"U2hh":12.0,"Rtr":0.91,"DUpr":1.0,"rT":0.0,"C0uF":1846.156,
//    "Rn":13.0,"F":50.0}
//     -> {"netlist":"…the whole file…"} (no date line: the same case gives the same file)
//     or {"error":"..."} for a design outside the model or a malformed case. "rT" may be left
//     out: 0, the drop is then DUpr alone.
#include <QJsonObject>
#include <string>

namespace zelmarith::cases {

std::string NetlistCase(const QJsonObject& o);

}  // namespace zelmarith::cases
