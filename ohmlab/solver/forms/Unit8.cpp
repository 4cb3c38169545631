/*
 * Supplies a five-given circuit, two sources plus the resistor r1, as formulas and a layout table
 * passed to SolverForm.
 */
#include "Unit8.h"

TForm8* Form8 = nullptr;

namespace {

using namespace ohm;
using namespace ohm::symbols;

// r1 is in series with r01, so the two appear only as the sum r01 + r1. With E1 = 10, r01 = 1, E2
// = 5, r02 = 1, r1 = 3 this is (4 * 5 - 10) / 5 = 2.
constexpr Fraction kPhi = ((r01 + r1) * E2 - r02 * E1) / (r01 + r02 + r1);
constexpr Fraction kCurrent = (phi + E1) / (r01 + r1);

const LabelSpec kCurrentLabel{{376, 64}, sansFont(13, true)};

// The r1 row at 336 continues the 40-pixel step of the source rows after 296, and the buttons
// start below it.
const SolverDesign kDesign{
    .number = 8,
    .caption = "Обобщеный закон Ома",
    .screen = {362, 11},
    .client = {717, 721},
    .findHeading = {8, 48},
    .findPicture = {24, 96, 113, 41},
    .givenHeading = {8, 152},
    .rowLeft = 8,
    .sourceTops = {176, 216, 256, 296},
    .externals = {{External::r1, 336}},
    .solveButton = {8, 384, 169, 49},
    .printButton = {8, 456, 169, 49},
    .solutionHeading = {368, 0},
    .circuit = {192, -8, 449, 241},
    .solution = {192, 240, 529, 489},
    .phiEquals = {456, 624},
    .phiResult = {480, 624},
    .currentEquals = {336, 672},
    .currentResult = {360, 672},
    .resultFont = sansFont(24, true),
    .circuitCurrent = kCurrentLabel,
    .formulas = {kPhi, kCurrent},
    .arrow = Arrow::Right,
};

}  // namespace

TForm8::TForm8() : SolverForm(kDesign) {}
