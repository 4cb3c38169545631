#pragma once
// The converter's calculation, step by step, and its worked solution: the
// typed resistances, each star formula in letters and with the stored
// numbers (sums in the order they are computed), then the "0.##" text the
// window shows; or the step that failed and why.
//
//   calculate({"1", "2", "3"}, ",")  -> texts "1", "0,5", "0,33"
//   worked({"1", "2", "3"}, calculation, ",").plain holds
//     Ra = R2·R3 / (R1 + R2 + R3)
//        = 2·3 / (1 + 2 + 3)
//        = 1

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "numeric/fault.h"

namespace star {

// Ra = R2·R3 / ((R1 + R2) + R3): indices 0..2 stand for R1..R3.
struct StarFormula {
    const char* name;
    std::array<int, 2> product;
    std::array<int, 3> sum;  // added left to right
};
inline constexpr std::array<StarFormula, 3> kFormulas{{
    {"Ra", {1, 2}, {0, 1, 2}},
    {"Rb", {0, 2}, {2, 0, 1}},
    {"Rc", {1, 0}, {2, 0, 1}},
}};

struct Calculation {
    int failedBox = -1;     // 0..2: the box whose text is no number, or whose overflow surfaced there
    int failedResult = -1;  // 0..2: the result whose step failed
    std::optional<numeric::Fault> fault;
    std::array<double, 3> r{}, results{};
    int converted = 0, computed = 0;
    std::array<std::string, 3> texts;  // "0.##", once all three are computed
    bool done() const { return !fault; }
};

Calculation calculate(const std::array<std::string, 3>& typed, std::string_view separator);

struct WorkedText {
    std::string plain, latex;
};

WorkedText worked(const std::array<std::string, 3>& typed, const Calculation& c, std::string_view separator);

}  // namespace star
