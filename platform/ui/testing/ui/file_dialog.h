#pragma once
// For GUI tests: a name typed into the next file dialog, as a user types it.
//
//   ui::testing::FileDialogAnswer answer(dir.filePath("sheet.pdf"));   // armed from here on
//   ui::testing::pressKey(window, Qt::Key_S, Qt::ControlModifier);      // opens it
//   QTRY_VERIFY(answer.typed());
//
// The dialog runs its own loop: a timer waits until it is up and active,
// then replaces the file name it offers and presses Return.

#include <QApplication>
#include <QFileDialog>
#include <QTimer>

#include "ui/user_input.h"

namespace ui::testing {

class FileDialogAnswer {
public:
    explicit FileDialogAnswer(QString name) : name_(std::move(name)) {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!files || !files->isActiveWindow()) return;
            timer_.stop();
            replaceText(files, name_);
            pressKey(files, Qt::Key_Return);
            typed_ = true;
        });
        timer_.start();
    }
    bool typed() const { return typed_; }

private:
    QString name_;
    QTimer timer_;
    bool typed_ = false;
};

}  // namespace ui::testing
