#pragma once
// The converter's worked solution: the typed resistances, each star formula
// in letters and with the stored numbers (sums in the order they are
// computed), then the "0.##" text the window shows; or the step that failed
// and why. Plain text and LaTeX, written by text/worked.h.
//
//   worked({"1", "2", "3"}, calculate({"1", "2", "3"}, ","), ",").plain holds
//     Ra = R2·R3 / (R1 + R2 + R3)
//        = 2·3 / (1 + 2 + 3)
//        = 1

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "calc/Calculation.h"
#include "text/worked.h"

namespace star {

struct WorkedText {
    std::string plain, latex;
};

// How a text writes the resistances: as the window's labels do (R1, Ra),
// each sum in the order it is computed; or as the delta and star pictures
// do (r1, ra), every sum in one order, r1 + r2 + r3, as the derivation
// picture writes it (the practice, whose window shows those pictures).
enum class Style : std::uint8_t { Window, Pictures };

WorkedText worked(const std::array<std::string, 3>& typed, const Calculation& c, std::string_view separator,
                  Style style = Style::Window);
// The same solution as its blocks, for the worked window; worked() writes these very blocks.
text::Worked workedBlocks(const std::array<std::string, 3>& typed, const Calculation& c, std::string_view separator,
                          Style style = Style::Window);

// A star resistance's name and formula in a style:
//   resultName(0, Style::Window) -> "Ra",  resultName(0, Style::Pictures) -> "ra"
//   shown(1, Style::Window) is kFormulas[1].f: R1·R3 / (R3 + R1 + R2)
//   shown(1, Style::Pictures): r1·r3 / (r1 + r2 + r3)
text::Math resultName(int k, Style style);
const numeric::Fraction& shown(int k, Style style);

// A formula's letters, and stored values in their place:
//   text::formula(kFormulas[0].f, letters())           -> R2·R3 / (R1 + R2 + R3)
//   text::formula(kFormulas[0].f, numbers(c.r, ","))   -> 2·3 / (1 + 2 + 3)
//   text::formula(shown(2, Style::Pictures), letters(Style::Pictures)) -> r2·r1 / (r1 + r2 + r3)
text::Leaf letters(Style style = Style::Window);
text::Leaf numbers(const std::array<double, 3>& r, std::string_view separator);

}  // namespace star
