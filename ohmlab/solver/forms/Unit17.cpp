#include "Unit17.h"

TForm17* Form17 = nullptr;

namespace {

using namespace ohm;

// φ1 − φ2 = ((r01 + r1)·E2 − (r02 + r2)·E1) / (r01 + r02 + r1 + r2),  I = (φ1 − φ2 + E1) / (r01 + r1)
Quotient phi(const Givens& g) {
    return {(g.r01 + g.R5) * g.E2 - (g.r02 + g.R6) * g.E1, g.r01 + g.r02 + g.R5 + g.R6};
}
Quotient current(const Givens& g, Extended phi) { return {phi + g.E1, g.r01 + g.R5}; }

const LabelSpec kCurrent{{448, 104}, sansFont(13, true)};

const SolverDesign kDesign{
    .number = 17,
    .caption = "Обобщеный Закон Ома",
    .screen = {263, 4},
    .client = {817, 724},
    .findHeading = {16, 16},
    .findPicture = {8, 40, 113, 41},
    .givenHeading = {8, 96},
    .rowLeft = 8,
    .rowTops = {120, 160, 200, 240, 288, 336},
    .rowCount = 6,
    .button1 = {8, 384, 185, 49},
    .button2 = {8, 440, 185, 49},
    .row5Symbol = "sym_r1",
    .row6Symbol = "sym_r2",
    .solutionHeading = {360, 0},
    .circuit = {200, 16, 417, 249},
    .solution = {208, 224, 609, 529},
    .label8 = {488, 632},
    .label10 = {504, 632},
    .label9 = {344, 688},
    .label11 = {360, 688},
    .resultFont = sansFont(24, true),
    .currentLabelName = "Label14",
    .currentLabel = kCurrent,
    .phi = phi,
    .current = current,
};

}  // namespace

TForm17::TForm17() : SolverForm(kDesign) {}
