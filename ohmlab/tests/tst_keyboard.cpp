// Every task without a mouse: key events go to the window that has the focus,
// as a keyboard's do, and Qt takes them to the focused control.
//
// The printer is out of reach in this test, so «Печать» ends in the error box.

#include <QLocale>
#include <QMessageBox>
#include <QTimer>

#include "Fixture.h"

using namespace ohmtest;

namespace {

const QString kTrue = QStringLiteral("Выбранное направление тока соответствует истинному");
const QString kFalse = QStringLiteral("Выбранное направление тока не соответствует истинному");
const QString kNoPrinter = QStringLiteral("There is no default printer currently selected.");

void press(int key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key(key), modifiers);
}

void type(const QString& text) {
    for (QChar c : text) QTest::keyClick(QGuiApplication::focusWindow(), c.toLatin1());
}

QString focused() {
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

// Presses Tab until the control named `name` has the focus, as a user does
// who watches the focus frame; false if a whole round never reaches it.
bool tabTo(const QString& name) {
    for (int i = 0; i < 20 && focused() != name; ++i) press(Qt::Key_Tab);
    return focused() == name;
}

// Closes each message box that opens with one key, once the box has the
// focus, and records what it said.
class KeyCloser {
public:
    explicit KeyCloser(int key) : key_(key) {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start();
    }
    QStringList texts() const { return texts_; }
    bool stuck() const { return stuck_; }

private:
    void poll() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || QGuiApplication::focusWindow() != box->windowHandle()) return;
        if (box != pressed_) {
            pressed_ = box;
            waited_ = 0;
            texts_ << box->text();
            press(key_);
        } else if (++waited_ > 200) {  // the key did not close it: do not hang the test
            stuck_ = true;
            box->done(QMessageBox::Ok);
        }
    }

    int key_;
    QTimer timer_;
    QPointer<QMessageBox> pressed_;
    int waited_ = 0;
    QStringList texts_;
    bool stuck_ = false;
};

struct Path {
    QList<int> inForm1;  // keys that move the focus to the picture
    int open1;           // the key that opens the menu
    QList<int> inMenu;
    int open2;
};

}  // namespace

Q_DECLARE_METATYPE(Path)

class KeyboardTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void menuTabOrderIsReadingOrder_data();
    void menuTabOrderIsReadingOrder();
    void everyTaskByKeyboard_data();
    void everyTaskByKeyboard();
};

void KeyboardTest::initTestCase() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }

// Each row starts at the circuit-type menu, every other window closed and
// each menu's first picture focused, as after start-up.
void KeyboardTest::init() {
    for (int n = 2; n <= 20; ++n) form(n)->hide();
    for (int menu : {1, 2, 7, 16}) control(menu, "Image1")->setFocus();
    form(1)->showForm();
    QVERIFY(QTest::qWaitForWindowActive(form(1)));
}

void KeyboardTest::menuTabOrderIsReadingOrder_data() {
    QTest::addColumn<int>("menu");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("Form1") << 1 << QStringList{"Image1", "Image2", "Image3"};
    QTest::newRow("Form2: row by row") << 2 << QStringList{"Image1", "Image3", "Image2", "Image4"};
    QTest::newRow("Form7: row by row, not by name")
        << 7 << QStringList{"Image1", "Image2", "Image3", "Image4", "Image5", "Image6", "Image7", "Image8"};
    QTest::newRow("Form16: row by row") << 16 << QStringList{"Image1", "Image3", "Image2", "Image4"};
}

void KeyboardTest::menuTabOrderIsReadingOrder() {
    QFETCH(int, menu);
    QFETCH(QStringList, order);
    form(menu)->showForm();
    QVERIFY(QTest::qWaitForWindowActive(form(menu)));
    QCOMPARE(focused(), QStringLiteral("Image1"));
    QStringList forward{focused()}, backward{focused()};
    for (int i = 1; i < order.size(); ++i) {
        press(Qt::Key_Tab);
        forward << focused();
    }
    press(Qt::Key_Tab);  // round to the first again
    QCOMPARE(focused(), order.first());
    for (int i = 1; i < order.size(); ++i) {
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        backward.prepend(focused());
    }
    backward.prepend(backward.takeLast());
    QCOMPARE(forward, order);
    QCOMPARE(backward, order);
}

