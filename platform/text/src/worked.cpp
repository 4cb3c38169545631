/*
 * Builds formulas in three forms at once, plain text, LaTeX and a tree for a typesetter, and
 * writes worked solutions made of them. Each Math carries the binding of its outermost operation,
 * and the operation that takes it as an operand compares bindings to decide on parentheses.
 * Formulas and words become spans, spans become the blocks of a Worked, and plain(), latex() and
 * html() walk those same blocks. The closing functions turn typed input and failures into lines of
 * a Worked.
 */
#include "text/worked.h"

#include <algorithm>
#include <cctype>

#include "numeric/conversion.h"
#include "numeric/fault.h"
#include "numeric/latex.h"
#include "text/phrases.h"

namespace text {

namespace {

std::string parens(const std::string& s) { return "(" + s + ")"; }

// The node is const once made, so larger formulas can hold the same subtree. In a Script, above
// tells a raised second item from a lowered one.
Tree node(Node::Kind kind, std::string text, std::vector<Tree> items = {}, bool above = false) {
    return std::make_shared<const Node>(Node{kind, std::move(text), above, std::move(items)});
}
Tree row(std::vector<Tree> items) { return node(Node::Kind::Row, {}, std::move(items)); }

// The parentheses make the result an atom, so no outer operation wraps it a second time.
Math wrapped(const Math& m) { return {parens(m.plain), parens(m.latex), kAtom, node(Node::Kind::Parens, {}, {m.tree})}; }
Math wrappedIf(const Math& m, bool need) { return need ? wrapped(m) : m; }

Math binary(const Math& a, const Math& b, std::string_view plainOp, std::string_view latexOp, Binding binding) {
    // The left operand keeps an equal binding ((a + b) + c is written a + b + c);
    // the right one does not.
    const Math left = wrappedIf(a, a.binding < binding), right = wrappedIf(b, b.binding <= binding);
    // The result carries this operator's binding, not its operands'. So sum(a, b) is kSum, and a
    // product around it, which binds tighter, writes (a + b)·c.
    return {left.plain + std::string(plainOp) + right.plain, left.latex + std::string(latexOp) + right.latex,
            binding, row({left.tree, node(Node::Kind::Operator, std::string(plainOp)), right.tree})};
}

// The next code point of UTF-8 text, and where it ends.
char32_t nextCodePoint(std::string_view s, size_t& at) {
    // Needs at < s.size(). At least one byte is consumed, which is what ends the loops in
    // symbolTree.
    const unsigned char c = static_cast<unsigned char>(s[at]);
    const int length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    // Keeps the payload bits of the first byte. For φ, bytes CF 86, the length is 2 and the mask
    // 0x1F, leaving 0x0F; the next byte adds six bits: 0x3C0 | 0x06 = 0x3C6.
    char32_t cp = length == 1 ? c : c & (0x3F >> (length - 1));
    for (int i = 1; i < length && at + size_t(i) < s.size(); ++i) cp = (cp << 6) | (s[at + size_t(i)] & 0x3F);
    // A sequence cut off by the end of the text stops at the end, so at never passes s.size().
    at = std::min(s.size(), at + size_t(length));
    return cp;
}

// Latin letters and the Greek block. The test for ASCII comes first because isalpha takes only
// values that fit an unsigned char. Cyrillic starts at 0x400 and does not count, so it ends up
// among the words.
bool isLetter(char32_t c) { return (c < 0x80 && std::isalpha(int(c))) || (c >= 0x370 && c < 0x400); }
bool isDigit(char32_t c) { return c >= '0' && c <= '9'; }

// "φ1 − φ2" -> φ₁, " − ", φ₂: letters then digits are a letter with its
// subscript; a run of anything else is an operator where it holds a sign
// between spaces, words otherwise.
Tree symbolTree(std::string_view plain) {
    std::vector<Tree> items;
    size_t at = 0;
    while (at < plain.size()) {
        const size_t start = at;
        size_t next = at;
        const char32_t c = nextCodePoint(plain, next);
        if (isLetter(c)) {
            // Neighbouring letters form one name, so "ab12" is ab with the subscript 12, not a
            // followed by b12.
            size_t end = next;
            while (end < plain.size()) {
                size_t probe = end;
                if (!isLetter(nextCodePoint(plain, probe))) break;
                end = probe;
            }
            size_t digits = end;
            while (digits < plain.size() && isDigit(char32_t(plain[digits]))) ++digits;
            Tree letters = node(Node::Kind::Letter, std::string(plain.substr(start, end - start)));
            items.push_back(digits == end ? letters
                                          : node(Node::Kind::Script, {},
                                                 {letters, node(Node::Kind::Number,
                                                                std::string(plain.substr(end, digits - end)))}));
            at = digits;
            continue;
        }
        // Up to the next letter.
        size_t end = next;
        // Digits do not end this run, since only those directly after a letter are a subscript: "2
        // + a" gives the run "2 + " and the letter a. That run does not begin with a space, so it
        // becomes words.
        while (end < plain.size()) {
            size_t probe = end;
            if (isLetter(nextCodePoint(plain, probe))) break;
            end = probe;
        }
        const std::string run(plain.substr(start, end - start));
        const bool digitsOnly = run.find_first_not_of("0123456789") == std::string::npos;
        // The length is in bytes: " + " has three and " − " five, while one or two spaces alone
        // are too short to pass for a sign.
        const bool spacedSign = run.size() >= 3 && run.front() == ' ' && run.back() == ' ';
        items.push_back(node(digitsOnly ? Node::Kind::Number : spacedSign ? Node::Kind::Operator : Node::Kind::Words,
                             run));
        at = end;
    }
    // A single item is returned bare, so a plain letter is not buried in a row; an empty text
    // gives an empty row.
    return items.size() == 1 ? items.front() : row(std::move(items));
}

// A number's minus as the sign, not a hyphen.
std::string withMinusSign(std::string_view digits) {
    // Only a leading hyphen is replaced. An exponent's sign is reached because number() passes the
    // exponent here on its own.
    return !digits.empty() && digits.front() == '-' ? "−" + std::string(digits.substr(1)) : std::string(digits);
}

size_t utf8Length(const std::string& s) {
    size_t n = 0;
    // Counts the bytes that are not UTF-8 continuation bytes (binary 10xxxxxx): "φ1" is three
    // bytes but two characters.
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

std::string plainSpans(const std::vector<Span>& spans) {
    std::string out;
    for (const Span& s : spans) out += s.isMath ? s.math.plain : s.words;
    return out;
}

std::string latexSpans(const std::vector<Span>& spans) {
    std::string out;
    for (const Span& s : spans) out += s.isMath ? "$" + s.math.latex + "$" : numeric::latexEscaped(s.words);
    return out;
}

// Unlike in latexSpans, the math is escaped too, because a < or & in a formula would be read as
// markup. The browser turns the entities back into characters before a script can read the
// formula.
std::string htmlSpans(const std::vector<Span>& spans) {
    std::string out;
    for (const Span& s : spans)
        out += s.isMath ? "\\(" + htmlEscaped(s.math.latex) + "\\)" : htmlEscaped(s.words);
    return out;
}

}  // namespace

std::string htmlEscaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // One pass over the input, so the & of an entity just written is not escaped again. Both
    // quotes are covered, which lets the result stand inside an attribute value as well.
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

Math symbol(std::string_view plain, std::string_view latex) {
    return {std::string(plain), std::string(latex), kAtom, symbolTree(plain)};
}

Math number(std::string_view text) {
    // "1,5E-7" splits into 1,5 and -7, and the tree becomes 1,5 · 10 with −7 raised. Without an E,
    // e is npos and substr takes the whole text. The plain form keeps the text as given, hyphen
    // included.
    const size_t e = text.find('E');
    Tree tree = node(Node::Kind::Number, withMinusSign(text.substr(0, e)));
    if (e != std::string_view::npos)
        tree = row({tree, node(Node::Kind::Operator, "·"),
                    node(Node::Kind::Script, {},
                         {node(Node::Kind::Number, "10"), node(Node::Kind::Number, withMinusSign(text.substr(e + 1)))},
                         true)});
    return {std::string(text), numeric::latexNumber(text), kAtom, tree};
}

Math operand(std::string_view text) {
    const Math n = number(text);
    // number() calls even a negative number an atom, so binary() would write 1 + -1. Wrapping it
    // here gives 1 + (-1); use this for values put in place of letters, and number() for one that
    // stands alone.
    return !text.empty() && text.front() == '-' ? wrapped(n) : n;
}

Math label(std::string_view shown) {
    return {std::string(shown), "\\text{" + numeric::latexEscaped(shown) + "}", kAtom,
            node(Node::Kind::Words, std::string(shown))};
}

Math remark(std::string_view w) { return label(w); }

// Sets two pieces side by side with no sign between them. The result counts as an atom whatever it
// holds, so a later operation adds no parentheses around it.
Math operator+(const Math& a, const Math& b) {
    return {a.plain + b.plain, a.latex + b.latex, kAtom, row({a.tree, b.tree})};
}

Math sum(const Math& a, const Math& b) { return binary(a, b, " + ", " + ", kSum); }
Math difference(const Math& a, const Math& b) { return binary(a, b, " − ", " - ", kSum); }
Math product(const Math& a, const Math& b) { return binary(a, b, "·", " \\cdot ", kProduct); }

Math negation(const Math& a) {
    // An equal binding is wrapped too, so a negation inside a negation reads −(−a).
    const Math m = wrappedIf(a, a.binding <= kNegation);
    return {"−" + m.plain, "-" + m.latex, kNegation, row({node(Node::Kind::Operator, "−"), m.tree})};
}

Math fraction(const Math& num, const Math& den) {
    // The parentheses serve the plain form alone: a / (b·c) needs them, since a / b·c would read
    // as (a / b)·c. The LaTeX and the tree take the unwrapped operands, as the fraction line
    // already groups them.
    const Math n = wrappedIf(num, num.binding < kProduct), d = wrappedIf(den, den.binding < kAtom);
    return {n.plain + " / " + d.plain, "\\frac{" + num.latex + "}{" + den.latex + "}", kProduct,
            node(Node::Kind::Fraction, {}, {num.tree, den.tree})};
}

Math expression(const numeric::Expr& e, const Leaf& leaf) {
    // The steps are in postfix order. Push a, push b, Sub: b is on top and becomes the right
    // operand, and a − b replaces a. The steps must leave a result on the stack, so an empty
    // expression is not allowed.
    std::vector<Math> stack;
    for (int i = 0; i < e.size; ++i) {
        const numeric::Step& s = e.steps[size_t(i)];
        if (s.op == numeric::Op::Push) {
            // The leaf decides how a symbol appears, so one expression can be written first in
            // letters and then in numbers.
            stack.push_back(leaf(s.symbol));
            continue;
        }
        if (s.op == numeric::Op::Neg) {
            stack.back() = negation(stack.back());
            continue;
        }
        // Copied before the pop, which destroys the element.
        const Math right = stack.back();
        stack.pop_back();
        Math& left = stack.back();
        switch (s.op) {
            case numeric::Op::Add:
                left = sum(left, right);
                break;
            case numeric::Op::Sub:
                left = difference(left, right);
                break;
            default:
                // Whatever is not Push, Neg, Add or Sub is written as a product; a new operation
                // needs its own case above.
                left = product(left, right);
                break;
        }
    }
    return stack.back();
}

Math formula(const numeric::Fraction& f, const Leaf& leaf) {
    return fraction(expression(f.num, leaf), expression(f.den, leaf));
}

Span words(std::string_view w) { return {false, std::string(w), {}}; }
Span math(Math m) { return {true, {}, std::move(m)}; }

std::vector<Span> sentence(std::string_view pattern, std::initializer_list<Span> args) {
    std::vector<Span> out;
    std::string pending;
    for (size_t i = 0; i < pattern.size(); ++i) {
        // A character below '1' gives a negative difference that wraps to a huge size_t, so "%0"
        // or "% " fails the range test and stays as text. A % at the very end is given args.size()
        // for the same outcome.
        const size_t n = i + 1 < pattern.size() ? size_t(pattern[i + 1] - '1') : args.size();
        if (pattern[i] != '%' || n >= args.size()) {
            pending += pattern[i];
            continue;
        }
        // The words gathered so far go out before the argument to keep the order. "%1 = %2" gives
        // three spans, and no empty span is made where an argument opens the pattern.
        if (!pending.empty()) out.push_back(words(pending));
        pending.clear();
        out.push_back(*(args.begin() + n));
        ++i;
    }
    if (!pending.empty()) out.push_back(words(pending));
    return out;
}

void Worked::heading(std::string_view w) { blocks_.push_back({Kind::Heading, {words(w)}, {}}); }
void Worked::line(std::initializer_list<Span> spans) { blocks_.push_back({Kind::Line, spans, {}}); }
void Worked::line(std::vector<Span> spans) { blocks_.push_back({Kind::Line, std::move(spans), {}}); }
void Worked::blank() { blocks_.push_back({Kind::Blank, {}, {}}); }

void Worked::equation(const Math& lhs, const std::vector<Math>& sides) {
    // sides[0] is the left-hand side, and the writers count on it: they start their "=" signs from
    // index 1.
    Block b{Kind::Equation, {}, {lhs}};
    b.sides.insert(b.sides.end(), sides.begin(), sides.end());
    blocks_.push_back(std::move(b));
}

std::string Worked::plain() const {
    std::string out;
    for (const Block& b : blocks_) {
        switch (b.kind) {
            case Kind::Heading:
            case Kind::Line:
                out += plainSpans(b.spans) + "\n";
                break;
            case Kind::Blank:
                out += "\n";
                break;
            case Kind::Equation: {
                const std::string& lhs = b.sides[0].plain;
                // The width of the left-hand side plus its space puts later "=" signs under the
                // first. "φ1 − φ2" has 7 characters, so the indent is 8; its 11 bytes would push
                // the sign too far right.
                const std::string indent(utf8Length(lhs) + 1, ' ');
                for (size_t i = 1; i < b.sides.size(); ++i)
                    out += (i == 1 ? lhs + " " : indent) + "= " + b.sides[i].plain + "\n";
                break;
            }
        }
    }
    return out;
}

std::string Worked::latex() const {
    std::string out = std::string(numeric::kLatexPackages) + "\n";
    for (const Block& b : blocks_) {
        switch (b.kind) {
            case Kind::Heading:
                out += "\\textbf{" + latexSpans(b.spans) + "}\\\\\n";
                break;
            case Kind::Line:
                out += latexSpans(b.spans) + "\\\\\n";
                break;
            case Kind::Blank:
                out += "\n";
                break;
            case Kind::Equation: {
                out += "\\[ " + b.sides[0].latex;
                for (size_t i = 1; i < b.sides.size(); ++i) out += " = " + b.sides[i].latex;
                out += " \\]\n";
                break;
            }
        }
    }
    return out;
}

std::string Worked::html() const {
    std::string out;
    for (const Block& b : blocks_) {
        switch (b.kind) {
            case Kind::Heading:
                out += "<p><strong>" + htmlSpans(b.spans) + "</strong></p>\n";
                break;
            case Kind::Line:
                out += "<p>" + htmlSpans(b.spans) + "</p>\n";
                break;
            case Kind::Blank:
                // Writes nothing, as the paragraphs are already set apart.
                break;
            case Kind::Equation: {
                // The inline delimiters keep the equation in its paragraph, and \displaystyle
                // gives its fractions their full height there.
                out += "<p>\\(\\displaystyle " + htmlEscaped(b.sides[0].latex);
                for (size_t i = 1; i < b.sides.size(); ++i) out += " = " + htmlEscaped(b.sides[i].latex);
                out += "\\)</p>\n";
                break;
            }
        }
    }
    return out;
}

namespace {
std::string say(const char* phrase, std::initializer_list<std::string_view> args) {
    return text::say(phrases::kContext, phrase, args);
}
}  // namespace

// Trims spaces only, not tabs. Text that is empty or all spaces is replaced by a phrase, so a
// message never shows a bare gap.
std::string typedText(std::string_view typed) {
    while (!typed.empty() && typed.front() == ' ') typed.remove_prefix(1);
    while (!typed.empty() && typed.back() == ' ') typed.remove_suffix(1);
    return typed.empty() ? tr(phrases::kContext, phrases::kEmptyText) : std::string(typed);
}

bool readsAsStored(std::string_view typed, std::string_view storedText, std::string_view sep) {
    try {
        // Compares values, not spelling, so 0,10 matches a stored 0,1. A Fault from either side
        // counts as no match; other exceptions pass through.
        return numeric::toExtended(typed, sep) == numeric::toExtended(storedText, sep);
    } catch (const numeric::Fault&) {
        return false;
    }
}

void emptyBox(Worked& w, std::string_view box) { w.line(say(phrases::kEmptyBox, {box})); }

void boxOverflow(Worked& w, std::string_view box, std::string_view typed, std::string_view largest) {
    w.line(say(phrases::kBoxOverflow, {box, typedText(typed), largest}));
}

void overflow(Worked& w, std::string_view what, std::string_view largest) {
    w.line(say(phrases::kOverflow, {what, largest}));
}

void divisionFailure(Worked& w, const numeric::Expr& den, const Leaf& letters, const Leaf& numbers,
                     bool zeroByZero) {
    std::string shown = expression(den, letters).plain;
    // size counts steps, not letters: a lone letter is 1, but r01 + r02 is 3 and is also shown
    // with its numbers. The closing "= 0" belongs to the phrase.
    if (den.size > 1) shown += " = " + expression(den, numbers).plain;
    w.line(say(zeroByZero ? phrases::kZeroByZero : phrases::kDivisionByZero, {shown}));
}

void programMessage(Worked& w, std::string_view message) { w.line(say(phrases::kMessage, {message})); }

}  // namespace text
