#include "Grade.h"

#include <algorithm>
#include <cmath>

#include "Phrases.h"
#include "numeric/answer.h"
#include "numeric/conversion.h"
#include "numeric/shortest.h"
#include "solve/Circuits.h"
#include "solve/Worked.h"
#include "text/verdict.h"
#include "text/worked.h"

namespace ohm::practice {

namespace {

using numeric::Extended;

// Half the form's last decimal: the bound where 0,5 % of the value is less.
constexpr Extended kFloor = 0.000005L;

std::string say(const char* phrase, std::initializer_list<std::string_view> args = {}) {
    return text::say(phrases::kContext, phrase, args);
}

std::string name(Symbol s) { return letter(s).plain; }

// Scans the push steps of numerator and denominator, so it tells whether the formula reads the
// symbol, not whether the symbol changes the result. slips() relies on it to leave out changes
// that could not alter I.
bool uses(const Fraction& f, Symbol s) {
    for (const numeric::Expr* e : {&f.num, &f.den})
        for (int i = 0; i < e->size; ++i)
            if (e->steps[size_t(i)].op == numeric::Op::Push && e->steps[size_t(i)].symbol == std::uint8_t(s))
                return true;
    return false;
}

// The solve's last steps on changed values or formulas: φ1 − φ2 stored, then
// I from it, each a 32-bit store as the form makes it. Nothing where a step
// faults or a store overflows.
struct Result {
    std::optional<float> phi, current;
};

// Each call has its own FloatEnv, so a fault or pending overflow from one re-solve cannot leak
// into the next.
std::optional<float> stored(const Fraction& f, const Values& v) {
    numeric::FloatEnv env;
    try {
        const float x = env.storeSingle(evaluate(f, v, env));
        // Overflow is asked for after the store, since a value that fits in extended precision may
        // still be too large for 32 bits.
        if (env.overflowPending()) return std::nullopt;
        return x;
    } catch (const numeric::Fault&) {
        return std::nullopt;
    }
}

Result resolve(const Formulas& f, Values v) {
    Result r;
    r.phi = stored(f.phi, v);
    if (!r.phi) return r;
    v.phi = *r.phi;
    r.current = stored(f.current, v);
    return r;
}

// I's step alone, from the right φ1 − φ2.
std::optional<float> currentOnly(const Fraction& current, const Values& v) { return stored(current, v); }

constexpr Symbol kSources[] = {Symbol::E1, Symbol::E2};
constexpr Symbol kInternal[] = {Symbol::r01, Symbol::r02};

// The branch a resistance belongs to: r1 lies in the upper one with r01, r2
// in the lower one with r02; moved, it joins the other's internal resistance.
Symbol otherBranchInternal(Symbol external) { return external == Symbol::r1 ? Symbol::r02 : Symbol::r01; }

// Slip and methodRight start out unset; check() fills them in later, for wrong numbers only.
NumberMark mark(const std::string& typed, float right, const Notation& notation, bool current) {
    const std::vector<numeric::AnswerUnit> units = answerUnits(current, notation);
    return {numeric::markAnswer(typed, right, notation.separator, kFloor, units), std::nullopt, false};
}

// "по уравнению нижней ветви −I·r02 = (φ1 − φ2) − E2"
std::string byEquation(const Problem& p, Equation e) {
    return say(e == Equation::Upper ? phrases::kByUpperBranch : phrases::kByLowerBranch,
               {equationText(p, e)});
}

// The first slip whose result for the quantity matches the answer and that
// a right answer could not be taken for.
std::optional<Slip> matching(const std::vector<Slip>& slips, Extended answer, float right,
                             std::optional<float> Slip::*quantity, bool (*wanted)(const Slip&)) {
    // List order decides between slips that give the same number, so the order built in slips() is
    // part of the result. The quantity is a member pointer, which lets one loop serve both φ1 − φ2
    // and I.
    for (const Slip& s : slips) {
        const std::optional<float>& v = s.*quantity;
        // A slip landing within the tolerance of the right value is passed over. With 7,5 right, a
        // slip giving 7,52 is skipped, as 0,02 is less than 0,0375.
        if (!v || !wanted(s) || within(*v, right)) continue;
        if (within(answer, *v)) return s;
    }
    return std::nullopt;
}

// The mistake in the student's words, with the step where it happens.
std::string sentence(const Problem& p, std::span<const Entry> rows, const Slip& s, bool forCurrent,
                     const Notation& notation) {
    const std::string_view sep = notation.separator;
    const bool inCurrent = s.step == Step::CurrentFormula;
    const std::string given = name(s.symbol);
    switch (s.mistake) {
        case Mistake::PhiSign:
            return say(forCurrent ? phrases::kSlipPhiSignInCurrent : phrases::kSlipPhiSign);
        case Mistake::EmfSign:
            return say(inCurrent ? phrases::kSlipEmfSignInCurrent : phrases::kSlipEmfSign, {given});
        case Mistake::R0Missing:
            return say(inCurrent ? phrases::kSlipR0MissingInCurrent : phrases::kSlipR0Missing, {given});
        case Mistake::RMissing:
            if (s.moved)
                return say(s.symbol == Symbol::r1 ? phrases::kSlipRMovedDown : phrases::kSlipRMovedUp,
                           {given});
            return say(inCurrent ? phrases::kSlipRMissingInCurrent : phrases::kSlipRMissing, {given});
        case Mistake::Prefix:
            // The slip holds only the symbol, so its row is looked up again to quote what was
            // typed. The value is converted through 32-bit stores to show it in the base unit, for
            // example 2 кОм as 2000.
            for (int row = 0; row < int(rows.size()); ++row) {
                if (p.symbolOf(row) != s.symbol) continue;
                const Entry& e = rows[size_t(row)];
                numeric::FloatEnv env;
                const float value =
                    numeric::applyPrefix(env, env.storeSingle(numeric::toExtended(env, e.typed, sep)),
                                         prefixOf(e.unit, rowQuantity(row), notation));
                const std::string& base = notation.base(rowQuantity(row));
                return say(phrases::kSlipPrefix,
                           {given, e.typed, e.unit, numeric::shortestText(value, sep), base});
            }
            return "";
        case Mistake::Branch:
            return say(phrases::kSlipBranch);
        case Mistake::Rounding:
            // The slip's phi is here the student's own φ1 − φ2, put there by check(), and not a
            // re-solved one.
            return say(phrases::kSlipRounding, {numeric::shortestText(s.phi.value_or(0), sep) + " " +
                                                    notation.base(Quantity::Voltage),
                                                byEquation(p, s.equation)});
    }
    return "";
}

}  // namespace

std::string_view keyOf(Mistake m) {
    switch (m) {
        case Mistake::PhiSign:
            return "phi-sign";
        case Mistake::EmfSign:
            return "emf-sign";
        case Mistake::R0Missing:
            return "r0-missing";
        case Mistake::RMissing:
            return "r-missing";
        case Mistake::Prefix:
            return "prefix";
        case Mistake::Branch:
            return "branch";
        case Mistake::Rounding:
            return "rounding";
    }
    return "";
}

// The arguments are not interchangeable: the tolerance is taken from the second. Against 7,5 the
// bound is 0,0375, so 7,47 passes and 7,46 does not.
bool within(Extended answer, Extended value) { return numeric::withinHalfPercent(answer, value, kFloor); }

// A current formula that reads E1 comes from the upper branch; one that does not is taken as the
// lower branch's.
Equation ownEquation(const Problem& p) {
    return uses(p.formulas.current, Symbol::E1) ? Equation::Upper : Equation::Lower;
}

// The equation that is not the form's own is evaluated through the twin circuit, whose arrow
// points the other way, so its result is negated. For problem 3 with φ1 − φ2 = −2,5, the twin
// gives (−2,5 − 5) / 1 = −7,5, returned as 7,5.
std::optional<float> currentBy(const Problem& p, const Values& values, Extended phi, Equation e) {
    Values v = values;
    v.phi = float(phi);
    if (e == ownEquation(p)) return stored(p.formulas.current, v);
    const std::optional<float> theirs = stored(twin(p).formulas.current, v);
    if (!theirs) return std::nullopt;
    return -*theirs;
}

std::string equationText(const Problem& p, Equation e) {
    // branches() is indexed with the upper branch at 0 and the lower one at 1.
    const auto [lhs, rhs] = branchEquation(branches(p)[e == Equation::Upper ? 0 : 1]);
    return lhs.plain + " = " + rhs.plain;
}

std::vector<numeric::AnswerUnit> answerUnits(bool current, const Notation& n) {
    const std::string& volt = n.base(Quantity::Voltage);
    // The prefixes as the selectors write them: "мкВ" is "мк" before "В".
    const auto prefix = [&](const std::string& unit) {
        // Cuts as many bytes from the end as the volt unit has. The min keeps the subtraction from
        // wrapping when a unit is shorter than that.
        return unit.substr(0, unit.size() - std::min(volt.size(), unit.size()));
    };
    const std::string micro = prefix(n.volts[0]), kilo = prefix(n.volts[2]);
    std::vector<numeric::AnswerUnit> units;
    // Adds one quantity's units with four prefixes and the form's letter. A factor of 0 marks a
    // unit of the wrong quantity: it must still be listed so that it can be recognised and named.
    const auto family = [&](const std::string& base, char letter, bool own) {
        for (const auto& [prefix, factor] : {std::pair(std::string(), 1.0L), std::pair(micro, 1e-6L),
                                             std::pair(n.milli, 1e-3L), std::pair(kilo, 1e3L)})
            units.push_back({prefix + base, own ? factor : 0});
        units.push_back({std::string(1, letter), own ? 1.0L : 0});
    };
    family(volt, n.voltLetter, !current);
    family(n.ampere, n.ampereLetter, current);
    // Ohms fit neither answer, so their factor is 0 whichever quantity is asked.
    for (const std::string& ohm : n.ohms) units.push_back({ohm, 0});
    return units;
}

// Builds the list in a fixed order, which matching() and check() treat as priority. Slips whose
// re-solve failed stay in the list with empty results, and the readers skip those.
std::vector<Slip> slips(const Problem& p, std::span<const Entry> rows, const Outcome& right,
                        const Notation& notation) {
    std::vector<Slip> out;
    const Values& v = right.values;
    const Formulas& f = p.formulas;
    const auto whole = [&](Mistake m, Step step, Symbol s, const Formulas& formulas, const Values& values,
                           bool moved = false) {
        const Result r = resolve(formulas, values);
        out.push_back({m, step, s, moved, r.phi, r.current});
    };
    const auto inCurrent = [&](Mistake m, Symbol s, const Fraction& current, const Values& values) {
        out.push_back({m, Step::CurrentFormula, s, false, std::nullopt, currentOnly(current, values)});
    };
    const auto with = [&v](Symbol s, Extended x) {
        Values changed = v;
        changed.set(s, x);
        return changed;
    };
    // The returned span points into the array, which is static so that it outlives the lambda.
    // With a single external resistor the span covers just the one the circuit has.
    const std::span<const Symbol> externals = [&] {
        static constexpr Symbol both[] = {Symbol::r1, Symbol::r2};
        if (p.externals.size() == 2) return std::span<const Symbol>(both);
        if (p.externals.size() == 0) return std::span<const Symbol>();
        return std::span<const Symbol>(p.externals[0] == External::r1 ? both : both + 1, 1);
    }();

    // φ2 − φ1: the numerator negated.
    whole(Mistake::PhiSign, Step::PhiFormula, Symbol::Phi,
          {{numeric::Expr(-f.phi.num), f.phi.den}, f.current}, v);

    // The sign is wrong throughout the solve. In problem 3 with E1 = −10, φ1 − φ2 = (1·5 + 1·10) /
    // 2 = 7,5 and I = (7,5 − 10) / 1 = −2,5.
    for (Symbol e : kSources) whole(Mistake::EmfSign, Step::Equations, e, f, with(e, -v[e]));
    for (Symbol e : kSources)
        if (uses(f.current, e)) inCurrent(Mistake::EmfSign, e, f.current, with(e, -v[e]));

    // With r02 = 0 in problem 3, φ1 − φ2 = (1·5 − 0·10) / (1 + 0) = 5 and I = (5 + 10) / 1 = 15.
    for (Symbol r : kInternal) whole(Mistake::R0Missing, Step::Equations, r, f, with(r, 0));
    for (Symbol r : kInternal)
        if (uses(f.current, r)) inCurrent(Mistake::R0Missing, r, f.current, with(r, 0));

    for (Symbol r : externals) whole(Mistake::RMissing, Step::Equations, r, f, with(r, 0));
    for (Symbol r : externals) {
        Values moved = with(r, 0);
        const Symbol to = otherBranchInternal(r);
        // The sum is read from the untouched values, since the copy already holds 0 for the moved
        // resistor. With r1 = 4 and r02 = 1, the re-solve uses r1 = 0 and r02 = 5, so the loop's
        // total resistance stays the same.
        moved.set(to, v[to] + v[r]);
        whole(Mistake::RMissing, Step::Equations, r, f, moved, true);
    }
    for (Symbol r : externals)
        if (uses(f.current, r)) inCurrent(Mistake::RMissing, r, f.current, with(r, 0));

    // The typed value taken as it stands, without its unit's factor.
    for (int row = 0; row < int(rows.size()); ++row) {
        // Without a prefix the typed number is already the base value, and the re-solve would only
        // repeat the right one. For 2 кОм the slip is solved with 2 in place of 2000.
        if (prefixOf(rows[size_t(row)].unit, rowQuantity(row), notation) == numeric::Prefix::None) continue;
        numeric::FloatEnv env;
        const float typed =
            env.storeSingle(numeric::toExtended(env, rows[size_t(row)].typed, notation.separator));
        whole(Mistake::Prefix, Step::Units, p.symbolOf(row), f, with(p.symbolOf(row), typed));
    }

    // The twin's formula is used here without the negation currentBy() makes, so problem 3 gives
    // −7,5 where 7,5 is right.
    inCurrent(Mistake::Branch, Symbol::Phi, twin(p).formulas.current, v);
    return out;
}

std::vector<std::string> Check::correct() const {
    std::vector<std::string> names;
    if (phi.mark == Mark::Right) names.push_back("phi");
    if (current.mark == Mark::Right) names.push_back("current");
    if (direction == Mark::Right) names.push_back("direction");
    return names;
}

std::string Check::mistakeKey() const {
    for (const NumberMark* m : {&phi, &current})
        if (m->slip) return std::string(keyOf(m->slip->mistake));
    return "";
}

// An answer left empty counts as not right, the direction included.
bool Check::allRight() const {
    return phi.mark == Mark::Right && current.mark == Mark::Right && direction == Mark::Right;
}

Check check(const Problem& p, std::span<const Entry> rows, const Outcome& right, const Answers& a,
            const Notation& notation) {
    Check c;
    c.phi = mark(a.phi, right.phi, notation, false);
    c.current = mark(a.current, right.current, notation, true);
    if (a.direction != Direction::None)
        c.direction = (a.direction == Direction::With) == (right.current > 0) ? Mark::Right : Mark::Wrong;
    // Without a wrong number there is nothing to explain, and the costly re-solves are skipped.
    if (c.phi.mark != Mark::Wrong && c.current.mark != Mark::Wrong) return c;

    const std::vector<Slip> all = slips(p, rows, right, notation);
    const auto any = [](const Slip&) { return true; };
    // A slip that explains both numbers before one that explains φ1 − φ2 alone.
    if (c.phi.mark == Mark::Wrong) {
        for (const Slip& s : all)
            if ((c.current.mark == Mark::Wrong || c.current.mark == Mark::Right) && s.phi && s.current &&
                !within(*s.phi, right.phi) && within(c.phi.value, *s.phi) &&
                within(c.current.value, *s.current)) {
                c.phi.slip = s;
                break;
            }
        if (!c.phi.slip) c.phi.slip = matching(all, c.phi.value, right.phi, &Slip::phi, any);
    }
    if (c.current.mark != Mark::Wrong) return c;

    // I from the student's own φ1 − φ2 by a branch equation, the form's own
    // first: with φ1 − φ2 wrong the method is right; with φ1 − φ2 right and
    // written as the right value rounded to its digits, I went wrong only
    // for the digits φ1 − φ2 lost.
    const bool rounded = c.phi.mark == Mark::Right && c.phi.rounded;
    if (c.phi.mark == Mark::Wrong || rounded) {
        const Equation own = ownEquation(p);
        for (const Equation e : {own, own == Equation::Upper ? Equation::Lower : Equation::Upper}) {
            const std::optional<float> follows = currentBy(p, right.values, c.phi.value, e);
            if (!follows || !within(c.current.value, *follows)) continue;
            if (c.phi.mark == Mark::Wrong) {
                c.current.methodRight = true;
                c.current.methodBy = e;
                return c;
            }
            if (!within(*follows, right.current)) {
                const float own = float(c.phi.value);
                c.current.slip =
                    Slip{Mistake::Rounding, Step::CurrentFormula, Symbol::Phi, false, own, *follows, e};
                return c;
            }
        }
    }
    // The slip named for φ1 − φ2 first; with φ1 − φ2 right, a slip in I's
    // step alone before one that would have changed φ1 − φ2 too.
    if (c.phi.slip) {
        const Slip named = *c.phi.slip;
        const auto same = [](const Slip&) { return true; };
        if (auto s = matching({named}, c.current.value, right.current, &Slip::current, same)) {
            c.current.slip = s;
            return c;
        }
    }
    if (c.phi.mark == Mark::Right)
        c.current.slip = matching(all, c.current.value, right.current, &Slip::current,
                                  [](const Slip& s) { return s.step == Step::CurrentFormula; });
    if (!c.current.slip) c.current.slip = matching(all, c.current.value, right.current, &Slip::current, any);
    return c;
}

std::array<std::string, 3> verdicts(const Problem& p, std::span<const Entry> rows, const Check& c,
                                    const Notation& notation) {
    const auto number = [&](const NumberMark& m, const std::string& what, const std::string& unit,
                            bool current) {
        std::string wrong;
        if (m.mark == Mark::Wrong && m.methodRight)
            wrong = say(phrases::kPracticeMethodRight, {what, byEquation(p, m.methodBy)});
        else if (m.mark == Mark::Wrong && m.slip)
            wrong = text::wrongNamed(what, sentence(p, rows, *m.slip, current, notation));
        return text::verdict(m, what, notation.separator, wrong, unit);
    };
    return {number(c.phi, "φ1 − φ2", notation.base(Quantity::Voltage), false),
            number(c.current, "I", notation.ampere, true),
            say(c.direction == Mark::Right   ? phrases::kPracticeDirectionRight
                : c.direction == Mark::Wrong ? phrases::kPracticeDirectionWrong
                                             : phrases::kPracticeNoDirection)};
}

std::string feedback(const Problem& p, std::span<const Entry> rows, const Check& c,
                     const Notation& notation) {
    std::string out;
    // The newline goes before each line but the first, so the text does not end in one.
    for (const std::string& l : verdicts(p, rows, c, notation)) out += (out.empty() ? "" : "\n") + l;
    return out;
}

// The same slips, sentences and order as check() and feedback() above.
std::vector<Named> namedMistakes(const Problem& p, std::span<const Entry> rows, const Outcome& right,
                                 bool current, const Notation& notation) {
    const float value = current ? right.current : right.phi;
    const std::vector<Slip> all = slips(p, rows, right, notation);
    std::vector<Named> out;
    const auto add = [&](const Slip& s) {
        const std::optional<float>& v = current ? s.current : s.phi;
        if (!v || within(*v, value)) return;
        out.push_back({s, *v, text::wrongNamed(current ? "I" : "φ1 − φ2", sentence(p, rows, s, current, notation))});
    };
    const auto inCurrentOnly = [](const Slip& s) { return s.step == Step::CurrentFormula; };
    if (current)
        for (const Slip& s : all)
            if (inCurrentOnly(s)) add(s);
    for (const Slip& s : all)
        if (!current || !inCurrentOnly(s)) add(s);
    return out;
}

}  // namespace ohm::practice
