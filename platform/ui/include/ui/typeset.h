#pragma once
// A worked solution (text::Worked) set for a printed page with QPainter, as
// a textbook sets it: formulas with built-up fractions and italic letters
// with subscripts (r₀₁, E₁, φ₁ − φ₂), words in the body font. Text stays text
// on a PDF or printer painter; fraction bars are lines.
//
//   ui::TypesetWorked set(worked, font, 5150);   // font and width in the painter's units
//   set.height();                                // for pagination
//   set.draw(painter, {x, y});                   // y: the top of the first line
//
// A heading is bold. Lines wrap at spaces within their words. An equation
// stands on one line where the width allows (Equations::Fit, for a page);
// otherwise, and always with Equations::Aligned (the worked window), each
// further side starts a line of its own with its "=" under the first one,
// as in the plain text. Aligned, the set has a line for each line of
// text::Worked::lines(), in the same order: lines()[i] is where lines()[i]
// of the text stands, and drawLines() draws a range of them (a page's).

#include <QFont>
#include <QHash>
#include <QLineF>
#include <QPointF>
#include <QString>
#include <utility>
#include <vector>

#include "text/worked.h"

class QPainter;

namespace ui {

// The sizes of the pieces a set measures, kept from one layout of a text to
// the next (a window lays it out again at each width). Of one thread only.
class TypesetMeasures {
public:
    struct Size {
        double width, ascent, descent;
    };
    QHash<QString, Size> sizes;
};

class TypesetWorked {
public:
    // font: the body font, sized in pixels of the painter's units (as large
    // as a few hundred, so that glyph advances do not round).
    enum class Equations { Fit, Aligned };
    TypesetWorked(const text::Worked& worked, const QFont& font, double width, Equations equations = Equations::Fit,
                  TypesetMeasures* measures = nullptr);

    double height() const { return height_; }
    double width() const { return widest_; }  // may be more than asked: a formula does not break
    void draw(QPainter& painter, QPointF topLeft) const;

    // One line as set: its height from the top (a wrapped line is one), and
    // its pieces, the runs [runs.first, runs.second) and so on.
    struct Line {
        double top, bottom;
        std::pair<size_t, size_t> runs, bars, parens;
    };
    const std::vector<Line>& lines() const { return lines_; }
    // Lines [first, last), moved up by the top of the first, drawn from topLeft.
    void drawLines(QPainter& painter, QPointF topLeft, size_t first, size_t last) const;

    // The pieces, placed from the top-left corner at (0, 0).
    struct Run {
        QPointF baseline;
        QFont font;
        QString text;
    };
    // A parenthesis as tall as what it holds: its glyph stretched upright.
    struct Paren {
        QPointF centre;      // where the glyph's middle goes
        QFont font;
        QString glyph;       // "(" or ")"
        double glyphMiddle;  // the glyph's middle above its own baseline (negative y)
        double stretch;
    };
    const std::vector<Run>& runs() const { return runs_; }

private:
    friend class Setter;
    std::vector<Run> runs_;
    std::vector<QLineF> bars_;
    std::vector<Paren> parens_;
    std::vector<Line> lines_;
    double height_ = 0, widest_ = 0;
};

}  // namespace ui
