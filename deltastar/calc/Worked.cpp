/*
 * Turns a Calculation, finished or failed, into a written solution: the givens, one equation for
 * each result reached, and on a fault the reason. workedBlocks() runs a Writer over the typed
 * texts and the Calculation, and worked() renders those blocks as plain text and LaTeX. Nothing is
 * computed again: numbers come from the stored values, formulas from shown(), and letters() or
 * numbers() fill in their operands. Where the fault or an earlier overflow is placed decides how
 * many equations appear.
 */
#include "Worked.h"

#include "Phrases.h"
#include "numeric/shortest.h"
#include "text/phrases.h"
#include "text/worked.h"

namespace star {

namespace {

using numeric::FaultKind;

std::string say(const char* phrase, std::initializer_list<std::string_view> args = {}) {
    return text::say(phrases::kContext, phrase, args);
}

// By style: the window's labels, the pictures' letters.
const text::Math kNames[2][3] = {
    {text::symbol("R1", "R_1"), text::symbol("R2", "R_2"), text::symbol("R3", "R_3")},
    {text::symbol("r1", "r_1"), text::symbol("r2", "r_2"), text::symbol("r3", "r_3")}};
// The pictures' letters of the results (the window's are the formulas' own).
const text::Math kPictureResults[3] = {text::symbol("ra", "r_a"), text::symbol("rb", "r_b"),
                                       text::symbol("rc", "r_c")};

// The derivation picture's last lines: every sum R1 + R2 + R3.
constexpr std::array<numeric::Fraction, 3> kOneOrder{
    {R2 * R3 / (R1 + R2 + R3), R1 * R3 / (R1 + R2 + R3), R2 * R1 / (R1 + R2 + R3)}};

// The comparison serves as the row index: false picks the window's labels, true the pictures'
// letters. i must be 0..2.
const text::Math& nameOf(int i, Style style) { return kNames[style == Style::Pictures][i]; }

// Meant for one run(): the blocks pile up in w_, so a second call would append the solution again.
class Writer {
public:
    Writer(const std::array<std::string, 3>& typed, const Calculation& c, std::string_view sep, Style style)
        : typed_(typed), c_(c), sep_(sep), style_(style) {}

    text::Worked run() {
        w_.heading(text::tr(text::phrases::kContext, text::phrases::kGiven));
        for (int i = 0; i < 3; ++i) given(i);
        w_.blank();
        w_.heading(text::tr(text::phrases::kContext, text::phrases::kSolution));
        const int failing = failingResult();
        // With a fault in the second result, failing is 1 and shown is 2: step 0 gives its stored
        // value, step 1 stops at the numbers. With failing -1 after a fault, no equation is
        // written.
        const int shown = c_.done() ? 3 : failing + 1;
        for (int k = 0; k < shown; ++k) step(k, k < failing);
        if (c_.fault) failure();
        return w_;
    }

private:
    // The result whose step failed, or -1 when no result was reached.
    int failingResult() const {
        // A box's overflow may surface only at a division, as with 1, 2, 1E400, yet the box is to
        // blame, so this test comes before any result is considered.
        if (!c_.fault || c_.failedBox >= 0 || c_.overflow.at == Overflow::At::Box) return -1;
        // The result whose store overflowed is named, not the later one at which the fault
        // surfaced.
        if (c_.overflow.at == Overflow::At::Result) return c_.overflow.index;
        return c_.failedResult;
    }

    std::string shortest(double v) const { return numeric::shortestText(v, sep_); }

    void given(int i) {
        const std::string after = " = " + text::typedText(typed_[size_t(i)]);
        // Holds the box's number only when i < converted; beyond that it may be just the initial
        // 0, so the line then shows the typed text alone.
        const double stored = c_.r[size_t(i)];
        // 0,1 is stored as itself; 1,00000000000000001 as 1
        if (i < c_.converted && !text::readsAsStored(typed_[size_t(i)], shortest(stored), sep_))
            w_.line({text::math(nameOf(i, style_)), text::words(after + " = "),
                     text::math(text::number(shortest(stored)))});
        else
            w_.line({text::math(nameOf(i, style_)), text::words(after)});
    }

