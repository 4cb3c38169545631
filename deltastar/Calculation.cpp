/*
 * Reads the three typed texts into stored doubles, works out the star results from them and
 * formats those, returning a numeric fault inside the Calculation with a record of how far the
 * work got.
 */
#include "Calculation.h"

#include "numeric/conversion.h"
#include "numeric/decimal.h"
#include "numeric/extended.h"

namespace star {

using numeric::Extended;

Calculation calculate(const std::array<std::string, 3>& typed, std::string_view sep) {
    Calculation c;
    numeric::FloatEnv env;
    try {
        // converted grows only after a pass completes: for "1", "", "3" the second box throws,
        // leaving converted and failedBox both at 1.
        for (int i = 0; i < 3; ++i, ++c.converted) {
            c.failedBox = i;
            c.r[size_t(i)] = env.storeDouble(numeric::toExtended(env, typed[size_t(i)], sep));
        }
        c.failedBox = -1;
        for (int k = 0; k < 3; ++k, ++c.computed) {
            c.failedResult = k;
            const StarFormula& f = kFormulas[size_t(k)];
            const auto& r = c.r;
            c.results[size_t(k)] = env.storeDouble(
                env.divide(Extended(r[size_t(f.product[0])]) * r[size_t(f.product[1])],
                           (Extended(r[size_t(f.sum[0])]) + r[size_t(f.sum[1])]) + r[size_t(f.sum[2])]));
        }
        // failedResult is still 2 here, so a fault raised now counts against Rc.
        env.sync();  // Rc's own overflow
        c.failedResult = -1;
        for (int k = 0; k < 3; ++k) c.texts[size_t(k)] = numeric::formatPattern02(c.results[size_t(k)], sep);
    } catch (const numeric::Fault& f) {
        c.fault = f;
    }
    return c;
}

}  // namespace star
