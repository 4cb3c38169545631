#pragma once
// The words both programs' worked solutions share (translation context
// "worked"). Each program's own words are in its phrase file.

#include "text/phrase.h"

namespace text::phrases {

inline constexpr const char* kContext = "worked";

inline constexpr const char* kGiven = QT_TRANSLATE_NOOP("worked", "Дано:");
inline constexpr const char* kSolution = QT_TRANSLATE_NOOP("worked", "Решение:");
inline constexpr const char* kEmptyText = QT_TRANSLATE_NOOP("worked", "(пусто)");
inline constexpr const char* kEmptyBox = QT_TRANSLATE_NOOP("worked", "Поле %1 пустое: введите число.");
// %1 a box, %2 its text, %3 the largest value (a program's kLargest…)
inline constexpr const char* kBoxOverflow =
    QT_TRANSLATE_NOOP("worked", "Значение в поле %1 (%2) по модулю больше, чем %3: переполнение.");
inline constexpr const char* kOverflow = QT_TRANSLATE_NOOP("worked", "%1 по модулю больше, чем %2: переполнение.");
inline constexpr const char* kDivisionByZero =
    QT_TRANSLATE_NOOP("worked", "Знаменатель: %1 = 0: деление на ноль невозможно.");
inline constexpr const char* kZeroByZero = QT_TRANSLATE_NOOP(
    "worked", "Числитель и знаменатель оба равны нулю (%1 = 0): 0/0 не имеет определённого значения.");
inline constexpr const char* kMessage = QT_TRANSLATE_NOOP("worked", "Сообщение программы: «%1».");

}  // namespace text::phrases
