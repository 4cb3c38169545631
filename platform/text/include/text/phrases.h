#pragma once
// The words both programs' worked solutions share (translation context
// "worked"), and what both programs' «Проверь себя» says (context
// "practice"). Each program's own words are in its phrase file; these are
// translated once, in the shared catalogue (platform/translations).

#include "text/phrase.h"

namespace text::phrases {

inline constexpr const char* kContext = "worked";

inline constexpr const char* kGiven = QT_TRANSLATE_NOOP("worked", "Дано:");
inline constexpr const char* kSolution = QT_TRANSLATE_NOOP("worked", "Решение:");
inline constexpr const char* kEmptyText = QT_TRANSLATE_NOOP("worked", "(пусто)");
//: %1 the box (E1, R2 …)
inline constexpr const char* kEmptyBox = QT_TRANSLATE_NOOP("worked", "Поле %1 пустое: введите число.");
//: %1 a box, %2 its text, %3 the largest value (a program's kLargest…)
inline constexpr const char* kBoxOverflow =
    QT_TRANSLATE_NOOP("worked", "Значение в поле %1 (%2) по модулю больше, чем %3: переполнение.");
//: %1 what overflowed (φ1 − φ2, I …), %2 the largest value (a program's kLargest…)
inline constexpr const char* kOverflow = QT_TRANSLATE_NOOP("worked", "%1 по модулю больше, чем %2: переполнение.");
//: %1 the denominator that came out 0, in letters (and numbers)
inline constexpr const char* kDivisionByZero =
    QT_TRANSLATE_NOOP("worked", "Знаменатель: %1 = 0: деление на ноль невозможно.");
//: %1 the denominator, in letters (and numbers)
inline constexpr const char* kZeroByZero = QT_TRANSLATE_NOOP(
    "worked", "Числитель и знаменатель оба равны нулю (%1 = 0): 0/0 не имеет определённого значения.");
//: %1 the program's own message, as its error box says it
inline constexpr const char* kMessage = QT_TRANSLATE_NOOP("worked", "Сообщение программы: «%1».");
// The step a solution stops at while it reads the boxes.
inline constexpr const char* kStageConversion = QT_TRANSLATE_NOOP("worked", "чтение данных");
inline constexpr const char* kOhm = QT_TRANSLATE_NOOP("worked", "Ом");

// A formula read aloud, as a screen reader says each line of a worked
// solution: «I равно: E1 минус E2, делённое на сумму r01 и r02».
//: Spoken formula: %1 the left side, %2 the right side
inline constexpr const char* kSpokenEquation = QT_TRANSLATE_NOOP("worked", "%1 равно: %2");
//: Spoken formula: a further line of an equation, %1 its side
inline constexpr const char* kSpokenContinued = QT_TRANSLATE_NOOP("worked", "равно: %1");
//: Spoken formula: "=" within words (E1 = 5 кВ)
inline constexpr const char* kSpokenEquals = QT_TRANSLATE_NOOP("worked", "равно");
//: Spoken formula: the operators
inline constexpr const char* kSpokenPlus = QT_TRANSLATE_NOOP("worked", "плюс");
inline constexpr const char* kSpokenMinus = QT_TRANSLATE_NOOP("worked", "минус");
//: Spoken formula: a product, what follows it is in the accusative (умножить на сумму …)
inline constexpr const char* kSpokenTimes = QT_TRANSLATE_NOOP("worked", "умножить на");
//: Spoken formula: %1 the numerator, %2 the denominator (in the accusative: на сумму …)
inline constexpr const char* kSpokenDivided = QT_TRANSLATE_NOOP("worked", "%1, делённое на %2");
//: Spoken formula: %1 a power of ten, %2 its exponent
inline constexpr const char* kSpokenPower = QT_TRANSLATE_NOOP("worked", "%1 в степени %2");
//: Spoken formula: %1 the terms (r01, r02 и r1)
inline constexpr const char* kSpokenSum = QT_TRANSLATE_NOOP("worked", "сумма %1");
//: Spoken formula: the same after «на» (делённое на сумму r01 и r02)
inline constexpr const char* kSpokenSumAfterBy = QT_TRANSLATE_NOOP("worked", "сумму %1");
//: Spoken formula: %1 the minuend, %2 the subtrahend
inline constexpr const char* kSpokenDifference = QT_TRANSLATE_NOOP("worked", "разность %1 и %2");
//: Spoken formula: %1 the factors (r01 и r02)
inline constexpr const char* kSpokenProduct = QT_TRANSLATE_NOOP("worked", "произведение %1");
//: Spoken formula: the last two of a list, %1 the ones before (a, b), %2 the last
inline constexpr const char* kSpokenAnd = QT_TRANSLATE_NOOP("worked", "%1 и %2");
//: Spoken formula: the letter φ (φ1 − φ2: «фи1 минус фи2»)
inline constexpr const char* kSpokenPhi = QT_TRANSLATE_NOOP("worked", "фи");

}  // namespace text::phrases

