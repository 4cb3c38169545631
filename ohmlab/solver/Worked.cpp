/*
 * Writes a finished or failed solve as a worked solution, once in plain text and once in LaTeX. A
 * Writer for each style goes over the same Problem, rows and Outcome: the givens, then each
 * formula in letters, in numbers and with its result as far as the solve got, then the verdict or
 * the reason it stopped. infix() turns postfix steps into text and asks a callback for the leaves,
 * so one routine serves letters and numbers alike. For an overflow, reading and scaling are
 * replayed to find the value that went out of range.
 */
#include "Worked.h"

#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include "numeric/conversion.h"
#include "numeric/decimal.h"
#include "numeric/latex.h"
#include "numeric/shortest.h"
#include "numeric/units.h"

namespace ohm {

namespace {

using numeric::FaultKind;
using numeric::latexEscaped;
using numeric::latexNumber;

// Binding strength of what a piece of formula ends in; a child binding less
// than its place needs is put in parentheses. A right operand that binds
// equally is too: a + (b + c) rounds differently from a + b + c.
enum Binding { kSum = 1, kProduct = 2, kNegation = 3, kAtom = 4 };

// The text of a sub-formula and the Binding of its outermost operation, by which the place it goes
// into decides on parentheses.
struct Piece {
    std::string text;
    int binding;
};

// Both tables are indexed by the value of the Symbol, so their order must follow the enum. The
// entry for Phi brings its own parentheses, which lets infix() treat it as an atom; phiName()
// gives the bare form for the left side of an equation.
const char* symbolName(Symbol s, Style style) {
    static constexpr const char* plain[] = {"E1", "r01", "E2", "r02", "r1", "r2", "(φ1 − φ2)"};
    static constexpr const char* latex[] = {
        "E_1", "r_{01}", "E_2", "r_{02}", "r_1", "r_2", "(\\varphi_1 - \\varphi_2)"};
    return (style == Style::Latex ? latex : plain)[size_t(s)];
}

const char* phiName(Style style) { return style == Style::Latex ? "\\varphi_1 - \\varphi_2" : "φ1 − φ2"; }

std::string parens(const std::string& s) { return "(" + s + ")"; }

// std::signbit is true for -0 as well, which v < 0 would miss. The parentheses make a negative
// number an atom for infix(): 5 times -2 reads 5·(-2).
std::string numberText(float v, std::string_view sep, Style style) {
    std::string text = numeric::shortestText(v, sep);
    if (style == Style::Latex) text = latexNumber(text);
    return std::signbit(v) ? parens(text) : text;
}

// Replays the steps as evaluate() does, with texts in place of values. For (r01 + r1) * E2 the sum
// becomes one piece of binding 1; the product needs 2 on its left, so the sum is wrapped and the
// result is (r01 + r1)·E2. The expression must hold at least one step, since the last piece is
// returned.
Piece infix(const Expr& e, const std::function<std::string(Symbol)>& leaf, Style style) {
    const bool tex = style == Style::Latex;
    std::vector<Piece> stack;
    auto wrap = [](const Piece& p, bool need) { return need ? parens(p.text) : p.text; };
    for (int i = 0; i < e.size; ++i) {
        const Step& s = e.steps[size_t(i)];
        if (s.op == Op::Push) {
            stack.push_back({leaf(s.symbol), kAtom});
            continue;
        }
        if (s.op == Op::Neg) {
            Piece& p = stack.back();
            // Wraps another negation too, so two minus signs never meet here: −(−E1). A product is
            // also wrapped: −(E1·r1).
            p = {(tex ? "-" : "−") + wrap(p, p.binding <= kNegation), kNegation};
            continue;
        }
        const Piece right = stack.back();
        stack.pop_back();
        const Piece left = stack.back();
        const int binding = s.op == Op::Mul ? kProduct : kSum;
        const char* op = s.op == Op::Add   ? " + "
                         : s.op == Op::Sub ? (tex ? " - " : " − ")
                                           : (tex ? " \\cdot " : "·");
        // The left test is < and the right one <=, because equal binding is harmless only on the
        // left: 10 − (4 − 1) is 7, while 10 − 4 − 1 is 5.
        stack.back() = {wrap(left, left.binding < binding) + op + wrap(right, right.binding <= binding),
                        binding};
    }
    return stack.back();
}

std::string fraction(const Fraction& f, const std::function<std::string(Symbol)>& leaf, Style style) {
    const Piece num = infix(f.num, leaf, style), den = infix(f.den, leaf, style);
    if (style == Style::Latex) return "\\frac{" + num.text + "}{" + den.text + "}";
    // The LaTeX fraction bar groups by itself, but plain text needs parentheses around anything
    // longer than an atom. Even a product gets them, since a / b·c reads as (a / b)·c.
    auto side = [](const Piece& p) { return p.binding < kAtom ? parens(p.text) : p.text; };
    return side(num) + " / " + side(den);
}

std::string expression(const Expr& e, const std::function<std::string(Symbol)>& leaf, Style style) {
    return infix(e, leaf, style).text;
}

// conversionFailure() puts the decimal separator in place of {sep}; with a comma the hint reads
// 12,5 or 1,5E-3.
const char* kNotNumberHint = "ожидается число, например 12{sep}5 или 1{sep}5E-3";

// The search goes on after the inserted text, so a replacement that contains the pattern is not
// replaced again. The pattern must not be empty: it would match at each position and the loop
// would not end.
std::string replaceAll(std::string s, std::string_view what, std::string_view with) {
    for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + with.size()))
        s.replace(at, what.size(), with);
    return s;
}

