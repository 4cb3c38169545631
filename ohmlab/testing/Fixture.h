#pragma once
// Shared by ohmlab's GUI tests and tools: the real windows, found by their
// names, and the givens typed into them as a student types them.

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "forms/Designs.h"
#include "ui/application.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/modal_catcher.h"
#include "ui/private_folders.h"
#include "ui/user_input.h"
#include "ui/test_language.h"
#include "app/Windows.h"

namespace ohmtest {

inline ui::Form* form(int number) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("Form%1").arg(number)) return qobject_cast<ui::Form*>(w);
    return nullptr;
}

template <class T = QWidget>
T* control(int formNumber, const char* name) {
    ui::Form* f = form(formNumber);
    if (!f) return nullptr;
    f->ensureBuilt();
    return f->findChild<T*>(QString::fromLatin1(name));
}

inline QString text(int formNumber, const char* label) {
    auto* l = control<QLabel>(formNumber, label);
    return l ? l->text() : QStringLiteral("<no %1>").arg(QString::fromLatin1(label));
}

inline QLineEdit* edit(int formNumber, int row) {  // row 1..6: Edit1..Edit6
    return control<QLineEdit>(formNumber, QByteArray("Edit" + QByteArray::number(row)).constData());
}

inline QComboBox* selector(int formNumber, int number) {  // ComboBox1..ComboBox6
    return control<QComboBox>(formNumber, QByteArray("ComboBox" + QByteArray::number(number)).constData());
}

// A left-button click in the middle of a widget, as a user makes it.
inline void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

// The menus are forms 1, 2, 7 and 16; the others solve.
inline constexpr int kSolverForms[] = {3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 17, 18, 19, 20};

// What the design gives each solver form, written out here rather than read
// from the forms' tables, so that a test catches a table that drifts.
inline int rowsOf(int formNumber) { return formNumber <= 6 ? 4 : (formNumber <= 15 ? 5 : 6); }

// The label that carries the current on the circuit picture.
inline const char* currentLabelOf(int formNumber) {
    if (formNumber <= 6) return "Label12";
    return formNumber <= 15 ? "Label13" : "Label14";
}

// Label13 and Label14 show the typed sources on the circuit.
inline bool hasOverlays(int formNumber) { return formNumber >= 3 && formNumber <= 5; }

// Shows a form in front and waits until it is the active window; null if it never becomes active.
inline ui::Form* activate(int formNumber) {
    ui::Form* f = form(formNumber);
    f->showForm();
    f->activateWindow();
    return QTest::qWaitForWindowActive(f) ? f : nullptr;
}

// The top-level window of that name that is shown, if any ("WorksheetDialog").
inline QWidget* shownWindow(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name) && w->isVisible()) return w;
    return nullptr;
}

// Shift+F10 on a form, Down to its menu's entry of that name, Return: the
// window of that name the entry opens, once it is active; null if it does
// not come ("WorksheetAction", "WorksheetDialog").
inline QWidget* openFromMenu(int formNumber, const char* entry, const char* window) {
    ui::Form* f = activate(formNumber);
    if (!f) return nullptr;
    ui::testing::pressKey(f, Qt::Key_F10, Qt::ShiftModifier);
    if (!QTest::qWaitFor([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; }))
        return nullptr;
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    for (int i = 0;
         i < 10 && (!menu->activeAction() || menu->activeAction()->objectName() != QLatin1String(entry)); ++i)
        ui::testing::pressKey(menu, Qt::Key_Down);
    ui::testing::pressKey(menu, Qt::Key_Return);
    if (!QTest::qWaitFor([window] { return shownWindow(window) && shownWindow(window)->isActiveWindow(); }))
        return nullptr;
    return shownWindow(window);
}

// A click into an edit box, or into the text part of a selector, through
// the window as the mouse delivers it.
inline void clickInto(QWidget* box) {
    auto* combo = qobject_cast<QComboBox*>(box);
    ui::testing::clickAt(box, combo ? std::optional(ui::testing::textPartOf(combo)) : std::nullopt);
}

// Clicks into a box and types over its text with real key presses.
inline void typeInto(QWidget* box, const QString& text) {
    clickInto(box);
    ui::testing::replaceText(box, text);
}

// Types the givens into Edit1, Edit2, … of an active form.
inline void typeGivens(int formNumber, const QStringList& values) {
    for (int row = 1; row <= values.size(); ++row) typeInto(edit(formNumber, row), values[row - 1]);
}

// Runs a test object inside the real program: the application object and all
// twenty windows, created as the entry point creates them, with data and
// settings folders of the run's own (QSettings: the worksheet dialog's
// options), so that no run sees another's, nor the user's.
template <class Test>
int runWithForms(int argc, char** argv) {
    ui::testing::PrivateFolders folders;
    ui::testing::takeLanguage(argc, argv);
    ui::Application app(argc, argv);
    ohm::app::createWindows(app);
    Test test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace ohmtest
