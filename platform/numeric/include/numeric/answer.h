#pragma once
// A student's answer to a practice problem: read as a number the way a box
// reads one, and held against the right value.
//
//   readAnswer("-2,5", ",")    -> Number -2.5
//   readAnswer("-2.5", ",")    -> Number -2.5, otherSeparator (read, and worth a word)
//   readAnswer("−2,5", ",")    -> Number -2.5 (a typographic minus reads as "-")
//   readAnswer("  ", ",")      -> Empty
//   readAnswer(",", ",")       -> NotANumber (no digit: a box would read 0)
//   readAnswer("2,5 В", ",")   -> NotANumber
//   readAnswer("1e", ",")      -> NotANumber (an exponent needs its digits)
//
// The rule: right when |answer − value| ≤ 0,5 % of |value| (three significant
// digits), the edge included: the bound is (0,005 + 1e-12)·|value|, the 1e-12
// only so that a decimal edge such as 1,005·value, which binary cannot hold
// exactly, is not lost to its rounding. Where that bound is below `floor`,
// the bound is `floor` (a value of 0 has no relative error).
//   withinHalfPercent(-2.5125, -2.5, 0)   -> true
//   withinHalfPercent(-2.51251, -2.5, 0)  -> false
//   withinHalfPercent(0.000005, 0, 5e-6)  -> true
//
// markAnswer() does both, as a practice window's «Проверить» does:
//   markAnswer("-2.51", -2.5, ",", 0) -> Right, otherSeparator
//   markAnswer("-3", -2.5, ",", 0)    -> Wrong, off 0.2 (20 %)
//   markAnswer("0,1", 0, ",", 5e-6)   -> Wrong, off 0.1 in the unit itself (offAbsolute)

#include <cstdint>
#include <string>
#include <string_view>

#include "numeric/extended.h"

namespace numeric {

struct Answer {
    enum class Kind { Empty, NotANumber, Number };
    Kind kind = Kind::Empty;
    Extended value = 0;
    bool otherSeparator = false;  // "." where the separator is ",", or "," where it is "."
};

Answer readAnswer(std::string_view typed, std::string_view separator);

bool withinHalfPercent(Extended answer, Extended value, Extended floor);

enum class Mark : std::uint8_t { Empty, NotANumber, Right, Wrong };

struct Marked {
    Mark mark = Mark::Empty;
    std::string typed;            // as typed
    Extended value = 0;           // as read
    bool otherSeparator = false;  // read with the other separator
    double off = 0;               // Wrong: |answer − right| / |right|; |answer − right| where right is 0
    bool offAbsolute = false;     // right is 0: off is in the unit itself
    bool tooFar = false;          // so far off (1e400) that off is no number a verdict can say
};

Marked markAnswer(std::string_view typed, Extended right, std::string_view separator, Extended floor);

// How far off a wrong answer is, in per cent, as a verdict says it: to a
// tenth below 10 %, whole from there.
//   percent(0.0123, ",") -> "1,2",  percent(0.2049, ",") -> "20"
std::string percent(double off, std::string_view separator);

}  // namespace numeric
