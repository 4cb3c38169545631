#pragma once
// The sixteen circuits of the solver forms, as the solve needs them: each
// form's formulas, external resistors, source labels and current arrow.
// The windows' table (forms/Designs.cpp) adds where everything stands.
//
//   problem(17).formulas.phi -> ((r01 + r1)·E2 − (r02 + r2)·E1) / (r01 + r02 + r1 + r2)
//   problem(9).arrow         -> Arrow::Left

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
