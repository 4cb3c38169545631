/*
 * Writes the worked solution of a finished or failed solve: the givens, the branch equations, the
 * two formula steps, then a conclusion or an explanation of the fault. The outcome's stage decides
 * how much appears, since a value may be shown only once the solve has stored it. Each formula is
 * printed twice from the same data, through one leaf function that gives letters and another that
 * gives numbers. The blocks gather in one text::Worked, from which the plain and LaTeX texts are
 * both taken.
 */
#include "Worked.h"

#include <cmath>

#include "Phrases.h"
#include "numeric/conversion.h"
#include "numeric/shortest.h"
#include "numeric/units.h"
#include "text/phrases.h"

namespace ohm {

namespace {

using numeric::FaultKind;
using text::math;
using text::Math;
using text::words;

std::string say(const char* phrase, std::initializer_list<std::string_view> args = {}) {
    return text::say(phrases::kContext, phrase, args);
}

// Without parentheses, for the left side of an equation and for messages; inside formulas letter()
// supplies the parenthesized form.
const Math kPhi = text::symbol("φ1 − φ2", "\\varphi_1 - \\varphi_2");
const Math kCurrent = text::symbol("I", "I");

// Keeps references to the problem, the rows, the outcome and the notation, so it must not outlive
// them. Nothing clears w_, so one Writer serves one run.
class Writer {
public:
    Writer(const Problem& p, std::span<const Entry> rows, const Outcome& o, const Notation& notation)
        : p_(p), rows_(rows), o_(o), notation_(notation), sep_(notation.separator) {}

    text::Worked run() {
        w_.heading(text::tr(text::phrases::kContext, text::phrases::kGiven));
        for (int row = 0; row < int(rows_.size()); ++row) given(row);
        w_.blank();
        w_.heading(text::tr(text::phrases::kContext, text::phrases::kSolution));
        // A step is written here only if the solve got past it. If it stopped at Phi, the branch
        // equations appear but phiStep does not run; failure() writes that formula when the cause
        // is a division.
        if (o_.stage > Stage::Units) branchEquations();
        if (o_.stage > Stage::Phi) phiStep();
        if (o_.stage > Stage::Current) currentStep();
        if (o_.fault)
            failure();
        else
            verdict();
        return w_;
    }

private:
    std::string shortest(float v) const { return numeric::shortestText(v, sep_); }
    // Uses the conversion without the solve's FloatEnv, and any numeric fault counts as a no.
    bool converts(const std::string& t) const {
        try {
            numeric::toExtended(t, sep_);
            return true;
        } catch (const numeric::Fault&) {
            return false;
        }
    }
    std::string name(int row) const { return letter(p_.symbolOf(row)).plain; }
    const std::string& baseUnit(int row) const { return notation_.base(rowQuantity(row)); }
    std::string typed(int row) const { return text::typedText(rows_[size_t(row)].typed); }

    // «E1 = 5 кВ = 5000 В»
    void given(int row) {
        const Entry& e = rows_[size_t(row)];
        const bool scaled = prefixOf(e.unit, rowQuantity(row), notation_) != numeric::Prefix::None;
        std::string after = " = " + typed(row) + " " + e.unit;
        // Until the Units stage has passed the outcome's values are still 0, so only the typed
        // text and its unit are written.
        if (o_.stage <= Stage::Units) {  // no value stored yet
            w_.line({math(letter(p_.symbolOf(row))), words(after)});
            return;
        }
        // The value was widened from a float, so narrowing it back loses nothing.
        const float stored = float(o_.values[p_.symbolOf(row)]);
        // A typed 123456,789 is stored as 123456,79.
        const bool differs = scaled || !text::readsAsStored(e.typed, shortest(stored), sep_);
        std::string unknownUnit;
        // prefixOf gives None for the base unit and for an unknown one; only the latter gets the
        // remark. A typed 1 with "кв" is therefore shown as 1 кв plus the remark, unscaled.
        if (!scaled && e.unit != baseUnit(row)) unknownUnit = say(phrases::kUnknownUnit, {e.unit});
        if (differs)
            w_.line({math(letter(p_.symbolOf(row))), words(after + " = "), math(text::number(shortest(stored))),
                     words(" " + baseUnit(row) + unknownUnit)});
        else
            w_.line({math(letter(p_.symbolOf(row))), words(after + unknownUnit)});
    }

    // Formula, numbers, then the result: the label's text, or the stored
    // value where the solve stopped before writing it.
    void step(const Math& lhs, const Fraction& f, const std::optional<Math>& result) {
        // For Form8 with all givens 1: ((r01 + r1)·E2 − r02·E1) / (r01 + r02 + r1), then ((1 +
        // 1)·1 − 1·1) / (1 + 1 + 1), then the result 0,33333B.
        std::vector<Math> sides{text::formula(f, letters()), text::formula(f, numbers(o_.values, sep_))};
        if (result) sides.push_back(*result);
        w_.equation(lhs, sides);
    }

