#include "numeric/extended.h"

#include <cmath>

#include "numeric/fault.h"

namespace numeric {

FloatEnv::FloatEnv() noexcept {
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
    unsigned short cw;
    __asm__ volatile("fnstcw %0" : "=m"(cw));
    // Precision control 11 (64-bit significand), rounding control 00 (nearest);
    // the exception masks stay as they are.
    const unsigned short wanted = static_cast<unsigned short>((cw & ~0x0F00u) | 0x0300u);
    if (wanted != cw) __asm__ volatile("fldcw %0" : : "m"(wanted));
#endif
}

// volatile keeps the compiler from holding the value in a wider register:
// the store must round, exactly once, to the destination format.
float FloatEnv::storeSingle(Extended x) noexcept {
    volatile float stored = static_cast<float>(x);
    if (std::isinf(stored) && !std::isinf(x)) pendingOverflow_ = true;
    return stored;
}

double FloatEnv::storeDouble(Extended x) noexcept {
    volatile double stored = static_cast<double>(x);
    if (std::isinf(stored) && !std::isinf(x)) pendingOverflow_ = true;
    return stored;
}

void FloatEnv::sync() {
    if (pendingOverflow_) {
        pendingOverflow_ = false;
        throw Fault::overflow();
    }
}

Extended FloatEnv::divide(Extended num, Extended den) {
    sync();
    if (den == 0) {
        if (num == 0 || std::isnan(num)) throw Fault::invalidOperation();
        throw Fault::divisionByZero();
    }
    if (std::isnan(num) || std::isnan(den) || (std::isinf(num) && std::isinf(den)))
        throw Fault::invalidOperation();
    return num / den;
}

}  // namespace numeric
