// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language of the interface: Ukrainian, the program's own, or English; chosen by the
// user's languages or in the menu, remembered, and changed live.
#include <QString>
#include <QStringList>

namespace zelmarith {

enum class Language { Ukrainian, English };

// What the menu offers: a language, or whatever the user's languages say.
enum class LanguageChoice { System, Ukrainian, English };

// The first of Ukrainian and English in `uiLanguages` (as QLocale::uiLanguages() gives them:
// "uk-UA", "en", "en_GB" ...); Ukrainian when neither is there.
Language LanguageFromList(const QStringList& uiLanguages);
// The same for QLocale::system().uiLanguages() (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
Language SystemLanguage();
Language LanguageOf(LanguageChoice choice);

// The choice kept in the user's settings; System when none was made.
LanguageChoice SavedLanguageChoice();
void SaveLanguageChoice(LanguageChoice choice);

// Installs the program's translation and Qt's own for `language` in place of the ones before,
// and delivers QEvent::LanguageChange to every window before it returns. Needs the
// application object; under Ukrainian the program's texts are their source texts.
void SetLanguage(Language language);
Language CurrentLanguage();

// A text of the command line in the language of `language`, without an application object
// (the options are read before there is one).
QString CommandLineText(const char* source, Language language);

}  // namespace zelmarith
