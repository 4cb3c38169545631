#include "ui/worked.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace ui {

namespace {
const QString kTitle = QStringLiteral("Подробное решение");
}

WorkedWindow::WorkedWindow(QWidget* owner, const QString& name) : QWidget(owner, Qt::Window) {
    setObjectName(name);
    setWindowTitle(kTitle);
    text_ = new QPlainTextEdit(this);
    text_->setObjectName(QStringLiteral("Text"));
    text_->setReadOnly(true);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text_->setAccessibleName(kTitle);
    // The "=" of continued lines stand under each other only in a fixed font.
    text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->installEventFilter(this);
    copyButton_ = new QPushButton(QStringLiteral("Копировать"), this);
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
        w->setToolTip(QStringLiteral("Правая кнопка мыши или Ctrl+D — подробное решение"));
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_D), form), &QShortcut::activated, this,
            &WorkedLink::open);
}

void WorkedLink::showMenu(QWidget* on, QPoint pos) {
    auto* menu = new QMenu(on);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(kTitle, this, &WorkedLink::open);
    menu->popup(on->mapToGlobal(pos));
}

WorkedText WorkedLink::text() const { return compose_ ? compose_() : WorkedText{nothingYet_, {}}; }

void WorkedLink::open() {
    if (!window_) window_ = new WorkedWindow(form_, windowName_);
    window_->setText(text());
    window_->show();
    window_->raise();
    window_->activateWindow();
    window_->findChild<QPlainTextEdit*>(QStringLiteral("Text"))->setFocus();
}

void WorkedLink::follow(Compose compose) {
    compose_ = std::move(compose);
    if (window_ && window_->isVisible()) window_->setText(text());
}

}  // namespace ui
