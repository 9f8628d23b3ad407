// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology reads of both windows through QAccessible: the name and the role
// of every control, the fields named after their captions, the circuit and mode items as
// radio buttons.
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>
#include <memory>

#include "numfield/numfield.h"
#include "filters/tpagesdlg1.h"
#include "mainwindow/tform1.h"
#include "support/appfixture.h"
#include "widgets/tradiogroup.h"

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(QAccessible::Role)

class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void nameAndRole_data();
    void nameAndRole();
    void everyFocusableControlIsNamed();
    void radioItemsReportTheirSelection();

private:
    // "Shema/2" is the third item of Shema, "ComboBoxKR.text" the list's text field, "window"
    // the window itself; other paths are object names.
    QWidget* control(const QString& window, const QString& path) const;

    std::unique_ptr<zelmarith::AppServices> app;
    TForm1* form = nullptr;
    TPagesDlg1* dialog = nullptr;
};

void AccessibilityTest::initTestCase()
{
    zelmarith::SetDecimalSeparator(',');
    app = zelmarith::test::StartApp();
    form = &app->mainWindow();
    dialog = &app->filters();
    dialog->showFromMenu();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
}

void AccessibilityTest::cleanupTestCase()
{
    dialog = nullptr;
    form = nullptr;
    app.reset();
}

QWidget* AccessibilityTest::control(const QString& window, const QString& path) const
{
    QWidget* root = window == u"main" ? static_cast<QWidget*>(form) : dialog;
    if (path == u"window")
        return root;
    const QStringList parts = path.split(u'/');
    QWidget* widget = root->findChild<QWidget*>(parts.first());
    if (parts.size() == 2)
        if (auto* group = qobject_cast<TRadioGroup*>(widget))
            return group->button(parts.last().toInt());
    if (path == u"ComboBoxKR.text" || path == u"ComboBoxKC.text")
        return root->findChild<QComboBox*>(path.left(10))->lineEdit();
    return widget;
}

