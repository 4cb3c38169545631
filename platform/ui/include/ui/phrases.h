#pragma once
// The words of the window layer that both programs share (translation
// context "ui"), and the way every window takes its words from a phrase
// file: phrase(context, source) is the text in the interface's language.

#include <QCoreApplication>
#include <QString>

#include "text/phrase.h"

namespace ui {

inline QString phrase(const char* context, const char* source) {
    return QCoreApplication::translate(context, source);
}

namespace phrases {

inline constexpr const char* kContext = "ui";

inline constexpr const char* kWorkedTitle = QT_TRANSLATE_NOOP("ui", "Подробное решение");
inline constexpr const char* kCopy = QT_TRANSLATE_NOOP("ui", "Копировать");
inline constexpr const char* kWorkedHint = QT_TRANSLATE_NOOP("ui", "Правая кнопка мыши или Ctrl+D — подробное решение");
inline constexpr const char* kOk = QT_TRANSLATE_NOOP("ui", "OK");
inline constexpr const char* kPageNotHandedOver = QT_TRANSLATE_NOOP(
    "ui", "Не удалось передать страницу на печать. Проверьте, что принтер и служба печати включены.");
inline constexpr const char* kPrinterSilent = QT_TRANSLATE_NOOP(
    "ui", "Принтер не ответил, страница не напечатана. Проверьте, что принтер и служба печати включены.");

// Said before there is an application to translate with: in both languages.
inline constexpr const char* kNoDisplay =
    "%s: нужен графический рабочий стол (дисплей X11 или Wayland) / "
    "a graphical desktop (an X11 or Wayland display) is needed\n";
// %s the program, then the bad value twice.
inline constexpr const char* kBadLanguage =
    "%s: --lang: язык интерфейса ru или en, а не «%s» / "
    "--lang takes ru or en, not \"%s\"\n";

}  // namespace phrases

}  // namespace ui
