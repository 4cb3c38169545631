/*
 * Defines a form with two external resistors and opposing sources, and is the one design here that
 * replaces the r02 picture.
 */
#include "Unit19.h"

TForm19* Form19 = nullptr;

namespace {

using namespace ohm;
using namespace ohm::symbols;

// E1 = 12, E2 = 4 and all four resistances 1 give (-8 - 24) / 4 = -8. With positive sources and
// resistances phi is below zero.
constexpr Fraction kPhi = (-(r01 + r1) * E2 - (r02 + r2) * E1) / (r01 + r02 + r1 + r2);
// Then (-8 + 12) / 2 = 2, or (E1 - E2) over the whole resistance.
constexpr Fraction kCurrent = (phi + E1) / (r01 + r1);

const LabelSpec kCurrentLabel{{496, 80}, sansFont(13, true)};

// Designated initialisers must keep the order in which SolverDesign declares its members, so the
// two r02Art entries cannot be moved freely.
const SolverDesign kDesign{
    .number = 19,
    .caption = "Обобщеный Закон Ома",
    .screen = {333, 9},
    .client = {748, 711},
    .findHeading = {16, 16},
    .findPicture = {40, 56, 113, 41},
    .givenHeading = {16, 128},
    .rowLeft = 16,
    .sourceTops = {168, 208, 248, 288},
    .externals = {{External::r1, 328}, {External::r2, 368}},
    .r02Art = "sym_r02_wide",
    .r02ArtExtraLeft = 8,
    .solveButton = {8, 424, 185, 49},
    .printButton = {8, 488, 185, 49},
    .solutionHeading = {320, 0},
    .circuit = {200, 0, 497, 249},
    .solution = {208, 224, 545, 497},
    .phiEquals = {464, 624},
    .phiResult = {480, 624},
    .currentEquals = {336, 680},
    .currentResult = {352, 680},
    .resultFont = sansFont(24, true),
    .circuitCurrent = kCurrentLabel,
    .formulas = {kPhi, kCurrent},
    .arrow = Arrow::Right,
};

}  // namespace

TForm19::TForm19() : SolverForm(kDesign) {}
