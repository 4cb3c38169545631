// Saves a picture of every ohmlab window, the solver forms after solving an
// example, and Form17's worked window, for the README. Run it on a real
// display (Xvfb will do; with a window manager such as openbox the worked
// window opens beside its form, as on a desktop), in either language:
//   ohmlab_screenshots docs/screenshots
//   ohmlab_screenshots --lang en <folder>

#include <QDir>
#include <QLocale>

#include "Fixture.h"
#include "ui/test_language.h"
#include "app/Windows.h"

using ohmtest::form;

namespace {

void save(int n, const QDir& dir, const QString& name) {
    ui::Form* f = form(n);
    f->showForm();
    QTest::qWait(300);  // pictures render on first paint
    f->grab().save(dir.filePath(name + QStringLiteral(".png")));
    f->hide();
}

}  // namespace

int main(int argc, char** argv) {
    ui::testing::takeLanguage(argc, argv);
    ui::Application app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    ohm::app::createWindows(app);
    const QDir dir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    for (int menu : {1, 2, 7, 16})
        save(menu, dir, QStringLiteral("form%1").arg(menu, 2, 10, QLatin1Char('0')));

    // The one-resistor menu as the keyboard leaves it: Down, then Right, puts
    // the focus frame on the picture of Form11.
    ui::Form* menu = form(7);
    menu->showForm();
    if (QTest::qWaitForWindowActive(menu))
        for (Qt::Key key : {Qt::Key_Down, Qt::Key_Right}) QTest::keyClick(QGuiApplication::focusWindow(), key);
    save(7, dir, QStringLiteral("form07-keyboard"));

    struct Example {
        int form;
        const char* values[6];
    };
    const Example examples[] = {
        {3, {"10", "1", "5", "1"}},
        {4, {"12", "0,5", "6", "1,5"}},
        {5, {"10", "1", "5", "1"}},
        {6, {"12", "0,5", "6", "1,5"}},
        {8, {"10", "1", "5", "1", "4"}},
        {9, {"10", "1", "5", "1", "4"}},
        {10, {"10", "1", "5", "1", "4"}},
        {11, {"10", "1", "5", "1", "4"}},
        {12, {"10", "1", "4", "1", "1"}},
        {13, {"10", "1", "4", "1", "1"}},
        {14, {"10", "1", "4", "1", "1"}},
        {15, {"10", "1", "4", "1", "1"}},
        {17, {"10", "1", "5", "1", "4", "4"}},
        {18, {"10", "1", "5", "1", "4", "4"}},
        {19, {"10", "1", "5", "1", "4", "4"}},
        {20, {"10", "1", "5", "1", "4", "4"}},
    };
    for (const Example& e : examples) {
        ui::Form* f = form(e.form);
        f->showForm();
        for (int i = 0; i < 6 && e.values[i]; ++i)
            f->findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(i + 1))
                ->setText(QString::fromLatin1(e.values[i]));
        ui::testing::ModalCatcher verdict;
        QTest::mouseClick(f->findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
        save(e.form, dir, QStringLiteral("form%1").arg(e.form, 2, 10, QLatin1Char('0')));
    }

    // Form17 (E1 = 5 kV, r01 = 0,5, E2 = -60, r02 = 1,5, r1 = 20, r2 = 4)
    // and its worked window, opened with Ctrl+D.
    ui::Form* f = form(17);
    f->showForm();
    f->activateWindow();
    if (!QTest::qWaitForWindowActive(f)) return 1;
    ohmtest::typeGivens(17, {"5", "0,5", "-60", "1,5", "20", "4"});
    ohmtest::clickInto(ohmtest::selector(17, 1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);  // V -> kV
    {
        ui::testing::ModalCatcher verdict;
        ohmtest::click(f->findChild<QPushButton*>(QStringLiteral("Button1")));
        if (!QTest::qWaitFor([] { return !QApplication::activeModalWidget(); })) return 1;
    }
    // The form again, once the verdict has gone (a window manager may leave no widget focused).
    f->activateWindow();
    QTest::qWaitForWindowActive(f);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : static_cast<QWidget*>(f), Qt::Key_D,
                    Qt::ControlModifier);
    QTest::qWait(1000);
    QWidget* worked = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("Form17Worked")) worked = w;
    if (!worked) return 1;
    worked->grab().save(dir.filePath(QStringLiteral("form17-worked.png")));
    return 0;
}
