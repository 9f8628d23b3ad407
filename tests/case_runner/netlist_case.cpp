// SPDX-License-Identifier: GPL-3.0-or-later
#include "case_runner/netlist_case.h"

#include <cmath>

#include <QJsonArray>
#include <QJsonDocument>
#include <QString>

#include "spice/netlist.h"
#include "text/messages.h"

namespace zelmarith::cases {

namespace {

const char* const kParameterNames[] = {"U2hh", "Rtr", "DUpr", "C0uF", "Rn", "F"};

std::string Answer(const char* key, const std::string& text)
{
    const QByteArray a =
        QJsonDocument(QJsonArray{QString::fromStdString(text)}).toJson(QJsonDocument::Compact);
    return std::string("{\"") + key + "\":" + a.mid(1, a.size() - 2).toStdString() + "}";
}

}  // namespace

std::string NetlistCase(const QJsonObject& o)
{
    for (auto it = o.begin(); it != o.end(); ++it) {
        bool known = it.key() == QLatin1String("kind") || it.key() == QLatin1String("scheme") ||
                     it.key() == QLatin1String("rT");
        for (const char* name : kParameterNames)
            known = known || it.key() == QLatin1String(name);
        if (!known)
            return Answer("error", "unknown key '" + it.key().toStdString() + "'");
    }
    const QJsonValue scheme = o.value("scheme");
    if (!scheme.isDouble() || !(scheme.toDouble() >= 0 && scheme.toDouble() <= 3) ||
        scheme.toDouble() != std::floor(scheme.toDouble()))
        return Answer("error", "'scheme' must be a whole number from 0 to 3");
    double values[6];
    for (int i = 0; i < 6; ++i) {
        const QJsonValue v = o.value(QLatin1String(kParameterNames[i]));
        if (!v.isDouble())
            return Answer("error", std::string("'") + kParameterNames[i] + "' must be a number");
        values[i] = v.toDouble();
    }
    NetlistDesign design;
    design.circuit = CircuitFromIndex(static_cast<int>(scheme.toDouble()));
    design.p = {values[0], values[1], values[2], values[3], values[4], values[5]};
    if (o.contains("rT")) {
        if (!o.value("rT").isDouble())
            return Answer("error", "'rT' must be a number");
        design.rT = o.value("rT").toDouble();
    }
    const SpiceNetlistResult r = SpiceNetlist(design, text::NetlistNoteText);
    if (r.error)
        return Answer("error", text::NetlistErrorText(*r.error).toStdString());
    return Answer("netlist", r.netlist);
}

}  // namespace zelmarith::cases
