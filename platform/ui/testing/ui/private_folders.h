#pragma once
// For GUI tests: the user's data and settings folders (XDG_DATA_HOME,
// XDG_CONFIG_HOME) and documents folder (where a file dialog proposes to
// save) made fresh ones of this run, under the temporary folder and removed
// at its end, before anything reads them. So a practice session a test
// writes is never one a later run, another test or the user finds, and no
// file dialog shows the user's files.
//
//   int main(int argc, char** argv) {
//       ui::testing::PrivateFolders folders;
//       ui::Application app(argc, argv);
//       …
//   }

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace ui::testing {

class PrivateFolders {
public:
    PrivateFolders() : root_(QDir::tempPath() + QStringLiteral("/ohm-folders-XXXXXX")) {
        qputenv("XDG_DATA_HOME", QFile::encodeName(data()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config()));
        // The documents folder as the desktop names it (xdg-user-dirs).
        QDir().mkpath(config());
        QDir().mkpath(documents());
        QFile dirs(config() + QStringLiteral("/user-dirs.dirs"));
        if (dirs.open(QIODevice::WriteOnly))
            dirs.write("XDG_DOCUMENTS_DIR=\"" + QFile::encodeName(documents()) + "\"\n");
    }
    QString root() const { return root_.path(); }
    QString data() const { return root_.filePath(QStringLiteral("data")); }
    QString config() const { return root_.filePath(QStringLiteral("config")); }
    QString documents() const { return root_.filePath(QStringLiteral("documents")); }

private:
    QTemporaryDir root_;
};

}  // namespace ui::testing
