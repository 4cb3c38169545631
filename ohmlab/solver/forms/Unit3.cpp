/*
 * Describes a form with no external resistors, whose formulas use just the sources and r01 and
 * r02, and which adds two overlay labels to the circuit.
 */
#include "Unit3.h"

TForm3* Form3 = nullptr;

namespace {

using namespace ohm;
using namespace ohm::symbols;

// The worked solution prints these steps in this order, so an equal but rearranged expression
// would change the text the student sees. E1 = 4, E2 = 2, r01 = 1, r02 = 2 give (2 - 8) / 3 = -2.
constexpr Fraction kPhi = (r01 * E2 - r02 * E1) / (r01 + r02);
// Then (-2 + 4) / 1 = 2, which is (E1 + E2) / (r01 + r02).
constexpr Fraction kCurrent = (phi + E1) / r01;

const LabelSpec kCurrentLabel{{448, 80}, sansFont(11), false};
const LabelSpec kUpper{{419, 24}, sansFont(11), false};
const LabelSpec kLower{{416, 200}, sansFont(11), false};

const SolverDesign kDesign{
    .number = 3,
    .caption = "Обощеный Закон Ома",
    .screen = {384, 5},
    .client = {656, 718},
    .background = ui::SystemColor::BtnHighlight,
    .findHeading = {16, 88},
    .findPicture = {88, 80, 113, 41},
    .givenHeading = {16, 144},
    .rowLeft = 16,
    .sourceTops = {168, 208, 248, 288},
    .externals = {},
    .editWidth = 57,
    .solveButton = {16, 352, 193, 57},
    .printButton = {16, 424, 193, 49},
    .solutionHeading = {368, 0},
    .circuit = {200, 8, 393, 233},
    .solution = {224, 216, 481, 505},
    .phiEquals = {448, 624},
    .phiResult = {464, 624},
    .currentEquals = {368, 672},
    .currentResult = {384, 680},
    .resultFont = sansFont(20),
    .circuitCurrent = kCurrentLabel,
    .overlays = SourceOverlays{kUpper, kLower},
    .formulas = {kPhi, kCurrent},
    .arrow = Arrow::Right,
};

}  // namespace

TForm3::TForm3() : SolverForm(kDesign) {}
