/*
 * Describes a form that finds phi as Unit10 does, but takes the current through r02 + r2 and
 * points the arrow the other way.
 */
#include "Unit11.h"

TForm11* Form11 = nullptr;

namespace {

using namespace ohm;
using namespace ohm::symbols;

constexpr Fraction kPhi = (r01 * E2 - (r02 + r2) * E1) / (r01 + r02 + r2);
// With E1 = 6, E2 = 3, r01 = 1, r02 = 2, r2 = 3, phi is -4.5 and this gives (-4.5 - 3) / 5 = -1.5.
// Unit10 gets +1.5 from the same values, since the sign is counted along the arrow; this formula
// and .arrow must therefore change together.
constexpr Fraction kCurrent = (phi - E2) / (r02 + r2);

const LabelSpec kCurrentLabel{{376, 72}, sansFont(13, true)};

const SolverDesign kDesign{
    .number = 11,
    .caption = "Обобщеный закон Ома",
    .screen = {284, 7},
    .client = {750, 715},
    .findHeading = {16, 24},
    .findPicture = {16, 64, 113, 41},
    .givenHeading = {16, 120},
    .rowLeft = 16,
    .sourceTops = {144, 184, 224, 264},
    .externals = {{External::r2, 304}},
    .solveButton = {16, 360, 153, 49},
    .printButton = {16, 424, 153, 49},
    .solutionHeading = {376, 0},
    .circuit = {200, 0, 441, 233},
    .solution = {200, 216, 577, 505},
    .phiEquals = {496, 616},
    .phiResult = {512, 616},
    .currentEquals = {376, 672},
    .currentResult = {392, 672},
    .resultFont = sansFont(24, true),
    .circuitCurrent = kCurrentLabel,
    .formulas = {kPhi, kCurrent},
    .arrow = Arrow::Left,
};

}  // namespace

TForm11::TForm11() : SolverForm(kDesign) {}
