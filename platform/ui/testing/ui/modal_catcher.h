#pragma once
// For GUI tests: records and closes the next modal QMessageBox.
//
//   ui::testing::ModalCatcher box;      // armed from here on
//   QTest::mouseClick(button, Qt::LeftButton);
//   QVERIFY(box.seen());  QCOMPARE(box.text(), "…");
//
// A timer polls QApplication::activeModalWidget() while the handler's dialog
// runs its own loop; the first QMessageBox found is recorded and closed.

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

namespace ui::testing {

class ModalCatcher {
public:
    ModalCatcher() {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start();
    }

    bool seen() const { return seen_; }
    int count() const { return count_; }
    QString title() const { return title_; }
    QString text() const { return text_; }
    // The text as the box presents it, to the eye and to a screen reader:
    // differs from text() where the box took the text for markup.
    QString shownText() const { return shownText_; }
    QMessageBox::Icon icon() const { return icon_; }
    QStringList buttons() const { return buttons_; }
    bool buttonsHaveIcons() const { return buttonIcons_; }
    QRect geometry() const { return geometry_; }  // frame, when found

private:
    void poll() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        ++count_;
        if (!seen_) {
            seen_ = true;
            title_ = box->windowTitle();
            text_ = box->text();
            if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
                if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(label))
                    shownText_ = a->text(QAccessible::Name);
            icon_ = box->icon();
            geometry_ = box->frameGeometry();
            for (QAbstractButton* b : box->buttons()) {
                buttons_ << b->text();
                buttonIcons_ = buttonIcons_ || !b->icon().isNull();
            }
        }
        box->done(QMessageBox::Ok);
    }

    QTimer timer_;
    bool seen_ = false;
    int count_ = 0;
    QString title_, text_, shownText_;
    QMessageBox::Icon icon_ = QMessageBox::NoIcon;
    QStringList buttons_;
    bool buttonIcons_ = false;
    QRect geometry_;
};

}  // namespace ui::testing
