#pragma once
// Shared by deltastar's GUI tests: the real window, its controls found by
// their design names, and the givens typed as a user types them.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>

#include "Unit1.h"
#include "ui/modal_catcher.h"
#include "ui/user_input.h"

namespace startest {

// A fresh window in a Russian locale, shown and active; false if it never became active.
inline bool openWindow() {
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    Form1 = new TForm1;
    Form1->showForm();
    return QTest::qWaitForWindowActive(Form1);
}

inline void closeWindow() {
    delete Form1;  // and its worked window with it
    Form1 = nullptr;
    QLocale::setDefault(QLocale::c());
}

template <class T = QWidget>
T* control(const QString& name) {
    return Form1->findChild<T*>(name);
}

inline QLineEdit* edit(int i) { return control<QLineEdit>(QStringLiteral("Edit%1").arg(i + 1)); }  // R1..R3
inline QPushButton* calculateButton() { return control<QPushButton>(QStringLiteral("Button1")); }
inline QWidget* derivation() { return control(QStringLiteral("Image3")); }

inline QStringList resultTexts() {
    QStringList out;
    for (const char* name : {"Label1", "Label2", "Label3"}) out << control<QLabel>(name)->text();
    return out;
}

inline QStringList typedTexts() { return {edit(0)->text(), edit(1)->text(), edit(2)->text()}; }

// Clicks into each box and types over its text with real key presses.
inline void typeInputs(const QStringList& inputs) {
    for (int i = 0; i < 3; ++i) {
        ui::testing::clickAt(edit(i));
        ui::testing::replaceText(Form1, inputs[i]);
    }
}

// Types the three texts and presses «Рассчитать» with the mouse; returns
// the error box's text, empty when none opened.
inline QString calculate(const QStringList& inputs) {
    typeInputs(inputs);
    ui::testing::ModalCatcher box;
    ui::testing::clickAt(calculateButton());
    return box.text();
}

}  // namespace startest
