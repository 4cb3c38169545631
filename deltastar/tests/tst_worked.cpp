// The converter's worked solution through its real window: typed texts,
// «Рассчитать» with the mouse, Ctrl+D or the right mouse button to open it.
// The shown numbers replay, with the numeric core's steps, to the "0.##"
// texts of the window's own labels; each failure names its step.

#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMimeData>

#include "Fixture.h"
#include "numeric/decimal.h"
#include "numeric/replay.h"
#include "ui/application.h"
#include "ui/worked_window.h"
#include "ui/test_language.h"

namespace {

using namespace startest;
using ui::testing::stepOf;
using ui::testing::waitActive;

// The object name the helpers below find the window by. They look it up on every call instead of
// keeping a pointer, because the window does not exist before its first use and must be gone after
// closeWindow().
const QString kWorked = QStringLiteral("Form1Worked");

QWidget* workedWindow() { return ui::testing::workedWindow(kWorked); }
QString workedText() { return ui::testing::workedText(kWorked); }

// The key goes to whichever widget has the focus, so a window of the program must be active first.
// Callers then wait with QTRY_VERIFY for the worked window to show.
void openByKey() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::ControlModifier); }

}  // namespace

// Qt Test runs init() and cleanup() around each data row as well as each plain test, so no row
// starts with labels or a worked window left by the row before. The expected texts are Russian
// with a decimal comma, so the tests hold for a Russian run.
class TestWorked : public QObject {
    Q_OBJECT
private slots:
    void init() { QVERIFY(openWindow()); }
    void cleanup() {
        closeWindow();
        // The worked window must go together with the main one; a leftover would break the first
        // check of the next nothingToShowBeforeTheFirstCalculation().
        QVERIFY(!workedWindow());
    }

    void nothingToShowBeforeTheFirstCalculation() {
        QVERIFY(!workedWindow());  // built on first use
        openByKey();
        QTRY_VERIFY(workedWindow() && workedWindow()->isVisible());
        QCOMPARE(workedWindow()->windowTitle(), QStringLiteral("Подробное решение"));
        // The closing line break is part of the text, which is why results() drops an empty last
        // piece after splitting.
        QCOMPARE(workedText(),
                 QStringLiteral("Решения пока нет: введите R1, R2, R3 и нажмите «Рассчитать».\n"));
    }

