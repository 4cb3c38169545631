#pragma once
// Our artwork, read once into painter paths and drawn at any size. The
// pictures are LaTeX drawings converted by `dvisvgm --no-fonts` (glyphs as
// paths in <defs>, placed by <use>), and only that small part of SVG is read:
//   elements   svg, defs, g, path, rect, use
//   path data  absolute M L H V C S Z (numbers as "2.12-7.212", ".5", "1e-3")
//   painting   fill, stroke ("#rgb", "#rrggbb", "none"), stroke-width,
//              stroke-dasharray, stroke-dashoffset, stroke-linecap,
//              stroke-linejoin, stroke-miterlimit, inherited down the tree
//              and from a <use> into what it shows
//   transform  translate, scale, matrix, in a list
//   sizes      width and height in pt (or unitless), viewBox
// Anything else (an element, attribute, unit, colour or path command outside
// this list, a <use> of a missing or circular reference) makes the drawing
// invalid, with the reason and line in error(), and it then draws nothing:
// a picture is never drawn with a part silently left out. A test reads every
// committed picture and holds it against QtSvg.
//
//   const ui::Drawing circuit(":/ohmlab/circuit3.svg");
//   circuit.viewBox();      // (-72, -72, 392.995, 232.997)
//   circuit.naturalSize();  // 393 x 233: the declared "392.995pt", rounded
//   circuit.render(painter, QRectF(0, 0, 300, 178));  // stretched to the box
//
// On a vector device (a PDF writer, a printer) it draws vectors; on one of
// 600 dpi or more the fills go out on whole device units (see render()), so a
// PDF holds short numbers.

#include <QByteArray>
#include <QPainterPath>
#include <QPen>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QTransform>
#include <vector>

class QPainter;

namespace ui {

class Drawing {
public:
    // A resource (":/ohmlab/circuit3.svg") or a file.
    explicit Drawing(const QString& file);
    // The SVG text itself; `name` goes into error().
    static Drawing fromData(const QByteArray& svg, const QString& name = QString());

    bool isValid() const { return error_.isEmpty(); }
    QString error() const { return error_; }  // "circuit3.svg, line 12: <text> is not drawn"

    QRectF viewBox() const { return viewBox_; }
    // The declared width and height, in points taken as pixels at 96 dpi.
    QSizeF size() const { return size_; }
    // The size a picture is drawn at unscaled: size() rounded to whole pixels
    // ("264.997pt" is meant as 265).
    QSize naturalSize() const { return size_.toSize(); }

    // Maps the view box onto `target` (stretched, as the designs' pictures
    // are), antialiased; the painter's state is restored afterwards.
    void render(QPainter& painter, const QRectF& target) const;

private:
    Drawing() = default;
    friend class DrawingReader;

    // One painted element, in the view box's coordinates after `transform`.
    struct Shape {
        QPainterPath path;
        QTransform transform;
        QPen pen;      // Qt::NoPen: not stroked
        QBrush brush;  // Qt::NoBrush: not filled
    };
    std::vector<Shape> shapes_;
    QRectF viewBox_;
    QSizeF size_;
    QString error_;
};

}  // namespace ui
