/*
 * Takes the phi of Unit19 and reads the current through r02 + r2, with the arrow to the left.
 */
#include "Unit20.h"

// The constructor does not set this pointer, so it stays null until the code that creates the form
// assigns it.
TForm20* Form20 = nullptr;

namespace {

using namespace ohm;
using namespace ohm::symbols;

constexpr Fraction kPhi = (-(r01 + r1) * E2 - (r02 + r2) * E1) / (r01 + r02 + r1 + r2);
// E1 = 3, E2 = 9, r01 = r1 = 1, r02 = r2 = 2 give phi = (-18 - 12) / 6 = -5 and a current of (-5 +
// 9) / 4 = 1. Swapping the two source values turns it into -1.
constexpr Fraction kCurrent = (phi + E2) / (r02 + r2);

const LabelSpec kCurrentLabel{{528, 104}, sansFont(13, true)};

const SolverDesign kDesign{
    .number = 20,
    .caption = "Обобщеный Закон Ома",
    .screen = {280, 2},
    .client = {772, 721},
    .findHeading = {8, 8},
    .findPicture = {16, 40, 113, 41},
    .givenHeading = {16, 104},
    .rowLeft = 16,
    .sourceTops = {144, 184, 224, 264},
    .externals = {{External::r1, 304}, {External::r2, 344}},
    .solveButton = {16, 392, 177, 49},
    .printButton = {16, 456, 177, 49},
    .solutionHeading = {384, 0},
    .circuit = {200, 8, 537, 265},
    .solution = {200, 240, 577, 489},
    .phiEquals = {472, 632},
    .phiResult = {488, 632},
    .currentEquals = {328, 688},
    .currentResult = {344, 688},
    .resultFont = sansFont(24, true),
    .circuitCurrent = kCurrentLabel,
    .formulas = {kPhi, kCurrent},
    .arrow = Arrow::Left,
};

}  // namespace

TForm20::TForm20() : SolverForm(kDesign) {}
