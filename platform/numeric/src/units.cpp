#include "numeric/units.h"

namespace numeric {

namespace {
// The micro prefix is 10^-6; the literal is rounded by the compiler to the
// nearest extended value.
constexpr Extended kMicro = 1e-6L;
constexpr Extended kKilo = 1000.0L;
}  // namespace

Extended unitFactor(std::string_view text, Quantity kind) noexcept {
    const bool volts = kind == Quantity::Voltage;
    if (text == (volts ? std::string_view("мкВ") : std::string_view("мкОм"))) return kMicro;
    if (text == (volts ? std::string_view("кВ") : std::string_view("кОм"))) return kKilo;
    return 0;
}

float applyUnit(FloatEnv& env, float value, std::string_view selectorText, Quantity kind) {
    const Extended factor = unitFactor(selectorText, kind);
    if (factor == 0) return value;
    env.sync();
    return env.storeSingle(static_cast<Extended>(value) * factor);
}

}  // namespace numeric
