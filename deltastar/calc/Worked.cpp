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

const text::Math kNames[] = {text::symbol("R1", "R_1"), text::symbol("R2", "R_2"), text::symbol("R3", "R_3")};

class Writer {
public:
    Writer(const std::array<std::string, 3>& typed, const Calculation& c, std::string_view sep)
        : typed_(typed), c_(c), sep_(sep) {}

    text::Worked run() {
        w_.heading(text::tr(text::phrases::kContext, text::phrases::kGiven));
        for (int i = 0; i < 3; ++i) given(i);
        w_.blank();
        w_.heading(text::tr(text::phrases::kContext, text::phrases::kSolution));
        const int failing = failingResult();
        const int shown = c_.done() ? 3 : failing + 1;
        for (int k = 0; k < shown; ++k) step(k, k < failing);
        if (c_.fault) failure();
        return w_;
    }

private:
    // The result whose step failed, or -1 when no result was reached.
    int failingResult() const {
        if (!c_.fault || c_.failedBox >= 0 || c_.overflow.at == Overflow::At::Box) return -1;
        if (c_.overflow.at == Overflow::At::Result) return c_.overflow.index;
        return c_.failedResult;
    }

    std::string shortest(double v) const { return numeric::shortestText(v, sep_); }

    void given(int i) {
        const std::string after = " = " + text::typedText(typed_[size_t(i)]);
        const double stored = c_.r[size_t(i)];
        // 0,1 is stored as itself; 1,00000000000000001 as 1
        if (i < c_.converted && !text::readsAsStored(typed_[size_t(i)], shortest(stored), sep_))
            w_.line({text::math(kNames[i]), text::words(after + " = "), text::math(text::number(shortest(stored)))});
        else
            w_.line({text::math(kNames[i]), text::words(after)});
    }

    text::Leaf letters() const { return star::letters(); }
    text::Leaf numbers() const { return star::numbers(c_.r, sep_); }

    void step(int k, bool storedOnly) {
        const StarFormula& f = kFormulas[size_t(k)];
        std::vector<text::Math> sides{text::formula(f.f, letters()), text::formula(f.f, numbers())};
        if (c_.done())
            sides.push_back(text::label(c_.texts[size_t(k)]));
        else if (storedOnly)
            sides.push_back(text::number(shortest(c_.results[size_t(k)])) + text::remark(say(phrases::kNotShown)));
        w_.equation(text::symbol(f.name, f.latex), sides);
        w_.blank();
    }

    void failure() {
        const numeric::Fault& f = *c_.fault;
        const std::string largest = say(phrases::kLargestDouble, {sep_});
        const int k = failingResult();
        w_.line(
            say(phrases::kStopped, {k < 0 ? text::tr(text::phrases::kContext, text::phrases::kStageConversion)
                                          : say(phrases::kStageResult, {kFormulas[size_t(k)].name})}));
        if (f.kind() == FaultKind::Conversion) {
            const int i = c_.failedBox;
            const std::string& t = typed_[size_t(i)];
            if (t.find_first_not_of(' ') == std::string::npos)
                text::emptyBox(w_, kNames[i].plain);
            else
                w_.line(say(phrases::kNotANumber, {kNames[i].plain, t, sep_}));
        } else if (c_.overflow.at == Overflow::At::Box) {
            text::boxOverflow(w_, kNames[c_.overflow.index].plain, typed_[size_t(c_.overflow.index)], largest);
        } else if (f.kind() == FaultKind::Overflow) {
            text::overflow(w_, kFormulas[size_t(k)].name, largest);
        } else {
            text::divisionFailure(w_, kFormulas[size_t(k)].f.den, letters(), numbers(),
                                  f.kind() == FaultKind::InvalidOperation);
        }
        text::programMessage(w_, f.message());
    }

    const std::array<std::string, 3>& typed_;
    const Calculation& c_;
    std::string sep_;
    text::Worked w_;
};

}  // namespace

text::Leaf letters() {
    return [](std::uint8_t i) { return kNames[i]; };
}

text::Leaf numbers(const std::array<double, 3>& r, std::string_view sep) {
    return [r, sep = std::string(sep)](std::uint8_t i) { return text::operand(numeric::shortestText(r[i], sep)); };
}

text::Worked workedBlocks(const std::array<std::string, 3>& typed, const Calculation& c, std::string_view sep) {
    return Writer(typed, c, sep).run();
}

WorkedText worked(const std::array<std::string, 3>& typed, const Calculation& c, std::string_view sep) {
    const text::Worked w = workedBlocks(typed, c, sep);
    return {w.plain(), w.latex()};
}

}  // namespace star
