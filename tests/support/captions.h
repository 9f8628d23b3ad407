// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether a button's caption has room beside its indicator, or inside its bevel.
#include <QAbstractButton>
#include <QFontMetrics>
#include <QStyle>

namespace zelmarith::test {

inline bool CaptionFits(const QAbstractButton* button)
{
    const QStyle* style = button->style();
    int room = button->width();
    if (button->inherits("QRadioButton"))
        room -= style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, button) +
                style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, button);
    else if (button->inherits("QCheckBox"))
        room -= style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, button) +
                style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, button);
    else
        room -= 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button) + 2;
    return QFontMetrics(button->font()).horizontalAdvance(button->text()) <= room;
}

}  // namespace zelmarith::test
