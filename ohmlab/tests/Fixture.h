#pragma once
// Shared by ohmlab's GUI tests: the real windows, found by their names.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "shell/CreateForms.h"
#include "ui/application.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/modal_catcher.h"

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

// A left-button click in the middle of a widget, as a user makes it.
inline void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

// The label that carries the current on the circuit picture.
inline const char* currentLabelOf(int formNumber) {
    if (formNumber <= 6) return "Label12";
    return formNumber <= 15 ? "Label13" : "Label14";
}

inline int rowsOf(int formNumber) { return formNumber <= 6 ? 4 : (formNumber <= 15 ? 5 : 6); }

// Runs a test object inside the real program: the application object and all
// twenty windows, created as the entry point creates them.
template <class Test>
int runWithForms(int argc, char** argv) {
    ui::Application app(argc, argv);
    ohm::createForms(app);
    Test test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace ohmtest
