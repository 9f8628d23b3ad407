// SPDX-License-Identifier: GPL-3.0-or-later
#include "case_runner/parts_case.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <stdexcept>

#include <QJsonArray>
#include <QJsonDocument>
#include <QString>

#include "case_runner/answer_text.h"
#include "case_runner/simulate_case.h"
#include "parts/parts.h"
#include "parts/regulator.h"
#include "text/entrytexts.h"
#include "text/messages.h"

namespace zelmarith::cases {

namespace {

constexpr char kSeparator = ',';  // of the numbers in the window's sentences

// A problem as the window words it, in Ukrainian.
std::string Words(const Problem& problem)
{
    return text::ProblemText(problem, kSeparator).toStdString();
}

struct Malformed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// An object put together in the protocol's order.
class Json {
public:
    Json& raw(const char* key, const std::string& json)
    {
        text_ += text_.empty() ? "{" : ",";
        text_ += std::string("\"") + key + "\":" + json;
        return *this;
    }
    Json& num(const char* key, double v) { return raw(key, Number(v)); }
    Json& flag(const char* key, bool v) { return raw(key, v ? "true" : "false"); }
    std::string str() const { return text_.empty() ? "{}" : text_ + "}"; }

private:
    std::string text_;
};

void OnlyKeys(const QJsonObject& o, const char* where, std::initializer_list<const char*> keys)
{
    for (auto it = o.begin(); it != o.end(); ++it) {
        bool known = false;
        for (const char* k : keys)
            known = known || it.key() == QLatin1String(k);
        if (!known)
            throw Malformed(std::string("unknown key '") + it.key().toStdString() + "' in " +
                            where);
    }
}

QJsonObject Object(const QJsonObject& o, const char* key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (!v.isObject())
        throw Malformed(std::string("'") + key + "' must be an object");
    return v.toObject();
}

double Num(const QJsonObject& o, const char* key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (!v.isDouble())
        throw Malformed(std::string("'") + key + "' must be a number");
    return v.toDouble();
}

int Whole(const QJsonObject& o, const char* key, int hi)
{
    const double d = o.value(QLatin1String(key)).toDouble(-1);
    if (!(d >= 0 && d <= hi && d == std::floor(d)))
        throw Malformed(std::string("'") + key + "' must be a whole number from 0 to " +
                        std::to_string(hi));
    return static_cast<int>(d);
}

CheckDesign ReadRun(const QJsonObject& o, bool suggest)
{
    const QJsonObject r = Object(o, "run");
    if (suggest)
        OnlyKeys(r, "run", {"U0", "I0", "Kp0", "C0uF", "Rn", "F", "DUpr", "U2hh", "Rtr"});
    else
        OnlyKeys(r, "run", {"U0", "I0", "Kp0", "C0uF", "Rn", "F", "DUpr"});
    CheckDesign run;
    run.given = GivenFromIndex(Whole(o, "mode", 1));
    run.U0 = Num(r, "U0");
    run.I0 = Num(r, "I0");
    run.Kp0 = Num(r, "Kp0");
    run.C0uF = Num(r, "C0uF");
    run.Rn = Num(r, "Rn");
    run.F = Num(r, "F");
    run.DUpr = Num(r, "DUpr");
    if (suggest) {
        run.U2hh = Num(r, "U2hh");
        run.Rtr = Num(r, "Rtr");
    }
    return run;
}

Parts ReadPartsCase(const QJsonObject& o)
{
    Parts p;
    const QJsonObject t = Object(o, "transformer");
    OnlyKeys(t, "transformer", {"U2n", "S", "reg"});
    p.U2n = Num(t, "U2n");
    p.S = Num(t, "S");
    p.reg = Num(t, "reg");
    const QJsonObject c = Object(o, "capacitor");
    OnlyKeys(c, "capacitor", {"C0uF", "tol", "UC", "IC"});
    p.C0uF = Num(c, "C0uF");
    p.tol = Num(c, "tol");
    p.UC = Num(c, "UC");
    if (!c.value("IC").isNull() && !c.value("IC").isUndefined())
        p.IC = Num(c, "IC");
    const QJsonValue d = o.value("diode");
    if (d.isString()) {
        const DiodePart* part = FindDiode(d.toString().toStdString());
        if (!part)
            throw Malformed("no diode named '" + d.toString().toStdString() + "' in the table");
        PutDiode(p, *part);
    } else {
        const QJsonObject dio = Object(o, "diode");
        OnlyKeys(dio, "diode", {"VRRM", "IFAV", "IFSM", "VF"});
        p.VRRM = Num(dio, "VRRM");
        p.IFAV = Num(dio, "IFAV");
        p.IFSM = Num(dio, "IFSM");
        const QJsonValue vf = dio.value("VF");
        if (!vf.isUndefined() && !vf.isNull()) {
            const QJsonArray points = vf.toArray();
            if (!vf.isArray() || points.size() > 2)
                throw Malformed("'VF' must be a list of up to two [IF, VF] points");
            for (int i = 0; i < points.size(); ++i) {
                const QJsonArray pt = points[i].toArray();
                if (pt.size() != 2 || !pt[0].isDouble() || !pt[1].isDouble())
                    throw Malformed("a point of 'VF' is [IF, VF], two numbers");
                p.IF[i] = pt[0].toDouble();
                p.VF[i] = pt[1].toDouble();
            }
            p.points = static_cast<int>(points.size());
        }
    }
    p.margin = Num(o, "margin");
    return p;
}

std::string OptionalNumber(const std::optional<double>& v) { return v ? Number(*v) : "null"; }

// "mainsLow" and "mainsHigh", per cent, 10 each when left out; a value out of range is the
// calculation's to refuse.
MainsTolerance ReadMainsCase(const QJsonObject& o)
{
    MainsTolerance m;
    if (o.contains("mainsLow"))
        m.low = Num(o, "mainsLow");
    if (o.contains("mainsHigh"))
        m.high = Num(o, "mainsHigh");
    return m;
}

// "regulator": {"name":"7812"}, {"name":"LM317","Uout":9}, or every figure typed (a typed
// Iq in A); "Ta" and "U1" with the page's defaults when left out; the mains' tolerances.
Supply ReadSupplyCase(const QJsonObject& o)
{
    Supply s;
    s.mains = ReadMainsCase(o);
    if (o.contains("Ta"))
        s.Ta = Num(o, "Ta");
    if (o.contains("U1"))
        s.U1 = Num(o, "U1");
    if (o.contains("RthCS")) {
        s.mounting = Mounting::Typed;
        s.RthCS = Num(o, "RthCS");
    }
    const QJsonValue v = o.value("regulator");
    if (v.isUndefined() || v.isNull())
        return s;
    const QJsonObject r = Object(o, "regulator");
    const QJsonValue name = r.value("name");
    if (!name.isUndefined() && !name.isString())
        throw Malformed("'name' of 'regulator' must be a text");
    const std::string part = name.toString().toStdString();
    // The typed regulator by its key or by the word the page shows for it.
    if (!part.empty() && part != kTypedRegulatorName &&
        name.toString() != text::TypedRegulatorCaption()) {
        const RegulatorPart* found = FindRegulator(part);
        if (!found)
            throw Malformed("no regulator named '" + part + "' in the table");
        if (found->adjustable) {
            OnlyKeys(r, "regulator", {"name", "Uout"});
            s.regulator = RegulatorFromPart(*found, Num(r, "Uout"));
        } else {
            OnlyKeys(r, "regulator", {"name"});
            s.regulator = RegulatorFromPart(*found);
        }
        return s;
    }
    OnlyKeys(r, "regulator",
             {"name", "Uout", "dropout", "VinMax", "VdiffMax", "Iq", "Imax", "RthJC", "RthJA",
              "TjMax", "rejection"});
    Regulator g;
    g.name = kTypedRegulatorName;
    g.Uout = Num(r, "Uout");
    g.dropout = Num(r, "dropout");
    for (const char* key : {"VinMax", "VdiffMax"}) {
        const QJsonValue limit = r.value(QLatin1String(key));
        if (limit.isNull())
            continue;
        (key[1] == 'i' ? g.VinMax : g.VdiffMax) = Num(r, key);
    }
    g.Iq = Num(r, "Iq");
    g.Imax = Num(r, "Imax");
    g.RthJC = Num(r, "RthJC");
    g.RthJA = Num(r, "RthJA");
    g.TjMax = Num(r, "TjMax");
    g.rejection = Num(r, "rejection");
    s.regulator = g;
    return s;
}

std::string RatingJson(const Rating& r)
{
    return Json().num("required", r.required).num("rated", r.rated).flag("met", r.met).str();
}

std::string AsBuiltJson(const AsBuilt& a)
{
    const SimulationParameters& q = a.parameters;
    Json parameters;
    parameters.num("U2hh", q.U2hh)
        .num("Rtr", q.Rtr)
        .num("DUpr", q.DUpr)
        .num("C0uF", q.C0uF)
        .num("Rn", q.Rn)
        .num("F", q.F);
    Json figures;
    for (const auto& [name, value] : NamedFigures(a.check.figures))
        figures.num(name, value);
    figures.num("vTroughLow", a.vTroughLow);
    Json stress;
    stress.num("capacitorNoLoad", a.capacitorNoLoad).num("reverseNoLoad", a.reverseNoLoad);
    Json ratings;
    ratings.raw("capacitorVoltage", RatingJson(a.capacitorVoltage))
        .raw("capacitorRipple", a.capacitorRipple ? RatingJson(*a.capacitorRipple) : "null")
        .raw("diodeReverse", RatingJson(a.diodeReverse))
        .raw("diodeMean", RatingJson(a.diodeMean))
        .raw("diodeSurge", RatingJson(a.diodeSurge))
        .raw("transformer", RatingJson(a.transformer));
    return Json()
        .raw("parameters", parameters.str())
        .raw("figures", figures.str())
        .raw("stress", stress.str())
        .raw("ratings", ratings.str())
        .str();
}

std::string SupplyJson(const SupplyAsBuilt& s)
{
    std::string json = AsBuiltJson(s.asBuilt);
    json.pop_back();  // the object goes on
    std::string regulator = "null";
    if (const std::optional<RegulatorCheck>& c = s.regulator) {
        regulator = Json()
                        .flag("inRegulation", c->inRegulation)
                        .num("Uout", c->Uout)
                        .raw("R2", OptionalNumber(c->R2))
                        .num("IL", c->IL)
                        .num("outputNoLoad", c->outputNoLoad)
                        .raw("headroom", RatingJson(c->headroom))
                        .raw("input", c->inputApplies ? RatingJson(c->input) : "null")
                        .raw("current", RatingJson(c->current))
                        .raw("short", c->shortCircuit ? RatingJson(*c->shortCircuit) : "null")
                        .raw("power", OptionalNumber(c->power))
                        .raw("TjFree", OptionalNumber(c->TjFree))
                        .raw("heatsink", OptionalNumber(c->heatsink))
                        .flag("heatsinkPossible", c->heatsinkPossible)
                        .num("rippleOut", c->rippleOut)
                        .str();
    }
    std::string losses = "null";
    if (const std::optional<SupplyLosses>& l = s.losses)
        losses = Json()
                     .num("diodes", l->diodes)
                     .num("winding", l->winding)
                     .num("regulator", l->regulator)
                     .num("output", l->output)
                     .num("efficiency", l->efficiency)
                     .str();
    json += ",\"regulator\":" + regulator;
    json += ",\"losses\":" + losses;
    json += ",\"mains\":" +
            Json().num("I1", s.mains.I1).raw("fuse", OptionalNumber(s.mains.fuse)).str();
    return json + "}";
}

}  // namespace

std::string SupplyCase(const QJsonObject& o)
{
    try {
        OnlyKeys(o, "the case",
                 {"kind", "scheme", "mode", "run", "transformer", "capacitor", "diode", "margin",
                  "regulator", "Ta", "U1", "RthCS", "mainsLow", "mainsHigh"});
        const Circuit circuit = CircuitFromIndex(Whole(o, "scheme", 3));
        const CheckDesign run = ReadRun(o, false);
        const Parts parts = ReadPartsCase(o);
        const SupplyAsBuilt s = BuildSupply(circuit, run, parts, ReadSupplyCase(o), kSeparator);
        return s.ok() ? SupplyJson(s) : ErrorAnswer(Words(s.asBuilt.error));
    } catch (const Malformed& e) {
        return ErrorAnswer(e.what());
    }
}

std::string AsBuiltCase(const QJsonObject& o)
{
    try {
        OnlyKeys(o, "the case",
                 {"kind", "scheme", "mode", "run", "transformer", "capacitor", "diode", "margin",
                  "mainsLow", "mainsHigh"});
        const Circuit circuit = CircuitFromIndex(Whole(o, "scheme", 3));
        const CheckDesign run = ReadRun(o, false);
        const AsBuilt a =
            BuildAsBuilt(circuit, run, ReadPartsCase(o), kSeparator, 0, ReadMainsCase(o));
        return a.ok ? AsBuiltJson(a) : ErrorAnswer(Words(a.error));
    } catch (const Malformed& e) {
        return ErrorAnswer(e.what());
    }
}

std::string SuggestCase(const QJsonObject& o)
{
    try {
        OnlyKeys(o, "the case",
                 {"kind", "scheme", "mode", "run", "reg", "margin", "regulator", "Ta", "U1",
                  "mainsLow", "mainsHigh"});
        const Circuit circuit = CircuitFromIndex(Whole(o, "scheme", 3));
        const CheckDesign run = ReadRun(o, true);
        // With any of the supply's keys the answer's "asbuilt" is the supply's.
        const bool asSupply = o.contains("regulator") || o.contains("Ta") || o.contains("U1");
        SupplySuggestion z;
        const Supply supply = ReadSupplyCase(o);
        if (asSupply)
            z = SuggestSupply(circuit, run, Num(o, "reg"), Num(o, "margin"), {run.DUpr, 0}, supply,
                              kSeparator);
        else
            z.suggestion = SuggestParts(circuit, run, Num(o, "reg"), Num(o, "margin"),
                                        {run.DUpr, 0}, kSeparator, supply.mains);
        const Suggestion& s = z.suggestion;
        if (s.status != Suggestion::Status::Made)
            return ErrorAnswer(Words(s.problem));
        std::string candidates = "[";
        for (const Candidate& c : s.candidates) {
            if (candidates.size() > 1)
                candidates += ",";
            candidates += Json()
                              .num("U2n", c.U2n)
                              .num("S", c.S)
                              .num("U0", c.U0)
                              .num("Kp", c.Kp)
                              .num("U0min", c.U0min)
                              .num("load", c.loadPercent)
                              .str();
        }
        candidates += "]";
        Json answer;
        answer.raw("transformer", Json().num("U2n", s.U2n).num("S", s.S).str())
            .raw("capacitor",
                 Json().num("C0uF", s.C0uF).raw("UC", s.UC ? Number(*s.UC) : "null").str())
            .raw("diode", s.diode ? Quoted(s.diode->name) : "null")
            .flag("reached", s.reached);
        // With a regulator: whether its headroom and its input limit were kept.
        if (supply.regulator)
            answer.flag("headroom", z.headroom).flag("inputLimit", z.inputLimit);
        return answer.raw("candidates", candidates)
            .raw("asbuilt", asSupply ? SupplyJson(z.supply) : AsBuiltJson(s.asBuilt))
            .str();
    } catch (const Malformed& e) {
        return ErrorAnswer(e.what());
    }
}

}  // namespace zelmarith::cases
