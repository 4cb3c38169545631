/*
 * Supplies the circuit with two parallel sources and no outside resistor: two formulas and a
 * layout table, which the constructor hands to SolverForm. It adds no behaviour of its own.
 */
#include "Unit5.h"

TForm5* Form5 = nullptr;

namespace {

using namespace ohm;
using namespace ohm::symbols;

constexpr Fraction kPhi = (-(r01 * E2) - r02 * E1) / (r01 + r02);
// Reads phi, so kPhi has to be worked out first. With E1 = 10, r01 = 1, E2 = 5, r02 = 1, phi is
// (-5 - 10) / 2 = -7.5 and the current is (-7.5 + 10) / 1 = 2.5.
constexpr Fraction kCurrent = (phi + E1) / r01;

const LabelSpec kCurrentLabel{{403, 80}, sansFont(11)};
const LabelSpec kUpper{{376, 24}, sansFont(13)};
const LabelSpec kLower{{379, 200}, sansFont(13)};

const SolverDesign kDesign{
    .number = 5,
    .caption = "Обощеный Закон Ома",
    .screen = {427, 12},
    .client = {582, 708},
    .findHeading = {24, 32},
    .findPicture = {24, 64, 113, 41},
    .givenHeading = {16, 128},
    .rowLeft = 16,
    .sourceTops = {152, 192, 232, 272},
    .externals = {},
    .solveButton = {8, 328, 177, 49},
    .printButton = {8, 392, 177, 49},
    .solutionHeading = {320, 0},
    .circuit = {168, 0, 385, 249},
    .solution = {192, 216, 385, 497},
    .phiEquals = {424, 616},
    .phiResult = {440, 616},
    .currentEquals = {344, 664},
    .currentResult = {360, 664},
    .resultFont = sansFont(20),
    .circuitCurrent = kCurrentLabel,
    .overlays = SourceOverlays{kUpper, kLower},
    .formulas = {kPhi, kCurrent},
    .arrow = Arrow::Right,
};

}  // namespace

TForm5::TForm5() : SolverForm(kDesign) {}
