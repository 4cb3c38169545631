#include "ui/worked.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>
#include <QWindow>

#include "ui/phrases.h"

namespace ui {

namespace {

QString workedTitle() { return phrase(phrases::kContext, phrases::kWorkedTitle); }

enum class Side { Right, Left, Below, Above };
constexpr Side kSides[] = {Side::Right, Side::Left, Side::Below, Side::Above};

bool across(Side side) { return side == Side::Right || side == Side::Left; }

// The free length between `r` and the edge of `area` on one side.
int roomBeside(const QRect& area, const QRect& r, Side side) {
    switch (side) {
        case Side::Right:
            return area.right() - r.right();
        case Side::Left:
            return r.left() - area.left();
        case Side::Below:
            return area.bottom() - r.bottom();
        case Side::Above:
            return r.top() - area.top();
    }
    return 0;
}

// A window of `outer` size just beside `r`, level with the top (right, left)
// or the left edge (below, above) of `form`, then moved into `area`.
QRect beside(const QRect& area, const QRect& r, const QRect& form, QSize outer, Side side) {
    QRect w(QPoint(), outer.boundedTo(area.size()));
    switch (side) {
        case Side::Right:
            w.moveTopLeft({r.right() + 1, form.top()});
            break;
        case Side::Left:
            w.moveTopRight({r.left() - 1, form.top()});
            break;
        case Side::Below:
            w.moveTopLeft({form.left(), r.bottom() + 1});
            break;
        case Side::Above:
            w.moveBottomLeft({form.left(), r.top() - 1});
            break;
    }
    w.moveLeft(qBound(area.left(), w.left(), area.right() + 1 - w.width()));
    w.moveTop(qBound(area.top(), w.top(), area.bottom() + 1 - w.height()));
    return w;
}

// The window's frame: beside the form where it fits whole; else beside the
// part kept clear, over the rest of the form; where no side holds it, on the
// side with the largest share of it, made as small as that side (at most by
// half), and moved into the area.
QRect placement(const QRect& area, const QRect& form, const QRect& keepClear, QSize outer) {
    const auto extent = [&](Side s) { return across(s) ? outer.width() : outer.height(); };
    for (Side s : kSides)
        if (roomBeside(area, form, s) >= extent(s)) return beside(area, form, form, outer, s);
    const QRect clear = keepClear.isEmpty() ? form : keepClear;
    for (Side s : kSides)
        if (roomBeside(area, clear, s) >= extent(s)) return beside(area, clear, form, outer, s);
    Side best = Side::Right;
    for (Side s : kSides)
        if (double(roomBeside(area, clear, s)) / extent(s) >
            double(roomBeside(area, clear, best)) / extent(best))
            best = s;
    const int length = qMax(roomBeside(area, clear, best), extent(best) / 2);
    QSize smaller = outer;
    if (across(best))
        smaller.setWidth(length);
    else
        smaller.setHeight(length);
    return beside(area, clear, form, smaller, best);
}

}  // namespace

WorkedWindow::WorkedWindow(QWidget* owner, const QString& name) : QWidget(owner, Qt::Window) {
    setObjectName(name);
    setWindowTitle(workedTitle());
    text_ = new QPlainTextEdit(this);
    text_->setObjectName(QStringLiteral("Text"));
    text_->setReadOnly(true);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text_->setAccessibleName(workedTitle());
    // The "=" of continued lines stand under each other only in a fixed font.
    text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->installEventFilter(this);
    copyButton_ = new QPushButton(phrase(phrases::kContext, phrases::kCopy), this);
    copyButton_->setObjectName(QStringLiteral("CopyButton"));
    connect(copyButton_, &QPushButton::clicked, this, &WorkedWindow::copy);
    // With the focus on the button; the text widget handles its own Ctrl+C.
    connect(new QShortcut(QKeySequence::Copy, this), &QShortcut::activated, this, &WorkedWindow::copy);
    connect(new QShortcut(Qt::Key_Escape, this), &QShortcut::activated, this, &QWidget::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addWidget(copyButton_, 0, Qt::AlignRight);
    resize(720, 480);
}

void WorkedWindow::setText(const WorkedText& text) {
    current_ = text;
    text_->setPlainText(text.plain);
}

QString WorkedWindow::plainText() const { return text_->toPlainText(); }

void WorkedWindow::copy() {
    auto* mime = new QMimeData;
    mime->setText(current_.plain);
    if (!current_.latex.isEmpty()) mime->setData(QStringLiteral("text/x-tex"), current_.latex.toUtf8());
    QGuiApplication::clipboard()->setMimeData(mime);
}

// Ctrl+C in the text: a selection copies as usual, otherwise the whole.
// Escape closes the window.
bool WorkedWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != text_ || event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->matches(QKeySequence::Copy) && !text_->textCursor().hasSelection()) {
        copy();
        return true;
    }
    if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
        close();
        return true;
    }
    return false;
}

WorkedLink::WorkedLink(QWidget* form, const QString& windowName, const QList<QWidget*>& menuOn,
                       const QList<QWidget*>& tooltipOn, const QString& nothingYet)
    : QObject(form), form_(form), windowName_(windowName), nothingYet_(nothingYet) {
    for (QWidget* w : menuOn) {
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(w, &QWidget::customContextMenuRequested, this, [this, w](QPoint pos) { showMenu(w, pos); });
    }
    for (QWidget* w : tooltipOn)
        w->setToolTip(phrase(phrases::kContext, phrases::kWorkedHint));
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_D), form), &QShortcut::activated, this,
            &WorkedLink::open);
}

void WorkedLink::showMenu(QWidget* on, QPoint pos) {
    auto* menu = new QMenu(on);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(workedTitle(), this, &WorkedLink::open);
    menu->popup(on->mapToGlobal(pos));
}

WorkedText WorkedLink::text() const { return compose_ ? compose_() : WorkedText{nothingYet_, {}}; }

void WorkedLink::open() {
    if (!window_) window_ = new WorkedWindow(form_, windowName_);
    window_->setText(text());
    if (!window_->isVisible() && (!placedAt_ || window_->pos() == *placedAt_)) place();
    window_->show();
    window_->raise();
    window_->activateWindow();
    window_->findChild<QPlainTextEdit*>(QStringLiteral("Text"))->setFocus();
}

void WorkedLink::place() {
    QScreen* screen = form_->screen();
    if (!screen) return;
    // A window's frame is known once it is on the screen; until then the
    // form's own is the best guess.
    const auto frameOf = [](QWidget* w) {
        return w->windowHandle() ? w->windowHandle()->frameMargins() : QMargins();
    };
    QMargins frame = frameOf(window_);
    if (frame.isNull()) frame = frameOf(form_);
    // The controls kept clear, as far as the form shows them.
    const QRect client(form_->mapToGlobal(QPoint()), form_->size());
    QRect clear;
    for (QWidget* w : keepClear_) clear |= QRect(w->mapToGlobal(QPoint()), w->size()) & client;
    const QRect outer =
        placement(screen->availableGeometry(), form_->frameGeometry(), clear, window_->size().grownBy(frame));
    window_->resize(outer.size().shrunkBy(frame));
    window_->move(outer.topLeft());  // a window's pos() is its frame's
    placedAt_ = outer.topLeft();
}

void WorkedLink::follow(Compose compose) {
    compose_ = std::move(compose);
    if (window_ && window_->isVisible()) window_->setText(text());
}

}  // namespace ui
