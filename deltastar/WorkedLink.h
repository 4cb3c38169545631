#pragma once
// The worked solution beside the converter's window (see ui/worked.h): a
// context menu on the derivation and the three results, Ctrl+D, a window
// that follows every press of «Рассчитать».

namespace ui {
class Form;
}

// Call once the form's controls exist.
void attachWorked(ui::Form* form);
