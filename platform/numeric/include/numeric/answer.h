#pragma once
// A student's answer to a practice problem: read as a number the way a box
// reads one, and held against the right value.
//
//   readAnswer("-2,5", ",")    -> Number -2.5
//   readAnswer("-2.5", ",")    -> Number -2.5, otherSeparator (read, and worth a word)
//   readAnswer("−2,5", ",")    -> Number -2.5 (a typographic minus reads as "-")
//   readAnswer("  ", ",")      -> Empty
//   readAnswer(",", ",")       -> NotANumber (no digit: a box would read 0)
//   readAnswer("2,5 В", ",")   -> NotANumber (no units given)
//   readAnswer("1e", ",")      -> NotANumber (an exponent needs its digits)
//
// With the units an answer may end in (each with its factor; 0 for a unit of
// another quantity, which is named rather than read), a number may carry one,
// with or without a space, the longest that fits taken:
//   units {{"А", 1}, {"мА", 0.001}, {"В", 0}}
//   readAnswer("2,1 мА", ",", units) -> Number 0.0021, unit "мА"
//   readAnswer("2,1А", ",", units)   -> Number 2.1, unit "А"
//   readAnswer("2,1 В", ",", units)  -> WrongUnit, unit "В" (value 2.1, as typed)
//   readAnswer("2,1 Вт", ",", units) -> NotANumber
//
// An answer also says how precisely it was written: its significant digits
// (leading zeros not counted, trailing ones counted) and what one unit of its
// last digit is worth, after its unit's factor:
//   "34" -> 2 digits, place 1;  "0,0210" -> 3 digits, place 0.0001;
//   "2,1 мА" -> 2 digits, place 0.0001;  "3E2" -> 1 digit, place 100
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
//
// Too few digits: three significant digits always meet the rule (a value
// rounded to three is at most half a unit of its third digit away, 0,5 % of
// a value whose first digit is 1), two do not. A wrong answer that is the
// right value rounded to the digits typed is marked as such:
//   markAnswer("34", 34.4, ",", 0)     -> Wrong, tooFewDigits (1,2 % off; 34,4 rounded to two digits)
//   markAnswer("35", 34.4, ",", 0)     -> Wrong, not tooFewDigits (34,4 rounds to 34)

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "numeric/extended.h"

namespace numeric {

// A unit an answer may end in: its text and the factor to the base unit,
// or 0 for a unit of another quantity.
struct AnswerUnit {
    std::string text;
    Extended factor = 1;
};

struct Answer {
    enum class Kind { Empty, NotANumber, Number, WrongUnit };
    Kind kind = Kind::Empty;
    Extended value = 0;           // the number times its unit's factor (WrongUnit: the number alone)
    bool otherSeparator = false;  // "." where the separator is ",", or "," where it is "."
    std::string unit;             // the unit it ends in, as typed, or ""
    int digits = 0;               // significant digits typed
    Extended place = 0;           // one unit of the last digit typed, after the unit's factor
};

Answer readAnswer(std::string_view typed, std::string_view separator, std::span<const AnswerUnit> units = {});

bool withinHalfPercent(Extended answer, Extended value, Extended floor);

// WrongUnit: a number in a unit of another quantity, not graded.
enum class Mark : std::uint8_t { Empty, NotANumber, Right, Wrong, WrongUnit };

struct Marked {
    Mark mark = Mark::Empty;
    std::string typed;            // as typed
    Extended value = 0;           // as read
    bool otherSeparator = false;  // read with the other separator
    std::string unit;             // the unit typed after the number, or ""
    double off = 0;               // Wrong: |answer − right| / |right|; |answer − right| where right is 0
    bool offAbsolute = false;     // right is 0: off is in the unit itself
    bool tooFar = false;          // so far off (1e400) that off is no number a verdict can say
    bool tooFewDigits = false;    // Wrong: the right value rounded to fewer digits than the rule needs
    bool rounded = false;         // a number that is the right value rounded to the digits typed
    int digits = 0;               // significant digits typed
};

Marked markAnswer(std::string_view typed, Extended right, std::string_view separator, Extended floor,
                  std::span<const AnswerUnit> units = {});

// How far off a wrong answer is, in per cent, as a verdict says it: to a
// tenth below 10 %, whole from there.
//   percent(0.0123, ",") -> "1,2",  percent(0.2049, ",") -> "20"
std::string percent(double off, std::string_view separator);

}  // namespace numeric
