// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pieces of a JSON answer that the figure kinds share: a quoted text, an error answer and
// a number at round-trip precision.
#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QString>
#include <cmath>
#include <cstdio>
#include <string>

namespace zelmarith::cases {

// `text` as a JSON string, quotes included.
inline std::string Quoted(const std::string& text)
{
    const QByteArray a =
        QJsonDocument(QJsonArray{QString::fromStdString(text)}).toJson(QJsonDocument::Compact);
    return a.mid(1, a.size() - 2).toStdString();
}

inline std::string ErrorAnswer(const std::string& message)
{
    return "{\"error\":" + Quoted(message) + "}";
}

// Round-trip digits; a figure beyond the double range (far outside the design range) is null.
inline std::string Number(double v)
{
    if (!std::isfinite(v))
        return "null";
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", v);
    return text;
}

}  // namespace zelmarith::cases
