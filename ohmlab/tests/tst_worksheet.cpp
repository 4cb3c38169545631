// Worksheets for a class: which codes a worksheet holds, its PDF read back
// with poppler's tools (pages, variants, givens, the key, no bitmaps, fonts
// embedded, the same text for the same options), the command line as a
// process, the dialog by keyboard, and printing through the private test
// scheduler (run with the argument printsThroughThePrinter under
// with-test-printer.sh, or noPrinter with none in reach).

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QCheckBox>
#include <QMenu>
#include <QMessageBox>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinterInfo>
#include <QProcess>
#include <QProgressBar>
#include <QRegularExpression>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QThread>
#include <set>

#include "Fixture.h"
#include "practice/Generator.h"
#include "solve/Circuits.h"
#include "solve/Worked.h"
#include "ui/printing.h"
#include "ui/process.h"
#include "ui/text_walk.h"
#include "ui/typeset.h"
#include "worksheet/Dialog.h"
#include "worksheet/Moodle.h"
#include "worksheet/Worksheet.h"

using namespace ohmtest;
using namespace ohm::worksheet;

namespace {

using ui::testing::Ran;

// Tools print in the user's language: read them in English.
Ran runTool(const QString& program, const QStringList& args, QProcessEnvironment extra = {}) {
    if (!extra.contains(QStringLiteral("LC_ALL"))) extra.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    return ui::testing::runProgram(program, args, extra);
}

int pageCount(const QString& pdf) {
    const Ran info = runTool(QStringLiteral("pdfinfo"), {pdf});
    return QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info.out).captured(1).toInt();
}

QString pageSize(const QString& pdf) {
    return QRegularExpression(QStringLiteral("Page size:\\s+(\\S+ x \\S+) pts"))
        .match(runTool(QStringLiteral("pdfinfo"), {pdf}).out)
        .captured(1);
}

// One page's text in the order it is drawn: block after block, the key's
// columns one after the other.
QString pageText(const QString& pdf, int page) {
    const QString n = QString::number(page);
    return runTool(QStringLiteral("pdftotext"), {"-raw", "-f", n, "-l", n, pdf, "-"}).out;
}

QString squeezed(QString s) { return s.remove(QRegularExpression(QStringLiteral("\\s"))); }

QString fromUtf8(const std::string& s) { return QString::fromStdString(s); }

// The givens as the sheet must print them, from the generator alone:
// "E1=184В", "r2=4,7кОм", … (spaces left out).
QStringList givensOf(const Code& code, const std::string& sep) {
    const ohm::Problem& p = ohm::problem(code.form);
    const auto rows =
        ohm::practice::entries(ohm::practice::generate(code.form, code.variant), ohm::interfaceNotation(sep));
    QStringList out;
    for (int row = 0; row < p.rowCount(); ++row)
        out << fromUtf8(ohm::letter(p.symbolOf(row)).plain) + u'=' + fromUtf8(rows[size_t(row)].typed) +
                   fromUtf8(rows[size_t(row)].unit);
    return out;
}

// The key's answer, from the form's own solve of the generated givens.
QString answerOf(const Code& code, const std::string& sep) {
    const ohm::Problem& p = ohm::problem(code.form);
    const ohm::Notation n = ohm::interfaceNotation(sep);
    const ohm::Outcome o =
        ohm::solve(p, ohm::practice::entries(ohm::practice::generate(code.form, code.variant), n), n);
    return QStringLiteral("Ответ:φ1−φ2=%1;I=%2").arg(fromUtf8(o.phiText), fromUtf8(o.currentText)) +
           (o.current > 0 ? QStringLiteral("Выбранноенаправлениетокасоответствуетистинному")
                          : QStringLiteral("Выбранноенаправлениетоканесоответствуетистинному"));
}

// The part of a page's squeezed text from a problem's heading to the next heading.
QString problemSection(const QString& text, int k, const Code& code) {
    const QString heading = QStringLiteral("Задача%1(код%2)").arg(k).arg(fromUtf8(code.text()));
    const qsizetype at = text.indexOf(heading);
    if (at < 0) return {};
    const qsizetype end = text.indexOf(QStringLiteral("Задача"), at + heading.size());
    return text.mid(at + heading.size(), end < 0 ? -1 : end - at - heading.size());
}

QString ohmlab() { return QStringLiteral(OHMLAB_PROGRAM); }

WorksheetDialog* openDialog() { return qobject_cast<WorksheetDialog*>(shownWindow("WorksheetDialog")); }

// The dialog's remembered options (QSettings), in the fresh settings folder
// of this run (runWithForms).
QSettings dialogSettings() { return QSettings(QStringLiteral("ohmlab"), QStringLiteral("ohmlab")); }

// Shift+F10 on Form1, then the menu's entry by Return, as the dialog's
// options were left (forget: as they are before anything is remembered).
WorksheetDialog* openByKeyboard(bool forget = true) {
    if (forget) dialogSettings().remove(QStringLiteral("worksheet"));
    return qobject_cast<WorksheetDialog*>(openFromMenu(1, "WorksheetAction", "WorksheetDialog"));
}

// Presses `button` of the dialog by the keyboard and types `file` into the
// file dialog it opens (saying yes where it asks to replace a file); true
// once the file dialog is gone.
bool pressAndName(WorksheetDialog* d, const char* button, const QString& file) {
    if (!ui::testing::tabTo(d->findChild<QWidget*>(QLatin1String(button)))) return false;
    // The file dialog runs its own loop: typed into once it is up and active.
    bool typed = false;
    QTimer watch;
    watch.setInterval(20);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* replace = qobject_cast<QMessageBox*>(modal); replace && replace->isActiveWindow()) {
            QTest::mouseClick(replace->button(QMessageBox::Yes), Qt::LeftButton);
            return;
        }
        auto* files = qobject_cast<QFileDialog*>(modal);
        if (typed || !files || !files->isActiveWindow()) return;
        ui::testing::replaceText(files, file);
        typed = true;
        // Pressed after this call: a question to replace the file runs its
        // own loop, and this timer must be free to answer it.
        QTimer::singleShot(0, files, [files] { ui::testing::pressKey(files, Qt::Key_Return); });
    });
    watch.start();
    ui::testing::pressKey(d, Qt::Key_Space);
    return QTest::qWaitFor([&] { return typed && !QApplication::activeModalWidget(); });
}

}  // namespace

class WorksheetTest : public QObject {
    Q_OBJECT
private slots:
    void codes_data();
    void codes();
    void formLists_data();
    void formLists();
    void typesetsFractions();
    void typesetTextReadsBack();
    void pdfShowsTheSheets_data();
    void pdfShowsTheSheets();
    void commandLine_data();
    void commandLine();
    void inEnglish();
    void dialogByKeyboard();
    void dialogWorksOffTheWindowsThread();
    void dialogTicksCircuitsOnTheirPictures();
    void dialogRemembersItsOptions();
    void printsThroughThePrinter();
    void dialogPrints();
    void drawingIsNotTheLimit();
    void noPrinter();
};

