// The worked solution's LaTeX copy compiles, and what a student pasted into
// a box or a unit selector comes out of the PDF as typed: each solve is made
// in the real window, copied with Ctrl+C, compiled with pdflatex and read
// back with pdftotext (ui/latex_copy.h). Needs TeX, which only this test
// does (scripts/setup.sh --tests installs it).

#include <QClipboard>
#include <QMimeData>

#include "Fixture.h"
#include "numeric/latex.h"
#include "ui/latex_copy.h"
#include "ui/worked_window.h"

using namespace ohmtest;
using ui::testing::comparable;
using ui::testing::waitActive;

namespace {

// Every kind of character a QLineEdit takes from the clipboard: TeX's
// specials, the characters that print as other glyphs or make ligatures in
// T2A, control characters with a blank line, Cyrillic, Greek and an emoji
// (with spaces where TeX may break the line: a word runs off the page).
const QString kHostile = QStringLiteral("a<b>c|d\"e`f'g--h---i ,,j<<k>>l\\m{n}o$p&q#r_s%t ^u~v[w]x!`?` ") +
                         QChar(0) + QStringLiteral("\a \x1b\n\n \tЖёлудь Ω 😀");
// … and as the PDF shows it: control characters and the emoji as their code points.
const QString kHostileShown = QStringLiteral(
    "a<b>c|d\"e`f'g--h---i ,,j<<k>>l\\m{n}o$p&q#r_s%t ^u~v[w]x!`?` "
    "U+0000U+0007 U+001BU+000AU+000A U+0009Жёлудь Ω U+1F600");

// Pastes with Ctrl+V over what the box (an edit box or a selector) holds.
void pasteInto(int form, QWidget* box, const QString& text) {
    QApplication::clipboard()->setText(text);
    clickInto(box);
    ui::testing::pressKey(ohmtest::form(form), Qt::Key_A, Qt::ControlModifier);
    ui::testing::pressKey(ohmtest::form(form), Qt::Key_V, Qt::ControlModifier);
}

QString workedName(int form) { return QStringLiteral("Form%1Worked").arg(form); }

}  // namespace

class LatexCopyTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }

    // Form17 with givens, a text pasted into a box (0: none) or a unit
    // selector (0: none), selectors stepped to kilo; what the PDF must say.
    void compilesAndShowsTheTypedText_data() {
        QTest::addColumn<QStringList>("givens");
        QTest::addColumn<int>("pastedBox");
        QTest::addColumn<int>("pastedSelector");
        QTest::addColumn<int>("kiloSelector");
        QTest::addColumn<QStringList>("expected");
        const QStringList givens{"5", "0,5", "-60", "1,5", "20", "4"};
        QTest::newRow("a read fails on a pasted text")
            << givens << 5 << 0 << 0
            << QStringList{
                   "В поле r1 записано «" + kHostileShown + "»",
                   "Сообщение программы: «'" + kHostileShown + "' is not a valid floating point value»."};
        QTest::newRow("a pasted unit that is none, in a solved copy")
            << givens << 0 << 5 << 0
            << QStringList{"r1 = 20 " + kHostileShown + " (единица «" + kHostileShown +
                               "» не из списка: значение взято без пересчёта)",
                           "Вывод: Выбранное направление тока"};
        QTest::newRow("φ1 − φ2 is 0/0: Greek and a minus sign in the words")
            << QStringList{"0", "0", "0", "0", "0", "0"} << 0 << 0 << 0
            << QStringList{"Решение остановлено: вычисление φ1 − φ2.",
                           "Числитель и знаменатель оба равны нулю"};
        QTest::newRow("a large value in kilo ohm")
            << QStringList{"5", "0,5", "-60", "1,5", "319821", "4"} << 0 << 0 << 5
            << QStringList{"r1 = 319821 кОм = 319821000 Ом"};
    }
    void compilesAndShowsTheTypedText() {
        QFETCH(QStringList, givens);
        QFETCH(int, pastedBox);
        QFETCH(int, pastedSelector);
        QFETCH(int, kiloSelector);
        QFETCH(QStringList, expected);
        const int f = 17;
        QVERIFY(activate(f));
        typeGivens(f, givens);
        for (int number = 1; number <= 6; ++number)  // E1 and E2 hold ComboBox1 and 2
            typeInto(selector(f, number), number <= 2 ? QStringLiteral("В") : QStringLiteral("Ом"));
        if (pastedBox) {
            pasteInto(f, edit(f, pastedBox), kHostile);
            QCOMPARE(edit(f, pastedBox)->text(), kHostile);
        }
        if (pastedSelector) {
            pasteInto(f, selector(f, pastedSelector), kHostile);
            QCOMPARE(selector(f, pastedSelector)->currentText(), kHostile);
        }
        if (kiloSelector) {
            clickInto(selector(f, kiloSelector));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            QCOMPARE(selector(f, kiloSelector)->currentText(), QStringLiteral("кОм"));
        }
        {
            ui::testing::ModalCatcher box;
            click(control(f, "Button1"));
            QTRY_VERIFY(!QApplication::activeModalWidget());
        }
        QVERIFY(activate(f));
        const QString problem = ui::testing::copyCompilesWith(form(f), workedName(f), expected);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        ui::testing::workedWindow(workedName(f))->close();
    }

    // Every character that latexEscaped() passes as it is, and every Greek
    // letter it writes as math, typesets in the fonts of the named packages.
    void everyCharacterPassedAsItIsTypesets() {
        QString all;
        for (char16_t c = 0x80; c < 0x3000; ++c) {
            const std::string s = QString(QChar(c)).toStdString(), escaped = numeric::latexEscaped(s);
            if (escaped == s || escaped.starts_with("\\ensuremath")) all += QChar(c);
        }
        QVERIFY(all.size() > 500);
        const std::string body = numeric::latexEscaped(all.toStdString());
        QVERIFY(body.find("\\fbox") == std::string::npos);
        const ui::testing::LatexRun run = ui::testing::compileLatexCopy(
            QString::fromLatin1(numeric::kLatexPackages) + "\n" + QString::fromStdString(body));
        QVERIFY2(run.error.isEmpty(), qPrintable(run.error));
    }
};

int main(int argc, char** argv) { return runWithForms<LatexCopyTest>(argc, argv); }
#include "tst_latex_copy.moc"
