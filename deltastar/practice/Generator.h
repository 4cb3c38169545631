#pragma once
// Practice problems for the converter: a delta's R1, R2, R3 from a variant
// number alone, the same on every machine and build (SplitMix64 and integer
// arithmetic only).
//
//   generate(3).r     -> three resistances such as 47, 8,2 and 330 Ом
//   generate(3).texts(",") -> {"47", "8,2", "330"}: as a box holds them
//
// Each resistance has at most three significant digits, from 1 to 990 Ом:
// 1,0–9,9, 10–99 or 100–990 with two digits, or now and then 1,00–9,99 or
// 10,0–99,9 with three. Every problem is one the window's calculation
// finishes (all three positive).

#include <array>
#include <string>
#include <string_view>

namespace star::practice {

struct Generated {
    int variant = 0;
    std::array<double, 3> r{};  // R1, R2, R3: each the double nearest to its decimal value

    std::array<std::string, 3> texts(std::string_view separator) const;  // the shortest that read back so
    std::string code() const;                                            // "3"
};

// variant >= 1.
Generated generate(int variant);

}  // namespace star::practice