void WorksheetTest::codes_data() {
    QTest::addColumn<QString>("forms");
    QTest::addColumn<int>("problems");
    QTest::addColumn<int>("variants");
    QTest::addColumn<int>("first");
    QTest::newRow("the header's example") << "3,8-15,17" << 10 << 4 << 1;
    QTest::newRow("one form, most problems and variants") << "17" << 30 << 40 << 1;
    QTest::newRow("two forms, later first variant") << "3-4" << 7 << 5 << 38;
    QTest::newRow("all sixteen") << "all" << 16 << 3 << 2;
}

// No code twice in a worksheet; neighbours differ in circuit (where the list
// has more than one form) and always in numbers; the same options, the same codes.
void WorksheetTest::codes() {
    QFETCH(QString, forms);
    QFETCH(int, problems);
    QFETCH(int, variants);
    QFETCH(int, first);
    Plan plan{parseForms(forms.toStdString(), nullptr), problems, variants, first};
    QVERIFY(!plan.forms.empty());
    std::set<std::pair<int, int>> seen;
    for (int v = first; v < first + variants; ++v) {
        for (int k = 1; k <= problems; ++k) {
            const Code c = codeOf(plan, v, k);
            QVERIFY2(seen.insert({c.form, c.variant}).second, qPrintable(fromUtf8(c.text())));
            QVERIFY(std::count(plan.forms.begin(), plan.forms.end(), c.form) == 1);
            QVERIFY(c.variant >= 1);
            QCOMPARE(codeOf(plan, v, k), c);
            if (v > first) {
                const Code before = codeOf(plan, v - 1, k);
                QVERIFY(before.variant != c.variant);
                if (plan.forms.size() > 1) QVERIFY(before.form != c.form);
            }
        }
    }
    if (forms == QLatin1String("3,8-15,17")) {
        QStringList one, two;
        for (int k = 1; k <= 10; ++k) {
            one << fromUtf8(codeOf(plan, 1, k).text());
            two << fromUtf8(codeOf(plan, 2, k).text());
        }
        QCOMPARE(one.join(u' '), QStringLiteral("3-1 8-2 9-3 10-4 11-5 12-6 13-7 14-8 15-9 17-10"));
        QCOMPARE(two.first(), QStringLiteral("8-11"));
        QCOMPARE(two.last(), QStringLiteral("3-20"));
    }
}

void WorksheetTest::formLists_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("forms");  // written back, or "!part" for the part found wrong
    QTest::newRow("the issue's list") << "3,8-15,17" << "3,8-15,17";
    QTest::newRow("all") << "all" << "3-6,8-15,17-20";
    QTest::newRow("a range over the menus' numbers") << "5-9" << "5-6,8-9";
    QTest::newRow("spaces, repeats, any order") << " 20 , 17-18,3 ,17" << "3,17-18,20";
    QTest::newRow("a menu's number") << "3,7" << "!7";
    QTest::newRow("a range from a menu") << "2-5" << "!2-5";
    QTest::newRow("a range backwards") << "20-17" << "!20-17";
    QTest::newRow("an empty part") << "3,,4" << "!";
    QTest::newRow("nothing") << "" << "!";
    QTest::newRow("words") << "три" << "!три";
    QTest::newRow("past the forms") << "21" << "!21";
}

void WorksheetTest::formLists() {
    QFETCH(QString, list);
    QFETCH(QString, forms);
    std::string error = "unset";
    const std::vector<int> parsed = parseForms(list.toStdString(), &error);
    if (forms.startsWith(u'!')) {
        QVERIFY(parsed.empty());
        QCOMPARE(fromUtf8(error), forms.mid(1));
    } else {
        QCOMPARE(fromUtf8(formsText(parsed)), forms);
    }
}

// A fraction's numerator stands above its bar, the denominator below; a
// letter's subscript is smaller and lower than the letter; text stays runs.
void WorksheetTest::typesetsFractions() {
    text::Worked w;
    const ohm::Problem& p = ohm::problem(8);
    w.equation(text::symbol("I", "I"), {text::formula(p.formulas.current, ohm::letters())});
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(100);
    const ui::TypesetWorked set(w, font, 5000);
    // I = ((φ1 − φ2) + E1) / (r01 + r1): numerator runs φ, 1, −, φ, 2, +, E, 1; denominator r, 01, +, r, 1.
    double numerator = 0, denominator = 0, letterE = 0, subscriptE = 0;
    int subscriptSize = 0;
    bool sawE = false;
    for (const auto& run : set.runs()) {
        if (run.text == QStringLiteral("φ")) numerator = run.baseline.y();
        if (run.text == QStringLiteral("r")) denominator = run.baseline.y();
        if (run.text == QStringLiteral("E")) {
            letterE = run.baseline.y();
            sawE = true;
            QVERIFY(run.font.italic());
        } else if (sawE && subscriptE == 0) {
            subscriptE = run.baseline.y();
            subscriptSize = run.font.pixelSize();
            QCOMPARE(run.text, QStringLiteral("1"));
        }
    }
    const double lhs = set.runs().front().baseline.y();
    QCOMPARE(set.runs().front().text, QStringLiteral("I"));
    QVERIFY2(numerator < lhs && lhs < denominator,
             qPrintable(QStringLiteral("%1 %2 %3").arg(numerator).arg(lhs).arg(denominator)));
    QVERIFY(subscriptE > letterE);
    QVERIFY(subscriptSize < 100);
    QVERIFY(set.height() > 200);  // two lines of text, one over the other
    // Too narrow for one line: each side on a line of its own, as in the window.
    w.equation(text::symbol("I", "I"), {text::formula(p.formulas.current, ohm::letters()),
                                        text::formula(p.formulas.current, ohm::letters())});
    const ui::TypesetWorked narrow(w, font, 1200);
    QVERIFY(narrow.width() <= 1200 + 1);

    // Words wrap at spaces, never between a formula and the comma after it.
    for (double width = 300; width < 1600; width += 5) {
        text::Worked line;
        line.line({text::words("стрелкой "), text::math(text::symbol("I", "I")), text::words(", с истинным?")});
        const ui::TypesetWorked set(line, font, width);
        double letter = -1, comma = -2;
        for (const auto& run : set.runs()) {
            if (run.text == QStringLiteral("I")) letter = run.baseline.y();
            if (run.text.startsWith(u',')) comma = run.baseline.y();
        }
        QVERIFY2(letter == comma, qPrintable(QStringLiteral("width %1: I on %2, the comma on %3")
                                                 .arg(width).arg(letter).arg(comma)));
        QVERIFY(set.height() > 0);
    }
}

