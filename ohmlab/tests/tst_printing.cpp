// «Печать» for real, on a private CUPS scheduler whose default queue writes
// PDF files (ctest starts it through with-test-printer.sh, with A4 or Letter
// paper). The PDF is read back with poppler's tools and held against the
// window as it was when it printed. Run with the argument noDefaultPrinter
// where no default printer is set, for the error box.

#include <QFile>
#include <QImage>
#include <QLocale>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "Fixture.h"
#include "ui/title.h"

using namespace ohmtest;

namespace {

QString tool(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>")
            .arg(program, QString::fromLocal8Bit(p.readAllStandardError()));
    return QString::fromUtf8(p.readAllStandardOutput());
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

// Bounding box of everything darker than light grey.
QRect inkBox(const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 200) box |= QRect(x, y, 1, 1);
    return box;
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

int completedJobs() { return lines(tool(QStringLiteral("lpstat"), {"-W", "completed", "-o"})).size(); }

bool queueIdle() { return tool(QStringLiteral("lpstat"), {QStringLiteral("-o")}).trimmed().isEmpty(); }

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
    void printsTheWindowAsShown_data();
    void printsTheWindowAsShown();
    void noDefaultPrinter();
};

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
    const int jobsBefore = completedJobs();
    QFile::remove(output);
    {
        ui::testing::ModalCatcher error;
        click(control<QPushButton>(number, "Button2"));
        QVERIFY2(!error.seen(), qPrintable(error.text()));
    }
    // The window as it was printed (the click left the focus on «Печать»):
    // all of its client area, also where a small screen scrolls it.
    const QImage shown = f->clientArea()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QTRY_VERIFY_WITH_TIMEOUT(queueIdle() && completedJobs() > jobsBefore, 60000);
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
    QVERIFY(error.seen());
    QCOMPARE(error.icon(), QMessageBox::Critical);
    QCOMPARE(error.text(), QStringLiteral("There is no default printer currently selected."));
    QCOMPARE(error.title(), QStringLiteral("Обобщеный Закон Ома"));
    QVERIFY(f->isVisible());
}

int main(int argc, char** argv) { return runWithForms<PrintingTest>(argc, argv); }

#include "tst_printing.moc"