    // The star:: is needed here and below: the member hides the free function of the same name.
    text::Leaf letters() const { return star::letters(style_); }
    text::Leaf numbers() const { return star::numbers(c_.r, sep_); }

    // Writes letters, then numbers, then an ending that depends on the outcome: the rounded text
    // when all is done, the full stored value with a remark when a later result failed, and
    // nothing for the failing step itself.
    void step(int k, bool storedOnly) {
        const numeric::Fraction& f = shown(k, style_);
        std::vector<text::Math> sides{text::formula(f, letters()), text::formula(f, numbers())};
        if (c_.done())
            sides.push_back(text::label(c_.texts[size_t(k)]));
        else if (storedOnly)
            sides.push_back(text::number(shortest(c_.results[size_t(k)])) + text::remark(say(phrases::kNotShown)));
        w_.equation(resultName(k, style_), sides);
        w_.blank();
    }

    // Needs c_.fault to be set; run() checks that first.
    void failure() {
        const numeric::Fault& f = *c_.fault;
        const std::string largest = say(phrases::kLargestDouble, {sep_});
        const int k = failingResult();
        w_.line(
            say(phrases::kStopped, {k < 0 ? text::tr(text::phrases::kContext, text::phrases::kStageConversion)
                                          : say(phrases::kStageResult, {resultName(k, style_).plain})}));
        if (f.kind() == FaultKind::Conversion) {
            const int i = c_.failedBox;
            const std::string& t = typed_[size_t(i)];
            // Both an empty text and one of spaces alone count as an empty box.
            if (t.find_first_not_of(' ') == std::string::npos)
                text::emptyBox(w_, nameOf(i, style_).plain);
            else
                w_.line(say(phrases::kNotANumber, {nameOf(i, style_).plain, t, sep_}));
        } else if (c_.overflow.at == Overflow::At::Box) {
            // Has to be tested before the general overflow: here k is -1, and resultName(-1) would
            // read outside the tables.
            const int i = c_.overflow.index;
            text::boxOverflow(w_, nameOf(i, style_).plain, typed_[size_t(i)], largest);
        } else if (f.kind() == FaultKind::Overflow) {
            text::overflow(w_, resultName(k, style_).plain, largest);
        } else {
            // What remains is a failed division. The last argument tells an invalid operation, as
            // with 0, 0, 0, from a division by zero, as with 1, 2, -3.
            text::divisionFailure(w_, shown(k, style_).den, letters(), numbers(),
                                  f.kind() == FaultKind::InvalidOperation);
        }
        text::programMessage(w_, f.message());
    }

    // References to the caller's objects: the Writer must not outlive them. run() returns the
    // blocks by value, so the result does not depend on them.
    const std::array<std::string, 3>& typed_;
    const Calculation& c_;
    std::string sep_;
    Style style_;
    text::Worked w_;
};

}  // namespace

text::Math resultName(int k, Style style) {
    const StarFormula& f = kFormulas[size_t(k)];
    return style == Style::Pictures ? kPictureResults[k] : text::symbol(f.name, f.latex);
}

// The reference is into a constant table, so it stays valid for the whole run of the program.
const numeric::Fraction& shown(int k, Style style) {
    return style == Style::Pictures ? kOneOrder[size_t(k)] : kFormulas[size_t(k)].f;
}

text::Leaf letters(Style style) {
    return [style](std::uint8_t i) { return nameOf(i, style); };
}

text::Leaf numbers(const std::array<double, 3>& r, std::string_view sep) {
    // The leaf owns copies of the numbers and the separator, so it can be kept after the arguments
    // are gone; a captured string_view could dangle.
    return [r, sep = std::string(sep)](std::uint8_t i) { return text::operand(numeric::shortestText(r[i], sep)); };
}

text::Worked workedBlocks(const std::array<std::string, 3>& typed, const Calculation& c, std::string_view sep,
                          Style style) {
    return Writer(typed, c, sep, style).run();
}

WorkedText worked(const std::array<std::string, 3>& typed, const Calculation& c, std::string_view sep,
                  Style style) {
    // Both texts are rendered from one set of blocks, so they cannot differ in content.
    const text::Worked w = workedBlocks(typed, c, sep, style);
    return {w.plain(), w.latex()};
}

}  // namespace star
