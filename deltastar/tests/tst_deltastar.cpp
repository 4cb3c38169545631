// The converter through its real window: typed texts, real clicks, the error
// box caught as the user would see it.

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "Unit1.h"
#include "ui/application.h"
#include "ui/modal_catcher.h"
#include "ui/user_input.h"

namespace {

enum class Press { Mouse, FocusedKey };

const QString kTitle = QStringLiteral("Deltastar");  // from this test's file name "DeltaStar.Tests"

QStringList resultTexts() { return {Form1->Label1->text(), Form1->Label2->text(), Form1->Label3->text()}; }

void type(const QStringList& inputs) {
    QLineEdit* edits[] = {Form1->Edit1, Form1->Edit2, Form1->Edit3};
    for (int i = 0; i < 3; ++i) {
        edits[i]->clear();
        QTest::keyClicks(edits[i], inputs[i]);
    }
}

}  // namespace

Q_DECLARE_METATYPE(Press)

class TestDeltaStar : public QObject {
    Q_OBJECT

private slots:
    void init() {
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        Form1 = new TForm1;
        Form1->showForm();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
    }

    void cleanup() {
        delete Form1;
        Form1 = nullptr;
        QLocale::setDefault(QLocale::c());
    }

    void windowAsDesigned() {
        QCOMPARE(Form1->windowTitle(), QString("Form1"));
        QCOMPARE(Form1->objectName(), QString("Form1"));
        QCOMPARE(QApplication::focusWidget(), Form1->Button1);
        // Tab order: Button1, Edit1, Edit2, Edit3, and round again.
        QWidget* expected[] = {Form1->Edit1, Form1->Edit2, Form1->Edit3, Form1->Button1};
        for (QWidget* next : expected) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
        QVERIFY(!Form1->Image3->isVisible());
        for (const char* name : {"Edit1", "Edit2", "Edit3"})
            QVERIFY(Form1->findChild<QLineEdit*>(name)->text().isEmpty());
        QCOMPARE(resultTexts(), QStringList({"", "", ""}));
        for (const char* name : {"Image1", "Image2", "Image3"}) {
            auto* picture = Form1->findChild<ui::Picture*>(name);
            QVERIFY(picture);
            QVERIFY2(!picture->accessibleName().isEmpty(), name);
            QVERIFY2(!picture->accessibleDescription().isEmpty(), name);
        }
        // Each picture is drawn at its own size, designed for its box.
        for (ui::Picture* picture : {Form1->Image1, Form1->Image2, Form1->Image3})
            QCOMPARE(picture->naturalSize(), picture->size());
        // Resizing the window leaves every control where it was.
        const QRect button = Form1->Button1->geometry();
        Form1->resize(700, 500);
        QCOMPARE(Form1->Button1->geometry(), button);
    }

    void calculate_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("before");  // a successful calculation first, if any
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<Press>("press");
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<bool>("derivation");
        QTest::addColumn<QString>("error");

        const QStringList none;
        const QStringList blank{"", "", ""};
        const QString ru = "ru_RU", en = "en_US";
        const auto m = Press::Mouse;

        QTest::newRow("3 3 3") << ru << none << QStringList{"3", "3", "3"} << m << QStringList{"1", "1", "1"}
                               << true << "";
        QTest::newRow("1 2 3") << ru << none << QStringList{"1", "2", "3"} << m
                               << QStringList{"1", "0,5", "0,33"} << true << "";
        QTest::newRow("6 1 1: Ra 0.125 rounds up") << ru << none << QStringList{"6", "1", "1"} << m
                                                   << QStringList{"0,13", "0,75", "0,75"} << true << "";
        QTest::newRow("point locale")
            << en << none << QStringList{"1", "2", "3"} << m << QStringList{"1", "0.5", "0.33"} << true << "";
        QTest::newRow("decimals, spaces and exponent typed")
            << ru << none << QStringList{" 1,5 ", "+2,5e0", "3E-1"} << m << QStringList{"0,17", "0,1", "0,87"}
            << true << "";
        QTest::newRow("negative values") << ru << none << QStringList{"-1", "2", "3"} << m
                                         << QStringList{"1,5", "-0,75", "-0,5"} << true << "";
        QTest::newRow("zero resistance")
            << ru << none << QStringList{"0", "2", "3"} << m << QStringList{"1,2", "0", "0"} << true << "";
        QTest::newRow("1E18: general format") << ru << none << QStringList{"3E18", "3E18", "3E18"} << m
                                              << QStringList{"1E18", "1E18", "1E18"} << true << "";
        QTest::newRow("1.5E18 with the comma") << ru << none << QStringList{"4,5E18", "4,5E18", "4,5E18"} << m
                                               << QStringList{"1,5E18", "1,5E18", "1,5E18"} << true << "";
        QTest::newRow("products beyond a double stay in extended")
            << ru << none << QStringList{"1E200", "1E200", "1E200"} << m
            << QStringList{"3,33333333333333E199", "3,33333333333333E199", "3,33333333333333E199"} << true
            << "";
        QTest::newRow("19th digit an exact half rounds away from zero")
            << ru << none << QStringList{"1000000000000000,125", "-1000000000000000,125", "1024"} << m
            << QStringList{"-1000000000000000,13", "1000000000000000,13", "-9,765625E26"} << true << "";

