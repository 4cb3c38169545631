#pragma once
// The program's title: the caption of the error box and the message dialogs.
// Until setTitle() it is defaultTitle() of this program's file. Qt's
// application display name is left alone: on Linux Qt would append it to
// every window caption.

#include <QString>

namespace ui {

QString title();
void setTitle(const QString& title);
void resetTitle();  // back to the default rule (tests)

// The program file's name without its folder, cut at its first dot, every
// character after the first in lower case:
//   "/opt/x/OhmLab.Release.bin" -> "Ohmlab",  "/usr/bin/deltastar" -> "deltastar"
QString defaultTitle(const QString& programPath);

}  // namespace ui
