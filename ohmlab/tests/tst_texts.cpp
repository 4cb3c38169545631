// Every text of every window, in the language the run chose (ctest runs it
// with --lang ru and --lang en): a student's walk through the program with
// real input — each menu, each solver form from its menu picture, its worked
// window before and after «Решить», the context menu, the copy, the verdicts,
// the error boxes and the failures the worked solution explains. In Russian
// the texts are exactly the designed ones (data/texts_ru.txt); in English no
// text has a Cyrillic letter and every picture is an English one; both are
// kept as snapshots (data/texts_<lang>.txt).
//
// A new window is walked once a scene opens it: add its scene to walk()
// (walkedEveryWindow() fails while a window of the program is never shown).

#include <QFileDialog>
#include <QLocale>
#include <QMenu>
#include <QTimer>

#include "Fixture.h"
#include "forms/Practice.h"
#include "ui/file_dialog.h"
#include "ui/language.h"
#include "ui/test_language.h"
#include "ui/text_walk.h"
#include "ui/worked_window.h"

using namespace ohmtest;
using ui::testing::TextWalk;

namespace {

QString workedName(int form) { return QStringLiteral("Form%1Worked").arg(form); }

void activateWindow(QWidget* w) {
    w->show();
    w->raise();
    w->activateWindow();
    QVERIFY2(ui::testing::waitActive(w), qPrintable(w->objectName()));
}

// The pictures of a menu in the order of their names (Image1, Image2, …).
QList<ui::Picture*> menuPictures(int menu) {
    QList<ui::Picture*> out;
    for (auto* p : form(menu)->findChildren<ui::Picture*>())
        if (p->isClickable()) out << p;
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) {
        return a->objectName().mid(5).toInt() < b->objectName().mid(5).toInt();
    });
    return out;
}

// The window a click on a menu picture showed.
int opened(const QSet<int>& before) {
    for (int n = 1; n <= 20; ++n)
        if (form(n)->isVisible() && !before.contains(n)) return n;
    return 0;
}

QSet<int> visibleForms() {
    QSet<int> out;
    for (int n = 1; n <= 20; ++n)
        if (form(n) && form(n)->isVisible()) out << n;
    return out;
}

}  // namespace

class TextsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void walk();
    void walkedEveryWindow();
    void languageOfEveryText();
    void snapshot();
    void sameNumbersInBothLanguages();

private:
    void solverScenes(int number);
    void failureScenes();
    void practiceScenes();
    void saveResults(QWidget* practice, const QString& where);
    void worksheetScenes();
    void solve(int number, const QString& givens);
    void pressCtrlD(int number);
    void openByMenu(int number);
    void closeWorked(int number);

    TextWalk walk_;
};

void TextsTest::initTestCase() {
    QVERIFY2(ui::testing::inExpectedLanguage(), ui::testing::languageMismatch().constData());
    // Numbers as a Russian desktop writes them, in either language.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    ui::testing::maskRunTexts(walk_);
}

void TextsTest::solve(int number, const QString& givens) {
    activateWindow(form(number));
    typeGivens(number, givens.split(u' ').mid(0, rowsOf(number)));
    click(control(number, "Button1"));
    QTRY_VERIFY(!QApplication::activeModalWidget());
}

void TextsTest::pressCtrlD(int number) {
    activateWindow(form(number));
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : form(number), Qt::Key_D,
                    Qt::ControlModifier);
    QTRY_VERIFY(ui::testing::workedWindow(workedName(number)) &&
                ui::testing::workedWindow(workedName(number))->isVisible());
}

// The right mouse button on the derivation, then the menu's entry: the menu
// is recorded while it is open.
void TextsTest::openByMenu(int number) {
    ui::Form* f = form(number);
    activateWindow(f);
    QWidget* w = control(number, "Image7");
    QTest::mouseClick(f->windowHandle(), Qt::RightButton, {}, w->mapTo(f, w->rect().center()));
    QMenu* menu = nullptr;
    QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
    walk_.record();
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(menu->actions().first()).center());
    QTRY_VERIFY(ui::testing::workedWindow(workedName(number))->isVisible());
}

