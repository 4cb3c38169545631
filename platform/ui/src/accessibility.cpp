#include "ui/accessibility.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QLineEdit>
#include <QMetaObject>

#include "ui/controls.h"
#include "ui/form.h"
#include "worked_view.h"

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

// Qt on Linux names a selector by its current text, so a reader would say
// «В» for every voltage (and «A4» for a dialog's paper). A selector with a name of its own is called by that
// name; its text stays its value, in the text box it holds. The rest is what
// Qt gives any selector: its list and its text box as children, and the
// actions that open and close the list.
class SelectorAccessible : public QAccessibleWidget {
public:
    explicit SelectorAccessible(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && !combo()->accessibleName().isEmpty()) return combo()->accessibleName();
        if (t == QAccessible::Name || t == QAccessible::Value) return combo()->currentText();
        return QAccessibleWidget::text(t);
    }

    int childCount() const override { return combo()->isEditable() ? 2 : 1; }

    QAccessibleInterface* child(int index) const override {
        if (index == 0) return QAccessible::queryAccessibleInterface(combo()->view());
        if (index == 1 && combo()->isEditable()) return QAccessible::queryAccessibleInterface(combo()->lineEdit());
        return nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child->object() == combo()->view()) return 0;
        if (combo()->isEditable() && child->object() == combo()->lineEdit()) return 1;
        return -1;
    }

    // The text box is never focused itself: the selector is its focus proxy.
    QAccessibleInterface* focusChild() const override { return combo()->isEditable() ? child(1) : nullptr; }

    QStringList actionNames() const override {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& name) override {
        if (name == showMenuAction() || name == pressAction()) {
            if (combo()->view()->isVisible())
                combo()->hidePopup();
            else
                combo()->showPopup();
            return;
        }
        QAccessibleWidget::doAction(name);
    }

private:
    QComboBox* combo() const { return static_cast<QComboBox*>(widget()); }
};

class FormAccessible : public QAccessibleWidget {
public:
    explicit FormAccessible(QWidget* form) : QAccessibleWidget(form, QAccessible::Window) {}
};

QAccessibleInterface* describe(const QString& className, QObject* object) {
    if (className == QLatin1String("ui::Picture"))
        return new PictureAccessible(static_cast<Picture*>(object));
    if (className == QLatin1String("ui::Form") || className == QLatin1String("ui::PracticeWindow"))
        return new FormAccessible(static_cast<QWidget*>(object));
    if (className == QLatin1String("ui::ComboBox")) return new SelectorAccessible(static_cast<ComboBox*>(object));
    if (className == QLatin1String("ui::WorkedView")) return describeWorkedView(object);
    // The marks drawn over a worked window's figure: a picture of their own.
    if (className == QLatin1String("ui::FigureMarks"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    // Any other selector (a dialog's lists) is called by its name just the same.
    if (className == QLatin1String("QComboBox")) return new SelectorAccessible(static_cast<QComboBox*>(object));
    return nullptr;
}

}  // namespace

void installAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(describe);
        return true;
    }();
    Q_UNUSED(installed);
}

}  // namespace ui
