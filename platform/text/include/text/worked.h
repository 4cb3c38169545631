#pragma once
// A worked solution as a student writes it in a notebook, described once and
// written in several ways: as plain UTF-8 text for tools and copies, line by
// line with what a screen reader says of each line (lines()), as LaTeX for a
// copy, as HTML with the formulas in TeX for a web page that sets them with
// MathJax (a quiz's feedback), as MathML for a word processor (mathml(), and
// HTML with <math> in htmlMathml()), and as a tree (blocks() with each
// formula's Node) that a typesetter lays out with built-up fractions, as the
// worked window and a printed key do. The program says what the solution
// holds; the markup is this writer's.
//
//   text::Worked w;
//   w.heading("Дано:");
//   w.line({math(symbol("E1", "E_1")), words(" = 5 кВ")});
//   w.equation(symbol("I", "I"), {formula(kCurrent, letter), formula(kCurrent, number),
//                                 label("7,5A")});
//   w.plain():  Дано:
//               E1 = 5 кВ
//               I = ((φ1 − φ2) + E1) / r01
//                 = ((-2,5) + 10) / 1
//                 = 7,5A
//   w.latex():  % \usepackage{amsmath} …        (the packages it needs)
//               \textbf{Дано:}\\ (a line break ends each line)
//               $E_1$ = 5 кВ\\ …
//               \[ I = \frac{…}{…} = \frac{…}{…} = \text{7,5A} \]
//   w.html():   <p><strong>Дано:</strong></p>   (a paragraph a line)
//               <p>\(E_1\) = 5 кВ</p> …
//               <p>\(\displaystyle I = \frac{…}{…} = … = \text{7,5A}\)</p>
//   w.lines()[3]: {"  = ((-2,5) + 10) / 1", "равно: минус 2,5 плюс 10, делённое на 1"}
//   w.mathml(): <math xmlns="http://www.w3.org/1998/Math/MathML" display="block">
//               <mtable columnalign="left"> a row a line; an equation a table of
//               its own, its sides under each other at their "=" </mtable></math>
//
// Words are escaped for LaTeX (numeric/latex.h), so any typed text compiles
// and prints as typed; math is written as given. In HTML both are escaped
// (htmlEscaped()), so typed text shows as typed and never as markup; MathJax
// reads the formulas from the page's text, where the entities are resolved.

#include <cstdint>
#include <functional>
#include <memory>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "numeric/formula.h"

namespace text {

// What a piece of formula ends in, so that a piece around it knows whether
// it needs parentheses.
enum Binding : std::uint8_t { kSum = 1, kProduct = 2, kNegation = 3, kAtom = 4 };

// A piece of formula as a tree, for a typesetter: it follows the LaTeX
// (fractions built up, so without the parentheses plain text needs there).
//   E1           -> Script{Letter "E", Number "1"}
//   (a + b) / c  -> Fraction{Row{a, Operator " + ", b}, c}
//   1,5E-7       -> Row{Number "1,5", Operator "·", Script{Number "10", Number "−7", above}}
struct Node;
using Tree = std::shared_ptr<const Node>;
struct Node {
    enum class Kind : std::uint8_t {
        Row,       // items side by side
        Letter,    // a letter of a formula, italic
        Number,    // digits, the separator, a minus
        Operator,  // " + ", " − ", "·", " = " with the spaces it wants
        Words,     // upright text: a label as the window shows it, a remark
        Script,    // items[0] with items[1] as a subscript, or a superscript when above
        Fraction,  // items[0] over items[1]
        Parens,    // items[0] in parentheses as tall as it is
    };
    Kind kind = Kind::Row;
    std::string text;  // Letter, Number, Operator, Words
    bool above = false;
    std::vector<Tree> items;
};

// A piece of formula in all three notations.
struct Math {
    std::string plain, latex;
    Binding binding = kAtom;
    Tree tree;
};

// The tree is read from the plain text: letters followed by digits are the
// letter with the digits as its subscript (E1, r01, φ1), spaced signs are
// operators, and anything else is upright.
Math symbol(std::string_view plain, std::string_view latex);
// A number as numeric::shortestText() writes it; negative ones in
// parentheses where they stand in a formula (operand()).
//   number("1,5E-7") -> 1,5E-7 / 1{,}5 \cdot 10^{-7}
Math number(std::string_view text);
Math operand(std::string_view text);
// A text exactly as a window's label shows it: 7,5A / \text{7,5A}.
Math label(std::string_view shown);
// Words inside a formula: " В (не выведено)" / \text{ В (не выведено)}.
Math remark(std::string_view words);
Math operator+(const Math& a, const Math& b);  // side by side, no operation

// A piece of formula as a person reads it aloud, in the interface's language
// (tr()): sums, products and differences under a fraction bar by name, the
// parentheses by what they hold, never symbol by symbol:
//   fraction(difference(E1, E2), sum(r01, r02))   -> E1 минус E2, делённое на сумму r01 и r02
//   product(negation(I), sum(r01, r1))            -> минус I умножить на сумму r01 и r1
//   number("-1,5E-7")                             -> минус 1,5 умножить на 10 в степени минус 7
//   symbol("φ1 − φ2", …)                          -> фи1 минус фи2
std::string spoken(const Math& m);
// The same as MathML presentation markup (no <math> around it):
//   fraction(E1, operand("-2,5")) -> <mfrac><msub><mi>E</mi><mn>1</mn></msub>
//                                    <mrow><mo>(</mo><mrow><mo>−</mo><mn>2,5</mn></mrow><mo>)</mo></mrow></mfrac>
std::string mathml(const Math& m);

// Parentheses by binding: a + (b + c) keeps its parentheses, since it rounds
// differently from a + b + c; a numerator that is a sum and a denominator
// that is not a single operand get them in plain text.
Math sum(const Math& a, const Math& b);
Math difference(const Math& a, const Math& b);
Math product(const Math& a, const Math& b);
Math negation(const Math& a);
Math fraction(const Math& num, const Math& den);

// A formula with each symbol written by `leaf` (a letter or a number).
using Leaf = std::function<Math(std::uint8_t symbol)>;
Math expression(const numeric::Expr& e, const Leaf& leaf);
Math formula(const numeric::Fraction& f, const Leaf& leaf);

// One piece of a line: words, or math within the words.
struct Span {
    bool isMath;
    std::string words;
    Math math;
};
Span words(std::string_view w);
Span math(Math m);
// A translated sentence with pieces of formula for its "%1" … "%9":
//   sentence("Совпадает ли направление, показанное стрелкой %1?", {math(I)})
//     -> words("Совпадает ли направление, показанное стрелкой "), math(I), words("?")
// A number with no argument, and "%" before anything else, stay as written.
std::vector<Span> sentence(std::string_view pattern, std::initializer_list<Span> args);

class Worked {
public:
    enum class Kind : std::uint8_t { Heading, Line, Blank, Equation };
    struct Block {
        Kind kind;
        std::vector<Span> spans;  // heading: one, line: any
        std::vector<Math> sides;  // equation: lhs first
    };

