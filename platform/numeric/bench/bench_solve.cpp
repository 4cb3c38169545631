// One ohmlab solve's numeric work against the C library doing comparable work.
// Compare the two times: the goal is a full solve within twice the baseline.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "numeric/conversion.h"
#include "numeric/decimal.h"
#include "numeric/units.h"

namespace {

const char* const kTexts[6] = {"12,5", "0,75", "6", "1,25", "4,7", "3,3"};
const char* const kCTexts[6] = {"12.5", "0.75", "6", "1.25", "4.7", "3.3"};
// Indexed by step k, not by value: through order, "кВ" goes to v[2], the 6, and "Ом" to v[1], the
// 0,75.
const char* const kSelectors[6] = {"В", "кВ", "Ом", "мкОм", "Ом", "кОм"};

void FullSolve(benchmark::State& state) {
    using numeric::Extended;
    using numeric::Quantity;
    for (auto _ : state) {
        // Made anew in each iteration, so its x87 mode setup is timed too and no pending overflow
        // carries over.
        numeric::FloatEnv env;
        float v[6];
        for (int i = 0; i < 6; ++i) v[i] = env.storeSingle(numeric::toExtended(env, kTexts[i], ","));
        // E1, E2 are voltages; the rest resistances (selector order 1, 2, 3, 4, 5, 6).
        const int order[6] = {0, 2, 1, 3, 4, 5};
        for (int k = 0; k < 6; ++k) {
            const int i = order[k];
            v[i] = numeric::applyUnit(env, v[i], kSelectors[k],
                                      i == 0 || i == 2 ? Quantity::Voltage : Quantity::Resistance);
        }
        // Widened from float so that the sums and products below stay in extended precision until
        // storeSingle rounds them.
        const Extended E1 = v[0], r01 = v[1], E2 = v[2], r02 = v[3], r1 = v[4], r2 = v[5];
        const float phi = env.storeSingle(env.divide((r01 + r1) * E2 - (r02 + r2) * E1, r01 + r02 + r1 + r2));
        // Starts from phi already rounded to float; widening it back does not restore the lost
        // bits.
        const float cur = env.storeSingle(env.divide(Extended(phi) + E1, r01 + r1));
        std::string a = numeric::resultText(env, cur, 'A', ",");
        std::string b = numeric::resultText(env, phi, 'B', ",");
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(b);
    }
}
BENCHMARK(FullSolve);

void CLibraryBaseline(benchmark::State& state) {
    for (auto _ : state) {
        float v[6];
        // No unit scaling here, so the results differ from FullSolve's: phi = (5.45·6 − 4.55·12.5)
        // / 10 = −2.4175, cur = 10.0825 / 5.45 = 1.85.
        for (int i = 0; i < 6; ++i) v[i] = std::strtof(kCTexts[i], nullptr);
        const float phi = ((v[1] + v[4]) * v[2] - (v[3] + v[5]) * v[0]) / (v[1] + v[3] + v[4] + v[5]);
        const float cur = (phi + v[0]) / (v[1] + v[4]);
        char a[32], b[32];
        std::snprintf(a, sizeof a, "%g", double(cur));
        std::snprintf(b, sizeof b, "%g", double(phi));
        // Keeps the compiler from dropping the formatting, whose text nothing else reads.
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(b);
    }
}
BENCHMARK(CLibraryBaseline);

}  // namespace

BENCHMARK_MAIN();
