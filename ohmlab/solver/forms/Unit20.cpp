#include "Unit20.h"

TForm20* Form20 = nullptr;

namespace {

using namespace ohm;

// φ1 − φ2 = (−(r01 + r1)·E2 − (r02 + r2)·E1) / (r01 + r02 + r1 + r2),  I = (φ1 − φ2 + E2) / (r02 + r2)
Quotient phi(const Givens& g) {
    return {-(g.r01 + g.r1) * g.E2 - (g.r02 + g.r2) * g.E1, g.r01 + g.r02 + g.r1 + g.r2};
}
Quotient current(const Givens& g, Extended phi) { return {phi + g.E2, g.r02 + g.r2}; }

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
    .sourceTops = {144, 184, 224, 264},
    .externals = {{External::r1, 304}, {External::r2, 344}},
    .solveButton = {16, 392, 177, 49},
    .printButton = {16, 456, 177, 49},
    .solutionHeading = {384, 0},
    .circuit = {200, 8, 537, 265},
    .solution = {200, 240, 577, 489},
    .phiEquals = {472, 632},
    .phiResult = {488, 632},
    .currentEquals = {328, 688},
    .currentResult = {344, 688},
    .resultFont = sansFont(24, true),
    .circuitCurrent = kCurrent,
    .formulas = {phi, current},
};

}  // namespace

TForm20::TForm20() : SolverForm(kDesign) {}
