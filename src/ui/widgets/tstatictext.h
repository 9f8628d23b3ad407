// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TStaticText: a fixed-size, borderless, word-wrapped plain-text area.
#include <QLabel>

class TStaticText : public QLabel {
    Q_OBJECT
    // The whole text; the label itself holds only as much of it as the area can show.
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
public:
    explicit TStaticText(QWidget* parent = nullptr);

    QString caption() const { return caption_; }
    void setCaption(const QString& text);

    // More than a few lines of the smallest glyphs can never show in a small fixed area, and
    // a message may be as long as the text the user typed: only this many characters of it
    // are laid out.
    static constexpr qsizetype kShownLength = 2048;

private:
    QString caption_;
};
