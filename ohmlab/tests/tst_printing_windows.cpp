// «Печать» on Windows, through Qt's GDI print engine and the Windows
// spooler, run under wine: wine's spooler hands its jobs to the private CUPS
// scheduler that with-test-printer.sh starts (CUPS_SERVER), whose queue
// writes PDF files. The page is read back with poppler's tools; the
// scheduler is stopped or killed to see what the window says when the page
// does not go out. (Linux's own suite, tst_printing.cpp, follows the page
// into CUPS itself.)

#include <QDir>
#include <QImage>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>

#include "Fixture.h"
#include "Printed.h"
#include "ui/printing.h"
#include "ui/process.h"
#include "ui/title.h"

using namespace ohmtest;
using ui::printing_seam::Stage;
using ui::testing::Signal;

namespace {

const QString kCheck = QStringLiteral(" Проверьте, что принтер и служба печати включены.");

qint64 scheduler() { return qEnvironmentVariableIntValue("OHM_TEST_PRINTER_PID"); }

// The scheduler's page log: "JOB-ID JOB-NAME" a page.
QStringList pagesLogged() {
    QFile log(qEnvironmentVariable("OHM_TEST_PRINTER_PAGE_LOG"));
    if (!log.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(log.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

}  // namespace

class PrintingWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void printsTheWindowAsShown();
    void noDefaultPrinter();
    void lostPage();
    void printerDoesNotAnswer();
    void cleanup();
};

void PrintingWindowsTest::cleanup() {
    if (scheduler() > 0) ui::testing::signalProcess(scheduler(), Signal::Continue);
    ui::testing::ModalCatcher late;
    QTRY_VERIFY_WITH_TIMEOUT(ui::printing_seam::idle(), 30000);
    ui::printing_seam::setHook({});
    ui::printing_seam::setTimeLimit(std::chrono::seconds(20));
}

// One page on the default printer, named for the spooler, its texts as
// text, the window at its 96-dpi size at the printable area's corner.
void PrintingWindowsTest::printsTheWindowAsShown() {
    const QString output = qEnvironmentVariable("OHM_TEST_PRINTER_OUTPUT");
    QVERIFY2(!output.isEmpty(), "no test printer: run this through with-test-printer.sh (ctest does)");
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    QCOMPARE(printer.printerName(), QStringLiteral("PDF"));  // the scheduler's queue, as wine's spooler shows it
    const QRectF area = QPrinter(printer, QPrinter::HighResolution).pageLayout().paintRectPoints();

    const int number = 9;
    ui::Form* f = activate(number);
    QVERIFY(f);
    typeGivens(number, {"10", "1", "5", "1", "4"});
    {
        ui::testing::ModalCatcher verdict;
        click(control<QPushButton>(number, "Button1"));
        QTRY_VERIFY(verdict.seen());
    }
    const QStringList before = stateOf(number);
    const qsizetype logged = pagesLogged().size();
    QFile::remove(output);
    ui::testing::ModalCatcher error;
    click(control<QPushButton>(number, "Button2"));
    const QImage shown = f->clientArea()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QTRY_VERIFY_WITH_TIMEOUT(pagesLogged().size() > logged || error.seen(), 60000);
    QVERIFY2(!error.seen(), qPrintable(error.text()));
    QCOMPARE(stateOf(number), before);
    QVERIFY2(pagesLogged().last().endsWith(QStringLiteral(" ohmlab Form9")), qPrintable(pagesLogged().last()));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(output), 30000);

    const QString info = tool(QStringLiteral("pdfinfo"), {output});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
    // (Wine's PostScript driver puts a face of its own in place of MS Sans
    // Serif, the boxes' and buttons' font, and Qt then draws those as
    // outlines; the other texts stay text.)
    // Its WinAnsi fonts also carry the minus sign as 0xAD, which reads back
    // as a soft hyphen.
    const QString words =
        tool(QStringLiteral("pdftotext"), {output, QStringLiteral("-")}).replace(QChar(0xAD), u'-');
    for (const QString& needle : {QStringLiteral("Найти:"), QStringLiteral("Дано:"), QStringLiteral("Решение"),
                                  text(number, "Label10"), text(number, "Label11")})
        QVERIFY2(words.contains(needle), qPrintable(needle + QStringLiteral(" is not in: ") + words));

    // Placed at the printable area's corner at its 96-dpi size (this window
    // fits the paper), give or take the driver's rounding.
    QTemporaryDir dir;
    tool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"),
                                      QStringLiteral("-singlefile"), output, dir.filePath(QStringLiteral("page"))});
    const QImage page = QImage(dir.filePath(QStringLiteral("page.png"))).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!page.isNull());
    const QRect inkShown = inkBox(shown), inkPrinted = inkBox(page);
    const double toPixels = 96.0 / 72;
    const double scale = double(inkPrinted.width()) / inkShown.width();
    QVERIFY2(std::abs(scale - 1) < 0.01, qPrintable(QStringLiteral("scale %1").arg(scale)));
    QVERIFY2(std::abs(double(inkPrinted.height()) / inkShown.height() - 1) < 0.01,
             qPrintable(QStringLiteral("%1 / %2").arg(inkPrinted.height()).arg(inkShown.height())));
    const QPointF corner = area.topLeft() * toPixels;
    QVERIFY2(std::abs(inkPrinted.left() - (corner.x() + inkShown.left())) <= 2 &&
                 std::abs(inkPrinted.top() - (corner.y() + inkShown.top())) <= 2,
             qPrintable(QStringLiteral("ink at %1,%2; the window's at %3,%4 from the corner %5,%6")
                            .arg(inkPrinted.left())
                            .arg(inkPrinted.top())
                            .arg(inkShown.left())
                            .arg(inkShown.top())
                            .arg(corner.x())
                            .arg(corner.y())));
    qInfo("Form9 on %s: scale %.4f, ink at %d,%d (corner %.1f,%.1f)", qPrintable(printer.printerName()), scale,
          inkPrinted.left(), inkPrinted.top(), corner.x(), corner.y());
}

