/*
 * Keeps the constant table of circuits and answers lookups into it by form number, by number of
 * external resistors and by shared formula. Formulas are data, so two circuits can be matched by
 * comparing their steps. That match pairs a circuit with the one whose current comes through the
 * other branch, and the pair yields both branch equations. The text functions at the end build on
 * the family lookup.
 */
#include "Circuits.h"

#include <array>
#include <stdexcept>
#include <string>

#include "Phrases.h"

namespace ohm {

namespace {

using namespace symbols;
using enum Arrow;
constexpr External R1 = External::r1, R2 = External::r2;

// φ1 − φ2 as each derivation ends in it; I from φ1 − φ2 through one branch.
constexpr Fraction kSeriesSources = (r01 * E2 - r02 * E1) / (r01 + r02);
// Here the product is negated, while in kParallelR1 the minus binds to the sum (r01 + r1) before
// the multiplication; the two give different step sequences.
constexpr Fraction kParallelSources = (-(r01 * E2) - r02 * E1) / (r01 + r02);
constexpr Fraction kSeriesR1 = ((r01 + r1) * E2 - r02 * E1) / (r01 + r02 + r1);
constexpr Fraction kSeriesR2 = (r01 * E2 - (r02 + r2) * E1) / (r01 + r02 + r2);
constexpr Fraction kParallelR1 = (-(r01 + r1) * E2 - r02 * E1) / (r01 + r02 + r1);
constexpr Fraction kParallelR2 = (-(r02 + r2) * E1 - r01 * E2) / (r01 + r02 + r2);
constexpr Fraction kSeriesTwo = ((r01 + r1) * E2 - (r02 + r2) * E1) / (r01 + r02 + r1 + r2);
constexpr Fraction kParallelTwo = (-(r01 + r1) * E2 - (r02 + r2) * E1) / (r01 + r02 + r1 + r2);

// Through the upper source, to the right: I = (φ1 − φ2 + E1) / (r01 …).
constexpr Fraction kUpper = (phi + E1) / r01;
constexpr Fraction kUpperR1 = (phi + E1) / (r01 + r1);
// Through the lower source.
constexpr Fraction kLowerLeft = (phi - E2) / r02;
constexpr Fraction kLowerLeftR2 = (phi - E2) / (r02 + r2);
constexpr Fraction kLowerRight = (phi + E2) / r02;
constexpr Fraction kLowerRightR2 = (phi + E2) / (r02 + r2);

//                                  form  φ1 − φ2           I               externals  overlays arrow
constexpr std::array<Problem, 16> kProblems{{
    {3, {kSeriesSources, kUpper}, {}, true, Right},
    {4, {kSeriesSources, kLowerLeft}, {}, true, Left},
    {5, {kParallelSources, kUpper}, {}, true, Right},
    {6, {kParallelSources, kLowerRight}, {}, false, Left},
    {8, {kSeriesR1, kUpperR1}, {R1}, false, Right},
    {9, {kSeriesR1, kLowerLeft}, {R1}, false, Left},
    {10, {kSeriesR2, kUpper}, {R2}, false, Right},
    {11, {kSeriesR2, kLowerLeftR2}, {R2}, false, Left},
    {12, {kParallelR1, kUpperR1}, {R1}, false, Right},
    {13, {kParallelR1, kLowerRight}, {R1}, false, Left},
    {14, {kParallelR2, kUpper}, {R2}, false, Right},
    {15, {kParallelR2, kLowerRightR2}, {R2}, false, Left},
    {17, {kSeriesTwo, kUpperR1}, {R1, R2}, false, Right},
    {18, {kSeriesTwo, kLowerLeftR2}, {R1, R2}, false, Left},
    {19, {kParallelTwo, kUpperR1}, {R1, R2}, false, Right},
    {20, {kParallelTwo, kLowerRightR2}, {R1, R2}, false, Left},
}};

bool same(const numeric::Expr& a, const numeric::Expr& b) {
    if (a.size != b.size) return false;
    for (int i = 0; i < a.size; ++i) {
        const numeric::Step &x = a.steps[size_t(i)], &y = b.steps[size_t(i)];
        // A symbol counts only on a Push; for other steps the operation alone decides.
        if (x.op != y.op || (x.op == numeric::Op::Push && x.symbol != y.symbol)) return false;
    }
    return true;
}
bool same(const Fraction& a, const Fraction& b) { return same(a.num, b.num) && same(a.den, b.den); }

// Searches only the numerator, where the current formulas carry their source: phi + E1 is found,
// phi - E2 is not.
bool usesE1(const Fraction& f) {
    for (int i = 0; i < f.num.size; ++i)
        if (f.num.steps[size_t(i)].op == numeric::Op::Push && f.num.steps[size_t(i)].symbol == std::uint8_t(Symbol::E1))
            return true;
    return false;
}

}  // namespace

std::span<const Problem> problems() { return kProblems; }

const Problem& twin(const Problem& p) {
    // The first match in table order wins. For Form8 its own entry has the same φ1 − φ2 but also
    // the same current, so it is skipped and Form9 is returned. Twins must have φ1 − φ2 written in
    // the same order of steps, or they no longer match.
    for (const Problem& q : kProblems)
        if (same(q.formulas.phi, p.formulas.phi) && !same(q.formulas.current, p.formulas.current)) return q;
    return p;  // every circuit has one (tst_grade checks it)
}

std::array<Branch, 2> branches(const Problem& p) {
    const Problem& other = twin(p);
    // For Form9 own is the lower branch and Form8 supplies the upper one. Their arrows differ, so
    // the upper is marked against: −I·(r01 + r1) = (φ1 − φ2) + E1.
    const Branch own{false, p.formulas.current}, theirs{other.arrow != p.arrow, other.formulas.current};
    if (usesE1(p.formulas.current)) return {own, theirs};
    return {theirs, own};
}

const Problem& problem(int form) {
    for (const Problem& p : kProblems)
        if (p.form == form) return p;
    throw std::out_of_range("no circuit for Form" + std::to_string(form));
}

std::vector<int> family(int externals) {
    std::vector<int> forms;
    for (const Problem& p : kProblems)
        if (p.externals.size() == externals) forms.push_back(p.form);
    return forms;
}

std::string familyRange(int externals) {
    // externals must be 0, 1 or 2: front and back need a family with at least one form.
    const std::vector<int> forms = family(externals);
    return std::to_string(forms.front()) + "\u2013" + std::to_string(forms.back());
}

std::string familyChoice(int externals) {
    // Indexed by the number of external resistors, so the order matters.
    static constexpr const char* kNames[] = {phrases::kNoResistors, phrases::kOneResistor,
                                             phrases::kTwoResistors};
    return text::say(phrases::kContext, phrases::kSheetFamily,
                     {text::tr(phrases::kContext, kNames[externals]), familyRange(externals)});
}

std::string notAForm(std::string_view part) {
    return text::say(phrases::kContext, phrases::kSheetBadForms,
                     {part, familyRange(0), familyRange(1), familyRange(2)});
}

}  // namespace ohm
