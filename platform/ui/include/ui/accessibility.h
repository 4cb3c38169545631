#pragma once
// What a screen reader learns about our own widgets: a form is a window, a
// picture an image, and a clickable picture a button that can be pressed.
// Qt's own controls (edit boxes, selectors, buttons, labels) need nothing.

class QWidget;
class QString;

namespace ui {

// Registers the descriptions with Qt's accessibility; later calls do nothing.
void installAccessibility();

// Gives a control the name a screen reader says for it. Qt on Linux names a
// selector by its current item, as the desktop's own toolkits do, and takes
// what it holds from a label whose buddy it is: such a label, never shown,
// is added beside the control too.
void nameForScreenReader(QWidget* control, const QString& name);

}  // namespace ui
