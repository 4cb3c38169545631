#include "Unit8.h"

TForm8* Form8 = nullptr;

namespace {

using namespace ohm;

// φ1 − φ2 = ((r01 + r1)·E2 − r02·E1) / (r01 + r02 + r1),  I = (φ1 − φ2 + E1) / (r01 + r1)
Quotient phi(const Givens& g) { return {(g.r01 + g.R5) * g.E2 - g.r02 * g.E1, g.r01 + g.r02 + g.R5}; }
Quotient current(const Givens& g, Extended phi) { return {phi + g.E1, g.r01 + g.R5}; }

const LabelSpec kCurrent{{376, 64}, sansFont(13, true)};

const SolverDesign kDesign{
    .number = 8,
    .caption = "Обобщеный закон Ома",
    .screen = {362, 11},
    .client = {717, 721},
    .findHeading = {8, 48},
    .findPicture = {24, 96, 113, 41},
    .givenHeading = {8, 152},
    .rowLeft = 8,
    .rowTops = {176, 216, 256, 296, 336, 0},
    .rowCount = 5,
    .button1 = {8, 384, 169, 49},
    .button2 = {8, 456, 169, 49},
    .row5Symbol = "sym_r1",
    .solutionHeading = {368, 0},
    .circuit = {192, -8, 449, 241},
    .solution = {192, 240, 529, 489},
    .label8 = {456, 624},
    .label10 = {480, 624},
    .label9 = {336, 672},
    .label11 = {360, 672},
    .resultFont = sansFont(24, true),
    .currentLabelName = "Label13",
    .currentLabel = kCurrent,
    .phi = phi,
    .current = current,
};

}  // namespace

TForm8::TForm8() : SolverForm(kDesign) {}
