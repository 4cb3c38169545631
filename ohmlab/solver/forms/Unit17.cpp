/*
 * Configures a form with two external resistors, where r1 always goes with r01 and r2 with r02 in
 * both formulas.
 */
#include "Unit17.h"

TForm17* Form17 = nullptr;

namespace {

using namespace ohm;
using namespace ohm::symbols;

// E1 = 10, E2 = 5, r01 = r1 = r02 = 1, r2 = 2 give (10 - 30) / 5 = -4. The result is zero when
// (r01 + r1) * E2 equals (r02 + r2) * E1.
constexpr Fraction kPhi = ((r01 + r1) * E2 - (r02 + r2) * E1) / (r01 + r02 + r1 + r2);
// Then (-4 + 10) / 2 = 3, which matches (E1 + E2) over all four resistances, 15 / 5.
constexpr Fraction kCurrent = (phi + E1) / (r01 + r1);

const LabelSpec kCurrentLabel{{448, 104}, sansFont(13, true)};

const SolverDesign kDesign{
    .number = 17,
    .caption = "Обобщеный Закон Ома",
    .screen = {263, 4},
    .client = {817, 724},
    .findHeading = {16, 16},
    .findPicture = {8, 40, 113, 41},
    .givenHeading = {8, 96},
    .rowLeft = 8,
    .sourceTops = {120, 160, 200, 240},
    .externals = {{External::r1, 288}, {External::r2, 336}},
    .solveButton = {8, 384, 185, 49},
    .printButton = {8, 440, 185, 49},
    .solutionHeading = {360, 0},
    .circuit = {200, 16, 417, 249},
    .solution = {208, 224, 609, 529},
    .phiEquals = {488, 632},
    .phiResult = {504, 632},
    .currentEquals = {344, 688},
    .currentResult = {360, 688},
    .resultFont = sansFont(24, true),
    .circuitCurrent = kCurrentLabel,
    .formulas = {kPhi, kCurrent},
    .arrow = Arrow::Right,
};

}  // namespace

TForm17::TForm17() : SolverForm(kDesign) {}
