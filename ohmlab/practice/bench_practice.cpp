// «Проверь себя»: one problem generated and one set of answers graded, as the
// practice window does it, beside FullSolve (bench_solve.cpp) in the same run.
// Wrong answers are the costly case: every typical mistake is re-solved.

#include <benchmark/benchmark.h>

#include "practice/Generator.h"
#include "practice/Grade.h"
#include "solve/Circuits.h"

namespace {

using namespace ohm;
using namespace ohm::practice;

const Notation kComma = designNotation(",");

void GenerateAndGrade(benchmark::State& state, const char* phi, const char* current) {
    const Problem& p = problem(17);
    int variant = 1;
    for (auto _ : state) {
        const Generated g = generate(p.form, variant);
        const std::vector<Entry> rows = entries(g, kComma);
        const Outcome right = solve(p, rows, kComma);
        const Check c = check(p, rows, right, {phi, current, Direction::With}, kComma);
        std::string said = feedback(p, rows, c, kComma);
        benchmark::DoNotOptimize(said);
        variant = variant % 1000 + 1;
    }
}
BENCHMARK_CAPTURE(GenerateAndGrade, wrong answers, "1", "2");
BENCHMARK_CAPTURE(GenerateAndGrade, no answers, "", "");

// Generating alone: it solves each draw until one flows as the variant wants.
void Generate(benchmark::State& state) {
    int variant = 1;
    for (auto _ : state) {
        Generated g = generate(17, variant);
        benchmark::DoNotOptimize(g);
        variant = variant % 1000 + 1;
    }
}
BENCHMARK(Generate);

}  // namespace