void AccessibilityTest::nameAndRole_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    struct Row {
        const char* window;
        const char* path;
        QAccessible::Role role;
        QString name;
    };
    using A = QAccessible;
    const Row rows[] = {
        // Every field of the main window, named by its caption; Edit1 has none.
        {"main", "EditU0", A::EditableText, u"U\u043Do\u043C, \u0412"_s},
        {"main", "EditI0", A::EditableText, u"I\u043Do\u043C, A"_s},
        {"main", "EditKp0", A::EditableText, u"K\u043F0, \u0432.\u043E."_s},
        {"main", "EditF", A::EditableText,
         u"\u0427\u0430\u0441\u0442\u043E\u0442\u0430, \u0413\u0446"_s},
        {"main", "EditDUobr", A::EditableText, u"Uobr, \u0412"_s},
        {"main", "EditDIm", A::EditableText, u"Im, A"_s},
        {"main", "EditDIsr", A::EditableText, u"Isr, A"_s},
        {"main", "EditDUpr", A::EditableText, u"Upr, \u0412"_s},
        {"main", "EditDRpr", A::EditableText, u"Rpr, O\u043C"_s},
        {"main", "EditUobr", A::EditableText, u"Uobr, V"_s},
        {"main", "EditRtr", A::EditableText, u"Rtr, O\u043C"_s},
        {"main", "EditRn", A::EditableText, u"Rn, O\u043C"_s},
        {"main", "EditIm", A::EditableText, u"Im, A"_s},
        {"main", "EditC0", A::EditableText, u"C, \u043C\u043A\u0424"_s},
        {"main", "EditI2", A::EditableText, u"I2, A"_s},
        {"main", "EditU2hh", A::EditableText, u"U2\u0445\u0445, \u0412"_s},
        {"main", "Edit1", A::EditableText, u"Edit1"_s},
        // The radio groups and their items.
        {"main", "Shema", A::Grouping, u"\u0421\u0445\u0435\u043C\u0430"_s},
        {"main", "Shema/0", A::RadioButton,
         u"\u043E\u0434\u043D\u043E\u0444\u0430\u0437\u043D\u0430"_s},
        {"main", "Shema/1", A::RadioButton, u"\u0434\u0432\u043E\u0444\u0430\u0437\u043D\u0430"_s},
        {"main", "Shema/2", A::RadioButton, u"\u043C\u043E\u0441\u0442\u043E\u0432\u0430"_s},
        {"main", "Shema/3", A::RadioButton,
         u"\u043F\u043E\u0434\u0432\u043E\u0454\u043D\u043D\u044F"_s},
        {"main", "TypeConst", A::Grouping,
         u"\u0412\u0438\u0434 \u0440\u043E\u0437\u0440\u0430\u0445\u0443\u043D\u043A\u0443"_s},
        {"main", "TypeConst/0", A::RadioButton,
         u"\u041F\u043E\u0441\u0442. \u0454\u043C\u043D\u0456\u0441\u0442\u044C"_s},
        {"main", "TypeConst/1", A::RadioButton, u"\u041F\u043E\u0441\u0442. \u041A\u043F0"_s},
        // The other controls and the frames.
        {"main", "ButtonRaschet", A::Button,
         u"\u0420\u043E\u0437\u0440\u0430\u0445\u0443\u0432\u0430\u0442\u0438"_s},
        {"main", "CheckBoxRtr", A::CheckBox, u"\u0412\u0432\u0435\u0441\u0442\u0438"_s},
        {"main", "RealTime", A::CheckBox, u"RealTime"_s},
        {"main", "GroupBox1", A::Grouping,
         u"\u0412\u0445\u0456\u0434\u043D\u0456 \u0434\u0430\u043D\u0456"_s},
        {"main", "Diods", A::Grouping, u"\u0414\u0456\u043E\u0434\u0438"_s},
        {"main", "GroupBox2", A::Grouping, u"\u0422\u043E\u0447\u043D\u043E"_s},
        {"main", "GroupBox3", A::Grouping,
         u"\u0420\u0435\u0437\u0443\u043B\u044C\u0442\u0430\u0442"_s},
        {"main", "Label5", A::StaticText, u"U\u043Do\u043C, \u0412"_s},
        {"main", "StTextError", A::StaticText, QString()},  // empty until a run fails
        {"main", "window", A::Window, u"Zelmarith 1.0b"_s},
        // The filters dialog.
        {"filters", "EditR", A::EditableText, u"Resistanse, Ohm"_s},
        {"filters", "EditC", A::EditableText, u"Capacity, F"_s},
        {"filters", "EditF", A::EditableText, u"Frequency, Hz"_s},
        {"filters", "Edit1", A::EditableText, u"Edit1"_s},
        {"filters", "ComboBoxKR.text", A::EditableText, u"Resistance unit"_s},
        {"filters", "ComboBoxKC.text", A::EditableText, u"Capacity unit"_s},
        {"filters", "Button1", A::Button, u"Raschet"_s},
        {"filters", "RCCheckBox1", A::CheckBox, u"True time"_s},
        {"filters", "OKBtn", A::Button, u"OK"_s},
        {"filters", "CancelBtn", A::Button, u"Cancel"_s},
        {"filters", "HelpBtn", A::Button, u"Help"_s},
        {"filters", "GroupBox1", A::Grouping, u"Data"_s},
        {"filters", "GroupBox2", A::Grouping, u"Result"_s},
        {"filters", "qt_tabwidget_tabbar", A::PageTabList, u"RC-Filter"_s},
        {"filters", "window", A::Dialog, u"Tabbed Notebook Dialog Filters"_s},
    };
    for (const Row& row : rows)
        QTest::addRow("%s %s", row.window, row.path)
            << QString::fromLatin1(row.window) << QString::fromLatin1(row.path) << row.role
            << row.name;
}

void AccessibilityTest::nameAndRole()
{
    QFETCH(QString, window);
    QFETCH(QString, path);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QWidget* widget = control(window, path);
    QVERIFY(widget);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), role);
    QCOMPARE(accessible->text(QAccessible::Name), name);
}

// A sweep beside the table: nothing that takes the focus in either window is nameless.
void AccessibilityTest::everyFocusableControlIsNamed()
{
    for (QWidget* window : {static_cast<QWidget*>(form), static_cast<QWidget*>(dialog)}) {
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            if (widget->focusPolicy() == Qt::NoFocus || widget->focusProxy() ||
                widget->window() != window)
                continue;
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
            QVERIFY(accessible);
            QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(),
                     qPrintable(widget->metaObject()->className() + (" " + widget->objectName())));
        }
    }
}

// Selected, not selected and a change of the selection, as a screen reader learns them.
void AccessibilityTest::radioItemsReportTheirSelection()
{
    TRadioGroup* shema = form->shema();
    const auto checked = [&](int item) {
        return QAccessible::queryAccessibleInterface(shema->button(item))->state().checked;
    };
    const int before = shema->itemIndex();
    QVERIFY(checked(before));
    QVERIFY(!checked((before + 1) % shema->count()));
    QVERIFY(QAccessible::queryAccessibleInterface(shema->button(0))->state().checkable);

    // Pressing an item through its accessible action selects it, as a click does.
    QAccessibleInterface* item = QAccessible::queryAccessibleInterface(shema->button(0));
    QVERIFY(item->actionInterface());
    item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(shema->itemIndex(), 0);
    QVERIFY(checked(0));
    QVERIFY(!checked(before));
    item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(shema->itemIndex(), 0);  // pressing the selected item keeps it selected
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
