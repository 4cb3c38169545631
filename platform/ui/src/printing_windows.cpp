#include "printing_windows.h"

#include <QtGlobal>
#include <atomic>
#include <mutex>

namespace ui::windows_printing {

namespace {

thread_local EngineFaults* collecting = nullptr;
std::atomic<QtMessageHandler> before{nullptr};

// What Qt 6.4's GDI print engine says when a call to the spooler or the
// printer's driver fails: "QWin32PrintEngine::end: EndDoc failed (...)",
// "Win32PrintEngine::newPage: StartPage failed", "QWin32PrintEngine::begin:
// StartDoc failed, document ...", "ResetDC() on ... failed".
bool isEngineFault(const QString& message) {
    return message.contains(QLatin1String("failed")) &&
           (message.contains(QLatin1String("Win32P")) || message.startsWith(QLatin1String("ResetDC()")));
}

void handler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // (qErrnoWarning, which the engine uses, says it as a critical message.)
    if (collecting && (type == QtWarningMsg || type == QtCriticalMsg) && isEngineFault(message))
        collecting->note(message);
    if (const QtMessageHandler next = before.load()) next(type, context, message);
}

}  // namespace

EngineFaults::EngineFaults() {
    // Installed at the first page, after whatever the program set at its
    // start (a command's quiet terminal), which still gets every message.
    static std::once_flag once;
    std::call_once(once, [] { before = qInstallMessageHandler(handler); });
    collecting = this;
}

EngineFaults::~EngineFaults() { collecting = nullptr; }

}  // namespace ui::windows_printing
