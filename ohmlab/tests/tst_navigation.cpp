// Start-up state and every click of the menus, through the real windows.

#include "Fixture.h"

using namespace ohmtest;

namespace {
// Runs from 1 to 20 without gaps, so loops over it cover the menus 1, 2, 7 and 16 as well as the
// forms they open.
const int kAllForms[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
}

// Qt Test runs these slots in the order they are declared, and all of them work on the same set of
// forms. The start-up check therefore comes before anything else opens a window, and the closing
// test comes last. A slot ending in _data supplies the rows for the slot of the same name.
class NavigationTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void onlyTheMainWindowAtStart();
    void everyPictureOpensItsWindow_data();
    void everyPictureOpensItsWindow();
    void openingAgainKeepsTheWindow();
    void closedMenusOpenAgain_data();
    void closedMenusOpenAgain();
    void tabOrder_data();
    void tabOrder();
    void everyPictureIsDescribed();
    void closingTheMainWindowEndsTheProgram();
};

void NavigationTest::initTestCase() {
    // What the message loop does first: show the main window.
    ui::Application::instance()->mainForm()->showForm();
}

// Must stay the first test: later ones leave Form2, Form7 or Form16 open, and the visibility check
// below would then fail.
void NavigationTest::onlyTheMainWindowAtStart() {
    QCOMPARE(ui::Application::instance()->mainForm(), form(1));
    for (int n : kAllForms) {
        QVERIFY2(form(n), qPrintable(QStringLiteral("Form%1 exists").arg(n)));
        QCOMPARE(form(n)->isVisible(), n == 1);
    }
    // The comparison is exact, down to the trailing space.
    QCOMPARE(form(1)->windowTitle(), QStringLiteral("Обобщеный закон Ома "));
}

void NavigationTest::everyPictureOpensItsWindow_data() {
    QTest::addColumn<int>("menu");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<int>("opens");
    struct Row {
        int menu;
        const char* picture;
        int opens;
    };
    // Each form from 2 to 20 is opened by exactly one row. The numbers of pictures and forms do
    // not run in step (on Form7, Image5 opens Form10 but Image3 opens Form12), so the pairs are
    // written out.
    const Row rows[] = {
        {1, "Image1", 2},   {1, "Image2", 7},   {1, "Image3", 16},  {2, "Image1", 3},   {2, "Image2", 4},
        {2, "Image3", 5},   {2, "Image4", 6},   {7, "Image1", 8},   {7, "Image2", 9},   {7, "Image5", 10},
        {7, "Image6", 11},  {7, "Image3", 12},  {7, "Image4", 13},  {7, "Image7", 14},  {7, "Image8", 15},
        {16, "Image1", 17}, {16, "Image2", 18}, {16, "Image3", 19}, {16, "Image4", 20},
    };
    for (const Row& r : rows)
        QTest::addRow("Form%d %s -> Form%d", r.menu, r.picture, r.opens)
            << r.menu << QString::fromLatin1(r.picture) << r.opens;
}

void NavigationTest::everyPictureOpensItsWindow() {
    QFETCH(int, menu);
    QFETCH(QString, picture);
    QFETCH(int, opens);
    // Showing the menu directly lets a row run alone, without clicking down from Form1.
    form(menu)->showForm();
    // A window left open earlier would satisfy the check after the click even if the click did
    // nothing.
    form(opens)->close();
    QVERIFY(!form(opens)->isVisible());
    click(control(menu, picture.toLatin1().constData()));
    QVERIFY(form(opens)->isVisible());
    QVERIFY(form(menu)->isVisible());  // the menu stays open
    QVERIFY(form(1)->isVisible());
    form(opens)->close();  // closing the opened window leaves the menus
    QVERIFY(form(menu)->isVisible() && form(1)->isVisible());
}

void NavigationTest::openingAgainKeepsTheWindow() {
    form(2)->showForm();
    click(control(2, "Image1"));
    // Kept to prove that the second click shows this same object instead of building a new form,
    // which would lose the typed values.
    ui::Form* first = form(3);
    control<QLineEdit>(3, "Edit1")->setText(QStringLiteral("12,5"));
    control<QComboBox>(3, "ComboBox2")->setEditText(QStringLiteral("кВ"));
    // Form3 is still open here, so this is a click for a window already on the screen.
    click(control(2, "Image1"));
    QCOMPARE(form(3), first);
    QVERIFY(form(3)->isVisible());
    QCOMPARE(control<QLineEdit>(3, "Edit1")->text(), QStringLiteral("12,5"));
    QCOMPARE(control<QComboBox>(3, "ComboBox2")->currentText(), QStringLiteral("кВ"));
}

