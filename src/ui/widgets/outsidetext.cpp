// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/outsidetext.h"

using namespace Qt::StringLiterals;

namespace zelmarith {

QString Bounded(const QString& text)
{
    if (text.size() <= kShownTextLength)
        return text;
    qsizetype keep = kShownTextLength - 1;
    if (text.at(keep - 1).isHighSurrogate())
        --keep;
    return text.left(keep) + u"…"_s;
}

}  // namespace zelmarith
