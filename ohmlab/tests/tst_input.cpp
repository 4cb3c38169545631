// The solver forms under a real mouse, keyboard and wheel: every event goes
// to the window and reaches whatever the window system would give it, with
// the window active, so the focus really moves. Runs without a printer, so
// «Печать» answers with the error box instead of printing.

#include <QAbstractItemView>
#include <QLocale>

#include "Fixture.h"
#include "ui/fifo_trap.h"
#include "ui/printing.h"
#include "ui/user_input.h"

using namespace ohmtest;
using namespace ui::testing;

namespace {

const QString kTrue = QStringLiteral("Выбранное направление тока соответствует истинному");
const QString kNoPrinter = QStringLiteral("There is no default printer currently selected.");

// Every selector back at its base unit, the middle item of its list.
void resetUnits(int number) {
    for (int i = 1; i <= rowsOf(number); ++i) {
        auto* combo = selector(number, i);
        combo->setCurrentIndex(1);
        combo->setEditText(combo->itemText(1));
    }
}

// Form8 in front, its selectors at their base units, every box holding 1.
bool form8WithOnes() {
    if (!activate(8)) return false;
    resetUnits(8);
    typeGivens(8, {"1", "1", "1", "1", "1"});
    return true;
}

}  // namespace

class InputTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void controlsLieAbovePictures_data();
    void controlsLieAbovePictures();
    void typedUnitStaysAsTyped_data();
    void typedUnitStaysAsTyped();
    void wheelTurnsOnlyTheFocusedSelector_data();
    void wheelTurnsOnlyTheFocusedSelector();
    void returnPressesTheFocusedButton_data();
    void returnPressesTheFocusedButton();
    void enterInABoxSolves_data();
    void enterInABoxSolves();
    void enterInAnOpenListOnlyPicks();
    void failedBoxTakesTheFocus_data();
    void failedBoxTakesTheFocus();
    void typedMarkupStaysText_data();
    void typedMarkupStaysText();
};

void InputTest::initTestCase() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }

void InputTest::init() { QTRY_VERIFY(!QApplication::activeModalWidget()); }

void InputTest::controlsLieAbovePictures_data() {
    QTest::addColumn<int>("number");
    for (int n = 1; n <= 20; ++n) QTest::addRow("Form%d", n) << n;
}

