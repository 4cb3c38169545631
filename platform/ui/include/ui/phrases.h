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
// A solver form's designed button, the worksheet dialog's and the worked window's.
inline constexpr const char* kPrint = QT_TRANSLATE_NOOP("ui", "Печать");
// The worksheet dialog's button and the worked window's.
inline constexpr const char* kSavePdf = QT_TRANSLATE_NOOP("ui", "Сохранить PDF…");
inline constexpr const char* kWorkedSaveCaption = QT_TRANSLATE_NOOP("ui", "Сохранить решение в PDF");
inline constexpr const char* kWorkedPdfFilter = QT_TRANSLATE_NOOP("ui", "Файлы PDF (*.pdf)");
//: %1 the file, %2 why it was not written (kDiskFull …)
inline constexpr const char* kWorkedNotSaved = QT_TRANSLATE_NOOP("ui", "Не удалось сохранить «%1»: %2");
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
//: What a screen reader calls the room where the verdict appears.
inline constexpr const char* kPracticeFeedback = QT_TRANSLATE_NOOP("ui", "Проверка ответов");
inline constexpr const char* kPracticeHints = QT_TRANSLATE_NOOP("ui", "Подсказки");
//: Beside an answer after a check, after a tick or a cross; also an answer's verdict in the table of results
inline constexpr const char* kPracticeMarkRight = QT_TRANSLATE_NOOP("ui", "верно");
inline constexpr const char* kPracticeMarkWrong = QT_TRANSLATE_NOOP("ui", "неверно");
//: %1 its number, %2 how many there are, %3 the hint
inline constexpr const char* kPracticeHintOf = QT_TRANSLATE_NOOP("ui", "Подсказка %1 из %2. %3");
inline constexpr const char* kPracticeNoMoreHints =
    QT_TRANSLATE_NOOP("ui", "Подсказок больше нет: «Решение» покажет решение целиком.");
//: %1 problems right (at the first try or later), %2 problems done, %3 right at the first try, %4 hints shown
inline constexpr const char* kPracticeSummary =
    QT_TRANSLATE_NOOP("ui", "Верно: %1 из %2 (с первой попытки: %3), подсказок: %4");
//: %1 solutions shown (after kPracticeSummary)
inline constexpr const char* kPracticeSummarySolutions = QT_TRANSLATE_NOOP("ui", ", решений: %1");
inline constexpr const char* kPracticeName = QT_TRANSLATE_NOOP("ui", "Имя:");
inline constexpr const char* kPracticeNameBox = QT_TRANSLATE_NOOP("ui", "Имя ученика для итогов");
inline constexpr const char* kPracticeNamePlaceholder = QT_TRANSLATE_NOOP("ui", "фамилия и имя");
inline constexpr const char* kPracticeSave = QT_TRANSLATE_NOOP("ui", "Сохранить итоги…");
// The file dialog of «Сохранить итоги…».
inline constexpr const char* kPracticeSaveTitle = QT_TRANSLATE_NOOP("ui", "Сохранить итоги");
inline constexpr const char* kPracticeSaveFilter = QT_TRANSLATE_NOOP("ui", "Таблица CSV (*.csv)");
//: %1 the file
inline constexpr const char* kPracticeSaved = QT_TRANSLATE_NOOP("ui", "Итоги сохранены в «%1».");
//: %1 the file, %2 why (ui/save_file.h)
inline constexpr const char* kPracticeNotWritten = QT_TRANSLATE_NOOP("ui", "Итоги не записаны в «%1»: %2.");

// The session kept between runs (ui/practice_session.h), said under the summary.
inline constexpr const char* kPracticeKept = QT_TRANSLATE_NOOP(
    "ui", "Итоги сохраняются после каждой проверки; при следующем открытии сеанс можно продолжить.");
//: %1 the file: the program runs twice, and the other one keeps the usual file
inline constexpr const char* kPracticeKeptApart = QT_TRANSLATE_NOOP(
    "ui", "Программа открыта ещё раз, поэтому итоги этого сеанса сохраняются отдельно: «%1».");
