#pragma once
// Click handlers run through guard(): a failure they throw is shown in the
// error box and the program goes on with whatever the handler had changed.
// No exception ever unwinds into Qt.
//
//   ui::onClick(Button1, [this] { Button1Click(); });

#include <QAbstractButton>
#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <functional>
#include <stdexcept>

#include "ui/controls.h"

namespace ui {

// A failure caused by the text of one edit box (a text that does not
// convert). The error box shows what(); once it is closed, that box takes
// the focus with its text selected, ready to be typed over.
//   throw ui::BoxError(Edit2, "'1.5' is not a valid floating point value");
class BoxError : public std::runtime_error {
public:
    BoxError(QLineEdit* box, const std::string& message)
        : std::runtime_error(message), box_(box), message_(message) {}
    QLineEdit* box() const { return box_; }
    const std::string& message() const { return message_; }  // whole, NULs included

private:
    QPointer<QLineEdit> box_;
    std::string message_;
};

// Runs handler; a BoxError or a numeric::Fault shows its whole message,
// another std::exception its what() (UTF-8), anything else an empty message.
void guard(const std::function<void()>& handler) noexcept;

template <class Fn>
QMetaObject::Connection onClick(QAbstractButton* button, Fn handler) {
    return QObject::connect(button, &QAbstractButton::clicked, button,
                            [handler = std::move(handler)] { guard(handler); });
}

// A picture with a handler can be pressed from the keyboard too.
template <class Fn>
QMetaObject::Connection onClick(Picture* picture, Fn handler) {
    picture->setClickable(true);
    return QObject::connect(picture, &Picture::clicked, picture,
                            [handler = std::move(handler)] { guard(handler); });
}

}  // namespace ui
