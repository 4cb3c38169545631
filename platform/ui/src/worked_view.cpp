// The typeset derivation of the worked window, and what a screen reader
// learns of it: a list with a line an item, named by the line read aloud.

#include "worked_view.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollArea>
#include <algorithm>
#include <map>

#include "ui/appearance.h"
#include "ui/phrases.h"
#include "ui/typeset.h"
#include "ui/worked.h"

namespace ui {

namespace {

constexpr int kPadding = 12;
constexpr int kBodyPixels = 18;

QFont bodyFont() { return makeFont({QStringLiteral("Times New Roman"), kBodyPixels}); }

QScrollArea* scrollAreaOf(const QWidget* w) {
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(p)) return area;
    return nullptr;
}

}  // namespace

WorkedView::WorkedView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Text"));
    setFocusPolicy(Qt::StrongFocus);
    setFont(bodyFont());
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

WorkedView::~WorkedView() = default;

// Everything derived from the old text goes with it: the set, the heights by width, the narrowest
// width and the measures, with -1 for not yet known. The current line becomes the first that is
// not blank, or -1 when there is none, and nothing is selected.
void WorkedView::setWorked(const text::Worked& worked) {
    worked_ = worked;
    lines_ = worked_.lines();
    set_.reset();
    heights_.clear();
    measures_ = std::make_unique<TypesetMeasures>();
    setWidth_ = narrowest_ = -1;
    anchor_ = -1;
    current_ = step(-1, 1);
    updateGeometry();
    update();
    if (hasFocus()) announce();
}

QString WorkedView::plainText() const { return QString::fromStdString(worked_.plain()); }

QString WorkedView::lineText(int line) const {
    return line >= 0 && line < lineCount() ? QString::fromStdString(lines_[size_t(line)].plain) : QString();
}

QString WorkedView::spokenText(int line) const {
    return line >= 0 && line < lineCount() ? QString::fromStdString(lines_[size_t(line)].spoken) : QString();
}

bool WorkedView::isBlank(int line) const { return lines_[size_t(line)].plain.empty(); }

std::optional<std::pair<int, int>> WorkedView::selection() const {
    if (anchor_ < 0 || current_ < 0) return std::nullopt;
    return std::pair{std::min(anchor_, current_), std::max(anchor_, current_)};
}

QString WorkedView::selectedText() const {
    QString out;
    // Blank lines inside the selection stay as empty lines, and the last line ends in a break too.
    if (const auto s = selection())
        for (int i = s->first; i <= s->second; ++i) out += lineText(i) + u'\n';
    return out;
}

// Keeps one set, for the last width asked; another width or text replaces it, so the reference
// must not be held across either.
const TypesetWorked& WorkedView::layout(int width) const {
    if (!set_ || setWidth_ != width) {
        set_ = std::make_unique<TypesetWorked>(worked_, font(), std::max(1, width - 2 * kPadding),
                                               TypesetWorked::Equations::Aligned, measures());
        setWidth_ = width;
    }
    return *set_;
}

const TypesetWorked& WorkedView::typeset() const { return layout(width()); }

// Spans the whole width of the view, not just the line's text, and is widened to whole pixels;
// empty for a line out of range.
QRect WorkedView::lineRect(int line) const {
    const auto& lines = typeset().lines();
    if (line < 0 || size_t(line) >= lines.size()) return {};
    const TypesetWorked::Line& l = lines[size_t(line)];
    return QRectF(0, kPadding + l.top, width(), l.bottom - l.top).toAlignedRect();
}

// Asked at the width the view has, and at others by the layouts (the size
// hint's): those only measured, once each, the set kept for the width shown.
int WorkedView::heightForWidth(int width) const {
    if (width == this->width() || width == setWidth_) return int(std::ceil(layout(width).height())) + 2 * kPadding;
    const auto known = heights_.find(width);
    if (known != heights_.end()) return known->second;
    const TypesetWorked set(worked_, font(), std::max(1, width - 2 * kPadding), TypesetWorked::Equations::Aligned,
                            measures());
    return heights_[width] = int(std::ceil(set.height())) + 2 * kPadding;
}

