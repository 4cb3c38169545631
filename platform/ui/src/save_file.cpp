/*
 * Writes a file so that the old contents stay in place until the new ones are complete, and turns
 * a failure into a phrase for the user. saveFile first rules out impossible targets through
 * notWritable, then lets the caller's function write through Checked into a QSaveFile. It commits
 * only when that function, the counted writes and the final flush have all succeeded.
 */
#include "ui/save_file.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <sys/stat.h>

#include "ui/phrases.h"

namespace ui {

namespace {

QString words(const char* phrase) { return ui::phrase(phrases::kContext, phrase); }

// What the system said, in the user's words where we know the case.
QString reasonOf(const QFileDevice& f, int error) {
    // errno decides first, being the more exact; with 0 or an unlisted value the device's own
    // error class does, then its text.
    switch (error) {
        case ENOSPC:
#ifdef EDQUOT  // not on Windows
        case EDQUOT:
#endif
            return words(phrases::kDiskFull);
        case EACCES:
        case EPERM:
            return words(phrases::kNoPermission);
        case EROFS:
            return words(phrases::kReadOnly);
        case ENOENT:
        case ENOTDIR:
            return words(phrases::kNoFolder);
        default:
            break;
    }
    if (f.error() == QFileDevice::ResourceError) return words(phrases::kDiskFull);
    if (f.error() == QFileDevice::PermissionsError) return words(phrases::kNoPermission);
    return words(phrases::kWriteFailed).arg(f.errorString());
}

// Qt 6.4's QSaveFile commits a file whose writes fell short (a full disk:
// a write that stops part-way reports no error, and the next one clears the
// error of one that failed): every write goes through here and is counted.
class Checked : public QIODevice {
public:
    explicit Checked(QFileDevice& out) : out_(out) { open(QIODevice::WriteOnly); }
    // The bytes still in the file's buffer, written.
    bool finish() {
        errno = 0;
        // After a failed write the flush is skipped, so errno_ keeps the code of the first
        // failure.
        if (!failed_ && !out_.flush()) failed_ = true, errno_ = errno;
        return !failed_;
    }
    bool failed() const { return failed_; }
    int error() const { return errno_; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 len) override {
        if (failed_) return -1;
        errno = 0;
        const qint64 written = out_.write(data, len);
        // A short count is a failure too: 1000 of 4096 bytes taken sets failed_, and every later
        // write is then refused.
        if (written != len) {
            failed_ = true;
            errno_ = errno;
            return -1;
        }
        return written;
    }

private:
    QFileDevice& out_;
    bool failed_ = false;
    int errno_ = 0;
};

}  // namespace

// An empty answer means no obstacle was found; permissions are not tested here but show up when
// saveFile opens the file.
QString notWritable(const QString& file) {
    struct stat st {};
    const QByteArray path = QFile::encodeName(file);
    if (::stat(path.constData(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) return words(S_ISDIR(st.st_mode) ? phrases::kIsFolder : phrases::kNotAFile);
        return {};
    }
    const QFileInfo folder(QFileInfo(file).absolutePath());
    if (!folder.exists() || !folder.isDir()) return words(phrases::kNoFolder);
    return {};
}

bool saveFile(const QString& file, const std::function<bool(QIODevice&, QString* why)>& write, QString* why) {
    const auto fail = [&](const QString& reason) {
        if (why) *why = reason;
        return false;
    };
    if (const QString reason = notWritable(file); !reason.isEmpty()) return fail(reason);
    QSaveFile out(file);
    errno = 0;
    if (!out.open(QIODevice::WriteOnly)) return fail(reasonOf(out, errno));
    QString writeWhy;
    Checked checked(out);
    // finish() must come before commit(), while buffered bytes that fail to go out can still
    // cancel the save.
    const bool written = write(checked, &writeWhy) && checked.finish();
    if (!written || out.error() != QFileDevice::NoError) {
        // The device's failure outranks writeWhy, as the caller's function may return false only
        // because its write failed.
        const QString reason = checked.failed() || out.error() != QFileDevice::NoError
                                   ? reasonOf(out, checked.error())
                                   : writeWhy;
        out.cancelWriting();
        return fail(reason.isEmpty() ? words(phrases::kWriteFailed).arg(out.errorString()) : reason);
    }
    errno = 0;
    if (!out.commit()) return fail(reasonOf(out, errno));
    return true;
}

bool saveFile(const QString& file, const QByteArray& bytes, QString* why) {
    return saveFile(file, [&bytes](QIODevice& out, QString*) { return out.write(bytes) == bytes.size(); }, why);
}

}  // namespace ui
