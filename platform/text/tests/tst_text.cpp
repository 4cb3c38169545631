// The window-free words: filling in a phrase's arguments, asking the installed
// translator, the worked-solution writer in plain text and LaTeX, and the
// practice verdict. The standard library only, like the library itself.

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "numeric/answer.h"
#include "numeric/latex.h"
#include "text/phrase.h"
#include "text/phrases.h"
#include "text/verdict.h"
#include "text/worked.h"

namespace {

// Every mismatch adds one here, through the string form of expect(). main() turns the total into
// the last printed line and the exit status.
int failures = 0;

// Compares byte for byte and returns after reporting, so one run shows all the mismatches and not
// just the first. The order is result first, expected text second; swapped arguments would still
// fail correctly but print the two under the wrong labels.
void expect(const std::string& got, const std::string& want, const char* what) {
    if (got == want) return;
    ++failures;
    std::printf("FAIL %s\n  got:  %s\n  want: %s\n", what, got.c_str(), want.c_str());
}
// A condition is checked by way of the string form, so a false one is counted in the same place
// and prints "got: false, want: true".
void expect(bool ok, const char* what) { expect(ok ? "true" : "false", "true", what); }

// One row of a test table. The result is held as a callable and not as a finished string, so
// nothing is computed until run() reaches the row.
struct Case {
    const char* what;
    std::function<std::string()> got;
    std::string want;
};
// Calls the rows in order and before returning. That is why the tables may hold lambdas that
// capture locals by reference, and why a table sees whichever translator is installed at the
// moment of the call.
void run(const std::vector<Case>& cases) {
    for (const Case& c : cases) expect(c.got(), c.want, c.what);
}

using namespace text;

// Filling is a single pass: text that came from an argument is not searched again, so "%1/%2" with
// "%2" and "x" gives "%2/x", where a second pass would give "x/x". One digit is read after the per
// cent sign: "0%15 %" is "0", %1, "5 %", hence "0,5 %". The last row expects the Russian source
// and so needs no translator to be installed.
void arguments() {
    run({
        {"each %n once", [] { return arg("%1 = %2 %1", {"E1", "5"}); }, "E1 = 5 E1"},
        {"an argument holding %2 stays", [] { return arg("%1/%2", {"%2", "x"}); }, "%2/x"},
        {"a missing argument leaves its mark", [] { return arg("%1 %3", {"a"}); }, "a %3"},
        {"%1 between digits; a per cent sign alone stays", [] { return arg("0%15 %", {","}); }, "0,5 %"},
        {"say fills the source without a translator",
         [] { return say(phrases::kContext, phrases::kEmptyBox, {"E1"}); }, "Поле E1 пустое: введите число."},
    });
}

// The installed translator is asked with the phrase's context, and say()
// fills in the translation's own %n.
void translator() {
    // The translator is shared by the whole program and stays until replaced, so it has to be
    // taken out again below, before tests that expect the Russian sources.
    setTranslator([](const char* context, const char* source) -> std::string {
        // Both are compared as strings, since == on two const char* would compare addresses. The
        // context is part of the key: the same source under another context falls through to the
        // tagged answer.
        if (std::string(context) == practice::kContext && std::string(source) == practice::kOff)
            return "%1: off by %2 %.";
        // Other phrases come back marked with the context they were asked under, so the expected
        // "[worked] Дано:" proves which context was passed on.
        return std::string("[") + context + "] " + source;
    });
    // In the first row the translation "%1: off by %2 %." receives "I" and "20"; its last per cent
    // sign has no digit after it and stays. In the third, typedText("") has no typed text to
    // return, so it asks for the phrase that stands for an empty box.
    run({
        {"say through the translator", [] { return say(practice::kContext, practice::kOff, {"I", "20"}); },
         "I: off by 20 %."},
        {"tr names the context", [] { return tr(phrases::kContext, phrases::kGiven); }, "[worked] Дано:"},
        {"the writer's words come through it", [] { return typedText(""); }, "[worked] (пусто)"},
    });
    setTranslator(nullptr);
    expect(tr(phrases::kContext, phrases::kGiven), "Дано:", "no translator: the source itself");
}

// Parentheses by binding, plain and LaTeX, and the tree a typesetter gets.
void formulas() {
    const Math a = symbol("a", "a"), b = symbol("b", "b"), c = symbol("c", "c");
    // A right operand of the same rank keeps its parentheses, even in a + (b + c), where the value
    // would not change. A product under the line needs them in plain text, because "a / b·c" would
    // read as a/b times c; in LaTeX the \frac braces already group it.
    run({
        {"a sum on the right keeps its parentheses", [&] { return sum(a, sum(b, c)).plain; }, "a + (b + c)"},
        {"a sum on the left needs none", [&] { return sum(sum(a, b), c).plain; }, "a + b + c"},
        {"a difference on the right", [&] { return difference(a, difference(b, c)).latex; }, "a - (b - c)"},
        {"a sum in a product", [&] { return product(sum(a, b), c).plain; }, "(a + b)·c"},
        {"a sum over a letter", [&] { return fraction(sum(a, b), c).plain; }, "(a + b) / c"},
        {"a product under the line", [&] { return fraction(a, product(b, c)).plain; }, "a / (b·c)"},
        {"LaTeX builds the fraction up", [&] { return fraction(sum(a, b), product(b, c)).latex; },
         "\\frac{a + b}{b \\cdot c}"},
        {"a negated sum", [&] { return negation(sum(a, b)).plain; }, "−(a + b)"},
        {"a negative operand", [] { return operand("-2,5").plain; }, "(-2,5)"},
        {"an exponent in LaTeX", [] { return number("1,5E-7").latex; }, numeric::latexNumber("1,5E-7")},
        {"a label as shown", [] { return label("50%_A").latex; }, "\\text{50\\%\\_A}"},
    });
    // The tree follows the plain form; a MathML row further down passes an empty LaTeX form and
    // still gets the same subscripts.
    const Tree phi = symbol("φ1 − φ2", "\\varphi_1 - \\varphi_2").tree;
    expect(phi->kind == Node::Kind::Row && phi->items.size() == 3, "φ1 − φ2: three items");
    // In a Script node the first item is the base and the second the small text beside it.
    expect(phi->items[0]->kind == Node::Kind::Script && phi->items[0]->items[0]->text == "φ" &&
               phi->items[0]->items[1]->text == "1",
           "φ1: φ with the subscript 1");
    // The operator's text keeps the spaces of the plain form; the MathML expected below has the
    // bare sign.
    expect(phi->items[1]->kind == Node::Kind::Operator && phi->items[1]->text == " − ", "the spaced minus");
    const Tree e = number("1,5E-7").tree;
    // The three items are 1,5, the multiplication sign and the power of ten. "above" tells a
    // raised script from a subscript, and the typed hyphen has become the true minus sign U+2212.
    expect(e->items.size() == 3 && e->items[2]->above && e->items[2]->items[1]->text == "−7",
           "1,5E-7: ten to the −7, a raised script with a minus sign");
}

// One solution written both ways: equations aligned under their "=" by
// characters, not bytes; words escaped in LaTeX, math left as it is.
void writer() {
    Worked w;
    w.heading("Дано:");
    // Math and words are kept as separate parts because LaTeX treats them differently: E_1 goes
    // between dollar signs unchanged, while the per cent sign in the words must become \%, or TeX
    // would take the rest of the line as a comment.
    w.line({math(symbol("E1", "E_1")), words(" = 5 кВ, 100 %")});
    w.blank();
    // The first argument is the left side, the list holds what it equals, step by step. Plain text
    // gives each step its own line, LaTeX chains them in one display formula.
    w.equation(symbol("φ1 − φ2", "\\varphi_1 - \\varphi_2"),
               {fraction(symbol("E1", "E_1"), symbol("r01", "r_{01}")), operand("-2,5"), label("-2,5B")});
    // The left side φ1 − φ2 is 7 characters but 11 bytes in UTF-8. The further lines start with 8
    // spaces, 7 for the left side and one before the sign; counting bytes would push their "="
    // four places too far right.
    expect(w.plain(),
           "Дано:\n"
           "E1 = 5 кВ, 100 %\n"
           "\n"
           "φ1 − φ2 = E1 / r01\n"
           "        = (-2,5)\n"
           "        = -2,5B\n",
           "plain text");
    // The decimal comma of the number becomes {,}, since TeX in math mode would put a space after
    // a bare comma. The label's comma sits inside \text and stays as it is.
    expect(w.latex(),
           std::string(numeric::kLatexPackages) +
               "\n"
               "\\textbf{Дано:}\\\\\n"
               "$E_1$ = 5 кВ, 100 \\%\\\\\n"
               "\n"
               "\\[ \\varphi_1 - \\varphi_2 = \\frac{E_1}{r_{01}} = (-2{,}5) = \\text{-2,5B} \\]\n",
           "LaTeX");
    // Heading, line, blank line and equation make four blocks, so a blank line counts as one. The
    // four sides are the left side and the three steps.
    expect(w.blocks().size() == 4 && w.blocks()[3].sides.size() == 4, "the blocks a typesetter gets");

    // A failure: the denominator in letters, then in numbers where it has
    // more than one letter.
    const numeric::Expr x{0}, y{1};
    // A leaf turns a symbol's index in the expression into what is shown for it, so one expression
    // can be written in letters and again in numbers. Index 0 is x, index 1 is y.
    const Leaf letters = [](std::uint8_t s) { return symbol(s == 0 ? "r01" : "r02", "r"); };
    // The values are chosen so that x + y is zero: 1 + (-1). operand() supplies the parentheses
    // around the negative one.
    const Leaf numbers = [](std::uint8_t s) { return operand(s == 0 ? "1" : "-1"); };
    Worked f;
    divisionFailure(f, x + y, letters, numbers, false);
    // The last argument chooses the sentence: false for a zero denominator alone, true when the
    // numerator is zero too. With a single letter the step in numbers is left out, giving "(r01 =
    // 0)".
    divisionFailure(f, x, letters, numbers, true);
    emptyBox(f, "E2");
    // The three calls each add one line to the same solution, in the order they were made.
    expect(f.plain(),
           "Знаменатель: r01 + r02 = 1 + (-1) = 0: деление на ноль невозможно.\n"
           "Числитель и знаменатель оба равны нулю (r01 = 0): 0/0 не имеет определённого значения.\n"
           "Поле E2 пустое: введите число.\n",
           "the failures' sentences");
}

// Formulas read aloud: named sums and products under the bar, negative
// numbers and powers of ten in words, a symbol's own parentheses unsaid.
void spokenFormulas() {
    const Math e1 = symbol("E1", "E_1"), e2 = symbol("E2", "E_2"), r01 = symbol("r01", "r_{01}"),
               r02 = symbol("r02", "r_{02}"), r1 = symbol("r1", "r_1"), i = symbol("I", "I");
    // The parentheses here are part of the symbol's own text and not put there by binding, so
    // speech has to drop them separately.
    const Math phi = symbol("(φ1 − φ2)", "(\\varphi_1 - \\varphi_2)");
    // A listener cannot see where a denominator or a factor ends, so a sum there is announced as a
    // sum, while a numerator is closed by the comma before "делённое". Sums nested on the left are
    // read as one list: (r01 + r02) + r1 becomes "r01, r02 и r1". The Russian word changes its
    // case with its place, "сумма" in front and "сумму" after "на".
    run({
        {"the designed example", [&] { return spoken(fraction(difference(e1, e2), sum(r01, r02))); },
         "E1 минус E2, делённое на сумму r01 и r02"},
        {"three terms under the bar", [&] { return spoken(fraction(e1, sum(sum(r01, r02), r1))); },
         "E1, делённое на сумму r01, r02 и r1"},
        {"one letter under the bar", [&] { return spoken(fraction(sum(phi, e1), r01)); },
         "фи1 минус фи2 плюс E1, делённое на r01"},
        {"a product under the bar", [&] { return spoken(fraction(e1, product(r01, r02))); },
         "E1, делённое на произведение r01 и r02"},
        {"a sum times a letter", [&] { return spoken(product(sum(r01, r1), e2)); }, "сумма r01 и r1, умножить на E2"},
        {"a letter times a sum", [&] { return spoken(product(e2, sum(r01, r1))); }, "E2 умножить на сумму r01 и r1"},
        {"a branch's side", [&] { return spoken(product(negation(i), r02)); }, "минус I умножить на r02"},
        {"a negative number in parentheses", [&] { return spoken(fraction(sum(operand("-2,5"), number("10")), number("1"))); },
         "минус 2,5 плюс 10, делённое на 1"},
        {"a negative number under the bar", [&] { return spoken(fraction(number("5"), operand("-2"))); },
         "5, делённое на минус 2"},
        {"a power of ten", [] { return spoken(number("-1,5E-7")); }, "минус 1,5 умножить на 10 в степени минус 7"},
        {"a label as the form shows it", [] { return spoken(label("-2,5B")); }, "минус 2,5B"},
        {"the letter φ", [] { return spoken(symbol("φ1 − φ2", "\\varphi_1 - \\varphi_2")); }, "фи1 минус фи2"},
    });
    // Each line of a solution: an equation's first line with its left side,
    // the further ones from their "="; words with their signs said; a blank
    // line silent. plain() is these lines.
    Worked w;
    w.heading("Дано:");
    w.line({math(e1), words(" = 5 кВ")});
    w.blank();
    // Three steps give three lines, so this solution has six lines in four blocks.
    w.equation(i, {fraction(sum(phi, e1), r01), fraction(sum(operand("-2,5"), number("10")), number("1")),
                   label("7,5A")});
    const std::vector<Worked::Line> lines = w.lines();
    std::string plain, said;
    for (const Worked::Line& l : lines) {
        plain += l.plain + "\n";
        // The bar closes each line's speech, which makes the silent blank line visible as "||" in
        // the expected text.
        said += l.spoken + "|";
    }
    expect(plain, w.plain(), "the lines are the plain text");
    expect(said,
           "Дано:|E1 равно 5 кВ||I равно: фи1 минус фи2 плюс E1, делённое на r01|"
           "равно: минус 2,5 плюс 10, делённое на 1|равно: 7,5A|",
           "what each line says");
    expect(lines[4].block == 3 && lines[4].side == 2 && lines[1].side == 0, "a line's block and side");

    // In the interface's language.
    setTranslator([](const char* context, const char* source) -> std::string {
        // Built once, at the first call, and searched by the Russian source, which is the key of a
        // phrase.
        static const std::vector<std::pair<std::string, std::string>> english{
            {phrases::kSpokenEquation, "%1 equals: %2"}, {phrases::kSpokenMinus, "minus"},
            {phrases::kSpokenDivided, "%1, divided by %2"}, {phrases::kSpokenSumAfterBy, "the sum of %1"},
            {phrases::kSpokenAnd, "%1 and %2"}};
        for (const auto& [ru, en] : english)
            if (std::string(context) == phrases::kContext && ru == source) return en;
        // A phrase outside the table comes back unchanged, so one missing from it would show up as
        // Russian inside the English sentence.
        return source;
    });
    Worked en;
    en.equation(i, {fraction(difference(e1, e2), sum(r01, r02))});
    // The phrases nest: "r01 and r02" goes into "the sum of %1", that into "%1, divided by %2",
    // and the whole into "%1 equals: %2".
    expect(en.lines()[0].spoken, "I equals: E1 minus E2, divided by the sum of r01 and r02", "in English");
    // The tests that follow compare Russian texts and need the sources back.
    setTranslator(nullptr);
}

// MathML: letters with their subscripts, numbers with the minus sign,
// fractions built up, words as text with their end spaces kept, markup in
// typed text escaped; a whole solution one display formula.
void mathmlMarkup() {
    // A fraction element takes exactly two children, so a sum inside it is wrapped in one mrow
    // while a single letter goes in bare. MathML trims ordinary spaces at the ends of its text,
    // hence the no-break space &#160; at the front of a remark; spaces inside stay ordinary.
    run({
        {"a subscript", [] { return mathml(symbol("r01", "r_{01}")); }, "<msub><mi>r</mi><mn>01</mn></msub>"},
        {"φ1 − φ2", [] { return mathml(symbol("φ1 − φ2", "")); },
         "<mrow><msub><mi>φ</mi><mn>1</mn></msub><mo>−</mo><msub><mi>φ</mi><mn>2</mn></msub></mrow>"},
        {"a fraction of a sum", [] { return mathml(fraction(sum(symbol("a", "a"), symbol("b", "b")), symbol("c", "c"))); },
         "<mfrac><mrow><mi>a</mi><mo>+</mo><mi>b</mi></mrow><mi>c</mi></mfrac>"},
        {"a negative number in parentheses", [] { return mathml(operand("-2,5")); },
         "<mrow><mo>(</mo><mrow><mo>−</mo><mn>2,5</mn></mrow><mo>)</mo></mrow>"},
        {"a power of ten", [] { return mathml(number("1,5E-7")); },
         "<mrow><mn>1,5</mn><mo>·</mo><msup><mn>10</mn><mrow><mo>−</mo><mn>7</mn></mrow></msup></mrow>"},
        {"a product", [] { return mathml(product(symbol("r02", ""), symbol("E1", ""))); },
         "<mrow><msub><mi>r</mi><mn>02</mn></msub><mo>·</mo><msub><mi>E</mi><mn>1</mn></msub></mrow>"},
        {"a label", [] { return mathml(label("7,5A")); }, "<mtext>7,5A</mtext>"},
        {"a remark keeps its leading space", [] { return mathml(remark(" мкВ (не выведено)")); },
         "<mtext>&#160;мкВ (не выведено)</mtext>"},
        {"typed markup stays text", [] { return mathml(label("<b>&")); }, "<mtext>&lt;b&gt;&amp;</mtext>"},
        {"the micro sign as it is", [] { return mathml(number("5") + remark(" µV")); },
         "<mrow><mn>5</mn><mtext>&#160;µV</mtext></mrow>"},
    });
    Worked w;
    w.heading("Дано:");
    w.line({math(symbol("E1", "E_1")), words(" = 5 мкВ")});
    w.blank();
    w.equation(symbol("I", "I"), {fraction(symbol("E1", "E_1"), symbol("r01", "r_{01}")), label("7,5A")});
    // The equation as a table of its own, used in both expected texts below. The left side is
    // aligned right and the steps left, and later rows have an empty mrow as their left cell, so
    // the "=" signs stand under one another.
    const std::string eq =
        "<mtable columnalign=\"right left\">"
        "<mtr><mtd><mi>I</mi></mtd><mtd><mrow><mo>=</mo><mfrac><msub><mi>E</mi><mn>1</mn></msub>"
        "<msub><mi>r</mi><mn>01</mn></msub></mfrac></mrow></mtd></mtr>"
        "<mtr><mtd><mrow/></mtd><mtd><mrow><mo>=</mo><mtext>7,5A</mtext></mrow></mtd></mtr></mtable>";
    // Each block becomes a row of one outer table, with a space of 1ex for the blank line and the
    // equation's table nested in the last row.
    expect(w.mathml(),
           "<math xmlns=\"http://www.w3.org/1998/Math/MathML\" display=\"block\"><mtable columnalign=\"left\">"
           "<mtr><mtd><mtext mathvariant=\"bold\">Дано:</mtext></mtd></mtr>"
           "<mtr><mtd><mrow><msub><mi>E</mi><mn>1</mn></msub><mtext>&#160;= 5 мкВ</mtext></mrow></mtd></mtr>"
           "<mtr><mtd><mspace height=\"1ex\"/></mtd></mtr>"
           "<mtr><mtd>" + eq + "</mtd></mtr></mtable></math>\n",
           "a solution as one formula");
    // Here words are ordinary HTML text and each formula is a math element with its own namespace.
    // The leading space of " = 5 мкВ" can stay a plain one, and the blank line leaves no
    // paragraph.
    expect(w.htmlMathml(),
           "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"/></head><body>\n"
           "<p><strong>Дано:</strong></p>\n"
           "<p><math xmlns=\"http://www.w3.org/1998/Math/MathML\"><msub><mi>E</mi><mn>1</mn></msub></math>"
           " = 5 мкВ</p>\n"
           "<p><math xmlns=\"http://www.w3.org/1998/Math/MathML\" display=\"block\">" + eq + "</math></p>\n"
           "</body></html>\n",
           "the page for a word processor");
}

// The last argument of readsAsStored() is the decimal separator. Numbers are compared, not
// spellings, so "0,10" matches a stored "0,1". The long one differs from 1 by 1e-17, which a
// double cannot hold, so comparing doubles would wrongly find the two equal.
void typed() {
    expect(typedText("  12,5 "), "12,5", "a given without its spaces");
    expect(typedText("   "), "(пусто)", "nothing typed");
    expect(readsAsStored("0,1", "0,1", ","), "0,1 reads as the stored 0,1");
    expect(readsAsStored(" 0,10", "0,1", ","), "0,10 too");
    expect(!readsAsStored("1,00000000000000001", "1", ","), "a digit the store dropped");
    expect(!readsAsStored("x", "1", ","), "no number");
}

// The verdict both programs give, one answer at a time.
void verdicts() {
    // Marks one typed answer and words the verdict. The separator goes to both steps: marking
    // reads the number with it, and the verdict names it when the answer used the other one.
    const auto said = [](const char* typed, numeric::Extended right, const char* sep, std::string_view wrong = {},
                         std::string_view unit = {}) {
        return verdict(numeric::markAnswer(typed, right, sep, 0.000005L), "I", sep, wrong, unit);
    };
    // Each unit has the factor that turns it into the unit of the right answer: "2,1 мА" is 2,1 ·
    // 0,001 = 0,0021. The factor 0 marks a unit of another quantity, which gets its own sentence.
    // "2,1мкА" also ends in "А", so the longest unit has to win, or "2,1мк" would be left as the
    // number.
    const numeric::AnswerUnit units[] = {{"А", 1}, {"мА", 0.001L}, {"мкА", 0.000001L}, {"В", 0}};
    const auto unitSaid = [&](const char* typed, numeric::Extended right, const char* sep) {
        // The last argument is the unit the verdict names as the expected one, as in "«В» вместо
        // «А»".
        return verdict(numeric::markAnswer(typed, right, sep, 0.000005L, units), "I", sep, {}, "А");
    };
    // 2,5125 is off by exactly 0,5 % and still right; 2,53 is off by 0,03 / 2,5 = 1,2 %. The
    // rounding hint needs the answer to be the right value rounded to its own digits: 34,4 gives
    // 34, so 3,4E1 gets the hint and 35 just its 1,7 %. A program's own line comes before that
    // hint. A right answer of 0 allows no percentage, so the difference itself is given, in its
    // unit.
    run({
        {"nothing typed", [&] { return said("  ", 2.5L, ","); }, "I: ответа нет."},
        {"no number", [&] { return said("2,5 А", 2.5L, ","); }, "I: «2,5 А» — не число."},
        {"right at the edge", [&] { return said("2,5125", 2.5L, ","); }, "I: верно."},
        {"off, in per cent to a tenth", [&] { return said("2,53", 2.5L, ","); },
         "I: неверно, отличается от верного ответа на 1,2 %."},
        {"off, whole per cent from 10 on", [&] { return said("3,1", 2.5L, ","); },
         "I: неверно, отличается от верного ответа на 24 %."},
        {"the right value rounded to one digit", [&] { return said("3", 2.5L, ","); },
         "I: неверно: «3» похоже на верный ответ, округлённый до одной значащей цифры, а чтобы уложиться в 0,5 %, "
         "нужны хотя бы три."},
        {"to two digits, with an exponent", [&] { return said("3,4E1", 34.4L, ","); },
         "I: неверно: «3,4E1» похоже на верный ответ, округлённый до двух значащих цифр, а чтобы уложиться в "
         "0,5 %, нужны хотя бы три."},
        {"two digits after leading zeros", [&] { return said("0,0021", 0.00213L, ","); },
         "I: неверно: «0,0021» похоже на верный ответ, округлённый до двух значащих цифр, а чтобы уложиться в "
         "0,5 %, нужны хотя бы три."},
        {"trailing zeros count: three digits, only off", [&] { return said("100", 104, ","); },
         "I: неверно, отличается от верного ответа на 3,8 %."},
        {"rounded the wrong way: only off", [&] { return said("35", 34.4L, ","); },
         "I: неверно, отличается от верного ответа на 1,7 %."},
        {"a program's line before the digits", [&] { return said("3", 2.5L, ",", wrongNamed("I", "Похоже, …")); },
         "I: неверно. Похоже, …"},
        {"off a right 0, in its unit", [&] { return said("0,1", 0, ",", {}, "А"); },
         "I: неверно, отличается от верного ответа на 0,1 А."},
        {"the program's own line", [&] { return said("3", 2.5L, ",", wrongNamed("I", "Похоже, …")); },
         "I: неверно. Похоже, …"},
        {"the other separator, noted", [&] { return said("2.5", 2.5L, ","); },
         "I: верно.\nВ ответе «2.5» стоит «.» вместо «,»: ответ прочитан, но десятичный разделитель здесь «,»."},
        {"too large to say how far off", [&] { return said("1e400", 2.5L, ","); },
         "I: неверно: число так велико, что с верным ответом его не сравнить."},
        {"an exponent without its digits", [&] { return said("1e", 1, ","); }, "I: «1e» — не число."},
        {"nor its sign's", [&] { return said("2,5E+", 2.5L, ","); }, "I: «2,5E+» — не число."},
        {"an exponent with them", [&] { return said("25e-1", 2.5L, ","); }, "I: верно."},
        {"a unit read", [&] { return unitSaid("2,1 мА", 0.0021L, ","); }, "I: верно."},
        {"without a space, the longest unit", [&] { return unitSaid("2,1мкА", 0.0000021L, ","); }, "I: верно."},
        {"a unit's digits count after its factor", [&] { return unitSaid("2 мА", 0.00213L, ","); },
         "I: неверно: «2 мА» похоже на верный ответ, округлённый до одной значащей цифры, а чтобы уложиться в "
         "0,5 %, нужны хотя бы три."},
        {"a unit of another quantity", [&] { return unitSaid("2,1 В", 2.1L, ","); },
         "I: в ответе «2,1 В» не та единица: «В» вместо «А»."},
        {"a unit alone", [&] { return unitSaid("мА", 2.1L, ","); }, "I: «мА» — не число."},
        {"and the other way round", [&] { return said("2,6", 2.5L, "."); },
         "I: неверно, отличается от верного ответа на 4 %.\n"
         "В ответе «2,6» стоит «,» вместо «.»: ответ прочитан, но десятичный разделитель здесь «.»."},
    });
}

}  // namespace

// The tests share the failure count and the installed translator; those that install one remove it
// before they end, so the order here does not change a result.
int main() {
    arguments();
    translator();
    formulas();
    writer();
    spokenFormulas();
    mathmlMarkup();
    typed();
    verdicts();
    std::printf("%s\n", failures ? "FAILED" : "all passed");
    // The count itself is not returned: POSIX systems keep the low 8 bits of an exit status, and
    // 256 failures would read as success.
    return failures ? 1 : 0;
}
