#pragma once
// «Проверь себя» in ohmlab: the practice window of each solver form
// (FormNPractice, built the first time it opens), and the ways to it: the
// context menu of a solver form's circuit picture and left column and Ctrl+T
// there, Form1's context menu (a random circuit), the command line
// (app/main.cpp).

#include <QList>

#include "ui/practice.h"

namespace ui {
class Application;
class Form;
}  // namespace ui

namespace ohm {

// Opens FormNPractice on a variant (0: a random one), in front; already open,
// it only comes to the front. With anyCircuit, «Следующая задача» goes on
// to a random other circuit (in that circuit's window, in this one's place).
ui::PracticeWindow* openPractice(int form, int variant = 0, bool anyCircuit = false);

// «Проверь себя» in the context menu of `circuit` and of the area the
// left-column widgets span (their edit boxes and selectors keep their own
// menus), and Ctrl+T in the form.
void offerPractice(ui::Form* form, int number, QWidget* circuit, const QList<QWidget*>& leftColumn);

// «Проверь себя: случайная схема» in the form's context menu.
void offerRandomPractice(ui::Form* form);

// A solver form's number, at random.
int randomForm();

}  // namespace ohm
