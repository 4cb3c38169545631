#pragma once
// The figures of the worked window (ui/worked.h) side by side: each the
// program's picture ("Figure1" …) and over it a layer of its own with the
// marks of the solution ("Figure1Marks" …), which a screen reader meets as
// a picture of its own named by what the marks show. Scaled down, all
// alike, where the row is wider than the window.

#include <QWidget>
#include <vector>

#include "ui/worked.h"

class QPainter;

namespace ui {

class Picture;

// The marks in the figure's units, the picture's top-left corner at (0, 0).
void paintMarks(QPainter& painter, const WorkedFigure& figure);
// The picture with its marks, in the same units.
QRectF extentOf(const WorkedFigure& figure);

class FigureMarks : public QWidget {
    Q_OBJECT
public:
    // Drawn over `picture`, at its place and size.
    FigureMarks(QWidget* parent, const WorkedFigure& figure, const Picture* picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const WorkedFigure& figure_;
    const Picture* picture_;
};

class FigureRow : public QWidget {
    Q_OBJECT
public:
    explicit FigureRow(QWidget* parent);

    void setFigures(std::vector<WorkedFigure> figures);
    double scale() const { return scale_; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return {0, 0}; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    double scaleFor(int width) const;
    void place();

    std::vector<WorkedFigure> figures_;
    std::vector<Picture*> pictures_;
    std::vector<FigureMarks*> marks_;
    double scale_ = 1;
};

}  // namespace ui
