/*
 * Turns number texts and free text into LaTeX source. latexNumber() rewrites only the comma and
 * the exponent of a text that is already a number. latexEscaped() walks its input one code point
 * at a time: decode() moves the position on by at least one byte, even on malformed input, so the
 * loop ends. The switch handles the characters with a spelling of their own; the rest are tried as
 * control character, as plain or listed text, as Greek letter, in that order, and what is left is
 * framed by codePoint().
 */
#include "numeric/latex.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <utility>

namespace numeric {

namespace {

// The non-ASCII characters that LaTeX's UTF-8 input sets up for the encodings
// the packages line loads (OT1, T2A, TS1) and that the T2A fonts print: read
// from TeX Live 2022, less Ð Þ ð þ Ŋ ŋ, which T2A lacks. Cyrillic, Latin with
// accents, punctuation, a few signs.
constexpr std::pair<char32_t, char32_t> kTextCharacters[] = {
    {0x00A0, 0x00CF}, {0x00D1, 0x00DD}, {0x00DF, 0x00EF}, {0x00F1, 0x00FD}, {0x00FF, 0x0125},
    {0x0128, 0x0137}, {0x0139, 0x013E}, {0x0141, 0x0148}, {0x014C, 0x0165}, {0x0168, 0x017E},
    {0x0192, 0x0192}, {0x01C4, 0x01D4}, {0x01E2, 0x01E3}, {0x01E6, 0x01EB}, {0x01F0, 0x01F0},
    {0x01F4, 0x01F5}, {0x0218, 0x021B}, {0x0232, 0x0233}, {0x0237, 0x0237}, {0x02C6, 0x02C7},
    {0x02D8, 0x02D9}, {0x02DB, 0x02DD}, {0x0400, 0x045F}, {0x0490, 0x0493}, {0x0496, 0x049D},
    {0x04A0, 0x04A5}, {0x04AA, 0x04AB}, {0x04AE, 0x04B3}, {0x04B6, 0x04BB}, {0x04C0, 0x04C2},
    {0x04D0, 0x04DF}, {0x04E2, 0x04E9}, {0x04EC, 0x04F5}, {0x04F8, 0x04F9}, {0x0E3F, 0x0E3F},
    {0x1E02, 0x1E03}, {0x1E0D, 0x1E0D}, {0x1E1E, 0x1E21}, {0x1E25, 0x1E25}, {0x1E30, 0x1E31},
    {0x1E37, 0x1E37}, {0x1E43, 0x1E43}, {0x1E45, 0x1E45}, {0x1E47, 0x1E47}, {0x1E5B, 0x1E5B},
    {0x1E63, 0x1E63}, {0x1E6D, 0x1E6D}, {0x1E8E, 0x1E91}, {0x1E9E, 0x1E9E}, {0x1EF2, 0x1EF3},
    {0x200C, 0x200C}, {0x2010, 0x2016}, {0x2018, 0x201A}, {0x201C, 0x201E}, {0x2020, 0x2022},
    {0x2026, 0x2026}, {0x2030, 0x2031}, {0x2039, 0x203B}, {0x203D, 0x203D}, {0x2044, 0x2044},
    {0x204E, 0x204E}, {0x2052, 0x2052}, {0x20A1, 0x20A1}, {0x20A4, 0x20A4}, {0x20A6, 0x20A6},
    {0x20A9, 0x20A9}, {0x20AB, 0x20AC}, {0x20B1, 0x20B1}, {0x2103, 0x2103}, {0x2116, 0x2117},
    {0x211E, 0x211E}, {0x2120, 0x2120}, {0x2122, 0x2122}, {0x2126, 0x2127}, {0x212E, 0x212E},
    {0x2190, 0x2193}, {0x2329, 0x232A}, {0x2422, 0x2423}, {0x25E6, 0x25E6}, {0x25EF, 0x25EF},
    {0x266A, 0x266A}, {0x27E8, 0x27E9},
};

bool isTextCharacter(char32_t c) {
    // Finds the first range that starts after c, so the one before it is the sole candidate. This
    // needs the table sorted by first value and free of overlaps. U+0126 lands on the range ending
    // at U+0125 and is refused.
    const auto* range = std::upper_bound(std::begin(kTextCharacters), std::end(kTextCharacters), c,
                                         [](char32_t v, const auto& r) { return v < r.first; });
    return range != std::begin(kTextCharacters) && c <= std::prev(range)->second;
}

// Greek letters, which no text font here has, as the letters of math.
const char* greek(char32_t c) {
    // Indexed by the distance from U+03B1, so each code point up to U+03C9 needs its entry in
    // order: U+03C6 is entry 21, \varphi. LaTeX has no command for omicron, hence the plain "o".
    static constexpr const char* lower[] = {"\\alpha",   "\\beta",   "\\gamma",    "\\delta", "\\varepsilon",
                                            "\\zeta",    "\\eta",    "\\theta",    "\\iota",  "\\kappa",
                                            "\\lambda",  "\\mu",     "\\nu",       "\\xi",    "o",
                                            "\\pi",      "\\rho",    "\\varsigma", "\\sigma", "\\tau",
                                            "\\upsilon", "\\varphi", "\\chi",      "\\psi",   "\\omega"};
    // LaTeX defines no commands for the capitals that look like Latin ones, so those are upright
    // Latin letters. The null entry keeps the later letters at their index and makes the caller
    // frame U+03A2.
    static constexpr const char* upper[] = {
        "\\mathrm{A}", "\\mathrm{B}", "\\Gamma",     "\\Delta",  "\\mathrm{E}", "\\mathrm{Z}", "\\mathrm{H}",
        "\\Theta",     "\\mathrm{I}", "\\mathrm{K}", "\\Lambda", "\\mathrm{M}", "\\mathrm{N}", "\\Xi",
        "\\mathrm{O}", "\\Pi",        "\\mathrm{P}", nullptr,    "\\Sigma",     "\\mathrm{T}", "\\Upsilon",
        "\\Phi",       "\\mathrm{X}", "\\Psi",       "\\Omega"};
    if (c >= 0x03B1 && c <= 0x03C9) return lower[c - 0x03B1];
    if (c >= 0x0391 && c <= 0x03A9) return upper[c - 0x0391];  // U+03A2 is unassigned
    switch (c) {
        case 0x03D1:
            return "\\vartheta";
        case 0x03D5:
            return "\\phi";
        case 0x03D6:
            return "\\varpi";
        case 0x03F1:
            return "\\varrho";
        case 0x03F5:
            return "\\epsilon";
    }
    return nullptr;
}

// One UTF-8 sequence at `at`; a malformed byte is read as U+FFFD.
char32_t decode(std::string_view s, size_t& at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char b = byte(at);
    // The high bits of the lead byte give the length. 0 marks a byte that cannot start a sequence,
    // such as a stray continuation byte.
    int length = b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 0;
    char32_t c = length == 1 ? b : length == 2 ? b & 0x1F : length == 3 ? b & 0x0F : b & 0x07;
    // The length check comes before the continuation bytes are read, so a sequence cut off by the
    // end of the text is not read past it. Only one byte is used up on failure, so decoding
    // resumes at the very next byte and a valid character there is not lost.
    if (length == 0 || at + size_t(length) > s.size()) {
        ++at;
        return 0xFFFD;
    }
    for (int i = 1; i < length; ++i) {
        if ((byte(at + size_t(i)) & 0xC0) != 0x80) {
            ++at;
            return 0xFFFD;
        }
        // Each continuation byte adds six bits: D0 96 gives 0x10, then 0x416, which is Ж.
        c = (c << 6) | (byte(at + size_t(i)) & 0x3F);
    }
    // The smallest code point that needs each length, indexed by length. A longer spelling than
    // necessary is malformed: C0 AF would give 0x2F, which is below 0x80. Surrogates and values
    // above U+10FFFF are refused too.
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kSmallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++at;
        return 0xFFFD;
    }
    at += size_t(length);
    return c;
}

std::string codePoint(char32_t c) {
    char buf[24];
    // At least four hex digits, more where needed: U+000A, U+1F600. The longest result, for
    // U+10FFFF, has 15 characters and fits the buffer.
    std::snprintf(buf, sizeof buf, "\\fbox{U+%04X}", unsigned(c));
    return buf;
}

}  // namespace

