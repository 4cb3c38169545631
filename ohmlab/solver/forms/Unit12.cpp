#include "Unit12.h"

TForm12* Form12 = nullptr;

namespace {

using namespace ohm;

// φ1 − φ2 = (−(r01 + r1)·E2 − r02·E1) / (r01 + r02 + r1),  I = (φ1 − φ2 + E1) / (r01 + r1)
Quotient phi(const Givens& g) { return {-(g.r01 + g.r1) * g.E2 - g.r02 * g.E1, g.r01 + g.r02 + g.r1}; }
Quotient current(const Givens& g, Extended phi) { return {phi + g.E1, g.r01 + g.r1}; }

const LabelSpec kCurrent{{408, 88}, sansFont(13, true)};

const SolverDesign kDesign{
    .number = 12,
    .caption = "Обобщеный закон Ома",
    .screen = {350, 11},
    .client = {724, 710},
    .findHeading = {16, 40},
    .findPicture = {24, 72, 113, 41},
    .givenHeading = {16, 128},
    .rowLeft = 16,
    .sourceTops = {152, 192, 232, 272},
    .externals = {{External::r1, 312}},
    .solveButton = {16, 360, 177, 49},
    .printButton = {16, 416, 177, 49},
    .solutionHeading = {344, 0},
    .circuit = {216, 8, 361, 217},
    .solution = {208, 216, 513, 489},
    .phiEquals = {480, 616},
    .phiResult = {496, 616},
    .currentEquals = {360, 672},
    .currentResult = {376, 672},
    .resultFont = sansFont(24, true),
    .circuitCurrent = kCurrent,
    .formulas = {phi, current},
};

}  // namespace

TForm12::TForm12() : SolverForm(kDesign) {}
