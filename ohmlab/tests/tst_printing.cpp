// «Печать» for real, on a private CUPS scheduler whose default queue writes
// PDF files (ctest starts it through with-test-printer.sh, with A4 or Letter
// paper). The PDF is read back with poppler's tools and held against the
// window as it was when it printed. Run with the argument noDefaultPrinter
// where no default printer is set, for the error box. lostPage,
// printerDoesNotAnswer and closesWhileAPageHangs stop or kill that
// scheduler while a page is on its way.

#include <cups/cups.h>
#include <signal.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <atomic>
#include <cstdio>

#include "Fixture.h"
#include "Printed.h"
#include "ui/language.h"
#include "ui/printing.h"
#include "ui/test_language.h"
#include "ui/title.h"
#include "app/Windows.h"

using namespace ohmtest;
using ui::printing_seam::Stage;

namespace {

const QString kCheck = QStringLiteral(" Проверьте, что принтер и служба печати включены.");
const QString kNotHandedOver = QStringLiteral("Не удалось передать страницу на печать.") + kCheck;
const QString kNoAnswer = QStringLiteral("Принтер не ответил, страница не напечатана.") + kCheck;
// The same boxes in the English interface (ctest's *_en runs, --lang en).
const QString kCheckEnglish = QStringLiteral(" Check that the printer and the printing service are on.");
const QString kNotHandedOverEnglish = QStringLiteral("The page could not be handed over for printing.") + kCheckEnglish;
const QString kNoAnswerEnglish = QStringLiteral("The printer did not answer; the page was not printed.") + kCheckEnglish;
const QString kPaused = QStringLiteral("Очередь принтера PDF приостановлена: задание ждёт в очереди.");
const QString kPausedEnglish = QStringLiteral("The printer queue PDF is paused: the job is waiting in the queue.");

QString inLanguage(const QString& russian, const QString& english) {
    return ui::language() == ui::Language::English ? english : russian;
}

QStringList lines(const QString& text) { return text.split(u'\n', Qt::SkipEmptyParts); }

// The queue's paper from its driver file, in points from the page's top-left.
struct Paper {
    QString name;
    QSizeF size;
    QRectF printable;
};

Paper paperOf(const QString& ppdPath) {
    QFile file(ppdPath);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QString ppd = QString::fromLatin1(file.readAll());
    Paper paper;
    paper.name = QRegularExpression(QStringLiteral("\\*DefaultPageSize: (\\S+)")).match(ppd).captured(1);
    const auto numbers = [&](const char* key) {
        const QString pattern = QStringLiteral("\\*%1 %2[/:][^\"]*\"([^\"]*)\"")
                                    .arg(QLatin1String(key), QRegularExpression::escape(paper.name));
        QList<double> out;
        for (const QString& n :
             QRegularExpression(pattern).match(ppd).captured(1).split(u' ', Qt::SkipEmptyParts))
            out << n.toDouble();
        return out;
    };
    const QList<double> size = numbers("PaperDimension"), area = numbers("ImageableArea");
    if (size.size() != 2 || area.size() != 4) return {};
    paper.size = QSizeF(size[0], size[1]);
    // The driver counts from the bottom-left corner.
    paper.printable = QRectF(area[0], size[1] - area[3], area[2] - area[0], area[3] - area[1]);
    return paper;
}

struct Difference {
    double mean;        // mean absolute difference per channel, 0..255
    double largeShare;  // share of pixels with a channel more than 64 apart
};

Difference difference(const QImage& a, const QImage& b) {
    double sum = 0;
    qint64 large = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const int dr = std::abs(qRed(p) - qRed(q)), dg = std::abs(qGreen(p) - qGreen(q)),
                      db = std::abs(qBlue(p) - qBlue(q));
            sum += dr + dg + db;
            if (std::max({dr, dg, db}) > 64) ++large;
        }
    const double pixels = double(a.width()) * a.height();
    return {sum / (3 * pixels), large / pixels};
}

// Of the pixels that a glyph touches, the share that are neither paper nor
// ink: a soft edge makes many of them.
double greyShare(const QImage& image) {
    qint64 touched = 0, grey = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int g = qGray(image.pixel(x, y));
            if (g >= 224) continue;
            ++touched;
            if (g >= 32) ++grey;
        }
    return touched ? double(grey) / touched : 1.0;
}

pid_t scheduler() { return pid_t(qEnvironmentVariableIntValue("OHM_TEST_PRINTER_PID")); }

