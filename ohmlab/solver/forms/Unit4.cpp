#include "Unit4.h"

TForm4* Form4 = nullptr;

namespace {

using namespace ohm;

// φ1 − φ2 = (r01·E2 − r02·E1) / (r01 + r02),  I = (φ1 − φ2 − E2) / r02
Quotient phi(const Givens& g) { return {g.r01 * g.E2 - g.r02 * g.E1, g.r01 + g.r02}; }
Quotient current(const Givens& g, Extended phi) { return {phi - g.E2, g.r02}; }

const LabelSpec kCurrent{{456, 88}, sansFont(11)};
const LabelSpec kUpper{{411, 24}, sansFont(13)};
const LabelSpec kLower{{416, 208}, sansFont(13)};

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
    .circuitCurrent = kCurrent,
    .overlays = SourceOverlays{kUpper, kLower},
    .formulas = {phi, current},
};

}  // namespace

TForm4::TForm4() : SolverForm(kDesign) {}
