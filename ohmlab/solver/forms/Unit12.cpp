/*
 * Pairs a form's layout with formulas in which r1 adds to r01, and passes both to SolverForm as
 * one constant design.
 */
#include "Unit12.h"

TForm12* Form12 = nullptr;

namespace {

using namespace ohm;
using namespace ohm::symbols;

// The leading minus negates the sum r01 + r1 before the product is taken, and does not reach the
// second term. E1 = 12, E2 = 5, r01 = 1, r1 = 4, r02 = 2 give (-25 - 24) / 7 = -7.
constexpr Fraction kPhi = (-(r01 + r1) * E2 - r02 * E1) / (r01 + r02 + r1);
// Reduces to (E1 - E2) / (r01 + r02 + r1), here (-7 + 12) / 5 = 1. Equal sources give zero, and a
// larger E2 makes it negative.
constexpr Fraction kCurrent = (phi + E1) / (r01 + r1);

const LabelSpec kCurrentLabel{{408, 88}, sansFont(13, true)};

const SolverDesign kDesign{
    .number = 12,
    .caption = "Обобщеный закон Ома",
    .screen = {350, 11},
    .client = {724, 710},
    .findHeading = {16, 40},
    .findPicture = {24, 72, 113, 41},
    .givenHeading = {16, 128},
    .rowLeft = 16,
    .sourceTops = {152, 192, 232, 272},
    .externals = {{External::r1, 312}},
    .solveButton = {16, 360, 177, 49},
    .printButton = {16, 416, 177, 49},
    .solutionHeading = {344, 0},
    .circuit = {216, 8, 361, 217},
    .solution = {208, 216, 513, 489},
    .phiEquals = {480, 616},
    .phiResult = {496, 616},
    .currentEquals = {360, 672},
    .currentResult = {376, 672},
    .resultFont = sansFont(24, true),
    .circuitCurrent = kCurrentLabel,
    .formulas = {kPhi, kCurrent},
    .arrow = Arrow::Right,
};

}  // namespace

TForm12::TForm12() : SolverForm(kDesign) {}
