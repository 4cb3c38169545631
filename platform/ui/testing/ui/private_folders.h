#pragma once
// For GUI tests: the user's data and settings folders (XDG_DATA_HOME,
// XDG_CONFIG_HOME) and documents folder (where a file dialog proposes to
// save) made fresh ones of this run, under the temporary folder and removed
// at its end, before anything reads them. So a practice session a test
// writes is never one a later run, another test or the user finds, and no
// file dialog shows the user's files.
//
// Windows keeps a program's settings in the registry and its data in the
// user's known folders, whatever the environment says. There the tests run
// in a Windows of their own under wine (OHM_PRIVATE_WINDOWS), one at a time,
// and each starts by clearing what the programs keep for the user; the test
// types into Qt's own file dialog (Windows' dialog has no widgets to type into).
//
//   int main(int argc, char** argv) {
//       ui::testing::PrivateFolders folders;
//       ui::Application app(argc, argv);
//       …
//   }

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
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
#ifdef Q_OS_WIN
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        if (qEnvironmentVariableIsSet("OHM_PRIVATE_WINDOWS")) {
            QSettings software(QStringLiteral("HKEY_CURRENT_USER\\Software"), QSettings::NativeFormat);
            const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
            for (const QString program : {QStringLiteral("ohmlab"), QStringLiteral("deltastar")}) {
                software.remove(program);
                QDir(data + u'/' + program).removeRecursively();
            }
            // The files a test saved where a file dialog proposes (the session
            // makes Documents a folder of its prefix, never the home's).
            QDir documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
            for (const QString& file : documents.entryList(QDir::Files | QDir::Hidden)) documents.remove(file);
        }
#endif
    }
    QString root() const { return root_.path(); }
    QString data() const { return root_.filePath(QStringLiteral("data")); }
    QString config() const { return root_.filePath(QStringLiteral("config")); }
    QString documents() const { return root_.filePath(QStringLiteral("documents")); }

private:
    QTemporaryDir root_;
};

}  // namespace ui::testing
