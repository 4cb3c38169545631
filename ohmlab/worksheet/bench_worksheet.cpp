// Worksheets with their key written to a PDF file as the command line and
// «Сохранить PDF…» write them: the problems generated and solved, the pages
// laid out and painted. Thirty problems in one variant, and the largest sheet,
// forty variants of thirty problems (620 pages): its goal is at most 3 s
// here, for the whole command (`ohmlab --worksheet --forms all --problems 30
// --variants 40 --key --output sheet.pdf`, which adds the program's start).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "worksheet/Worksheet.h"

namespace {

// Thirty problems in each of `variants` variants, with the key.
void SheetWithKey(benchmark::State& state, int variants) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("sheet.pdf"));
    const ohm::worksheet::Plan plan{ohm::worksheet::allForms(), 30, variants, 1};
    for (auto _ : state) {
        const auto sheets = std::make_shared<const ohm::worksheet::Sheets>(plan, ",");
        QString error;
        if (!ohm::worksheet::writePdf(sheets, ohm::worksheet::Part::Both, QPageSize(QPageSize::A4), file, &error))
            state.SkipWithError(error.toUtf8().constData());
    }
}
void ThirtyProblemsWithKey(benchmark::State& state) { SheetWithKey(state, 1); }
BENCHMARK(ThirtyProblemsWithKey)->Unit(benchmark::kMillisecond);
void FortyVariantsOfThirtyWithKey(benchmark::State& state) { SheetWithKey(state, 40); }
BENCHMARK(FortyVariantsOfThirtyWithKey)->Unit(benchmark::kMillisecond)->Iterations(3);

// The parts of it: the problems generated, solved and worked; their pages laid out.
void SheetsOnly(benchmark::State& state) {
    const ohm::worksheet::Plan plan{ohm::worksheet::allForms(), 30, 1, 1};
    for (auto _ : state) benchmark::DoNotOptimize(std::make_shared<const ohm::worksheet::Sheets>(plan, ","));
}
BENCHMARK(SheetsOnly)->Unit(benchmark::kMillisecond);

void LayoutOnly(benchmark::State& state) {
    const auto sheets = std::make_shared<const ohm::worksheet::Sheets>(
        ohm::worksheet::Plan{ohm::worksheet::allForms(), 30, 1, 1}, ",");
    for (auto _ : state)
        benchmark::DoNotOptimize(ohm::worksheet::Pages(sheets, ohm::worksheet::Part::Both, QSizeF(510, 757)).count());
}
BENCHMARK(LayoutOnly)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Fonts and pictures need the application; no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