// The layouts ask the height for the width they give (heightForWidth()).
QSize WorkedView::sizeHint() const {
    return {std::max(minimumSizeHint().width(), 480), set_ ? int(std::ceil(set_->height())) + 2 * kPadding : 480};
}

TypesetMeasures* WorkedView::measures() const {
    if (!measures_) measures_ = std::make_unique<TypesetMeasures>();
    return measures_.get();
}

// As narrow as the widest formula, which never breaks.
QSize WorkedView::minimumSizeHint() const {
    // A width of 1 makes the text break wherever it can, so the width that remains is that of the
    // widest piece that cannot; measured once per text.
    if (narrowest_ < 0) {
        const TypesetWorked narrow(worked_, font(), 1, TypesetWorked::Equations::Aligned, measures());
        narrowest_ = int(std::ceil(narrow.width())) + 2 * kPadding;
    }
    return {narrowest_, kPadding * 2};
}

void WorkedView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layout(width());
}

void WorkedView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const TypesetWorked& set = typeset();
    // Under the text, which stays black: the selection, and the current line
    // while the view has the focus, framed, as a list shows its current item.
    QColor highlight = palette().color(QPalette::Highlight);
    if (const auto s = selection()) {
        highlight.setAlpha(70);
        // One rectangle from the first line to the last, so blank lines and gaps between them are
        // tinted too.
        painter.fillRect(lineRect(s->first).united(lineRect(s->second)), highlight);
    }
    if (hasFocus() && current_ >= 0) {
        const QRectF r = QRectF(lineRect(current_)).adjusted(kPadding / 2.0, 0.5, -kPadding / 2.0, -0.5);
        highlight.setAlpha(35);
        painter.fillRect(r, highlight);
        highlight.setAlpha(255);
        painter.setPen(QPen(highlight, 1));
        painter.drawRect(r);
    }
    set.draw(painter, QPointF(kPadding, kPadding));
}

int WorkedView::step(int from, int by) const {
    for (int i = from + by; i >= 0 && i < lineCount(); i += by)
        if (!isBlank(i)) return i;
    return from;
}

// Takes the first line that is not blank and ends below the point, so a gap or a blank line counts
// to the next one, and anything below the text to the last: with bottoms at 20 and 50, y 40 passes
// 32 and stops at 62. Gives -1 when all lines are blank.
int WorkedView::lineAt(QPoint at) const {
    const auto& lines = typeset().lines();
    int found = -1;
    for (int i = 0; i < int(lines.size()); ++i) {
        if (isBlank(i)) continue;
        found = i;
        if (at.y() < kPadding + lines[size_t(i)].bottom) break;
    }
    return found;
}

// Extending starts at the line left behind unless an anchor stands already; moving without it
// drops the selection. current_ is set before announce(), which reads it. A call for the same line
// still scrolls and repaints but tells nobody.
void WorkedView::moveTo(int line, bool extend) {
    if (line < 0) return;
    if (extend && anchor_ < 0) anchor_ = current_;
    if (!extend) anchor_ = -1;
    const bool moved = line != current_;
    current_ = line;
    showLine(line);
    update();
    if (moved) {
        emit currentLineChanged(line);
        announce();
    }
}

void WorkedView::showLine(int line) {
    QScrollArea* area = scrollAreaOf(this);
    if (!area || !area->widget()) return;
    const QRect r = lineRect(line);
    const QPoint centre = mapTo(area->widget(), r.center());
    // ensureVisible() takes a point and margins: the point is kPadding inside the line's left
    // edge, so a narrow window turns back to the line's start, and the vertical margin of half the
    // height brings in the line above and below its centre.
    area->ensureVisible(centre.x() - r.width() / 2 + kPadding, centre.y(), kPadding, r.height() / 2 + kPadding);
}

