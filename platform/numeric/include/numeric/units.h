#pragma once
// A unit prefix applied to a stored value. Which prefix a selector's text
// means is the program's business (ohmlab compares the text with its own
// selector lists); here is only the arithmetic:
//
//   Micro -> × 1e-6 (the extended value nearest to 0.000001)
//   Kilo  -> × 1000 (exact)
//   None  -> unchanged, and no arithmetic at all (a pending overflow stays pending)
//
// A scaled value is stored back as a float through the environment, so
// 3E38 with Kilo leaves an overflow pending.
//
//   applyPrefix(env, 5.0f, Prefix::Micro) -> 5e-06f
//   applyPrefix(env, 2.0f, Prefix::Kilo)  -> 2000.0f

#include <cstdint>

#include "numeric/extended.h"

namespace numeric {

enum class Prefix : std::uint8_t { None, Micro, Kilo };

// The factor, or nothing (0) for None.
Extended prefixFactor(Prefix prefix) noexcept;

float applyPrefix(FloatEnv& env, float value, Prefix prefix);

}  // namespace numeric