// A scheduler without any queue: wine's spooler knows no printer.
void PrintingWindowsTest::noDefaultPrinter() {
    QVERIFY2(QPrinterInfo::defaultPrinter().isNull(), "a default printer is set: run with none in reach");
    ui::setTitle(QStringLiteral("Обобщеный Закон Ома"));
    QVERIFY(activate(8));
    ui::testing::ModalCatcher error;
    click(control<QPushButton>(8, "Button2"));
    QTRY_VERIFY(error.seen());
    QCOMPARE(error.icon(), QMessageBox::Critical);
    QCOMPARE(error.text(), QStringLiteral("There is no default printer currently selected."));
    QCOMPARE(error.title(), QStringLiteral("Обобщеный Закон Ома"));
    QTRY_VERIFY(ui::printing_seam::idle());
    QCOMPARE(error.count(), 1);
}

// The scheduler is gone when the page goes to the spooler (EndDoc): wine's
// spooler cannot hand it on and says so, which Qt's engine only warns about;
// the box says it. (A scheduler that dies after it took the connection is
// no concern of the program's on Windows: the spooler has the page then, and
// wine's says it was taken.)
void PrintingWindowsTest::lostPage() {
    QVERIFY2(scheduler() > 0, "no test printer: run this through with-test-printer.sh (ctest does)");
    QVERIFY(activate(9));
    typeGivens(9, {"10", "1", "5", "1", "4"});
    const QStringList before = stateOf(9);
    const qsizetype logged = pagesLogged().size();
    static std::atomic<bool> handingOver;  // the hook may outlive a failed test
    handingOver = false;
    ui::printing_seam::setHook([](Stage stage) {
        if (stage != Stage::HandOver) return;
        ui::testing::signalProcess(scheduler(), Signal::Kill);
        for (int i = 0; i < 500 && ui::testing::signalProcess(scheduler(), Signal::Exists); ++i) QThread::msleep(10);
        handingOver = true;
    });
    ui::testing::ModalCatcher error;
    click(control<QPushButton>(9, "Button2"));
    QTRY_VERIFY_WITH_TIMEOUT(error.seen(), 30000);
    QVERIFY(handingOver);
    QVERIFY(!ui::testing::signalProcess(scheduler(), Signal::Exists));
    QCOMPARE(error.text(), QStringLiteral("Не удалось передать страницу на печать.") + kCheck);
    QCOMPARE(error.icon(), QMessageBox::Critical);
    QTRY_VERIFY(ui::printing_seam::idle());
    QCOMPARE(error.count(), 1);
    QCOMPARE(stateOf(9), before);
    QCOMPARE(pagesLogged().size(), logged);
}

// A stopped scheduler answers nothing: the window goes on taking input, and
// at the time limit the box says the printer did not answer.
void PrintingWindowsTest::printerDoesNotAnswer() {
    QVERIFY2(scheduler() > 0, "no test printer: run this through with-test-printer.sh (ctest does)");
    ui::printing_seam::setTimeLimit(std::chrono::seconds(6));
    QVERIFY(activate(9));
    typeGivens(9, {"10", "1", "5", "1", "4"});
    const qsizetype logged = pagesLogged().size();
    QVERIFY(ui::testing::signalProcess(scheduler(), Signal::Stop));
    ui::testing::ModalCatcher error;
    click(control<QPushButton>(9, "Button2"));
    typeInto(edit(9, 5), QStringLiteral("7"));
    QCOMPARE(edit(9, 5)->text(), QStringLiteral("7"));
    QVERIFY(!error.seen());
    QTRY_VERIFY_WITH_TIMEOUT(error.seen(), 30000);
    QCOMPARE(error.text(), QStringLiteral("Принтер не ответил, страница не напечатана.") + kCheck);
    QVERIFY(ui::testing::signalProcess(scheduler(), Signal::Continue));
    QTRY_VERIFY_WITH_TIMEOUT(ui::printing_seam::idle(), 60000);
    QCOMPARE(error.count(), 1);
    QCOMPARE(pagesLogged().size(), logged);
}

int main(int argc, char** argv) { return runWithForms<PrintingWindowsTest>(argc, argv); }

#include "tst_printing_windows.moc"
