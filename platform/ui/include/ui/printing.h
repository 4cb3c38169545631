#pragma once
// Printing a form: its client area as currently shown, as one page on the
// default printer, at the top-left of the printable area and scaled by the
// printer's resolution over 96 dpi (the size it has on a 96-dpi screen).
// No dialog. Without a usable default printer it throws std::runtime_error
// with the message the error box shows:
//   "There is no default printer currently selected"
//   "Printer selected is not valid"

class QWidget;

namespace ui {

void printForm(QWidget* form);

}  // namespace ui
