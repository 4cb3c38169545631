#pragma once
// The words of the window layer that both programs share (translation
// context "ui"), and the way every window takes its words from a phrase
// file: phrase(context, source) is the text in the interface's language.

#include <QCoreApplication>
#include <QString>

#include "text/phrase.h"
#include "ui/language.h"

namespace ui {

inline QString phrase(const char* context, const char* source) { return translate(context, source); }

namespace phrases {

inline constexpr const char* kContext = "ui";

inline constexpr const char* kWorkedTitle = QT_TRANSLATE_NOOP("ui", "Подробное решение");
inline constexpr const char* kCopy = QT_TRANSLATE_NOOP("ui", "Копировать");
inline constexpr const char* kWorkedHint = QT_TRANSLATE_NOOP("ui", "Правая кнопка мыши или Ctrl+D — подробное решение");
inline constexpr const char* kOk = QT_TRANSLATE_NOOP("ui", "OK");
inline constexpr const char* kPageNotHandedOver = QT_TRANSLATE_NOOP(
    "ui", "Не удалось передать страницу на печать. Проверьте, что принтер и служба печати включены.");
//: %1 a result's name: "I: не вычислено"
inline constexpr const char* kNotComputed = QT_TRANSLATE_NOOP("ui", "%1: не вычислено");
inline constexpr const char* kPrinterSilent = QT_TRANSLATE_NOOP(
    "ui", "Принтер не ответил, страница не напечатана. Проверьте, что принтер и служба печати включены.");
//: %1 the print queue's name as the print service calls it ("PDF", "HP_LaserJet")
inline constexpr const char* kQueuePaused =
    QT_TRANSLATE_NOOP("ui", "Очередь принтера %1 приостановлена: задание ждёт в очереди");

// «Проверь себя», the practice window both programs share.
inline constexpr const char* kPracticeGiven = QT_TRANSLATE_NOOP("ui", "Дано:");
inline constexpr const char* kPracticeCheck = QT_TRANSLATE_NOOP("ui", "Проверить");
inline constexpr const char* kPracticeHint = QT_TRANSLATE_NOOP("ui", "Подсказка");
// The practice window's button, and a solver form's heading.
inline constexpr const char* kSolution = QT_TRANSLATE_NOOP("ui", "Решение");
inline constexpr const char* kPracticeNext = QT_TRANSLATE_NOOP("ui", "Следующая задача");
inline constexpr const char* kPracticeCopy = QT_TRANSLATE_NOOP("ui", "Копировать итоги");
inline constexpr const char* kPracticeNotChecked = QT_TRANSLATE_NOOP("ui", "Проверка: ответы ещё не проверены.");
inline constexpr const char* kPracticeHints = QT_TRANSLATE_NOOP("ui", "Подсказки");
//: %1 its number, %2 how many there are, %3 the hint
inline constexpr const char* kPracticeHintOf = QT_TRANSLATE_NOOP("ui", "Подсказка %1 из %2. %3");
inline constexpr const char* kPracticeNoMoreHints =
    QT_TRANSLATE_NOOP("ui", "Подсказок больше нет: «Решение» покажет решение целиком.");
//: %1 problems right, %2 problems done, %3 hints shown
inline constexpr const char* kPracticeSummary = QT_TRANSLATE_NOOP("ui", "Верно: %1 из %2, подсказок: %3");
//: %1 solutions shown (after kPracticeSummary)
inline constexpr const char* kPracticeSummarySolutions = QT_TRANSLATE_NOOP("ui", ", решений: %1");
// The copy for a teacher, and a worksheet's variant.
//: %1 the problem's code ("17-3"), or the variant's number
inline constexpr const char* kVariant = QT_TRANSLATE_NOOP("ui", "Вариант %1");
//: %1 the answers as typed
inline constexpr const char* kPracticeReportAnswers = QT_TRANSLATE_NOOP("ui", "Ответы: %1");
inline constexpr const char* kPracticeReportNoAnswer = QT_TRANSLATE_NOOP("ui", "(нет ответа)");
inline constexpr const char* kPracticeReportNotChecked = QT_TRANSLATE_NOOP("ui", "Ответы не проверялись.");
//: %1 hints shown
inline constexpr const char* kPracticeReportHints = QT_TRANSLATE_NOOP("ui", "Подсказок: %1.");
inline constexpr const char* kPracticeReportSolution = QT_TRANSLATE_NOOP("ui", "Решение показано.");

// The command line (ui/command_line.h), both programs alike; each message
// goes to stderr before the usage.
//: One line of --help: the option that chooses the interface's language.
inline constexpr const char* kHelpLang = QT_TRANSLATE_NOOP("ui", "язык интерфейса");
//: One line of --help.
inline constexpr const char* kHelpHelp = QT_TRANSLATE_NOOP("ui", "эта справка");
//: One line of --help.
inline constexpr const char* kHelpVersion = QT_TRANSLATE_NOOP("ui", "версия программы");
//: One line of --help.
inline constexpr const char* kHelpVariant =
    QT_TRANSLATE_NOOP("ui", "номер варианта задачи (1–1000000); без него — случайный");
//: %1 the program, %2 the argument as given
inline constexpr const char* kBadOption = QT_TRANSLATE_NOOP("ui", "%1: неизвестный параметр «%2».");
//: %1 the program, %2 what followed --variant
inline constexpr const char* kBadVariant =
    QT_TRANSLATE_NOOP("ui", "%1: «%2» — не номер варианта: вариант — целое число от 1 до 1000000.");
//: %1 the program
inline constexpr const char* kVariantAlone =
    QT_TRANSLATE_NOOP("ui", "%1: --variant задаётся только вместе с --practice.");
//: %1 the program
inline constexpr const char* kNoVariant = QT_TRANSLATE_NOOP("ui", "%1: после --variant нужен номер варианта.");

// Why a file the user named was not written (ui/save_file.h), after the file's name.
inline constexpr const char* kDiskFull = QT_TRANSLATE_NOOP("ui", "на диске не хватает места");
inline constexpr const char* kNoPermission = QT_TRANSLATE_NOOP("ui", "нет прав на запись в эту папку");
inline constexpr const char* kReadOnly = QT_TRANSLATE_NOOP("ui", "диск открыт только для чтения");
inline constexpr const char* kNoFolder = QT_TRANSLATE_NOOP("ui", "такой папки нет");
inline constexpr const char* kIsFolder = QT_TRANSLATE_NOOP("ui", "это папка, а не файл");
inline constexpr const char* kNotAFile =
    QT_TRANSLATE_NOOP("ui", "это не обычный файл (устройство или канал): сюда файл не записывается");
//: %1 what the system said
inline constexpr const char* kWriteFailed = QT_TRANSLATE_NOOP("ui", "ошибка записи (%1)");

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
