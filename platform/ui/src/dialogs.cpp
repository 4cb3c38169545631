#include "ui/dialogs.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QIcon>
#include <QMessageBox>
#include <QScreen>

#include "ui/application.h"

namespace ui {
namespace {

// Some desktop styles put an icon on a dialog's standard buttons; the
// design's boxes have a plain «OK».
void plainOk(QMessageBox& box) { box.button(QMessageBox::Ok)->setIcon(QIcon()); }

// QMessageBox settles its size only when shown; centre it then.
class ScreenCentredBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        QScreen* screen = QGuiApplication::primaryScreen();
        if (!screen) return;
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
};

}  // namespace

QString errorBoxText(const QString& message) {
    if (!message.isEmpty() && message.back() > QLatin1Char('.')) return message + QLatin1Char('.');
    return message;
}

void showError(const QString& message) {
    QMessageBox box(QMessageBox::Critical, Application::title(), errorBoxText(message), QMessageBox::Ok);
    plainOk(box);
    box.exec();
}

void showMessage(const QString& text) {
    ScreenCentredBox box(QMessageBox::NoIcon, Application::title(), text, QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    plainOk(box);
    box.exec();
}

}  // namespace ui
