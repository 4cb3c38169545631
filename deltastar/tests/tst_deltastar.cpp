// The converter through its real window: typed texts, real clicks, the error
// box caught as the user would see it.

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "Fixture.h"
#include "ui/private_folders.h"
#include "ui/application.h"
#include "ui/fifo_trap.h"
#include "ui/test_language.h"

namespace {

using namespace startest;

enum class Press { Mouse, FocusedKey };

const QString kTitle = QStringLiteral("Deltastar");  // from this test's file name "DeltaStar.Tests"

// One press of «Рассчитать»: the locale, a successful calculation first
// (if any), the typed texts, and what the window shows after it.
struct Calculation {
    const char* name;
    QString locale;
    QStringList before, inputs;
    Press press;
    QStringList results;
    bool derivation;
    QString error;
};

// Return or Enter pressed where the focus is: the control clicked before
// (empty: the focus at start), the typed texts, what shows, and where the
// focus is once the error box is closed.
struct KeyCalculation {
    const char* name;
    QString focus;
    QStringList inputs, results;
    QString error, focusAfter;
    Qt::Key key = Qt::Key_Return;
};

}  // namespace

Q_DECLARE_METATYPE(Calculation)
Q_DECLARE_METATYPE(KeyCalculation)

class TestDeltaStar : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(openWindow()); }
    void cleanup() { closeWindow(); }

    void windowAsDesigned() {
        QCOMPARE(Form1->windowTitle(), QString("Form1"));
        QCOMPARE(Form1->objectName(), QString("Form1"));
        QCOMPARE(QApplication::focusWidget(), calculateButton());
        // Tab order: Button1, Edit1, Edit2, Edit3, and round again.
        QWidget* expected[] = {edit(0), edit(1), edit(2), calculateButton()};
        for (QWidget* next : expected) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
        QVERIFY(!derivation()->isVisible());
        for (const char* name : {"Edit1", "Edit2", "Edit3"})
            QVERIFY(control<QLineEdit>(name)->text().isEmpty());
        QCOMPARE(resultTexts(), QStringList({"", "", ""}));
        for (const char* name : {"Image1", "Image2", "Image3"}) {
            auto* picture = control<ui::Picture>(name);
            QVERIFY(picture);
            QVERIFY2(!picture->accessibleName().isEmpty(), name);
            QVERIFY2(!picture->accessibleDescription().isEmpty(), name);
        }
        // Each picture is drawn at its own size, designed for its box.
        for (const char* name : {"Image1", "Image2", "Image3"})
            QCOMPARE(control<ui::Picture>(name)->naturalSize(), control<ui::Picture>(name)->size());
        // Resizing the window leaves every control where it was.
        const QRect button = calculateButton()->geometry();
        Form1->resize(700, 500);
        QCOMPARE(calculateButton()->geometry(), button);
    }

    // The window costs nothing before it is shown; once shown it has every control.
    void controlsBuiltOnFirstShow() {
        TForm1 another;
        QVERIFY(!another.findChild<QLineEdit*>());
        another.showForm();
        QCOMPARE(another.findChildren<QLineEdit*>().size(), 3);
        QVERIFY(another.findChild<QPushButton*>("Button1"));
    }

    void calculate_data() {
        QTest::addColumn<Calculation>("c");
        const QStringList none;
        const QStringList blank{"", "", ""};
        const QString ru = "ru_RU", en = "en_US";
        const auto m = Press::Mouse;
        const Calculation rows[] = {
            {"3 3 3", ru, none, {"3", "3", "3"}, m, {"1", "1", "1"}, true, ""},
            {"1 2 3", ru, none, {"1", "2", "3"}, m, {"1", "0,5", "0,33"}, true, ""},
            {"6 1 1: Ra 0.125 rounds up", ru, none, {"6", "1", "1"}, m, {"0,13", "0,75", "0,75"}, true, ""},
            {"point locale", en, none, {"1", "2", "3"}, m, {"1", "0.5", "0.33"}, true, ""},
            {"decimals, spaces and exponent typed", ru, none, {" 1,5 ", "+2,5e0", "3E-1"}, m,
             {"0,17", "0,1", "0,87"}, true, ""},
            {"negative values", ru, none, {"-1", "2", "3"}, m, {"1,5", "-0,75", "-0,5"}, true, ""},
            {"zero resistance", ru, none, {"0", "2", "3"}, m, {"1,2", "0", "0"}, true, ""},
            {"1E18: general format", ru, none, {"3E18", "3E18", "3E18"}, m, {"1E18", "1E18", "1E18"}, true, ""},
            {"1.5E18 with the comma", ru, none, {"4,5E18", "4,5E18", "4,5E18"}, m,
             {"1,5E18", "1,5E18", "1,5E18"}, true, ""},
            {"products beyond a double stay in extended", ru, none, {"1E200", "1E200", "1E200"}, m,
             {"3,33333333333333E199", "3,33333333333333E199", "3,33333333333333E199"}, true, ""},
            {"19th digit an exact half rounds away from zero", ru, none,
             {"1000000000000000,125", "-1000000000000000,125", "1024"}, m,
             {"-1000000000000000,13", "1000000000000000,13", "-9,765625E26"}, true, ""},

            {"all zero: invalid operation", ru, none, {"0", "0", "0"}, m, blank, false,
             "Invalid floating point operation."},
            {"all zero after a result: nothing changes", ru, {"3", "3", "3"}, {"0", "0", "0"}, m,
             {"1", "1", "1"}, true, "Invalid floating point operation."},
            {"1 2 -3: division by zero", ru, none, {"1", "2", "-3"}, m, blank, false,
             "Floating point division by zero."},
            // The sums are formed in their written order, rounding in extended
            // where a step near 1E20 loses units: R1 + R2 first for Ra (1E20 + 1
            // is 1E20), R3 + R1 first for Rb and Rc (5 - 1E20 is 8 - 1E20).
            {"Ra's sum starts with R1 + R2", ru, none, {"1E20", "1", "-1E20"}, m, blank, false,
             "Floating point division by zero."},
            {"Rb's and Rc's sums start with R3 + R1", ru, none, {"-1E20", "1E20", "5"}, m,
             {"1E20", "-6,25E19", "-1,25E39"}, true, ""},
            {"empty Edit2 after a valid Edit1", ru, {"1", "2", "3"}, {"1", "", "3"}, m, {"1", "0,5", "0,33"},
             true, "'' is not a valid floating point value."},
            {"point where the locale has a comma", ru, none, {"1.5", "2", "3"}, m, blank, false,
             "'1.5' is not a valid floating point value."},
            {"comma where the locale has a point", en, none, {"1", "2", "2,5"}, m, blank, false,
             "'2,5' is not a valid floating point value."},
            {"empty boxes right after start, focused button pressed", ru, none, blank, Press::FocusedKey, blank,
             false, "'' is not a valid floating point value."},
            {"1E400 in Edit1: overflow at the next conversion", ru, none, {"1E400", "2", "3"}, m, blank, false,
             "Floating point overflow."},
            {"1E400 before a bad text: the overflow comes first", ru, none, {"1", "1E400", "x"}, m, blank, false,
             "Floating point overflow."},
            {"1E400 in Edit3: overflow at the first division", ru, {"3", "3", "3"}, {"1", "2", "1E400"}, m,
             {"1", "1", "1"}, true, "Floating point overflow."},
            {"Ra beyond a double: overflow at the next division", ru, none,
             {"-2E300", "1E300", "1,0000000000000002E300"}, m, blank, false, "Floating point overflow."},
            {"only Rc beyond a double: overflow before the labels", ru, none,
             {"1,0000000000000002E300", "-1E300", "1E-10"}, m, blank, false, "Floating point overflow."},
        };
        for (const Calculation& c : rows) QTest::newRow(c.name) << c;
    }

    // A row's boxes typed with real keys (the focused-button row types
    // nothing: the boxes are empty right after start), then «Рассчитать».
    void calculate() {
        QFETCH(Calculation, c);
        QLocale::setDefault(QLocale(c.locale));

        if (!c.before.isEmpty()) {
            typeInputs(c.before);
            ui::testing::ModalCatcher box;
            ui::testing::clickAt(calculateButton());
            QVERIFY2(!box.seen(), qPrintable(box.text()));
            QVERIFY(derivation()->isVisible());
        }

        ui::testing::ModalCatcher box;
        if (c.press == Press::Mouse) {
            typeInputs(c.inputs);
            ui::testing::clickAt(calculateButton());
        } else {
            QCOMPARE(QApplication::focusWidget(), calculateButton());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        }

        QCOMPARE(box.seen(), !c.error.isEmpty());
        if (box.seen()) {
            QCOMPARE(box.text(), c.error);
            QCOMPARE(box.title(), kTitle);
            QCOMPARE(box.icon(), QMessageBox::Critical);
            QCOMPARE(box.buttons(), QStringList{"OK"});
            QCOMPARE(box.count(), 1);
        }
        QCOMPARE(resultTexts(), c.results);
        QCOMPARE(derivation()->isVisible(), c.derivation);
        QCOMPARE(typedTexts(), c.inputs);
        QVERIFY(Form1->isVisible());
    }

    void typedMarkupStaysText_data() {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("typed");  // %1: a named pipe that hangs whoever reads it
        QTest::newRow("bold tags in R1") << 0 << QStringLiteral("<b>5</b>");
        QTest::newRow("an entity in R2") << 1 << QStringLiteral("&lt;5");
        QTest::newRow("a picture from a named pipe in R3") << 2 << QStringLiteral("<img src=\"%1\">");
    }

    // The error box quotes a typed text exactly as typed: never as markup,
    // and it opens no file a picture tag names.
    void typedMarkupStaysText() {
        QFETCH(int, box);
        QFETCH(QString, typed);
        ui::testing::FifoTrap trap;
        QVERIFY(trap.isValid());
        if (typed.contains(QLatin1String("%1"))) typed = typed.arg(trap.path());
        QStringList inputs{"6", "1", "1"};
        inputs[box] = typed;
        const QString message = QStringLiteral("'%1' is not a valid floating point value.").arg(typed);

        typeInputs(inputs);
        QCOMPARE(typedTexts(), inputs);
        ui::testing::ModalCatcher error;
        ui::testing::clickAt(calculateButton());
        QVERIFY(error.seen());
        QVERIFY2(!trap.wasOpened(), "the error box opened the file of a typed picture tag");
        QCOMPARE(error.text(), message);
        QCOMPARE(error.shownText(), message);
    }

    // Nothing lies over the boxes and the button: a click anywhere in one
    // reaches it, and no picture or label hides any of it.
    void controlsLieAbovePictures() {
        for (QWidget* c :
             std::initializer_list<QWidget*>{edit(0), edit(1), edit(2), calculateButton()}) {
            for (QPoint p : ui::testing::probePoints(c)) {
                QWidget* hit = Form1->childAt(c->mapTo(Form1, p));
                QVERIFY2(hit == c || c->isAncestorOf(hit),
                         qPrintable(QString("%1 at %2,%3").arg(c->objectName()).arg(p.x()).arg(p.y())));
            }
            QVERIFY2(ui::testing::coveredPart(c).isEmpty(), qPrintable(c->objectName()));
        }
    }

    void keyboardCalculates_data() {
        QTest::addColumn<KeyCalculation>("k");
        const QStringList blank{"", "", ""};
        for (auto [key, name] : {std::pair{Qt::Key_Return, "Return"}, {Qt::Key_Enter, "keypad Enter"}}) {
            const KeyCalculation rows[] = {
                {"on the focused «Рассчитать»", "", {"1", "2", "3"}, {"1", "0,5", "0,33"}, "", "Button1"},
                {"in R1", "Edit1", {"1", "2", "3"}, {"1", "0,5", "0,33"}, "", "Edit1"},
                {"in R3", "Edit3", {"3", "3", "3"}, {"1", "1", "1"}, "", "Edit3"},
                {"in R1 with a bad R2: R2 takes the focus", "Edit1", {"1", "2.5", "3"}, blank,
                 "'2.5' is not a valid floating point value.", "Edit2"},
                {"on the button with an empty R3: R3 takes the focus", "", {"1", "2", ""}, blank,
                 "'' is not a valid floating point value.", "Edit3"},
                {"in R1, all zero: the focus stays", "Edit1", {"0", "0", "0"}, blank,
                 "Invalid floating point operation.", "Edit1"},
            };
            for (KeyCalculation k : rows) {
                k.key = key;
                QTest::addRow("%s %s", name, k.name) << k;
            }
        }
    }

    // Return and Enter press the focused «Рассчитать», and calculate from a
    // box too. A text that does not convert leaves its box with the focus
    // and the text selected, ready to be typed over.
    void keyboardCalculates() {
        QFETCH(KeyCalculation, k);
        const auto& [name, focus, inputs, results, error, focusAfter, key] = k;
        using namespace ui::testing;
        typeInputs(inputs);
        if (focus.isEmpty())
            pressKey(Form1, Qt::Key_Tab);  // from R3 round to the button
        else
            clickAt(control(focus));
        QCOMPARE(QApplication::focusWidget()->objectName(), focus.isEmpty() ? QString("Button1") : focus);

        ui::testing::ModalCatcher box;
        pressKey(Form1, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(box.seen(), !error.isEmpty());
        QCOMPARE(box.text(), error);
        QCOMPARE(resultTexts(), results);

        Form1->activateWindow();  // as the window manager does once a box is gone
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        QWidget* now = QApplication::focusWidget();
        QCOMPARE(now->objectName(), focusAfter);
        if (auto* edit = qobject_cast<QLineEdit*>(now); edit && focusAfter != focus) {
            QCOMPARE(edit->selectedText(), edit->text());
            typeText(Form1, "7");
            QCOMPARE(edit->text(), QString("7"));
        }
    }

    void resultLabelsFitTheirText() {
        auto* rc = control<QLabel>("Label3");
        QCOMPARE(startest::calculate({"1", "2", "3"}), QString());
        const int narrow = rc->width();  // "0,33"
        QCOMPARE(startest::calculate({"3E18", "3E21", "3E18"}), QString());
        QCOMPARE(rc->text(), QString("2,9940119760479E18"));
        QVERIFY(rc->width() > 3 * narrow);
        QCOMPARE(rc->pos(), QPoint(832, 240));
    }
};

int main(int argc, char* argv[]) {
    ui::testing::PrivateFolders folders;
    ui::testing::takeLanguage(argc, argv);
    ui::Application app(argc, argv);
    TestDeltaStar test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_deltastar.moc"