    void heading(std::string_view w);
    void line(std::initializer_list<Span> spans);
    void line(std::vector<Span> spans);
    void line(std::string_view w) { line({words(w)}); }
    void blank();
    // lhs = sides[0] = sides[1] …: in plain text each further side on a line
    // of its own, its "=" under the first one; in LaTeX one display formula.
    void equation(const Math& lhs, const std::vector<Math>& sides);

    // One line of the plain text (without its line break) and what a screen
    // reader says of it; a blank line says nothing. An equation has a line
    // per further side: "lhs = side1" («lhs равно: side1»), then "   = side2"
    // («равно: side2») ….
    struct Line {
        std::string plain, spoken;
        size_t block;  // in blocks()
        size_t side;   // an equation's side on this line (1, 2 …); 0 for other blocks
    };
    std::vector<Line> lines() const;

    std::string plain() const;  // the lines, each ended by "\n"
    std::string latex() const;  // begins with a comment naming the packages it needs
    // Each line a paragraph (a blank line none), a heading in bold; math in
    // \( … \), an equation one formula in display style.
    std::string html() const;
    // The whole solution as one MathML formula (application/mathml+xml): a
    // table of a row per line, words in <mtext>, a heading in bold; each
    // equation a table of its own with its "=" under each other.
    std::string mathml() const;
    // An HTML page for a word processor: a paragraph a line as html() writes
    // them, with the formulas as MathML, an equation as one display formula.
    std::string htmlMathml() const;
    // The same blocks for a typesetter: each Math carries its tree.
    const std::vector<Block>& blocks() const { return blocks_; }

private:
    std::vector<Block> blocks_;
};

// & < > " ' as character entities, the rest as it is:
//   htmlEscaped("a < b & \"c\"") -> "a &lt; b &amp; &quot;c&quot;"
std::string htmlEscaped(std::string_view text);

// What both programs' solutions say alike (their words: text/phrases.h).

// A given as typed, without the spaces around it; "(пусто)" for nothing.
std::string typedText(std::string_view typed);
// Whether a typed text reads as the very value whose own text is storedText
// ("0,1" does; "1,00000000000000001", stored as 1, does not).
bool readsAsStored(std::string_view typed, std::string_view storedText, std::string_view separator);

void emptyBox(Worked& w, std::string_view box);
void boxOverflow(Worked& w, std::string_view box, std::string_view typed, std::string_view largest);
void overflow(Worked& w, std::string_view what, std::string_view largest);
// The denominator that came out 0, in letters and, where it has more than
// one letter, in numbers; then why that stops the solution.
void divisionFailure(Worked& w, const numeric::Expr& den, const Leaf& letters, const Leaf& numbers,
                     bool zeroByZero);
void programMessage(Worked& w, std::string_view message);

}  // namespace text