    // Where the formulas come from, the upper branch first.
    void branchEquations() {
        w_.line(say(phrases::kBranchEquations));
        for (const Branch& b : branches(p_)) {
            const auto [lhs, rhs] = branchEquation(b);
            w_.equation(lhs, {rhs});
        }
        w_.blank();
    }

    Math notShown(float value, const std::string& unit) const {
        return text::number(shortest(value)) + text::remark(say(phrases::kNotShown, {unit}));
    }

    void phiStep() {
        // The text of φ1 − φ2 is the solve's last product, so it exists only when done. Before
        // that the stored value is shown with a remark, and if that very store overflowed the
        // equation ends without a result.
        std::optional<Math> result;
        if (o_.done())
            result = text::label(o_.phiText);
        else if (o_.overflow.at != Overflow::At::Phi)
            result = notShown(o_.phi, notation_.base(Quantity::Voltage));
        step(kPhi, p_.formulas.phi, result);
        w_.blank();
    }

    void currentStep() {
        // The current's text is ready one stage before that of φ1 − φ2, so a fault in PhiText
        // still shows the label here.
        std::optional<Math> result;
        if (o_.currentWritten())
            result = text::label(o_.currentText);
        else if (o_.overflow.at != Overflow::At::Current)
            result = notShown(o_.current, notation_.ampere);
        step(kCurrent, p_.formulas.current, result);
        w_.blank();
    }

    void verdict() {
        // The stored current is not 0 but its text rounds to "0A". The conclusion below follows
        // the stored sign, so this line first gives the unrounded value to explain it.
        if (o_.current != 0 && o_.currentText == std::string{'0', notation_.ampereLetter})
            w_.line(say(o_.current > 0 ? phrases::kTinyCurrentPlus : phrases::kTinyCurrentMinus,
                        {shortest(o_.current), sep_}));
        const std::string a = say(phrases::kNodeA), b = say(phrases::kNodeB);
        // Right runs from node A to node B. A negative current swaps the ends: with a Left arrow
        // and I < 0 the flow is from A to B.
        const bool right = p_.arrow == Arrow::Right;
        switch (o_.verdict()) {
            case Verdict::True:
                w_.line(say(phrases::kConclusionTrue));
                w_.line(say(phrases::kFlowsWithArrow, {right ? a : b, right ? b : a}));
                break;
            case Verdict::False:
                w_.line(say(phrases::kConclusionFalse));
                w_.line(say(phrases::kFlowsAgainstArrow, {right ? b : a, right ? a : b}));
                break;
            // Without a fault the solve is done, so this means the stored current is exactly 0.
            case Verdict::None:
                w_.line(say(phrases::kConclusionNone));
                break;
        }
    }

    // --- failures, in the student's terms ---
    void failure() {
        const numeric::Fault& f = *o_.fault;
        w_.line(say(phrases::kStopped, {stageName()}));
        // The kind is tested before the stage, because an overflow can surface in a later step
        // than the store that caused it; overflowFailure() goes by the recorded place instead.
        if (f.kind() == FaultKind::Conversion) {
            conversionFailure();
        } else if (f.kind() == FaultKind::Overflow) {
            overflowFailure();
        } else if (o_.stage == Stage::Phi || o_.stage == Stage::Current) {
            const Fraction& formula = o_.stage == Stage::Phi ? p_.formulas.phi : p_.formulas.current;
            // No result is passed, as the evaluation never finished. In Form3, r01 = r02 = 0 makes
            // φ1 − φ2 a 0/0, and the denominator is handed on to explain the division.
            step(o_.stage == Stage::Phi ? kPhi : kCurrent, formula, std::nullopt);
            text::divisionFailure(w_, formula.den, letters(), numbers(o_.values, sep_),
                                  f.kind() == FaultKind::InvalidOperation);
        } else {
            // Any stage other than CurrentText is reported here as φ1 − φ2.
            const bool current = o_.stage == Stage::CurrentText;
            w_.line(say(phrases::kTooLargeToRound,
                        {current ? kCurrent.plain : kPhi.plain, shortest(current ? o_.current : o_.phi),
                         current ? notation_.ampere : notation_.base(Quantity::Voltage), sep_}));
        }
        text::programMessage(w_, f.message());
    }

