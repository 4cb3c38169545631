#include "Unit20.h"

TForm20* Form20 = nullptr;

namespace {

using namespace ohm;

// φ1 − φ2 = (−(r01 + r1)·E2 − (r02 + r2)·E1) / (r01 + r02 + r1 + r2),  I = (φ1 − φ2 + E2) / (r02 + r2)
Quotient phi(const Givens& g) {
    return {-(g.r01 + g.R5) * g.E2 - (g.r02 + g.R6) * g.E1, g.r01 + g.r02 + g.R5 + g.R6};
}
Quotient current(const Givens& g, Extended phi) { return {phi + g.E2, g.r02 + g.R6}; }

const LabelSpec kCurrent{{528, 104}, sansFont(13, true)};

const SolverDesign kDesign{
    .number = 20,
    .caption = "Обобщеный Закон Ома",
    .screen = {280, 2},
    .client = {772, 721},
    .findHeading = {8, 8},
    .findPicture = {16, 40, 113, 41},
    .givenHeading = {16, 104},
    .rowLeft = 16,
    .rowTops = {144, 184, 224, 264, 304, 344},
    .rowCount = 6,
    .button1 = {16, 392, 177, 49},
    .button2 = {16, 456, 177, 49},
    .row5Symbol = "sym_r1",
    .row6Symbol = "sym_r2",
    .solutionHeading = {384, 0},
    .circuit = {200, 8, 537, 265},
    .solution = {200, 240, 577, 489},
    .label8 = {472, 632},
    .label10 = {488, 632},
    .label9 = {328, 688},
    .label11 = {344, 688},
    .resultFont = sansFont(24, true),
    .currentLabelName = "Label14",
    .currentLabel = kCurrent,
    .phi = phi,
    .current = current,
};

}  // namespace

TForm20::TForm20() : SolverForm(kDesign) {}