// Set text drawn on a PDF reads back word for word, and stands where it was
// measured: the line's last word ends where the set says the line does. A
// letter the font lacks (✓) is still drawn, from another font.
void WorksheetTest::typesetTextReadsBack() {
    text::Worked w;
    w.line({text::words("Ток течёт от "), text::math(text::symbol("в", "b")), text::words(" к "),
            text::math(text::symbol("а", "a")), text::words(", против стрелки ✓ Wave AV")});
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(110);
    font.setHintingPreference(QFont::PreferNoHinting);
    const ui::TypesetWorked set(w, font, 100000);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("set.pdf"));
    {
        QPdfWriter writer(pdf);
        writer.setResolution(1200);
        writer.setPageMargins(QMarginsF(72, 72, 72, 72), QPageLayout::Point);
        QPainter painter(&writer);
        painter.scale(writer.logicalDpiX() / 72.0 / 10, writer.logicalDpiY() / 72.0 / 10);  // tenths of a point
        set.draw(painter, {0, 0});
    }
    const Ran text = runTool(QStringLiteral("pdftotext"), {"-raw", pdf, "-"});
    QCOMPARE(text.out.trimmed(), QStringLiteral("Ток течёт от в к а, против стрелки ✓ Wave AV"));
    const Ran boxes = runTool(QStringLiteral("pdftotext"), {"-bbox", pdf, "-"});
    const auto words = QRegularExpression(QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"[\\d.]+\" xMax=\"([\\d.]+)\""))
                           .globalMatch(boxes.out);
    double first = -1, last = -1;
    for (auto it = words; it.hasNext();) {
        const auto m = it.next();
        if (first < 0) first = m.captured(1).toDouble();
        last = m.captured(2).toDouble();
    }
    QCOMPARE(first, 72.0);
    QVERIFY2(qAbs(last - (72 + set.width() / 10)) < 0.3,
             qPrintable(QStringLiteral("the line ends at %1 pt, set for %2").arg(last).arg(72 + set.width() / 10)));
}

void WorksheetTest::pdfShowsTheSheets_data() {
    QTest::addColumn<QString>("forms");
    QTest::addColumn<int>("problems");
    QTest::addColumn<int>("variants");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("part");
    QTest::addColumn<bool>("letter");
    QTest::addColumn<QString>("separator");
    QTest::newRow("A4, key after, the issue's forms") << "3,8-15,17" << 10 << 3 << 5 << int(Part::Both) << false
                                                    << ",";
    QTest::newRow("Letter, one form, no key, point") << "17" << 4 << 2 << 1 << int(Part::Problems) << true << ".";
    QTest::newRow("the key alone, thirty problems") << "all" << 30 << 1 << 1 << int(Part::Key) << false << ",";
}

void WorksheetTest::pdfShowsTheSheets() {
    QFETCH(QString, forms);
    QFETCH(int, problems);
    QFETCH(int, variants);
    QFETCH(int, first);
    QFETCH(int, part);
    QFETCH(bool, letter);
    QFETCH(QString, separator);
    const Plan plan{parseForms(forms.toStdString(), nullptr), problems, variants, first};
    const std::string sep = separator.toStdString();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    const auto sheets = std::make_shared<const Sheets>(plan, sep);
    const QPageSize paper(letter ? QPageSize::Letter : QPageSize::A4);
    QString error;
    QVERIFY2(writePdf(sheets, Part(part), paper, pdf, &error), qPrintable(error));

    const int pages = pageCount(pdf);
    QVERIFY(pages > 0);
    QCOMPARE(pageSize(pdf), letter ? QStringLiteral("612 x 792") : QStringLiteral("595 x 842"));
    QStringList texts;
    for (int i = 1; i <= pages; ++i) texts << squeezed(pageText(pdf, i));

    // Each variant from a new page: every sheet page belongs to one variant,
    // in order, and its first page has the lines for name, class and date.
    int page = 0;
    if (Part(part) != Part::Key) {
        for (int v = first; v < first + variants; ++v) {
            const QString heading = QStringLiteral("Вариант%1").arg(v);
            QVERIFY2(page < pages && texts[page].startsWith(heading + QStringLiteral("Фамилия,имяКлассДата")),
                     qPrintable(QStringLiteral("page %1: %2").arg(page + 1).arg(texts.value(page).left(80))));
            int k = 1;
            while (k <= problems) {
                QVERIFY2(page < pages, qPrintable(QStringLiteral("variant %1 ends before problem %2").arg(v).arg(k)));
                QVERIFY2(texts[page].startsWith(heading) && texts[page].count(QStringLiteral("Вариант")) == 1,
                         qPrintable(texts[page].left(80)));
                const int before = k;
                // The problems on this page, with the givens the generator gives their codes.
                while (k <= problems) {
                    const Code code = codeOf(plan, v, k);
                    const QString section = problemSection(texts[page], k, code);
                    if (section.isEmpty()) break;
                    QString expected = QStringLiteral("Дано:") + givensOf(code, sep).join(QString()) +
                                       QStringLiteral("Найти:φ1−φ2,I.");
                    QVERIFY2(section.startsWith(expected),
                             qPrintable(QStringLiteral("%1\n%2").arg(section, expected)));
                    ++k;
                }
                QVERIFY2(k > before, qPrintable(QStringLiteral("page %1 holds no problem").arg(page + 1)));
                ++page;
            }
        }
    }
    // The key: for every variant and problem the results the form's solve writes and the verdict.
    if (Part(part) != Part::Problems) {
        QVERIFY(page < pages);
        const QString key = texts.mid(page).join(QString());
        QVERIFY(texts[page].startsWith(QStringLiteral("Ключ")));
        qsizetype at = 0;
        for (int v = first; v < first + variants; ++v) {
            at = key.indexOf(QStringLiteral("Ключкварианту%1").arg(v), at);
            QVERIFY2(at >= 0, qPrintable(QStringLiteral("no key to variant %1").arg(v)));
            for (int k = 1; k <= problems; ++k) {
                const Code code = codeOf(plan, v, k);
                const QString section = problemSection(key.mid(at), k, code);
                QVERIFY2(section.startsWith(answerOf(code, sep)),
                         qPrintable(QStringLiteral("%1\n%2").arg(section.left(200), answerOf(code, sep))));
                // The full solution follows: the givens, the formulas with numbers, the conclusion.
                QVERIFY2(section.contains(QStringLiteral("Дано:")) && section.contains(QStringLiteral("Решение")) &&
                             section.contains(QStringLiteral("Вывод:")),
                         qPrintable(QStringLiteral("%1 %2: %3").arg(v).arg(k).arg(section)));
            }
        }
    } else {
        QCOMPARE(page, pages);
    }

    // No bitmap at all: the circuits are vectors, the text is text.
    const QStringList images = runTool(QStringLiteral("pdfimages"), {"-list", pdf}).out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(images.size(), 2);  // the table's heading only
    // Every font is embedded.
    const QStringList fonts = runTool(QStringLiteral("pdffonts"), {pdf}).out.split(u'\n', Qt::SkipEmptyParts).mid(2);
    QVERIFY(!fonts.isEmpty());
    for (const QString& f : fonts)
        QVERIFY2(f.contains(QRegularExpression(QStringLiteral("\\s(CID TrueType|TrueType)\\s.*\\syes\\s"))),
                 qPrintable(f));

    // The same options write the same text.
    const QString again = dir.filePath(QStringLiteral("again.pdf"));
    QVERIFY(writePdf(std::make_shared<const Sheets>(plan, sep), Part(part), paper, again, &error));
    QCOMPARE(runTool(QStringLiteral("pdftotext"), {"-layout", again, "-"}).out.toUtf8(),
             runTool(QStringLiteral("pdftotext"), {"-layout", pdf, "-"}).out.toUtf8());
}

