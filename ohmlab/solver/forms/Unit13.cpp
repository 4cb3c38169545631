#include "Unit13.h"

TForm13* Form13 = nullptr;

namespace {

using namespace ohm;

// φ1 − φ2 = (−(r01 + r1)·E2 − r02·E1) / (r01 + r02 + r1),  I = (φ1 − φ2 + E2) / r02
Quotient phi(const Givens& g) { return {-(g.r01 + g.R5) * g.E2 - g.r02 * g.E1, g.r01 + g.r02 + g.R5}; }
Quotient current(const Givens& g, Extended phi) { return {phi + g.E2, g.r02}; }

const LabelSpec kCurrent{{432, 96}, sansFont(13, true)};

const SolverDesign kDesign{
    .number = 13,
    .caption = "Обобщеный Закон Ома",
    .screen = {318, 7},
    .client = {691, 722},
    .findHeading = {8, 40},
    .findPicture = {16, 80, 113, 41},
    .givenHeading = {8, 136},
    .rowLeft = 8,
    .rowTops = {176, 216, 256, 296, 336, 0},
    .rowCount = 5,
    .button1 = {8, 392, 169, 49},
    .button2 = {8, 448, 169, 49},
    .row5Symbol = "sym_r1",
    .solutionHeading = {344, 0},
    .circuit = {200, 0, 433, 249},
    .solution = {184, 240, 505, 489},
    .label8 = {456, 632},
    .label10 = {480, 632},
    .label9 = {336, 688},
    .label11 = {360, 688},
    .resultFont = sansFont(24, true),
    .currentLabelName = "Label13",
    .currentLabel = kCurrent,
    .phi = phi,
    .current = current,
};

}  // namespace

TForm13::TForm13() : SolverForm(kDesign) {}
