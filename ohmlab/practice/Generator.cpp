#include "Generator.h"

#include "numeric/splitmix64.h"
#include "solve/Circuits.h"

namespace ohm::practice {

namespace {

using numeric::SplitMix64;

// A different stream for every form and variant.
std::uint64_t seedOf(int form, int variant) {
    return (std::uint64_t(std::uint32_t(form)) << 32) ^ std::uint64_t(std::uint32_t(variant)) ^
           0x6f686d6c61622d31ULL;  // "ohmlab-1"
}

// EMF: 1–250 В, a whole number or one with one decimal.
Given emf(SplitMix64& r) {
    if (r.below(3) == 0) return {std::int64_t(10 + r.below(990)), -1};  // 1,0 … 99,9
    return {std::int64_t(1 + r.below(250)), 0};                         // 1 … 250
}

// Internal resistance: 0,1–5 Ом in tenths.
Given internal(SplitMix64& r) { return {std::int64_t(1 + r.below(50)), -1}; }

// External resistor: 1,0–9,9, 10–99 or 100–990 Ом, two significant digits.
Given external(SplitMix64& r) {
    return {std::int64_t(10 + r.below(90)), int(r.below(3)) - 1};
}

// Now and then a given is written with a prefix, its value unchanged, where
// a textbook would: a large EMF or resistor in kilo (120 В as 0,12 кВ, 470 Ом
// as 0,47 кОм), a small EMF or an internal resistance in micro (1,5 В as
// 1500000 мкВ, 0,5 Ом as 500000 мкОм).
void maybePrefix(SplitMix64& r, Given& g, int row) {
    if (r.below(12) != 0) return;
    const bool source = row == 0 || row == 2, internal = row == 1 || row == 3;
    // The value in tenths (the exponents drawn are -1, 0 and 1).
    std::int64_t tenths = g.digits;
    for (int e = -1; e < g.exponent; ++e) tenths *= 10;
    if (!internal && tenths >= 1000) {
        g.prefix = numeric::Prefix::Kilo;
        g.exponent -= 3;
    } else if ((source && tenths < 100) || internal) {
        g.prefix = numeric::Prefix::Micro;
        g.exponent += 6;
    }
}

// A finished solve whose current shows as more than 0A, flowing as wanted.
bool flows(const Outcome& o, bool withArrow) {
    return o.done() && o.currentText != "0A" && (withArrow ? o.current > 0 : o.current < 0);
}

}  // namespace

std::string decimalText(const Given& g, std::string_view sep) {
    std::string digits = std::to_string(g.digits < 0 ? -g.digits : g.digits);
    if (g.exponent >= 0) {
        digits.append(size_t(g.exponent), '0');
    } else {
        const size_t point = size_t(-g.exponent);
        if (digits.size() <= point) digits.insert(0, point - digits.size() + 1, '0');
        digits.insert(digits.size() - point, sep);
        while (digits.back() == '0') digits.pop_back();  // 12,50 -> 12,5; 0,10 -> 0,1
        if (digits.compare(digits.size() - sep.size(), sep.size(), sep) == 0) digits.resize(digits.size() - sep.size());
    }
    return g.digits < 0 ? "-" + digits : digits;
}

std::string Generated::code() const { return std::to_string(form) + "-" + std::to_string(variant); }

Generated generate(int form, int variant) {
    const Problem& p = problem(form);
    static const Notation kNotation = designNotation(".");
    SplitMix64 r(seedOf(form, variant));
    Generated g{form, variant, {}, r.below(2) == 0};
    // Draw until the form's own solve finishes with the current the way
    // the variant wants it; a sign flip of an EMF reaches the other way.
    for (int attempt = 0;; ++attempt) {
        g.givens.clear();
        for (int row = 0; row < p.rowCount(); ++row) {
            Given v = row == 0 || row == 2 ? emf(r) : row < kSourceRows ? internal(r) : external(r);
            maybePrefix(r, v, row);
            g.givens.push_back(v);
        }
        // The point and the designed words: the test of each draw is independent of any language.
        const Outcome o = solve(p, entries(g, kNotation), kNotation);
        if (flows(o, g.withArrow)) return g;
        if (attempt % 2 == 1) continue;
        // The same draw with E2 reversed often turns the current round.
        g.givens[2].digits = -g.givens[2].digits;
        const Outcome flipped = solve(p, entries(g, kNotation), kNotation);
        if (flows(flipped, g.withArrow)) return g;
    }
}

std::vector<Entry> entries(const Generated& g, const Notation& notation) {
    std::vector<Entry> rows;
    for (size_t row = 0; row < g.givens.size(); ++row) {
        const Given& v = g.givens[row];
        const int item = v.prefix == numeric::Prefix::Micro ? 0 : v.prefix == numeric::Prefix::Kilo ? 2 : 1;
        rows.push_back(
            {decimalText(v, notation.separator), notation.units(rowQuantity(int(row)))[size_t(item)]});
    }
    return rows;
}

}  // namespace ohm::practice