//: %1 why (ui/save_file.h)
inline constexpr const char* kPracticeNotKept = QT_TRANSLATE_NOOP("ui", "Итоги не сохранены: %1.");
//: %1 when it was last written, %2 the problems in it, %3 the folder where it stays if a new one starts
inline constexpr const char* kPracticeResume = QT_TRANSLATE_NOOP(
    "ui", "Есть прежний сеанс «Проверь себя» (%1, задач: %2). Продолжить его?\n"
          "Если начать новый, прежний сохранится рядом, в папке «%3».");
inline constexpr const char* kPracticeResumeYes = QT_TRANSLATE_NOOP("ui", "Продолжить");
inline constexpr const char* kPracticeResumeNo = QT_TRANSLATE_NOOP("ui", "Начать новый");
//: %1 the file, %2 why (one of kPracticeDamaged…), %3 where it is kept now
inline constexpr const char* kPracticeRefused = QT_TRANSLATE_NOOP(
    "ui", "Прежний сеанс «Проверь себя» не прочитан: файл «%1» %2. Он сохранён как «%3», начат новый сеанс.");
inline constexpr const char* kPracticeDamaged = QT_TRANSLATE_NOOP("ui", "повреждён (обрезан или испорчен)");
inline constexpr const char* kPracticeNewer = QT_TRANSLATE_NOOP("ui", "записан более новой версией программы");
inline constexpr const char* kPracticeOtherProgram = QT_TRANSLATE_NOOP("ui", "записан другой программой");
//: %1 the file, %2 what the system said
inline constexpr const char* kPracticeUnreadable = QT_TRANSLATE_NOOP(
    "ui", "Прежний сеанс «Проверь себя» в файле «%1» не прочитан (%2). Файл оставлен как есть; "
          "итоги этого сеанса не сохраняются.");
//: %1 the file, %2 what the system said
inline constexpr const char* kPracticeNotMoved = QT_TRANSLATE_NOOP(
    "ui", "Файл прежнего сеанса «%1» не удалось отложить (%2). Он оставлен как есть; "
          "итоги этого сеанса не сохраняются.");
//: Why nothing is saved this run (after kPracticeNotKept).
inline constexpr const char* kPracticeFileKept = QT_TRANSLATE_NOOP("ui", "файл прежнего сеанса оставлен как есть");

