// SPDX-License-Identifier: GPL-3.0-or-later
#include "case_runner/case_protocol.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <limits>
#include <stdexcept>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QString>

#include "arith/errors.h"
#include "case_runner/parts_case.h"
#include "case_runner/netlist_case.h"
#include "case_runner/simulate_case.h"
#include "numfield/numfield.h"
#include "rectifier/rectifier.h"
#include "text/messages.h"

namespace zelmarith::cases {

namespace {

// A line the runner cannot take.
struct CaseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Qt's objects sort their keys; answers keep the order of the protocol, so they are put
// together here from values that Qt serialises.
std::string Serialized(const QJsonValue& value)
{
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2).toStdString();  // strip "[" and "]"
}

class Answer {
public:
    Answer& add(const char* key, const QJsonValue& value) { return addRaw(key, Serialized(value)); }
    Answer& addRaw(const char* key, const std::string& json)
    {
        text_ += text_.empty() ? "{" : ",";
        text_ += Serialized(QString::fromUtf8(key)) + ":" + json;
        return *this;
    }
    std::string str() const { return text_.empty() ? "{}" : text_ + "}"; }

private:
    std::string text_;
};

QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }

void OnlyKeys(const QJsonObject& o, std::initializer_list<const char*> keys)
{
    for (auto it = o.begin(); it != o.end(); ++it) {
        bool known = false;
        for (const char* k : keys)
            known = known || it.key() == QLatin1String(k);
        if (!known)
            throw CaseError("unknown key '" + it.key().toStdString() + "'");
    }
}

QJsonValue Required(const QJsonObject& o, const char* key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isUndefined())
        throw CaseError(std::string("missing '") + key + "'");
    return v;
}

std::string String(const QJsonValue& v, const char* key)
{
    if (!v.isString())
        throw CaseError(std::string("'") + key + "' must be a string");
    return v.toString().toStdString();
}

int Integer(const QJsonValue& v, const char* key, int lo, int hi)
{
    const double d = v.isDouble() ? v.toDouble() : std::nan("");
    if (!(d >= lo && d <= hi && d == std::floor(d))) {
        std::string what = std::string("'") + key + "' must be a whole number";
        if (lo != std::numeric_limits<int>::min())
            what += " from " + std::to_string(lo) + " to " + std::to_string(hi);
        throw CaseError(what);
    }
    return static_cast<int>(d);
}

char Separator(const QJsonObject& o)
{
    const std::string sep = String(Required(o, "sep"), "sep");
    if (sep != "," && sep != ".")
        throw CaseError("'sep' must be \",\" or \".\"");
    return sep[0];
}

std::string BitsOf(double d)
{
    std::uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(bits));
    return hex;
}