// The test queue's jobs, asked of the scheduler.
QList<cups_job_t> jobs(int which = CUPS_WHICHJOBS_ALL) {
    cups_job_t* list = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &list, "PDF", 0, which);
    QList<cups_job_t> out(list, list + std::max(count, 0));
    // Only the numbers and states are kept: the strings go with the list.
    for (cups_job_t& job : out) job.dest = job.title = job.user = job.format = nullptr;
    cupsFreeJobs(count, list);
    return out;
}

int lastJob() {
    int last = 0;
    for (const cups_job_t& job : jobs()) last = std::max(last, job.id);
    return last;
}

// The scheduler's log lines for a job ("[Job 7] ..."), or for all jobs.
QString jobLog(int id) {
    QFile file(qEnvironmentVariable("OHM_TEST_PRINTER_ERROR_LOG"));
    if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("\n(no scheduler log)");
    const QString tag = id ? QStringLiteral("[Job %1]").arg(id) : QStringLiteral("[Job ");
    QString out;
    for (const QString& line : lines(QString::fromUtf8(file.readAll())))
        if (line.contains(tag)) out += u'\n' + line;
    return out;
}

QString stateName(ipp_jstate_t state) {
    return QString::fromLatin1(ippEnumString("job-state", state));
}

// The first job after `before`, watched until it is done: completed, or
// stopped for good (the job, or the queue under it), which fails at once.
struct JobWatch {
    explicit JobWatch(int before) : before(before) {}

    int before;
    int id = 0;
    QString failure;

    bool settled() {
        for (const cups_job_t& job : jobs()) {
            if (job.id <= before || (id && job.id != id)) continue;
            id = job.id;
            switch (job.state) {
                case IPP_JSTATE_COMPLETED:
                    return true;
                // (Held is no end: a job is held while its file comes in.)
                case IPP_JSTATE_STOPPED:
                case IPP_JSTATE_CANCELED:
                case IPP_JSTATE_ABORTED:
                    failure = QStringLiteral("job %1 is %2").arg(id).arg(stateName(job.state));
                    return true;
                default:
                    break;
            }
        }
        cups_dest_t* queue = cupsGetNamedDest(CUPS_HTTP_DEFAULT, "PDF", nullptr);
        if (queue && qstrcmp(cupsGetOption("printer-state", queue->num_options, queue->options), "5") == 0)
            failure = QStringLiteral("the queue stopped: %1")
                          .arg(QString::fromUtf8(
                              cupsGetOption("printer-state-message", queue->num_options, queue->options)));
        cupsFreeDests(queue ? 1 : 0, queue);
        return !failure.isEmpty();
    }

    // The failure, after the scheduler's log lines for the job (too long for
    // a failure message).
    QByteArray report() const {
        qWarning().noquote() << "the scheduler's log for the job:" << jobLog(id);
        return failure.toUtf8();
    }
};

QImage render(const QString& pdf, int dpi, const QRect& crop = {}) {
    QTemporaryDir dir;
    QStringList args{"-r", QString::number(dpi), "-png", "-singlefile"};
    if (!crop.isNull())
        args << "-x" << QString::number(crop.x()) << "-y" << QString::number(crop.y()) << "-W"
             << QString::number(crop.width()) << "-H" << QString::number(crop.height());
    tool(QStringLiteral("pdftoppm"), args << pdf << dir.filePath(QStringLiteral("page")));
    return QImage(dir.filePath(QStringLiteral("page.png"))).convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class PrintingTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
    QVERIFY2(ui::testing::inExpectedLanguage(), ui::testing::languageMismatch().constData());
    }
    void printsTheWindowAsShown_data();
    void printsTheWindowAsShown();
    void noDefaultPrinter();
    void twoPressesPrintTwoPages();
    void lostPage();
    void printerDoesNotAnswer();
    void pausedQueue();
    void closesWhileAPageHangs_data();
    void closesWhileAPageHangs();
    void cleanup();
};

void PrintingTest::cleanup() {
    // A scheduler a test stopped answers again, and no page is left on its way
    // (a box that a failed test left coming is closed).
    if (scheduler() > 0) ::kill(scheduler(), SIGCONT);
    ui::testing::ModalCatcher late;
    QTRY_VERIFY_WITH_TIMEOUT(ui::printing_seam::idle(), 30000);
    ui::printing_seam::setHook({});
    ui::printing_seam::setTimeLimit(std::chrono::seconds(20));
}

