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
#include "numeric/formula.h"

namespace star {

// The delta's resistances by index: R1 lies opposite corner a, R2 opposite
// b, R3 opposite c.
inline constexpr numeric::Expr R1{0}, R2{1}, R3{2};

// Each star resistance, its sums written in the order they are computed.
struct StarFormula {
    const char* name;   // "Ra"
    const char* latex;  // "R_a"
    numeric::Fraction f;
};
inline constexpr std::array<StarFormula, 3> kFormulas{{
    {"Ra", "R_a", R2 * R3 / (R1 + R2 + R3)},
    {"Rb", "R_b", R1 * R3 / (R3 + R1 + R2)},
    {"Rc", "R_c", R2 * R1 / (R3 + R1 + R2)},
}};

// The first store that went beyond a double; its fault surfaces later.
struct Overflow {
    enum class At { None, Box, Result };
    At at = At::None;
    int index = -1;  // the box 0..2, or the result 0..2
};

struct Calculation {
    int failedBox = -1;     // 0..2: the box whose text is no number, or whose overflow surfaced there
    int failedResult = -1;  // 0..2: the result whose step failed
    std::optional<numeric::Fault> fault;
    Overflow overflow;
    std::array<double, 3> r{}, results{};
    int converted = 0, computed = 0;
    std::array<std::string, 3> texts;  // "0.##", once all three are computed
    bool done() const { return !fault; }
};

Calculation calculate(const std::array<std::string, 3>& typed, std::string_view separator);

}  // namespace star
