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
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * a.width() * a.height());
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
    void printsTheWindowAsShown();
    void noDefaultPrinter();
};

void PrintingTest::printsTheWindowAsShown() {
    if (QPrinterInfo::defaultPrinter().isNull()) QSKIP("needs the CUPS PDF printer as default (the test command sets it up)");
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    form(3)->showForm();
    for (auto [edit, value] : {std::pair{"Edit1", "10"}, {"Edit2", "1"}, {"Edit3", "5"}, {"Edit4", "1"}})
        control<QLineEdit>(3, edit)->setText(QString::fromLatin1(value));
    {
        ui::testing::ModalCatcher verdict;
        click(control<QPushButton>(3, "Button1"));
        QTRY_VERIFY(verdict.seen());
    }
    const QImage onScreen = form(3)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QStringList before = pdfs();

    ui::testing::ModalCatcher error;
    click(control<QPushButton>(3, "Button2"));
    QVERIFY2(!error.seen(), qPrintable(error.text()));
    QString produced;
    QTRY_VERIFY_WITH_TIMEOUT((produced = [&] {
                                 for (const QString& f : pdfs())
                                     if (!before.contains(f)) return f;
                                 return QString();
                             }())
                                 .size() > 0,
                             60000);
    const QString path = pdfFolder().filePath(produced);
    QTRY_VERIFY_WITH_TIMEOUT(run(QStringLiteral("pdfinfo"), {path}).contains(QStringLiteral("Pages:")), 20000);
    QVERIFY(run(QStringLiteral("pdfinfo"), {path}).contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));

    QTemporaryDir dir;
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"),
                                     QStringLiteral("-singlefile"), path, dir.filePath(QStringLiteral("page"))});
    const QImage page = QImage(dir.filePath(QStringLiteral("page.png"))).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!page.isNull());

    // The picture starts at the printable area's corner, at its 96-dpi size.
    QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    const QPoint corner = printer.pageLayout().paintRectPixels(96).topLeft();
    QVERIFY(page.width() >= corner.x() + onScreen.width() && page.height() >= corner.y() + onScreen.height());
    const QImage printed = page.copy(QRect(corner, onScreen.size()));
    QVERIFY2(difference(printed, onScreen) < 6.0, "the page shows the window");
    // And nothing of it spills past that size.
    const QImage right = page.copy(QRect(corner.x() + onScreen.width() + 2, corner.y(), 40, onScreen.height()));
    QCOMPARE(right.convertToFormat(QImage::Format_Mono).pixelColor(0, 0), QColor(Qt::white));
    QFile::remove(path);
}

void PrintingTest::noDefaultPrinter() {
    if (!QPrinterInfo::defaultPrinter().isNull()) QSKIP("a default printer is set; run with CUPS out of reach");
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
