/*
 * Takes the typed rows to the two result texts through a single FloatEnv: read the boxes, scale
 * them by unit, evaluate φ1 − φ2, then the current, then write both texts. out.stage moves on
 * before each step after the reading, so a caught Fault leaves it at the step that was running,
 * with the results stored earlier still in the Outcome.
 */
#include "Solve.h"

#include "numeric/conversion.h"
#include "numeric/decimal.h"

namespace ohm {

namespace {

Extended& slot(Values& g, int row, std::span<const External> externals) {
    switch (row) {
        case 0:
            return g.E1;
        case 1:
            return g.r01;
        case 2:
            return g.E2;
        case 3:
            return g.r02;
        default:
            return externals[size_t(row - kSourceRows)] == External::r1 ? g.r1 : g.r2;
    }
}

// Latin B, Cyrillic Ом: the texts as typed, whatever the selectors say.
std::string overlay(const Entry& source, const Entry& resistance) {
    std::string text(source.typed);
    text += "B, ";
    text += resistance.typed;
    text += "Ом";
    return text;
}

}  // namespace

Outcome solve(const Problem& problem, std::span<const Entry> rows, std::string_view sep) {
    Outcome out;
    numeric::FloatEnv env;
    const int count = int(rows.size());
    std::array<float, kMaxRows> value{};
    try {
        for (int row = 0; row < count; ++row) {
            // Set before the conversion, so that a throw leaves the index of the box being read.
            out.failedRow = row;
            value[size_t(row)] = env.storeSingle(numeric::toExtended(env, rows[size_t(row)].typed, sep));
        }
        out.failedRow = -1;

        out.stage = Stage::Units;
        if (problem.sourceOverlays) {
            out.upperOverlay = overlay(rows[0], rows[1]);
            out.lowerOverlay = overlay(rows[2], rows[3]);
        }
        for (int number = 1; number <= count; ++number) {
            const size_t row = size_t(rowOfSelector(number));
            value[row] = numeric::applyUnit(env, value[row], rows[row].unit, rowQuantity(int(row)));
        }
        for (int row = 0; row < count; ++row) slot(out.values, row, problem.externals) = value[size_t(row)];

        out.stage = Stage::Phi;
        out.phi = env.storeSingle(evaluate(problem.formulas.phi, out.values, env));
        // The current's formula reads Symbol::Phi, so φ1 − φ2 must be in values, already rounded
        // to a float, before that formula is evaluated.
        out.values.phi = out.phi;
        out.stage = Stage::Current;
        out.current = env.storeSingle(evaluate(problem.formulas.current, out.values, env));

        // The current's text is written first; a fault in the text of φ1 − φ2 still leaves
        // currentText filled.
        out.stage = Stage::CurrentText;
        out.currentText = numeric::resultText(env, out.current, 'A', sep);
        out.stage = Stage::PhiText;
        out.phiText = numeric::resultText(env, out.phi, 'B', sep);
        out.stage = Stage::Done;
    } catch (const numeric::Fault& f) {
        out.fault = f;
        // An overflow left pending by an earlier box surfaces while converting a later one.
        if (f.kind() != numeric::FaultKind::Conversion) out.failedRow = -1;
    }
    return out;
}

}  // namespace ohm