namespace text::practice {

inline constexpr const char* kContext = "practice";

// The entry that opens it, and its window.
inline constexpr const char* kMenu = QT_TRANSLATE_NOOP("practice", "Проверь себя");
//: %1 the variant
inline constexpr const char* kTitle = QT_TRANSLATE_NOOP("practice", "Проверь себя — вариант %1");
//: %1 the decimal separator
inline constexpr const char* kRule = QT_TRANSLATE_NOOP(
    "practice", "Число засчитывается, если отличается от точного не больше чем на 0%15 % (три значащие цифры). "
                "Десятичный разделитель — «%1».");

//: The verdict on each answer (text/verdict.h).
//: %1 the answer's name (φ1 − φ2, I, Ra …)
inline constexpr const char* kEmpty = QT_TRANSLATE_NOOP("practice", "%1: ответа нет.");
//: %1 the answer's name, %2 the text typed
inline constexpr const char* kNotANumber = QT_TRANSLATE_NOOP("practice", "%1: «%2» — не число.");
//: %1 the answer's name
inline constexpr const char* kRight = QT_TRANSLATE_NOOP("practice", "%1: верно.");
//: %1 the answer's name, %2 the mistake (a program's sentence naming it)
inline constexpr const char* kWrongNamed = QT_TRANSLATE_NOOP("practice", "%1: неверно. %2");
//: %1 the answer's name, %2 how far off, in per cent
inline constexpr const char* kOff =
    QT_TRANSLATE_NOOP("practice", "%1: неверно, отличается от верного ответа на %2 %.");
//: %1 the answer's name; the answer is so large (1e400) that no per cent can be said
inline constexpr const char* kTooFar = QT_TRANSLATE_NOOP(
    "practice", "%1: неверно: число так велико, что с верным ответом его не сравнить.");
//: %1 the answer's name, %2 how far off, %3 its unit (the right value is 0)
inline constexpr const char* kOffBy =
    QT_TRANSLATE_NOOP("practice", "%1: неверно, отличается от верного ответа на %2 %3.");
//: %1 the answer's name, %2 the text typed, %3 the decimal separator; the answer is the right one
//: rounded to one significant digit (three always meet the 0,5 % rule)
inline constexpr const char* kTooFewDigitsOne = QT_TRANSLATE_NOOP(
    "practice", "%1: неверно: «%2» похоже на верный ответ, округлённый до одной значащей цифры, а чтобы "
                "уложиться в 0%35 %, нужны хотя бы три.");
//: %1 the answer's name, %2 the text typed, %3 the decimal separator; rounded to two significant digits
inline constexpr const char* kTooFewDigitsTwo = QT_TRANSLATE_NOOP(
    "practice", "%1: неверно: «%2» похоже на верный ответ, округлённый до двух значащих цифр, а чтобы "
                "уложиться в 0%35 %, нужны хотя бы три.");
//: %1 the answer's name, %2 the text typed, %3 the unit in it (of another quantity), %4 the answer's unit
inline constexpr const char* kWrongUnit =
    QT_TRANSLATE_NOOP("practice", "%1: в ответе «%2» не та единица: «%3» вместо «%4».");
//: %1 the text typed, %2 the separator in it, %3 the decimal separator
inline constexpr const char* kOtherSeparator = QT_TRANSLATE_NOOP(
    "practice", "В ответе «%1» стоит «%2» вместо «%3»: ответ прочитан, но десятичный разделитель здесь «%3».");

//: Hints, step by step (each program says the formula in letters its own way).
//: %1 the formula with the numbers
inline constexpr const char* kHintNumbers = QT_TRANSLATE_NOOP("practice", "Подставим числа: %1");
//: %1 the value
inline constexpr const char* kHintValue = QT_TRANSLATE_NOOP("practice", "Получаем: %1");

}  // namespace text::practice
