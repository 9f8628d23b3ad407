// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/tformclient.h"

#include <QFontDatabase>

using namespace Qt::StringLiterals;

QFont DesignFont(int pixelSize)
{
    QFont font;
    if (QFontDatabase::families().contains(u"MS Sans Serif"_s))
        font.setFamilies({u"MS Sans Serif"_s});
    else
        font.setFamilies({u"Liberation Sans"_s, u"Arial"_s, u"Helvetica"_s});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    return font;
}

// The menu and the status bar are outside it and keep the system's fonts.
TFormClient::TFormClient(QWidget* parent) : QWidget(parent) { setFont(DesignFont(11)); }