void WorksheetTest::commandLine_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");  // in stderr
    QTest::addColumn<int>("files");        // PDFs written
    const QStringList ok{"--worksheet", "--forms", "3,8-15,17", "--problems", "3", "--variants", "2", "--first", "1"};
    QTest::newRow("the issue's command") << (ok + QStringList{"--key", "--paper", "A4", "--output", "sheet.pdf"}) << 0
                                         << "" << 1;
    QTest::newRow("separate key, Letter, --name=value")
        << QStringList{"--worksheet", "--forms=17-20", "--problems=2", "--separate-key", "--paper=Letter",
                       "--output=sheet.pdf"}
        << 0 << "" << 2;
    QTest::newRow("unknown option") << (ok + QStringList{"--colour", "--output", "sheet.pdf"}) << 2
                                    << "Неизвестный параметр «--colour»." << 0;
    QTest::newRow("too many problems") << QStringList{"--worksheet", "--problems", "31", "--output", "sheet.pdf"} << 2
                                       << "--problems 31: нужно целое число от 1 до 30." << 0;
    QTest::newRow("no variants") << QStringList{"--worksheet", "--variants", "0", "--output", "sheet.pdf"} << 2
                                 << "--variants 0: нужно целое число от 1 до 40." << 0;
    QTest::newRow("not a number") << QStringList{"--worksheet", "--first", "x", "--output", "sheet.pdf"} << 2
                                  << "--first x: нужно целое число от 1 до 9999." << 0;
    QTest::newRow("a menu among the forms") << QStringList{"--worksheet", "--forms", "3,7", "--output", "sheet.pdf"}
                                            << 2 << "--forms 3,7: «7» — не форма" << 0;
    QTest::newRow("value missing") << QStringList{"--worksheet", "--output"} << 2 << "После «--output» нужно значение."
                                   << 0;
    QTest::newRow("paper unknown") << QStringList{"--worksheet", "--paper", "A3", "--output", "sheet.pdf"} << 2
                                   << "--paper A3: бумага printer, A4 или Letter." << 0;
    QTest::newRow("printer's paper for a file")
        << QStringList{"--worksheet", "--paper", "printer", "--output", "sheet.pdf"} << 2
        << "--paper printer: для файла (--output) бумага A4 или Letter." << 0;
    QTest::newRow("both keys") << QStringList{"--worksheet", "--key", "--separate-key", "--output", "sheet.pdf"} << 2
                               << "--key и --separate-key вместе" << 0;
    QTest::newRow("a folder that is not there")
        << QStringList{"--worksheet", "--output", "no/such/folder/sheet.pdf"} << 1
        << "Не удалось записать «no/such/folder/sheet.pdf»:" << 0;
}

// As a process without a display: the mode needs none.
void WorksheetTest::commandLine() {
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, message);
    QFETCH(int, files);
    QTemporaryDir dir;
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("LANG"), QStringLiteral("ru_RU.UTF-8"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("ru_RU.UTF-8"));
    QTemporaryDir runtime;  // as a desktop session has it: no word from Qt about it
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(dir.path());
    p.start(ohmlab(), args);
    QVERIFY(p.waitForFinished(60000));
    const QString err = QString::fromUtf8(p.readAllStandardError());
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QVERIFY2(p.exitCode() == status, qPrintable(QStringLiteral("status %1: %2").arg(p.exitCode()).arg(err)));
    if (!message.isEmpty()) {
        QVERIFY2(err.startsWith(QStringLiteral("ohmlab: ") + message), qPrintable(err));
        if (status == 2) QVERIFY(err.contains(QStringLiteral("Использование: ohmlab --worksheet")));
    }
    const QStringList written = QDir(dir.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
    QCOMPARE(written.size(), files);
    if (files == 2) QCOMPARE(written, QStringList({"sheet-key.pdf", "sheet.pdf"}));
    for (const QString& f : written) {
        const QString text = squeezed(runTool(QStringLiteral("pdftotext"), {dir.filePath(f), "-"}).out);
        QVERIFY(f.contains(QStringLiteral("key")) ? text.startsWith(QStringLiteral("Ключ"))
                                                  : text.startsWith(QStringLiteral("Вариант1")));
        // The locale's decimal comma.
        QVERIFY(text.contains(QRegularExpression(QStringLiteral("\\d,\\d"))));
    }
}

// --lang en: the same problems, every word of the sheet and its key in
// English, the decimal separator still the locale's.
void WorksheetTest::inEnglish() {
    QTemporaryDir dir;
    QProcessEnvironment env;
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("ru_RU.UTF-8"));
    env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("ru"));
    const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    const Ran run = runTool(ohmlab(), {"--lang", "en", "--worksheet", "--forms", "all", "--problems", "16",
                                       "--variants", "2", "--key", "--output", pdf},
                            env);
    QVERIFY2(run.status == 0, qPrintable(QStringLiteral("status %1: %2").arg(run.status).arg(run.err)));
    const QString text = runTool(QStringLiteral("pdftotext"), {pdf, "-"}).out;
    const QStringList cyrillic = ui::testing::cyrillicLines(text.split(u'\n'));
    QVERIFY2(cyrillic.isEmpty(), qPrintable(cyrillic.mid(0, 10).join(u'\n')));
    const QString squeezedText = squeezed(text);
    for (const char* words : {"Variant1", "Variant2", "Name", "Class", "Date", "Problem1(code", "Given:",
                              "Find:φ1−φ2,I.", "Keytovariant2", "Solution:"})
        QVERIFY2(squeezedText.contains(QString::fromUtf8(words)), words);
    // The givens of variant 1, their units in English.
    const Plan plan{allForms(), 16, 2, 1};
    const std::pair<const char16_t*, const char16_t*> units[] = {
        {u"мкОм", u"µΩ"}, {u"кОм", u"kΩ"}, {u"Ом", u"Ω"}, {u"мкВ", u"µV"}, {u"кВ", u"kV"}, {u"В", u"V"}};
    for (int k = 1; k <= 16; ++k)
        for (QString given : givensOf(codeOf(plan, 1, k), ",")) {
            for (const auto& [ru, en] : units)
                if (given.endsWith(QString::fromUtf16(ru))) {
                    given = given.chopped(QString::fromUtf16(ru).size()) + QString::fromUtf16(en);
                    break;
                }
            QVERIFY2(squeezedText.contains(given), qPrintable(given));
        }
}

