/*
 * Measures, paints and lays out pictures in a row, each with arrows and notes drawn over it.
 * extentOf() and paintMarks() work in the figure's own units, for screen and paper alike.
 * FigureRow turns the extents into one scale for the width it has and places each picture with its
 * layer of marks. The layers refer to figures and pictures the row owns, so it deletes them before
 * it replaces its figures.
 */
#include "worked_figure.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "ui/appearance.h"
#include "ui/controls.h"

namespace ui {

namespace {

constexpr int kPadding = 12, kGap = 24;

QFont marksFont() {
    QFont f = makeFont({QStringLiteral("MS Sans Serif"), 14, true});
    f.setHintingPreference(QFont::PreferNoHinting);  // the same width at any scale
    return f;
}

// Clear of the head, whose half-width is 3,5.
double labelBaseline(const QLineF& line, const QFontMetricsF& fm) { return line.center().y() + 8 + fm.ascent(); }

// The note's x is its right end, its middle or its left end: at x 100 and 40 wide it starts at 60,
// 80 or 100.
double noteLeft(const WorkedFigure::Note& n, double width) {
    if (n.align & Qt::AlignRight) return n.at.x() - width;
    if (n.align & Qt::AlignHCenter) return n.at.x() - width / 2;
    return n.at.x();
}

}  // namespace

// Starts from the bare picture and grows by whatever sticks out, so left() and top() fall below 0
// where a mark reaches past the picture's corner; whoever places the figure has to subtract them.
QRectF extentOf(const WorkedFigure& figure) {
    const QFontMetricsF fm(marksFont());
    QRectF r(QPointF(), QSizeF(figure.size));
    for (const WorkedFigure::Arrow& a : figure.arrows) {
        // An arrow may point left or up, hence normalized(); the 4 units cover the head's
        // half-width of 3.5.
        r |= QRectF(a.line.p1(), a.line.p2()).normalized().adjusted(-4, -4, 4, 4);
        if (a.label.isEmpty()) continue;
        const double width = fm.horizontalAdvance(a.label), baseline = labelBaseline(a.line, fm);
        r |= QRectF(a.line.center().x() - width / 2, baseline - fm.ascent(), width, fm.height());
    }
    for (const WorkedFigure::Note& n : figure.notes) {
        const double width = fm.horizontalAdvance(n.text);
        r |= QRectF(noteLeft(n, width), n.at.y() - fm.ascent(), width, fm.height());
    }
    return r;
}

void paintMarks(QPainter& painter, const WorkedFigure& figure) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(marksFont());
    const QFontMetricsF fm(painter.font());
    for (const WorkedFigure::Arrow& a : figure.arrows) {
        const QLineF l = a.line;
        // Without a length there is no direction to divide out, so such an arrow is skipped, label
        // included.
        if (l.length() <= 0) continue;
        // A head as the artwork's: 10 long, 7 wide, the shaft ending in it.
        const QPointF along = (l.p2() - l.p1()) / l.length(), across(-along.y(), along.x());
        // From (0, 0) to (30, 0) the base is (20, 0), the head's corners lie at y 3.5 and -3.5,
        // and the shaft runs to (21, 0): one unit into the head, so no seam shows.
        const QPointF base = l.p2() - 10 * along;
        painter.setPen(QPen(kFigureMarks, 2, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(l.p1(), base + along);
        QPainterPath head;
        head.moveTo(l.p2());
        head.lineTo(base + 3.5 * across);
        head.lineTo(base - 3.5 * across);
        head.closeSubpath();
        painter.fillPath(head, kFigureMarks);
        if (!a.label.isEmpty()) {
            painter.setPen(kFigureMarks);
            painter.drawText(QPointF(l.center().x() - fm.horizontalAdvance(a.label) / 2, labelBaseline(l, fm)),
                             a.label);
        }
    }
    painter.setPen(kFigureMarks);
    for (const WorkedFigure::Note& n : figure.notes)
        painter.drawText(QPointF(noteLeft(n, fm.horizontalAdvance(n.text)), n.at.y()), n.text);
    painter.restore();
}

FigureMarks::FigureMarks(QWidget* parent, const WorkedFigure& figure, const Picture* picture)
    : QWidget(parent), figure_(figure), picture_(picture) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName(figure.marks);
}

void FigureMarks::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The layer covers the whole extent, so the origin moves to the picture's corner; the scale
    // comes from the picture's rounded size, which keeps the marks in step with what is drawn
    // below them.
    painter.translate(picture_->pos() - pos());
    painter.scale(double(picture_->width()) / figure_.size.width(), double(picture_->height()) / figure_.size.height());
    paintMarks(painter, figure_);
}

