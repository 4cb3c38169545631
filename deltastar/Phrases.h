#pragma once
// Every word deltastar shows or says that is its own (translation context
// "deltastar"): its window's texts, the worked solution's sentences, names
// for screen readers. The words it shares with ohmlab are in
// text/phrases.h (worked solutions, the practice verdicts and hints) and
// ui/phrases.h (the window layer), and are translated once, in the shared
// catalogue (a repeat here fails the build).
//
// The Russian texts are the designed ones, byte for byte.

#include "text/phrase.h"

namespace star::phrases {

inline constexpr const char* kContext = "deltastar";

// --- the window ---------------------------------------------------------------

inline constexpr const char* kCaption = QT_TRANSLATE_NOOP("deltastar", "Form1");
inline constexpr const char* kCalculate = QT_TRANSLATE_NOOP("deltastar", "Рассчитать");
inline constexpr const char* kMeaningR1 =
    QT_TRANSLATE_NOOP("deltastar", "R1, сопротивление треугольника между вершинами b и c");
inline constexpr const char* kMeaningR2 =
    QT_TRANSLATE_NOOP("deltastar", "R2, сопротивление треугольника между вершинами c и a");
inline constexpr const char* kMeaningR3 =
    QT_TRANSLATE_NOOP("deltastar", "R3, сопротивление треугольника между вершинами a и b");
inline constexpr const char* kNoSolutionYet =
    QT_TRANSLATE_NOOP("deltastar", "Решения пока нет: введите R1, R2, R3 и нажмите «Рассчитать».");

// --- the worked solution -------------------------------------------------

inline constexpr const char* kNotShown = QT_TRANSLATE_NOOP("deltastar", " (в поле не выведено: расчёт остановлен)");
//: %1 the step
inline constexpr const char* kStopped = QT_TRANSLATE_NOOP("deltastar", "Расчёт остановлен: %1.");
//: %1 the result
inline constexpr const char* kStageResult = QT_TRANSLATE_NOOP("deltastar", "вычисление %1");
//: %1 the box, %2 its text, %3 the decimal separator
inline constexpr const char* kNotANumber = QT_TRANSLATE_NOOP(
    "deltastar", "В поле %1 записано «%2»: это не число (ожидается, например, 12%35 или 1%35E-3) или оно "
                 "вне допустимого диапазона.");
//: %1 the decimal separator
inline constexpr const char* kLargestDouble =
    QT_TRANSLATE_NOOP("deltastar", "наибольшее 64-битное число, около 1%18E308");

// --- «Проверь себя»: practice with generated problems ---------------------

inline constexpr const char* kPracticeFind =
    QT_TRANSLATE_NOOP("deltastar", "Найти: ra, rb, rc — сопротивления эквивалентной звезды.");
//: %1 a star resistance: "Ответ: ra, в омах"
inline constexpr const char* kPracticeBox = QT_TRANSLATE_NOOP("deltastar", "Ответ: %1, в омах");

// Mistakes, named in the verdict (text/phrases.h has the verdict's words).
//: %1 the result, %2 the pair taken, %3 the right pair, %4 its corner
inline constexpr const char* kSlipPair = QT_TRANSLATE_NOOP(
    "deltastar", "Похоже, в числителе не та пара: %2 вместо %3 (перемножаются две стороны треугольника, "
                 "сходящиеся в вершине %4). Шаг: формула для %1.");
//: %1 the result, %2 its numerator, %3 the sum of the three sides ("r1 + r2 + r3")
inline constexpr const char* kSlipSum = QT_TRANSLATE_NOOP(
    "deltastar", "Похоже, произведение %2 не разделено на сумму %3. Шаг: формула для %1.");
// Hints (the steps with the numbers and the value: text/phrases.h)
inline constexpr const char* kHintIdea = QT_TRANSLATE_NOOP(
    "deltastar", "Сопротивление луча звезды равно произведению двух сторон треугольника, сходящихся в его "
                 "вершине, делённому на сумму всех трёх сторон.");
//: %1 a formula in letters
inline constexpr const char* kHintLetters = QT_TRANSLATE_NOOP("deltastar", "Формула: %1");
// %1 the formula with the numbers
// %1 the value

// The command line (--help shows the synopsis, then a line per option).
//: %1 the program's name
inline constexpr const char* kUsage =
    QT_TRANSLATE_NOOP("deltastar", "Запуск: %1 [--lang ru|en] [--practice [--variant N]]");
//: One line of --help.
inline constexpr const char* kHelpPractice = QT_TRANSLATE_NOOP("deltastar", "«Проверь себя»: задача для самопроверки");

// --- the pictures -------------------------------------------------------------

// The worked window's delta and star with their resistances written beside them.
inline constexpr const char* kFigureCaption = QT_TRANSLATE_NOOP(
    "deltastar", "Синим: данные сопротивления треугольника и найденные сопротивления звезды.");
//: %1 the values: "R1 = 3, R2 = 2, R3 = 1"
inline constexpr const char* kFigureDelta = QT_TRANSLATE_NOOP("deltastar", "Сопротивления треугольника: %1");
//: %1 the values: "Ra = 0,33, Rb = 0,5, Rc = 1"
inline constexpr const char* kFigureStar = QT_TRANSLATE_NOOP("deltastar", "Сопротивления звезды: %1");

// What a screen reader says of each picture: its name and a description.
inline constexpr text::PictureWords kPictures[] = {
    {"delta", QT_TRANSLATE_NOOP("deltastar", "Соединение треугольником"),
     QT_TRANSLATE_NOOP("deltastar", "Треугольник сопротивлений: вершина a вверху, b справа внизу, c слева внизу, от каждой вершины отходит короткий вывод; резистор r1 на стороне b–c (напротив вершины a), r2 на стороне c–a (напротив b), r3 на стороне a–b (напротив c)")},
    {"star", QT_TRANSLATE_NOOP("deltastar", "Соединение звездой"),
     QT_TRANSLATE_NOOP("deltastar", "Звезда сопротивлений: центральная точка o; резистор ra соединяет её с выводом a вверху, rb — с выводом b справа внизу, rc — с выводом c слева внизу")},
    {"derivation", QT_TRANSLATE_NOOP("deltastar", "Вывод формул преобразования треугольника в звезду"),
     QT_TRANSLATE_NOOP("deltastar", "Треугольник: Ra,b. Т.к. (R1_R2) ⇒ R1,2 = R1 + R2. Т.к. (R3 ‖ R1,2) ⇒ Ra,b = (R3·R1,2) / (R3 + R1,2). Rb,c: R2_R3 ⇒ R2,3 = R2 + R3. Т.к. R1 ‖ R2,3 ⇒ Rb,c = (R1·R2,3) / (R1 + R2 + R3). Rc,a = (R2·R1,3) / (R1 + R2 + R3). Звезда: Ra,b = Ra + Rb т.к. Ra_Rb. Rb,c = Rb + Rc т.к. Rb_Rc. Rc,a = Rc + Ra т.к. Rc_Ra. Звезда: Ra,b + Rb,c − Rc,a = Ra + Rb + Rb + Rc − Rc − Ra = 2Rb. Треугольник: Ra,b + Rb,c − Rc,a = (R3·R1 + R3·R2 + R1·R2 + R1·R3 − R2·R1 − R2·R3) / (R1 + R2 + R3) = (2R1·R3) / (R1 + R2 + R3). Звезда = треугольник: 2Rb / 2 = ((2R1·R3) / (R1 + R2 + R3)) / 2 ⇒ Rb = (R1·R3) / (R1 + R2 + R3). Ra = (R2·R3) / (R1 + R2 + R3). Rc = (R2·R1) / (R1 + R2 + R3).")},
};

}  // namespace star::phrases
