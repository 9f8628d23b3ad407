// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The case runner's protocol: one JSON object per input line, one JSON line back.
//   {"kind":"read","sep":",","text":"1,5"}
//     -> {"ok":true,"bits":"3ff8000000000000"}
//     or {"ok":false,"error":"EConvertError","message":"..."}
//   {"kind":"write","sep":",","bits":"3ff8000000000000","precision":3} -> {"text":"1,5"}
//   {"kind":"rectifier","sep":",","scheme":2,"mode":1,"rtrEntered":false,"texts":{...}}
//     -> {"texts":{all 17 fields},"error":null or the message shown}
//   {"kind":"simcheck", the fields of "rectifier"}
//     -> {"texts":{...},"error":...,"figures":{...} or null,"exact":{"U2hh":...,"C0uF":...}
//        or null}, and "checkError":"..." beside null figures for a design outside the model
//   {"kind":"rcfilter","sep":",","texts":{"EditR":"1","ComboBoxKR":"kilo",...}}
//     -> {"texts":{"Edit1":"...","EditF":"..."}}
//   {"kind":"simulate","scheme":2,"U2hh":12.0,...} -> {"figures":{...}} (simulate_case.h)
// A line that is not such a case gives {"caseError":"..."}.
#include <QJsonObject>
#include <functional>
#include <string>

#include "case_runner/rectifier_case.h"
#include "case_runner/simcheck_case.h"

namespace zelmarith::cases {

// The rcfilter kind: the whole case in, the answer object out (or one with "caseError").
using RCFilterDriver = std::function<QJsonObject(const QJsonObject&)>;

// The answer to one input line (without a line end). Never throws for a bad line.
std::string HandleCaseLine(const std::string& line, const RectifierDriver& rectifier,
                           const RCFilterDriver& rcfilter, const SimCheckDriver& simcheck = {});

}  // namespace zelmarith::cases