// Open the form from the circuit-type menu, fill every box, pick a unit,
// solve, close the verdict, print and close the error box: keys only.
void KeyboardTest::everyTaskByKeyboard_data() {
    QTest::addColumn<int>("form");
    QTest::addColumn<Path>("path");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("selector");  // picked with one key: Down (kilo) or Up (micro)
    QTest::addColumn<int>("unitKey");
    QTest::addColumn<int>("solveKey");  // Enter/Return in the last box, or Return/Space on «Решить»
    QTest::addColumn<bool>("fromButton");
    QTest::addColumn<int>("closeKey");
    QTest::addColumn<QString>("phi");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("verdict");

    const int R = Qt::Key_Right, L = Qt::Key_Left, D = Qt::Key_Down, T = Qt::Key_Tab;
    const int Ret = Qt::Key_Return, Ent = Qt::Key_Enter, Sp = Qt::Key_Space, Esc = Qt::Key_Escape;
    struct Row {
        int form;
        Path path;
        const char* values;
        const char* selector;
        int unitKey;
        int solveKey;
        bool fromButton;
        int closeKey;
        const char* phi;
        const char* current;
        QString verdict;
    };
    const Row rows[] = {
        {3, {{}, Ret, {}, Ret}, "5 0,5 5 0,5", "ComboBox1", D, Ret, false, Ret, "-2497,5B", "5005A", kTrue},
        {4, {{}, Ent, {D}, Sp}, "1 1 1000 1", "ComboBox1", D, Ret, true, Esc, "0B", "-1000A", kFalse},
        {5, {{}, Sp, {T}, Ret}, "1 1 0 1", "ComboBox1", D, Ent, false, Sp, "-500B", "500A", kTrue},
        {6, {{}, Ret, {R, R, R}, Ent}, "1 1 0 1", "ComboBox1", D, Sp, true, Ret, "-500B", "-500A", kFalse},
        {8,
         {{R}, Ret, {}, Ret},
         "1 1 1 1 1",
         "ComboBox2",
         D,
         Ret,
         false,
         Ret,
         "666,33331B",
         "333,66666A",
         kTrue},
        {9, {{R}, Sp, {R}, Ret}, "1 1 0 1 2", "ComboBox1", D, Ret, true, Esc, "-250B", "-250A", kFalse},
        {10, {{T}, Ret, {D}, Ent}, "0 1 1001 0 1", "ComboBox5", D, Ent, false, Ret, "1B", "1A", kTrue},
        {11, {{R}, Ret, {D, R}, Sp}, "0 1 1001 0 1", "ComboBox5", D, Ret, false, Esc, "1B", "-1A", kFalse},
        {12, {{R}, Ret, {R, R}, Ret}, "1001 0 0 1 1", "ComboBox5", D, Sp, true, Ret, "-1B", "1A", kTrue},
        {13,
         {{R}, Ret, {T, T, T}, Ret},
         "1 1 2 1 1",
         "ComboBox3",
         D,
         Ret,
         false,
         Sp,
         "-1,999B",
         "0,001A",
         kTrue},
        {14,
         {{R}, Ent, {D, R, R, R, L}, Ret},
         "1 1 1 1 1",
         "ComboBox2",
         Qt::Key_Up,
         Ret,
         false,
         Ret,
         "-0,66667B",
         "0,33333A",
         kTrue},
        {15,
         {{R}, Ret, {D, R, R, R}, Ret},
         "0 1 1001 0 1",
         "ComboBox5",
         D,
         Ent,
         false,
         Ret,
         "-1B",
         "1A",
         kTrue},
        {17,
         {{R, R}, Ret, {}, Ret},
         "1 1 1 1 1 1",
         "ComboBox3",
         D,
         Ret,
         false,
         Ret,
         "0,99601B",
         "0,00199A",
         kTrue},
        {18,
         {{R, R}, Ret, {T, T}, Sp},
         "1 0 0 0 0 1",
         "ComboBox6",
         D,
         Ret,
         true,
         Esc,
         "-1B",
         "-0,001A",
         kFalse},
        {19,
         {{T, T}, Sp, {R}, Ret},
         "0 0 1 1000 1 0",
         "ComboBox5",
         D,
         Ent,
         false,
         Ret,
         "-0,5B",
         "-0,0005A",
         kFalse},
        {20,
         {{R, R}, Ret, {R, D}, Ent},
         "1 0 2 0 0 1",
         "ComboBox6",
         D,
         Ret,
         false,
         Sp,
         "-1B",
         "0,001A",
         kTrue},
    };
    for (const Row& r : rows)
        QTest::addRow("Form%d", r.form)
            << r.form << r.path << QString::fromLatin1(r.values).split(u' ')
            << QString::fromLatin1(r.selector) << r.unitKey << r.solveKey << r.fromButton << r.closeKey
            << QString::fromUtf8(r.phi) << QString::fromUtf8(r.current) << r.verdict;
}

