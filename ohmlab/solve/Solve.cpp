#include "Solve.h"

#include "Phrases.h"
#include "numeric/conversion.h"
#include "numeric/decimal.h"

namespace ohm {

namespace {

// The texts as typed, whatever the selectors say: "10B, 1Ом".
std::string overlay(const Entry& source, const Entry& resistance) {
    return text::arg(text::tr(phrases::kContext, phrases::kOverlay), {source.typed, resistance.typed});
}

// Notes the first store that went beyond a float.
void noteOverflow(Outcome& out, const numeric::FloatEnv& env, Overflow::At at, int row = -1) {
    if (out.overflow.at == Overflow::At::None && env.overflowPending()) out.overflow = {at, row};
}

}  // namespace

std::array<std::string, 3> unitLabels(Quantity q) {
    const auto tr = [](const char* s) { return text::tr(phrases::kContext, s); };
    if (q == Quantity::Voltage) return {tr(phrases::kMicroVolt), tr(phrases::kVolt), tr(phrases::kKiloVolt)};
    return {tr(phrases::kMicroOhm), tr(phrases::kOhm), tr(phrases::kKiloOhm)};
}

namespace {
char letterOf(const char* phrase) {
    const std::string letter = text::tr(phrases::kContext, phrase);
    return letter.size() == 1 ? letter[0] : phrase[0];  // a catalogue's slip keeps the design's letter
}
}  // namespace

char voltLetter() { return letterOf(phrases::kResultVolt); }
char ampereLetter() { return letterOf(phrases::kResultAmpere); }

numeric::Prefix prefixOf(std::string_view selectorText, Quantity q) {
    const std::array<std::string, 3> labels = unitLabels(q);
    if (selectorText == labels[0]) return numeric::Prefix::Micro;
    if (selectorText == labels[2]) return numeric::Prefix::Kilo;
    return numeric::Prefix::None;
}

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
            const numeric::Prefix prefix = prefixOf(rows[size_t(row)].unit, rowQuantity(row));
            value[size_t(row)] = numeric::applyPrefix(env, value[size_t(row)], prefix);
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
        out.currentText = numeric::resultText(env, out.current, ampereLetter(), sep);
        out.stage = Stage::PhiText;
        out.phiText = numeric::resultText(env, out.phi, voltLetter(), sep);
        out.stage = Stage::Done;
    } catch (const numeric::Fault& f) {
        out.fault = f;
        // An overflow left pending by an earlier box surfaces while converting a later one.
        if (f.kind() != numeric::FaultKind::Conversion) out.failedRow = -1;
    }
    return out;
}

}  // namespace ohm
