#include "Generator.h"

#include <cmath>
#include <optional>
#include <utility>

#include "numeric/answer.h"
#include "numeric/splitmix64.h"
#include "practice/Grade.h"
#include "solve/Circuits.h"

namespace ohm::practice {

namespace {

using numeric::SplitMix64;

// A different stream for every form and variant.
std::uint64_t seedOf(int form, int variant) {
    return (std::uint64_t(std::uint32_t(form)) << 32) ^ std::uint64_t(std::uint32_t(variant)) ^
           0x6f686d6c61622d31ULL;  // "ohmlab-1"
}

using numeric::Prefix;

// EMF: mostly 1–250 В, a whole number or one with one decimal; now and then
// a small one in micro or, where a resistor can take it, a large one in kilo.
Given emf(SplitMix64& r, bool kiloAllowed) {
    switch (r.below(24)) {
        case 0:
            return {std::int64_t(10 + r.below(90)), 1, Prefix::Micro};  // 100 … 990 мкВ
        case 1:
            if (kiloAllowed) return {std::int64_t(10 + r.below(90)), -1, Prefix::Kilo};  // 1,0 … 9,9 кВ
            break;
        default:
            break;
    }
    if (r.below(3) == 0) return {std::int64_t(10 + r.below(990)), -1};  // 1,0 … 99,9
    return {std::int64_t(1 + r.below(250)), 0};                         // 1 … 250
}

// Internal resistance: 0,1–5 Ом in tenths.
Given internal(SplitMix64& r) { return {std::int64_t(1 + r.below(50)), -1}; }

// External resistor: 1,0–9,9, 10–99 or 100–990 Ом, now and then 1,0–9,9 кОм
// (always beside an EMF in kilo, so that the current stays one of amperes);
// two significant digits.
Given external(SplitMix64& r, bool kilo) {
    if (r.below(12) == 0 || kilo) return {std::int64_t(10 + r.below(90)), -1, Prefix::Kilo};
    return {std::int64_t(10 + r.below(90)), int(r.below(3)) - 1};
}

// φ1 − φ2 as a student who keeps four significant digits writes it, rounded
// half away from zero, in a box's syntax: -71,1234 -> "-7112E-2",
// 0,000471 -> "4710E-7". Only exact operations and deterministic roundings
// on the way: the powers of ten are exact in extended precision, and the
// float is scaled by one of them in a single operation.
std::string fourDigits(float value) {
    numeric::FloatEnv env;
    const numeric::Extended a = value < 0 ? -numeric::Extended(value) : numeric::Extended(value);
    if (a == 0) return "0";
    const auto power = [](int n) {
        numeric::Extended p = 1;
        for (int i = 0; i < n; ++i) p *= 10;
        return p;
    };
    const auto scaled = [&](int k) { return k >= 0 ? a / power(k) : a * power(-k); };
    int k = 0;  // a = y·10^k with 1000 <= y < 10000
    while (scaled(k) >= 10000) ++k;
    while (scaled(k) < 1000) --k;
    const numeric::Extended y = scaled(k);
    std::int64_t n = std::int64_t(y);
    if (y - numeric::Extended(n) >= 0.5L) ++n;
    if (n == 10000) n = 1000, ++k;
    return (value < 0 ? "-" : "") + std::to_string(n) + "E" + std::to_string(k);
}

// A problem worth setting: the form's solve finishes; both results are
// 0,001 or more, so that the form shows them with the three significant
// digits the rule asks of an answer (and I never shows as 0A); and φ1 − φ2
// kept to four significant digits gives I within the rule by both branch
// equations (no cancellation that punishes a sound method).
bool sound(const Problem& p, const Outcome& o) {
    if (!o.done() || std::fabs(o.current) < 0.001f || std::fabs(o.phi) < 0.001f) return false;
    const numeric::Answer kept = numeric::readAnswer(fourDigits(o.phi), ".");
    for (const Equation e : {Equation::Upper, Equation::Lower}) {
        const std::optional<float> current = currentBy(p, o.values, kept.value, e);
        if (!current || !within(*current, o.current)) return false;
    }
    return true;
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
        if (digits.compare(digits.size() - sep.size(), sep.size(), sep) == 0)
            digits.resize(digits.size() - sep.size());
    }
    return g.digits < 0 ? "-" + digits : digits;
}

std::string Generated::code() const {
    const std::string code = std::to_string(form) + "-" + std::to_string(variant);
    return version == 1 ? code : code + "/" + std::to_string(version);
}

Generated generate(int form, int variant) {
    const Problem& p = problem(form);
    static const Notation kNotation = designNotation(".");
    SplitMix64 r(seedOf(form, variant));
    Generated g{form, variant, kGeneratorVersion, {}, r.below(2) == 0};
    const bool wanted = g.withArrow;
    // The point and the designed words: the test of each draw is independent of any language.
    const auto solved = [&] { return solve(p, entries(g, kNotation), kNotation); };
    for (;;) {
        g.givens.clear();
        bool kiloVolts = false;
        for (int row = 0; row < p.rowCount(); ++row) {
            if (row == 0 || row == 2) {
                g.givens.push_back(emf(r, p.externals.size() > 0));
                kiloVolts = kiloVolts || g.givens.back().prefix == Prefix::Kilo;
            } else {
                g.givens.push_back(row < kSourceRows ? internal(r) : external(r, kiloVolts));
            }
        }
        const Outcome o = solved();
        if (!sound(p, o)) continue;
        if ((o.current > 0) == wanted) return g;
        // In one loop I is (E1 − E2) or (E1 + E2) over all its resistance:
        // the EMFs exchanged turn the current round where the sources oppose.
        std::swap(g.givens[0], g.givens[2]);
        const Outcome swapped = solved();
        if ((swapped.current > 0) == wanted) {
            if (sound(p, swapped)) return g;
            continue;
        }
        // Both drive it the same way: the circuit fixes the direction.
        std::swap(g.givens[0], g.givens[2]);
        g.withArrow = o.current > 0;
        return g;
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
