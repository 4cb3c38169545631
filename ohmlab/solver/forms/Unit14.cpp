#include "Unit14.h"

TForm14* Form14 = nullptr;

namespace {

using namespace ohm;

// φ1 − φ2 = (−(r02 + r2)·E1 − r01·E2) / (r01 + r02 + r2),  I = (φ1 − φ2 + E1) / r01
Quotient phi(const Givens& g) { return {-(g.r02 + g.R5) * g.E1 - g.r01 * g.E2, g.r01 + g.r02 + g.R5}; }
Quotient current(const Givens& g, Extended phi) { return {phi + g.E1, g.r01}; }

const LabelSpec kCurrent{{328, 64}, sansFont(13, true)};

const SolverDesign kDesign{
    .number = 14,
    .caption = "Обобщеный Закон Ома",
    .screen = {306, 24},
    .client = {767, 691},
    .findHeading = {8, 24},
    .findPicture = {8, 64, 113, 41},
    .givenHeading = {8, 128},
    .rowLeft = 8,
    .rowTops = {168, 208, 248, 288, 336, 0},
    .rowCount = 5,
    .button1 = {16, 400, 161, 65},
    .button2 = {16, 480, 161, 57},
    .row5Symbol = "sym_r2",
    .solutionHeading = {304, 0},
    .circuit = {200, 0, 297, 201},
    .solution = {200, 200, 545, 489},
    .label8 = {488, 592},
    .label10 = {512, 592},
    .label9 = {360, 640},
    .label11 = {392, 640},
    .resultFont = sansFont(24, true),
    .currentLabelName = "Label13",
    .currentLabel = kCurrent,
    .phi = phi,
    .current = current,
};

}  // namespace

TForm14::TForm14() : SolverForm(kDesign) {}
