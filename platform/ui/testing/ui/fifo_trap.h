#pragma once
// For GUI tests: a named pipe that notices when anything opens it (a FIFO
// in a temporary folder; on Windows a pipe of \\.\pipe\).
//
//   ui::testing::FifoTrap trap;
//   type "<img src=\"" + trap.path() + "\">" into a box, press the button…
//   QVERIFY(!trap.wasOpened());
//
// Opening a pipe for reading blocks until a writer comes. A watcher thread
// plays the writer: it connects to any reader at once and hangs up, so the
// reader gets an empty file instead of waiting for good, and the test goes
// on to fail instead of hanging.

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <QCoreApplication>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <thread>

namespace ui::testing {

#ifdef Q_OS_WIN
// Windows: a named pipe (\\.\pipe\...) whose server notices a client.
class FifoTrap {
public:
    FifoTrap() {
        static std::atomic<int> count{0};
        path_ = QStringLiteral("\\\\.\\pipe\\ohm-trap-%1-%2").arg(QCoreApplication::applicationPid()).arg(++count);
        pipe_ = CreateNamedPipeW(reinterpret_cast<const wchar_t*>(path_.utf16()),
                                 PIPE_ACCESS_OUTBOUND | FILE_FLAG_OVERLAPPED, PIPE_TYPE_BYTE | PIPE_WAIT, 1, 0, 0,
                                 0, nullptr);
        stop_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        made_ = pipe_ != INVALID_HANDLE_VALUE && stop_;
        if (!made_) return;
        watcher_ = std::thread([this] {
            OVERLAPPED connect{};
            connect.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
            for (;;) {
                ResetEvent(connect.hEvent);
                const bool at_once = ConnectNamedPipe(pipe_, &connect) == 0 && GetLastError() == ERROR_PIPE_CONNECTED;
                if (!at_once && GetLastError() != ERROR_IO_PENDING) break;
                const HANDLE events[] = {connect.hEvent, stop_};
                if (!at_once && WaitForMultipleObjects(2, events, FALSE, INFINITE) != WAIT_OBJECT_0) {
                    CancelIoEx(pipe_, &connect);
                    break;
                }
                opened_ = true;  // a reader came: let it go with an empty file
                DisconnectNamedPipe(pipe_);
            }
            CloseHandle(connect.hEvent);
        });
    }
    ~FifoTrap() {
        if (stop_) SetEvent(stop_);
        if (watcher_.joinable()) watcher_.join();
        if (pipe_ != INVALID_HANDLE_VALUE) CloseHandle(pipe_);
        if (stop_) CloseHandle(stop_);
    }
    FifoTrap(const FifoTrap&) = delete;
    FifoTrap& operator=(const FifoTrap&) = delete;

    bool isValid() const { return made_; }
    QString path() const { return path_; }
    bool wasOpened() const { return opened_; }

private:
    QString path_;
    HANDLE pipe_ = INVALID_HANDLE_VALUE;
    HANDLE stop_ = nullptr;
    bool made_ = false;
    std::atomic<bool> opened_{false};
    std::thread watcher_;
};
#else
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
#endif

}  // namespace ui::testing