void NavigationTest::closedMenusOpenAgain_data() {
    QTest::addColumn<QString>("picture");
    QTest::addColumn<int>("menu");
    QTest::newRow("без резисторов") << "Image1" << 2;
    QTest::newRow("с одним резистором") << "Image2" << 7;
    QTest::newRow("с двумя резисторами") << "Image3" << 16;
}

// The first click may find the menu already open from an earlier test. The second one is the real
// check, because the menu is known to be closed by then.
void NavigationTest::closedMenusOpenAgain() {
    QFETCH(QString, picture);
    QFETCH(int, menu);
    click(control(1, picture.toLatin1().constData()));
    QVERIFY(form(menu)->isVisible());
    form(menu)->close();
    QVERIFY(!form(menu)->isVisible());
    QVERIFY(form(1)->isVisible());
    click(control(1, picture.toLatin1().constData()));
    QVERIFY(form(menu)->isVisible());
}

void NavigationTest::tabOrder_data() {
    QTest::addColumn<int>("form");
    QTest::addColumn<QStringList>("order");
    // The nine names shared by the three layouts. Resistor boxes come between Button1 and Button2,
    // so Button2 is appended by each row.
    const QStringList common{"Edit1",     "Edit2",     "Edit3",     "Edit4",  "ComboBox1",
                             "ComboBox2", "ComboBox3", "ComboBox4", "Button1"};
    QTest::newRow("sources only") << 3 << common + QStringList{"Button2"};
    QTest::newRow("one resistor") << 9 << common + QStringList{"Edit5", "ComboBox5", "Button2"};
    QTest::newRow("two resistors") << 20
                                   << common +
                                          QStringList{"Edit5", "ComboBox5", "Edit6", "ComboBox6", "Button2"};
}

// The rows after the fifth are reached only after «Решить».
void NavigationTest::tabOrder() {
    QFETCH(int, form);
    QFETCH(QStringList, order);
    // The fetched number hides the fixture function of the same name, hence the qualified call.
    ui::Form* f = ohmtest::form(form);
    QStringList chain;
    QWidget* w = control(form, "Edit1");
    // The focus chain is a ring, so the guard ends the walk after 200 widgets if a name never
    // turns up, and the comparison then fails instead of hanging. Only direct children of the form
    // that accept Tab are collected, which leaves out inner widgets such as the line edit of a
    // combo box.
    for (int guard = 0; guard < 200 && chain.size() < order.size(); ++guard, w = w->nextInFocusChain())
        if (w->parentWidget() == f && (w->focusPolicy() & Qt::TabFocus)) chain << w->objectName();
    QCOMPARE(chain, order);
}

// A screen reader can say what every picture shows.
void NavigationTest::everyPictureIsDescribed() {
    for (int n : kAllForms) {
        // Comes before the search because findChildren sees only widgets that already exist.
        form(n)->ensureBuilt();
        for (auto* picture : form(n)->findChildren<ui::Picture*>()) {
            const QString where = QStringLiteral("Form%1.%2").arg(n).arg(picture->objectName());
            QVERIFY2(!picture->accessibleName().isEmpty(), qPrintable(where));
            QVERIFY2(picture->accessibleDescription().size() > 10, qPrintable(where));
        }
    }
}

void NavigationTest::closingTheMainWindowEndsTheProgram() {
    form(2)->showForm();
    form(12)->showForm();
    // The zero timer fires once exec() is running. Closing the window before that would come too
    // early to end a loop that has not started.
    QTimer::singleShot(0, [] { form(1)->close(); });
    QTimer failsafe;
    failsafe.setSingleShot(true);
    // If the loop does not end within ten seconds, status 99 fails the comparison with 0 instead
    // of leaving the test hanging.
    QObject::connect(&failsafe, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    failsafe.start(10000);
    QCOMPARE(QCoreApplication::exec(), 0);
}

int main(int argc, char** argv) { return runWithForms<NavigationTest>(argc, argv); }

#include "tst_navigation.moc"
