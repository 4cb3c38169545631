#pragma once
// The controls the designs use beyond plain Qt widgets. Edit boxes, selectors
// and buttons are QLineEdit, QComboBox and QPushButton themselves.

#include <QComboBox>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

namespace ui {

// A caption that sizes itself to its text, as plain text, and paints its
// background in its window's colour (so it covers a picture it overlaps).
// Use this setText(), not QLabel's, so the size follows the text.
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget* parent);
    void setText(const QString& text);

    // What a screen reader calls a label whose text is a result or is empty
    // at first: withText has %1 for the text, withoutText stands for none.
    //   setAccessibleNames("I = %1", "I: не вычислено")
    void setAccessibleNames(const QString& withText, const QString& withoutText);

protected:
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void fitToText();
    void nameForScreenReader();

    QString accessibleWithText_, accessibleWithoutText_;
};

// An editable drop-down selector: a list to pick from, and a text that can be
// typed. A typed text stays exactly as typed: no completion, no matching
// against the list on Enter or when the focus leaves, nothing added to the
// list. The wheel turns it only while it has the focus. Making a QComboBox
// editable is costly (a line edit and a completer for each), and ohmlab has
// eighty of them, so a selector becomes editable when it is first shown;
// until then it shows its initial text.
class ComboBox : public QComboBox {
    Q_OBJECT
public:
    ComboBox(QWidget* parent, const QStringList& items, const QString& text);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QString initialText_;
};

// A picture from an SVG resource. On the screen it is rendered each time it
// is painted (kept, the pixels of every picture of every window shown would
// stay in memory), at the box size times the device pixel ratio (crisp on
// high-DPI screens), on white, like the bitmaps of the designs; on a printer
// (any painter that is not a raster one) the SVG is drawn as vectors.
//   Stretch: the drawing fills the box.
//   Natural: drawn at the SVG's own size from the box's top-left corner,
//            clipped by the box.
// A left-button press and release inside the picture emit clicked().
// Screen readers get accessibleName()/accessibleDescription().
//
// A clickable picture (setClickable) opens something, so it also works as a
// button for the keyboard: it takes the focus (Tab, Shift+Tab, and the arrow
// keys among the clickable pictures of its window, in reading order), shows a
// focus frame, and Return, Enter or Space emit clicked() as a click does.
// The pointer turns into a pointing hand over it.
class Picture : public QWidget {
    Q_OBJECT
public:
    enum class Fit { Stretch, Natural };

    Picture(QWidget* parent, const QString& resource, Fit fit);

    QSize naturalSize() const;  // the SVG's width and height
    QString resource() const { return resource_; }
    bool isRendered() const { return rendered_; }  // painted on a screen once

    void setClickable(bool clickable);
    bool isClickable() const { return focusPolicy() != Qt::NoFocus; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPixmap render() const;
    bool moveFocus(int key);

    QString resource_;
    Fit fit_;
    bool rendered_ = false;
    bool pressed_ = false;
};

// Widgets in the order a reader takes them: by rows from the top (widgets
// with the same top form a row), each row from the left.
QList<QWidget*> readingOrder(QList<QWidget*> widgets);

}  // namespace ui
