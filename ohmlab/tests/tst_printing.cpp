// «Печать» on the machine's real default printer: a CUPS PDF queue set up by
// the test command. The produced PDF is rendered at 96 dpi and compared with
// the window as it was on the screen. Run with the argument noDefaultPrinter
// (and CUPS out of reach) for the case without a printer.

#include <pwd.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLocale>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "Fixture.h"

using namespace ohmtest;

namespace {

// cups-pdf writes into the job owner's home, whatever $HOME says.
QDir pdfFolder() { return QDir(QString::fromLocal8Bit(getpwuid(getuid())->pw_dir) + QStringLiteral("/PDF")); }

QStringList pdfs() { return pdfFolder().entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Time); }

// Mean absolute difference per channel, 0..255.
double difference(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum +=
                std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * a.width() * a.height());
}

bool blank(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 250) return false;
    return true;
}

QString run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

}  // namespace

class PrintingTest : public QObject {
    Q_OBJECT
private slots:
    void printsTheWindowAsShown_data();
    void printsTheWindowAsShown();
    void noDefaultPrinter();
};

void PrintingTest::printsTheWindowAsShown_data() {
    QTest::addColumn<int>("form");
    QTest::newRow("sources only, with overlay labels") << 3;
    QTest::newRow("one resistor, current beside the heading") << 9;
    QTest::newRow("two resistors, widest window") << 17;
}

void PrintingTest::printsTheWindowAsShown() {
    QFETCH(int, form);
    if (QPrinterInfo::defaultPrinter().isNull())
        QSKIP("needs the CUPS PDF printer as default (the test command sets it up)");
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    ohmtest::form(form)->showForm();
    const char* values[] = {"10", "1", "5", "1", "4", "4"};
    for (int row = 1; row <= rowsOf(form); ++row)
        control<QLineEdit>(form, QByteArray("Edit" + QByteArray::number(row)).constData())
            ->setText(QString::fromLatin1(values[row - 1]));
    {
        ui::testing::ModalCatcher verdict;
        click(control<QPushButton>(form, "Button1"));
        QTRY_VERIFY(verdict.seen());
    }
    const QImage onScreen = ohmtest::form(form)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QStringList before = pdfs();

    ui::testing::ModalCatcher error;
    click(control<QPushButton>(form, "Button2"));
    QVERIFY2(!error.seen(), qPrintable(error.text()));
    QString produced;
    QTRY_VERIFY_WITH_TIMEOUT((produced =
                                  [&] {
                                      for (const QString& f : pdfs())
                                          if (!before.contains(f)) return f;
                                      return QString();
                                  }())
                                     .size() > 0,
                             60000);
    const QString path = pdfFolder().filePath(produced);
    QTRY_VERIFY_WITH_TIMEOUT(run(QStringLiteral("pdfinfo"), {path}).contains(QStringLiteral("Pages:")),
                             20000);
    QVERIFY(run(QStringLiteral("pdfinfo"), {path})
                .contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));

    QTemporaryDir dir;
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"), QStringLiteral("-singlefile"),
         path, dir.filePath(QStringLiteral("page"))});
    const QImage page =
        QImage(dir.filePath(QStringLiteral("page.png"))).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!page.isNull());

    // The picture starts at the printable area's corner, at its 96-dpi size,
    // or shrunk to the printable area when it is wider.
    QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    const QRect area = printer.pageLayout().paintRectPixels(96);
    const QSize expected = onScreen.width() <= area.width() && onScreen.height() <= area.height()
                               ? onScreen.size()
                               : onScreen.size().scaled(area.size(), Qt::KeepAspectRatio);
    QCOMPARE(form == 17, expected != onScreen.size());  // the one window wider than A4
    const QImage printed = page.copy(QRect(area.topLeft(), expected));
    const QImage shown = onScreen.scaled(expected, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QVERIFY2(difference(printed, shown) < 8.0, "the page shows the window");
    // Nothing of it spills past that size.
    const QRect pageRect = page.rect();
    QVERIFY(blank(
        page.copy(QRect(area.left() + expected.width() + 2, area.top(), 30, expected.height()) & pageRect)));
    QVERIFY(blank(
        page.copy(QRect(area.left(), area.top() + expected.height() + 2, expected.width(), 30) & pageRect)));
    QFile::remove(path);
}

void PrintingTest::noDefaultPrinter() {
    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("a default printer is set; run with CUPS out of reach");
    ui::Application::setTitle(QStringLiteral("Обобщеный Закон Ома"));
    form(8)->showForm();
    ui::testing::ModalCatcher error;
    click(control<QPushButton>(8, "Button2"));
    QVERIFY(error.seen());
    QCOMPARE(error.icon(), QMessageBox::Critical);
    QCOMPARE(error.text(), QStringLiteral("There is no default printer currently selected."));
    QCOMPARE(error.title(), QStringLiteral("Обобщеный Закон Ома"));
    QVERIFY(form(8)->isVisible());
}

int main(int argc, char** argv) { return runWithForms<PrintingTest>(argc, argv); }

#include "tst_printing.moc"
