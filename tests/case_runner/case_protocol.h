#pragma once
// The case runner's protocol: one JSON object per input line, one JSON line back.
//   {"kind":"read","sep":",","text":"1,5"}
//     -> {"ok":true,"bits":"3ff8000000000000"}
//     or {"ok":false,"error":"EConvertError","message":"..."}
//   {"kind":"write","sep":",","bits":"3ff8000000000000","precision":3} -> {"text":"1,5"}
//   {"kind":"rectifier","sep":",","scheme":2,"mode":1,"rtrEntered":false,"texts":{...}}
//     -> {"texts":{all 17 fields},"error":null or the message shown}
//   {"kind":"rcfilter","sep":",","texts":{"EditR":"1","ComboBoxKR":"kilo",...}}
//     -> {"texts":{"Edit1":"...","EditF":"..."}}
//   {"kind":"simulate","scheme":2,"U2hh":12.0,...} -> {"figures":{...}} (simulate_case.h)
// A line that is not such a case gives {"caseError":"..."}.
#include <QJsonObject>
#include <functional>
#include <string>

#include "case_runner/rectifier_case.h"

namespace zelmarith::cases {

// The rcfilter kind: the whole case in, the answer object out (or one with "caseError").
using RCFilterDriver = std::function<QJsonObject(const QJsonObject&)>;

// The answer to one input line (without a line end). Never throws for a bad line.
std::string HandleCaseLine(const std::string& line, const RectifierDriver& rectifier,
                           const RCFilterDriver& rcfilter);

}  // namespace zelmarith::cases