// Strips spaces only; a tab stays, so a box holding just a tab does not count as empty.
std::string trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return std::string(s);
}

// Builds one of the two texts.
class Writer {
public:
    // Holds references to the problem and the outcome and a view of the rows, so all three must
    // outlive the Writer; the separator is copied.
    Writer(const Problem& p, std::span<const Entry> rows, const Outcome& o, std::string_view sep, Arrow arrow,
           Style style)
        : p_(p), rows_(rows), o_(o), sep_(sep), arrow_(arrow), tex_(style == Style::Latex), style_(style) {}

    std::string run() {
        heading("Дано:");
        for (int row = 0; row < int(rows_.size()); ++row) given(row);
        blank();
        heading("Решение:");
        // A stage beyond Phi means φ1 − φ2 was stored. When its own division fails the stage is
        // still Phi, and divisionFailure() writes the formula instead.
        if (o_.stage > Stage::Phi) phiStep();
        if (o_.stage > Stage::Current) currentStep();
        if (o_.fault)
            failure();
        else
            verdict();
        return out_;
    }

private:
    // --- output helpers ---
    void line(const std::string& s) { out_ += tex_ ? s + "\\\\\n" : s + "\n"; }
    // Bypasses line(): in LaTeX a bare empty line ends the paragraph, and a forced line break does
    // not belong on it.
    void blank() { out_ += tex_ ? "\n" : "\n"; }
    void heading(const char* s) { line(tex_ ? std::string("\\textbf{") + s + "}" : std::string(s)); }
    // Text as a student reads it; in LaTeX, outside math.
    std::string words(const std::string& s) const { return tex_ ? latexEscaped(s) : s; }
    std::string math(const std::string& s) const { return tex_ ? "$" + s + "$" : s; }
    std::string num(float v) const { return numberText(v, sep_, style_); }
    // A value standing alone, without parentheses.
    std::string value(float v) const {
        const std::string t = plainNum(v);
        return tex_ ? latexNumber(t) : t;
    }
    std::string plainNum(float v) const { return numeric::shortestText(v, sep_); }
    // Used inside a display formula, where letters outside text mode would be set as variables.
    std::string shown(const std::string& label) const {
        return tex_ ? "\\text{" + latexEscaped(label) + "}" : label;
    }

    // Must agree with slot() in the solve, or a row would show the stored value of another. The
    // first row after the sources reads externals[0].
    Symbol symbolOf(int row) const {
        static constexpr Symbol sources[kSourceRows] = {Symbol::E1, Symbol::r01, Symbol::E2, Symbol::r02};
        if (row < kSourceRows) return sources[row];
        return p_.externals[size_t(row - kSourceRows)] == External::r1 ? Symbol::r1 : Symbol::r2;
    }
    std::string name(int row) const { return symbolName(symbolOf(row), style_); }
    std::string plainName(int row) const { return symbolName(symbolOf(row), Style::Plain); }
    const char* baseUnit(int row) const {
        return rowQuantity(row) == numeric::Quantity::Voltage ? "В" : "Ом";
    }
    // The solve copies the scaled numbers into values at the end of Stage::Units; until then
    // given() can show only what was typed.
    bool valuesStored() const { return o_.stage > Stage::Units; }