// Form1's context menu by the keyboard, the dialog's controls by Tab, a
// saved PDF through the file dialog, as a teacher without a mouse does it.
void WorksheetTest::dialogByKeyboard() {
    ui::Form* form1 = activate(1);
    QVERIFY(form1);
    const auto dialog = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("WorksheetDialog") && w->isVisible())
                return qobject_cast<WorksheetDialog*>(w);
        return static_cast<WorksheetDialog*>(nullptr);
    };
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_Menu, Qt::KeyboardModifiers{}},
                                         std::pair{Qt::Key_F10, Qt::KeyboardModifiers{Qt::ShiftModifier}}}) {
        QVERIFY(activate(1));
        ui::testing::pressKey(form1, key, modifiers);
        QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        const QList<QAction*> actions = menu->actions();
        const auto entry = std::find_if(actions.begin(), actions.end(), [](QAction* a) {
            return a->text() == QStringLiteral("Задания для класса…");
        });
        QVERIFY(entry != actions.end());
        // Down to the entry, then Return.
        for (int i = 0; i < 10 && menu->activeAction() != *entry; ++i) ui::testing::pressKey(menu, Qt::Key_Down);
        QCOMPARE(menu->activeAction(), *entry);
        ui::testing::pressKey(menu, Qt::Key_Return);
        QTRY_VERIFY(dialog());
        QTRY_VERIFY(dialog()->isActiveWindow());
        if (key == Qt::Key_Menu) {
            ui::testing::pressKey(dialog(), Qt::Key_Escape);
            QTRY_VERIFY(!dialog());
        }
    }
    WorksheetDialog* d = dialog();
    QVERIFY(d);

    // Tab reaches every control, each named for a screen reader.
    const char* chain[] = {"FormsBox", "FormList", "ProblemsBox", "VariantsBox", "FirstBox", "KeyBox",
                           "PaperBox", "PageBox", "Preview", "SaveButton", "MoodleButton", "PrintButton",
                           "CloseButton"};
    for (const char* name : chain) {
        QWidget* w = d->findChild<QWidget*>(QLatin1String(name));
        QVERIFY2(w, name);
        QVERIFY2(ui::testing::tabTo(w), name);
        QVERIFY2(!w->accessibleName().isEmpty() || !qobject_cast<QPushButton*>(w)->text().isEmpty(), name);
    }

    // Two variants of three problems on forms 3–6, typed.
    QVERIFY(ui::testing::tabTo(d->findChild<QWidget*>(QStringLiteral("FormList"))));
    ui::testing::replaceText(d, QStringLiteral("3-6"));
    QVERIFY(ui::testing::tabTo(d->findChild<QWidget*>(QStringLiteral("ProblemsBox"))));
    ui::testing::replaceText(d, QStringLiteral("3"));
    QVERIFY(ui::testing::tabTo(d->findChild<QWidget*>(QStringLiteral("VariantsBox"))));
    ui::testing::replaceText(d, QStringLiteral("2"));
    QVERIFY(ui::testing::tabTo(d->findChild<QWidget*>(QStringLiteral("KeyBox"))));
    QCOMPARE(d->findChild<QComboBox*>(QStringLiteral("KeyBox"))->currentIndex(), 1);  // the key after the variants
    // The preview shows what these options give on A4 (the printer's paper, not known yet).
    const double margins = 2 * 15 / 25.4 * 72;
    const int pages = Pages(std::make_shared<const Sheets>(Plan{sourcesOnly(), 3, 2, 1}, QLocale().decimalPoint().toStdString()),
                            Part::Both, QPageSize(QPageSize::A4).size(QPageSize::Point) - QSizeF(margins, margins))
                          .count();
    QTRY_VERIFY(d->pages() && d->pages()->count() == pages);
    QCOMPARE(d->findChild<QSpinBox*>(QStringLiteral("PageBox"))->maximum(), pages);
    QCOMPARE(d->findChild<QComboBox*>(QStringLiteral("FormsBox"))->currentIndex(), 4);  // own list

    // A list that is no list: said beside it, and nothing to save or print.
    QVERIFY(ui::testing::tabTo(d->findChild<QWidget*>(QStringLiteral("FormList"))));
    ui::testing::replaceText(d, QStringLiteral("3-7"));
    QTRY_VERIFY(!d->findChild<QPushButton*>(QStringLiteral("SaveButton"))->isEnabled());
    QVERIFY(d->findChild<QLabel*>(QStringLiteral("FormListError"))->text().startsWith(QStringLiteral("«3-7»")));
    // The family «без резисторов» from the selector, by the keyboard.
    QVERIFY(ui::testing::tabTo(d->findChild<QWidget*>(QStringLiteral("FormsBox"))));
    ui::testing::pressKey(d, Qt::Key_Home);
    ui::testing::pressKey(d, Qt::Key_Down);
    QCOMPARE(d->findChild<QLineEdit*>(QStringLiteral("FormList"))->text(), QStringLiteral("3-6"));
    QTRY_VERIFY(d->findChild<QPushButton*>(QStringLiteral("SaveButton"))->isEnabled());
    QTRY_VERIFY(d->pages() && d->pages()->count() == pages);  // made off the window's thread

    // «Сохранить PDF…»: the file dialog takes a typed name.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("class.pdf"));
    const auto saveThrough = [&](const char* button, const QString& name) {
        QVERIFY(pressAndName(d, button, name));
        QTRY_VERIFY(QFile::exists(name));
    };
    saveThrough("SaveButton", file);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(pageCount(file), pages);
    QTRY_COMPARE(d->findChild<QLabel*>(QStringLiteral("StatusLabel"))->text(),
                 QStringLiteral("Сохранено: class.pdf (%1 стр.)").arg(pages));
    const QString text = squeezed(runTool(QStringLiteral("pdftotext"), {file, "-"}).out);
    QVERIFY(text.startsWith(QStringLiteral("Вариант1")));
    QVERIFY(text.contains(QStringLiteral("Вариант2")) && text.contains(QStringLiteral("Ключкварианту2")));

    // «Сохранить для Moodle…»: the same problems as Moodle questions (worksheet/Moodle.h, tst_moodle).
    const QString quiz = dir.filePath(QStringLiteral("class.xml"));
    saveThrough("MoodleButton", quiz);
    if (QTest::currentTestFailed()) return;
    QFile written(quiz);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), xmlOf(quizOf(Sheets(Plan{sourcesOnly(), 3, 2, 1}, moodleSeparator()))));

    ui::testing::pressKey(d, Qt::Key_Escape);
    QTRY_VERIFY(!dialog());
}

