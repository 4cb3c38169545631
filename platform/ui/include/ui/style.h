#pragma once
// The look of the controls: the platform's own style, with one change. Every
// control that has the keyboard focus shows a clear frame in the highlight
// colour, from the moment it gets the focus (the platform style outlines a
// focused button only after the Tab key has been used, so a button focused
// at start looked like any other).

#include <QProxyStyle>

namespace ui {

class Style : public QProxyStyle {
    Q_OBJECT
public:
    Style();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
};

// The focus frame: `width` pixels in the highlight colour just inside `box`.
void drawFocusFrame(QPainter* painter, const QRect& box, const QPalette& palette, int width = 2);

}  // namespace ui
