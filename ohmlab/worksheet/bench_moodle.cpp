// The largest quiz a sheet's options allow, 40 variants of 30 problems, as
// «Сохранить для Moodle…» and ohmlab --moodle write it: the problems
// generated, solved and worked, every mistake re-solved, the pictures drawn
// and the file written. The goal: under two seconds. Part of
// ohmlab_worksheet_bench (its main() starts the application the pictures need).

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "worksheet/Moodle.h"

namespace {

using namespace ohm::worksheet;

const Plan kLargest{allForms(), kMaxProblems, kMaxVariants, 1};

void LargestQuizWritten(benchmark::State& state) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("quiz.xml"));
    for (auto _ : state) {
        const Sheets sheets(kLargest, ",");
        QString error;
        if (!writeMoodle(sheets, file, &error)) state.SkipWithError(error.toUtf8().constData());
    }
}
BENCHMARK(LargestQuizWritten)->Unit(benchmark::kMillisecond);

// The parts of it: the questions with their alternatives and pictures; the text of the file.
void QuizQuestionsOnly(benchmark::State& state) {
    const Sheets sheets(kLargest, ",");
    for (auto _ : state) benchmark::DoNotOptimize(quizOf(sheets).questions.size());
}
BENCHMARK(QuizQuestionsOnly)->Unit(benchmark::kMillisecond);

void QuizFileTextOnly(benchmark::State& state) {
    const Quiz quiz = quizOf(Sheets(kLargest, ","));
    for (auto _ : state) benchmark::DoNotOptimize(xmlOf(quiz).size());
}
BENCHMARK(QuizFileTextOnly)->Unit(benchmark::kMillisecond);

}  // namespace
