#include "Generator.h"

#include <cstdint>

#include "numeric/shortest.h"
#include "numeric/splitmix64.h"

namespace star::practice {

namespace {

// Digits × 10^exponent as the nearest double: a division by a power of ten
// rounds once, where 47 × 0,1 would not give the double of 4,7.
double value(std::int64_t digits, int exponent) {
    double v = double(digits);
    for (int e = 0; e < exponent; ++e) v *= 10;
    double scale = 1;
    for (int e = 0; e > exponent; --e) scale *= 10;
    return v / scale;
}

double resistance(numeric::SplitMix64& r) {
    if (r.below(3) == 0) return value(100 + r.below(900), -2 + int(r.below(2)));  // 1,00–9,99 or 10,0–99,9
    return value(10 + r.below(90), int(r.below(3)) - 1);                          // 1,0 … 990
}

}  // namespace

std::array<std::string, 3> Generated::texts(std::string_view sep) const {
    return {numeric::shortestText(r[0], sep), numeric::shortestText(r[1], sep),
            numeric::shortestText(r[2], sep)};
}

std::string Generated::code() const { return std::to_string(variant); }

Generated generate(int variant) {
    numeric::SplitMix64 r(std::uint64_t(std::uint32_t(variant)) ^ 0x64656c7461737472ULL);  // "deltastr"
    Generated g{variant, {}};
    for (double& x : g.r) x = resistance(r);
    return g;
}

}  // namespace star::practice