void TextsTest::closeWorked(int number) {
    QWidget* worked = ui::testing::workedWindow(workedName(number));
    activateWindow(worked);
    QTest::keyClick(worked->windowHandle(), Qt::Key_Escape);
    QTRY_VERIFY(!worked->isVisible());
}

// A solver form: its worked window before any solve, a solve (the verdict),
// the worked window by the context menu, its copy.
void TextsTest::solverScenes(int number) {
    walk_.scene(QStringLiteral("Form%1: Ctrl+D before a solve").arg(number));
    pressCtrlD(number);
    walk_.record();
    closeWorked(number);

    walk_.scene(QStringLiteral("Form%1: 10 1 5 1 4 4 and Solve").arg(number));
    solve(number, QStringLiteral("10 1 5 1 4 4"));
    walk_.record();

    walk_.scene(QStringLiteral("Form%1: the context menu, its entry, Copy").arg(number));
    openByMenu(number);
    walk_.record();
    QWidget* worked = ui::testing::workedWindow(workedName(number));
    click(worked->findChild<QWidget*>(QStringLiteral("CopyButton")));
    walk_.recordClipboard();
    closeWorked(number);
    form(number)->close();
}

// The faults a solve can meet, each with the worked window open beside it.
void TextsTest::failureScenes() {
    struct Case {
        const char* name;
        int form;
        const char* givens;
        const char* selector = nullptr;  // a selector set before «Решить»
        const char* keys = nullptr;      // "down": one item down; otherwise typed
    };
    const Case cases[] = {
        {"an empty box", 3, "'' 1 5 1"},
        {"the other separator", 3, "1.5 1 5 1"},
        {"not a number", 3, "x 1 5 1"},
        {"a float overflow", 3, "1E39 1 5 1"},
        {"r01 zero: invalid operation", 3, "10 0 5 1"},
        {"a unit not in the list", 3, "10 1 5 1", "ComboBox1", "xx"},
        {"a kilo volt beyond a float", 3, "3E38 1 5 1", "ComboBox1", "down"},
        {"too large to round", 3, "1E14 1 1E14 1"},
        {"a tiny current reads 0", 3, "-0,000008 1 0 1"},
        {"zero current, no verdict", 5, "1 1 1 2"},
        {"resistances cancel: division by zero", 5, "10 1 5 -1"},
        {"0/0", 20, "1 1 1 1 1 -3"},
    };
    for (const Case& c : cases) {
        walk_.scene(QStringLiteral("Form%1: %2 (%3)").arg(c.form).arg(QLatin1String(c.name), QLatin1String(c.givens)));
        activateWindow(form(c.form));
        QString givens = QString::fromLatin1(c.givens);
        givens.replace(QStringLiteral("''"), QString());
        typeGivens(c.form, givens.split(u' '));
        for (const char* name : {"ComboBox1"}) {  // back to the list's base unit
            QComboBox* box = control<QComboBox>(c.form, name);
            clickInto(box);
            ui::testing::replaceText(box, box->itemText(1));
        }
        if (c.selector) {
            QComboBox* box = control<QComboBox>(c.form, c.selector);
            clickInto(box);
            if (QLatin1String(c.keys) == QLatin1String("down"))
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            else
                ui::testing::replaceText(box, QString::fromLatin1(c.keys));
        }
        if (!ui::testing::workedWindow(workedName(c.form)) ||
            !ui::testing::workedWindow(workedName(c.form))->isVisible())
            pressCtrlD(c.form);
        activateWindow(form(c.form));
        click(control(c.form, "Button1"));
        QTRY_VERIFY(!QApplication::activeModalWidget());
        walk_.record();
    }
    walk_.scene(QStringLiteral("Form3: Print without a printer"));
    activateWindow(form(3));
    const int boxes = walk_.boxes();
    click(control(3, "Button2"));  // the page is handed over on a thread: the box comes later
    QTRY_VERIFY(walk_.boxes() > boxes);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    walk_.record();
    for (int n : {3, 5, 20}) {
        closeWorked(n);
        form(n)->close();
    }
}

