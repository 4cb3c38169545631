#pragma once
// A student's Ra, Rb, Rc graded without a window: each against the window's
// own calculation of the same delta, a wrong one held against the same
// formulas with a typical mistake.
//
//   const auto g = generate(1);                  // R1, R2, R3
//   const Calculation right = calculate(g.texts(","), ",");
//   check(right, {"…", "…", "…"}, ",")           -> each Right, Wrong (with a slip) …
//
// The rule for a number is numeric/answer.h's: right within 0,5 % of the
// calculation's stored double, the edge included; the answer read with the
// separator given, the other one read too and noted.
//
// Mistakes, each the result's formula changed programmatically (Slip):
//   Pair   a wrong pair in the numerator: another result's product over this
//          result's sum (Ra as R1·R3 / (R1 + R2 + R3))
//   Sum    the sum left out: the product alone (Ra as R2·R3)
// A wrong number is named by the first slip (pairs first) whose value it
// matches under the same rule. A slip whose value would itself pass as right
// (two equal sides make two pairs the same) is never named.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/Calculation.h"
#include "numeric/answer.h"

namespace star::practice {

enum class Mistake : std::uint8_t { Pair, Sum };

// For tools: "pair", "sum".
std::string_view keyOf(Mistake mistake);

struct Slip {
    Mistake mistake;
    int result;     // 0..2: Ra, Rb, Rc
    int pair = -1;  // Pair: the result whose product was taken
    double value;   // what it gives
};

// Every slip for result k.
std::vector<Slip> slips(const Calculation& right, int k);

using numeric::Mark;

// A result marked as numeric::markAnswer() marks it, and the mistake a wrong one matches.
struct ResultMark : numeric::Marked {
    std::optional<Slip> slip;
};

struct Check {
    std::array<ResultMark, 3> results;
    std::vector<std::string> correct() const;  // "Ra", "Rb", "Rc" as judged right
    std::string mistakeKey() const;            // the first named mistake's key, or ""
    bool allRight() const;
};

// right: the calculation of the generated texts, finished.
Check check(const Calculation& right, const std::array<std::string, 3>& typed, std::string_view separator);

// The verdict in the student's words, one result a line.
std::string feedback(const Check& check, std::string_view separator);
// The same, result by result (a box's own verdict).
std::array<std::string, 3> verdicts(const Check& check, std::string_view separator);

// Hints, step by step from the worked solution: the idea, then each result
// in letters, with the numbers, and its value.
std::vector<std::string> hints(const Calculation& right, std::string_view separator);

}  // namespace star::practice
