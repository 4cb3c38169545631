#include "ui/accessibility.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QMetaObject>

#include "ui/controls.h"
#include "ui/form.h"

namespace ui {
namespace {

class PictureAccessible : public QAccessibleWidget {
public:
    explicit PictureAccessible(Picture* picture) : QAccessibleWidget(picture) {}

    QAccessible::Role role() const override {
        return picture()->isClickable() ? QAccessible::Button : QAccessible::Graphic;
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (picture()->isClickable()) names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& name) override {
        if (name != pressAction() || !picture()->isClickable()) return QAccessibleWidget::doAction(name);
        // Later, from the event loop, as a click would come: the reader's call
        // returns at once even if the click opens a modal box.
        QMetaObject::invokeMethod(picture(), &Picture::clicked, Qt::QueuedConnection);
    }

private:
    Picture* picture() const { return static_cast<Picture*>(widget()); }
};

class FormAccessible : public QAccessibleWidget {
public:
    explicit FormAccessible(QWidget* form) : QAccessibleWidget(form, QAccessible::Window) {}
};

QAccessibleInterface* describe(const QString& className, QObject* object) {
    if (className == QLatin1String("ui::Picture"))
        return new PictureAccessible(static_cast<Picture*>(object));
    if (className == QLatin1String("ui::Form")) return new FormAccessible(static_cast<Form*>(object));
    return nullptr;
}

}  // namespace

void nameForScreenReader(QWidget* control, const QString& name) {
    control->setAccessibleName(name);
    auto* label = new QLabel(name, control->parentWidget());
    label->setObjectName(control->objectName() + QStringLiteral("Name"));
    label->setBuddy(control);
    label->hide();
}

void installAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(describe);
        return true;
    }();
    Q_UNUSED(installed);
}

}  // namespace ui
