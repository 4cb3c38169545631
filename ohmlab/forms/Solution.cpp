#include "Solution.h"

#include <cmath>

#include "Phrases.h"
#include "forms/Artwork.h"
#include "forms/Designs.h"
#include "numeric/shortest.h"
#include "solve/Worked.h"
#include "ui/phrases.h"

namespace ohm {

namespace {

QString words(const char* phrase) { return ui::phrase(phrases::kContext, phrase); }

struct ArrowPlace {
    int form;
    double x, y;  // its left end, on its shaft
};
// From each circuit's source (pictures/src/circuitN.tex); tst_worked_window
// holds the table against those files.
constexpr ArrowPlace kArrows[] = {
    {3, 248, 65},  {4, 240, 81},  {5, 235, 73},  {6, 264, 65},  {8, 184, 65},  {9, 303, 74},
    {10, 200, 57}, {11, 176, 65}, {12, 192, 73}, {13, 232, 89}, {14, 128, 57}, {15, 256, 89},
    {17, 248, 81}, {18, 392, 81}, {19, 296, 73}, {20, 328, 89},
};
constexpr double kArrowLength = 54;
// The true current's arrow lies this far under the design's, clear of it and
// of its letter I above it, inside the loop where nothing else is drawn.
constexpr double kBeside = 20;

QString fromUtf8(const std::string& s) { return QString::fromStdString(s); }

// |I| as the form writes I: "-2,5A" -> "2,5"; a current too small for the
// form's five decimals by its shortest digits.
QString magnitude(const Outcome& o, const Notation& n) {
    std::string shown = o.currentText.substr(0, o.currentText.size() - 1);
    if (!shown.empty() && shown.front() == '-') shown.erase(0, 1);
    if (shown == "0") shown = numeric::shortestText(std::fabs(o.current), n.separator);
    return fromUtf8(shown);
}

}  // namespace

QLineF designArrow(const Problem& p) {
    for (const ArrowPlace& a : kArrows) {
        if (a.form != p.form) continue;
        const QLineF right(a.x, a.y, a.x + kArrowLength, a.y);
        return p.arrow == Arrow::Right ? right : QLineF(right.p2(), right.p1());
    }
    return {};
}

QLineF trueArrow(const Problem& p, float current) {
    const QLineF design = designArrow(p).translated(0, kBeside);
    return current < 0 ? QLineF(design.p2(), design.p1()) : design;
}

ui::WorkedText solutionView(const Problem& p, std::span<const Entry> rows, const Outcome& o,
                            const Notation& notation) {
    ui::WorkedText view;
    view.worked = workedBlocks(p, rows, o, notation);
    const QString art = QStringLiteral("circuit%1").arg(p.form);
    ui::WorkedFigure circuit;
    circuit.resource = artResource(art);
    circuit.size = solverDesign(p.form)->circuit.size();
    for (const text::PictureWords& w : phrases::kPictures)
        if (art == QLatin1String(w.art)) circuit.name = words(w.name), circuit.description = words(w.description);
    if (o.done()) {
        switch (o.verdict()) {
            case Verdict::None:
                view.caption = words(phrases::kConclusionNone);
                break;
            case Verdict::True:
            case Verdict::False: {
                const QLineF arrow = trueArrow(p, o.current);
                const QString size = QStringLiteral("|I| = %1 %2").arg(magnitude(o, notation), fromUtf8(notation.ampere));
                circuit.arrows.push_back({arrow, size});
                const bool right = arrow.p2().x() > arrow.p1().x();
                const QString a = words(phrases::kNodeA), b = words(phrases::kNodeB);
                circuit.marks = words(phrases::kFigureMarks).arg(right ? a : b, right ? b : a, size);
                view.caption = words(phrases::kFigureLegend) + u' ' +
                               words(o.verdict() == Verdict::True ? phrases::kVerdictTrue : phrases::kVerdictFalse) +
                               u'.';
                break;
            }
        }
    }
    view.figures.push_back(std::move(circuit));
    return view;
}

}  // namespace ohm