void PrintingTest::printsTheWindowAsShown_data() {
    QTest::addColumn<int>("number");
    QTest::newRow("sources only, with overlay labels") << 3;
    QTest::newRow("one resistor, current beside the heading") << 9;
    QTest::newRow("two resistors, widest window") << 17;
}

void PrintingTest::printsTheWindowAsShown() {
    QFETCH(int, number);
    const QString output = qEnvironmentVariable("OHM_TEST_PRINTER_OUTPUT");
    QVERIFY2(!output.isEmpty(), "no test printer: run this through with-test-printer.sh (ctest does)");
    QVERIFY2(QPrinterInfo::defaultPrinter().printerName() == QStringLiteral("PDF"),
             "the test printer \"PDF\" is not the default printer");
    const Paper paper = paperOf(qEnvironmentVariable("OHM_TEST_PRINTER_PPD"));
    QVERIFY2(!paper.size.isEmpty(), "cannot read the test printer's paper");

    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    ui::Form* f = activate(number);
    QVERIFY(f);
    typeGivens(number, QStringList{"10", "1", "5", "1", "4", "4"}.mid(0, rowsOf(number)));
    {
        ui::testing::ModalCatcher verdict;
        click(control<QPushButton>(number, "Button1"));
        QTRY_VERIFY(verdict.seen());
    }

    const QString caption = f->windowTitle();
    JobWatch job(lastJob());
    QFile::remove(output);
    ui::testing::ModalCatcher error;
    click(control<QPushButton>(number, "Button2"));
    QVERIFY2(!error.seen(), qPrintable(error.text()));
    // The window as it was printed (the click left the focus on «Печать»):
    // all of its client area, also where a small screen scrolls it.
    const QImage shown = f->clientArea()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QTRY_VERIFY_WITH_TIMEOUT(job.settled() || error.seen(), 60000);
    QVERIFY2(!error.seen(), qPrintable(error.text()));
    if (!job.failure.isEmpty()) QFAIL(job.report().constData());
    QVERIFY2(jobs(CUPS_WHICHJOBS_ACTIVE).isEmpty(), "another job is still on the queue");
    QVERIFY2(QFile::exists(output), "the job finished without writing a PDF");
    QCOMPARE(f->windowTitle(), caption);

    // The spooler knows the job by a plain name.
    QFile log(qEnvironmentVariable("OHM_TEST_PRINTER_PAGE_LOG"));
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QStringList logged = lines(QString::fromUtf8(log.readAll()));
    QVERIFY(!logged.isEmpty());
    QVERIFY2(logged.last().endsWith(QStringLiteral(" ohmlab Form%1").arg(number)), qPrintable(logged.last()));

    // One page of the queue's paper.
    const QString info = tool(QStringLiteral("pdfinfo"), {output});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
    QVERIFY2(info.contains(QStringLiteral("Page size:       %1 x %2 pts")
                               .arg(qRound(paper.size.width()))
                               .arg(qRound(paper.size.height()))),
             qPrintable(info));

    // Texts are text.
    const QString text = tool(QStringLiteral("pdftotext"), {output, QStringLiteral("-")});
    for (const QString& needle :
         {QStringLiteral("Найти:"), QStringLiteral("Дано:"), QStringLiteral("Решение"),
          QStringLiteral("Решить"), QStringLiteral("Печать"), ohmtest::text(number, "Label10"),
          ohmtest::text(number, "Label11")})
        QVERIFY2(text.contains(needle), qPrintable(needle + QStringLiteral(" is not in: ") + text));

    // The only bitmaps are the style's frames of buttons and selectors: the
    // pictures are vectors.
    QList<QSize> frames;
    for (QWidget* w : f->findChildren<QWidget*>())
        if (qobject_cast<QPushButton*>(w) || qobject_cast<QComboBox*>(w)) frames << w->size();
    for (const QString& line : lines(tool(QStringLiteral("pdfimages"), {"-list", output})).mid(2)) {
        const QStringList cells = line.split(u' ', Qt::SkipEmptyParts);
        QVERIFY(cells.size() > 4);
        if (cells[2] != QStringLiteral("image")) continue;
        QVERIFY2(frames.contains(QSize(cells[3].toInt(), cells[4].toInt())), qPrintable(line));
    }

    // Placed at the printable area's corner at its 96-dpi size, or scaled
    // down to fit that area.
    const double toPixels = 96.0 / 72;
    const QRectF area(paper.printable.topLeft() * toPixels, paper.printable.size() * toPixels);
    const double fit = std::min({1.0, area.width() / shown.width(), area.height() / shown.height()});
    const QImage page = render(output, 96);
    const QRect inkShown = inkBox(shown), inkPrinted = inkBox(page);
    const double scale = double(inkPrinted.width()) / inkShown.width();
    QVERIFY2(std::abs(scale / fit - 1) < 0.01,
             qPrintable(QStringLiteral("scale %1, not %2").arg(scale).arg(fit)));
    QVERIFY(std::abs(inkPrinted.height() / (inkShown.height() * fit) - 1) < 0.01);
    QVERIFY(std::abs(inkPrinted.left() - (area.left() + inkShown.left() * fit)) <= 2);
    QVERIFY(std::abs(inkPrinted.top() - (area.top() + inkShown.top() * fit)) <= 2);

    // At 96 dpi the page shows the window.
    const QRect placed(area.topLeft().toPoint(), (QSizeF(shown.size()) * fit).toSize());
    const QImage expected =
        fit < 1 ? shown.scaled(placed.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation) : shown;
    const Difference d = difference(page.copy(placed), expected);
    QVERIFY2(d.mean < 6 && d.largeShare < 0.03,
             qPrintable(QStringLiteral("mean difference %1, %2 % of the pixels far apart")
                            .arg(d.mean)
                            .arg(100 * d.largeShare)));

    // At 300 dpi the results' glyphs have sharp edges, unlike the window's
    // bitmap blown up to that size.
    const QRect labels =
        control<QLabel>(number, "Label10")->geometry() | control<QLabel>(number, "Label11")->geometry();
    const double to300 = 300.0 / 96;
    const QRect crop = QRectF((area.topLeft() + QPointF(labels.topLeft()) * fit) * to300,
                              QSizeF(labels.size()) * fit * to300)
                           .toRect();
    const double sharp = greyShare(render(output, 300, crop));
    const double blown =
        greyShare(shown.copy(labels).scaled(crop.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    QVERIFY2(sharp < 0.6 * blown,
             qPrintable(QStringLiteral("grey share %1, bitmap %2").arg(sharp).arg(blown)));

    qInfo(
        "Form%d on %s: scale %.4f (fit %.4f), at 96 dpi mean difference %.2f and %.2f %% of pixels far "
        "apart; at 300 dpi grey share around glyphs %.3f (bitmap %.3f)",
        number, qPrintable(paper.name), scale, fit, d.mean, 100 * d.largeShare, sharp, blown);
}

void PrintingTest::noDefaultPrinter() {
    QVERIFY2(QPrinterInfo::defaultPrinter().isNull(), "a default printer is set: run with none in reach");
    ui::setTitle(QStringLiteral("Обобщеный Закон Ома"));
    ui::Form* f = form(8);
    f->showForm();
    f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f));
    ui::testing::ModalCatcher error;
    click(control<QPushButton>(8, "Button2"));
    QTRY_VERIFY(error.seen());
    QCOMPARE(error.icon(), QMessageBox::Critical);
    QCOMPARE(error.text(), QStringLiteral("There is no default printer currently selected."));
    QCOMPARE(error.title(), QStringLiteral("Обобщеный Закон Ома"));
    QVERIFY(f->isVisible());
    QTRY_VERIFY(ui::printing_seam::idle());
    QCOMPARE(error.count(), 1);
}