// The largest sheet with its key is made off the window's thread: keys
// typed meanwhile are handled at once, while the progress bar still runs;
// «Отмена» and Escape stop a PDF being written, which leaves no file where
// there was none and an old file as it was, and nothing beside them.
void WorksheetTest::dialogWorksOffTheWindowsThread() {
    WorksheetDialog* d = openByKeyboard();
    QVERIFY(d);
    auto* bar = d->findChild<QProgressBar*>(QStringLiteral("ProgressBar"));
    auto* page = d->findChild<QSpinBox*>(QStringLiteral("PageBox"));
    auto* status = d->findChild<QLabel*>(QStringLiteral("StatusLabel"));
    QTRY_VERIFY(!d->working());
    QVERIFY(ui::testing::tabTo(d->findChild<QWidget*>(QStringLiteral("ProblemsBox"))));
    ui::testing::replaceText(d, QStringLiteral("30"));
    QVERIFY(ui::testing::tabTo(d->findChild<QWidget*>(QStringLiteral("VariantsBox"))));
    ui::testing::replaceText(d, QStringLiteral("40"));
    QCOMPARE(d->findChild<QComboBox*>(QStringLiteral("KeyBox"))->currentIndex(), 1);  // the key after the variants

    // The preview being made: Tab moves the focus, and the bar still runs.
    QTRY_VERIFY(bar->isVisible());
    QWidget* before = QApplication::focusWidget();
    ui::testing::pressKey(d, Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != before);
    QVERIFY2(bar->isVisible(), "the preview was made before the key was handled");
    QTRY_VERIFY_WITH_TIMEOUT(!d->working(), 30000);
    const int pages = d->pages()->count();
    QVERIFY(pages > 600);

    QTemporaryDir dir;
    const QString fresh = dir.filePath(QStringLiteral("fresh.pdf")), old = dir.filePath(QStringLiteral("old.pdf"));
    {
        QFile f(old);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("an older sheet");
    }
    struct Stop {
        const char* name;
        QString file;
        bool byEscape;
    };
    for (const Stop& s : {Stop{"«Отмена» on a new file", fresh, false}, Stop{"Escape on an old file", old, true}}) {
        QVERIFY2(pressAndName(d, "SaveButton", s.file), s.name);
        QTRY_VERIFY2(bar->isVisible(), s.name);
        // Page Down leafs through the preview while the PDF is written.
        const int at = page->value();
        ui::testing::pressKey(d, Qt::Key_PageDown);
        QCOMPARE(page->value(), at + 1);
        QVERIFY2(d->working(), s.name);
        if (s.byEscape) {
            ui::testing::pressKey(d, Qt::Key_Escape);
        } else {
            QVERIFY(ui::testing::tabTo(d->findChild<QWidget*>(QStringLiteral("CancelButton"))));
            ui::testing::pressKey(d, Qt::Key_Space);
        }
        QVERIFY2(!d->working(), s.name);
        QVERIFY2(d->isVisible(), s.name);  // Escape stopped the work, not the dialog
        QCOMPARE(status->text(),
                 QStringLiteral("Сохранение отменено: «%1» не записан").arg(QFileInfo(s.file).fileName()));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("old.pdf")});
        QFile f(old);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("an older sheet"));
    }

    // Let run, it is written, and the status says so.
    QVERIFY(pressAndName(d, "SaveButton", fresh));
    QTRY_VERIFY_WITH_TIMEOUT(!d->working(), 60000);
    QCOMPARE(pageCount(fresh), pages);
    QCOMPARE(status->text(), QStringLiteral("Сохранено: fresh.pdf (%1 стр.)").arg(pages));
    d->close();
}

// The circuits ticked on their pictures by the keyboard (Tab to the ticks,
// the arrows between them, Space) and by a click on a picture; the list, the
// family and the ticks keep in step whichever is used.
void WorksheetTest::dialogTicksCircuitsOnTheirPictures() {
    WorksheetDialog* d = openByKeyboard();
    QVERIFY(d);
    auto* list = d->findChild<QLineEdit*>(QStringLiteral("FormList"));
    auto* family = d->findChild<QComboBox*>(QStringLiteral("FormsBox"));
    const auto tick = [&](int form) { return d->findChild<QCheckBox*>(QStringLiteral("FormTick%1").arg(form)); };
    const auto ticked = [&] {
        QStringList on;
        for (int form : allForms())
            if (tick(form)->isChecked()) on << QString::number(form);
        return on.join(u',');
    };
    QCOMPARE(ticked(), QStringLiteral("3,4,5,6,8,9,10,11,12,13,14,15,17,18,19,20"));
    QCOMPARE(tick(3)->accessibleName(), QStringLiteral("Схема 3"));
    QVERIFY(tick(3)->accessibleDescription().startsWith(QStringLiteral("Схема: ")));

    // Tab reaches the ticks once; the arrows go from one to the next.
    QVERIFY(ui::testing::tabTo(tick(3)));
    ui::testing::pressKey(d, Qt::Key_Space);
    QCOMPARE(list->text(), QStringLiteral("4-6,8-15,17-20"));
    QCOMPARE(family->currentIndex(), 4);  // own list
    ui::testing::pressKey(d, Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), tick(4));
    ui::testing::pressKey(d, Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), tick(9));
    ui::testing::pressKey(d, Qt::Key_Space);
    QCOMPARE(list->text(), QStringLiteral("4-6,8,10-15,17-20"));
    ui::testing::pressKey(d, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), d->findChild<QWidget*>(QStringLiteral("ProblemsBox")));
    ui::testing::pressKey(d, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), tick(9));  // back to the tick last visited

    // A click on a picture ticks its circuit.
    QWidget* picture = d->findChild<QWidget*>(QStringLiteral("FormPicture17"));
    QTest::mouseClick(picture, Qt::LeftButton, {}, picture->rect().center());
    QCOMPARE(list->text(), QStringLiteral("4-6,8,10-15,18-20"));
    QTest::mouseClick(picture, Qt::LeftButton, {}, picture->rect().center());
    QCOMPARE(list->text(), QStringLiteral("4-6,8,10-15,17-20"));

    // A typed list ticks its circuits; one that is no list ticks none.
    ui::testing::tabTo(list);
    ui::testing::replaceText(d, QStringLiteral("3,5"));
    QCOMPARE(ticked(), QStringLiteral("3,5"));
    ui::testing::replaceText(d, QStringLiteral("3-7"));
    QCOMPARE(ticked(), QString());
    // A family chosen ticks its circuits; ticking one family's gives its name.
    ui::testing::tabTo(family);
    ui::testing::pressKey(d, Qt::Key_End);
    ui::testing::pressKey(d, Qt::Key_Up);  // «с двумя резисторами (17–20)»
    QCOMPARE(ticked(), QStringLiteral("17,18,19,20"));
    QCOMPARE(list->text(), QStringLiteral("17-20"));
    for (int form : {3, 4, 5, 6, 17, 18, 19, 20}) QTest::mouseClick(tick(form), Qt::LeftButton);
    QCOMPARE(list->text(), QStringLiteral("3-6"));
    QCOMPARE(family->currentIndex(), 1);  // «без резисторов (3–6)»
    QTRY_VERIFY(d->pages() && d->pages()->count() > 0);
    d->close();
}