    std::string stageName() const {
        switch (o_.stage) {
            case Stage::Conversion:
                return text::tr(text::phrases::kContext, text::phrases::kStageConversion);
            case Stage::Units:
                return say(phrases::kStageUnits);
            case Stage::Phi:
                return say(phrases::kStagePhi);
            case Stage::Current:
                return say(phrases::kStageCurrent);
            case Stage::CurrentText:
                return say(phrases::kStageCurrentText);
            case Stage::PhiText:
                return say(phrases::kStagePhiText);
            // A fault leaves the stage at the step it stopped, so a failed solve does not reach
            // Done.
            case Stage::Done:
                break;
        }
        return "";
    }

    void conversionFailure() {
        // Valid because solve() keeps failedRow for conversion faults and resets it to -1 for
        // others.
        const int row = o_.failedRow;
        const std::string& t = rows_[size_t(row)].typed;
        // An empty text and one of spaces only both count as an empty box.
        if (t.find_first_not_of(' ') == std::string::npos) {
            text::emptyBox(w_, name(row));
            return;
        }
        // A number written with the other separator: say so.
        const std::string other = sep_ == "," ? "." : ",";
        std::string swapped = t;
        // The search resumes after the inserted separator. With "," expected, "1.5" becomes "1,5"
        // and converts, while "1.2.3" becomes "1,2,3" and is reported as no number.
        for (size_t at = swapped.find(other); at != std::string::npos; at = swapped.find(other, at + sep_.size()))
            swapped.replace(at, other.size(), sep_);
        if (swapped != t && converts(swapped)) {
            w_.line(say(phrases::kWrongSeparator, {name(row), t, sep_, other}));
            return;
        }
        w_.line(say(phrases::kNotANumber, {name(row), t, sep_}));
    }

    // Which store went beyond a 32-bit float: a box, a scaled box, φ1 − φ2 or I.
    void overflowFailure() {
        const std::string largest = say(phrases::kLargestFloat, {sep_});
        const int row = o_.overflow.row;
        switch (o_.overflow.at) {
            case Overflow::At::Given:
                text::boxOverflow(w_, name(row), rows_[size_t(row)].typed, largest);
                break;
            case Overflow::At::Scaled:
                // The typed number fitted but its scaled value did not: 1e36 кВ is 1e39 В, above
                // the float limit of about 3.4e38. Both units are named for that reason.
                w_.line(say(phrases::kScaledOverflow,
                            {name(row), typed(row), rows_[size_t(row)].unit, baseUnit(row), largest}));
                break;
            case Overflow::At::None:  // an overflow fault is always recorded
            case Overflow::At::Phi:
                text::overflow(w_, kPhi.plain, largest);
                break;
            case Overflow::At::Current:
                text::overflow(w_, kCurrent.plain, largest);
                break;
        }
    }

    const Problem& p_;
    std::span<const Entry> rows_;
    const Outcome& o_;
    const Notation& notation_;
    std::string sep_;
    text::Worked w_;
};

}  // namespace

Math letter(Symbol s) {
    // Indexed by the Symbol value, so the order must follow the enum: E1, r01, E2, r02, r1, r2,
    // Phi.
    static const Math names[kSymbols] = {
        text::symbol("E1", "E_1"), text::symbol("r01", "r_{01}"), text::symbol("E2", "E_2"),
        text::symbol("r02", "r_{02}"), text::symbol("r1", "r_1"), text::symbol("r2", "r_2"),
        text::symbol("(φ1 − φ2)", "(\\varphi_1 - \\varphi_2)")};
    return names[size_t(s)];
}

std::pair<Math, Math> branchEquation(const Branch& b) {
    const Math i = b.against ? text::negation(kCurrent) : kCurrent;
    return {text::product(i, text::expression(b.current.den, letters())),
            text::expression(b.current.num, letters())};
}

text::Leaf letters() {
    return [](std::uint8_t s) { return letter(Symbol(s)); };
}

text::Leaf numbers(const Values& values, std::string_view sep) {
    // Captures copies of the values and the separator, so the leaf can outlive both arguments.
    return [values, sep = std::string(sep)](std::uint8_t s) {
        return text::operand(numeric::shortestText(float(values[Symbol(s)]), sep));
    };
}

text::Worked workedBlocks(const Problem& problem, std::span<const Entry> rows, const Outcome& outcome,
                          const Notation& notation) {
    return Writer(problem, rows, outcome, notation).run();
}

WorkedText worked(const Problem& problem, std::span<const Entry> rows, const Outcome& outcome,
                  const Notation& notation) {
    // Both texts come from one set of blocks, so they cannot differ in content.
    const text::Worked w = workedBlocks(problem, rows, outcome, notation);
    return {w.plain(), w.latex()};
}

}  // namespace ohm
