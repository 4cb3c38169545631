#pragma once
// Printing on Windows: Qt's own print engine draws the page through GDI and
// hands it to the Windows spooler itself (StartDoc ... EndDoc). Its end()
// answers true even when the spooler did not take the page: Qt 6.4 only
// says so in a warning ("QWin32PrintEngine::end: EndDoc failed"). The
// Windows side of printing.cpp collects those warnings while its page goes
// out. Windows only; the CUPS hand-over is the other platforms'.

#include <QString>

namespace ui::windows_printing {

// Collects the print engine's failure warnings raised on this thread while
// it lives (one at a time on a thread). Qt's other messages, and the
// engine's, go on to the message handler that was there before.
class EngineFaults {
public:
    EngineFaults();
    ~EngineFaults();
    EngineFaults(const EngineFaults&) = delete;
    EngineFaults& operator=(const EngineFaults&) = delete;

    bool any() const { return !first_.isEmpty(); }
    const QString& first() const { return first_; }
    void note(const QString& message) {
        if (first_.isEmpty()) first_ = message;
    }

private:
    QString first_;
};

}  // namespace ui::windows_printing