    std::string typed(int row) const {
        const std::string t = trimmed(rows_[size_t(row)].typed);
        return t.empty() ? "(пусто)" : t;
    }

    // «E1 = 5 кВ = 5000 В»
    void given(int row) {
        const Entry& e = rows_[size_t(row)];
        const std::string t = trimmed(e.typed);
        const std::string unit(e.unit);
        const auto kind = rowQuantity(row);
        // A factor of 0 is taken as "not scaled"; the base unit is told apart from an unlisted one
        // further down.
        const bool scaled = numeric::unitFactor(unit, kind) != 0;
        std::string s =
            math(name(row) + " =") + " " + words(typed(row)) + " " + words(unit.empty() ? "" : unit);
        if (!valuesStored()) {
            line(s);
            return;
        }
        // The solve fills values from floats, so narrowing back to float loses nothing.
        const float stored = float(o_.values[symbolOf(row)]);
        bool differs = scaled;
        if (!differs) {
            try {  // a typed 123456,789 is stored as 123456,79
                // Compared as numbers and not as texts, so a typed 5,0 stored as 5 does not get a
                // second value written after it.
                differs = numeric::toExtended(t, sep_) != numeric::toExtended(plainNum(stored), sep_);
            } catch (const numeric::Fault&) {
                differs = true;
            }
        }
        if (differs) s += " = " + math(value(stored)) + " " + baseUnit(row);
        if (!scaled && unit != baseUnit(row))
            s += words(" (единица «" + unit + "» не из списка: значение взято без пересчёта)");
        line(s);
    }

    // The callback captures this and is usable only while the Writer exists; the same holds for
    // numbers().
    std::function<std::string(Symbol)> letters() const {
        return [this](Symbol s) { return std::string(symbolName(s, style_)); };
    }
    std::function<std::string(Symbol)> numbers() const {
        return [this](Symbol s) { return num(float(o_.values[s])); };
    }

    // Formula, numbers, then the result: the label's text, or the stored value
    // where the solve stopped before writing it.
    void step(const std::string& lhs, const Fraction& f, const std::string& result) {
        const std::string byLetters = fraction(f, letters(), style_);
        const std::string byNumbers = fraction(f, numbers(), style_);
        if (tex_) {
            std::string s = "\\[ " + lhs + " = " + byLetters + " = " + byNumbers;
            // An empty result ends the derivation after the numbers, for a value that overflowed
            // or a division that failed.
            if (!result.empty()) s += " = " + result;
            out_ += s + " \\]\n";
            return;
        }
        // Puts the "=" of the following lines under the first one. Characters are counted, not
        // bytes: φ1 − φ2 has 7 characters in 11 bytes, so the indent is 8 spaces.
        const std::string indent(utf8Length(lhs) + 1, ' ');
        line(lhs + " = " + byLetters);
        line(indent + "= " + byNumbers);
        if (!result.empty()) line(indent + "= " + result);
    }

    static size_t utf8Length(const std::string& s) {
        size_t n = 0;
        // Continuation bytes in UTF-8 look like 10xxxxxx, and only the other bytes start a
        // character. φ is CF 86: CF is counted, 86 is not.
        for (unsigned char c : s) n += (c & 0xC0) != 0x80;
        return n;
    }

    // A remark inside a formula line.
    std::string note(const std::string& s) const { return tex_ ? "\\text{" + latexEscaped(s) + "}" : s; }

    bool overflowed() const { return o_.fault && o_.fault->kind() == FaultKind::Overflow; }

    void phiStep() {
        std::string result;
        // The text of φ1 − φ2 is the last thing the solve writes, so before that only the stored
        // value can be shown. An overflow from storing φ1 − φ2 stays pending until the division
        // for I, so one caught at Stage::Current leaves no value to show.
        if (o_.done())
            result = shown(o_.phiText);
        else if (!(overflowed() && o_.stage == Stage::Current))  // φ1 − φ2 itself overflowed
            result = value(o_.phi) + note(" В (в поле результата не выведено)");
        step(phiName(style_), p_.formulas.phi, result);
        blank();
    }

    void currentStep() {
        std::string result;
        // This text is written before that of φ1 − φ2, so it can exist even when the solve failed
        // afterwards.
        if (o_.currentWritten())
            result = shown(o_.currentText);
        else if (!overflowed())
            result = value(o_.current) + note(" А (в поле результата не выведено)");
        step("I", p_.formulas.current, result);
        blank();
    }