// A press while the page before is still on its way prints a page of its
// own, after that one.
void PrintingTest::twoPressesPrintTwoPages() {
    QVERIFY2(scheduler() > 0, "no test printer: run this through with-test-printer.sh (ctest does)");
    ui::Form* f = activate(9);
    QVERIFY(f);
    JobWatch first(lastJob());
    ui::testing::ModalCatcher error;
    click(control<QPushButton>(9, "Button2"));
    click(control<QPushButton>(9, "Button2"));
    QVERIFY(!ui::printing_seam::idle());
    QTRY_VERIFY_WITH_TIMEOUT(first.settled() || error.seen(), 60000);
    if (!first.failure.isEmpty()) QFAIL(first.report().constData());
    JobWatch second(first.id);
    QTRY_VERIFY_WITH_TIMEOUT(second.settled() || error.seen(), 60000);
    QVERIFY2(!error.seen(), qPrintable(error.text()));
    if (!second.failure.isEmpty()) QFAIL(second.report().constData());
    QTRY_VERIFY(ui::printing_seam::idle());
    QCOMPARE(lastJob(), second.id);

    QFile log(qEnvironmentVariable("OHM_TEST_PRINTER_PAGE_LOG"));
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QStringList logged = lines(QString::fromUtf8(log.readAll()));
    QVERIFY(logged.size() >= 2);
    QCOMPARE(logged.mid(logged.size() - 2),
             QStringList({QStringLiteral("%1 ohmlab Form9").arg(first.id),
                          QStringLiteral("%1 ohmlab Form9").arg(second.id)}));
}

