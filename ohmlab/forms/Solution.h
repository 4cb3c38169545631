#pragma once
// What the worked window shows of one solve (ui/worked.h): the typeset
// solution, and above it the form's circuit with the true current drawn
// beside the design's arrow, |I| under it, and a caption saying whether the
// two agree.
//
//   solutionView(problem(9), rows, outcome, notation)   // I = -2,5 A
//     figure: circuit9, a blue arrow 20 px under the arrow I pointing right
//             (the design's points left), «|I| = 2,5 А» under it
//     caption: «Синяя стрелка под стрелкой I — истинное направление тока.
//               Выбранное направление тока не соответствует истинному.»
// With I = 0 no arrow, and the caption is the solution's conclusion; after a
// failed solve, the bare circuit and no caption.

#include <QLineF>
#include <span>

#include "solve/Solve.h"
#include "ui/worked.h"

namespace ohm {

// Where the design's arrow I stands in a circuit picture (pictures/src:
// "arrow x", "arrow y", the default length), in the picture's units, from
// its tail to its head; and the true current's arrow drawn beside it.
QLineF designArrow(const Problem& problem);
QLineF trueArrow(const Problem& problem, float current);

ui::WorkedText solutionView(const Problem& problem, std::span<const Entry> rows, const Outcome& outcome,
                            const Notation& notation);

}  // namespace ohm
