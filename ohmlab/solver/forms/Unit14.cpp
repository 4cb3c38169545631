/*
 * Gives SolverForm the positions and formulas of a form in which r2 adds to r02 and the current is
 * read through r01.
 */
#include "Unit14.h"

TForm14* Form14 = nullptr;

namespace {

using namespace ohm;
using namespace ohm::symbols;

// Each source is weighted by the resistance on the other source's side: E1 = 9, E2 = 3, r01 = 2,
// r02 = 1, r2 = 3 give (-36 - 6) / 6 = -7.
constexpr Fraction kPhi = (-(r02 + r2) * E1 - r01 * E2) / (r01 + r02 + r2);
// Then (-7 + 9) / 2 = 1.
constexpr Fraction kCurrent = (phi + E1) / r01;

const LabelSpec kCurrentLabel{{328, 64}, sansFont(13, true)};

// The coordinates are fixed numbers, so another input row means moving the buttons by hand. The r2
// row is 48 below the last source row, while the source rows are 40 apart.
const SolverDesign kDesign{
    .number = 14,
    .caption = "Обобщеный Закон Ома",
    .screen = {306, 24},
    .client = {767, 691},
    .findHeading = {8, 24},
    .findPicture = {8, 64, 113, 41},
    .givenHeading = {8, 128},
    .rowLeft = 8,
    .sourceTops = {168, 208, 248, 288},
    .externals = {{External::r2, 336}},
    .solveButton = {16, 400, 161, 65},
    .printButton = {16, 480, 161, 57},
    .solutionHeading = {304, 0},
    .circuit = {200, 0, 297, 201},
    .solution = {200, 200, 545, 489},
    .phiEquals = {488, 592},
    .phiResult = {512, 592},
    .currentEquals = {360, 640},
    .currentResult = {392, 640},
    .resultFont = sansFont(24, true),
    .circuitCurrent = kCurrentLabel,
    .formulas = {kPhi, kCurrent},
    .arrow = Arrow::Right,
};

}  // namespace

TForm14::TForm14() : SolverForm(kDesign) {}