// The options come back as they were left when the dialog opens again, from
// settings kept in this run's own folder; after a saved sheet it opens with
// the variant after that sheet's as the first (the open dialog keeps its
// own, for the same problems in Moodle); values that cannot be read are not
// taken.
void WorksheetTest::dialogRemembersItsOptions() {
    WorksheetDialog* d = openByKeyboard();
    QVERIFY(d);
    const auto typeInto = [&](const char* box, const QString& text) {
        QVERIFY(ui::testing::tabTo(d->findChild<QWidget*>(QLatin1String(box))));
        ui::testing::replaceText(d, text);
    };
    const auto choose = [&](const char* box, int steps) {
        QVERIFY(ui::testing::tabTo(d->findChild<QWidget*>(QLatin1String(box))));
        ui::testing::pressKey(d, Qt::Key_Home);
        for (int i = 0; i < steps; ++i) ui::testing::pressKey(d, Qt::Key_Down);
    };
    typeInto("FormList", QStringLiteral("3,8-9"));
    typeInto("ProblemsBox", QStringLiteral("2"));
    typeInto("VariantsBox", QStringLiteral("3"));
    typeInto("FirstBox", QStringLiteral("5"));
    choose("KeyBox", 2);    // a separate file
    choose("PaperBox", 1);  // A4
    QTRY_VERIFY(d->pages() && !d->working());
    ui::testing::pressKey(d, Qt::Key_Escape);
    QTRY_VERIFY(!openDialog());

    QSettings s = dialogSettings();
#ifdef Q_OS_WIN
    // The registry, as for any Windows program (the tests' own Windows, cleared).
    QCOMPARE(s.fileName(), QStringLiteral("\\HKEY_CURRENT_USER\\Software\\ohmlab\\ohmlab"));
#else
    QVERIFY2(s.fileName().startsWith(qEnvironmentVariable("XDG_CONFIG_HOME") + u'/'), qPrintable(s.fileName()));
#endif
    s.beginGroup(QStringLiteral("worksheet"));
    QCOMPARE(s.value(QStringLiteral("forms")).toString(), QStringLiteral("3,8-9"));
    QCOMPARE(s.value(QStringLiteral("first")).toInt(), 5);
    s.endGroup();

    const auto shown = [](WorksheetDialog* w) {
        QStringList out;
        for (const char* name : {"FormList", "ProblemsBox", "VariantsBox", "FirstBox"}) {
            QWidget* box = w->findChild<QWidget*>(QLatin1String(name));
            out << (qobject_cast<QLineEdit*>(box) ? qobject_cast<QLineEdit*>(box)->text()
                                                   : QString::number(qobject_cast<QSpinBox*>(box)->value()));
        }
        for (const char* name : {"FormsBox", "KeyBox", "PaperBox"})
            out << QString::number(w->findChild<QComboBox*>(QLatin1String(name))->currentIndex());
        out << QString::number(w->findChild<QCheckBox*>(QStringLiteral("FormTick8"))->isChecked());
        return out.join(u' ');
    };
    d = openByKeyboard(false);
    QVERIFY(d);
    QCOMPARE(shown(d), QStringLiteral("3,8-9 2 3 5 4 2 1 1"));

    // Saved: the status says what, and the next sheet is to start at variant 8.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("s.pdf"));
    QVERIFY(pressAndName(d, "SaveButton", file));
    QTRY_VERIFY_WITH_TIMEOUT(!d->working(), 30000);
    QCOMPARE(d->findChild<QLabel*>(QStringLiteral("StatusLabel"))->text(),
             QStringLiteral("Сохранено: s.pdf (%1 стр.); s-key.pdf (%2 стр.)")
                 .arg(pageCount(file))
                 .arg(pageCount(dir.filePath(QStringLiteral("s-key.pdf")))));
    QCOMPARE(d->findChild<QSpinBox*>(QStringLiteral("FirstBox"))->value(), 5);
    ui::testing::pressKey(d, Qt::Key_Escape);
    QTRY_VERIFY(!openDialog());
    d = openByKeyboard(false);
    QVERIFY(d);
    QCOMPARE(shown(d), QStringLiteral("3,8-9 2 3 8 4 2 1 1"));
    ui::testing::pressKey(d, Qt::Key_Escape);
    QTRY_VERIFY(!openDialog());
    d = openByKeyboard(false);  // proposed once: it stays as left
    QVERIFY(d);
    QCOMPARE(shown(d), QStringLiteral("3,8-9 2 3 8 4 2 1 1"));
    ui::testing::pressKey(d, Qt::Key_Escape);
    QTRY_VERIFY(!openDialog());

    // Values that cannot be read, or are out of range, are not taken.
    dialogSettings().remove(QStringLiteral("worksheet"));
    {
        QSettings bad = dialogSettings();
        bad.beginGroup(QStringLiteral("worksheet"));
        bad.setValue(QStringLiteral("forms"), QStringLiteral("3-99"));
        bad.setValue(QStringLiteral("problems"), QStringLiteral("many"));
        bad.setValue(QStringLiteral("variants"), 500);
        bad.setValue(QStringLiteral("key"), 7);
        bad.setValue(QStringLiteral("paper"), -1);
    }
    d = openByKeyboard(false);
    QVERIFY(d);
    QCOMPARE(shown(d), QStringLiteral("3-6,8-15,17-20 10 40 1 0 1 0 1"));
    ui::testing::pressKey(d, Qt::Key_Escape);
    QTRY_VERIFY(!openDialog());
}

// The command line's pages go to the default printer as «Печать» sends
// them: one job of all pages, named for the spooler.
void WorksheetTest::printsThroughThePrinter() {
    const QString output = qEnvironmentVariable("OHM_TEST_PRINTER_OUTPUT");
    if (output.isEmpty()) QSKIP("no test printer: run this through with-test-printer.sh (ctest does)");
    QVERIFY(QPrinterInfo::defaultPrinter().printerName() == QStringLiteral("PDF"));
    QFile::remove(output);
    const Ran run = runTool(ohmlab(), {"--worksheet", "--forms", "8-15", "--problems", "5", "--variants", "2",
                                       "--key"});
    QVERIFY2(run.status == 0, qPrintable(QStringLiteral("status %1: %2").arg(run.status).arg(run.err)));
    // The job is done when the queue's file is complete.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(output) && pageCount(output) > 0, 60000);
    QTRY_VERIFY_WITH_TIMEOUT(squeezed(runTool(QStringLiteral("pdftotext"), {output, "-"}).out).contains(
                                 QStringLiteral("Ключкварианту2")),
                             30000);
    const QString text = squeezed(runTool(QStringLiteral("pdftotext"), {output, "-"}).out);
    QVERIFY(text.startsWith(QStringLiteral("Вариант1")));
    QVERIFY(text.contains(QStringLiteral("Вариант2")));
    QVERIFY(pageCount(output) >= 4);
    QFile log(qEnvironmentVariable("OHM_TEST_PRINTER_PAGE_LOG"));
    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY2(QString::fromUtf8(log.readAll()).trimmed().endsWith(QStringLiteral(" ohmlab worksheet")),
             "the job is not named \"ohmlab worksheet\"");
    // Vectors and text on the printer too.
    QCOMPARE(runTool(QStringLiteral("pdfimages"), {"-list", output}).out.split(u'\n', Qt::SkipEmptyParts).size(), 2);
}

