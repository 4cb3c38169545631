/*
 * Collects a solution as a list of blocks and writes that list as plain text, LaTeX, HTML, MathML
 * or speech. Each piece of formula carries its plain text, its LaTeX and a tree side by side, and
 * parentheses are decided by binding while pieces are combined, so the writers only join strings
 * or walk the tree. Plain text and TeX come from the ready strings; speech and MathML come from
 * the tree. The writers are const and read the blocks in the order they were added.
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

// Nodes are const behind a shared pointer, so copying a Math shares its tree and one subtree can
// sit in several formulas.
Tree node(Node::Kind kind, std::string text, std::vector<Tree> items = {}, bool above = false) {
    return std::make_shared<const Node>(Node{kind, std::move(text), above, std::move(items)});
}
Tree row(std::vector<Tree> items) { return node(Node::Kind::Row, {}, std::move(items)); }

// The result binds as an atom, so the binding checks of later operations do not wrap it a second
// time.
Math wrapped(const Math& m) { return {parens(m.plain), parens(m.latex), kAtom, node(Node::Kind::Parens, {}, {m.tree})}; }
Math wrappedIf(const Math& m, bool need) { return need ? wrapped(m) : m; }

// In a − (b + c) the right operand has kSum, and kSum <= kSum wraps it; in (a + b)·c the left one
// has kSum < kProduct and is wrapped too. A fraction binds as a product, so to the right of "·" it
// comes out as a·(b / c).
Math binary(const Math& a, const Math& b, std::string_view plainOp, std::string_view latexOp, Binding binding) {
    // The left operand keeps an equal binding ((a + b) + c is written a + b + c);
    // the right one does not.
    const Math left = wrappedIf(a, a.binding < binding), right = wrappedIf(b, b.binding <= binding);
    // The Operator node keeps plainOp with its spaces. chain() and speak() compare that exact
    // text, so a change of an operator's spelling has to be made there as well.
    return {left.plain + std::string(plainOp) + right.plain, left.latex + std::string(latexOp) + right.latex,
            binding, row({left.tree, node(Node::Kind::Operator, std::string(plainOp)), right.tree})};
}

// The next code point of UTF-8 text, and where it ends.
char32_t nextCodePoint(std::string_view s, size_t& at) {
    // The first byte is read without a check, so at must be below s.size().
    const unsigned char c = static_cast<unsigned char>(s[at]);
    const int length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    // The mask drops the length bits of the first byte. For "φ" (CF 86) the length is 2 and the
    // mask 0x1F, so 0xCF leaves 0x0F, and the next byte makes it (0x0F << 6) | 0x06 = 0x3C6.
    char32_t cp = length == 1 ? c : c & (0x3F >> (length - 1));
    for (int i = 1; i < length && at + size_t(i) < s.size(); ++i) cp = (cp << 6) | (s[at + size_t(i)] & 0x3F);
    // At least one byte is consumed and at never passes the end, so the loops in symbolTree()
    // finish even on text cut inside a character.
    at = std::min(s.size(), at + size_t(length));
    return cp;
}

// ASCII letters and the Greek block. Cyrillic is outside both, so Russian words in a symbol stay
// in the run of other characters. The test against 0x80 also keeps the argument of isalpha() in
// its valid range.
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
            size_t end = next;
            while (end < plain.size()) {
                size_t probe = end;
                if (!isLetter(nextCodePoint(plain, probe))) break;
                end = probe;
            }
            // Digits are single bytes in UTF-8, so they can be tested without decoding: r01 gives
            // the letter r with the subscript 01. Digits that do not follow a letter fall into the
            // run below.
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
        while (end < plain.size()) {
            size_t probe = end;
            if (isLetter(nextCodePoint(plain, probe))) break;
            end = probe;
        }
        const std::string run(plain.substr(start, end - start));
        const bool digitsOnly = run.find_first_not_of("0123456789") == std::string::npos;
        // Three bytes are the least that leaves something between the two spaces, so a run of one
        // or two spaces stays Words; " − " is five bytes long and passes.
        const bool spacedSign = run.size() >= 3 && run.front() == ' ' && run.back() == ' ';
        items.push_back(node(digitsOnly ? Node::Kind::Number : spacedSign ? Node::Kind::Operator : Node::Kind::Words,
                             run));
        at = end;
    }
    // A lone item is returned bare: simple() accepts the Script of E1 but not a Row around it, and
    // with a Row a sum holding E1 would no longer be said by its name. Empty text gives an empty
    // Row.
    return items.size() == 1 ? items.front() : row(std::move(items));
}

// A number's minus as the sign, not a hyphen.
std::string withMinusSign(std::string_view digits) {
    // Only a leading hyphen is replaced. markup() and spokenToken() look for this "−" at the start
    // of a Number's text.
    return !digits.empty() && digits.front() == '-' ? "−" + std::string(digits.substr(1)) : std::string(digits);
}

// Counts the bytes that begin a character, skipping continuation bytes (10xxxxxx): "φ1" has three
// bytes but length 2. lines() indents by this count.
size_t utf8Length(const std::string& s) {
    size_t n = 0;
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

std::string htmlSpans(const std::vector<Span>& spans) {
    std::string out;
    for (const Span& s : spans)
        out += s.isMath ? "\\(" + htmlEscaped(s.math.latex) + "\\)" : htmlEscaped(s.words);
    return out;
}

// --- read aloud ---

std::string word(const char* phrase) { return tr(phrases::kContext, phrase); }

void replaceAll(std::string& s, std::string_view what, std::string_view with) {
    // The search goes on after the inserted text, so a replacement that itself contains what is
    // not replaced again. what must not be empty, or the loop would match forever.
    for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + with.size()))
        s.replace(at, what.size(), with);
}

// A number's or a label's minus, and φ, said as words.
std::string spokenToken(std::string s) {
    // number() puts the real minus into the tree while a label keeps the hyphen it was shown with,
    // so both are tried. The size of the matched sign is cut off: three bytes for "−", one for
    // "-".
    for (const char* minus : {"−", "-"})
        if (s.starts_with(minus)) {
            s = word(phrases::kSpokenMinus) + " " + s.substr(std::string_view(minus).size());
            break;
        }
    replaceAll(s, "φ", word(phrases::kSpokenPhi));
    return s;
}

bool isOperator(const Tree& t, std::string_view op) { return t && t->kind == Node::Kind::Operator && t->text == op; }

// The operands of a + b + c or a·b·c as the binary rows of sum() and
// product() build them (the left one keeps an equal binding unwrapped).
bool chain(const Tree& t, std::string_view op, std::vector<Tree>& out) {
    // a + b + c is Row{Row{a, +, b}, +, c}: the left side is followed first, so out receives a, b,
    // c in reading order. A call that returns false has added nothing to out, which is why the
    // left item can then be pushed whole as one operand.
    if (!t || t->kind != Node::Kind::Row || t->items.size() != 3 || !isOperator(t->items[1], op)) return false;
    if (!chain(t->items[0], op, out)) out.push_back(t->items[0]);
    out.push_back(t->items[2]);
    return true;
}

// A letter, a number, a label: said in a word or two.
bool simple(const Tree& t) {
    switch (t->kind) {
        case Node::Kind::Letter:
        case Node::Kind::Number:
        case Node::Kind::Words:
        case Node::Kind::Script:
            return true;
        // Parentheses around a number with a power of ten hold a Row, not a Number, so they are
        // not simple and a sum containing them is read sign by sign.
        case Node::Kind::Parens:
            return t->items[0]->kind == Node::Kind::Number;  // a negative number
        default:
            return false;
    }
}

// The case changes the wording of a sum only; byName() has one phrase each for products and
// differences.
enum class Case { Subject, AfterBy };  // после «на»: сумму
std::string speak(const Tree& t, Case c);

// All items but the last are joined by commas and the phrase adds the last: for a, b, c, first is
// "a, b". At least two items are needed, which a successful chain() supplies.
std::string list(const std::vector<Tree>& items) {
    std::string first;
    for (size_t i = 0; i + 1 < items.size(); ++i) first += (i ? ", " : "") + speak(items[i], Case::Subject);
    return arg(word(phrases::kSpokenAnd), {first, speak(items.back(), Case::Subject)});
}

// A sum, a difference or a product of simple terms by its name; empty for
// anything else.
std::string byName(const Tree& t, Case c) {
    std::vector<Tree> terms;
    const auto allSimple = [&] { return std::all_of(terms.begin(), terms.end(), simple); };
    if (chain(t, " + ", terms) && allSimple())
        return arg(word(c == Case::AfterBy ? phrases::kSpokenSumAfterBy : phrases::kSpokenSum), {list(terms)});
    // A chain that matched but held a term that is not simple leaves its operands behind, so terms
    // has to be emptied before the next operator is tried.
    terms.clear();
    if (chain(t, "·", terms) && allSimple()) return arg(word(phrases::kSpokenProduct), {list(terms)});
    terms.clear();
    // The phrase takes exactly two terms. a − b − c gives three and is read sign by sign; so is (a
    // + b) − c, whose left term is not simple.
    if (chain(t, " − ", terms) && terms.size() == 2 && allSimple())
        return arg(word(phrases::kSpokenDifference),
                   {speak(terms[0], Case::Subject), speak(terms[1], Case::Subject)});
    return {};
}

std::string speak(const Tree& t, Case c) {
    if (!t) return {};
    switch (t->kind) {
        case Node::Kind::Letter:
        case Node::Kind::Number:
        case Node::Kind::Words:
            return spokenToken(t->text);
        case Node::Kind::Operator:
            return t->text;
        case Node::Kind::Script:
            if (t->above)
                return arg(word(phrases::kSpokenPower),
                           {speak(t->items[0], Case::Subject), speak(t->items[1], Case::Subject)});
            // Joined without a space, so that E with the subscript 1 is read as "E1".
            return speak(t->items[0], c) + speak(t->items[1], c);
        case Node::Kind::Fraction: {
            const Tree& den = t->items[1];
            // fraction() stores the denominator without parentheses, so a sum arrives here as a
            // bare Row and is named directly. A simple denominator, or one that byName() has no
            // name for, is spoken as it stands. The numerator is not named, since the phrase for
            // division follows it.
            std::string under = simple(den) ? std::string() : byName(den, Case::AfterBy);
            if (under.empty()) under = speak(den, Case::AfterBy);
            return arg(word(phrases::kSpokenDivided), {speak(t->items[0], Case::Subject), under});
        }
        case Node::Kind::Parens: {
            // The parentheses themselves are not voiced: their content is said by name, or sign by
            // sign where it has none.
            const std::string named = byName(t->items[0], c);
            return named.empty() ? speak(t->items[0], c) : named;
        }
        case Node::Kind::Row:
            break;
    }
    // Side by side: operators said as words, what follows «умножить на» after
    // «на»; parentheses that a symbol's own text holds are not said. A sum
    // said by name ends with a pause before the operator after it: «сумма r01
    // и r1, умножить на E2».
    std::string out;
    // The case for the coming item: "·" sets AfterBy for the item right after it, and that item
    // sets it back to Subject.
    Case next = c;
    bool named = false;
    for (const Tree& item : t->items) {
        std::string piece;
        // named still describes the previous item here, so this test has to come before the next
        // line overwrites it. In (r01 + r1)·E2 the parentheses set named, and the "·" that follows
        // then adds the comma.
        if (item->kind == Node::Kind::Operator && named && !out.empty()) out += ',';
        named = item->kind == Node::Kind::Parens && !byName(item->items[0], next).empty();
        if (item->kind == Node::Kind::Operator) {
            const std::string op = item->text;
            // " − " comes from difference() and the bare "−" from negation(); both are said alike.
            // An operator not listed here is spoken as its own text.
            const char* name = op == " + " ? phrases::kSpokenPlus
                               : op == " − " || op == "−" ? phrases::kSpokenMinus
                               : op == "·" ? phrases::kSpokenTimes
                               : op == " = " ? phrases::kSpokenEquals
                                             : nullptr;
            piece = name ? word(name) : op;
            next = op == "·" ? Case::AfterBy : Case::Subject;
        } else if (item->kind == Node::Kind::Words && (item->text == "(" || item->text == ")")) {
            continue;
        } else {
            piece = speak(item, next);
            next = Case::Subject;
        }
        // A space is added only where neither neighbour brings one, and not before the first
        // piece.
        if (!out.empty() && !piece.empty() && out.back() != ' ' && piece.front() != ' ') out += ' ';
        out += piece;
    }
    return out;
}

// Words with the signs that a reader would spell out said as words.
std::string spokenWords(std::string w) {
    // Only signs with a space on both sides are replaced, so a hyphen inside a word stays; "φ" is
    // replaced wherever it stands.
    replaceAll(w, " = ", " " + word(phrases::kSpokenEquals) + " ");
    replaceAll(w, " − ", " " + word(phrases::kSpokenMinus) + " ");
    replaceAll(w, "φ", word(phrases::kSpokenPhi));
    return w;
}

std::string spokenSpans(const std::vector<Span>& spans) {
    std::string out;
    for (const Span& s : spans) {
        const std::string piece = s.isMath ? spoken(s.math) : spokenWords(s.words);
        // The space is added only before a formula. Words after one keep their own beginning, so a
        // "?" or a comma stays attached to it.
        if (!out.empty() && !piece.empty() && out.back() != ' ' && piece.front() != ' ' && s.isMath) out += ' ';
        out += piece;
    }
    return out;
}

// --- MathML ---

constexpr const char* kMathNamespace = "http://www.w3.org/1998/Math/MathML";

// Token text; the spaces at its ends, which MathML would drop, kept as
// no-break spaces.
std::string token(std::string_view text) {
    // Escaping comes first: it leaves spaces alone, while the "&" of the no-break spaces added
    // below must not be escaped.
    std::string out = htmlEscaped(text);
    size_t lead = 0;
    while (lead < out.size() && out[lead] == ' ') ++lead;
    // The leading spaces are left out of the bound, so text made of spaces only is not counted
    // twice: for two spaces lead is 2 and trail 0.
    size_t trail = 0;
    while (trail < out.size() - lead && out[out.size() - 1 - trail] == ' ') ++trail;
    std::string nbsp;
    for (size_t i = 0; i < lead; ++i) nbsp += "&#160;";
    std::string tail;
    for (size_t i = 0; i < trail; ++i) tail += "&#160;";
    return nbsp + out.substr(lead, out.size() - lead - trail) + tail;
}

std::string element(std::string_view name, const std::string& inner) {
    return "<" + std::string(name) + ">" + inner + "</" + std::string(name) + ">";
}

std::string markup(const Tree& t) {
    // Every node has to give exactly one element, because mfrac, msub and msup take their two
    // children by position. An absent tree therefore becomes an empty mrow instead of nothing, and
    // a Row is enclosed in one.
    if (!t) return "<mrow/>";
    switch (t->kind) {
        case Node::Kind::Row: {
            std::string inner;
            for (const Tree& item : t->items) inner += markup(item);
            return element("mrow", inner);
        }
        case Node::Kind::Letter:
            return element("mi", htmlEscaped(t->text));
        case Node::Kind::Number:
            // The minus becomes an operator element apart from the digits; substr(3) skips its
            // three UTF-8 bytes.
            if (t->text.starts_with("−"))
                return element("mrow", element("mo", "−") + element("mn", htmlEscaped(t->text.substr(3))));
            return element("mn", htmlEscaped(t->text));
        case Node::Kind::Operator: {
            // The spaces are dropped because a MathML renderer puts its own spacing around an
            // operator.
            std::string op = t->text;
            while (!op.empty() && op.front() == ' ') op.erase(0, 1);
            while (!op.empty() && op.back() == ' ') op.pop_back();
            return element("mo", htmlEscaped(op));
        }
        case Node::Kind::Words:
            return element("mtext", token(t->text));
        case Node::Kind::Script:
            return element(t->above ? "msup" : "msub", markup(t->items[0]) + markup(t->items[1]));
        case Node::Kind::Fraction:
            return element("mfrac", markup(t->items[0]) + markup(t->items[1]));
        case Node::Kind::Parens:
            return element("mrow", element("mo", "(") + markup(t->items[0]) + element("mo", ")"));
    }
    return {};
}

// Bold is set on words only, so a formula within a heading keeps its usual look. A single span is
// returned without an mrow around it.
std::string markupSpans(const std::vector<Span>& spans, bool bold) {
    std::string inner;
    for (const Span& s : spans)
        inner += s.isMath ? mathml(s.math)
                          : (bold ? "<mtext mathvariant=\"bold\">" : "<mtext>") + token(s.words) + "</mtext>";
    return spans.size() == 1 ? inner : element("mrow", inner);
}

// An equation's sides under each other, each further one after its "=".
std::string equationTable(const std::vector<Math>& sides) {
    std::string rows;
    // sides[0] is the left-hand side and appears in the first row only; later rows have an empty
    // left cell, which keeps each "=" in the second column. With no further sides the table has no
    // rows.
    for (size_t i = 1; i < sides.size(); ++i)
        rows += element("mtr", element("mtd", i == 1 ? mathml(sides[0]) : "<mrow/>") +
                                   element("mtd", element("mrow", element("mo", "=") + mathml(sides[i]))));
    return "<mtable columnalign=\"right left\">" + rows + "</mtable>";
}

std::string mathElement(const std::string& inner, bool display) {
    return std::string("<math xmlns=\"") + kMathNamespace + "\"" + (display ? " display=\"block\"" : "") + ">" +
           inner + "</math>";
}

}  // namespace

std::string htmlEscaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // Going byte by byte is enough for UTF-8, since the bytes of a longer character are all 0x80
    // or above and match no case. Text that is already escaped would have its "&" escaped again,
    // so this must be applied once.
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

// The piece binds as an atom even when its text holds a sign, so "φ1 − φ2" gets no parentheses in
// a product; a symbol that needs them has to bring them in its own text.
Math symbol(std::string_view plain, std::string_view latex) {
    return {std::string(plain), std::string(latex), kAtom, symbolTree(plain)};
}

Math number(std::string_view text) {
    const size_t e = text.find('E');
    // Without an "E" the position is npos and substr() takes the whole text. "1,5E-7" splits into
    // "1,5" and "-7", so the tree shows a power of ten while the plain text keeps the E.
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
    // Only the sign of the number itself counts: "-2,5" becomes (-2,5), while "1,5E-7" stays bare.
    // The tree becomes Parens around a Number, which simple() still accepts.
    return !text.empty() && text.front() == '-' ? wrapped(n) : n;
}

Math label(std::string_view shown) {
    return {std::string(shown), "\\text{" + numeric::latexEscaped(shown) + "}", kAtom,
            node(Node::Kind::Words, std::string(shown))};
}

Math remark(std::string_view w) { return label(w); }

Math operator+(const Math& a, const Math& b) {
    // The joined piece binds as an atom, so operations around it add no parentheses. Its Row has
    // two items, and chain() does not take it for an operation.
    return {a.plain + b.plain, a.latex + b.latex, kAtom, row({a.tree, b.tree})};
}

std::string spoken(const Math& m) { return speak(m.tree, Case::Subject); }
std::string mathml(const Math& m) { return markup(m.tree); }

Math sum(const Math& a, const Math& b) { return binary(a, b, " + ", " + ", kSum); }
// The LaTeX side uses a hyphen, which math mode sets as a minus; the plain text and the tree use
// the sign itself.
Math difference(const Math& a, const Math& b) { return binary(a, b, " − ", " - ", kSum); }
Math product(const Math& a, const Math& b) { return binary(a, b, "·", " \\cdot ", kProduct); }

Math negation(const Math& a) {
    // Anything but an atom is wrapped, another negation included: −(a + b), −(a·b), −(−a).
    const Math m = wrappedIf(a, a.binding <= kNegation);
    return {"−" + m.plain, "-" + m.latex, kNegation, row({node(Node::Kind::Operator, "−"), m.tree})};
}

Math fraction(const Math& num, const Math& den) {
    // The wrapped copies serve the plain text only; LaTeX and the tree take num and den as they
    // are, since the bar groups them. A fraction binds as a product, so above the bar it stays
    // open and below it is wrapped: a / b / c, but a / (b / c).
    const Math n = wrappedIf(num, num.binding < kProduct), d = wrappedIf(den, den.binding < kAtom);
    return {n.plain + " / " + d.plain, "\\frac{" + num.latex + "}{" + den.latex + "}", kProduct,
            node(Node::Kind::Fraction, {}, {num.tree, den.tree})};
}

Math expression(const numeric::Expr& e, const Leaf& leaf) {
    // The steps are in postfix order: a, b, Add leaves the single piece a + b, and a following c
    // with a product step gives (a + b)·c. There must be at least one step, and each operation
    // needs its operands already on the stack, as back() is not checked.
    std::vector<Math> stack;
    for (int i = 0; i < e.size; ++i) {
        const numeric::Step& s = e.steps[size_t(i)];
        if (s.op == numeric::Op::Push) {
            stack.push_back(leaf(s.symbol));
            continue;
        }
        if (s.op == numeric::Op::Neg) {
            stack.back() = negation(stack.back());
            continue;
        }
        // The right operand was pushed last, so it is on top, which matters for a difference. It
        // is copied because pop_back() destroys the original.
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
            // An operation not handled above is written as a product, so a new one in numeric::Op
            // needs its own case here.
            default:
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
        // "%1" gives index 0. A character below "1" makes the difference negative, and as size_t
        // it turns into a huge index; that and a "%" at the very end fail the test below and stay
        // text. There is no escape: in "%%1" the first "%" is kept and "%1" is replaced.
        const size_t n = i + 1 < pattern.size() ? size_t(pattern[i + 1] - '1') : args.size();
        if (pattern[i] != '%' || n >= args.size()) {
            pending += pattern[i];
            continue;
        }
        if (!pending.empty()) out.push_back(words(pending));
        pending.clear();
        // The argument is copied, so a pattern may use one twice or in another order than given.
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
    // The left-hand side takes index 0, so the further sides are numbered from 1, as Line::side
    // reports them.
    Block b{Kind::Equation, {}, {lhs}};
    b.sides.insert(b.sides.end(), sides.begin(), sides.end());
    blocks_.push_back(std::move(b));
}

std::vector<Worked::Line> Worked::lines() const {
    std::vector<Line> out;
    for (size_t at = 0; at < blocks_.size(); ++at) {
        const Block& b = blocks_[at];
        switch (b.kind) {
            case Kind::Heading:
            case Kind::Line:
                out.push_back({plainSpans(b.spans), spokenSpans(b.spans), at, 0});
                break;
            case Kind::Blank:
                out.push_back({{}, {}, at, 0});
                break;
            case Kind::Equation: {
                const std::string& lhs = b.sides[0].plain;
                // One more than the length of the left-hand side, for the space before its "=":
                // "I" gives two spaces and "φ1" three, which puts each further "=" under the
                // first.
                const std::string indent(utf8Length(lhs) + 1, ' ');
                // An equation without further sides adds no line at all.
                for (size_t i = 1; i < b.sides.size(); ++i) {
                    const std::string side = spoken(b.sides[i]);
                    out.push_back({(i == 1 ? lhs + " " : indent) + "= " + b.sides[i].plain,
                                   i == 1 ? say(phrases::kContext, phrases::kSpokenEquation, {spoken(b.sides[0]), side})
                                          : say(phrases::kContext, phrases::kSpokenContinued, {side}),
                                   at, i});
                }
                break;
            }
        }
    }
    return out;
}

std::string Worked::plain() const {
    std::string out;
    // Taking the text from lines() keeps this copy in step with what is read aloud.
    for (const Line& l : lines()) out += l.plain + "\n";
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
                // An empty line in the source ends the paragraph in TeX.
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
                break;
            case Kind::Equation: {
                // The delimiters are those of inline math, where fractions are set small;
                // \displaystyle gives them full height.
                out += "<p>\\(\\displaystyle " + htmlEscaped(b.sides[0].latex);
                for (size_t i = 1; i < b.sides.size(); ++i) out += " = " + htmlEscaped(b.sides[i].latex);
                out += "\\)</p>\n";
                break;
            }
        }
    }
    return out;
}

std::string Worked::mathml() const {
    std::string rows;
    for (const Block& b : blocks_) {
        switch (b.kind) {
            case Kind::Heading:
            case Kind::Line:
                rows += element("mtr", element("mtd", markupSpans(b.spans, b.kind == Kind::Heading)));
                break;
            case Kind::Blank:
                rows += element("mtr", element("mtd", "<mspace height=\"1ex\"/>"));
                break;
            case Kind::Equation:
                // The equation's table sits in a single cell, so its columns are aligned within
                // that equation and not across the whole solution.
                rows += element("mtr", element("mtd", equationTable(b.sides)));
                break;
        }
    }
    return mathElement("<mtable columnalign=\"left\">" + rows + "</mtable>", true) + "\n";
}

std::string Worked::htmlMathml() const {
    std::string out = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"/></head><body>\n";
    for (const Block& b : blocks_) {
        std::string paragraph;
        // Equations and blanks have no spans and leave paragraph empty. The call is qualified
        // because inside the class the plain name mathml finds the member function.
        for (const Span& s : b.spans)
            paragraph += s.isMath ? mathElement(text::mathml(s.math), false) : htmlEscaped(s.words);
        switch (b.kind) {
            case Kind::Heading:
                out += "<p><strong>" + paragraph + "</strong></p>\n";
                break;
            case Kind::Line:
                out += "<p>" + paragraph + "</p>\n";
                break;
            case Kind::Blank:
                break;
            case Kind::Equation:
                out += "<p>" + mathElement(equationTable(b.sides), true) + "</p>\n";
                break;
        }
    }
    return out + "</body></html>\n";
}

namespace {
// Fixes the phrase context for the messages below; lines() passes it itself.
std::string say(const char* phrase, std::initializer_list<std::string_view> args) {
    return text::say(phrases::kContext, phrase, args);
}
}  // namespace

std::string typedText(std::string_view typed) {
    while (!typed.empty() && typed.front() == ' ') typed.remove_prefix(1);
    while (!typed.empty() && typed.back() == ' ') typed.remove_suffix(1);
    return typed.empty() ? tr(phrases::kContext, phrases::kEmptyText) : std::string(typed);
}

bool readsAsStored(std::string_view typed, std::string_view storedText, std::string_view sep) {
    // The values are compared, not the spellings. A Fault from converting either text counts as
    // "no"; other exceptions pass through.
    try {
        return numeric::toExtended(typed, sep) == numeric::toExtended(storedText, sep);
    } catch (const numeric::Fault&) {
        return false;
    }
}

void emptyBox(Worked& w, std::string_view box) { w.line(say(phrases::kEmptyBox, {box})); }

void boxOverflow(Worked& w, std::string_view box, std::string_view typed, std::string_view largest) {
    // The string from typedText() lives until the end of this statement, long enough for the view
    // on it, and line() keeps its own copy of the sentence.
    w.line(say(phrases::kBoxOverflow, {box, typedText(typed), largest}));
}

void overflow(Worked& w, std::string_view what, std::string_view largest) {
    w.line(say(phrases::kOverflow, {what, largest}));
}

void divisionFailure(Worked& w, const numeric::Expr& den, const Leaf& letters, const Leaf& numbers,
                     bool zeroByZero) {
    std::string shown = expression(den, letters).plain;
    // size counts steps, not letters: r01 + r02 has three, and a single negated letter has two, so
    // both are followed by their numbers. A lone letter is one step and is shown by itself.
    if (den.size > 1) shown += " = " + expression(den, numbers).plain;
    w.line(say(zeroByZero ? phrases::kZeroByZero : phrases::kDivisionByZero, {shown}));
}

void programMessage(Worked& w, std::string_view message) { w.line(say(phrases::kMessage, {message})); }

}  // namespace text
