#include "numeric/units.h"

namespace numeric {

namespace {
// The micro prefix is 10^-6; the literal is rounded by the compiler to the
// nearest extended value.
constexpr Extended kMicro = 1e-6L;
constexpr Extended kKilo = 1000.0L;
}  // namespace

Extended prefixFactor(Prefix prefix) noexcept {
    switch (prefix) {
        case Prefix::Micro:
            return kMicro;
        case Prefix::Kilo:
            return kKilo;
        case Prefix::None:
            break;
    }
    return 0;
}

float applyPrefix(FloatEnv& env, float value, Prefix prefix) {
    const Extended factor = prefixFactor(prefix);
    if (factor == 0) return value;
    env.sync();
    return env.storeSingle(static_cast<Extended>(value) * factor);
}

}  // namespace numeric
