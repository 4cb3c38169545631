/*
 * Marks three typed answers against a finished Calculation and words the outcome. check() marks
 * each answer and, for a wrong one, searches slips() for a typical mistake that gives the same
 * number; verdicts() turns the resulting Check into one text per result, which feedback() joins.
 * hints() needs only the Calculation. Slip values are computed from kFormulas, in the window's
 * order of sums, while the texts show the pictures' formulas.
 */
#include "Grade.h"

#include <cmath>
#include <cstdio>

#include "Phrases.h"
#include "calc/Worked.h"
#include "numeric/answer.h"
#include "numeric/fault.h"
#include "numeric/shortest.h"
#include "text/phrases.h"
#include "text/verdict.h"
#include "text/worked.h"

namespace star::practice {

namespace {

using numeric::Extended;

std::string say(const char* phrase, std::initializer_list<std::string_view> args = {}) {
    return text::say(phrases::kContext, phrase, args);
}

bool within(Extended answer, Extended value) { return numeric::withinHalfPercent(answer, value, 0); }

std::array<Extended, 3> values(const Calculation& c) { return {c.r[0], c.r[1], c.r[2]}; }

// Four significant digits, the separator given: 0,9583.
std::string fourDigits(double v, std::string_view sep) {
    char buf[32];
    // At most 11 characters, as in -1.234e+308, so the buffer is ample. %.4g drops trailing zeros:
    // 0.5 stays 0.5.
    std::snprintf(buf, sizeof buf, "%.4g", v);
    std::string s = buf;
    if (const size_t dot = s.find('.'); dot != std::string::npos) s.replace(dot, 1, sep);
    return s;
}

// The practice writes the resistances as its pictures do (calc/Worked.h).
constexpr Style kStyle = Style::Pictures;

std::string product(int k) { return text::expression(shown(k, kStyle).num, letters(kStyle)).plain; }
// Index 0 stands for any result, because in the pictures' style all three sums are written alike.
std::string sum() { return text::expression(shown(0, kStyle).den, letters(kStyle)).plain; }

}  // namespace

std::string_view keyOf(Mistake m) { return m == Mistake::Pair ? "pair" : "sum"; }

// For 1, 2, 3 and k = 0 the slips are 0.5 (Rb's product over the sum), 0.333… (Rc's product) and 6
// (the sum left out). The order matters: check() takes the first match.
std::vector<Slip> slips(const Calculation& right, int k) {
    std::vector<Slip> out;
    const std::array<Extended, 3> r = values(right);
    const numeric::Fraction& f = kFormulas[size_t(k)].f;
    for (int j = 0; j < 3; ++j) {
        if (j == k) continue;
        numeric::FloatEnv env;
        try {
            // A fault in this evaluation drops only this pair; the loop goes on to the next.
            const double v = env.storeDouble(numeric::evaluate({kFormulas[size_t(j)].f.num, f.den}, r, env));
            out.push_back({Mistake::Pair, k, j, v});
        } catch (const numeric::Fault&) {
        }
    }
    numeric::FloatEnv env;
    // Only the numerator is evaluated, so no division takes place; -1 says that no other result's
    // product is involved.
    out.push_back({Mistake::Sum, k, -1, env.storeDouble(numeric::evaluate(f.num, r))});
    return out;
}

// Gives the window's names, "Ra", whereas the verdicts write "ra".
std::vector<std::string> Check::correct() const {
    std::vector<std::string> names;
    for (size_t k = 0; k < 3; ++k)
        if (results[k].mark == Mark::Right) names.push_back(kFormulas[k].name);
    return names;
}

// Goes through Ra, Rb, Rc in order; empty also when a wrong answer matches no slip.
std::string Check::mistakeKey() const {
    for (const ResultMark& m : results)
        if (m.slip) return std::string(keyOf(m.slip->mistake));
    return "";
}

bool Check::allRight() const {
    for (const ResultMark& m : results)
        if (m.mark != Mark::Right) return false;
    return true;
}

Check check(const Calculation& right, const std::array<std::string, 3>& typed, std::string_view sep) {
    Check c;
    for (int k = 0; k < 3; ++k) {
        ResultMark& m = c.results[size_t(k)];
        const double value = right.results[size_t(k)];
        m = {numeric::markAnswer(typed[size_t(k)], value, sep, 0), std::nullopt};
        if (m.mark != Mark::Wrong) continue;
        // With 1, 2, 3 the right Ra is 1: a typed 6 misses both pairs and matches Sum, and 0,5
        // matches the pair from Rb. If R1 equals R2, Rb's product gives Ra itself, so the first
        // condition passes over that slip.
        for (const Slip& s : slips(right, k))
            if (!within(s.value, value) && within(m.value, s.value)) {
                m.slip = s;
                break;
            }
    }
    return c;
}

std::string feedback(const Check& c, std::string_view sep) {
    std::string out;
    // The line break goes in front of a line once there is text, so none trails at the end.
    for (const std::string& line : verdicts(c, sep)) out += (out.empty() ? "" : "\n") + line;
    return out;
}

std::array<std::string, 3> verdicts(const Check& c, std::string_view sep) {
    std::array<std::string, 3> out;
    for (int k = 0; k < 3; ++k) {
        const ResultMark& m = c.results[size_t(k)];
        const std::string name = resultName(k, kStyle).plain;
        // Stays empty unless a slip was found. For a pair the phrase gets the product taken, then
        // the one that belongs there, and the name without its first letter: "ra" gives "a".
        std::string wrong;
        if (m.mark == Mark::Wrong && m.slip)
            wrong = text::wrongNamed(
                name, m.slip->mistake == Mistake::Pair
                          ? say(phrases::kSlipPair, {name, product(m.slip->pair), product(k), name.substr(1)})
                          : say(phrases::kSlipSum, {name, product(k), sum()}));
        out[size_t(k)] = text::verdict(m, name, sep, wrong);
    }
    return out;
}

// Ten hints: the idea, then three for each result. right must be finished, since its stored
// results are shown.
std::vector<std::string> hints(const Calculation& right, std::string_view sep) {
    std::vector<std::string> out{say(phrases::kHintIdea)};
    for (int k = 0; k < 3; ++k) {
        const numeric::Fraction& f = shown(k, kStyle);
        const std::string lhs = resultName(k, kStyle).plain + " = ";
        out.push_back(say(phrases::kHintLetters, {lhs + text::formula(f, letters(kStyle)).plain}));
        out.push_back(text::say(text::practice::kContext, text::practice::kHintNumbers,
                                {lhs + text::formula(f, numbers(right.r, sep)).plain}));
        // Rounded from the stored double, not from the window's text: a third shows as 0,3333, not
        // 0,33.
        out.push_back(text::say(text::practice::kContext, text::practice::kHintValue,
                                {lhs + fourDigits(right.results[size_t(k)], sep) + " " +
                                 text::tr(text::phrases::kContext, text::phrases::kOhm)}));
    }
    return out;
}

}  // namespace star::practice
