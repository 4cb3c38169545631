#pragma once
// The room a top-level window has on its screen, and keeping its whole frame
// inside it, for the windows that fit themselves to a small screen as they
// are shown:
//   const std::optional<ScreenRoom> screen = screenRoom(window);
//   if (!screen) return;
//   ... window->resize(wanted.boundedTo(screen->room()));
//   moveInside(window, *screen);
// The window system may tell a window's frame only after it is shown (X11):
// until then the frame is null, and a later move brings it.

#include <QMargins>
#include <QRect>
#include <QSize>
#include <optional>

class QWidget;

namespace ui {

struct ScreenRoom {
    QRect available;  // the screen's available area (without panels)
    QMargins frame;   // the window's frame; null while unknown
    QSize room() const { return available.size().shrunkBy(frame); }  // for its client area
};

// None for a window that has no screen yet.
std::optional<ScreenRoom> screenRoom(const QWidget* window);

// Moves the window so that its whole frame lies inside the available area,
// as little as it can (to its top-left corner where it is larger).
void moveInside(QWidget* window, const ScreenRoom& screen);

}  // namespace ui
