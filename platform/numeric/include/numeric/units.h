#pragma once
// Unit selectors of ohmlab: a value is scaled by what its selector's text says.
//
// The text is compared byte for byte (UTF-8), case-sensitive, untrimmed:
//   "мкВ" / "мкОм" -> × 1e-6 (the extended value nearest to 0.000001)
//   "кВ"  / "кОм"  -> × 1000 (exact)
//   anything else ("В", "Ом", a hand-typed "кв", " кВ") -> unchanged
// The micro comparison is made first. A scaled value is stored back as a
// float through the environment, so 3E38 with "кВ" leaves an overflow pending.
//
//   applyUnit(env, 5.0f, "мкВ", Quantity::Voltage) -> 5e-06f
//   applyUnit(env, 2.0f, "кОм", Quantity::Resistance) -> 2000.0f
//   applyUnit(env, 2.0f, "кВ",  Quantity::Resistance) -> 2.0f (wrong kind: unchanged)

#include <string_view>

#include "numeric/extended.h"

namespace numeric {

enum class Quantity { Voltage, Resistance };

// Factor the text selects, or nothing (0) when it selects none.
Extended unitFactor(std::string_view selectorText, Quantity kind) noexcept;

float applyUnit(FloatEnv& env, float value, std::string_view selectorText, Quantity kind);

}  // namespace numeric