// The copy for a teacher (plain text), and a worksheet's variant.
//: %1 the problem's code ("17-3"), or the variant's number
inline constexpr const char* kVariant = QT_TRANSLATE_NOOP("ui", "Вариант %1");
inline constexpr const char* kPracticeReportTitle = QT_TRANSLATE_NOOP("ui", "«Проверь себя»: итоги");
//: %1 the program, %2 its version
inline constexpr const char* kPracticeReportProgram = QT_TRANSLATE_NOOP("ui", "Программа: %1 %2");
//: %1 the name as typed
inline constexpr const char* kPracticeReportName = QT_TRANSLATE_NOOP("ui", "Ученик: %1");
inline constexpr const char* kPracticeReportNoName = QT_TRANSLATE_NOOP("ui", "(имя не указано)");
//: %1 when the session started, %2 when the copy was made
inline constexpr const char* kPracticeReportDates = QT_TRANSLATE_NOOP("ui", "Сеанс начат %1, итоги на %2");
//: %1 the try's number, %2 its time, %3 the answers as typed
inline constexpr const char* kPracticeReportTry = QT_TRANSLATE_NOOP("ui", "Попытка %1 (%2): %3");
inline constexpr const char* kPracticeReportNoAnswer = QT_TRANSLATE_NOOP("ui", "(нет ответа)");
//: %1 the keys of the mistakes named at a try ("phi-sign, branch")
inline constexpr const char* kPracticeReportMistakes = QT_TRANSLATE_NOOP("ui", "Названные ошибки: %1");
inline constexpr const char* kPracticeReportNotChecked = QT_TRANSLATE_NOOP("ui", "Ответы не проверялись.");
//: %1 hints shown
inline constexpr const char* kPracticeReportHints = QT_TRANSLATE_NOOP("ui", "Подсказок: %1.");
//: %1 when
inline constexpr const char* kPracticeReportSolution = QT_TRANSLATE_NOOP("ui", "Решение показано (%1).");
//: %1 the outcome (kPracticeFirstTry …), %2 the time spent
inline constexpr const char* kPracticeReportOutcome = QT_TRANSLATE_NOOP("ui", "Итог: %1. Время: %2.");
//: %1 the problems that count
inline constexpr const char* kPracticeReportTally = QT_TRANSLATE_NOOP("ui", "Всего задач: %1");
//: %1 the outcome, %2 how many problems have it
inline constexpr const char* kPracticeReportTallyLine = QT_TRANSLATE_NOOP("ui", "%1: %2");
// A problem's outcome.
inline constexpr const char* kPracticeFirstTry = QT_TRANSLATE_NOOP("ui", "верно с первой попытки");
//: %1 the tries (21, 31 …: numbers that end in 1 but not in 11)
inline constexpr const char* kPracticeAfterTry = QT_TRANSLATE_NOOP("ui", "верно после %1 попытки");
//: %1 the tries (2, 5, 11 …)
inline constexpr const char* kPracticeAfterTries = QT_TRANSLATE_NOOP("ui", "верно после %1 попыток");
inline constexpr const char* kPracticeAfterSolution = QT_TRANSLATE_NOOP("ui", "после решения");
inline constexpr const char* kPracticeNotSolved = QT_TRANSLATE_NOOP("ui", "не решена");
//: %1 minutes, %2 seconds
inline constexpr const char* kPracticeMinutes = QT_TRANSLATE_NOOP("ui", "%1 мин %2 с");
//: %1 seconds
inline constexpr const char* kPracticeSeconds = QT_TRANSLATE_NOOP("ui", "%1 с");
// The table (CSV), one row per try: its columns.
inline constexpr const char* kPracticeColumnName = QT_TRANSLATE_NOOP("ui", "Ученик");
inline constexpr const char* kPracticeColumnProgram = QT_TRANSLATE_NOOP("ui", "Программа");
inline constexpr const char* kPracticeColumnProblem = QT_TRANSLATE_NOOP("ui", "Задача");
inline constexpr const char* kPracticeColumnCircuit = QT_TRANSLATE_NOOP("ui", "Схема");
inline constexpr const char* kPracticeColumnVariant = QT_TRANSLATE_NOOP("ui", "Вариант");
inline constexpr const char* kPracticeColumnGivens = QT_TRANSLATE_NOOP("ui", "Дано");
inline constexpr const char* kPracticeColumnTry = QT_TRANSLATE_NOOP("ui", "Попытка");
inline constexpr const char* kPracticeColumnTime = QT_TRANSLATE_NOOP("ui", "Время");
//: %1 an answer's name ("φ1 − φ2, В")
inline constexpr const char* kPracticeColumnVerdict = QT_TRANSLATE_NOOP("ui", "%1: оценка");
//: %1 an answer's name
inline constexpr const char* kPracticeColumnMistake = QT_TRANSLATE_NOOP("ui", "%1: ошибка");
inline constexpr const char* kPracticeColumnOutcome = QT_TRANSLATE_NOOP("ui", "Итог задачи");
inline constexpr const char* kPracticeColumnTries = QT_TRANSLATE_NOOP("ui", "Попыток до верного");
inline constexpr const char* kPracticeColumnHints = QT_TRANSLATE_NOOP("ui", "Подсказок");
//: Its cells: when the solution was shown, or nothing.
inline constexpr const char* kPracticeColumnSolution = QT_TRANSLATE_NOOP("ui", "Решение показано");
inline constexpr const char* kPracticeColumnSeconds = QT_TRANSLATE_NOOP("ui", "Время на задачу, с");
inline constexpr const char* kPracticeNone = QT_TRANSLATE_NOOP("ui", "нет ответа");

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
