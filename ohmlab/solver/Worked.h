#pragma once
// The worked solution of one solve, as a student writes it in a notebook:
// the givens as typed (and scaled), each formula in letters, then with the
// stored numbers in place of the letters, then the text the form shows; the
// verdict and the true direction of the current; or the step that failed and
// why. Plain UTF-8 text and the same as LaTeX (fractions with \frac).
//
//   worked(problem, rows, solve(problem, rows, ","), ",", Arrow::Right).plain:
//     Дано:
//     E1 = 5 кВ = 5000 В
//     ...
//     φ1 − φ2 = (r01·E2 − r02·E1) / (r01 + r02)
//             = (1·1 − 1·5000) / (1 + 1)
//             = -2499,5B
//
// The expression with numbers keeps the formula's order of operations (the
// solve evaluates the very same steps), negative numbers in parentheses, so
// it can be retraced on a calculator.

#include <span>
#include <string>
#include <string_view>

#include "solver/Formula.h"
#include "solver/Solve.h"

namespace ohm {

// The current arrow of a form's circuit: Right runs from node а to node в,
// Left from в to а.
enum class Arrow : std::uint8_t { Right, Left };

enum class Style : std::uint8_t { Plain, Latex };

struct WorkedText {
    std::string plain;  // UTF-8
    std::string latex;  // a LaTeX fragment, UTF-8; its first line names the packages it needs
};

WorkedText worked(const Problem& problem, std::span<const Entry> rows, const Outcome& outcome,
                  std::string_view separator, Arrow arrow);

// A formula in letters, and with the values in place of the letters.
//   (r01 * E2 - r02 * E1) / (r01 + r02)  -> "(r01·E2 − r02·E1) / (r01 + r02)"
//                                           "\frac{r_{01} \cdot E_2 - r_{02} \cdot E_1}{r_{01} + r_{02}}"
std::string formulaText(const Fraction& f, Style style);
std::string formulaText(const Fraction& f, const Values& v, std::string_view separator, Style style);

}  // namespace ohm
