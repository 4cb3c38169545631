#include "ui/dialogs.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QIcon>
#include <QMessageBox>
#include <QScreen>

#include "ui/phrases.h"
#include "ui/title.h"

namespace ui {
namespace {

// Some desktop styles put an icon on a dialog's standard buttons; the
// design's boxes have a plain «OK».
void plainOk(QMessageBox& box) { box.button(QMessageBox::Ok)->setIcon(QIcon()); }

// A message can carry what the student typed: shown as typed, never read as
// markup (an <img> would make the box open a file).
void plainText(QMessageBox& box) { box.setTextFormat(Qt::PlainText); }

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
    QMessageBox box(QMessageBox::Critical, title(), QString(), QMessageBox::Ok);
    plainText(box);
    box.setText(errorBoxText(message));
    plainOk(box);
    box.exec();
}

void showMessage(const QString& text) {
    ScreenCentredBox box(QMessageBox::NoIcon, title(), QString(), QMessageBox::Ok);
    plainText(box);
    box.setText(text);
    box.button(QMessageBox::Ok)->setText(phrase(phrases::kContext, phrases::kOk));
    plainOk(box);
    box.exec();
}

}  // namespace ui
