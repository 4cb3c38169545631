// Every text of deltastar's windows, in the language the run chose (ctest
// runs it with --lang ru and --lang en), on a walk with real input: the
// window, its worked window before and after «Рассчитать», the context menu,
// the copy, the error boxes and the failures the worked solution explains.
// In Russian the texts are exactly the designed ones (data/texts_ru.txt); in
// English no text has a Cyrillic letter and every picture is an English one.
// A new window is walked once a scene of walk() opens it.

#include <QMenu>

#include "Fixture.h"
#include "ui/private_folders.h"
#include "Practice.h"
#include "ui/application.h"
#include "ui/file_dialog.h"
#include "ui/language.h"
#include "ui/test_language.h"
#include "ui/text_walk.h"
#include "ui/worked_window.h"

using namespace startest;
using ui::testing::TextWalk;

namespace {

const QString kWorked = QStringLiteral("Form1Worked");

void activateWindow(QWidget* w) {
    w->show();
    w->raise();
    w->activateWindow();
    QVERIFY(ui::testing::waitActive(w));
}

}  // namespace

class TextsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY2(ui::testing::inExpectedLanguage(), ui::testing::languageMismatch().constData());
        ui::testing::maskRunTexts(walk_);
    }
    void walk();
    void walkedEveryWindow();
    void languageOfEveryText();
    void snapshot();
    void sameNumbersInBothLanguages();

private:
    void pressCtrlD();
    TextWalk walk_;
};

void TextsTest::pressCtrlD() {
    activateWindow(Form1);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : Form1, Qt::Key_D,
                    Qt::ControlModifier);
    QTRY_VERIFY(ui::testing::workedWindow(kWorked) && ui::testing::workedWindow(kWorked)->isVisible());
}