void TextsTest::walk() {
    walk_.scene(QStringLiteral("start"));
    ui::Application::instance()->mainForm()->showForm();
    activateWindow(form(1));
    walk_.record();
    for (ui::Picture* toMenu : menuPictures(1)) {
        activateWindow(form(1));
        const QSet<int> before = visibleForms();
        click(toMenu);
        const int menu = opened(before);
        QVERIFY2(menu, qPrintable(toMenu->objectName()));
        walk_.scene(QStringLiteral("Form1 %1 -> Form%2").arg(toMenu->objectName()).arg(menu));
        walk_.record();
        for (ui::Picture* toForm : menuPictures(menu)) {
            activateWindow(form(menu));
            const QSet<int> shown = visibleForms();
            click(toForm);
            const int number = opened(shown);
            QVERIFY2(number, qPrintable(toForm->objectName()));
            walk_.scene(QStringLiteral("Form%1 %2 -> Form%3").arg(menu).arg(toForm->objectName()).arg(number));
            walk_.record();
            solverScenes(number);
        }
        form(menu)->close();
    }
    failureScenes();
    practiceScenes();
    worksheetScenes();
}

// «Проверь себя» on Form17, variant 3 (a variant fixes the problem, so the
// snapshot holds): a check with mistakes, two hints, the solution, the copy.
void TextsTest::practiceScenes() {
    walk_.scene(QStringLiteral("Form17: practice, variant 3"));
    ui::PracticeWindow* w = ohm::openPractice(17, 3);
    activateWindow(w);
    walk_.record();

    walk_.scene(QStringLiteral("Form17 practice: -108.9 0,5 and no, Check"));
    const auto type = [w](const char* box, const QString& text) {
        clickInto(w->findChild<QWidget*>(QString::fromLatin1(box)));
        ui::testing::replaceText(w, text);
    };
    type("PhiAnswer", QStringLiteral("-108.9"));
    type("CurrentAnswer", QStringLiteral("0,5"));
    click(w->findChild<QWidget*>(QStringLiteral("DirectionNo")));
    click(w->findChild<QWidget*>(QStringLiteral("Check")));
    walk_.record();

    walk_.scene(QStringLiteral("Form17 practice: two hints, the solution, the copy"));
    click(w->findChild<QWidget*>(QStringLiteral("Hint")));
    click(w->findChild<QWidget*>(QStringLiteral("Hint")));
    click(w->findChild<QWidget*>(QStringLiteral("Solution")));
    QTRY_VERIFY(ui::testing::workedWindow(QStringLiteral("Form17PracticeSolution"))->isVisible());
    walk_.record();
    activateWindow(w);
    click(w->findChild<QWidget*>(QStringLiteral("CopyReport")));
    walk_.recordClipboard();
    saveResults(w, QStringLiteral("Form17 practice"));
    w->close();
}

// «Сохранить итоги…»: its file dialog, walked while it is up (Qt's own words
// in the interface's language), then the file saved and said so.
void TextsTest::saveResults(QWidget* practice, const QString& where) {
    walk_.scene(where + QStringLiteral(": Save results, the file dialog"));
    {
        ui::testing::FileDialogAnswer files(QString(), [this] { walk_.record(); });  // the name it proposes
        click(practice->findChild<QWidget*>(QStringLiteral("SaveReport")));
        QTRY_VERIFY(files.answered());
    }
    QTRY_VERIFY(!QApplication::activeModalWidget());
    walk_.scene(where + QStringLiteral(": the results saved"));
    activateWindow(practice);
    walk_.record();
}

