// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The asbuilt and suggest kinds of the case runner: the design as built with parts, and the
// parts suggested for a run's design, without a window.
//   {"kind":"asbuilt","scheme":2,"mode":1,
//    "run":{"U0":12,"I0":1,"Kp0":0.1,"C0uF":2000.002,"Rn":12,"F":50,"DUpr":1.0},
//    "transformer":{"U2n":12,"S":20,"reg":10},"capacitor":{"C0uF":2200,"tol":20,"UC":25,"IC":null},
//    "diode":{"VRRM":1000,"IFAV":1,"IFSM":30,"VF":[[1,1.1]]} or "1N4007","margin":20}
//     -> {"parameters":{"U2hh",...,"F"},"figures":{the 15 of simulate,"vTroughLow"},
//         "stress":{"capacitorNoLoad","reverseNoLoad"},"ratings":{"capacitorVoltage":
//         {"required","rated","met"},"capacitorRipple" (the typed IC's, or with IC null the
//         105 °C series' rating when C and UC are one of it) or null,"diodeReverse","diodeMean",
//         "diodeSurge","transformer"}}
//   {"kind":"suggest","scheme":2,"mode":1,"run":{... and "U2hh","Rtr"},"reg":10,"margin":20}
//     -> {"transformer":{"U2n","S"},"capacitor":{"C0uF","UC"},"diode":"1N5401" or null,
//         "reached":true,"candidates":[{"U2n","S","U0","Kp","U0min","load"},...],
//         "asbuilt":{as above, for the suggested parts}}
//   {"kind":"supply", the asbuilt request and "regulator":{"name":"7812"} or
//    {"name":"LM317","Uout":9} or {"Uout","dropout","VinMax","VdiffMax" (one of them null),"Iq"
//    (A),"Imax","RthJC","RthJA","TjMax","rejection"}, "Ta":40, "U1":230 (both optional),
//    "RthCS":0.5 (K/W, optional: the case-to-sink resistance, typed)}
//     -> {the asbuilt answer with the current load,
//         "regulator":{"inRegulation","Uout","R2" or null,"IL","outputNoLoad","headroom":
//         {rating},"input","current","short" (the output shorted, for a part limited by
//         Vin − Vout) or null,"power","TjFree","heatsink" or null,"heatsinkPossible",
//         "rippleOut"} or null, "losses":{"diodes","winding","regulator","output","efficiency"}
//         (with "inRegulation" false, the input's mean at nominal mains below Uout + dropout:
//         "power", "TjFree", "heatsink" and "losses" null),
//         "mains":{"I1","fuse" or null}}
//   The suggest kind takes the same "regulator", "Ta" and "U1"; with any of them its
//   "asbuilt" is the supply's answer for the suggested parts. With a regulator it answers
//   "headroom" and "inputLimit" (true or false) after "reached": whether the chosen voltage
//   gives the regulator its headroom and keeps its input limit with no load.
//   asbuilt, supply and suggest take "mainsLow" and "mainsHigh", the mains' tolerances in per
//   cent (10 each when left out; low from 0 to below 50, high from 0 to 50): every corner
//   follows them.
// Numbers with 17 significant digits; {"error":"..."} for bad parts (the window's Ukrainian
// sentence), a suggestion that cannot be made, or a malformed case.
#include <QJsonObject>
#include <string>

namespace zelmarith::cases {

std::string AsBuiltCase(const QJsonObject& o);
std::string SuggestCase(const QJsonObject& o);
std::string SupplyCase(const QJsonObject& o);

}  // namespace zelmarith::cases