std::string latexNumber(std::string_view text) {
    std::string out;
    // Only a capital E is looked for, as shortestText() writes it. Without one, e is npos and the
    // substr() below takes the whole text.
    const size_t e = text.find('E');
    for (char c : text.substr(0, e)) {
        if (c == ',')
            out += "{,}";  // a bare comma in math mode is punctuation, followed by a space
        else
            out += c;
    }
    if (e != std::string_view::npos) out += " \\cdot 10^{" + std::string(text.substr(e + 1)) + "}";
    return out;
}

std::string latexEscaped(std::string_view text) {
    std::string out;
    char32_t previous = 0;
    for (size_t at = 0; at < text.size();) {
        const size_t start = at;
        const char32_t c = decode(text, at);
        // A raw byte, not a decoded character, is enough: it is compared only with "-" and ",",
        // and no byte of a multi-byte sequence equals an ASCII character. At the end of the text
        // it is 0.
        const char32_t next = at < text.size() ? static_cast<unsigned char>(text[at]) : 0;
        switch (c) {
            case '\\':
                // The closing {} here and in the cases below ends the command name. Without it a
                // following letter would join the name and a following space would be swallowed.
                out += "\\textbackslash{}";
                break;
            case '~':
                out += "\\textasciitilde{}";
                break;
            case '^':
                out += "\\textasciicircum{}";
                break;
            case '<':
                out += "\\textless{}";
                break;
            case '>':
                out += "\\textgreater{}";
                break;
            case '|':
                out += "\\textbar{}";
                break;
            case '"':
                out += "\\textquotedbl{}";
                break;
            case '`':
                out += "\\textasciigrave{}";
                break;
            case '\'':
                out += "\\textquotesingle{}";
                break;
            case '{':
            case '}':
            case '$':
            case '&':
            case '#':
            case '_':
            case '%':
                out += '\\';
                out += char(c);
                break;
            case '[':
            case ']':
                out += '{';
                out += char(c);
                out += '}';
                break;
            case '-':
            case ',':
                out += char(c);
                if (next == c) out += "{}";  // no dash or low quote ligature
                break;
            case ' ':
                // TeX merges a run of spaces into one, so from the second on each is written as a
                // control space.
                out += previous == ' ' ? "\\ " : " ";
                break;
            case 0x2212:
                out += "\\textminus{}";
                break;
            default:
                // This test must come before the next one, whose c < 0x7F would let the control
                // characters through as they are.
                if (c < 0x20 || c == 0x7F) {
                    out += codePoint(c);
                } else if (c < 0x7F || isTextCharacter(c)) {
                    // The original bytes are copied, so nothing has to be encoded again. The list
                    // is asked before greek(), so the micro sign U+00B5 and the ohm sign U+2126
                    // stay as typed.
                    out.append(text.substr(start, at - start));
                } else if (const char* letter = greek(c)) {
                    // \ensuremath lets the math letter stand in text as well as inside a formula.
                    out += "\\ensuremath{" + std::string(letter) + "}";
                } else {
                    out += codePoint(c);
                }
        }
        previous = c;
    }
    return out;
}

}  // namespace numeric
