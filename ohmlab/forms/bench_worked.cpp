// Opening the worked window for a solved Form17, as Ctrl+D opens it: the
// window made, the solution set (typeset, with the circuit and its true
// current) and shown, and its first picture drawn. Beside it today's plain
// window as it was: a text box with the plain text and a button. In µs.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "forms/Solution.h"
#include "solve/Circuits.h"
#include "solve/Worked.h"
#include "ui/worked.h"

namespace {

struct Solved {
    const ohm::Problem& problem = ohm::problem(17);
    ohm::Notation notation = ohm::designNotation(",");
    std::vector<ohm::Entry> rows{{"16", "В"}, {"1,4", "Ом"}, {"0,113", "кВ"}, {"0,4", "Ом"}, {"51", "Ом"}, {"85", "Ом"}};
    ohm::Outcome outcome = ohm::solve(problem, rows, notation);
};

void TypesetWindow(benchmark::State& state) {
    const Solved s;
    for (auto _ : state) {
        ui::WorkedWindow window(nullptr, QStringLiteral("Form17Worked"));
        window.setText(ohm::solutionView(s.problem, s.rows, s.outcome, s.notation));
        window.show();
        benchmark::DoNotOptimize(window.grab());
    }
}
BENCHMARK(TypesetWindow)->Unit(benchmark::kMicrosecond);

// The window before it was typeset: the same text in a fixed font.
void PlainWindow(benchmark::State& state) {
    const Solved s;
    for (auto _ : state) {
        QWidget window(nullptr, Qt::Window);
        auto* text = new QPlainTextEdit(&window);
        text->setReadOnly(true);
        text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        text->setLineWrapMode(QPlainTextEdit::NoWrap);
        auto* copy = new QPushButton(QStringLiteral("Копировать"), &window);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(text);
        layout->addWidget(copy, 0, Qt::AlignRight);
        window.resize(720, 480);
        text->setPlainText(QString::fromStdString(ohm::worked(s.problem, s.rows, s.outcome, s.notation).plain));
        window.show();
        benchmark::DoNotOptimize(window.grab());
    }
}
BENCHMARK(PlainWindow)->Unit(benchmark::kMicrosecond);

// The parts of the first: the solution composed, and the page laid out again
// at another width (a resize).
void ComposeOnly(benchmark::State& state) {
    const Solved s;
    for (auto _ : state)
        benchmark::DoNotOptimize(ohm::solutionView(s.problem, s.rows, s.outcome, s.notation).worked.lines());
}
BENCHMARK(ComposeOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // Fonts, pictures and widgets need the application; no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