// The focus goes to the current line's item: a reader says it.
void WorkedView::announce() {
    if (!hasFocus() || current_ < 0) return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(accessibleIndexOf(*this, current_));
    QAccessible::updateAccessibility(&focus);
}

// Ctrl+C and Ctrl+A are the view's own while it has the focus, before the
// window's shortcuts.
bool WorkedView::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::SelectAll)) {
            // An accepted override makes Qt deliver the keys as an ordinary key press, which
            // keyPressEvent() handles, instead of firing a shortcut.
            event->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

void WorkedView::keyPressEvent(QKeyEvent* event) {
    const bool extend = event->modifiers() & Qt::ShiftModifier;
    // One viewport on from the current line's edge: with 400 pixels shown and a line from 100 to
    // 120, down aims at 520 and up at -300, above the view, which means the first line. Outside a
    // scroll area the view's own height is the step.
    const auto page = [&](int direction) {
        QScrollArea* area = scrollAreaOf(this);
        const int height = area ? area->viewport()->height() : this->height();
        const QRect r = lineRect(current_);
        const int target = lineAt(QPoint(0, direction > 0 ? r.bottom() + height : r.top() - height));
        return direction < 0 && r.top() - height < 0 ? step(-1, 1) : target;
    };
    if (event->matches(QKeySequence::SelectAll)) {
        // The anchor goes first, since moveTo() keeps one that stands and would otherwise extend
        // from the old one.
        anchor_ = step(-1, 1);
        moveTo(step(lineCount(), -1), true);
        update();
        return;
    }
    if (event->matches(QKeySequence::Copy)) {
        // Inside the worked window a copy without a selection does not get here: the window's
        // event filter takes the key first and copies the whole solution.
        if (selection()) QGuiApplication::clipboard()->setText(selectedText());
        return;
    }
    switch (event->key()) {
        case Qt::Key_Down:
            moveTo(step(current_, 1), extend);
            return;
        case Qt::Key_Up:
            moveTo(step(current_, -1), extend);
            return;
        case Qt::Key_PageDown:
            moveTo(page(1), extend);
            return;
        case Qt::Key_PageUp:
            moveTo(page(-1), extend);
            return;
        case Qt::Key_Home:
            moveTo(step(-1, 1), extend);
            return;
        case Qt::Key_End:
            moveTo(step(lineCount(), -1), extend);
            return;
        default:
            QWidget::keyPressEvent(event);
    }
}

// With Shift the selection grows to the line pressed; a plain press selects nothing and only
// remembers its line in pressedAt_, for mouseMoveEvent() to use as the anchor.
void WorkedView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    setFocus(Qt::MouseFocusReason);
    const bool extend = event->modifiers() & Qt::ShiftModifier;
    const int line = lineAt(event->position().toPoint());
    if (!extend) anchor_ = line;  // a drag selects from here
    moveTo(line, extend);
    if (!extend) anchor_ = -1;
    pressedAt_ = line;
}

void WorkedView::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton) || pressedAt_ < 0) return;
    const int line = lineAt(event->position().toPoint());
    if (line == current_) return;
    anchor_ = pressedAt_;
    moveTo(line, true);
}

void WorkedView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
    announce();
}

void WorkedView::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

// --- for screen readers ---

namespace {

// The lines with something on them are the list's items, in order.
std::vector<int> itemLines(const WorkedView& view) {
    std::vector<int> out;
    for (int i = 0; i < view.lineCount(); ++i)
        if (!view.isBlank(i)) out.push_back(i);
    return out;
}

// One item of the list, known by its place among the lines that are not blank. It looks up its
// line at each question instead of storing it, so after setWorked() the same object speaks of the
// new text, and turns invalid when that has too few items. The view may go first, which the
// guarded pointer turns into null.
class LineAccessible : public QAccessibleInterface {
public:
    LineAccessible(WorkedView* view, int item) : view_(view), item_(item) {}