// Pictures and labels lie beneath every edit box, selector and button: a
// click anywhere in a control reaches it, and nothing hides any of it.
void InputTest::controlsLieAbovePictures() {
    QFETCH(int, number);
    ui::Form* f = activate(number);
    QVERIFY(f);
    QStringList faults;
    for (QWidget* c : f->findChildren<QWidget*>()) {
        const bool control =
            qobject_cast<QLineEdit*>(c) || qobject_cast<QComboBox*>(c) || qobject_cast<QPushButton*>(c);
        if (!control || qobject_cast<QComboBox*>(c->parentWidget()) || !c->isVisible()) continue;
        for (QPoint p : probePoints(c)) {
            QWidget* hit = f->childAt(c->mapTo(f, p));
            if (hit != c && !c->isAncestorOf(hit))
                faults << QStringLiteral("%1 at %2,%3 hits %4")
                              .arg(c->objectName())
                              .arg(p.x())
                              .arg(p.y())
                              .arg(hit ? hit->objectName() : QStringLiteral("nothing"));
        }
        if (const QRegion hidden = coveredPart(c); !hidden.isEmpty())
            faults << QStringLiteral("%1 is hidden at %2,%3")
                          .arg(c->objectName())
                          .arg(hidden.boundingRect().x())
                          .arg(hidden.boundingRect().y());
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

void InputTest::typedUnitStaysAsTyped_data() {
    QTest::addColumn<QString>("selector");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("phi");
    QTest::addColumn<QString>("current");
    struct Row {
        const char* name;
        const char* selector;
        const char* typed;
        const char* phi;
        const char* current;
    };
    // Form8 with all five values 1; E2 in kilo volts gives 666,33331B.
    const Row rows[] = {
        {"lower-case кв is no unit", "ComboBox2", "кв", "0,33333B", "0,66667A"},
        {"upper-case КВ is no unit", "ComboBox2", "КВ", "0,33333B", "0,66667A"},
        {"a leading space is no unit", "ComboBox2", " кВ", "0,33333B", "0,66667A"},
        {"мкв is no micro unit", "ComboBox1", "мкв", "0,33333B", "0,66667A"},
        {"ком beside r01 is no unit", "ComboBox3", "ком", "0,33333B", "0,66667A"},
        {"кВ typed exactly is the kilo unit", "ComboBox2", "кВ", "666,33331B", "333,66666A"},
    };
    for (const Row& r : rows)
        QTest::newRow(r.name) << r.selector << QString::fromUtf8(r.typed) << r.phi << r.current;
}

// The selector keeps the text exactly as typed when the focus leaves it for
// «Решить», and its list stays as designed.
void InputTest::typedUnitStaysAsTyped() {
    QFETCH(QString, selector);
    QFETCH(QString, typed);
    QFETCH(QString, phi);
    QFETCH(QString, current);
    QVERIFY(form8WithOnes());
    auto* combo = control<QComboBox>(8, qPrintable(selector));
    const QStringList list = [&] {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
        return items;
    }();
    typeInto(combo, typed);
    QCOMPARE(combo->currentText(), typed);

    ModalCatcher box;
    clickAt(control(8, "Button1"));
    QCOMPARE(form(8)->focusWidget(), control(8, "Button1"));
    QCOMPARE(box.text(), kTrue);
    QCOMPARE(combo->currentText(), typed);
    QCOMPARE(combo->count(), list.size());
    for (int i = 0; i < combo->count(); ++i) QCOMPARE(combo->itemText(i), list[i]);
    QCOMPARE(text(8, "Label10"), phi);
    QCOMPARE(text(8, "Label11"), current);
    QCOMPARE(text(8, "Label13"), current);
}

void InputTest::wheelTurnsOnlyTheFocusedSelector_data() {
    QTest::addColumn<QString>("focus");   // where the user left the focus
    QTest::addColumn<bool>("overArrow");  // the pointer over the drop arrow, else over the text
    QTest::addColumn<int>("notches");
    QTest::addColumn<QString>("after");  // ComboBox3 (r01) after the wheel, from «Ом»
    QTest::newRow("an edit box has the focus") << "Edit1" << false << -1 << "Ом";
    QTest::newRow("an edit box has the focus, over the arrow") << "Edit1" << true << -1 << "Ом";
    QTest::newRow("another selector has the focus") << "ComboBox1" << false << -1 << "Ом";
    QTest::newRow("the button has the focus, over the arrow") << "Button1" << true << 1 << "Ом";
    QTest::newRow("it has the focus, down") << "ComboBox3" << false << -1 << "кОм";
    QTest::newRow("it has the focus, up over the arrow") << "ComboBox3" << true << 1 << "мкОм";
}

void InputTest::wheelTurnsOnlyTheFocusedSelector() {
    QFETCH(QString, focus);
    QFETCH(bool, overArrow);
    QFETCH(int, notches);
    QFETCH(QString, after);
    QVERIFY(form8WithOnes());
    QWidget* focused = control(8, qPrintable(focus));
    if (qobject_cast<QPushButton*>(focused))
        QVERIFY(tabTo(focused));
    else
        clickInto(focused);
    QVERIFY(focused->hasFocus());

    auto* r01 = control<QComboBox>(8, "ComboBox3");
    wheelAt(r01, notches, overArrow ? QPoint(r01->width() - 5, r01->height() / 2) : textPartOf(r01));
    QCOMPARE(r01->currentText(), after);
    QVERIFY(focused->hasFocus());  // the wheel moves no focus
}

void InputTest::returnPressesTheFocusedButton_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("message");
    const std::pair<int, QStringList> forms[] = {
        {3, {"10", "1", "5", "1"}}, {12, {"10", "1", "4", "1", "1"}}, {17, {"10", "1", "5", "1", "4", "4"}}};
    for (const auto& [number, values] : forms) {
        for (auto [key, keyName] : {std::pair{Qt::Key_Return, "Return"}, {Qt::Key_Enter, "keypad Enter"}}) {
            QTest::addRow("Form%d «Решить» %s", number, keyName)
                << number << values << "Button1" << int(key) << kTrue;
            QTest::addRow("Form%d «Печать» %s", number, keyName)
                << number << values << "Button2" << int(key) << kNoPrinter;
        }
    }
}

void InputTest::returnPressesTheFocusedButton() {
    QFETCH(int, number);
    QFETCH(QStringList, values);
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(QString, message);
    ui::Form* f = activate(number);
    QVERIFY(f);
    resetUnits(number);
    typeGivens(number, values);
    QVERIFY(tabTo(control(number, qPrintable(button))));

    ModalCatcher box;
    pressKey(f, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QTRY_VERIFY(box.seen());  // «Печать» looks for the printer off the window's thread
    QCOMPARE(box.text(), message);
    QTRY_VERIFY(ui::printing_seam::idle());
    QCOMPARE(box.count(), 1);
}

void InputTest::enterInABoxSolves_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("box");  // where Enter is pressed
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("phi");
    QTest::addColumn<QString>("current");
    struct Row {
        int number;
        const char* values;
        const char* box;
        const char* phi;
        const char* current;
    };
    const Row rows[] = {
        {3, "10 1 5 1", "Edit1", "-2,5B", "7,5A"},
        {3, "10 1 5 1", "Edit4", "-2,5B", "7,5A"},
        {3, "10 1 5 1", "ComboBox4", "-2,5B", "7,5A"},
        {12, "10 1 4 1 1", "Edit5", "-6B", "2A"},
        {12, "10 1 4 1 1", "ComboBox5", "-6B", "2A"},
        {17, "10 1 5 1 4 4", "Edit6", "-2,5B", "1,5A"},
        {17, "10 1 5 1 4 4", "ComboBox1", "-2,5B", "1,5A"},
        {17, "10 1 5 1 4 4", "ComboBox6", "-2,5B", "1,5A"},
    };
    for (const Row& r : rows)
        for (auto [key, keyName] : {std::pair{Qt::Key_Return, "Return"}, {Qt::Key_Enter, "keypad Enter"}})
            QTest::addRow("Form%d %s %s", r.number, r.box, keyName)
                << r.number << QString::fromLatin1(r.values).split(u' ') << r.box << int(key) << r.phi
                << r.current;
}

// Enter in an edit box or a closed selector solves as «Решить» does; the
// focus stays where it was.
void InputTest::enterInABoxSolves() {
    QFETCH(int, number);
    QFETCH(QStringList, values);
    QFETCH(QString, box);
    QFETCH(int, key);
    QFETCH(QString, phi);
    QFETCH(QString, current);
    ui::Form* f = activate(number);
    QVERIFY(f);
    resetUnits(number);
    typeGivens(number, values);
    QWidget* target = control(number, qPrintable(box));
    auto* combo = qobject_cast<QComboBox*>(target);
    clickInto(target);
    QVERIFY(target->hasFocus());
    const QString typed = combo ? combo->currentText() : control<QLineEdit>(number, qPrintable(box))->text();

    ModalCatcher verdict;
    pressKey(f, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QVERIFY(verdict.seen());
    QCOMPARE(verdict.text(), kTrue);
    QCOMPARE(verdict.count(), 1);
    QCOMPARE(text(number, "Label10"), phi);
    QCOMPARE(text(number, "Label11"), current);
    QCOMPARE(f->focusWidget(), target);
    QCOMPARE(combo ? combo->currentText() : control<QLineEdit>(number, qPrintable(box))->text(), typed);
}

// With its list open, Enter picks the highlighted unit and solves nothing;
// the next Enter, with the list closed, solves with that unit.
void InputTest::enterInAnOpenListOnlyPicks() {
    ui::Form* f = activate(8);
    QVERIFY(f);
    resetUnits(8);
    typeGivens(8, {"1", "1", "1", "1", "1"});
    auto* e2 = control<QComboBox>(8, "ComboBox2");
    clickInto(e2);
    const QString before = text(8, "Label10");

    ModalCatcher verdict;
    pressKey(f, Qt::Key_Down, Qt::AltModifier);  // opens the list
    QTRY_VERIFY(e2->view()->isVisible());
    pressKey(f, Qt::Key_Down);
    pressKey(f, Qt::Key_Return);
    QTRY_VERIFY(!e2->view()->isVisible());
    QCOMPARE(e2->currentText(), QStringLiteral("кВ"));
    QVERIFY(!verdict.seen());
    QCOMPARE(text(8, "Label10"), before);

    QTRY_VERIFY(e2->hasFocus());
    pressKey(f, Qt::Key_Return);
    QVERIFY(verdict.seen());
    QCOMPARE(text(8, "Label10"), QStringLiteral("666,33331B"));
    QCOMPARE(text(8, "Label11"), QStringLiteral("333,66666A"));
}

void InputTest::failedBoxTakesTheFocus_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("press");  // Button1 with the mouse, or Enter in this box
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");  // who has the focus once the box is closed
    struct Row {
        const char* name;
        int number;
        const char* values;  // '' is an empty box
        const char* press;
        const char* message;
        const char* focus;
    };
    const Row rows[] = {
        {"Form3 empty E1, mouse", 3, "'' 1 5 1", "Button1", "'' is not a valid floating point value.",
         "Edit1"},
        {"Form8 a point in r02, mouse", 8, "1 1 1 1.5 1", "Button1",
         "'1.5' is not a valid floating point value.", "Edit4"},
        {"Form13 letters in r1, Enter in E1", 13, "10 1 5 1 4x", "Edit1",
         "'4x' is not a valid floating point value.", "Edit5"},
        {"Form18 bad r2, Enter in its selector", 18, "10 1 5 1 4 ,,", "ComboBox6",
         "',,' is not a valid floating point value.", "Edit6"},
        {"Form20 bad E2 after an overflow: the overflow, focus stays", 20, "1E39 1 x 1 1 1", "Button1",
         "Floating point overflow.", "Button1"},
        {"Form3 division failure: focus stays", 3, "10 0 5 1", "Edit2", "Invalid floating point operation.",
         "Edit2"},
    };
    for (const Row& r : rows) {
        QStringList values = QString::fromLatin1(r.values).split(u' ');
        values.replaceInStrings(QStringLiteral("''"), QString());
        QTest::newRow(r.name) << r.number << values << r.press << r.message << r.focus;
    }
}

// After a text that does not convert, the box that held it has the focus
// with its text selected; other failures leave the focus alone.
void InputTest::failedBoxTakesTheFocus() {
    QFETCH(int, number);
    QFETCH(QStringList, values);
    QFETCH(QString, press);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    ui::Form* f = activate(number);
    QVERIFY(f);
    resetUnits(number);
    typeGivens(number, values);

    ModalCatcher error;
    QWidget* pressed = control(number, qPrintable(press));
    if (qobject_cast<QPushButton*>(pressed)) {
        clickAt(pressed);
    } else {
        clickInto(pressed);
        pressKey(f, Qt::Key_Return);
    }
    QVERIFY(error.seen());
    QCOMPARE(error.text(), message);
    QCOMPARE(error.icon(), QMessageBox::Critical);

    f->activateWindow();  // as the window manager does once the box is gone
    QVERIFY(QTest::qWaitForWindowActive(f));
    QWidget* expected = control(number, qPrintable(focus));
    QCOMPARE(QApplication::focusWidget(), expected);
    if (auto* edit = qobject_cast<QLineEdit*>(expected); edit && pressed != expected) {
        QCOMPARE(edit->selectedText(), edit->text());
        QCOMPARE(edit->text(), values[focus.mid(4).toInt() - 1]);  // unchanged
    }
    // The user types straight over the bad text.
    if (message.endsWith(QLatin1String("is not a valid floating point value."))) {
        typeText(f, QStringLiteral("2"));
        QCOMPARE(qobject_cast<QLineEdit*>(expected)->text(), QStringLiteral("2"));
    }
}

void InputTest::typedMarkupStaysText_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");  // %1: a named pipe that hangs whoever reads it
    QTest::newRow("bold tags, Form3 E1") << 3 << 1 << QStringLiteral("<b>5</b>");
    QTest::newRow("an entity, Form9 r01") << 9 << 2 << QStringLiteral("&lt;5");
    QTest::newRow("a picture from a named pipe, Form17 r2") << 17 << 6 << QStringLiteral("<img src=\"%1\">");
}

// The error box quotes a typed text exactly as typed: never as markup, and
// it opens no file a picture tag names.
void InputTest::typedMarkupStaysText() {
    QFETCH(int, number);
    QFETCH(int, row);
    QFETCH(QString, typed);
    FifoTrap trap;
    QVERIFY(trap.isValid());
    if (typed.contains(QLatin1String("%1"))) typed = typed.arg(trap.path());

    ui::Form* f = activate(number);
    QVERIFY(f);
    resetUnits(number);
    QStringList values = QStringList{"10", "1", "5", "1", "4", "4"}.mid(0, rowsOf(number));
    values[row - 1] = typed;
    typeGivens(number, values);
    QCOMPARE(edit(number, row)->text(), typed);

    ModalCatcher error;
    clickAt(control(number, "Button1"));
    QVERIFY(error.seen());
    const QString message = QStringLiteral("'%1' is not a valid floating point value.").arg(typed);
    QVERIFY2(!trap.wasOpened(), "the error box opened the file of a typed picture tag");
    QCOMPARE(error.text(), message);
    QCOMPARE(error.shownText(), message);
}

int main(int argc, char** argv) { return runWithForms<InputTest>(argc, argv); }

#include "tst_input.moc"
