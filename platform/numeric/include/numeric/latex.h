#pragma once
// Numbers and typed texts in LaTeX, for the worked solutions' copies.
//
//   latexNumber("1,5E-7") -> "1{,}5 \cdot 10^{-7}"   (a number as shortestText() writes it)
//   latexNumber("-2.5")   -> "-2.5"
//   latexEscaped("1_%")   -> "1\_\%"                  (a student's text cannot break the document)

#include <string>
#include <string_view>

namespace numeric {

std::string latexNumber(std::string_view text);
std::string latexEscaped(std::string_view text);

}  // namespace numeric