    bool isValid() const override { return view_ && line() >= 0; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(view_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        if (!isValid()) return {};
        if (t == QAccessible::Name) return view_->spokenText(line());
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) return {};
        const QRect r = view_->lineRect(line());
        return QRect(view_->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.focusable = s.selectable = true;
        s.readOnly = true;
        // The current line is active even while the focus is elsewhere; focused needs both.
        s.focused = view_->hasFocus() && view_->currentLine() == line();
        s.active = view_->currentLine() == line();
        if (const auto sel = view_->selection()) s.selected = line() >= sel->first && line() <= sel->second;
        if (!view_->isVisible()) s.invisible = true;
        return s;
    }

private:
    int line() const {
        const std::vector<int> lines = itemLines(*view_);
        return item_ < int(lines.size()) ? lines[size_t(item_)] : -1;
    }

    QPointer<WorkedView> view_;
    int item_;
};

// Presents the view twice: as a list whose children are made on demand, and as one read-only text.
// Items are registered once and kept by index in items_, which stores their ids, as Qt's registry
// owns the objects.
class ViewAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ViewAccessible(WorkedView* view) : QAccessibleWidget(view, QAccessible::List) {}
    ~ViewAccessible() override {
        // The items have no QObject whose end would remove them from the registry, so they are
        // taken out here.
        for (const auto& [item, id] : items_) QAccessible::deleteAccessibleInterface(id);
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        // The caller gets a void pointer, so the step to the text base, which lies at another
        // address in the object, has to be made here.
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && view()->accessibleName().isEmpty())
            return phrase(phrases::kContext, phrases::kWorkedTitle);
        return QAccessibleWidget::text(t);
    }

    int childCount() const override { return int(itemLines(*view()).size()); }
    QAccessibleInterface* child(int index) const override {
        // Checked against the present count, so an item left from a longer text is kept but not
        // handed out until its index exists again.
        if (index < 0 || index >= childCount()) return nullptr;
        auto found = items_.find(index);
        if (found != items_.end()) return QAccessible::accessibleInterface(found->second);
        auto* item = new LineAccessible(view(), index);
        items_[index] = QAccessible::registerAccessibleInterface(item);
        return item;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (const auto& [item, id] : items_)
            if (QAccessible::accessibleInterface(id) == child) return item;
        return -1;
    }
    // Takes screen coordinates. The lines' rectangles span the view's width, so a point beside a
    // line's text still hits it; a point in no item's rectangle gives null.
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint at = view()->mapFromGlobal(QPoint(x, y));
        if (!view()->rect().contains(at)) return nullptr;
        const std::vector<int> lines = itemLines(*view());
        for (size_t i = 0; i < lines.size(); ++i)
            if (view()->lineRect(lines[i]).contains(at)) return child(int(i));
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        if (!view()->hasFocus() || view()->currentLine() < 0) return nullptr;
        return child(accessibleIndexOf(*view(), view()->currentLine()));
    }

    // The whole plain text, read-only; the caret at the current line's start.
    QString text(int start, int end) const override { return plain().mid(start, end - start); }
    int characterCount() const override { return int(plain().size()); }
    int cursorPosition() const override {
        int at = 0;
        for (int i = 0; i < view()->currentLine(); ++i) at += int(view()->lineText(i).size()) + 1;
        return at;
    }
    void setCursorPosition(int) override {}
    // Selected lines are told through the items' states, so the text reports no selection; the
    // offsets are filled in all the same.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override {
        *start = *end = 0;
        return {};
    }

private:
    WorkedView* view() const { return static_cast<WorkedView*>(widget()); }
    QString plain() const { return view()->plainText(); }

    mutable std::map<int, QAccessible::Id> items_;
};

}  // namespace

int accessibleIndexOf(const WorkedView& view, int line) {
    const std::vector<int> lines = itemLines(view);
    const auto found = std::find(lines.begin(), lines.end(), line);
    return found == lines.end() ? -1 : int(found - lines.begin());
}

QAccessibleInterface* describeWorkedView(QObject* view) { return new ViewAccessible(static_cast<WorkedView*>(view)); }

}  // namespace ui
