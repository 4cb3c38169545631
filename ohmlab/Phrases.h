#pragma once
// Every word ohmlab shows or says that is its own (translation context
// "ohmlab"): window captions, headings, buttons, the verdicts, the worked
// solution's sentences, tooltips, names for screen readers. The words it
// shares with deltastar are in text/phrases.h (worked solutions) and
// ui/phrases.h (the window layer).
//
// The Russian texts are the designed ones, byte for byte, spelling included.
// Texts with %1, %2 … are filled in with text::arg() or QString::arg().

#include "text/phrase.h"

namespace ohm::phrases {

inline constexpr const char* kContext = "ohmlab";

// --- the worked solution -------------------------------------------------

// %1 the typed unit
inline constexpr const char* kUnknownUnit =
    QT_TRANSLATE_NOOP("ohmlab", " (единица «%1» не из списка: значение взято без пересчёта)");
inline constexpr const char* kVolt = QT_TRANSLATE_NOOP("ohmlab", "В");
inline constexpr const char* kOhm = QT_TRANSLATE_NOOP("ohmlab", "Ом");
inline constexpr const char* kAmpere = QT_TRANSLATE_NOOP("ohmlab", "А");
// %1 the unit (В or А)
inline constexpr const char* kNotShown = QT_TRANSLATE_NOOP("ohmlab", " %1 (в поле результата не выведено)");
// %1 the current, %2 the decimal separator, then the sign
inline constexpr const char* kTinyCurrentPlus = QT_TRANSLATE_NOOP(
    "ohmlab", "На форме I = 0A, но ток не равен нулю: I = %1 А, по модулю меньше показанной точности "
              "(0%2000005 А); знак плюс.");
inline constexpr const char* kTinyCurrentMinus = QT_TRANSLATE_NOOP(
    "ohmlab", "На форме I = 0A, но ток не равен нулю: I = %1 А, по модулю меньше показанной точности "
              "(0%2000005 А); знак минус.");
inline constexpr const char* kConclusionTrue =
    QT_TRANSLATE_NOOP("ohmlab", "Вывод: Выбранное направление тока соответствует истинному (I > 0).");
inline constexpr const char* kConclusionFalse =
    QT_TRANSLATE_NOOP("ohmlab", "Вывод: Выбранное направление тока не соответствует истинному (I < 0).");
inline constexpr const char* kConclusionNone = QT_TRANSLATE_NOOP(
    "ohmlab", "Вывод: I = 0, ток не течёт; направление не определено, сообщения о направлении нет.");
// %1, %2: the nodes
inline constexpr const char* kFlowsWithArrow =
    QT_TRANSLATE_NOOP("ohmlab", "Ток течёт от %1 к %2, как показывает стрелка I на схеме.");
inline constexpr const char* kFlowsAgainstArrow =
    QT_TRANSLATE_NOOP("ohmlab", "Ток течёт от %1 к %2, против стрелки I на схеме.");
inline constexpr const char* kNodeA = QT_TRANSLATE_NOOP("ohmlab", "а");
inline constexpr const char* kNodeB = QT_TRANSLATE_NOOP("ohmlab", "в");
// %1 the step
inline constexpr const char* kStopped = QT_TRANSLATE_NOOP("ohmlab", "Решение остановлено: %1.");
inline constexpr const char* kStageConversion = QT_TRANSLATE_NOOP("ohmlab", "чтение данных");
inline constexpr const char* kStageUnits = QT_TRANSLATE_NOOP("ohmlab", "пересчёт единиц");
inline constexpr const char* kStagePhi = QT_TRANSLATE_NOOP("ohmlab", "вычисление φ1 − φ2");
inline constexpr const char* kStageCurrent = QT_TRANSLATE_NOOP("ohmlab", "вычисление I");
inline constexpr const char* kStageCurrentText = QT_TRANSLATE_NOOP("ohmlab", "запись I");
inline constexpr const char* kStagePhiText = QT_TRANSLATE_NOOP("ohmlab", "запись φ1 − φ2");
// %1 the quantity, %2 its value, %3 its unit, %4 the decimal separator
inline constexpr const char* kTooLargeToRound = QT_TRANSLATE_NOOP(
    "ohmlab", "%1 = %2 %3: по модулю слишком велико для округления до пяти знаков после запятой "
              "(предел около 9%42234E13).");
// %1 the box, %2 its text, %3 the decimal separator, %4 the other one
inline constexpr const char* kWrongSeparator =
    QT_TRANSLATE_NOOP("ohmlab", "В поле %1 записано «%2»: десятичный разделитель здесь «%3», а не «%4».");
// %1 the box, %2 its text, %3 the decimal separator
inline constexpr const char* kNotANumber = QT_TRANSLATE_NOOP(
    "ohmlab", "В поле %1 записано «%2»: это не число (ожидается число, например 12%35 или 1%35E-3) или "
              "оно вне допустимого диапазона.");
// %1 the decimal separator
inline constexpr const char* kLargestFloat =
    QT_TRANSLATE_NOOP("ohmlab", "наибольшее 32-битное число, около 3%14E38");
// %1 the box, %2 its text, %3 its unit, %4 the base unit, %5 kLargestFloat
inline constexpr const char* kScaledOverflow = QT_TRANSLATE_NOOP(
    "ohmlab", "%1 = %2 %3: после пересчёта в %4 значение по модулю больше, чем %5: переполнение.");

}  // namespace ohm::phrases
