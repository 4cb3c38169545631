#pragma once
// Numbers and typed texts in LaTeX, for the worked solutions' copies.
//
//   latexNumber("1,5E-7") -> "1{,}5 \cdot 10^{-7}"   (a number as shortestText() writes it)
//   latexNumber("-2.5")   -> "-2.5"
//
// latexEscaped() makes any text, whatever a student types or pastes, compile
// and print as typed, in text mode and inside \text{} in math, with the
// packages of kLatexPackages (a copy's first line):
//
//   latexEscaped("1_%")     -> "1\_\%"
//   latexEscaped("a<b>c|")  -> "a\textless{}b\textgreater{}c\textbar{}"
//                              (in T2A and T1, < > | are other glyphs; << >> are guillemets)
//   latexEscaped("\"`'")    -> "\textquotedbl{}\textasciigrave{}\textquotesingle{}"
//                              (babel's russian makes " a shorthand; ` ' are curly quotes)
//   latexEscaped("\\~^")    -> "\textbackslash{}\textasciitilde{}\textasciicircum{}"
//   latexEscaped("{}$&#")   -> "\{\}\$\&\#"
//   latexEscaped("[x]")     -> "{[}x{]}"                (never the optional argument of a \\)
//   latexEscaped("1---2,,") -> "1-{}-{}-2,{},"          (no en or em dash, no „ ligature)
//   latexEscaped("a  b")    -> "a \ b"                  (each space prints)
//   latexEscaped("a\nb\a")  -> "a\fbox{U+000A}b\fbox{U+0007}"
//       Control characters (U+0000 to U+001F and U+007F, line breaks and tabs
//       too) print as their code point in a frame: visible, and a typed line
//       break never becomes a paragraph break.
//   latexEscaped("Жёлудь é №") -> "Жёлудь é №"          (as it is, UTF-8)
//       Cyrillic, Latin with accents and the punctuation and signs that
//       LaTeX's UTF-8 input sets up for the packages' encodings (the list in
//       latex.cpp, from TeX Live 2022) pass as they are.
//   latexEscaped("φ1 − φ2") -> "\ensuremath{\varphi}1 \textminus{} \ensuremath{\varphi}2"
//       Greek letters print as the letters of math (φ as \varphi, as in the
//       formulas), U+2212 as \textminus.
//   latexEscaped("😀")      -> "\fbox{U+1F600}"
//       Everything else (emoji, other scripts, combining marks; a malformed
//       UTF-8 byte counts as U+FFFD) prints as its code point in a frame.

#include <string>
#include <string_view>

namespace numeric {

// The first line of every LaTeX copy: what the document that takes it in needs.
inline constexpr const char* kLatexPackages =
    "% \\usepackage{amsmath} \\usepackage[T2A]{fontenc} \\usepackage[russian]{babel} \\usepackage{textcomp}";

std::string latexNumber(std::string_view text);
std::string latexEscaped(std::string_view text);

}  // namespace numeric
