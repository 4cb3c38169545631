/*
 * Sets up a form with the same phi as Unit12 but with the current taken through r02 alone, along
 * an arrow to the left.
 */
#include "Unit13.h"

TForm13* Form13 = nullptr;

namespace {

using namespace ohm;
using namespace ohm::symbols;

// For E1 = 4, E2 = 10, r01 = 1, r1 = 2, r02 = 3 this is (-30 - 12) / 6 = -7.
constexpr Fraction kPhi = (-(r01 + r1) * E2 - r02 * E1) / (r01 + r02 + r1);
// Continues with (-7 + 10) / 3 = 1, which is (E2 - E1) over the whole resistance. It is positive
// when E2 is the larger source, the opposite of Unit12. A zero r02 leaves this step without a
// divisor.
constexpr Fraction kCurrent = (phi + E2) / r02;

const LabelSpec kCurrentLabel{{432, 96}, sansFont(13, true)};

const SolverDesign kDesign{
    .number = 13,
    .caption = "Обобщеный Закон Ома",
    .screen = {318, 7},
    .client = {691, 722},
    .findHeading = {8, 40},
    .findPicture = {16, 80, 113, 41},
    .givenHeading = {8, 136},
    .rowLeft = 8,
    .sourceTops = {176, 216, 256, 296},
    .externals = {{External::r1, 336}},
    .solveButton = {8, 392, 169, 49},
    .printButton = {8, 448, 169, 49},
    .solutionHeading = {344, 0},
    .circuit = {200, 0, 433, 249},
    .solution = {184, 240, 505, 489},
    .phiEquals = {456, 632},
    .phiResult = {480, 632},
    .currentEquals = {336, 688},
    .currentResult = {360, 688},
    .resultFont = sansFont(24, true),
    .circuitCurrent = kCurrentLabel,
    .formulas = {kPhi, kCurrent},
    .arrow = Arrow::Left,
};

}  // namespace

TForm13::TForm13() : SolverForm(kDesign) {}
