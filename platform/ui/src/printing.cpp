#include "ui/printing.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <atomic>
#include <climits>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#ifdef Q_OS_WIN
#include "printing_windows.h"
#else
#include "cups_library.h"
#endif
#include "ui/dialogs.h"
#include "ui/form.h"
#include "ui/phrases.h"

namespace ui {

namespace {

using printing_seam::Stage;

std::chrono::milliseconds timeLimit{20000};
std::atomic<int> exitStatus{0};

std::mutex hookMutex;
std::function<void(Stage)> hook;

void runHook(Stage stage) {
    std::function<void(Stage)> h;
    {
        std::lock_guard lock(hookMutex);
        h = hook;
    }
    if (h) h(stage);
}

// Printer pixels per form pixel: resolution / 96, or less where the form
// would not fit into the printable area (in printer pixels).
double printScale(const QSizeF& form, const QSizeF& area, int resolution) {
    return std::min({resolution / 96.0, area.width() / form.width(), area.height() / form.height()});
}

// Waiting: taken, but the queue is paused (stopped), so the job waits there.
enum class Outcome { Printed, Waiting, NoPrinter, InvalidPrinter, HandOverFailed, NoAnswer, GivenUp };

QString messageOf(Outcome outcome) {
    switch (outcome) {
        case Outcome::NoPrinter:
            return QStringLiteral("There is no default printer currently selected");
        case Outcome::InvalidPrinter:
            return QStringLiteral("Printer selected is not valid");
        case Outcome::HandOverFailed:
            return phrase(phrases::kContext, phrases::kPageNotHandedOver);
        case Outcome::NoAnswer:
            return phrase(phrases::kContext, phrases::kPrinterSilent);
        case Outcome::Printed:
        case Outcome::Waiting:
        case Outcome::GivenUp:
            break;
    }
    return {};
}

// One press of «Печать», shared by the window's thread, which records the
// window, and the printing thread.
struct Job {
    QPicture recording;  // the client area, in form pixels
    QSize size;          // of the client area
    PrintDocument document;  // instead, when it has a draw
    QString documentName;
    QString queue;  // where it went, once handed over
    QDeadlineTimer deadline;  // renewed by the printing thread after a document's drawing
    std::chrono::milliseconds limit{20000};
    std::atomic<bool> drawing{false};  // a document's pages are being drawn: no time runs
    // The press is answered already (time limit) or the program is closing:
    // hand nothing over.
    std::atomic<bool> givenUp{false};
    std::atomic<bool> outcomeKnown{false};  // posted to the window's thread

