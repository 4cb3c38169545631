#include "Unit10.h"

TForm10* Form10 = nullptr;

namespace {

using namespace ohm;

// φ1 − φ2 = (r01·E2 − (r02 + r2)·E1) / (r01 + r02 + r2),  I = (φ1 − φ2 + E1) / r01
Quotient phi(const Givens& g) { return {g.r01 * g.E2 - (g.r02 + g.R5) * g.E1, g.r01 + g.r02 + g.R5}; }
Quotient current(const Givens& g, Extended phi) { return {phi + g.E1, g.r01}; }

const LabelSpec kCurrent{{408, 64}, sansFont(13, true)};

const SolverDesign kDesign{
    .number = 10,
    .caption = "Обобщеный Закон Ома",
    .screen = {259, 7},
    .client = {718, 716},
    .findHeading = {8, 24},
    .findPicture = {16, 56, 113, 41},
    .givenHeading = {8, 112},
    .rowLeft = 8,
    .rowTops = {144, 184, 224, 264, 304, 0},
    .rowCount = 5,
    .button1 = {8, 352, 177, 57},
    .button2 = {8, 416, 177, 49},
    .row5Symbol = "sym_r2",
    .row5EqualsDrop = 8,
    .solutionHeading = {384, 0},
    .circuit = {208, 0, 457, 233},
    .solution = {200, 216, 521, 505},
    .label8 = {472, 624},
    .label10 = {488, 624},
    .label9 = {360, 672},
    .label11 = {376, 672},
    .resultFont = sansFont(24, true),
    .currentLabelName = "Label13",
    .currentLabel = kCurrent,
    .phi = phi,
    .current = current,
};

}  // namespace

TForm10::TForm10() : SolverForm(kDesign) {}