// The scheduler dies while the page is being handed to it: the error box
// says the page did not go out, and the form stays as it was.
void PrintingTest::lostPage() {
    QVERIFY2(scheduler() > 0, "no test printer: run this through with-test-printer.sh (ctest does)");
    ui::Form* f = activate(9);
    QVERIFY(f);
    typeGivens(9, {"10", "1", "5", "1", "4"});
    const QStringList before = stateOf(9);

    // Stopped when the page is drawn, the scheduler takes the connection but
    // reads nothing; killed then, it drops what it was given.
    static std::atomic<bool> handingOver;  // the hook may outlive a failed test
    handingOver = false;
    ui::printing_seam::setHook([](Stage stage) {
        if (stage != Stage::HandOver) return;
        ::kill(scheduler(), SIGSTOP);
        handingOver = true;
    });
    ui::testing::ModalCatcher error;
    click(control<QPushButton>(9, "Button2"));
    QTRY_VERIFY(handingOver);
    ::kill(scheduler(), SIGKILL);

    QTRY_VERIFY_WITH_TIMEOUT(error.seen(), 15000);
    QCOMPARE(error.text(), inLanguage(kNotHandedOver, kNotHandedOverEnglish));
    QCOMPARE(error.icon(), QMessageBox::Critical);
    QCOMPARE(error.title(), ui::title());
    QTRY_VERIFY(ui::printing_seam::idle());
    QCOMPARE(error.count(), 1);
    QCOMPARE(stateOf(9), before);
    QVERIFY(f->isVisible());
}

// A stopped scheduler answers nothing: the window goes on taking input while
// the page waits, and at the time limit the error box says the printer did
// not answer. A second press waiting behind the first gets the same box, and
// neither page reaches the scheduler when it comes back.
void PrintingTest::printerDoesNotAnswer() {
    QVERIFY2(scheduler() > 0, "no test printer: run this through with-test-printer.sh (ctest does)");
    ui::printing_seam::setTimeLimit(std::chrono::seconds(6));
    ui::Form* f = activate(9);
    QVERIFY(f);
    typeGivens(9, {"10", "1", "5", "1", "4"});
    const int jobsBefore = lastJob();
    QVERIFY(::kill(scheduler(), SIGSTOP) == 0);

    ui::testing::ModalCatcher error;
    click(control<QPushButton>(9, "Button2"));
    QVERIFY(!ui::printing_seam::idle());
    typeInto(edit(9, 5), QStringLiteral("7"));
    QCOMPARE(edit(9, 5)->text(), QStringLiteral("7"));
    click(control<QPushButton>(9, "Button2"));
    // Typed and pressed again while the first page still waited.
    QVERIFY(!ui::printing_seam::idle());
    QVERIFY(!error.seen());
    const QStringList before = stateOf(9);

    QTRY_VERIFY_WITH_TIMEOUT(error.seen(), 30000);
    QCOMPARE(error.text(), inLanguage(kNoAnswer, kNoAnswerEnglish));
    QCOMPARE(error.icon(), QMessageBox::Critical);
    QCOMPARE(error.title(), ui::title());
    QTRY_VERIFY(ui::printing_seam::idle());
    QCOMPARE(error.count(), 1);
    QCOMPARE(stateOf(9), before);

    QVERIFY(::kill(scheduler(), SIGCONT) == 0);
    QCOMPARE(lastJob(), jobsBefore);
}

