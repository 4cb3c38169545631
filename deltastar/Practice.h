#pragma once
// «Проверь себя» in deltastar: the practice window (Form1Practice, built the
// first time it opens) and the ways to it: the context menu of the delta and
// star pictures and Ctrl+T in the converter's window, the command line (app/main.cpp).

#include "ui/practice.h"

namespace ui {
class Form;
}  // namespace ui

namespace star {

// Opens Form1Practice on a variant (0: a random one), in front; already
// open, it only comes to the front.
ui::PracticeWindow* openPractice(ui::Form* owner, int variant = 0);

// «Проверь себя» in the context menu of the pictures, and Ctrl+T in the window.
void offerPractice(ui::Form* form, const QList<QWidget*>& pictures);

}  // namespace star
