/*
 * Combines the phi of Unit14 with a current read through r02 + r2, for an arrow to the left, in
 * one design given to SolverForm.
 */
#include "Unit15.h"

TForm15* Form15 = nullptr;

namespace {

using namespace ohm;
using namespace ohm::symbols;

constexpr Fraction kPhi = (-(r02 + r2) * E1 - r01 * E2) / (r01 + r02 + r2);
// E1 = 2, E2 = 8, r01 = 1, r02 = 2, r2 = 3 give phi = -18 / 6 = -3 and a current of (-3 + 8) / 5 =
// 1. The divisor must be the whole r02 + r2, because both carry this current; with r02 alone the
// result would be 2.5.
constexpr Fraction kCurrent = (phi + E2) / (r02 + r2);

const LabelSpec kCurrentLabel{{456, 96}, sansFont(13, true)};

const SolverDesign kDesign{
    .number = 15,
    .caption = "Обобщеный Закон Ома",
    .screen = {297, 2},
    .client = {761, 718},
    .findHeading = {8, 32},
    .findPicture = {8, 64, 113, 41},
    .givenHeading = {8, 136},
    .rowLeft = 8,
    .sourceTops = {168, 208, 248, 288},
    .externals = {{External::r2, 328, 8}},
    .solveButton = {8, 376, 177, 49},
    .printButton = {8, 432, 177, 49},
    .solutionHeading = {392, 0},
    .circuit = {200, 0, 497, 241},
    .solution = {200, 232, 513, 489},
    .phiEquals = {456, 624},
    .phiResult = {472, 624},
    .currentEquals = {336, 672},
    .currentResult = {352, 672},
    .resultFont = sansFont(24, true),
    .circuitCurrent = kCurrentLabel,
    .formulas = {kPhi, kCurrent},
    .arrow = Arrow::Left,
};

}  // namespace

TForm15::TForm15() : SolverForm(kDesign) {}
