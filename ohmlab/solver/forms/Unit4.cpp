/*
 * Shares the phi of Unit3 but reads the current through r02 along an arrow to the left, again with
 * no external resistors.
 */
#include "Unit4.h"

TForm4* Form4 = nullptr;

namespace {

using namespace ohm;
using namespace ohm::symbols;

constexpr Fraction kPhi = (r01 * E2 - r02 * E1) / (r01 + r02);
// E1 = 1, E2 = 5, r01 = 2, r02 = 1 give phi = (10 - 1) / 3 = 3 and a current of (3 - 5) / 1 = -2,
// where Unit3 would give +2.
constexpr Fraction kCurrent = (phi - E2) / r02;

const LabelSpec kCurrentLabel{{456, 88}, sansFont(11)};
const LabelSpec kUpper{{411, 24}, sansFont(13)};
const LabelSpec kLower{{416, 208}, sansFont(13)};

// The labels stay above this constant because objects in one file are initialised from top to
// bottom and their values are read here.
const SolverDesign kDesign{
    .number = 4,
    .caption = "Обощеный закон Ома",
    .screen = {420, 4},
    .client = {626, 714},
    .findHeading = {16, 72},
    .findPicture = {88, 64, 113, 41},
    .givenHeading = {16, 152},
    .rowLeft = 16,
    .sourceTops = {176, 216, 256, 296},
    .externals = {},
    .solveButton = {8, 376, 185, 49},
    .printButton = {8, 440, 185, 49},
    .solutionHeading = {344, 0},
    .circuit = {216, 0, 385, 265},
    .solution = {216, 224, 417, 489},
    .phiEquals = {448, 616},
    .phiResult = {464, 616},
    .currentEquals = {368, 664},
    .currentResult = {384, 664},
    .resultFont = sansFont(20),
    .circuitCurrent = kCurrentLabel,
    .overlays = SourceOverlays{kUpper, kLower},
    .formulas = {kPhi, kCurrent},
    .arrow = Arrow::Left,
};

}  // namespace

TForm4::TForm4() : SolverForm(kDesign) {}
