#pragma once
// Hints for a problem, one step at a time, from the pieces of its worked
// solution (the formulas as data, written by text/worked.h):
//
//   const Notation n = designNotation(",");
//   hints(problem(3), solve(problem(3), {{"10", "В"}, {"1", "Ом"}, {"5", "В"}, {"1", "Ом"}}, n), n) ->
//     Уравнения двух ветвей (обобщённый закон Ома): I·r01 = (φ1 − φ2) + E1;  −I·r02 = (φ1 − φ2) − E2
//     Отсюда: φ1 − φ2 = (r01·E2 − r02·E1) / (r01 + r02)
//     Подставим числа: φ1 − φ2 = (1·5 − 1·10) / (1 + 1)
//     Получаем: φ1 − φ2 = -2,5 В
//     Отсюда: I = ((φ1 − φ2) + E1) / r01
//     Подставим числа: I = ((-2,5) + 10) / 1
//     Получаем: I = 7,5 А
//
// The branch the form's I formula does not use gives its equation through
// the twin circuit (solve/Circuits.h), whose arrow is the other way: −I on its left.

#include <string>
#include <string_view>
#include <vector>

#include "solve/Solve.h"

namespace ohm::practice {

// right: the form's own solve, finished.
std::vector<std::string> hints(const Problem& problem, const Outcome& right, const Notation& notation);

}  // namespace ohm::practice