    std::mutex mutex;
    QString spoolFile;      // the drawn page until it is handed over
    bool finished = false;  // the printing thread is done with everything
    std::condition_variable finishedChanged;
};

bool spent(const Job& job) { return job.givenUp || job.deadline.remainingTime() < 50; }

#ifndef Q_OS_WIN
// The hand-over to CUPS (the platforms but Windows).

// Our own connections to the print service wait in steps of this many
// seconds, each time asking keepWaiting whether to go on.
constexpr double kWaitStep = 0.2;

int keepWaiting(http_t*, void* job) { return !spent(*static_cast<Job*>(job)); }

http_t* connectToService(const cups::Library& cups, Job& job) {
    const qint64 left = job.deadline.remainingTime();
    if (left <= 0) return nullptr;
    http_t* http = cups.connect(cups.server(), cups.port(), nullptr, AF_UNSPEC, cups.encryption(), 1,
                                int(std::min<qint64>(left, INT_MAX)), nullptr);
    if (http) cups.setTimeout(http, kWaitStep, keepWaiting, &job);
    return http;
}

enum class Service { Answers, OutOfReach, Silent };

// Qt's printer support asks the print service without any time limit: one
// question of ours, with the press's limit, tells first whether it answers.
// A service out of reach (no socket, nobody listening) is left to Qt, which
// then finds no default printer.
Service askService(const cups::Library& cups, Job& job) {
    http_t* http = connectToService(cups, job);
    if (!http) return spent(job) ? Service::Silent : Service::OutOfReach;
    ipp_t* response = cups.doRequest(http, cups.newRequest(IPP_OP_CUPS_GET_DEFAULT), "/");
    const bool answered = response != nullptr;
    cups.deleteIpp(response);
    cups.close(http);
    if (answered) return Service::Answers;
    return spent(job) ? Service::Silent : Service::OutOfReach;
}

// Whether `queue` is stopped (paused, "disabled" in lpstat's words): it then
// keeps what it takes until someone resumes it. Unknown counts as not.
bool queuePaused(const cups::Library& cups, Job& job, const QByteArray& queue) {
    char uri[1024];
    if (cups.assembleUri(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/printers/%s",
                         queue.constData()) < HTTP_URI_STATUS_OK)
        return false;
    http_t* http = connectToService(cups, job);
    if (!http) return false;
    ipp_t* request = cups.newRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    cups.addString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    cups.addString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "printer-state");
    ipp_t* response = cups.doRequest(http, request, "/");
    ipp_attribute_t* state = response ? cups.findAttribute(response, "printer-state", IPP_TAG_ENUM) : nullptr;
    const bool paused = state && cups.getInteger(state, 0) == IPP_PSTATE_STOPPED;
    cups.deleteIpp(response);
    cups.close(http);
    return paused;
}

const char* sidesOf(QPrinter::DuplexMode duplex, QPageLayout::Orientation orientation) {
    switch (duplex) {
        case QPrinter::DuplexNone:
            return "one-sided";
        case QPrinter::DuplexAuto:
            return orientation == QPageLayout::Portrait ? "two-sided-long-edge" : "two-sided-short-edge";
        case QPrinter::DuplexLongSide:
            return "two-sided-long-edge";
        case QPrinter::DuplexShortSide:
            return "two-sided-short-edge";
    }
    return "one-sided";
}

// Hands the drawn page over as Qt's engine would (the same queue, job name
// and options), but on a connection with the press's time limit, and with
// the answer checked.
Outcome handOver(const cups::Library& cups, Job& job, const QPrinter& printer, const QString& printerName,
                 const QString& file) {
    // A printer instance ("queue/instance") prints on its queue.
    const QByteArray queue = printerName.section(u'/', 0, 0).toLocal8Bit();
    const QPageLayout layout = printer.pageLayout();
    cups_option_t* options = nullptr;
    int count = cups.addOption("media", layout.pageSize().key().toLocal8Bit().constData(), 0, &options);
    count = cups.addOption("sides", sidesOf(printer.duplex(), layout.orientation()), count, &options);
    if (layout.orientation() == QPageLayout::Landscape)
        count = cups.addOption("landscape", "", count, &options);

    int id = 0;
    if (http_t* http = connectToService(cups, job)) {
        id = cups.printFile(http, queue.constData(), QFile::encodeName(file).constData(),
                            job.documentName.toLocal8Bit().constData(), count, options);
        cups.close(http);
    }
    cups.freeOptions(count, options);
    if (id > 0) {
        job.queue = QString::fromLocal8Bit(queue);
        return queuePaused(cups, job, queue) ? Outcome::Waiting : Outcome::Printed;
    }
    qWarning("printing: the print service did not take the page: %s", cups.lastErrorString());
    if (job.givenUp) return Outcome::GivenUp;
    return spent(job) ? Outcome::NoAnswer : Outcome::HandOverFailed;
}

// Qt's printer support asks for a password with a dialog, which only the
// window's thread may open; the printing thread has none to give.
const char* noPassword(const char*, http_t*, const char*, const char*, void*) { return nullptr; }
#endif  // !Q_OS_WIN

// On the printing thread. Qt allows painting on a printer off the window's
// thread; the recording's pixmaps (the style's button frames) need a
// platform that allows pixmaps there too, as xcb, wayland, offscreen and
// windows do.
Outcome printPage(Job& job) {
#ifdef Q_OS_WIN
    // Windows: Qt's engine hands the page to the spooler itself (below);
    // the time limit still runs on the window's thread.
    runHook(Stage::Answered);
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
#else
    // Opened on the first page, not at start (see cups_library.h).
    const cups::Library* cups = cups::library();
    if (!cups) return Outcome::HandOverFailed;
    cups->setPasswordCallback(noPassword, nullptr);
    if (askService(*cups, job) == Service::Silent) return Outcome::NoAnswer;
    if (job.givenUp) return Outcome::GivenUp;
    runHook(Stage::Answered);

    // QPrinter would quietly fall back to writing a PDF file: check first.
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    cups->setPasswordCallback(noPassword, nullptr);  // Qt's support, loaded on this thread, set its dialog
#endif
    if (info.isNull() || info.printerName().isEmpty()) return Outcome::NoPrinter;
    QPrinter printer(info, QPrinter::HighResolution);
    if (!printer.isValid() || printer.outputFormat() != QPrinter::NativeFormat) return Outcome::InvalidPrinter;
    // QPrinter starts on A4 and keeps it wherever the printer takes A4: use
    // the paper the printer is set to, as any other program printing there.
    if (job.document.paper)
        printer.setPageSize(*job.document.paper);
    else if (info.defaultPageSize().isValid())
        printer.setPageSize(info.defaultPageSize());
    printer.setDocName(job.documentName);
    printer.setFullPage(false);  // origin at the printable area's top-left

#ifdef Q_OS_WIN
    // From StartDoc to EndDoc: what the spooler refused.
    windows_printing::EngineFaults faults;
#else
    // Qt's engine hands its file to CUPS without looking at the answer: it
    // writes the page to a file of ours instead (a name not ending in .pdf
    // keeps the printer's engine, paper and margins), which handOver sends.
    QTemporaryFile spool(QDir::tempPath() + QStringLiteral("/ohmlab-page-XXXXXX.spool"));
    if (!spool.open()) return Outcome::HandOverFailed;
    spool.close();
    {
        std::lock_guard lock(job.mutex);
        job.spoolFile = spool.fileName();
    }
    printer.setOutputFileName(spool.fileName());
#endif

    QPainter painter;
    if (!painter.begin(&printer)) {
#ifdef Q_OS_WIN
        if (faults.any()) return Outcome::HandOverFailed;  // the spooler took no document
#endif
        return Outcome::InvalidPrinter;
    }
    if (job.document.draw) {
        job.drawing = true;
        job.document.draw(painter, printer);
        {
            std::lock_guard lock(job.mutex);
            job.deadline = QDeadlineTimer(job.limit);
        }
        job.drawing = false;
    } else {
        const QRectF area = printer.pageLayout().paintRectPixels(printer.resolution());
        const double scale = printScale(job.size, area.size(), printer.resolution());
        // Playing a picture already scales it by the printer's resolution over
        // the picture's own; keep only what is left of ours.
        painter.scale(scale * job.recording.logicalDpiX() / printer.logicalDpiX(),
                      scale * job.recording.logicalDpiY() / printer.logicalDpiY());
        painter.drawPicture(0, 0, job.recording);
    }
#ifdef Q_OS_WIN
    // The page goes to the spooler as the painter ends (EndDoc).
    if (job.givenUp) {
        printer.abort();
        painter.end();
        return Outcome::GivenUp;
    }
    runHook(Stage::HandOver);
    painter.end();
    if (faults.any()) {
        qWarning("printing: the spooler did not take the page: %s", qPrintable(faults.first()));
        return job.givenUp ? Outcome::GivenUp : spent(job) ? Outcome::NoAnswer : Outcome::HandOverFailed;
    }
    return job.givenUp ? Outcome::GivenUp : Outcome::Printed;
#else
    if (!painter.end()) return Outcome::HandOverFailed;

    if (job.givenUp) return Outcome::GivenUp;
    runHook(Stage::HandOver);
    const Outcome outcome = handOver(*cups, job, printer, info.printerName(), spool.fileName());
    std::lock_guard lock(job.mutex);
    job.spoolFile.clear();
    return outcome;
#endif
}

// On the window's thread: the presses not answered yet, in order, and the
// one printing thread. Lives as long as the process, since a printing thread
// reports to it whenever it ends.
class Printing : public QObject {
public:
    static Printing& instance() {
        static auto* printing = new Printing;
        return *printing;
    }