// A paused queue (cupsdisable: "disabled" to lpstat) takes the page and keeps
// it: a box without an icon says so, the form stays as it was, and the page
// prints once the queue is resumed.
void PrintingTest::pausedQueue() {
    QVERIFY2(scheduler() > 0, "no test printer: run this through with-test-printer.sh (ctest does)");
    ui::Form* f = activate(9);
    QVERIFY(f);
    typeGivens(9, {"10", "1", "5", "1", "4"});
    const QStringList before = stateOf(9);
    QVERIFY(!tool(QStringLiteral("cupsdisable"), {QStringLiteral("PDF")}).startsWith(u'<'));
    struct Resume {
        ~Resume() { tool(QStringLiteral("cupsenable"), {QStringLiteral("PDF")}); }
    } resume;
    const int jobsBefore = lastJob();

    ui::testing::ModalCatcher box;
    click(control<QPushButton>(9, "Button2"));
    QTRY_VERIFY_WITH_TIMEOUT(box.seen(), 30000);
    QCOMPARE(box.text(), inLanguage(kPaused, kPausedEnglish));
    QCOMPARE(box.icon(), QMessageBox::NoIcon);
    QCOMPARE(box.title(), ui::title());
    QTRY_VERIFY(ui::printing_seam::idle());
    QCOMPARE(box.count(), 1);
    QCOMPARE(stateOf(9), before);

    // Taken, waiting, and printed once the queue goes on.
    QCOMPARE(lastJob(), jobsBefore + 1);
    const auto state = [&] {
        for (const cups_job_t& job : jobs())
            if (job.id == jobsBefore + 1) return job.state;
        return ipp_jstate_t(0);
    };
    QCOMPARE(state(), IPP_JSTATE_PENDING);
    QVERIFY(!tool(QStringLiteral("cupsenable"), {QStringLiteral("PDF")}).startsWith(u'<'));
    JobWatch watch(jobsBefore);
    QTRY_VERIFY_WITH_TIMEOUT(watch.settled(), 60000);
    if (!watch.failure.isEmpty()) QFAIL(watch.report().constData());
}

void PrintingTest::closesWhileAPageHangs_data() {
    QTest::addColumn<QString>("stage");
    QTest::newRow("scheduler stopped before the press") << "press";
    QTest::newRow("stopped while the printer is looked up") << "answered";
    QTest::newRow("stopped while the page is handed over") << "handover";
}

// The program is closed while its page hangs at the scheduler: it ends, by
// itself and normally, and leaves no drawn page behind. The program runs in
// a process of its own (below, main), as a student starts it.
void PrintingTest::closesWhileAPageHangs() {
    QFETCH(QString, stage);
    QVERIFY2(scheduler() > 0, "no test printer: run this through with-test-printer.sh (ctest does)");
    QTemporaryDir temp;
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TMPDIR"), temp.path());
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--close-while-printing"), stage});
    const bool ended = program.waitForFinished(60000);
    if (!ended) program.kill();
    ::kill(scheduler(), SIGCONT);
    QVERIFY2(ended, "the program did not end");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(program.readAllStandardOutput()).trimmed(),
             QStringLiteral("closing with a page on its way"));
    // Qt keeps its runtime folder there too.
    QCOMPARE(QDir(temp.path()).entryList({QStringLiteral("ohmlab-*")}, QDir::AllEntries | QDir::Hidden),
             QStringList());
}

// The program as a student runs it, for closesWhileAPageHangs: «Печать» in
// Form9, the scheduler stopped at the stage given, then the main window
// closed. Prints one line when it closes.
int closeWhilePrinting(int argc, char** argv) {
    static const QByteArray stage = argv[2];
    static std::atomic<bool> stopped{false};  // the printing thread may outlive main
    static const auto stop = [] {
        ::kill(scheduler(), SIGSTOP);
        stopped = true;
    };
    ui::testing::takeLanguage(argc, argv);
    ui::Application app(argc, argv);
    ui::printing_seam::setHook([](Stage at) {
        if ((stage == "answered" && at == Stage::Answered) || (stage == "handover" && at == Stage::HandOver)) stop();
    });
    return app.run([&] {
        ohm::app::createWindows(app);
        QTimer::singleShot(0, &app, [&] {
            if (!activate(9)) return void(form(1)->close());
            if (stage == "press") stop();
            click(control<QPushButton>(9, "Button2"));
            auto* poll = new QTimer(&app);
            QObject::connect(poll, &QTimer::timeout, &app, [&, poll] {
                if (!stopped) return;
                poll->stop();
                std::puts("closing with a page on its way");
                std::fflush(stdout);
                form(1)->close();
            });
            poll->start(10);
        });
    });
}

int main(int argc, char** argv) {
    if (argc == 3 && qstrcmp(argv[1], "--close-while-printing") == 0) return closeWhilePrinting(argc, argv);
    return runWithForms<PrintingTest>(argc, argv);
}

#include "tst_printing.moc"
