/*
 * Lets the base style draw a control, then paints a frame in the highlight colour over it if it
 * has the focus. The three overrides differ only in which element they watch for; the frame comes
 * after the base drawing, which would otherwise cover it.
 */
#include "ui/style.h"

#include <QPainter>
#include <QStyleOption>

namespace ui {

Style::Style() : QProxyStyle() {}

void drawFocusFrame(QPainter* painter, const QRect& box, const QPalette& palette, int width) {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(Qt::NoPen);
    painter->setBrush(palette.color(QPalette::Active, QPalette::Highlight));
    // Four filled strips, the side ones only as tall as the gap between top and bottom. For a 100
    // x 20 box at 0,0 and width 2, inner covers x 2 to 97 and y 2 to 17, so the bottom strip
    // starts at 18 and the right one at 98.
    const QRect inner = box.adjusted(width, width, -width, -width);
    painter->drawRect(QRect(box.left(), box.top(), box.width(), width));
    painter->drawRect(QRect(box.left(), inner.bottom() + 1, box.width(), width));
    painter->drawRect(QRect(box.left(), inner.top(), width, inner.height()));
    painter->drawRect(QRect(inner.right() + 1, inner.top(), width, inner.height()));
    painter->restore();
}

void Style::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                          const QWidget* widget) const {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    // Only an edit box with a frame of its own: a selector's text field is
    // framed by its selector.
    if (element == PE_PanelLineEdit && (option->state & State_HasFocus)) {
        // The cast gives null for an option of another type, and then no frame is drawn.
        const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
        if (frame && frame->lineWidth > 0) drawFocusFrame(painter, option->rect, option->palette);
    }
}

void Style::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                        const QWidget* widget) const {
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element == CE_PushButton && (option->state & State_HasFocus))
        drawFocusFrame(painter, option->rect, option->palette);
}

void Style::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                               const QWidget* widget) const {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (control == CC_ComboBox && (option->state & State_HasFocus))
        drawFocusFrame(painter, option->rect, option->palette);
}

}  // namespace ui
