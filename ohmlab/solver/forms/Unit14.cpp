#include "Unit14.h"

TForm14* Form14 = nullptr;

namespace {

using namespace ohm;

// φ1 − φ2 = (−(r02 + r2)·E1 − r01·E2) / (r01 + r02 + r2),  I = (φ1 − φ2 + E1) / r01
Quotient phi(const Givens& g) { return {-(g.r02 + g.r2) * g.E1 - g.r01 * g.E2, g.r01 + g.r02 + g.r2}; }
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
    .sourceTops = {168, 208, 248, 288},
    .externals = {{External::r2, 336}},
    .solveButton = {16, 400, 161, 65},
    .printButton = {16, 480, 161, 57},
    .solutionHeading = {304, 0},
    .circuit = {200, 0, 297, 201},
    .solution = {200, 200, 545, 489},
    .phiEquals = {488, 592},
    .phiResult = {512, 592},
    .currentEquals = {360, 640},
    .currentResult = {392, 640},
    .resultFont = sansFont(24, true),
    .circuitCurrent = kCurrent,
    .formulas = {phi, current},
};

}  // namespace

TForm14::TForm14() : SolverForm(kDesign) {}
