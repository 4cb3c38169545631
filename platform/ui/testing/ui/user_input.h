#pragma once
// For GUI tests: input as the window system delivers it. A click lands on
// whatever lies on top at that point of the window, keys go to the widget
// that has the focus, and a wheel notch goes to the widget under the pointer
// with QApplication's own focus and propagation rules.
//
//   ui::testing::clickAt(edit);                 // the mouse picks what is on top there
//   ui::testing::typeText(form, "кв");          // into the focused control
//   ui::testing::pressKey(form, Qt::Key_Return);

#include <QtTest/qtestspontaneevent.h>

#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <optional>

namespace ui::testing {

// A left click at a point of `target` (its centre by default), sent to the
// window: Qt finds the receiver by hit-testing, as for a real mouse.
inline void clickAt(QWidget* target, std::optional<QPoint> local = {}) {
    QWidget* top = target->window();
    const QPoint at = target->mapTo(top, local.value_or(target->rect().center()));
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, at);
}

// The text part of a selector, away from its drop arrow.
inline QPoint textPartOf(const QComboBox* combo) { return {6, combo->height() / 2}; }

// The window that gets the keys: an open popup (a selector's list) grabs
// the keyboard, as it does on a real display.
inline QWindow* keyWindow(QWidget* window) {
    QWidget* popup = QApplication::activePopupWidget();
    return (popup ? popup : window->window())->windowHandle();
}

inline void pressKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(keyWindow(window), key, modifiers);
}

// Each character as one key press and release; Cyrillic letters too, which
// QTest::keyClicks cannot type.
inline void typeText(QWidget* window, const QString& text) {
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, keyWindow(window), Qt::Key(c.toUpper().unicode()), QString(c),
                            Qt::NoModifier);
}

// Selects what the focused box holds and types over it.
inline void replaceText(QWidget* window, const QString& text) {
    pressKey(window, Qt::Key_A, Qt::ControlModifier);
    pressKey(window, Qt::Key_Delete);
    typeText(window, text);
}

// One notch at a point of `target`: delivered like QWidgetWindow delivers a
// wheel, to the widget hit at that point, as a spontaneous event (QTest has
// no wheel helper), so focus-on-wheel and propagation happen as for a user.
inline void wheelAt(QWidget* target, int notches, std::optional<QPoint> local = {}) {
    QWidget* top = target->window();
    const QPoint inTop = target->mapTo(top, local.value_or(target->rect().center()));
    QWidget* receiver = top->childAt(inTop);
    if (!receiver) receiver = top;
    const QPointF at = receiver->mapFrom(top, inTop);
    QWheelEvent wheel(at, receiver->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    qApp->notify(receiver, &wheel);
}

// Presses Tab in the window of `target` until it has the focus, as a user
// does who watches the focus frame; false if it never comes.
inline bool tabTo(QWidget* target) {
    for (int i = 0; i < 20 && QApplication::focusWidget() != target; ++i) pressKey(target, Qt::Key_Tab);
    return QApplication::focusWidget() == target;
}

// Points of a control that a click must reach: its centre and the four
// corners just inside it.
inline QList<QPoint> probePoints(const QWidget* control) {
    const QRect r = control->rect();
    return {r.center(), r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()};
}

// The part of a widget that visible siblings stacked above it cover.
inline QRegion coveredPart(const QWidget* widget) {
    QRegion covered;
    const QObjectList& siblings = widget->parentWidget()->children();  // bottom to top
    for (qsizetype i = siblings.indexOf(widget) + 1; i < siblings.size(); ++i) {
        auto* above = qobject_cast<QWidget*>(siblings[i]);
        if (above && !above->isWindow() && above->isVisible())
            covered += above->geometry() & widget->geometry();
    }
    return covered.translated(-widget->pos());
}

}  // namespace ui::testing
