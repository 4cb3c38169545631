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
// stands on one line where the width allows; otherwise each further side
// starts a line of its own with its "=" under the first one, as in the
// worked window's plain text.

#include <QFont>
#include <QLineF>
#include <QPointF>
#include <QString>
#include <vector>

#include "text/worked.h"

class QPainter;

namespace ui {

class TypesetWorked {
public:
    // font: the body font, sized in pixels of the painter's units (as large
    // as a few hundred, so that glyph advances do not round).
    TypesetWorked(const text::Worked& worked, const QFont& font, double width);

    double height() const { return height_; }
    double width() const { return widest_; }
    void draw(QPainter& painter, QPointF topLeft) const;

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
    double height_ = 0, widest_ = 0;
};

}  // namespace ui
