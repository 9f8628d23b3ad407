// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/language.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTabBar>
#include <QToolButton>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QSettings>
#include <QTranslator>
#include <utility>

using namespace Qt::StringLiterals;

namespace zelmarith {

namespace {

constexpr char kSettingsKey[] = "interface/language";

// The program's translations are built into it; Qt's come with Qt (qt6-translations-l10n).
constexpr char kOwnTranslations[] = ":/i18n";

QString Code(Language language) { return language == Language::English ? u"en"_s : u"uk"_s; }

struct Installed {
    Language language = Language::Ukrainian;
    QPointer<QTranslator> own;
    QPointer<QTranslator> qt;
};

Installed& State()
{
    static Installed installed;
    return installed;
}

QTranslator* Load(const QString& name, const QString& folder)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(name, folder))
        return translator;
    delete translator;
    return nullptr;
}

// Qt names its tab bars' scroll buttons when it makes them and not again: named anew in the
// words of Qt's own translation (the context and texts are Qt's, not the program's).
void RenameTabScrollButtons()
{
    const char* const context = "QTabBar";
    const std::pair<const char*, const char*> buttons[] = {{"ScrollLeftButton", "Scroll Left"},
                                                           {"ScrollRightButton", "Scroll Right"}};
    for (QWidget* window : QApplication::topLevelWidgets())
        for (QTabBar* bar : window->findChildren<QTabBar*>())
            for (const auto& [name, text] : buttons)
                if (auto* button = bar->findChild<QToolButton*>(QLatin1String(name)))
                    button->setAccessibleName(QCoreApplication::translate(context, text));
}

}  // namespace

Language LanguageFromList(const QStringList& uiLanguages)
{
    for (const QString& name : uiLanguages) {
        const QString language = name.section(u'-', 0, 0).section(u'_', 0, 0).toLower();
        if (language == u"uk"_s)
            return Language::Ukrainian;
        if (language == u"en"_s)
            return Language::English;
    }
    return Language::Ukrainian;
}

Language SystemLanguage() { return LanguageFromList(QLocale::system().uiLanguages()); }

Language LanguageOf(LanguageChoice choice)
{
    switch (choice) {
    case LanguageChoice::Ukrainian:
        return Language::Ukrainian;
    case LanguageChoice::English:
        return Language::English;
    case LanguageChoice::System:
        break;
    }
    return SystemLanguage();
}

LanguageChoice SavedLanguageChoice()
{
    const QString saved =
        QSettings(u"zelmarith"_s, u"zelmarith"_s).value(QLatin1String(kSettingsKey)).toString();
    if (saved == u"uk"_s)
        return LanguageChoice::Ukrainian;
    if (saved == u"en"_s)
        return LanguageChoice::English;
    return LanguageChoice::System;
}

void SaveLanguageChoice(LanguageChoice choice)
{
    QSettings settings(u"zelmarith"_s, u"zelmarith"_s);
    switch (choice) {
    case LanguageChoice::Ukrainian:
        settings.setValue(QLatin1String(kSettingsKey), u"uk"_s);
        break;
    case LanguageChoice::English:
        settings.setValue(QLatin1String(kSettingsKey), u"en"_s);
        break;
    case LanguageChoice::System:
        settings.remove(QLatin1String(kSettingsKey));
        break;
    }
}

void SetLanguage(Language language)
{
    Installed& state = State();
    // Qt posts one LanguageChange a window for every translator removed or installed, and
    // merges them; all are delivered below, at once.
    for (QPointer<QTranslator>* old : {&state.own, &state.qt}) {
        if (*old) {
            QCoreApplication::removeTranslator(*old);
            delete old->data();
        }
    }
    state.language = language;
    // Qt's own dialogs speak the interface's language: qtbase_uk under Ukrainian; under
    // English Qt's source texts, with qtbase_en where Qt ships it.
    state.qt =
        Load(u"qtbase_"_s + Code(language), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (state.qt)
        QCoreApplication::installTranslator(state.qt);
    if (language != Language::Ukrainian) {
        state.own = Load(u"zelmarith_"_s + Code(language), QLatin1String(kOwnTranslations));
        if (state.own)
            QCoreApplication::installTranslator(state.own);
    }
    // Before the loop runs Qt sends no LanguageChange of its own: the windows get one here.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    RenameTabScrollButtons();
}

Language CurrentLanguage() { return State().language; }

QString CommandLineText(const char* source, Language language)
{
    if (language == Language::Ukrainian)
        return QString::fromUtf8(source);
    static QTranslator* english = [] {
        auto* translator = new QTranslator;
        if (!translator->load(u"zelmarith_en"_s, QLatin1String(kOwnTranslations))) {
            delete translator;
            return static_cast<QTranslator*>(nullptr);
        }
        return translator;
    }();
    const QString text = english ? english->translate("CommandLine", source) : QString();
    return text.isEmpty() ? QString::fromUtf8(source) : text;
}

}  // namespace zelmarith
