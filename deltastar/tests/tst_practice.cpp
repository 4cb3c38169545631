// The converter's «Проверь себя», driven as a student drives it: opened with
// the right mouse button on the delta or the star, or with Ctrl+T; the three
// answers typed, checked, hints and the solution shown, the next problem, all
// with the mouse or the keyboard alone. The program started with wrong
// arguments, as a process.

#include <QClipboard>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>

#include "Fixture.h"
#include "ui/private_folders.h"
#include "Practice.h"
#include "calc/Calculation.h"
#include "calc/Worked.h"
#include "numeric/shortest.h"
#include "practice/Generator.h"
#include "ui/application.h"
#include "ui/practice.h"
#include "ui/process.h"
#include "ui/worked_window.h"
#include "ui/test_language.h"

using namespace startest;
using ui::testing::pressKey;
using ui::testing::typeText;
using ui::testing::waitActive;

namespace {

// Looked up anew at each call, so it gives null until Form1 has a child window of that name.
// waitForPractice relies on this to poll for it.
ui::PracticeWindow* practice() { return Form1->findChild<ui::PracticeWindow*>(QStringLiteral("Form1Practice")); }

// Finds a descendant by object name and type; a missing name or another type gives null. The
// default QWidget is enough for clicks, focus and properties, while reading text needs the real
// class, as in in<QLabel>(w, "Givens").
template <class T = QWidget>
T* in(QWidget* window, const char* name) {
    return window->findChild<T*>(QString::fromLatin1(name));
}

// Reads the variant out of the window title: «Проверь себя — вариант 17» gives 17. A title of
// another form gives 0, which lies below the lowest variant and so fails the range check in
// opensFromTheWindow.
int variantOf(QWidget* w) {
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^Проверь себя — вариант (\\d+)$")).match(w->windowTitle());
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// Builds the expected text from the generator, not from the window. Resistances 6, 1,5 and 2,2
// would give the lines r1 = 6 Ом, r2 = 1,5 Ом, r3 = 2,2 Ом.
QString givensOf(int variant) {
    const auto t = star::practice::generate(variant).texts(",");
    return QStringLiteral("r1 = %1 Ом\nr2 = %2 Ом\nr3 = %3 Ом")
        .arg(QString::fromStdString(t[0]), QString::fromStdString(t[1]), QString::fromStdString(t[2]));
}

// The converter's own calculation on the texts of the variant; its results come in the order ra,
// rb, rc, and its r holds r1, r2, r3.
star::Calculation solved(int variant) { return star::calculate(star::practice::generate(variant).texts(","), ","); }

QString number(double v) { return QString::fromStdString(numeric::shortestText(v, ",")); }

// Clicks through the native window, not the widget, so that Qt finds the widget under the point
// and raises the context menu as for a real mouse. The point is local to target and is mapped to
// the top window first.
void rightClick(QWidget* target, QPoint local) {
    QWidget* top = target->window();
    QTest::mouseClick(top->windowHandle(), Qt::RightButton, {}, target->mapTo(top, local));
}

// Waits for a popup menu and returns its texts, or an empty list if none comes in time. The menu
// is left open: the caller has to choose an entry or close it.
QStringList menuEntries() {
    QMenu* menu = nullptr;
    if (!QTest::qWaitFor([&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())); }))
        return {};
    QStringList texts;
    for (QAction* a : menu->actions()) texts << a->text();
    return texts;
}

// Gives the window only once it is both visible and active, since keys are sent to it next. Null
// stands for either failure, so callers check it before use.
ui::PracticeWindow* waitForPractice() {
    ui::PracticeWindow* w = nullptr;
    if (!QTest::qWaitFor([&] { return (w = practice()) && w->isVisible(); })) return nullptr;
    return waitActive(w) ? w : nullptr;
}

// The click has to come first: replaceText is given the window, not the box, so the focus decides
// which answer is replaced.
void typeAnswer(QWidget* window, const char* box, const QString& text) {
    ui::testing::clickAt(in(window, box));
    ui::testing::replaceText(window, text);
}

}  // namespace

class PracticeTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        QVERIFY(openWindow());
        // The summaries compared below count from zero, as in «Верно: 1 из 1», so each test
        // function and each data row begins a new session.
        ui::PracticeSession::of(QStringLiteral("deltastar")).startNew();
    }
    void cleanup() { closeWindow(); }

    void opensFromTheWindow_data() {
        QTest::addColumn<QString>("where");
        QTest::newRow("the delta") << "Image1";
        QTest::newRow("the star") << "Image2";
        QTest::newRow("Ctrl+T") << "Ctrl+T";
    }
    void opensFromTheWindow() {
        QFETCH(QString, where);
        if (where == u"Ctrl+T") {
            pressKey(Form1, Qt::Key_T, Qt::ControlModifier);
        } else {
            rightClick(control(where), QPoint(30, 30));
            QCOMPARE(menuEntries(), QStringList{"Проверь себя"});
            // A freshly opened menu has no current entry: Down moves to the only one and Return
            // triggers it.
            pressKey(Form1, Qt::Key_Down);
            pressKey(Form1, Qt::Key_Return);
        }
        ui::PracticeWindow* w = waitForPractice();
        QVERIFY(w);
        const int variant = variantOf(w);
        // Opened without a chosen number, the window is expected to take a variant from 1 to 1000,
        // a narrower range than the command line accepts.
        QVERIFY2(variant >= 1 && variant <= 1000, qPrintable(w->windowTitle()));
        QCOMPARE(in<QLabel>(w, "Givens")->text(), givensOf(variant));
        QCOMPARE(in(w, "Picture1")->accessibleName(), control("Image1")->accessibleName());
        QCOMPARE(in(w, "Picture2")->accessibleName(), control("Image2")->accessibleName());
        // The focus starts in the first answer, so a student can type at once; keyboardOnly
        // depends on it.
        QCOMPARE(QApplication::focusWidget(), in(w, "RaAnswer"));
    }

    // The boxes keep their own menu; the rest of the window has none.
    void menusStayWhereTheyWere() {
        rightClick(edit(0), edit(0)->rect().center());
        const QStringList editMenu = menuEntries();
        QVERIFY(!editMenu.isEmpty() && !editMenu.contains(u"Проверь себя"));
        // The first menu has to be gone before the next click, or the last check would find it
        // instead of a new one.
        pressKey(Form1, Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        // The point is 40 pixels left of the button's edge, so the click lands on the window
        // beside it, not on the button.
        rightClick(calculateButton(), QPoint(-40, 20));
        // There is no event to wait for when nothing should appear, so a menu gets a fixed time to
        // show itself.
        QTest::qWait(50);
        QVERIFY(!QApplication::activePopupWidget());
    }

    // Right answers, then the sum left out in rc.
    void answers() {
        ui::PracticeWindow* w = star::openPractice(Form1, 4);
        QVERIFY(waitActive(w));
        const star::Calculation right = solved(4);
        typeAnswer(w, "RaAnswer", number(right.results[0]));
        typeAnswer(w, "RbAnswer", number(right.results[1]));
        typeAnswer(w, "RcAnswer", number(right.results[2]));
        ui::testing::clickAt(in(w, "Check"));
        auto* feedback = in<QLabel>(w, "Feedback");
        QCOMPARE(feedback->property("correct").toString(), QStringLiteral("Ra,Rb,Rc"));
        QCOMPARE(feedback->text(), QStringLiteral("ra: верно.\nrb: верно.\nrc: верно."));
        QCOMPARE(in<QLabel>(w, "Summary")->text(), QStringLiteral("Верно: 1 из 1 (с первой попытки: 1), подсказок: 0"));

        // The product without the division is rc times r1 + r2 + r3. With 6, 1,5 and 2,2 that is 9
        // instead of 9 / 9,7 = 0,9278. Generated resistances are at least 1, so the factor is at
        // least 3 and the answer cannot fall within the 0,5 % tolerance.
        typeAnswer(w, "RcAnswer", number(right.r[0] * right.r[1]));
        // Enter checks as the button does. The boxes for ra and rb still hold the right answers,
        // so only rc changes its mark.
        pressKey(w, Qt::Key_Return);
        QCOMPARE(feedback->property("correct").toString(), QStringLiteral("Ra,Rb"));
        QCOMPARE(feedback->property("mistake").toString(), QStringLiteral("sum"));
        QVERIFY(feedback->text().contains(u"rc: неверно. Похоже, произведение r2·r1 не разделено"));
        // Right at the first try it stays.
        QCOMPARE(in<QLabel>(w, "Summary")->text(), QStringLiteral("Верно: 1 из 1 (с первой попытки: 1), подсказок: 0"));
    }

    // The sum left out in Rc, then all right: the copy and the table name
    // the mistake of the first try and count two tries; the table has the
    // converter's answers and no circuit.
    void recordOfTries() {
        ui::PracticeWindow* w = star::openPractice(Form1, 4);
        QVERIFY(waitActive(w));
        const star::Calculation right = solved(4);
        typeAnswer(w, "RaAnswer", number(right.results[0]));
        typeAnswer(w, "RbAnswer", number(right.results[1]));
        typeAnswer(w, "RcAnswer", number(right.r[0] * right.r[1]));
        pressKey(w, Qt::Key_Return);
        // Kept before the second check replaces it: the report has to quote the feedback of the
        // first try word for word.
        const QString first = in<QLabel>(w, "Feedback")->text();
        typeAnswer(w, "RcAnswer", number(right.results[2]));
        pressKey(w, Qt::Key_Return);
        QCOMPARE(in<QLabel>(w, "Summary")->text(), QStringLiteral("Верно: 1 из 1 (с первой попытки: 0), подсказок: 0"));
        ui::testing::clickAt(in(w, "CopyReport"));
        const QString report = QGuiApplication::clipboard()->text();
        QVERIFY2(report.contains(u"Программа: deltastar 1.0\n"), qPrintable(report));
        // The match begins after the time of the first try and stops inside the heading of the
        // second, because the times differ from run to run. The typed answers, the feedback and
        // the mistake must follow each other with nothing between.
        QVERIFY2(report.contains(QStringLiteral("): ra = %1 Ом; rb = %2 Ом; rc = %3 Ом\n%4\nНазванные ошибки: sum\nПопытка 2 (")
                                     .arg(number(right.results[0]), number(right.results[1]),
                                          number(right.r[0] * right.r[1]), first)),
                 qPrintable(report));
        QVERIFY2(report.contains(u"\nИтог: верно после 2 попыток. Время: "), qPrintable(report));
        // The table is bytes that open with the three-byte UTF-8 mark, which is cut off below
        // before the header is compared.
        QVERIFY(w->table().startsWith("\xEF\xBB\xBF"));
        const QString table = QString::fromUtf8(w->table().mid(3));
        QVERIFY2(table.startsWith(u"\"Ученик\";\"Программа\";\"Задача\";\"Вариант\";\"Дано\";\"Попытка\";\"Время\";"
                                  u"\"ra, Ом\";\"ra, Ом: оценка\";\"ra, Ом: ошибка\";\"rb, Ом\";"),
                 qPrintable(table));
        QVERIFY2(table.contains(u";\"неверно\";\"sum\";"), qPrintable(table));
    }

    void hintsAndSolution() {
        ui::PracticeWindow* w = star::openPractice(Form1, 9);
        QVERIFY(waitActive(w));
        ui::testing::clickAt(in(w, "Hint"));
        ui::testing::clickAt(in(w, "Hint"));
        const QStringList hints = in<QPlainTextEdit>(w, "Hints")->toPlainText().split(u'\n');
        // One hint to a line. The ten in all are one general rule and three steps (formula,
        // numbers, result) for each of ra, rb and rc, so the second is the formula for ra.
        QCOMPARE(hints.size(), 2);
        QCOMPARE(hints[1], QStringLiteral("Подсказка 2 из 10. Формула: ra = r2·r3 / (r1 + r2 + r3)"));
        ui::testing::clickAt(in(w, "Solution"));
        const QString name = QStringLiteral("Form1PracticeSolution");
        QVERIFY(ui::testing::workedWindow(name) && ui::testing::workedWindow(name)->isVisible());
        // Written as the practice's pictures write it, every sum r1 + r2 + r3.
        const QString solution = ui::testing::workedText(name);
        QCOMPARE(solution, QString::fromStdString(star::worked(star::practice::generate(9).texts(","), solved(9), ",",
                                                               star::Style::Pictures)
                                                      .plain));
        // The pictures write resistances in lower case, so a single capital R would mean that the
        // converter's own notation had slipped in.
        QVERIFY2(solution.startsWith(u"Дано:\nr1 = ") && solution.contains(u"\nrb = r1·r3 / (r1 + r2 + r3)\n") &&
                     !solution.contains(u'R'),
                 qPrintable(solution));
        // Showing the solution counts the problem among those met but not among those solved,
        // hence 0 из 1.
        QCOMPARE(in<QLabel>(w, "Summary")->text(), QStringLiteral("Верно: 0 из 1 (с первой попытки: 0), подсказок: 2, решений: 1"));
    }

    // Ctrl+T, the three answers with Tab between them, Enter to check, a
    // hint and the next problem by Tab and Space or Enter, Escape to close.
    void keyboardOnly() {
        pressKey(Form1, Qt::Key_T, Qt::ControlModifier);
        ui::PracticeWindow* w = waitForPractice();
        QVERIFY(w);
        const int variant = variantOf(w);
        const star::Calculation right = solved(variant);
        for (int k = 0; k < 3; ++k) {
            // No Tab before the first answer, as the focus is already in its box; the boxes are
            // empty, so plain typing is enough.
            if (k) pressKey(w, Qt::Key_Tab);
            typeText(w, number(right.results[size_t(k)]));
        }
        pressKey(w, Qt::Key_Return);
        QCOMPARE(in(w, "Feedback")->property("correct").toString(), QStringLiteral("Ra,Rb,Rc"));
        QVERIFY(ui::testing::tabTo(in(w, "Hint")));
        pressKey(w, Qt::Key_Space);
        QVERIFY(in<QPlainTextEdit>(w, "Hints")->toPlainText().startsWith(u"Подсказка 1 из 10."));
        QVERIFY(ui::testing::tabTo(in(w, "Next")));
        pressKey(w, Qt::Key_Return);
        QVERIFY(variantOf(w) != variant);
        QCOMPARE(in<QLabel>(w, "Givens")->text(), givensOf(variantOf(w)));
        // The summary belongs to the session, not to the problem: after the move to the next
        // variant it keeps the solved one, and the hint taken after the right answer is counted
        // without spoiling the first try.
        QCOMPARE(in<QLabel>(w, "Summary")->text(), QStringLiteral("Верно: 1 из 1 (с первой попытки: 1), подсказок: 1"));
        pressKey(w, Qt::Key_Escape);
        QTRY_VERIFY(!w->isVisible());
    }

    void commandLine_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("said");
        // --practice takes no value, so the 3 after it is read as a parameter of its own and
        // refused; a number goes in --variant.
        QTest::newRow("unknown option") << QStringList{"--practice", "3"} << 2
                                        << "deltastar: неизвестный параметр «3».";
        QTest::newRow("variant not a number") << QStringList{"--practice", "--variant=x"} << 2
            << "deltastar: «x» — не номер варианта: вариант — целое число от 1 до 1000000.";
        QTest::newRow("help") << QStringList{"-h"} << 0 << "Запуск: deltastar [--lang ru|en] [--practice [--variant N]]";
    }
    void commandLine() {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, said);
        QProcessEnvironment offscreen;
        // The offscreen platform lets the program start where there is no display.
        offscreen.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        const ui::testing::Ran run = ui::testing::runProgram(QStringLiteral(DELTASTAR_PROGRAM), args, offscreen, 60000);
        QCOMPARE(run.status, status);
        // Qt may say something of its own before.
        const QString& out = status ? run.err : run.out;
        QVERIFY2(out.startsWith(said) || out.contains(u'\n' + said), qPrintable(out));
        // After an error the usage must follow directly on the next line; the help row has no
        // error line before it, so it is left out here.
        if (status) QVERIFY2(out.contains(said + QStringLiteral("\nЗапуск: deltastar")), qPrintable(out));
    }
};

int main(int argc, char* argv[]) {
    // Made before the application and, as a local of main, destroyed after it, so the folders are
    // in place for the whole run.
    ui::testing::PrivateFolders folders;
    ui::testing::takeLanguage(argc, argv);
    ui::Application app(argc, argv);
    PracticeTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_practice.moc"