// Form1's context menu, and the worksheet dialog it opens with its preview.
void TextsTest::worksheetScenes() {
    walk_.scene(QStringLiteral("Form1: context menu"));
    ui::Form* f = form(1);
    activateWindow(f);
    QWidget* label = control(1, "Label1");
    QTest::mouseClick(f->windowHandle(), Qt::RightButton, {}, label->mapTo(f, QPoint(4, 4)));
    QMenu* menu = nullptr;
    QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
    walk_.record();
    QAction* entry = menu->findChild<QAction*>(QStringLiteral("WorksheetAction"));
    QVERIFY(entry);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());

    walk_.scene(QStringLiteral("Form1: the worksheet dialog"));
    QWidget* dialog = nullptr;
    QTRY_VERIFY((dialog = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("WorksheetDialog") && w->isActiveWindow()) return w;
        return static_cast<QWidget*>(nullptr);
    }()));
    // Its preview is made off the window's thread: recorded once it is there.
    QTRY_VERIFY(!dialog->findChild<QWidget*>(QStringLiteral("ProgressBar"))->isVisible());
    walk_.record();

    walk_.scene(QStringLiteral("Worksheet dialog: a list with no form in it"));
    clickInto(dialog->findChild<QWidget*>(QStringLiteral("FormList")));
    ui::testing::replaceText(dialog, QStringLiteral("3,99"));
    QTRY_VERIFY(dialog->findChild<QWidget*>(QStringLiteral("FormListError"))->isVisible());
    walk_.record();

    walk_.scene(QStringLiteral("Worksheet dialog: a file that cannot be written, and Print without a printer"));
    clickInto(dialog->findChild<QWidget*>(QStringLiteral("FormList")));
    ui::testing::replaceText(dialog, QStringLiteral("3-6"));
    QTRY_VERIFY(!dialog->findChild<QWidget*>(QStringLiteral("FormListError"))->isVisible());
    // The file dialog runs its own loop: typed into once it is up.
    QTimer watch;
    watch.setInterval(20);
    QObject::connect(&watch, &QTimer::timeout, [&watch] {
        auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!files || !files->isActiveWindow()) return;
        watch.stop();
        // A folder that is not there (not /proc: the dialog would read its files).
        ui::testing::replaceText(files, QStringLiteral("/no-such-folder/worksheet.pdf"));
        ui::testing::pressKey(files, Qt::Key_Return);
    });
    watch.start();
    int boxes = walk_.boxes();
    click(dialog->findChild<QWidget*>(QStringLiteral("SaveButton")));
    QTRY_VERIFY(walk_.boxes() > boxes);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    boxes = walk_.boxes();
    activateWindow(dialog);
    click(dialog->findChild<QWidget*>(QStringLiteral("PrintButton")));  // the box comes from the printing thread
    QTRY_VERIFY(walk_.boxes() > boxes);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QTRY_VERIFY(!dialog->findChild<QWidget*>(QStringLiteral("ProgressBar"))->isVisible());
    walk_.record();
    dialog->close();
}

// Every window the program made was on the screen in some scene.
void TextsTest::walkedEveryWindow() {
    QStringList missed;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!w->objectName().isEmpty() && !qobject_cast<QMenu*>(w) && !walk_.walked().contains(w->objectName()))
            missed << w->objectName();
    QVERIFY2(missed.isEmpty(), qPrintable(QStringLiteral("never shown: ") + missed.join(u' ')));
    QVERIFY(walk_.walked().contains(QStringLiteral("Form20Worked")));
}

void TextsTest::languageOfEveryText() {
    const QStringList pictures = walk_.pictures();
    QVERIFY(pictures.size() > 40);
    const bool english = ui::language() == ui::Language::English;
    for (const QString& picture : pictures) {
        QVERIFY2(QFile::exists(picture), qPrintable(picture));
        QVERIFY2(picture.startsWith(QStringLiteral(":/ohmlab/en/")) == english, qPrintable(picture));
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

// The two snapshots show the same results, digit for digit; only the volt
// letter differs (B as designed, V in English).
void TextsTest::sameNumbersInBothLanguages() {
    const QRegularExpression result(QStringLiteral("^Form\\d+/Label\\d+ text: -?[0-9,E+-]+[ABV]$"));
    QStringList russian = ui::testing::shownIn(QStringLiteral(OHM_TEXTS_DIR "/texts_ru.txt"), result);
    const QStringList english = ui::testing::shownIn(QStringLiteral(OHM_TEXTS_DIR "/texts_en.txt"), result);
    QVERIFY(russian.size() > 40);
    for (QString& line : russian)
        if (line.endsWith(u'B')) line = line.chopped(1) + u'V';
    QCOMPARE(english, russian);
}

int main(int argc, char** argv) { return runWithForms<TextsTest>(argc, argv); }

#include "tst_texts.moc"
