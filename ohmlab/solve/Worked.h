#pragma once
// The worked solution of one solve, as a student writes it in a notebook:
// the givens as typed (and scaled), the two branches' equations, each
// formula in letters, then with the
// stored numbers in place of the letters, then the text the form shows; the
// verdict and the true direction of the current; or the step that failed and
// why. Plain UTF-8 text and the same as LaTeX (text/worked.h writes both).
//
//   const Notation n = designNotation(",");
//   worked(problem(3), rows, solve(problem(3), rows, n), n).plain:
//     Дано:
//     E1 = 5 кВ = 5000 В
//     ...
//     Уравнения двух ветвей (обобщённый закон Ома):
//     I·r01 = (φ1 − φ2) + E1
//     −I·r02 = (φ1 − φ2) − E2
//
//     φ1 − φ2 = (r01·E2 − r02·E1) / (r01 + r02)
//             = (1·1 − 1·5000) / (1 + 1)
//             = -2499,5B
//
// The expression with numbers keeps the formula's order of operations (the
// solve evaluates the very same steps), negative numbers in parentheses, so
// it can be retraced on a calculator.

#include <span>
#include <utility>
#include <string>
#include <string_view>

#include "solve/Circuits.h"
#include "solve/Solve.h"
#include "text/worked.h"

namespace ohm {

struct WorkedText {
    std::string plain;  // UTF-8
    std::string latex;  // a LaTeX fragment, UTF-8, its first line naming the packages it needs
};

WorkedText worked(const Problem& problem, std::span<const Entry> rows, const Outcome& outcome,
                  const Notation& notation);
// The same solution as its blocks, for a typesetter (the worksheets' key);
// worked() writes these very blocks.
text::Worked workedBlocks(const Problem& problem, std::span<const Entry> rows, const Outcome& outcome,
                          const Notation& notation);

// A formula's letters, and the values in their place:
//   letter(Symbol::r01)          -> r01 / r_{01}
//   numberLeaf(values, ",")      -> each symbol's stored value, negative ones in parentheses
text::Math letter(Symbol s);
// A branch's equation as written, its two sides: I·(r01 + r1) and (φ1 − φ2) + E1.
std::pair<text::Math, text::Math> branchEquation(const Branch& branch);
text::Leaf letters();
text::Leaf numbers(const Values& values, std::string_view separator);

}  // namespace ohm
