/*
 * Uses the phi of Unit17 but reads the current on the E2 side, so its sign follows an arrow to the
 * left.
 */
#include "Unit18.h"

TForm18* Form18 = nullptr;

namespace {

using namespace ohm;
using namespace ohm::symbols;

// E1 = 4, E2 = 8, r01 = 1, r1 = 3, r02 = r2 = 1 give (32 - 8) / 6 = 4.
constexpr Fraction kPhi = ((r01 + r1) * E2 - (r02 + r2) * E1) / (r01 + r02 + r1 + r2);
// E2 is subtracted here, where Unit20 adds it, because kPhi has E2 with a plus sign: (4 - 8) / 2 =
// -2. With both sources positive the current is negative, so it runs against the arrow.
constexpr Fraction kCurrent = (phi - E2) / (r02 + r2);

const LabelSpec kCurrentLabel{{528, 88}, sansFont(13, true)};

const SolverDesign kDesign{
    .number = 18,
    .caption = "Обобщеный Закон Ома",
    .screen = {335, 3},
    .client = {814, 710},
    .findHeading = {16, 16},
    .findPicture = {16, 48, 113, 41},
    .givenHeading = {16, 104},
    .rowLeft = 8,
    .sourceTops = {136, 176, 216, 256},
    .externals = {{External::r1, 296}, {External::r2, 336}},
    .solveButton = {8, 384, 177, 49},
    .printButton = {8, 448, 177, 49},
    .solutionHeading = {448, 0},
    .circuit = {136, 0, 633, 249},
    .solution = {192, 232, 633, 489},
    .phiEquals = {488, 616},
    .phiResult = {504, 616},
    .currentEquals = {344, 664},
    .currentResult = {360, 664},
    .resultFont = sansFont(24, true),
    .circuitCurrent = kCurrentLabel,
    .formulas = {kPhi, kCurrent},
    .arrow = Arrow::Left,
};

}  // namespace

TForm18::TForm18() : SolverForm(kDesign) {}
