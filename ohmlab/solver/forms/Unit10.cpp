/*
 * Supplies the fixed layout and the two formulas of one solver form, and the constructor only
 * hands them to SolverForm.
 */
#include "Unit10.h"

TForm10* Form10 = nullptr;

namespace {

using namespace ohm;
using namespace ohm::symbols;

// With E1 = 6, E2 = 3, r01 = 1, r02 = 2, r2 = 3 this gives (3 - 30) / 6 = -4.5.
constexpr Fraction kPhi = (r01 * E2 - (r02 + r2) * E1) / (r01 + r02 + r2);
// Needs the result of kPhi: (-4.5 + 6) / 1 = 1.5, the same as (E1 + E2) / (r01 + r02 + r2). Here
// r01 divides alone, so r01 = 0 leaves no current even when the sum in kPhi is nonzero.
constexpr Fraction kCurrent = (phi + E1) / r01;

const LabelSpec kCurrentLabel{{408, 64}, sansFont(13, true)};

const SolverDesign kDesign{
    .number = 10,
    .caption = "Обобщеный Закон Ома",
    .screen = {259, 7},
    .client = {718, 716},
    .findHeading = {8, 24},
    .findPicture = {16, 56, 113, 41},
    .givenHeading = {8, 112},
    .rowLeft = 8,
    .sourceTops = {144, 184, 224, 264},
    .externals = {{External::r2, 304, 8}},
    .solveButton = {8, 352, 177, 57},
    .printButton = {8, 416, 177, 49},
    .solutionHeading = {384, 0},
    .circuit = {208, 0, 457, 233},
    .solution = {200, 216, 521, 505},
    .phiEquals = {472, 624},
    .phiResult = {488, 624},
    .currentEquals = {360, 672},
    .currentResult = {376, 672},
    .resultFont = sansFont(24, true),
    .circuitCurrent = kCurrentLabel,
    .formulas = {kPhi, kCurrent},
    .arrow = Arrow::Right,
};

}  // namespace

TForm10::TForm10() : SolverForm(kDesign) {}