    // The givens, the three formulas with numbers, and the labels' texts.
    void results_data() {
        QTest::addColumn<QStringList>("inputs");
        QTest::newRow("equal sides") << QStringList{"3", "3", "3"};
        // The sum is 6: Ra = 2·3/6 = 1, Rb = 1·3/6 = 0,5 and Rc = 2·1/6 = 0,333…, shown as 0,33.
        QTest::newRow("1 2 3: 1, 0,5, 0,33") << QStringList{"1", "2", "3"};
        // Ra = 1·1/8 = 0,125 is exact in binary, so this is a true tie at the second decimal and
        // pins that it rounds up.
        QTest::newRow("Ra = 0,125 shows 0,13") << QStringList{"6", "1", "1"};
        // The sum is 0,6, so Rb = -0,15/0,6 = -0,25 and Rc = -3/0,6 = -5: results with a minus
        // sign.
        QTest::newRow("negative and fractional") << QStringList{"-1,5", "2", "0,1"};
        // The sum is 1e20 to a double's precision; Ra and Rb come out far below 0,01, while Rc
        // stays 3.
        QTest::newRow("far apart magnitudes") << QStringList{"1e20", "3", "1E-5"};
        // A double cannot hold all these digits, so the stored value is not the typed one; the
        // optional tail in the pattern of results() allows for a line that goes on with " = ".
        QTest::newRow("stored differently from typed") << QStringList{"0,1000000000000000001", "1", "1"};
    }
    void results() {
        QFETCH(QStringList, inputs);
        QCOMPARE(calculate(inputs), QString());
        openByKey();
        QTRY_VERIFY(workedWindow() && workedWindow()->isVisible());
        const QString text = workedText();
        const QStringList lines = text.split(u'\n');
        // Each given must have exactly one line starting with the text as typed. The typed text is
        // escaped so that it matches literally.
        for (int i = 0; i < 3; ++i)
            QVERIFY2(lines.filter(QRegularExpression(QStringLiteral("^R%1 = %2( = .*)?$")
                                                         .arg(i + 1)
                                                         .arg(QRegularExpression::escape(inputs[i]))))
                             .size() == 1,
                     qPrintable(text));
        const char* names[] = {"Ra", "Rb", "Rc"};
        for (int k = 0; k < 3; ++k) {
            const QStringList step = stepOf(text, names[k]);
            // The three parts are the formula in letters, the same with numbers, and the shown
            // result. The size is checked first because indexing a shorter list would abort the
            // run.
            QCOMPARE(step.size(), 3);
            QCOMPARE(step[2], resultTexts()[k]);
            // The printed numbers alone are recomputed in double and formatted like the labels, so
            // a step printed with too few digits shows up here as a different result.
            const double value = numeric::testing::replay<double>(step[1].toStdString(), ",");
            QCOMPARE(QString::fromStdString(numeric::formatPattern02(value, ",")), step[2]);
        }
        // The order of the terms is pinned too: Ra starts its sum with R1, the other two with R3.
        // Floating-point addition can differ in the last bit when the order changes.
        QCOMPARE(stepOf(text, "Ra").value(0), QStringLiteral("R2·R3 / (R1 + R2 + R3)"));
        QCOMPARE(stepOf(text, "Rb").value(0), QStringLiteral("R1·R3 / (R3 + R1 + R2)"));
        QCOMPARE(stepOf(text, "Rc").value(0), QStringLiteral("R2·R1 / (R3 + R1 + R2)"));

        // The typeset view draws what the plain text says, line by line.
        QStringList plain = text.split(u'\n');
        // The text ends in a line break, so the split leaves an empty piece that has no drawn
        // line.
        plain.removeLast();
        const QStringList drawn =
            ui::testing::drawnLines(workedWindow()->findChild<ui::WorkedView*>(QStringLiteral("Text")));
        QCOMPARE(drawn.size(), plain.size());
        for (qsizetype i = 0; i < plain.size(); ++i) QCOMPARE(drawn[i], ui::testing::sameAsDrawn(plain[i]));

        // The delta with the given resistances, the star with the found ones
        // as the window writes them, in blue beside the drawing, never over it.
        const QStringList results = resultTexts();
        for (int n : {1, 2}) {
            const ui::testing::DrawnMarks m = ui::testing::drawnMarks(workedWindow(), n);
            QVERIFY2(!m.bounds.isEmpty(), "no values written");
            QVERIFY2(m.overInk == 0, qPrintable(QStringLiteral("%1 marked pixels over the drawing").arg(m.overInk)));
        }
        const QString star = workedWindow()->findChild<QWidget*>("Figure2Marks")->accessibleName();
        QCOMPARE(star, QStringLiteral("Сопротивления звезды: Ra = %1, Rb = %2, Rc = %3").arg(results[0], results[1], results[2]));
        const QString delta = workedWindow()->findChild<QWidget*>("Figure1Marks")->accessibleName();
        // Only the beginning and the presence of R3 are checked, so this line does not pin how
        // each given is written.
        QVERIFY2(delta.startsWith("Сопротивления треугольника: R1 = ") && delta.contains(", R3 = "), qPrintable(delta));
        QVERIFY(workedWindow()->findChild<QLabel*>("Caption")->isVisible());
    }

