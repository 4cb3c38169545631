#pragma once
// The sixteen circuits of the solver forms, as the solve needs them: each
// form's formulas, external resistors, source labels and current arrow.
// The windows' table (forms/Designs.cpp) adds where everything stands.
//
//   problem(17).formulas.phi -> ((r01 + r1)·E2 − (r02 + r2)·E1) / (r01 + r02 + r1 + r2)
//   problem(9).arrow         -> Arrow::Left

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "solve/Solve.h"

namespace ohm {

// In the order of the forms: 3, 4, 5, 6, 8 … 15, 17 … 20.
std::span<const Problem> problems();

// The circuit of Form`form`; throws std::out_of_range for a form without one.
const Problem& problem(int form);

// The circuit with the same φ1 − φ2 whose I comes through the other branch,
// and whose arrow points the other way (Form3 <-> Form4 …).
const Problem& twin(const Problem& problem);

// One branch's equation by the generalized Ohm's law, solved for the
// current: I·(r01 + r1) = (φ1 − φ2) + E1 is {false, ((φ1 − φ2) + E1) / (r01 + r1)};
// against: the circuit's arrow runs through the branch the other way (−I).
struct Branch {
    bool against;
    Fraction current;
};
// The upper branch (E1) first:
//   branches(problem(8)) -> I·(r01 + r1) = (φ1 − φ2) + E1,  −I·r02 = (φ1 − φ2) − E2
std::array<Branch, 2> branches(const Problem& problem);

// The menus' families: the forms whose circuits have `externals` external
// resistors (0, 1 or 2), in order.
//   family(1) -> 8 … 15,  familyRange(1) -> "8–15"
std::vector<int> family(int externals);
// A family's forms as the texts name them: its first and last, which the
// forms between follow without a gap (tst_sequence checks it).
std::string familyRange(int externals);

// In the interface's words (text::tr): "без резисторов (3–6)", a family as a
// worksheet's choice of forms lists it; and what is said of a forms list's
// part that is no form: "«7» — не форма …: есть формы 3–6, 8–15 и 17–20, …".
std::string familyChoice(int externals);
std::string notAForm(std::string_view part);

}  // namespace ohm
