#pragma once
// For GUI tests: a named pipe that notices when anything opens it.
//
//   ui::testing::FifoTrap trap;
//   type "<img src=\"" + trap.path() + "\">" into a box, press the button…
//   QVERIFY(!trap.wasOpened());
//
// Opening a pipe for reading blocks until a writer comes. A watcher thread
// plays the writer: it connects to any reader at once and hangs up, so the
// reader gets an empty file instead of waiting for good, and the test goes
// on to fail instead of hanging.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <thread>

namespace ui::testing {

class FifoTrap {
public:
    FifoTrap() : path_(dir_.filePath(QStringLiteral("pipe"))) {
        const QByteArray local = path_.toLocal8Bit();
        made_ = dir_.isValid() && ::mkfifo(local.constData(), 0600) == 0;
        watcher_ = std::thread([this, local] {
            while (!stop_) {
                // Succeeds only while a reader has the pipe open.
                const int fd = ::open(local.constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    opened_ = true;
                    ::close(fd);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
    }
    ~FifoTrap() {
        stop_ = true;
        watcher_.join();
    }
    FifoTrap(const FifoTrap&) = delete;
    FifoTrap& operator=(const FifoTrap&) = delete;

    bool isValid() const { return made_; }
    QString path() const { return path_; }
    bool wasOpened() const { return opened_; }

private:
    QTemporaryDir dir_;
    QString path_;
    bool made_ = false;
    std::atomic<bool> stop_{false};
    std::atomic<bool> opened_{false};
    std::thread watcher_;
};

}  // namespace ui::testing