double DoubleOf(const std::string& hex)
{
    if (hex.size() != 16 || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        throw CaseError("'bits' must be 16 hexadecimal digits");
    const std::uint64_t bits = std::stoull(hex, nullptr, 16);
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

std::string Read(const QJsonObject& o)
{
    OnlyKeys(o, {"kind", "sep", "text"});
    const char sep = Separator(o);
    const std::string text = String(Required(o, "text"), "text");
    try {
        const double value = TextToReal(text, sep);
        return Answer().add("ok", true).add("bits", Q(BitsOf(value))).str();
    } catch (const Exception& e) {
        return Answer()
            .add("ok", false)
            .add("error", QString::fromLatin1(e.className()))
            .add("message", text::CalcFailureText(e.failure()))
            .str();
    }
}

std::string Write(const QJsonObject& o)
{
    OnlyKeys(o, {"kind", "sep", "bits", "precision"});
    const char sep = Separator(o);
    const double value = DoubleOf(String(Required(o, "bits"), "bits"));
    const int precision = Integer(Required(o, "precision"), "precision",
                                  std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    return Answer().add("text", Q(FormatGeneral(value, precision, sep))).str();
}

RectifierCase ParseRectifierCase(const QJsonObject& o)
{
    OnlyKeys(o, {"kind", "sep", "scheme", "mode", "rtrEntered", "texts"});
    RectifierCase c;
    c.separator = Separator(o);
    if (o.contains("scheme"))
        c.scheme = Integer(o.value("scheme"), "scheme", 0, 3);
    if (o.contains("mode"))
        c.mode = Integer(o.value("mode"), "mode", 0, 1);
    if (o.contains("rtrEntered")) {
        if (!o.value("rtrEntered").isBool())
            throw CaseError("'rtrEntered' must be true or false");
        c.rtrEntered = o.value("rtrEntered").toBool();
    }
    if (o.contains("texts")) {
        if (!o.value("texts").isObject())
            throw CaseError("'texts' must be an object of field names and texts");
        const QJsonObject texts = o.value("texts").toObject();
        for (auto it = texts.begin(); it != texts.end(); ++it) {
            const std::string name = it.key().toStdString();
            if (!RectifierFieldByName(name))
                throw CaseError("no field named '" + name + "'");
            if (!it.value().isString())
                throw CaseError("the text of '" + name + "' must be a string");
            c.texts.emplace_back(name, it.value().toString().toStdString());
        }
    }
    return c;
}

Answer RectifierAnswer(const RectifierOutcome& out)
{
    Answer texts;
    for (const auto& [name, text] : out.texts)
        texts.add(name.c_str(), Q(text));
    Answer answer;
    answer.addRaw("texts", texts.str())
        .add("error", out.error ? QJsonValue(Q(*out.error)) : QJsonValue(QJsonValue::Null));
    return answer;
}

std::string Rectifier(const QJsonObject& o, const RectifierDriver& driver)
{
    return RectifierAnswer(driver(ParseRectifierCase(o))).str();
}

// The check window's figures, in the order of SimulationFigures, at full precision.
std::string CheckFiguresJson(const SimulationFigures& f)
{
    Answer answer;
    for (const auto& [name, value] : NamedFigures(f))
        answer.add(name, value);
    return answer.str();
}

std::string SimCheck(const QJsonObject& o, const SimCheckDriver& driver)
{
    if (!driver)
        throw CaseError("the kind 'simcheck' is not available here");
    const SimCheckOutcome out = driver(ParseRectifierCase(o));
    Answer answer = RectifierAnswer(out.run);
    answer.addRaw("figures", out.figures ? CheckFiguresJson(*out.figures) : "null");
    if (out.exactU2hh && out.exactC0uF)
        answer.addRaw("exact",
                      Answer().add("U2hh", *out.exactU2hh).add("C0uF", *out.exactC0uF).str());
    else
        answer.addRaw("exact", "null");
    if (out.checkError)
        answer.add("checkError", Q(*out.checkError));
    return answer.str();
}

}  // namespace

std::string HandleCaseLine(const std::string& line, const RectifierDriver& rectifier,
                           const RCFilterDriver& rcfilter, const SimCheckDriver& simcheck)
{
    try {
        if (line.find_first_not_of(" \t") == std::string::npos)
            throw CaseError("empty line");
        QJsonParseError parse{};
        const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(line), &parse);
        if (parse.error != QJsonParseError::NoError)
            throw CaseError("not JSON: " + parse.errorString().toStdString() + " at offset " +
                            std::to_string(parse.offset));
        if (!doc.isObject())
            throw CaseError("a case is a JSON object");
        const QJsonObject o = doc.object();
        const std::string kind = String(Required(o, "kind"), "kind");
        if (kind == "read")
            return Read(o);
        if (kind == "write")
            return Write(o);
        if (kind == "rectifier")
            return Rectifier(o, rectifier);
        if (kind == "simulate")
            return SimulateCase(o);
        if (kind == "asbuilt")
            return AsBuiltCase(o);
        if (kind == "suggest")
            return SuggestCase(o);
        if (kind == "supply")
            return SupplyCase(o);
        if (kind == "netlist")
            return NetlistCase(o);
        if (kind == "simcheck")
            return SimCheck(o, simcheck);
        if (kind == "rcfilter")
            return QJsonDocument(rcfilter(o)).toJson(QJsonDocument::Compact).toStdString();
        throw CaseError("unknown kind '" + kind + "'");
    } catch (const std::exception& e) {
        return Answer().add("caseError", QString::fromStdString(e.what())).str();
    }
}

}  // namespace zelmarith::cases
