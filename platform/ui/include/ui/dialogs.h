#pragma once
// The error box and the plain message dialog. Both are modal QMessageBoxes
// captioned with ui::title(), so QApplication::activeModalWidget()
// finds them.

#include <QString>

namespace ui {

// The error box's text: a full stop is appended unless the message is empty
// or its last character is "." or sorts below it.
//   "Floating point overflow" -> "Floating point overflow."
//   "Done."  -> "Done.",  "Why?" -> "Why?.",  "a -" -> "a -",  "" -> ""
QString errorBoxText(const QString& message);

// Critical icon, one OK button.
void showError(const QString& message);

// No icon, one "OK" button, centred on the screen.
void showMessage(const QString& text);

}  // namespace ui
