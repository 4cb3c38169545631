/*
 * Turns the typed rows into stored floats, scales them by their units, evaluates φ1 − φ2 and then
 * the current, and writes both as text. The stage is set before each step, so a fault leaves it
 * naming the step that failed, with the results so far kept in the outcome. One FloatEnv serves
 * the whole solve, which lets an overflow in one store surface in a later step.
 */
#include "Solve.h"

#include "Phrases.h"
#include "numeric/conversion.h"
#include "numeric/decimal.h"
#include "text/phrases.h"

namespace ohm {

namespace {

// The texts as typed, whatever the selectors say: "10B, 1Ом".
std::string overlay(const Entry& source, const Entry& resistance) {
    return text::arg(text::tr(phrases::kContext, phrases::kOverlay), {source.typed, resistance.typed});
}

// Notes the first store that went beyond a float.
void noteOverflow(Outcome& out, const numeric::FloatEnv& env, Overflow::At at, int row = -1) {
    // Must run right after a store, before the next operation can raise the fault. The first
    // record is kept, so later checks cannot move the blame.
    if (out.overflow.at == Overflow::At::None && env.overflowPending()) out.overflow = {at, row};
}

}  // namespace

Notation designNotation(std::string_view sep) {
    using namespace phrases;
    return {std::string(sep),
            {kMicroVolt, kVolt, kKiloVolt},
            {kMicroOhm, text::phrases::kOhm, kKiloOhm},
            kAmpere,
            kResultVolt[0],
            kResultAmpere[0],
            kMilli};
}

namespace {
std::string tr(const char* phrase) { return text::tr(phrases::kContext, phrase); }
char letterOf(const char* phrase) {
    const std::string letter = tr(phrase);
    // The size is in bytes: an empty translation or a Cyrillic letter in UTF-8 (two bytes) falls
    // back to the design's letter.
    return letter.size() == 1 ? letter[0] : phrase[0];  // a catalogue's slip keeps the design's letter
}
}  // namespace

Notation interfaceNotation(std::string_view sep) {
    using namespace phrases;
    return {std::string(sep),
            {tr(kMicroVolt), tr(kVolt), tr(kKiloVolt)},
            {tr(kMicroOhm), text::tr(text::phrases::kContext, text::phrases::kOhm), tr(kKiloOhm)},
            tr(kAmpere),
            letterOf(kResultVolt),
            letterOf(kResultAmpere),
            tr(kMilli)};
}

numeric::Prefix prefixOf(std::string_view selectorText, Quantity q, const Notation& notation) {
    const std::array<std::string, 3>& labels = notation.units(q);
    // The base unit is not compared: it and an unknown text both give None, and a caller that must
    // tell them apart checks the base itself.
    if (selectorText == labels[0]) return numeric::Prefix::Micro;
    if (selectorText == labels[2]) return numeric::Prefix::Kilo;
    return numeric::Prefix::None;
}

Outcome solve(const Problem& problem, std::span<const Entry> rows, const Notation& notation) {
    const std::string_view sep = notation.separator;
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
            // With four rows the order is 0, 2, 1, 3.
            const int row = rowOfSelector(number);
            const numeric::Prefix prefix = prefixOf(rows[size_t(row)].unit, rowQuantity(row), notation);
            value[size_t(row)] = numeric::applyPrefix(env, value[size_t(row)], prefix);
            noteOverflow(out, env, Overflow::At::Scaled, row);
        }
        // Copied only after every unit is applied, so a solve that fails earlier leaves all values
        // at 0.
        for (int row = 0; row < count; ++row) out.values.set(problem.symbolOf(row), value[size_t(row)]);

        out.stage = Stage::Phi;
        // φ1 − φ2 is rounded to a float before the current's formula reads it. With five givens of
        // 1 in Form8, φ1 − φ2 = (2·1 − 1·1) / 3 = 1/3, then I = (1/3 + 1) / 2 = 2/3.
        out.phi = env.storeSingle(evaluate(problem.formulas.phi, out.values, env));
        noteOverflow(out, env, Overflow::At::Phi);
        out.values.phi = out.phi;
        out.stage = Stage::Current;
        out.current = env.storeSingle(evaluate(problem.formulas.current, out.values, env));
        noteOverflow(out, env, Overflow::At::Current);

        out.stage = Stage::CurrentText;
        // The current's text comes first, so it survives a fault while writing φ1 − φ2.
        out.currentText = numeric::resultText(env, out.current, notation.ampereLetter, sep);
        out.stage = Stage::PhiText;
        out.phiText = numeric::resultText(env, out.phi, notation.voltLetter, sep);
        out.stage = Stage::Done;
    } catch (const numeric::Fault& f) {
        out.fault = f;
        // An overflow left pending by an earlier box surfaces while converting a later one.
        if (f.kind() != numeric::FaultKind::Conversion) out.failedRow = -1;
    }
    return out;
}

}  // namespace ohm
