// The solver forms under a real mouse, keyboard and wheel: every event goes
// to the window and reaches whatever the window system would give it, with
// the window active, so the focus really moves. Runs without a printer, so
// «Печать» answers with the error box instead of printing.

#include <QAbstractItemView>
#include <QLocale>

#include "Fixture.h"
#include "ui/user_input.h"

using namespace ohmtest;
using namespace ui::testing;

namespace {

const QString kTrue = QStringLiteral("Выбранное направление тока соответствует истинному");
const QString kNoPrinter = QStringLiteral("There is no default printer currently selected.");

ui::Form* activate(int number) {
    ui::Form* f = form(number);
    f->showForm();
    return QTest::qWaitForWindowActive(f) ? f : nullptr;
}

// A click into an edit box, or into the text part of a selector.
void clickInto(QWidget* box) {
    auto* combo = qobject_cast<QComboBox*>(box);
    clickAt(box, combo ? std::optional(textPartOf(combo)) : std::nullopt);
}

// Clicks into a box, as a user does before typing, and types over its text.
void typeInto(QWidget* box, const QString& text) {
    clickInto(box);
    replaceText(box, text);
}

// Types the values into Edit1.. by mouse and keys.
void typeValues(int number, const QStringList& values) {
    for (int row = 1; row <= values.size(); ++row)
        typeInto(control(number, QByteArray("Edit" + QByteArray::number(row)).constData()), values[row - 1]);
}

// Tab until `target` has the focus; false if it never comes.
bool tabTo(QWidget* target) {
    for (int i = 0; i < 20 && QApplication::focusWidget() != target; ++i) pressKey(target, Qt::Key_Tab);
    return QApplication::focusWidget() == target;
}

// Every selector back at its base unit, the middle item of its list.
void resetUnits(int number) {
    for (int i = 1; i <= rowsOf(number); ++i) {
        auto* combo = control<QComboBox>(number, QByteArray("ComboBox" + QByteArray::number(i)).constData());
        combo->setCurrentIndex(1);
        combo->setEditText(combo->itemText(1));
    }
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
    QVERIFY(activate(8));
    resetUnits(8);
    typeValues(8, {"1", "1", "1", "1", "1"});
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
    QVERIFY(activate(8));
    resetUnits(8);
    typeValues(8, {"1", "1", "1", "1", "1"});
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

int main(int argc, char** argv) { return runWithForms<InputTest>(argc, argv); }

#include "tst_input.moc"
