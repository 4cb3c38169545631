#include "ui/form.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QWindow>

#include "ui/application.h"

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
    if (design.border == Border::Fixed)
        setFixedSize(design.size);
    else
        resize(design.size);
}

void Form::ensureBuilt() {
    if (built_) return;
    built_ = true;
    build();
}

void Form::setVisible(bool visible) {
    if (visible) ensureBuilt();
    QWidget::setVisible(visible);
}

void Form::showForm() {
    show();
    raise();
    activateWindow();
}

void Form::closeEvent(QCloseEvent* event) {
    event->accept();  // a form without WA_DeleteOnClose is only hidden
    Application* app = Application::instance();
    if (app && app->mainForm() == this) app->quit();
}

void Form::keyPressEvent(QKeyEvent* event) {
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
}

void Form::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    fitOuterSize();
}

void Form::fitOuterSize() {
    if (!outerFitPending_ || !windowHandle()) return;
    const QMargins frame = windowHandle()->frameMargins();
    if (frame.isNull()) return;  // no frame (yet): the client is the outer size
    outerFitPending_ = false;
    const QSize client = outerSize_.shrunkBy(frame);
    if (minimumSize() == maximumSize())
        setFixedSize(client);
    else
        resize(client);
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