void KeyboardTest::everyTaskByKeyboard() {
    QFETCH(int, form);
    QFETCH(Path, path);
    QFETCH(QStringList, values);
    QFETCH(QString, selector);
    QFETCH(int, unitKey);
    QFETCH(int, solveKey);
    QFETCH(bool, fromButton);
    QFETCH(int, closeKey);
    QFETCH(QString, phi);
    QFETCH(QString, current);
    QFETCH(QString, verdict);
    const int menu = form <= 6 ? 2 : (form <= 15 ? 7 : 16);

    // Through the two menus
    for (int key : path.inForm1) press(key);
    press(path.open1);
    QVERIFY(QTest::qWaitForWindowActive(ohmtest::form(menu)));
    for (int key : path.inMenu) press(key);
    press(path.open2);
    ui::Form* solver = ohmtest::form(form);
    QVERIFY(QTest::qWaitForWindowActive(solver));

    // Every box, in the tab order; a unit picked with one key
    QCOMPARE(focused(), QStringLiteral("Edit1"));
    for (int row = 1; row <= values.size(); ++row) {
        QVERIFY(tabTo(QStringLiteral("Edit%1").arg(row)));
        type(values[row - 1]);
    }
    QVERIFY(tabTo(selector));
    press(unitKey);
    const QString unit = control<QComboBox>(form, selector.toLatin1().constData())->currentText();
    QVERIFY2(unit.startsWith(unitKey == Qt::Key_Down ? u'к' : u'м'), qPrintable(unit));

    // Solve
    KeyCloser closer(closeKey);
    if (fromButton)
        QVERIFY(tabTo(QStringLiteral("Button1")));
    else
        QVERIFY(tabTo(QStringLiteral("Edit%1").arg(values.size())));
    press(solveKey, solveKey == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(closer.texts(), verdict.isEmpty() ? QStringList() : QStringList{verdict});
    QVERIFY(!QApplication::activeModalWidget());

    // Print
    solver->activateWindow();  // as a window manager does when the box goes
    QVERIFY(QTest::qWaitForWindowActive(solver));
    QVERIFY(tabTo(QStringLiteral("Button2")));
    press(closeKey == Qt::Key_Space ? Qt::Key_Space : Qt::Key_Return);
    QTRY_COMPARE(closer.texts().size(), 2);  // the printer is looked up off the window's thread
    QCOMPARE(closer.texts().last(), kNoPrinter);
    QVERIFY(!closer.stuck());
    QVERIFY(!QApplication::activeModalWidget());

    QCOMPARE(text(form, "Label10"), phi);
    QCOMPARE(text(form, "Label11"), current);
    QCOMPARE(text(form, currentLabelOf(form)), current);
    for (int row = 1; row <= values.size(); ++row)
        QCOMPARE(edit(form, row)->text(),
                 values[row - 1]);
}

int main(int argc, char** argv) { return runWithForms<KeyboardTest>(argc, argv); }

#include "tst_keyboard.moc"
