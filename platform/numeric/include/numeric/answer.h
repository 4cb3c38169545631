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
//
// The rule: right when |answer − value| ≤ 0,5 % of |value| (three significant
// digits), the edge included: the bound is (0,005 + 1e-12)·|value|, the 1e-12
// only so that a decimal edge such as 1,005·value, which binary cannot hold
// exactly, is not lost to its rounding. Where that bound is below `floor`,
// the bound is `floor` (a value of 0 has no relative error).
//   withinHalfPercent(-2.5125, -2.5, 0)   -> true
//   withinHalfPercent(-2.51251, -2.5, 0)  -> false
//   withinHalfPercent(0.000005, 0, 5e-6)  -> true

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

}  // namespace numeric
