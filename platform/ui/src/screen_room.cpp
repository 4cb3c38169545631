/*
 * Measures the usable area of a window's screen with the window's frame, and shifts a window to
 * lie within it.
 */
#include "ui/screen_room.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace ui {

std::optional<ScreenRoom> screenRoom(const QWidget* window) {
    const QScreen* screen = window->screen();
    if (!screen) return std::nullopt;
    return ScreenRoom{screen->availableGeometry(),
                      window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins()};
}

void moveInside(QWidget* window, const ScreenRoom& screen) {
    const QRect& available = screen.available;
    const QSize outer = window->size().grownBy(screen.frame);
    // right() is the last column inside, hence the + 1: with columns 0 to 1919 and an outer width
    // of 800, x = 1500 becomes 1120.
    const int x = qBound(available.left(), window->pos().x(), available.right() + 1 - outer.width());
    const int y = qBound(available.top(), window->pos().y(), available.bottom() + 1 - outer.height());
    if (QPoint(x, y) != window->pos()) window->move(x, y);
}

}  // namespace ui
