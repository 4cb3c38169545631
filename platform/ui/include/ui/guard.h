#pragma once
// Click handlers run through guard(): a failure they throw is shown in the
// error box and the program goes on with whatever the handler had changed.
// No exception ever unwinds into Qt.
//
//   ui::onClick(Button1, [this] { Button1Click(); });

#include <QAbstractButton>
#include <QObject>
#include <functional>

#include "ui/controls.h"

namespace ui {

// Runs handler; a numeric::Fault shows its whole message, another
// std::exception its what() (UTF-8), anything else an empty message.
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
