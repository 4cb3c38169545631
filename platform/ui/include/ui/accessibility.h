#pragma once
// What a screen reader learns about our own widgets: a form and a practice
// window are windows, a picture an image, a clickable picture a button that
// can be pressed, and a selector given an accessibleName is called by it
// ("единица E1"), its text being its value. Qt's own controls (edit boxes,
// buttons, labels) need nothing.

namespace ui {

// Registers the descriptions with Qt's accessibility; later calls do nothing.
void installAccessibility();

}  // namespace ui
