#pragma once
// For GUI tests: the next file dialog answered with keys, as a user does,
// once it is up and active (it runs a loop of its own).
//
//   ui::testing::FileDialogAnswer files("/tmp/x/results.csv");   // armed from here on
//   click(saveButton);
//   QTRY_VERIFY(files.answered());
//
// An empty file takes the name the dialog proposes; `seen` runs while the
// dialog is up, before it is answered (a text walk records it then).

#include <QApplication>
#include <QFileDialog>
#include <QTimer>
#include <functional>

#include "ui/user_input.h"

namespace ui::testing {

class FileDialogAnswer {
public:
    explicit FileDialogAnswer(const QString& file, std::function<void()> seen = {}) {
        watch_.setInterval(20);
        QObject::connect(&watch_, &QTimer::timeout, [this, file, seen] {
            auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!files || !files->isActiveWindow()) return;
            watch_.stop();
            if (seen) seen();
            if (!file.isEmpty()) replaceText(files, file);
            pressKey(files, Qt::Key_Return);
            answered_ = true;
        });
        watch_.start();
    }
    bool answered() const { return answered_; }

private:
    QTimer watch_;
    bool answered_ = false;
};

}  // namespace ui::testing
