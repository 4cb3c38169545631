#pragma once
// Extended-precision arithmetic between stores, and the stores themselves.
//
// The programs compute the way an x87 unit with control word 0x1332 does:
// every intermediate in extended precision (64-bit significand, round to
// nearest, ties to even), every stored value rounded once to a 32-bit float
// (ohmlab) or a 64-bit double (deltastar). Division by zero, 0/0 and overflow
// are failures; underflow and inexact results are not.
//
// Faults are detected by explicit checks, never by hardware traps (Qt and the
// printing code raise flags of their own).
//
// When a fault surfaces matters and is part of the contract:
// - A store that overflows does not fail at once. Like the x87, the overflow
//   stays pending and surfaces at the next floating-point step: the next
//   conversion (so "1E39" in box 1 and "abc" in box 2 gives
//   "Floating point overflow", not the conversion message) or the next
//   arithmetic (so an overflowing last input fails only once the formulas
//   start). Call sync() where the original would execute its next FPU
//   instruction; conversions, scaling and division call it themselves.
// - divide(): x/0 with x != 0 -> "Floating point division by zero";
//   0/0 -> "Invalid floating point operation".
//
// Platform: `long double` must be the 80-bit x87 format (x86 and x86-64 with
// GCC or Clang, also MinGW-w64). Where it is narrower (MSVC, ARM64 with 64-bit
// long double) intermediates would lose the extra bits and some printed
// digits would change; the build refuses such a platform.
//
// The x87 unit's own precision must be 64 bits as well. Linux starts every
// thread so; Windows x64 starts threads at 53 bits (control word 0x027F, the
// standard value of its calling convention), and MinGW-w64's start-up code
// sets 64 bits again on the main thread only. So making a FloatEnv sets 64-bit
// precision and round-to-nearest on the calling thread: do extended arithmetic
// only while a FloatEnv made on that thread is alive.
// (The table runner repeats every case after setting 0x027F.)

#include <cfloat>

namespace numeric {

using Extended = long double;

static_assert(LDBL_MANT_DIG == 64,
              "extended precision needs the 80-bit long double with a 64-bit significand");

class FloatEnv {
public:
    // Puts the calling thread's x87 unit into the mode above.
    FloatEnv() noexcept;

    // Rounds to the nearest float/double. An overflow is left pending.
    //   storeSingle(1.0L/3) -> 0.3333333432674408f
    //   storeSingle(1e39L)  -> returns +inf, next sync() throws "Floating point overflow"
    float storeSingle(Extended x) noexcept;
    double storeDouble(Extended x) noexcept;

    // Raises a pending overflow, as the next floating-point instruction would.
    void sync();

    // sync(), then num / den in extended precision with the division faults.
    Extended divide(Extended num, Extended den);

    bool overflowPending() const noexcept { return pendingOverflow_; }

private:
    bool pendingOverflow_ = false;
};

}  // namespace numeric
