/*
 * Converts the three texts, computes the three formulas, then formats them, writing the position
 * into the result before each step. A numeric::Fault from any of these ends the run, and the
 * markers left behind tell how far it came.
 */
#include "Calculation.h"

#include "numeric/conversion.h"
#include "numeric/decimal.h"
#include "numeric/extended.h"

namespace star {

using numeric::Extended;

namespace {

void noteOverflow(Calculation& c, const numeric::FloatEnv& env, Overflow::At at, int index) {
    // Only the first overflow is kept, as the cause of the fault that surfaces later.
    if (c.overflow.at == Overflow::At::None && env.overflowPending()) c.overflow = {at, index};
}

}  // namespace

Calculation calculate(const std::array<std::string, 3>& typed, std::string_view sep) {
    Calculation c;
    numeric::FloatEnv env;
    try {
        for (int i = 0; i < 3; ++i, ++c.converted) {
            c.failedBox = i;
            c.r[size_t(i)] = env.storeDouble(numeric::toExtended(env, typed[size_t(i)], sep));
            noteOverflow(c, env, Overflow::At::Box, i);
        }
        c.failedBox = -1;
        const std::array<Extended, 3> r{c.r[0], c.r[1], c.r[2]};
        for (int k = 0; k < 3; ++k, ++c.computed) {
            c.failedResult = k;
            c.results[size_t(k)] = env.storeDouble(numeric::evaluate(kFormulas[size_t(k)].f, r, env));
            noteOverflow(c, env, Overflow::At::Result, k);
        }
        // No formula follows Rc to raise its pending overflow, so it is forced out here, before
        // any text is written. failedResult is still 2 at this point, while computed is already 3.
        env.sync();  // Rc's own overflow
        c.failedResult = -1;
        for (int k = 0; k < 3; ++k) c.texts[size_t(k)] = numeric::formatPattern02(c.results[size_t(k)], sep);
    } catch (const numeric::Fault& f) {
        c.fault = f;
    }
    return c;
}

}  // namespace star
