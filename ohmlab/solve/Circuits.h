#pragma once
// The sixteen circuits of the solver forms, as the solve needs them: each
// form's formulas, external resistors, source labels and current arrow.
// The windows' table (forms/Designs.cpp) adds where everything stands.
//
//   problem(17).formulas.phi -> ((r01 + r1)·E2 − (r02 + r2)·E1) / (r01 + r02 + r1 + r2)
//   problem(9).arrow         -> Arrow::Left

#include <span>

#include "solve/Solve.h"

namespace ohm {

// In the order of the forms: 3, 4, 5, 6, 8 … 15, 17 … 20.
std::span<const Problem> problems();

// The circuit of Form`form`; throws std::out_of_range for a form without one.
const Problem& problem(int form);

}  // namespace ohm