FigureRow::FigureRow(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Figures"));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void FigureRow::setFigures(std::vector<WorkedFigure> figures) {
    for (QWidget* w : pictures_) delete w;
    for (QWidget* w : marks_) delete w;
    pictures_.clear();
    marks_.clear();
    figures_ = std::move(figures);
    for (size_t i = 0; i < figures_.size(); ++i) {
        const WorkedFigure& f = figures_[i];
        auto* picture = new Picture(this, f.resource, Picture::Fit::Stretch);
        picture->setObjectName(QStringLiteral("Figure%1").arg(i + 1));
        picture->setAccessibleName(f.name);
        picture->setAccessibleDescription(f.description);
        auto* marks = new FigureMarks(this, f, picture);  // above its picture
        marks->setObjectName(picture->objectName() + QStringLiteral("Marks"));
        const bool marked = !f.arrows.empty() || !f.notes.empty();
        picture->show();
        marks->setVisible(marked);
        pictures_.push_back(picture);
        marks_.push_back(marks);
    }
    setVisible(!figures_.empty());
    updateGeometry();
    // Called outright, since a row whose size stays the same gets no resize event.
    place();
}

// All figures alike: their extents side by side with a gap between.
QSize FigureRow::sizeHint() const {
    double width = 0, height = 0;
    for (const WorkedFigure& f : figures_) {
        const QRectF e = extentOf(f);
        width += e.width();
        height = std::max(height, e.height());
    }
    if (figures_.size() > 1) width += kGap * double(figures_.size() - 1);
    // Padding stands on both sides but only above, as place() starts at y kPadding and adds
    // nothing below.
    return {int(std::ceil(width)) + 2 * kPadding, int(std::ceil(height)) + kPadding};
}

// Never enlarges, and stops shrinking at a fifth: with 800 natural units a width of 424 leaves
// 400, so 0.5. An empty row takes 1 instead of dividing by 0.
double FigureRow::scaleFor(int width) const {
    const double natural = sizeHint().width() - 2 * kPadding;
    return natural <= 0 ? 1 : std::clamp((width - 2 * kPadding) / natural, 0.2, 1.0);
}

int FigureRow::heightForWidth(int width) const {
    return int(std::ceil((sizeHint().height() - kPadding) * scaleFor(width))) + kPadding;
}

void FigureRow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    place();
}

void FigureRow::place() {
    scale_ = scaleFor(width());
    double x = kPadding;
    for (size_t i = 0; i < figures_.size(); ++i) {
        const QRectF e = extentOf(figures_[i]);
        // With left() at -10 and a scale of 0.5 the picture starts 5 pixels right of x, leaving
        // room for the mark.
        const QPointF origin(x - e.left() * scale_, kPadding - e.top() * scale_);  // the picture's corner
        pictures_[i]->setGeometry(
            QRectF(origin, QSizeF(figures_[i].size) * scale_).toAlignedRect());
        marks_[i]->setGeometry(QRectF(QPointF(x, kPadding), e.size() * scale_).toAlignedRect());
        marks_[i]->raise();
        x += (e.width() + kGap) * scale_;
    }
}

}  // namespace ui
