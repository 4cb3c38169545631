#pragma once
// The worked view's side for screen readers (ui/worked.h): a list whose
// items are the lines with something on them.

class QAccessibleInterface;
class QObject;

namespace ui {

class WorkedView;

// The list item of a line; -1 for a blank line, which has none.
int accessibleIndexOf(const WorkedView& view, int line);
QAccessibleInterface* describeWorkedView(QObject* view);

}  // namespace ui
