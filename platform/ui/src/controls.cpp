#include "ui/controls.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <algorithm>

#include "ui/drawing.h"
#include "ui/style.h"

namespace ui {

Label::Label(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(true);  // inherits the form's window colour
}

void Label::setText(const QString& text) {
    QLabel::setText(text);
    fitToText();
    nameForScreenReader();
}

void Label::setAccessibleNames(const QString& withText, const QString& withoutText) {
    accessibleWithText_ = withText;
    accessibleWithoutText_ = withoutText;
    nameForScreenReader();
}

void Label::nameForScreenReader() {
    if (accessibleWithText_.isEmpty()) return;  // Qt names a label by its text
    setAccessibleName(text().isEmpty() ? accessibleWithoutText_ : accessibleWithText_.arg(text()));
}

void Label::fitToText() {
    // Measuring loads the font: a label not on the screen waits until it is
    // shown, so the windows hidden at start-up cost little.
    if (!isVisible()) return;
    // An empty caption keeps the size of one space, as the designs' labels do.
    if (text().isEmpty())
        resize(fontMetrics().horizontalAdvance(QLatin1Char(' ')), fontMetrics().height());
    else
        resize(sizeHint());
}

void Label::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) fitToText();
}

bool Label::event(QEvent* event) {
    const bool handled = QLabel::event(event);
    if (event->type() == QEvent::Show) fitToText();
    return handled;
}

ComboBox::ComboBox(QWidget* parent, const QStringList& items, const QString& text)
    : QComboBox(parent), initialText_(text) {
    setFocusPolicy(Qt::StrongFocus);  // a wheel over it must not take the focus
    addItems(items);
    const int index = findText(text);
    if (index >= 0) setCurrentIndex(index);
}

bool ComboBox::event(QEvent* event) {
    if (event->type() == QEvent::Show && !isEditable()) {
        setEditable(true);
        setInsertPolicy(QComboBox::NoInsert);  // typing never adds to the list
        // Qt's completer finishes a typed text from the list, and the combo
        // box then matches it without regard to case on Enter or focus-out.
        setCompleter(nullptr);
        setEditText(initialText_);
    }
    return QComboBox::event(event);
}

void ComboBox::keyPressEvent(QKeyEvent* event) {
    // With the list closed, Return belongs to the form; QComboBox would
    // first replace the text by a list item that matches it.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->ignore();
        return;
    }
    QComboBox::keyPressEvent(event);
}

void ComboBox::wheelEvent(QWheelEvent* event) {
    if (hasFocus())
        QComboBox::wheelEvent(event);
    else
        event->ignore();  // goes on to the form
}

Picture::Picture(QWidget* parent, const QString& resource, Fit fit)
    : QWidget(parent), resource_(resource), fit_(fit) {}

QSize Picture::naturalSize() const { return Drawing(resource_).naturalSize(); }

QPixmap Picture::render() const {
    const Drawing drawing(resource_);
    const QSize logical = fit_ == Fit::Stretch ? size() : drawing.naturalSize();
    const qreal dpr = devicePixelRatioF();
    QPixmap pixmap(logical * dpr);
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::white);
    {
        QPainter painter(&pixmap);
        drawing.render(painter, QRectF(QPointF(0, 0), QSizeF(logical)));
    }
    return pixmap;
}

void Picture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (painter.paintEngine()->type() != QPaintEngine::Raster) {
        // A printer or another vector device: the drawing itself, not pixels.
        const Drawing drawing(resource_);
        const QSize logical = fit_ == Fit::Stretch ? size() : drawing.naturalSize();
        painter.setClipRect(rect());
        painter.fillRect(rect(), Qt::white);
        drawing.render(painter, QRectF(QPointF(0, 0), QSizeF(logical)));
        return;
    }
    painter.drawPixmap(0, 0, render());
    rendered_ = true;
    if (!hasFocus()) return;
    // The highlight alone would merge with a menu's blue background: a dotted
    // line inside it marks the focus on any colour.
    drawFocusFrame(&painter, rect(), palette(), 3);
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.drawRect(rect().adjusted(5, 5, -6, -6));
}

void Picture::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) pressed_ = true;
    QWidget::mousePressEvent(event);
}

void Picture::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || !pressed_) return;
    pressed_ = false;
    if (rect().contains(event->position().toPoint())) emit clicked();
}

void Picture::setClickable(bool clickable) {
    setFocusPolicy(clickable ? Qt::StrongFocus : Qt::NoFocus);
    if (clickable)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

void Picture::keyPressEvent(QKeyEvent* event) {
    if (!isClickable()) return QWidget::keyPressEvent(event);
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            if (event->modifiers() & ~Qt::KeypadModifier) break;
            if (!event->isAutoRepeat()) emit clicked();  // held down, it opens once
            return;
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
            if (event->modifiers() & ~Qt::KeypadModifier) break;
            moveFocus(event->key());
            return;
        default:
            break;
    }
    QWidget::keyPressEvent(event);
}

// Left and Right step through the clickable pictures in reading order; Up and
// Down go to the nearest one in the row above or below. At an edge the focus stays.
bool Picture::moveFocus(int key) {
    QList<QWidget*> pictures;
    for (Picture* p : parentWidget()->findChildren<Picture*>(Qt::FindDirectChildrenOnly))
        if (p->isClickable() && p->isVisible() && p->isEnabled()) pictures << p;
    pictures = readingOrder(pictures);
    const qsizetype at = pictures.indexOf(this);
    QWidget* target = nullptr;
    if (key == Qt::Key_Left && at > 0) target = pictures[at - 1];
    if (key == Qt::Key_Right && at + 1 < pictures.size()) target = pictures[at + 1];
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
        const bool down = key == Qt::Key_Down;
        const int x = geometry().center().x();
        int bestRow = 0, bestDistance = 0;
        for (QWidget* p : pictures) {
            const int row = p->y();
            if (down ? row <= y() : row >= y()) continue;
            const int distance = qAbs(p->geometry().center().x() - x);
            const bool nearerRow = !target || (down ? row < bestRow : row > bestRow);
            if (nearerRow || (row == bestRow && distance < bestDistance)) {
                target = p;
                bestRow = row;
                bestDistance = distance;
            }
        }
    }
    if (!target) return false;
    target->setFocus(key == Qt::Key_Left || key == Qt::Key_Up ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    return true;
}

QList<QWidget*> readingOrder(QList<QWidget*> widgets) {
    std::stable_sort(widgets.begin(), widgets.end(), [](const QWidget* a, const QWidget* b) {
        return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
    });
    return widgets;
}

}  // namespace ui
