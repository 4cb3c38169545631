#pragma once
// What a screen reader learns about our own widgets: a form is a window, a
// picture an image, and a clickable picture a button that can be pressed.
// Qt's own controls (edit boxes, selectors, buttons, labels) need nothing.

namespace ui {

// Registers the descriptions with Qt's accessibility; later calls do nothing.
void installAccessibility();

}  // namespace ui
