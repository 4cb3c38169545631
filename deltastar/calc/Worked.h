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
#include <string>
#include <string_view>

#include "calc/Calculation.h"
#include "text/worked.h"

namespace star {

struct WorkedText {
    std::string plain, latex;
};

WorkedText worked(const std::array<std::string, 3>& typed, const Calculation& c, std::string_view separator);
// The same solution as its blocks, for the worked window; worked() writes these very blocks.
text::Worked workedBlocks(const std::array<std::string, 3>& typed, const Calculation& c, std::string_view separator);

// A formula's letters, and stored values in their place:
//   text::formula(kFormulas[0].f, letters())           -> R2·R3 / (R1 + R2 + R3)
//   text::formula(kFormulas[0].f, numbers(c.r, ","))   -> 2·3 / (1 + 2 + 3)
text::Leaf letters();
text::Leaf numbers(const std::array<double, 3>& r, std::string_view separator);

}  // namespace star
