#pragma once
// The simulate kind of the case runner: the design check of one design, without a window.
//   {"kind":"simulate","scheme":2,"U2hh":12.0,"Rtr":0.91,"DUpr":1.0,"C0uF":1846.156,"Rn":13.0,
//    "F":50.0}
//     -> {"figures":{"U0":...,...,"reverseMax":...}} with 17 significant digits
//     or {"error":"..."} for a design outside the model or a malformed case.
#include <QJsonObject>
#include <string>

namespace zelmarith::cases {

std::string SimulateCase(const QJsonObject& o);

}  // namespace zelmarith::cases
