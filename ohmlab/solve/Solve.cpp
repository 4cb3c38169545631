#include "Solve.h"

#include "numeric/conversion.h"
#include "numeric/decimal.h"

namespace ohm {

namespace {

// Latin B, Cyrillic Ом: the texts as typed, whatever the selectors say.
std::string overlay(const Entry& source, const Entry& resistance) {
    return source.typed + "B, " + resistance.typed + "Ом";
}

// Notes the first store that went beyond a float.
void noteOverflow(Outcome& out, const numeric::FloatEnv& env, Overflow::At at, int row = -1) {
    if (out.overflow.at == Overflow::At::None && env.overflowPending()) out.overflow = {at, row};
}

}  // namespace

Outcome solve(const Problem& problem, std::span<const Entry> rows, std::string_view sep) {
    Outcome out;
    numeric::FloatEnv env;
    const int count = int(rows.size());
    std::array<float, kMaxRows> value{};
    try {
        for (int row = 0; row < count; ++row) {
            out.failedRow = row;
            value[size_t(row)] = env.storeSingle(numeric::toExtended(env, rows[size_t(row)].typed, sep));
            noteOverflow(out, env, Overflow::At::Given, row);
        }
        out.failedRow = -1;

        out.stage = Stage::Units;
        if (problem.sourceOverlays) {
            out.upperOverlay = overlay(rows[0], rows[1]);
            out.lowerOverlay = overlay(rows[2], rows[3]);
        }
        for (int number = 1; number <= count; ++number) {
            const int row = rowOfSelector(number);
            value[size_t(row)] = numeric::applyUnit(env, value[size_t(row)], rows[size_t(row)].unit, rowQuantity(row));
            noteOverflow(out, env, Overflow::At::Scaled, row);
        }
        for (int row = 0; row < count; ++row) out.values.set(problem.symbolOf(row), value[size_t(row)]);

        out.stage = Stage::Phi;
        out.phi = env.storeSingle(evaluate(problem.formulas.phi, out.values, env));
        noteOverflow(out, env, Overflow::At::Phi);
        out.values.phi = out.phi;
        out.stage = Stage::Current;
        out.current = env.storeSingle(evaluate(problem.formulas.current, out.values, env));
        noteOverflow(out, env, Overflow::At::Current);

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
