// SPDX-License-Identifier: GPL-3.0-or-later
#include "case_runner/simulate_case.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <utility>

#include <QJsonArray>
#include <QJsonDocument>
#include <QString>

#include "case_runner/answer_text.h"
#include "simulation/simulate.h"

namespace zelmarith::cases {

namespace {

// In the order of SimulationParameter; the first six are asked for, IL and rT optional.
const char* const kParameterNames[] = {"U2hh", "Rtr", "DUpr", "C0uF", "Rn", "F", "IL", "rT"};
constexpr int kRequired = 6;

std::string Shortest(double v)
{
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, v).ptr;
    return std::string(text, end);
}

}  // namespace

std::array<std::pair<const char*, double>, 15> NamedFigures(const SimulationFigures& f)
{
    return {{
        {"U0", f.U0},
        {"ripplePP", f.ripplePP},
        {"Kp", f.Kp},
        {"diodePeak", f.diodePeak},
        {"diodeMean", f.diodeMean},
        {"diodeRms", f.diodeRms},
        {"reversePeak", f.reversePeak},
        {"windingRms", f.windingRms},
        {"capacitorRms", f.capacitorRms},
        {"VA", f.VA},
        {"surgePeak", f.surgePeak},
        {"U0min", f.U0min},
        {"Kpmax", f.Kpmax},
        {"U0max", f.U0max},
        {"reverseMax", f.reverseMax},
    }};
}

std::string SimulateCase(const QJsonObject& o)
{
    for (auto it = o.begin(); it != o.end(); ++it) {
        bool known = it.key() == QLatin1String("kind") || it.key() == QLatin1String("scheme");
        for (const char* name : kParameterNames)
            known = known || it.key() == QLatin1String(name);
        if (!known)
            return ErrorAnswer("unknown key '" + it.key().toStdString() + "'");
    }
    const QJsonValue scheme = o.value("scheme");
    if (!scheme.isDouble() || !(scheme.toDouble() >= 0 && scheme.toDouble() <= 3) ||
        scheme.toDouble() != std::floor(scheme.toDouble()))
        return ErrorAnswer("'scheme' must be a whole number from 0 to 3");
    double values[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 8; ++i) {
        const QJsonValue v = o.value(QLatin1String(kParameterNames[i]));
        if (i >= kRequired && v.isUndefined())
            continue;
        if (!v.isDouble())
            return ErrorAnswer(std::string("'") + kParameterNames[i] + "' must be a number");
        values[i] = v.toDouble();
    }
    SimulationParameters p{values[0], values[1], values[2], values[3], values[4], values[5]};
    if (o.contains(QLatin1String("IL"))) {
        p.load = LoadKind::ConstantCurrent;
        p.IL = values[6];
    }
    p.rT = values[7];
    const SimulationResult r =
        SimulateRectifier(CircuitFromIndex(static_cast<int>(scheme.toDouble())), p, 0);
    if (!r.ok) {
        if (r.error.overload)
            return ErrorAnswer("the output falls to 0 or below under IL = " +
                               Shortest(r.error.value));
        const char* name = kParameterNames[static_cast<int>(r.error.parameter)];
        const char* bound = r.error.parameter == SimulationParameter::rT ? " must not be negative: "
                                                                         : " must be positive: ";
        return ErrorAnswer(std::string(name) + (r.error.finite ? bound + Shortest(r.error.value)
                                                               : std::string(" is not finite")));
    }
    const auto figures = NamedFigures(r.figures);
    std::string out = "{\"figures\":{";
    for (const auto& [name, value] : figures) {
        if (out.back() != '{')
            out += ',';
        out += std::string("\"") + name + "\":" + Number(value);
    }
    return out + "}}";
}

}  // namespace zelmarith::cases
