/*
 * Turns a finished or stopped Calculation into a readable solution, once as plain text and once as
 * LaTeX. One Writer class produces both by the same route: the given values, a step for each
 * formula reached, then an explanation if there was a fault. Small helpers switch the notation, so
 * the two versions share their structure. The star results are quoted from the Calculation and not
 * worked out again, so the typed texts passed in must be the ones it was made from.
 */
#include "Worked.h"

#include <cmath>

#include "numeric/conversion.h"
#include "numeric/latex.h"
#include "numeric/shortest.h"

namespace star {

using numeric::FaultKind;

namespace {

const char* const kNames[] = {"R1", "R2", "R3"};
const char* const kLatexNames[] = {"R_1", "R_2", "R_3"};

// Cuts only the space character; a tab stays. A text of spaces alone becomes empty, which is how
// given() and failure() recognise an empty box.
std::string trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return std::string(s);
}

size_t utf8Length(const std::string& s) {
    size_t n = 0;
    // Bytes of the form 10xxxxxx continue a character and are skipped, so "·", two bytes long,
    // counts as 1.
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

// Keeps references to typed and c, so it must not outlive them. Output piles up in out_, so each
// object is good for one run().
class Writer {
public:
    Writer(const std::array<std::string, 3>& typed, const Calculation& c, std::string_view sep, bool tex)
        : typed_(typed), c_(c), sep_(sep), tex_(tex) {}

    std::string run() {
        heading("Дано:");
        for (int i = 0; i < 3; ++i) given(i);
        out_ += "\n";
        heading("Решение:");
        const int failing = failingResult();
        // With failing at 1, steps 0 and 1 are shown, step 0 with its stored value and step 1 with
        // none. With a fault and failing at -1, no step is shown.
        const int shown = c_.done() ? 3 : failing + 1;
        for (int k = 0; k < shown; ++k) step(k, k < failing);
        if (c_.fault) failure();
        return out_;
    }

private:
    // The result whose step failed, or -1 when no result was reached.
    int failingResult() const {
        // calculate() sets failedBox back to -1 once all three boxes are read, so 0 or more means
        // the fault came during reading.
        if (!c_.fault || c_.failedBox >= 0) return -1;
        for (int i = 0; i < 3; ++i)
            if (std::isinf(c_.r[size_t(i)])) return -1;  // an input overflowed; it surfaced later
        // An overflow may surface one operation late. If Ra was stored as infinity and the fault
        // came while Rb was being computed, failedResult is 1 but the answer here is 0.
        if (c_.fault->kind() == FaultKind::Overflow)
            for (int k = 0; k < 3; ++k)
                if (std::isinf(c_.results[size_t(k)])) return k;
        return c_.failedResult;
    }

    // A newline in LaTeX source does not end a printed line, so the forced break is added there.
    void line(const std::string& s) { out_ += tex_ ? s + "\\\\\n" : s + "\n"; }
    void heading(const char* s) { line(tex_ ? std::string("\\textbf{") + s + "}" : std::string(s)); }
    std::string words(const std::string& s) const { return tex_ ? numeric::latexEscaped(s) : s; }
    std::string value(double v) const {
        const std::string t = numeric::shortestText(v, sep_);
        return tex_ ? numeric::latexNumber(t) : t;
    }
    // signbit also catches negative zero. A factor of -2 is written "(-2)", which keeps its sign
    // apart from the operator before it.
    std::string operand(double v) const { return std::signbit(v) ? "(" + value(v) + ")" : value(v); }
    std::string note(const std::string& s) const {
        return tex_ ? "\\text{" + numeric::latexEscaped(s) + "}" : s;
    }
    std::string name(int i) const { return tex_ ? kLatexNames[i] : kNames[i]; }

    void given(int i) {
        const std::string t = trimmed(typed_[size_t(i)]);
        std::string s = (tex_ ? "$" + name(i) + " =$ " : name(i) + " = ") + words(t.empty() ? "(пусто)" : t);
        // From converted onward r still holds its initial 0, which must not be presented as a
        // value read from the box.
        if (i < c_.converted) {
            bool differs;
            try {  // 0,1 is stored as itself; 1,00000000000000001 as 1
                differs = numeric::toExtended(t, sep_) !=
                          numeric::toExtended(numeric::shortestText(c_.r[size_t(i)], sep_), sep_);
            } catch (const numeric::Fault&) {
                // If either text cannot be read back, the stored value is shown as well.
                differs = true;
            }
            if (differs) s += " = " + (tex_ ? "$" + value(c_.r[size_t(i)]) + "$" : value(c_.r[size_t(i)]));
        }
        line(s);
    }

    // "R2·R3 / (R1 + R2 + R3)" with names or numbers.
    template <class Leaf>
    std::string formula(const StarFormula& f, Leaf leaf) const {
        // leaf turns an index into a name or a number, so both lines of a step share one layout.
        // The sum keeps the order of addition: Rb, with {2, 0, 1}, gives R3 + R1 + R2.
        const char* times = tex_ ? " \\cdot " : "·";
        const std::string num = leaf(f.product[0]) + times + leaf(f.product[1]);
        const std::string den = leaf(f.sum[0]) + " + " + leaf(f.sum[1]) + " + " + leaf(f.sum[2]);
        return tex_ ? "\\frac{" + num + "}{" + den + "}" : num + " / (" + den + ")";
    }

    // A finished calculation ends the step with the window's text, and an earlier result of a
    // stopped one with its stored value and a note. The failing step itself gets no result.
    void step(int k, bool storedOnly) {
        const StarFormula& f = kFormulas[size_t(k)];
        // Takes the second letter of the name as the subscript, so "Ra" becomes "R_a".
        const std::string lhs = tex_ ? std::string("R_") + f.name[1] : f.name;
        const std::string letters = formula(f, [this](int i) { return name(i); });
        const std::string numbers = formula(f, [this](int i) { return operand(c_.r[size_t(i)]); });
        std::string result;
        if (c_.done())
            result =
                tex_ ? "\\text{" + numeric::latexEscaped(c_.texts[size_t(k)]) + "}" : c_.texts[size_t(k)];
        else if (storedOnly)
            result = value(c_.results[size_t(k)]) + note(" (в поле не выведено: расчёт остановлен)");
        if (tex_) {
            out_ += "\\[ " + lhs + " = " + letters + " = " + numbers +
                    (result.empty() ? "" : " = " + result) + " \\]\n";
            return;
        }
        // Lines up the equals signs: "Ra" has length 2, so 3 spaces put the next "=" under the
        // first.
        const std::string indent(utf8Length(lhs) + 1, ' ');
        line(lhs + " = " + letters);
        line(indent + "= " + numbers);
        if (!result.empty()) line(indent + "= " + result);
        out_ += "\n";
    }

    // Call only when a fault is present, since it is dereferenced at once.
    void failure() {
        const numeric::Fault& f = *c_.fault;
        const std::string limit = "наибольшее 64-битное число, около 1" + std::string(sep_) + "8E308";
        if (f.kind() == FaultKind::Conversion) {
            const int i = c_.failedBox;
            const std::string t(typed_[size_t(i)]);
            line(words("Расчёт остановлен: чтение данных."));
            if (trimmed(t).empty())
                line(words(std::string("Поле ") + kNames[i] + " пустое: введите число."));
            else
                line(words(std::string("В поле ") + kNames[i] + " записано «" + t +
                           "»: это не число (ожидается, например, 12" + std::string(sep_) + "5 или 1" +
                           std::string(sep_) + "5E-3) или оно вне допустимого диапазона."));
        } else if (f.kind() == FaultKind::Overflow) {
            // Looks for the first infinite input instead of trusting failedBox: an overflow from
            // R1 may surface only while R2 is read, and R1 is the box to name.
            int box = -1;
            for (int i = 0; i < c_.converted && box < 0; ++i)
                if (std::isinf(c_.r[size_t(i)])) box = i;
            if (box >= 0) {
                line(words("Расчёт остановлен: чтение данных."));
                line(words(std::string("Значение в поле ") + kNames[box] + " (" +
                           trimmed(typed_[size_t(box)]) + ") по модулю больше, чем " + limit +
                           ": переполнение."));
            } else {
                const int k = failingResult();
                line(words(std::string("Расчёт остановлен: вычисление ") + kFormulas[size_t(k)].name + "."));
                line(words(std::string(kFormulas[size_t(k)].name) + " по модулю больше, чем " + limit +
                           ": переполнение."));
            }
        } else {
            const StarFormula& fm = kFormulas[size_t(c_.failedResult)];
            line(words(std::string("Расчёт остановлен: вычисление ") + fm.name + "."));
            const auto sumOf = [&](auto leaf) {
                return leaf(fm.sum[0]) + " + " + leaf(fm.sum[1]) + " + " + leaf(fm.sum[2]);
            };
            // Uses plain names and numbers because the whole sentence goes through words(), which
            // would escape LaTeX markup. For 1, 2 and -3 it gives "R1 + R2 + R3 = 1 + 2 + (-3)",
            // and the caller's text adds the zero.
            const std::string den =
                sumOf([](int i) { return std::string(kNames[i]); }) + " = " + sumOf([this](int i) {
                    const std::string t = numeric::shortestText(c_.r[size_t(i)], sep_);
                    return std::signbit(c_.r[size_t(i)]) ? "(" + t + ")" : t;
                });
            if (f.kind() == FaultKind::DivisionByZero)
                line(words("Знаменатель: " + den + " = 0: деление на ноль невозможно."));
            else
                line(words("Числитель и знаменатель оба равны нулю (" + den +
                           " = 0): 0/0 не имеет определённого значения."));
        }
        line(words("Сообщение программы: «" + f.message() + "»."));
    }

    const std::array<std::string, 3>& typed_;
    const Calculation& c_;
    std::string sep_;
    bool tex_;
    std::string out_;
};

}  // namespace

WorkedText worked(const std::array<std::string, 3>& typed, const Calculation& c, std::string_view sep) {
    // Each version gets its own Writer, and the LaTeX one is preceded by the packages it needs.
    return {Writer(typed, c, sep, false).run(),
            std::string(numeric::kLatexPackages) + "\n" + Writer(typed, c, sep, true).run()};
}

}  // namespace star