    void verdict() {
        // The verdict goes by the stored current: 0.000002 A is written as 0A but still has a
        // direction, and this remark reconciles the two.
        if (o_.current != 0 && o_.currentText == "0A") {
            line(words("На форме I = 0A, но ток не равен нулю: I = " + plainNum(o_.current) +
                       " А, по модулю меньше показанной точности (0" + sep_ + "000005 А); знак " +
                       (o_.current > 0 ? "плюс." : "минус.")));
        }
        // from and to follow the chosen direction. A negative current runs against it, so
        // Verdict::False swaps them: with Arrow::Right it says from в to а.
        const char* from = arrow_ == Arrow::Right ? "а" : "в";
        const char* to = arrow_ == Arrow::Right ? "в" : "а";
        switch (o_.verdict()) {
            case Verdict::True:
                line(words("Вывод: Выбранное направление тока соответствует истинному (I > 0)."));
                line(words(std::string("Ток течёт от ") + from + " к " + to +
                           ", как показывает стрелка I на схеме."));
                break;
            case Verdict::False:
                line(words("Вывод: Выбранное направление тока не соответствует истинному (I < 0)."));
                line(
                    words(std::string("Ток течёт от ") + to + " к " + from + ", против стрелки I на схеме."));
                break;
            case Verdict::None:
                line(words(
                    "Вывод: I = 0, ток не течёт; направление не определено, сообщения о направлении нет."));
                break;
        }
    }

    // --- failures, in the student's terms ---
    void failure() {
        // Dereferenced without a test, since run() comes here only when a fault is set.
        const numeric::Fault& f = *o_.fault;
        line(words("Решение остановлено: " + stageName() + "."));
        // The kind is tested before the stage, because an overflow may surface at a later stage
        // than the one that caused it.
        if (f.kind() == FaultKind::Conversion) {
            conversionFailure();
        } else if (f.kind() == FaultKind::Overflow) {
            overflowFailure();
        } else if (o_.stage == Stage::Phi || o_.stage == Stage::Current) {
            const bool phi = o_.stage == Stage::Phi;
            divisionFailure(phi ? phiName(style_) : "I", phi ? p_.formulas.phi : p_.formulas.current,
                            f.kind());
        } else {
            // What remains is a fault in writing a result: at Stage::CurrentText it concerns I,
            // otherwise φ1 − φ2.
            const bool current = o_.stage == Stage::CurrentText;
            const float v = current ? o_.current : o_.phi;
            line(words(std::string(current ? "I" : "φ1 − φ2") + " = " + plainNum(v) +
                       (current ? " А" : " В") +
                       ": по модулю слишком велико для округления до пяти знаков после запятой "
                       "(предел около 9" +
                       std::string(sep_) + "2234E13)."));
        }
        line(words("Сообщение программы: «" + f.message() + "»."));
    }

    std::string stageName() const {
        switch (o_.stage) {
            case Stage::Conversion:
                return "чтение данных";
            case Stage::Units:
                return "пересчёт единиц";
            case Stage::Phi:
                return "вычисление φ1 − φ2";
            case Stage::Current:
                return "вычисление I";
            case Stage::CurrentText:
                return "запись I";
            case Stage::PhiText:
                return "запись φ1 − φ2";
            case Stage::Done:
                break;
        }
        return "";
    }

    void conversionFailure() {
        // With no row to name, the failure is explained as an overflow.
        if (o_.failedRow < 0) {
            overflowFailure();
            return;
        }
        const int row = o_.failedRow;
        const std::string t(rows_[size_t(row)].typed);
        if (trimmed(t).empty()) {
            line(words("Поле " + plainName(row) + " пустое: введите число."));
            return;
        }
        const std::string other = sep_ == "," ? "." : ",";
        if (t.find(other) != std::string::npos) {
            try {
                // Called only to see whether it throws. With a comma as separator, 12.5 becomes
                // 12,5, converts, and the wrong mark is named; ab.5 still fails as ab,5 and falls
                // through to the general message.
                numeric::toExtended(replaceAll(t, other, sep_), sep_);
                line(words("В поле " + plainName(row) + " записано «" + t +
                           "»: десятичный разделитель здесь «" + std::string(sep_) + "», а не «" + other +
                           "»."));
                return;
            } catch (const numeric::Fault&) {
            }
        }
        line(words("В поле " + plainName(row) + " записано «" + t + "»: это не число (" +
                   replaceAll(kNotNumberHint, "{sep}", sep_) + ") или оно вне допустимого диапазона."));
    }