    void add(std::shared_ptr<Job> job) {
        jobs_.push_back(std::move(job));
        if (jobs_.size() == 1) armLimit();
        startNext();
    }

    bool idle() const { return jobs_.empty() && !running_; }

private:
    Printing() {
        limit_.setSingleShot(true);
        connect(&limit_, &QTimer::timeout, this, &Printing::timeUp);
        connect(qApp, &QCoreApplication::aboutToQuit, this, &Printing::closing);
    }

    void armLimit() {
        if (jobs_.empty())
            limit_.stop();
        else
            limit_.start(int(std::clamp<qint64>(remaining(*jobs_.front()), 0, INT_MAX)));
    }

    static qint64 remaining(Job& job) {
        std::lock_guard lock(job.mutex);
        return job.deadline.remainingTime();
    }

    void startNext() {
        if (running_ || jobs_.empty()) return;
        running_ = jobs_.front();
        if (thread_.joinable()) thread_.join();  // it has answered: only its end is left
        thread_ = std::thread([this, job = running_] {
            const Outcome outcome = printPage(*job);
            job->outcomeKnown = true;
            QMetaObject::invokeMethod(this, [this, job, outcome] { finished(job, outcome); }, Qt::QueuedConnection);
            {
                std::lock_guard lock(job->mutex);
                job->finished = true;
            }
            job->finishedChanged.notify_all();
        });
    }

