#pragma once
// What the worked window shows of one calculation (ui/worked.h): the typeset
// solution, and above it the delta and the star with their resistances
// written at their sides, the given ones at the delta's, the found ones at
// the star's, as the window writes them. After a failed calculation the bare
// pictures.
//
//   solutionView({"3", "2", "1"}, calculate({"3", "2", "1"}, ","), ",")
//     figures: delta with «R1 = 3» under r1, «R2 = 2» over r2, «R3 = 1» over r3;
//              star with «Ra = 0,33», «Rb = 0,5», «Rc = 1» over ra, rb, rc

#include <array>
#include <string>

#include "calc/Calculation.h"
#include "calc/Worked.h"
#include "ui/worked.h"

namespace star {

// In Style::Pictures the resistances are named as the pictures name them (r1, ra).
ui::WorkedText solutionView(const std::array<std::string, 3>& typed, const Calculation& c, const std::string& separator,
                            Style style = Style::Window);

}  // namespace star