// «Печать» in the dialog: the sheets and, as asked, the key as a job of its
// own; a scheduler that does not answer gets «Печать»'s error box.
void WorksheetTest::dialogPrints() {
    const QString output = qEnvironmentVariable("OHM_TEST_PRINTER_OUTPUT");
    if (output.isEmpty()) QSKIP("no test printer: run this through with-test-printer.sh (ctest does)");
    WorksheetDialog* d = openByKeyboard();
    QVERIFY(d);
    QVERIFY(ui::testing::tabTo(d->findChild<QWidget*>(QStringLiteral("ProblemsBox"))));
    ui::testing::replaceText(d, QStringLiteral("2"));
    QVERIFY(ui::testing::tabTo(d->findChild<QWidget*>(QStringLiteral("KeyBox"))));
    ui::testing::pressKey(d, Qt::Key_End);  // «отдельным файлом»
    QCOMPARE(d->findChild<QComboBox*>(QStringLiteral("KeyBox"))->currentIndex(), 2);

    QFile log(qEnvironmentVariable("OHM_TEST_PRINTER_PAGE_LOG"));
    const auto logged = [&log] {
        log.close();
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()).split(u'\n', Qt::SkipEmptyParts)
                                              : QStringList();
    };
    const qsizetype before = logged().size();
    ui::testing::ModalCatcher error;
    QVERIFY(ui::testing::tabTo(d->findChild<QWidget*>(QStringLiteral("PrintButton"))));
    ui::testing::pressKey(d, Qt::Key_Space);
    QTRY_VERIFY_WITH_TIMEOUT(logged().size() >= before + 2 || error.seen(), 60000);
    QVERIFY2(!error.seen(), qPrintable(error.text()));
    const QStringList jobs = logged().mid(before);
    QVERIFY2(jobs.size() == 2 && jobs[0].endsWith(QStringLiteral(" ohmlab worksheet")) &&
                 jobs[1].endsWith(QStringLiteral(" ohmlab worksheet key")),
             qPrintable(jobs.join(u'|')));
    // The queue's file holds the last job: the key, on its own, of the options
    // as typed just before the press (two problems a variant, not ten).
    QTRY_VERIFY_WITH_TIMEOUT(
        squeezed(runTool(QStringLiteral("pdftotext"), {output, "-"}).out).startsWith(QStringLiteral("Ключ")), 30000);
    const QString key = squeezed(runTool(QStringLiteral("pdftotext"), {output, "-"}).out);
    QVERIFY(key.contains(QStringLiteral("Задача2(код")));
    QVERIFY2(!key.contains(QStringLiteral("Задача3(код")), "printed with the options before the last change");
    QTRY_VERIFY(ui::printing_seam::idle());
    // Both jobs went out: the dialog opens next with variant 3 as the first.
    QCOMPARE(dialogSettings().value(QStringLiteral("worksheet/next")).toInt(), 3);
    dialogSettings().remove(QStringLiteral("worksheet/next"));

    // Stopped, the scheduler answers nothing: the box comes at the time limit.
    const qint64 scheduler = qEnvironmentVariableIntValue("OHM_TEST_PRINTER_PID");
    QVERIFY(scheduler > 0 && ui::testing::signalProcess(scheduler, ui::testing::Signal::Stop));
    ui::printing_seam::setTimeLimit(std::chrono::seconds(4));
    ui::testing::pressKey(d, Qt::Key_Space);
    QTRY_VERIFY_WITH_TIMEOUT(error.seen(), 30000);
    ui::testing::signalProcess(scheduler, ui::testing::Signal::Continue);
    ui::printing_seam::setTimeLimit(std::chrono::seconds(20));
    QCOMPARE(error.text(), QStringLiteral("Принтер не ответил, страница не напечатана. Проверьте, что принтер и "
                                          "служба печати включены."));
    QCOMPARE(error.count(), 1);  // one box for both jobs
    QTRY_VERIFY(ui::printing_seam::idle());
    QVERIFY(d->isVisible());
    QVERIFY(!dialogSettings().contains(QStringLiteral("worksheet/next")));  // nothing went out
}

// A long document takes its time to draw: the time limit is for the print
// service's answers, not for the drawing, and the outcome goes to the caller.
void WorksheetTest::drawingIsNotTheLimit() {
    if (qEnvironmentVariable("OHM_TEST_PRINTER_OUTPUT").isEmpty())
        QSKIP("no test printer: run this through with-test-printer.sh (ctest does)");
    ui::printing_seam::setTimeLimit(std::chrono::milliseconds(1500));
    QString outcome = QStringLiteral("<none>");
    int pages = 0;
    ui::printDocument({QStringLiteral("ohmlab slow"), QPageSize(QPageSize::A4),
                       [&pages](QPainter& painter, QPagedPaintDevice& device) {
                           for (int i = 0; i < 3; ++i) {
                               if (i) device.newPage();
                               QThread::msleep(1000);
                               painter.drawText(QPointF(100, 100), QStringLiteral("page %1").arg(i + 1));
                               ++pages;
                           }
                       },
                       [&outcome](const QString& failure) { outcome = failure; }});
    QTRY_VERIFY_WITH_TIMEOUT(outcome != QStringLiteral("<none>"), 30000);
    ui::printing_seam::setTimeLimit(std::chrono::seconds(20));
    QCOMPARE(outcome, QString());
    QCOMPARE(pages, 3);
    QTRY_VERIFY(ui::printing_seam::idle());
}

// Without a default printer the command says so and fails.
void WorksheetTest::noPrinter() {
    if (!QPrinterInfo::defaultPrinter().isNull()) QSKIP("a default printer is in reach");
    const Ran run = runTool(ohmlab(), {"--worksheet", "--problems", "2"},
                            [] {
                                QProcessEnvironment e;
                                e.insert(QStringLiteral("LC_ALL"), QStringLiteral("ru_RU.UTF-8"));
                                static QTemporaryDir runtime;
                                e.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
                                return e;
                            }());
    QCOMPARE(run.status, 1);
    QCOMPARE(run.err.trimmed(),
             QStringLiteral("ohmlab: Задания не напечатаны: There is no default printer currently selected."));
}

int main(int argc, char** argv) { return runWithForms<WorksheetTest>(argc, argv); }

#include "tst_worksheet.moc"
