// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's menu, MainMenu1, and its commands.
#include <QList>
#include <QObject>
#include <QPointer>

class QMenu;
class QMenuBar;

class CheckWindowController;
class TForm1;
class TPagesDlg1;

namespace zelmarith {

class AppServices;
enum class LanguageChoice;

class MainMenu : public QObject {
    Q_OBJECT
public:
    // Builds MainMenu1 on `form`; the menu lives as long as the window. The filters dialog
    // and the check window come from `services`; without them Filters and Simulation do
    // nothing and the files leave the filters out, which only a window on its own needs.
    static MainMenu* install(TForm1& form, AppServices* services = nullptr);

    void Exit1Click();
    void AboutPro1Click();
    void AboutAuthor1Click();
    void Filters1Click();
    void Simulation1Click();
    void SuggestParts1Click();
    void Open1Click();
    void Save1Click();
    void SaveAs1Click();
    void Print1Click();
    void ExportSpice1Click();
    void ExportCsv1Click();
    // The language menu's items: the choice is remembered and the interface changes at once.
    void chooseLanguage(LanguageChoice choice);

protected:
    // A change of language gives the menus their captions in the new one.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    MainMenu(TForm1& form, AppServices* services);
    void build();
    TPagesDlg1* filters() const;
    CheckWindowController* checkWindow() const;

    void retranslate();

    TForm1& form_;
    AppServices* services_;
    QPointer<QMenuBar> bar_;
    QList<QMenu*> menus_;  // the bar's menus and the submenu, owned by the bar
};

}  // namespace zelmarith
