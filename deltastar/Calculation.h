#pragma once
// The converter's calculation, step by step, without a window: the window
// shows its texts, the worked solution explains its steps.
//
//   calculate({"1", "2", "3"}, ",")  -> texts "1", "0,5", "0,33"
//   calculate({"1", "", "3"}, ",")   -> failedBox 1, a conversion fault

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

}  // namespace star
