#include "ui/form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QWindow>
#include <utility>

#include "ui/screen_room.h"

namespace ui {

namespace {

// Pictures and labels are painted on the form itself, beneath every edit
// box, selector and button; among them the later one lies above. So a new
// one goes just under the lowest control, above all earlier ones.
void placeBeneathControls(QWidget* graphic) {
    for (QObject* sibling : graphic->parentWidget()->children()) {  // bottom to top
        auto* w = qobject_cast<QWidget*>(sibling);
        if (w && w != graphic && !w->isWindow() && !qobject_cast<Label*>(w) && !qobject_cast<Picture*>(w)) {
            graphic->stackUnder(w);
            return;
        }
    }
}

}  // namespace

Form::Form(const FormDesign& design) : QWidget(nullptr, Qt::Window) {
    setObjectName(design.name);
    setWindowTitle(design.caption);
    applyFont(this, design.font);
    if (design.background.isValid()) {
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, design.background);
        setPalette(palette);
        setAutoFillBackground(true);
    }
    move(design.position);  // a window's pos() is its frame's
    if (design.sizeOf == SizeOf::Outer) {
        // The frame is only known once the window manager has it.
        outerSize_ = design.size;
        outerFitPending_ = true;
    }
    designedClient_ = design.size;
    resizable_ = design.border == Border::Resizable;
    if (!resizable_) {
        setFixedSize(design.size);
    } else {
        resize(design.size);
        setMinimumSize(design.size);
    }
}

void Form::ensureBuilt() {
    if (built_) return;
    built_ = true;
    build();
}

void Form::setVisible(bool visible) {
    if (visible) ensureBuilt();
    if (visible && !isVisible()) placing_ = true;
    if (visible) fitToScreen();
    QWidget::setVisible(visible);
}

void Form::showForm() {
    show();
    raise();
    activateWindow();
}

void Form::closeEvent(QCloseEvent* event) {
    event->accept();  // a form without WA_DeleteOnClose is only hidden
    if (endsProgram_) QCoreApplication::quit();
}

void Form::keyPressEvent(QKeyEvent* event) {
    // The menu key and Shift+F10 open the context menu of the focused control,
    // or of the form where the control has none, as a right click there does
    // (Qt leaves these keys to the platform, and X11 has no such rule).
    const bool menuKey = (event->key() == Qt::Key_Menu && !(event->modifiers() & ~Qt::KeypadModifier)) ||
                         (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier);
    if (menuKey && !event->isAutoRepeat()) {
        QWidget* target = focusWidget() ? focusWidget() : this;
        const QPoint at = target->rect().center();
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, target->mapToGlobal(at));
        QApplication::sendEvent(target, &menu);  // goes up to the form while ignored
        return;
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter || event->isAutoRepeat() || !pressForEnter()) QWidget::keyPressEvent(event);
}

// Reached by a Return that the focused control left unhandled.
bool Form::pressForEnter() {
    QWidget* focus = focusWidget();
    auto* target = qobject_cast<QPushButton*>(focus);
    if (!target && (qobject_cast<QLineEdit*>(focus) || qobject_cast<QComboBox*>(focus)))
        target = enterButton_;
    if (!target || !target->isEnabled() || !target->isVisible()) return false;
    target->click();
    return true;
}

void Form::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    fitOuterSize();
    fitToScreen();
}

void Form::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    fitOuterSize();
    fitToScreen();  // the frame may be known only now
}

void Form::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (scroller_) scroller_->setGeometry(rect());
}

void Form::fitOuterSize() {
    if (!outerFitPending_ || !windowHandle()) return;
    const QMargins frame = windowHandle()->frameMargins();
    if (frame.isNull()) return;  // no frame (yet): the client is the outer size
    outerFitPending_ = false;
    const QSize client = outerSize_.shrunkBy(frame);
    designedClient_ = client;
    if (client_) client_->setFixedSize(client);  // scrolled before the frame was known
    if (!resizable_) {
        setFixedSize(client);
    } else {
        setMinimumSize(client);
        resize(client);
    }
}

QWidget* Form::clientArea() { return client_ ? client_ : this; }

// A window taller or wider than the screen's available area would hide its
// lower or right part, which no one could reach: it gets a scroll area
// instead, as large as the area allows, holding the controls at their
// designed places. A resizable one can be enlarged until the scroll bars go.
// While the window is being shown its whole frame is moved inside the area;
// where the user puts it later is left alone.
void Form::fitToScreen() {
    const std::optional<ScreenRoom> screen = screenRoom(this);
    if (!screen) return;
    const QSize room = screen->room();
    const QSize fitting = designedClient_.boundedTo(room);
    if (fitting != designedClient_) {
        scrollClientArea();
        // Room for the one scroll bar, so the other is not needed as well.
        QSize wanted = fitting;
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        if (wanted.height() < designedClient_.height())
            wanted.setWidth(qMin(designedClient_.width() + bar, room.width()));
        if (wanted.width() < designedClient_.width())
            wanted.setHeight(qMin(designedClient_.height() + bar, room.height()));
        if (!resizable_) {
            if (size() != wanted) setFixedSize(wanted);
        } else {
            setMinimumSize(fitting);
            if (placing_ && size() != wanted) resize(wanted);
        }
    } else if (resizable_) {
        setMinimumSize(designedClient_);
    }
    if (!placing_) return;
    // Until the frame is known, a move may still bring it.
    if (!screen->frame.isNull()) placing_ = false;
    moveInside(this, *screen);
}