    void finished(const std::shared_ptr<Job>& job, Outcome outcome) {
        running_.reset();
        if (job->givenUp || jobs_.empty() || jobs_.front() != job) {
            startNext();  // answered already, by the time limit
            return;
        }
        if (outcome != Outcome::Printed && outcome != Outcome::Waiting) return fail(outcome);
        jobs_.pop_front();
        armLimit();
        startNext();
        if (outcome == Outcome::Waiting) {
            const QString notice = phrase(phrases::kContext, phrases::kQueuePaused).arg(job->queue);
            if (job->document.waiting)
                job->document.waiting(notice);
            else
                showMessage(errorBoxText(notice));
        }
        if (job->document.finished) job->document.finished(QString());
    }

    void timeUp() {
        if (jobs_.empty() || jobs_.front()->outcomeKnown) return;
        // A document's drawing does not count; its time starts again after it.
        Job& job = *jobs_.front();
        if (job.drawing) return limit_.start(100);
        if (remaining(job) > 0) return armLimit();
        fail(Outcome::NoAnswer);
    }

    // One box for the failed press and those waiting behind it; a document
    // that asked for its outcome gets it instead.
    void fail(Outcome outcome) {
        std::vector<std::function<void(const QString&)>> told;
        bool box = false;
        for (const auto& job : jobs_) {
            job->givenUp = true;
            if (job->document.finished)
                told.push_back(job->document.finished);
            else
                box = true;
        }
        jobs_.clear();
        limit_.stop();
        const QString message = messageOf(outcome);
        for (const auto& tell : told) tell(errorBoxText(message));
        if (box) showError(message);
    }

    void closing() {
        for (const auto& job : jobs_) job->givenUp = true;
        jobs_.clear();
        limit_.stop();
        if (running_) {
            running_->givenUp = true;
            std::unique_lock lock(running_->mutex);
            // Our own waits give up within a step; Qt's questions to the print
            // service have no limit.
            if (!running_->finishedChanged.wait_for(lock, std::chrono::seconds(2),
                                                    [this] { return running_->finished; }))
                return endNow();
        }
        // The thread ends before Qt is taken down: its end still lets go of
        // Qt's data for it, which raced the program's end (a crash now and then).
        if (thread_.joinable()) thread_.join();
    }

    [[noreturn]] void endNow() {
        // The thread hangs inside Qt's printer support: end the program now,
        // before Qt is taken down under that thread.
        if (!running_->spoolFile.isEmpty()) QFile::remove(running_->spoolFile);
        std::fflush(nullptr);
        std::_Exit(exitStatus.load());
    }

    std::deque<std::shared_ptr<Job>> jobs_;  // presses not answered yet
    std::shared_ptr<Job> running_;           // the printing thread's, until it answers
    std::thread thread_;                     // the last printing thread, joined once it answered
    QTimer limit_;                           // for the first of jobs_
};

}  // namespace

void printForm(QWidget* form, const QString& documentName) {
    // All of the client area, also where a small screen shows only part of it.
    auto* designed = qobject_cast<Form*>(form);
    QWidget* client = designed ? designed->clientArea() : form;
    auto job = std::make_shared<Job>();
    job->size = client->size();
    job->documentName = documentName;
    job->limit = timeLimit;
    job->deadline = QDeadlineTimer(timeLimit);
    // Qt renders a widget straight onto a printer through a bitmap; recorded
    // as a picture first, the widgets' own drawing reaches the printer: text
    // as text, lines as lines, and Picture's SVG as vectors. (Fusion draws
    // button and selector frames from pixmaps it caches: those stay pixmaps.)
    {
        QPainter recorder(&job->recording);
        client->render(&recorder, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    Printing::instance().add(std::move(job));
}

void printDocument(PrintDocument document) {
    auto job = std::make_shared<Job>();
    job->documentName = document.name;
    job->document = std::move(document);
    job->limit = timeLimit;
    job->deadline = QDeadlineTimer(timeLimit);
    Printing::instance().add(std::move(job));
}

void setExitStatus(int status) { exitStatus = status; }

namespace printing_seam {

void setTimeLimit(std::chrono::milliseconds limit) { timeLimit = limit; }

void setHook(std::function<void(Stage)> h) {
    std::lock_guard lock(hookMutex);
    hook = std::move(h);
}

bool idle() { return Printing::instance().idle(); }

}  // namespace printing_seam

}  // namespace ui
