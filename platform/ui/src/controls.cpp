#include "ui/controls.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QSvgRenderer>

namespace ui {

Label::Label(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(true);  // inherits the form's window colour
}

void Label::setText(const QString& text) {
    QLabel::setText(text);
    fitToText();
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
    addItems(items);
    const int index = findText(text);
    if (index >= 0) setCurrentIndex(index);
}

bool ComboBox::event(QEvent* event) {
    if (event->type() == QEvent::Show && !isEditable()) {
        setEditable(true);
        setInsertPolicy(QComboBox::NoInsert);  // typing never adds to the list
        setEditText(initialText_);
    }
    return QComboBox::event(event);
}

Picture::Picture(QWidget* parent, const QString& resource, Fit fit)
    : QWidget(parent), resource_(resource), fit_(fit) {}

namespace {

// Qt truncates a width of "264.997pt" to 264; the drawing was meant for 265.
QSize naturalSizeOf(const QSvgRenderer& svg) {
    const QSize size = svg.defaultSize();
    const QSizeF box = svg.viewBoxF().size();
    if (qAbs(box.width() - size.width()) < 1 && qAbs(box.height() - size.height()) < 1) return box.toSize();
    return size;
}

}  // namespace

QSize Picture::naturalSize() const { return naturalSizeOf(QSvgRenderer(resource_)); }

void Picture::render() {
    QSvgRenderer svg(resource_);
    const QSize logical = fit_ == Fit::Stretch ? size() : naturalSizeOf(svg);
    const qreal dpr = devicePixelRatioF();
    QPixmap pixmap(logical * dpr);
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter, QRectF(QPointF(0, 0), QSizeF(logical)));
    cache_ = pixmap;
}

void Picture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (painter.paintEngine()->type() != QPaintEngine::Raster) {
        // A printer or another vector device: the drawing itself, not pixels.
        QSvgRenderer svg(resource_);
        const QSize logical = fit_ == Fit::Stretch ? size() : naturalSizeOf(svg);
        painter.setClipRect(rect());
        painter.fillRect(rect(), Qt::white);
        svg.render(&painter, QRectF(QPointF(0, 0), QSizeF(logical)));
        return;
    }
    if (cache_.isNull() || cache_.devicePixelRatio() != devicePixelRatioF()) render();
    painter.drawPixmap(0, 0, cache_);
}

void Picture::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (fit_ == Fit::Stretch) cache_ = QPixmap();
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

}  // namespace ui