namespace {

// The scroll value that shows [first, last] in a view of `length` from
// `value`, moving as little as it can, with up to `margin` pixels around.
int scrolledTo(int value, int length, int first, int last, int margin) {
    margin = qBound(0, (length - (last - first + 1)) / 2, margin);
    if (first - margin < value) return first - margin;
    if (last + margin >= value + length) return last + margin - length + 1;
    return value;
}

// The first span, widened by each next one that the view holds with it.
std::pair<int, int> spanInView(const QList<std::pair<int, int>>& spans, int length) {
    auto [first, last] = spans.first();
    for (qsizetype i = 1; i < spans.size(); ++i) {
        const int f = qMin(first, spans[i].first), l = qMax(last, spans[i].second);
        if (l - f + 1 > length) continue;
        first = f;
        last = l;
    }
    return {first, last};
}

}  // namespace

void Form::scrollIntoView(const QList<QRect>& parts) {
    if (!scroller_ || parts.isEmpty()) return;
    QList<std::pair<int, int>> across, down;
    for (const QRect& r : parts) {
        across.append({r.left(), r.right()});
        down.append({r.top(), r.bottom()});
    }
    const QSize view = scroller_->viewport()->size();
    const auto [left, right] = spanInView(across, view.width());
    const auto [top, bottom] = spanInView(down, view.height());
    QScrollBar* h = scroller_->horizontalScrollBar();
    QScrollBar* v = scroller_->verticalScrollBar();
    h->setValue(scrolledTo(h->value(), view.width(), left, right, 8));
    v->setValue(scrolledTo(v->value(), view.height(), top, bottom, 8));
}

void Form::scrollClientArea() {
    if (scroller_) return;
    QWidget* focused = focusWidget();
    // Moving a widget to another parent puts it back in the tab order by its
    // creation: note the order now and restore it after the move.
    QList<QWidget*> tabOrder;
    for (QWidget* w = nextInFocusChain(); w != this; w = w->nextInFocusChain()) tabOrder << w;
    client_ = new QWidget;
    client_->setObjectName(QStringLiteral("ClientArea"));
    client_->setFixedSize(designedClient_);
    // Children move in their stacking order, so the later stays on top.
    for (QObject* child : children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w || w->isWindow()) continue;
        const bool hidden = w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide);
        const QRect box = w->geometry();
        w->setParent(client_);
        w->setGeometry(box);
        w->setVisible(!hidden);
    }
    scroller_ = new QScrollArea(this);
    scroller_->setObjectName(QStringLiteral("ClientScroller"));
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setFocusPolicy(Qt::NoFocus);
    scroller_->setWidget(client_);
    scroller_->setGeometry(rect());
    scroller_->show();
    for (qsizetype i = 0; i + 1 < tabOrder.size(); ++i) setTabOrder(tabOrder[i], tabOrder[i + 1]);
    if (focused) focused->setFocus();
    // Whatever takes the focus, by Tab, by a click or from the program, comes
    // into view. The focus coming back to where it was, with the window after
    // a message box, leaves the view as it is: the results a solve brought
    // into view stay there.
    connect(qApp, &QApplication::focusChanged, scroller_, [this](QWidget* old, QWidget* now) {
        if (!now || !client_->isAncestorOf(now)) return;
        const bool back = now == lastFocus_ && (!old || old->window() != this);
        lastFocus_ = now;
        if (!back) scroller_->ensureWidgetVisible(now, 8, 8);
    });
}

Label* Form::addLabel(const char* name, QPoint topLeft, const QString& text,
                      const std::optional<FontSpec>& font) {
    auto* label = new Label(this);
    label->setObjectName(QString::fromLatin1(name));
    if (font) applyFont(label, *font);
    label->move(topLeft);
    label->setText(text);
    placeBeneathControls(label);
    return label;
}

QLineEdit* Form::addEdit(const char* name, const QRect& box, const std::optional<FontSpec>& font) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(name));
    if (font) applyFont(edit, *font);
    edit->setGeometry(box);
    return edit;
}

QComboBox* Form::addComboBox(const char* name, const QRect& box, const QStringList& items,
                             const QString& text, const std::optional<FontSpec>& font) {
    auto* combo = new ComboBox(this, items, text);
    combo->setObjectName(QString::fromLatin1(name));
    if (font) applyFont(combo, *font);
    combo->setGeometry(box);
    return combo;
}

QPushButton* Form::addButton(const char* name, const QRect& box, const QString& text,
                             const std::optional<FontSpec>& font) {
    auto* button = new QPushButton(text, this);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    if (font) applyFont(button, *font);
    button->setGeometry(box);
    return button;
}

Picture* Form::addPicture(const char* name, const QRect& box, const QString& resource, Picture::Fit fit) {
    auto* picture = new Picture(this, resource, fit);
    picture->setObjectName(QString::fromLatin1(name));
    picture->setGeometry(box);
    placeBeneathControls(picture);
    return picture;
}

}  // namespace ui
