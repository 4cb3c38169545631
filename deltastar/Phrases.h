#pragma once
// Every word deltastar shows or says that is its own (translation context
// "deltastar"): its window's texts, the worked solution's sentences, names
// for screen readers. The words it shares with ohmlab are in
// text/phrases.h (worked solutions) and ui/phrases.h (the window layer).
//
// The Russian texts are the designed ones, byte for byte.

#include "text/phrase.h"

namespace star::phrases {

inline constexpr const char* kContext = "deltastar";

// --- the worked solution -------------------------------------------------

inline constexpr const char* kNotShown = QT_TRANSLATE_NOOP("deltastar", " (в поле не выведено: расчёт остановлен)");
// %1 the step
inline constexpr const char* kStopped = QT_TRANSLATE_NOOP("deltastar", "Расчёт остановлен: %1.");
inline constexpr const char* kStageConversion = QT_TRANSLATE_NOOP("deltastar", "чтение данных");
// %1 the result
inline constexpr const char* kStageResult = QT_TRANSLATE_NOOP("deltastar", "вычисление %1");
// %1 the box, %2 its text, %3 the decimal separator
inline constexpr const char* kNotANumber = QT_TRANSLATE_NOOP(
    "deltastar", "В поле %1 записано «%2»: это не число (ожидается, например, 12%35 или 1%35E-3) или оно "
                 "вне допустимого диапазона.");
// %1 the decimal separator
inline constexpr const char* kLargestDouble =
    QT_TRANSLATE_NOOP("deltastar", "наибольшее 64-битное число, около 1%18E308");

}  // namespace star::phrases