    // Which store went beyond a 32-bit float: a box, a scaled box, φ1 − φ2 or I.
    void overflowFailure() {
        const std::string limit = "наибольшее 32-битное число, около 3" + std::string(sep_) + "4E38";
        // Boxes from the first unreadable one on stay 0, which no unit factor can make overflow.
        std::array<float, kMaxRows> value{};
        for (int row = 0; row < int(rows_.size()); ++row) {
            // A fresh environment for each box, so a pending overflow belongs to this box alone;
            // the solve shares one environment among all of them.
            numeric::FloatEnv env;
            try {
                value[size_t(row)] = env.storeSingle(numeric::toExtended(rows_[size_t(row)].typed, sep_));
            } catch (const numeric::Fault&) {
                break;  // the overflow was raised before this box was read
            }
            if (env.overflowPending()) {
                line(words("Значение в поле " + plainName(row) + " (" + typed(row) +
                           ") по модулю больше, чем " + limit + ": переполнение."));
                return;
            }
        }
        for (int number = 1; number <= int(rows_.size()); ++number) {
            // Follows the selector numbers as the solve does, so the first overflow found is the
            // one the solve met first.
            const int row = rowOfSelector(number);
            numeric::FloatEnv env;
            const std::string unit(rows_[size_t(row)].unit);
            // Called for its effect on env; only the pending overflow matters here.
            const float scaled = numeric::applyUnit(env, value[size_t(row)], unit, rowQuantity(row));
            (void)scaled;
            if (env.overflowPending()) {
                line(words(plainName(row) + " = " + typed(row) + " " + unit + ": после пересчёта в " +
                           baseUnit(row) + " значение по модулю больше, чем " + limit + ": переполнение."));
                return;
            }
        }
        const bool current = o_.stage >= Stage::CurrentText;
        line(words(std::string(current ? "I" : "φ1 − φ2") + " по модулю больше, чем " + limit +
                   ": переполнение."));
    }

    void divisionFailure(const std::string& lhs, const Fraction& f, FaultKind kind) {
        step(lhs, f, "");
        // Plain style even for LaTeX, because the whole sentence goes through words(), which
        // escapes it as ordinary text.
        const std::string denLetters = expression(f.den, letters(), Style::Plain);
        // A single symbol is written once, as r01 = 0. A longer denominator also shows its
        // numbers, as r01 + r02 = 0 + 0 = 0.
        const bool single = f.den.size == 1;
        const std::string den =
            single ? denLetters
                   : denLetters + " = " +
                         expression(
                             f.den,
                             [this](Symbol s) { return numberText(float(o_.values[s]), sep_, Style::Plain); },
                             Style::Plain);
        if (kind == FaultKind::DivisionByZero) {
            line(words("Знаменатель: " + den + " = 0: деление на ноль невозможно."));
        } else {
            line(words("Числитель и знаменатель оба равны нулю (" + den +
                       " = 0): 0/0 не имеет определённого значения."));
        }
    }

    const Problem& p_;
    std::span<const Entry> rows_;
    const Outcome& o_;
    std::string sep_;
    Arrow arrow_;
    bool tex_;
    Style style_;
    std::string out_;
};

}  // namespace

std::string formulaText(const Fraction& f, Style style) {
    return fraction(
        f, [style](Symbol s) { return std::string(symbolName(s, style)); }, style);
}

// The callback holds v and sep by reference, which is enough because fraction() is done with it
// before this returns.
std::string formulaText(const Fraction& f, const Values& v, std::string_view sep, Style style) {
    return fraction(
        f, [&](Symbol s) { return numberText(float(v[s]), sep, style); }, style);
}

WorkedText worked(const Problem& problem, std::span<const Entry> rows, const Outcome& outcome,
                  std::string_view separator, Arrow arrow) {
    // A Writer gathers one text in one style, so each style gets its own. The package line goes in
    // front of the LaTeX text.
    return {Writer(problem, rows, outcome, separator, arrow, Style::Plain).run(),
            std::string(numeric::kLatexPackages) + "\n" +
                Writer(problem, rows, outcome, separator, arrow, Style::Latex).run()};
}

}  // namespace ohm