void TextsTest::walk() {
    QVERIFY(openWindow());  // a Russian desktop's numbers, in either language
    walk_.scene(QStringLiteral("start"));
    walk_.record();

    walk_.scene(QStringLiteral("Ctrl+D before a calculation"));
    pressCtrlD();
    walk_.record();
    QWidget* worked = ui::testing::workedWindow(kWorked);
    QTest::keyClick(worked->windowHandle(), Qt::Key_Escape);
    QTRY_VERIFY(!worked->isVisible());

    walk_.scene(QStringLiteral("6 1 1 and Calculate"));
    activateWindow(Form1);
    QCOMPARE(calculate({QStringLiteral("6"), QStringLiteral("1"), QStringLiteral("1")}), QString());
    walk_.record();

    walk_.scene(QStringLiteral("the context menu on the derivation, its entry, Copy"));
    QWidget* derivation = startest::derivation();
    QTest::mouseClick(Form1->windowHandle(), Qt::RightButton, {},
                      derivation->mapTo(Form1, derivation->rect().center()));
    QMenu* menu = nullptr;
    QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
    walk_.record();
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(menu->actions().first()).center());
    QTRY_VERIFY(worked->isVisible());
    walk_.record();
    QTest::mouseClick(worked->findChild<QWidget*>(QStringLiteral("CopyButton")), Qt::LeftButton);
    walk_.recordClipboard();

    // The faults, with the worked window open beside the window.
    const QList<std::pair<const char*, QStringList>> faults = {
        {"an empty box", {QString(), QStringLiteral("1"), QStringLiteral("1")}},
        {"not a number", {QStringLiteral("x"), QStringLiteral("1"), QStringLiteral("1")}},
        {"beyond a double", {QStringLiteral("1E309"), QStringLiteral("1"), QStringLiteral("1")}},
        {"a sum beyond a double", {QStringLiteral("1E308"), QStringLiteral("1E308"), QStringLiteral("1")}},
        {"all zero: 0/0", {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")}},
        {"the sum zero: division by zero", {QStringLiteral("1"), QStringLiteral("-2"), QStringLiteral("1")}},
    };
    for (const auto& [name, inputs] : faults) {
        walk_.scene(QStringLiteral("%1 (%2)").arg(QLatin1String(name), inputs.join(u' ')));
        activateWindow(Form1);
        calculate(inputs);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        walk_.record();
    }

    // «Проверь себя», variant 1 (a variant fixes the problem): a check with
    // mistakes, a hint, the solution, the copy.
    walk_.scene(QStringLiteral("practice, variant 1"));
    ui::PracticeWindow* practice = star::openPractice(Form1, 1);
    activateWindow(practice);
    walk_.record();
    walk_.scene(QStringLiteral("practice: 1.506 1,506 x, Check, a hint, the solution, the copy"));
    const QStringList typed{QStringLiteral("1.506"), QStringLiteral("1,506"), QStringLiteral("x")};
    for (int k = 0; k < 3; ++k) {
        ui::testing::clickAt(practice->findChild<QWidget*>(QStringLiteral("R%1Answer").arg(QChar(u'a' + k))));
        ui::testing::replaceText(practice, typed[k]);
    }
    ui::testing::clickAt(practice->findChild<QWidget*>(QStringLiteral("Check")));
    ui::testing::clickAt(practice->findChild<QWidget*>(QStringLiteral("Hint")));
    ui::testing::clickAt(practice->findChild<QWidget*>(QStringLiteral("Solution")));
    QTRY_VERIFY(ui::testing::workedWindow(QStringLiteral("Form1PracticeSolution"))->isVisible());
    walk_.record();
    activateWindow(practice);
    ui::testing::clickAt(practice->findChild<QWidget*>(QStringLiteral("CopyReport")));
    walk_.recordClipboard();

    // «Сохранить итоги…»: its file dialog, walked while it is up (Qt's own
    // words in the interface's language), then the file saved.
    walk_.scene(QStringLiteral("practice: Save results, the file dialog"));
    {
        ui::testing::FileDialogAnswer files(QString(), [this] { walk_.record(); });  // the name it proposes
        ui::testing::clickAt(practice->findChild<QWidget*>(QStringLiteral("SaveReport")));
        QTRY_VERIFY(files.answered());
    }
    QTRY_VERIFY(!QApplication::activeModalWidget());
    walk_.scene(QStringLiteral("practice: the results saved"));
    activateWindow(practice);
    walk_.record();
    closeWindow();
}

void TextsTest::walkedEveryWindow() {
    for (const QString& name : {QStringLiteral("Form1"), kWorked, QStringLiteral("Form1Practice"),
                                QStringLiteral("Form1PracticeSolution")})
        QVERIFY2(walk_.walked().contains(name), qPrintable(name));
}

void TextsTest::languageOfEveryText() {
    const QStringList pictures = walk_.pictures();
    QCOMPARE(pictures.size(), 3);
    const bool english = ui::language() == ui::Language::English;
    for (const QString& picture : pictures) {
        QVERIFY2(QFile::exists(picture), qPrintable(picture));
        QVERIFY2(picture.startsWith(QStringLiteral(":/deltastar/en/")) == english, qPrintable(picture));
    }
    if (!english) return;
    const QStringList cyrillic = ui::testing::cyrillicLines(walk_.lines());
    QVERIFY2(cyrillic.isEmpty(), qPrintable(cyrillic.mid(0, 20).join(u'\n')));
}

void TextsTest::snapshot() {
    const QString path = QStringLiteral(OHM_TEXTS_DIR "/texts_%1.txt").arg(ui::languageCode());
    const QStringList faults = ui::testing::compareWithSnapshot(walk_.lines(), path);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

// The two snapshots show the same results and worked numbers, digit for digit.
void TextsTest::sameNumbersInBothLanguages() {
    const QRegularExpression result(QStringLiteral("^Form1/Label[123] text: .*$"));
    const QStringList russian = ui::testing::shownIn(QStringLiteral(OHM_TEXTS_DIR "/texts_ru.txt"), result);
    QVERIFY(russian.size() > 10);
    QCOMPARE(ui::testing::shownIn(QStringLiteral(OHM_TEXTS_DIR "/texts_en.txt"), result), russian);
}

int main(int argc, char* argv[]) {
    ui::testing::PrivateFolders folders;
    ui::testing::takeLanguage(argc, argv);
    ui::Application app(argc, argv);
    TextsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_texts.moc"
