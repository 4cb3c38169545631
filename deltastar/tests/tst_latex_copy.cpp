// The converter's LaTeX copy compiles, and a text pasted into a box comes
// out of the PDF as typed: the real window, Ctrl+C in its worked window,
// pdflatex and pdftotext (ui/latex_copy.h). Needs TeX, which only this test
// and ohmlab's do (scripts/setup.sh --tests installs it).

#include <QClipboard>
#include <QMimeData>

#include "Fixture.h"
#include "numeric/latex.h"
#include "ui/application.h"
#include "ui/latex_copy.h"
#include "ui/worked_window.h"
#include "ui/test_language.h"

namespace {

using namespace startest;
using ui::testing::comparable;
using ui::testing::waitActive;

// Characters that TeX, T2A or babel would take for something else, control
// characters with a blank line, Cyrillic, Greek and an emoji (with spaces
// where TeX may break the line), and as the PDF shows them.
const QString kHostile =
    QStringLiteral("1<2>|\"`'--,,<<>>\\{}$&#_%^~[] ") + QChar(0) + QStringLiteral("\a \x1b\n\n \tЖёлудь Ω 😀");
const QString kHostileShown =
    QStringLiteral("1<2>|\"`'--,,<<>>\\{}$&#_%^~[] U+0000U+0007 U+001BU+000AU+000A U+0009Жёлудь Ω U+1F600");

}  // namespace

class TestLatexCopy : public QObject {
    Q_OBJECT
private slots:
    void init() { QVERIFY(openWindow()); }
    void cleanup() { closeWindow(); }

    void compilesAndShowsTheTypedText_data() {
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<bool>("pasteIntoR1");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("a read fails on a pasted text")
            << QStringList{"1", "2", "3"} << true
            << QStringList{
                   "В поле R1 записано «" + kHostileShown + "»",
                   "Сообщение программы: «'" + kHostileShown + "' is not a valid floating point value»."};
        QTest::newRow("solved, a stored value unlike the typed one")
            << QStringList{"0,1000000000000000001", "1E20", "3"} << false
            << QStringList{"R1 = 0,1000000000000000001 = 0,1", "R2 = 1E20"};
        QTest::newRow("a zero sum stops Ra") << QStringList{"1", "2", "-3"} << false
                                             << QStringList{"Расчёт остановлен: вычисление Ra.",
                                                            "Знаменатель: R1 + R2 + R3 = 1 + 2 + (-3) = 0"};
    }
    void compilesAndShowsTheTypedText() {
        QFETCH(QStringList, inputs);
        QFETCH(bool, pasteIntoR1);
        QFETCH(QStringList, expected);
        typeInputs(inputs);
        if (pasteIntoR1) {
            QApplication::clipboard()->setText(kHostile);
            ui::testing::clickAt(edit(0));
            ui::testing::pressKey(Form1, Qt::Key_A, Qt::ControlModifier);
            ui::testing::pressKey(Form1, Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(edit(0)->text(), kHostile);
        }
        {
            ui::testing::ModalCatcher box;
            ui::testing::clickAt(calculateButton());
        }
        Form1->activateWindow();
        QVERIFY(waitActive(Form1));
        const QString problem = ui::testing::copyCompilesWith(Form1, QStringLiteral("Form1Worked"), expected);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
};

int main(int argc, char* argv[]) {
    ui::testing::takeLanguage(argc, argv);
    ui::Application app(argc, argv);
    TestLatexCopy test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_latex_copy.moc"
