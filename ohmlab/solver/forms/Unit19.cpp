#include "Unit19.h"

TForm19* Form19 = nullptr;

namespace {

using namespace ohm;

// φ1 − φ2 = (−(r01 + r1)·E2 − (r02 + r2)·E1) / (r01 + r02 + r1 + r2),  I = (φ1 − φ2 + E1) / (r01 + r1)
Quotient phi(const Givens& g) {
    return {-(g.r01 + g.R5) * g.E2 - (g.r02 + g.R6) * g.E1, g.r01 + g.r02 + g.R5 + g.R6};
}
Quotient current(const Givens& g, Extended phi) { return {phi + g.E1, g.r01 + g.R5}; }

const LabelSpec kCurrent{{496, 80}, sansFont(13, true)};

const SolverDesign kDesign{
    .number = 19,
    .caption = "Обобщеный Закон Ома",
    .screen = {333, 9},
    .client = {748, 711},
    .findHeading = {16, 16},
    .findPicture = {40, 56, 113, 41},
    .givenHeading = {16, 128},
    .rowLeft = 16,
    .rowTops = {168, 208, 248, 288, 328, 368},
    .rowCount = 6,
    .button1 = {8, 424, 185, 49},
    .button2 = {8, 488, 185, 49},
    .row5Symbol = "sym_r1",
    .row6Symbol = "sym_r2",
    .row4PictureShift = 8,
    .solutionHeading = {320, 0},
    .circuit = {200, 0, 497, 249},
    .solution = {208, 224, 545, 497},
    .label8 = {464, 624},
    .label10 = {480, 624},
    .label9 = {336, 680},
    .label11 = {352, 680},
    .resultFont = sansFont(24, true),
    .currentLabelName = "Label14",
    .currentLabel = kCurrent,
    .phi = phi,
    .current = current,
};

}  // namespace

TForm19::TForm19() : SolverForm(kDesign) {}
