/*
 * Supplies the r1 circuit of Form8 with the arrow turned round, again as two formulas and a layout
 * table for SolverForm.
 */
#include "Unit9.h"

TForm9* Form9 = nullptr;

namespace {

using namespace ohm;
using namespace ohm::symbols;

constexpr Fraction kPhi = ((r01 + r1) * E2 - r02 * E1) / (r01 + r02 + r1);
// Taken through the branch without r1, which therefore counts only by way of phi. For 10, 1, 5, 1
// and r1 = 3, phi is 2 and the current (2 - 5) / 1 = -3, where Form8 gets 3.
constexpr Fraction kCurrent = (phi - E2) / r02;

const LabelSpec kCurrentLabel{{144, 40}, sansFont(13, true)};

// Designated initializers must keep the order in which SolverDesign declares its fields, so a new
// entry can't go just anywhere.
const SolverDesign kDesign{
    .number = 9,
    .caption = "Обобщеный закон Ома",
    .screen = {269, 1},
    .client = {748, 713},
    .findHeading = {16, 32},
    .findPicture = {40, 72, 113, 41},
    .givenHeading = {16, 136},
    .rowLeft = 16,
    .sourceTops = {160, 200, 240, 280},
    .externals = {{External::r1, 320}},
    .solveButton = {8, 376, 177, 49},
    .printButton = {8, 456, 177, 49},
    .solutionHeading = {312, 0},
    .circuit = {192, 0, 489, 241},
    .solution = {200, 208, 553, 513},
    .phiEquals = {488, 624},
    .phiResult = {504, 624},
    .currentEquals = {368, 680},
    .currentResult = {384, 680},
    .resultFont = sansFont(24, true),
    .circuitCurrent = kCurrentLabel,
    .formulas = {kPhi, kCurrent},
    .arrow = Arrow::Left,
};

}  // namespace

TForm9::TForm9() : SolverForm(kDesign) {}