        QTest::newRow("all zero: invalid operation") << ru << none << QStringList{"0", "0", "0"} << m << blank
                                                     << false << "Invalid floating point operation.";
        QTest::newRow("all zero after a result: nothing changes")
            << ru << QStringList{"3", "3", "3"} << QStringList{"0", "0", "0"} << m
            << QStringList{"1", "1", "1"} << true << "Invalid floating point operation.";
        QTest::newRow("1 2 -3: division by zero") << ru << none << QStringList{"1", "2", "-3"} << m << blank
                                                  << false << "Floating point division by zero.";
        // The sums are formed in their written order, rounding in extended
        // where a step near 1E20 loses units: R1 + R2 first for Ra (1E20 + 1
        // is 1E20), R3 + R1 first for Rb and Rc (5 - 1E20 is 8 - 1E20).
        QTest::newRow("Ra's sum starts with R1 + R2") << ru << none << QStringList{"1E20", "1", "-1E20"} << m
                                                      << blank << false << "Floating point division by zero.";
        QTest::newRow("Rb's and Rc's sums start with R3 + R1")
            << ru << none << QStringList{"-1E20", "1E20", "5"} << m
            << QStringList{"1E20", "-6,25E19", "-1,25E39"} << true << "";
        QTest::newRow("empty Edit2 after a valid Edit1")
            << ru << QStringList{"1", "2", "3"} << QStringList{"1", "", "3"} << m
            << QStringList{"1", "0,5", "0,33"} << true << "'' is not a valid floating point value.";
        QTest::newRow("point where the locale has a comma")
            << ru << none << QStringList{"1.5", "2", "3"} << m << blank << false
            << "'1.5' is not a valid floating point value.";
        QTest::newRow("comma where the locale has a point")
            << en << none << QStringList{"1", "2", "2,5"} << m << blank << false
            << "'2,5' is not a valid floating point value.";
        QTest::newRow("empty boxes right after start, focused button pressed")
            << ru << none << blank << Press::FocusedKey << blank << false
            << "'' is not a valid floating point value.";
        QTest::newRow("1E400 in Edit1: overflow at the next conversion")
            << ru << none << QStringList{"1E400", "2", "3"} << m << blank << false
            << "Floating point overflow.";
        QTest::newRow("1E400 before a bad text: the overflow comes first")
            << ru << none << QStringList{"1", "1E400", "x"} << m << blank << false
            << "Floating point overflow.";
        QTest::newRow("1E400 in Edit3: overflow at the first division")
            << ru << QStringList{"3", "3", "3"} << QStringList{"1", "2", "1E400"} << m
            << QStringList{"1", "1", "1"} << true << "Floating point overflow.";
        QTest::newRow("Ra beyond a double: overflow at the next division")
            << ru << none << QStringList{"-2E300", "1E300", "1,0000000000000002E300"} << m << blank << false
            << "Floating point overflow.";
        QTest::newRow("only Rc beyond a double: overflow before the labels")
            << ru << none << QStringList{"1,0000000000000002E300", "-1E300", "1E-10"} << m << blank << false
            << "Floating point overflow.";
    }

    void calculate() {
        QFETCH(QString, locale);
        QFETCH(QStringList, before);
        QFETCH(QStringList, inputs);
        QFETCH(Press, press);
        QFETCH(QStringList, results);
        QFETCH(bool, derivation);
        QFETCH(QString, error);
        QLocale::setDefault(QLocale(locale));

        if (!before.isEmpty()) {
            type(before);
            ui::testing::ModalCatcher box;
            QTest::mouseClick(Form1->Button1, Qt::LeftButton);
            QVERIFY2(!box.seen(), qPrintable(box.text()));
            QVERIFY(Form1->Image3->isVisible());
        }

        type(inputs);
        ui::testing::ModalCatcher box;
        if (press == Press::Mouse) {
            QTest::mouseClick(Form1->Button1, Qt::LeftButton);
        } else {
            QCOMPARE(QApplication::focusWidget(), Form1->Button1);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        }

        QCOMPARE(box.seen(), !error.isEmpty());
        if (box.seen()) {
            QCOMPARE(box.text(), error);
            QCOMPARE(box.title(), kTitle);
            QCOMPARE(box.icon(), QMessageBox::Critical);
            QCOMPARE(box.buttons(), QStringList{"OK"});
            QCOMPARE(box.count(), 1);
        }
        QCOMPARE(resultTexts(), results);
        QCOMPARE(Form1->Image3->isVisible(), derivation);
        QCOMPARE(QStringList({Form1->Edit1->text(), Form1->Edit2->text(), Form1->Edit3->text()}), inputs);
        QVERIFY(Form1->isVisible());
    }

    // Nothing lies over the boxes and the button: a click anywhere in one
    // reaches it, and no picture or label hides any of it.
    void controlsLieAbovePictures() {
        for (QWidget* c :
             std::initializer_list<QWidget*>{Form1->Edit1, Form1->Edit2, Form1->Edit3, Form1->Button1}) {
            for (QPoint p : ui::testing::probePoints(c)) {
                QWidget* hit = Form1->childAt(c->mapTo(Form1, p));
                QVERIFY2(hit == c || c->isAncestorOf(hit),
                         qPrintable(QString("%1 at %2,%3").arg(c->objectName()).arg(p.x()).arg(p.y())));
            }
            QVERIFY2(ui::testing::coveredPart(c).isEmpty(), qPrintable(c->objectName()));
        }
    }

    void keyboardCalculates_data() {
        QTest::addColumn<QString>("focus");  // clicked before the key; empty: the focus at start
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("focusAfter");  // where the focus is once the box is closed
        const QStringList blank{"", "", ""};
        for (auto [key, name] : {std::pair{Qt::Key_Return, "Return"}, {Qt::Key_Enter, "keypad Enter"}}) {
            QTest::addRow("%s on the focused «Рассчитать»", name)
                << "" << QStringList{"1", "2", "3"} << int(key) << QStringList{"1", "0,5", "0,33"} << ""
                << "Button1";
            QTest::addRow("%s in R1", name)
                << "Edit1" << QStringList{"1", "2", "3"} << int(key) << QStringList{"1", "0,5", "0,33"} << ""
                << "Edit1";
            QTest::addRow("%s in R3", name)
                << "Edit3" << QStringList{"3", "3", "3"} << int(key) << QStringList{"1", "1", "1"} << ""
                << "Edit3";
            QTest::addRow("%s in R1 with a bad R2: R2 takes the focus", name)
                << "Edit1" << QStringList{"1", "2.5", "3"} << int(key) << blank
                << "'2.5' is not a valid floating point value."
                << "Edit2";
            QTest::addRow("%s on the button with an empty R3: R3 takes the focus", name)
                << "" << QStringList{"1", "2", ""} << int(key) << blank
                << "'' is not a valid floating point value."
                << "Edit3";
            QTest::addRow("%s in R1, all zero: the focus stays", name)
                << "Edit1" << QStringList{"0", "0", "0"} << int(key) << blank
                << "Invalid floating point operation."
                << "Edit1";
        }
    }

    // Return and Enter press the focused «Рассчитать», and calculate from a
    // box too. A text that does not convert leaves its box with the focus
    // and the text selected, ready to be typed over.
    void keyboardCalculates() {
        QFETCH(QString, focus);
        QFETCH(QStringList, inputs);
        QFETCH(int, key);
        QFETCH(QStringList, results);
        QFETCH(QString, error);
        QFETCH(QString, focusAfter);
        using namespace ui::testing;
        for (int i = 0; i < 3; ++i) {
            QLineEdit* edit = Form1->findChild<QLineEdit*>(QString("Edit%1").arg(i + 1));
            clickAt(edit);
            replaceText(Form1, inputs[i]);
        }
        if (focus.isEmpty())
            pressKey(Form1, Qt::Key_Tab);  // from R3 round to the button
        else
            clickAt(Form1->findChild<QWidget*>(focus));
        QCOMPARE(QApplication::focusWidget()->objectName(), focus.isEmpty() ? QString("Button1") : focus);

        ui::testing::ModalCatcher box;
        pressKey(Form1, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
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
        type({"1", "2", "3"});
        QTest::mouseClick(Form1->Button1, Qt::LeftButton);
        const int narrow = Form1->Label3->width();  // "0,33"
        type({"3E18", "3E21", "3E18"});
        QTest::mouseClick(Form1->Button1, Qt::LeftButton);
        QCOMPARE(Form1->Label3->text(), QString("2,9940119760479E18"));
        QVERIFY(Form1->Label3->width() > 3 * narrow);
        QCOMPARE(Form1->Label3->pos(), QPoint(832, 240));
    }
};

int main(int argc, char* argv[]) {
    ui::Application app(argc, argv);
    TestDeltaStar test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_deltastar.moc"
