// One ohmlab solve, as the window runs it, against the C library doing
// comparable work. Compare the two times: the goal is a full solve within
// twice the baseline.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "Circuits.h"
#include "Solve.h"

namespace {

// Two resistors in series: r1 above, r2 below.
const ohm::Problem& kProblem = ohm::problem(17);
const std::vector<ohm::Entry> kRows = {{"12,5", "В"},    {"0,75", "кОм"}, {"6", "В"},
                                       {"1,25", "мкОм"}, {"4,7", "Ом"},   {"3,3", "кОм"}};
const ohm::Notation kComma = ohm::designNotation(",");
const char* const kCTexts[6] = {"12.5", "0.75", "6", "1.25", "4.7", "3.3"};

void FullSolve(benchmark::State& state) {
    for (auto _ : state) {
        ohm::Outcome out = ohm::solve(kProblem, kRows, kComma);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(FullSolve);

void CLibraryBaseline(benchmark::State& state) {
    for (auto _ : state) {
        float v[6];
        for (int i = 0; i < 6; ++i) v[i] = std::strtof(kCTexts[i], nullptr);
        const float phi = ((v[1] + v[4]) * v[2] - (v[3] + v[5]) * v[0]) / (v[1] + v[3] + v[4] + v[5]);
        const float cur = (phi + v[0]) / (v[1] + v[4]);
        char a[32], b[32];
        std::snprintf(a, sizeof a, "%g", double(cur));
        std::snprintf(b, sizeof b, "%g", double(phi));
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(b);
    }
}
BENCHMARK(CLibraryBaseline);

}  // namespace

BENCHMARK_MAIN();
