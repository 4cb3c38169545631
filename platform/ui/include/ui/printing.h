#pragma once
// Printing a form: its client area as currently shown, as one page on the
// default printer. No dialog.
//
// The page is drawn through the printer's own painter at its resolution, so
// texts stay text and pictures stay vectors. The client area is placed at the
// printable area's top-left corner at the size it has on a 96-dpi screen
// (817 pixels print 817/96 inches wide); a window wider or taller than the
// printable area is scaled down to fit it, keeping its proportions.
//
// documentName names the job for spoolers and PDF printers; keep it plain
// ASCII ("ohmlab Form17"). The window's caption is not used.
//
// Without a usable default printer it throws std::runtime_error with the
// message the error box shows:
//   "There is no default printer currently selected"
//   "Printer selected is not valid"

class QString;
class QWidget;

namespace ui {

void printForm(QWidget* form, const QString& documentName);

}  // namespace ui