    // Each failure: the window's error box and the worked text tell the same step.
    void failures_data() {
        QTest::addColumn<QStringList>("inputs");
        // The message stands without its final full stop: the error box adds one, the worked text
        // quotes it without.
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("empty second box")
            << QStringList{"1", "", "1"} << "'' is not a valid floating point value"
            << QStringList{"Расчёт остановлен: чтение данных.", "Поле R2 пустое: введите число."};
        QTest::newRow("a point in a comma locale")
            << QStringList{"1.5", "1", "1"} << "'1.5' is not a valid floating point value"
            << QStringList{
                   "В поле R1 записано «1.5»: это не число (ожидается, например, 12,5 или 1,5E-3) или оно "
                   "вне допустимого диапазона."};
        // The numerator 2·(-3) = -6 is not zero while the sum is, so this is a division by zero
        // and not the 0/0 of the next row.
        QTest::newRow("zero sum") << QStringList{"1", "2", "-3"} << "Floating point division by zero"
                                  << QStringList{
                                         "Расчёт остановлен: вычисление Ra.", "Ra = R2·R3 / (R1 + R2 + R3)",
                                         "   = 2·(-3) / (1 + 2 + (-3))",
                                         "Знаменатель: R1 + R2 + R3 = 1 + 2 + (-3) = 0: деление на ноль "
                                         "невозможно."};
        QTest::newRow("all zero") << QStringList{"0", "0", "0"} << "Invalid floating point operation"
                                  << QStringList{
                                         "Числитель и знаменатель оба равны нулю (R1 + R2 + R3 = 0 + 0 + 0 "
                                         "= 0): 0/0 не имеет определённого значения."};
        QTest::newRow("a box beyond a double")
            << QStringList{"1", "1E400", "1"} << "Floating point overflow"
            << QStringList{
                   "Значение в поле R2 (1E400) по модулю больше, чем наибольшее 64-битное число, около "
                   "1,8E308: переполнение."};
        // The sum is about 1E290, not zero, but 1E300·1E300 / 1E290 is about 1E310, beyond a
        // double: each box is valid and the result is not.
        QTest::newRow("Ra beyond a double")
            << QStringList{"-1,9999999999E300", "1E300", "1E300"} << "Floating point overflow"
            << QStringList{
                   "Расчёт остановлен: вычисление Ra.",
                   "Ra по модулю больше, чем наибольшее 64-битное число, около 1,8E308: переполнение."};
    }
    void failures() {
        QFETCH(QStringList, inputs);
        QFETCH(QString, message);
        QFETCH(QStringList, expected);
        // A good calculation first, so that the labels hold 1, 0,5 and 0,33 and the check after
        // the failure can see that they were kept.
        QCOMPARE(calculate({"1", "2", "3"}), QString());
        openByKey();  // open before: it follows the failing press
        QTRY_VERIFY(workedWindow() && workedWindow()->isVisible());
        QVERIFY(waitActive(workedWindow()));
        // Opening the worked window took the activation away; the typing below needs the main
        // window active again.
        Form1->activateWindow();
        QVERIFY(waitActive(Form1));
        QCOMPARE(calculate(inputs), message + ".");
        QCOMPARE(resultTexts(), QStringList({"1", "0,5", "0,33"}));
        const QStringList lines = workedText().split(u'\n');
        // Whole lines are compared, leading spaces included, so a line with extra words at either
        // end does not count.
        for (const QString& line : expected)
            QVERIFY2(lines.contains(line), qPrintable("missing «" + line + "» in\n" + workedText()));
        QVERIFY(lines.contains("Сообщение программы: «" + message + "»."));
        // The bare pictures: no values of a calculation that stopped.
        QVERIFY(ui::testing::drawnMarks(workedWindow(), 1).bounds.isEmpty());
        QVERIFY(ui::testing::drawnMarks(workedWindow(), 2).bounds.isEmpty());
        QVERIFY(!workedWindow()->findChild<QWidget*>("Caption")->isVisible());
    }

    // The right mouse button on the derivation, then the entry; copy both formats.
    void menuAndCopy() {
        QCOMPARE(calculate({"1", "2", "3"}), QString());
        QVERIFY(control("Label1")->toolTip().contains("Ctrl+D"));
        // The click is sent to the native window, so it passes through Qt's window-system path,
        // where a right press also produces the context menu event.
        QTest::mouseClick(Form1->windowHandle(), Qt::RightButton, {}, derivation()->geometry().center());
        QMenu* menu = nullptr;
        // The menu opens a little later; the assignment inside the condition is repeated until the
        // active popup is a menu.
        QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(menu->actions().first()).center());
        QTRY_VERIFY(workedWindow() && workedWindow()->isVisible());
        QVERIFY(waitActive(workedWindow()));
        // Emptied first, so that text left by an earlier copy cannot pass for this one.
        QApplication::clipboard()->clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
        const QMimeData* mime = QApplication::clipboard()->mimeData();
        QCOMPARE(mime->text(), workedText());
        // The second format of the same copy: formulas as TeX, with the result as text because it
        // is the label's wording.
        const QString tex = QString::fromUtf8(mime->data("text/x-tex"));
        QVERIFY2(tex.contains(
                     "\\[ R_a = \\frac{R_2 \\cdot R_3}{R_1 + R_2 + R_3} = \\frac{2 \\cdot 3}{1 + 2 + 3} = "
                     "\\text{1} \\]"),
                 qPrintable(tex));
    }
};

// The language is taken from the arguments before the application object is built and before Qt
// Test reads them.
int main(int argc, char* argv[]) {
    ui::testing::takeLanguage(argc, argv);
    ui::Application app(argc, argv);
    TestWorked test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_worked.moc"
