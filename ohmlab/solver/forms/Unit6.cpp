/*
 * Supplies the parallel-source circuit with the arrow reversed: phi as in Form5, but the current
 * taken through the second source, both passed to SolverForm in one design table.
 */
#include "Unit6.h"

TForm6* Form6 = nullptr;

namespace {

using namespace ohm;
using namespace ohm::symbols;

constexpr Fraction kPhi = (-(r01 * E2) - r02 * E1) / (r01 + r02);
// The other branch with the opposite arrow, so the result is Form5's negated: 10, 1, 5, 1 give phi
// = -7.5 and (-7.5 + 5) / 1 = -2.5. A negative value means the current flows against the arrow.
constexpr Fraction kCurrent = (phi + E2) / r02;

const LabelSpec kCurrentLabel{{464, 88}, sansFont(13, true)};

const SolverDesign kDesign{
    .number = 6,
    .caption = "Обобщеный Закон Ома",
    .screen = {411, 7},
    .client = {633, 703},
    .findHeading = {8, 40},
    .findPicture = {40, 72, 113, 41},
    .givenHeading = {8, 128},
    .rowLeft = 8,
    .sourceTops = {152, 192, 232, 272},
    .externals = {},
    .solveButton = {8, 320, 193, 57},
    .printButton = {8, 392, 193, 57},
    .solutionHeading = {328, 0},
    .circuit = {200, 16, 449, 249},
    .solution = {200, 224, 433, 481},
    .phiEquals = {456, 608},
    .phiResult = {480, 608},
    .currentEquals = {360, 656},
    .currentResult = {384, 656},
    .resultFont = sansFont(24, true),
    .circuitCurrent = kCurrentLabel,
    .formulas = {kPhi, kCurrent},
    .arrow = Arrow::Left,
};

}  // namespace

TForm6::TForm6() : SolverForm(kDesign) {}
