// The worked solution window of the solver forms, driven as a student drives
// it: typing into the boxes, «Решить» with the mouse, the right mouse button
// or Ctrl+D to open it, «Копировать» or Ctrl+C, Escape to close it.

#include <QAccessible>
#include <QClipboard>
#include <QLocale>
#include <QMenu>
#include <QMimeData>

#include "Fixture.h"
#include "numeric/decimal.h"
#include "numeric/replay.h"
#include "ui/worked.h"
#include "ui/worked_window.h"

using namespace ohmtest;
using ui::testing::stepOf;
using ui::testing::waitActive;

namespace {

const char* const kSymbols[] = {"E1", "r01", "E2", "r02"};

QString workedName(int form) { return QStringLiteral("Form%1Worked").arg(form); }
QWidget* workedWindow(int form) { return ui::testing::workedWindow(workedName(form)); }
QString workedText(int form) { return ui::testing::workedText(workedName(form)); }

void activate(QWidget* w) {
    w->show();
    w->raise();
    w->activateWindow();
    QVERIFY(waitActive(w));
}

// Types the givens, steps the selectors named by number one item down with
// the keyboard (В -> кВ, Ом -> кОм), and presses «Решить»; the verdict or
// error box is closed.
void solve(int form, const QStringList& givens, const QList<int>& kilo = {}) {
    activate(ohmtest::form(form));
    typeGivens(form, givens);
    for (int number : kilo) {
        click(selector(form, number)->lineEdit());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    }
    ui::testing::ModalCatcher box;
    click(control(form, "Button1"));
    QTRY_VERIFY(!QApplication::activeModalWidget());
}

void pressCtrlD(int form) {
    activate(ohmtest::form(form));
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : ohmtest::form(form),
                    Qt::Key_D, Qt::ControlModifier);
}

// The right mouse button on a control, through its window as the system
// delivers it, then a click on the menu's one entry.
void openByMenu(int form, const char* controlName) {
    ui::Form* f = ohmtest::form(form);
    activate(f);
    QWidget* w = control(form, controlName);
    QTest::mouseClick(f->windowHandle(), Qt::RightButton, {}, w->mapTo(f, w->rect().center()));
    QMenu* menu = nullptr;
    QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
    QCOMPARE(menu->actions().size(), 1);
    QAction* entry = menu->actions().first();
    QCOMPARE(entry->text(), QStringLiteral("Подробное решение"));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
}

// The left column: the givens' symbols, their boxes and selectors, «Решить» and «Печать».
QWidgetList leftColumn(int form) {
    QWidgetList out{control(form, "Button1"), control(form, "Button2")};
    const char* const symbols[] = {"Image2", "Image3", "Image4", "Image5", "Image10", "Image11"};
    for (int row = 1; row <= rowsOf(form); ++row)
        out << edit(form, row) << selector(form, row) << control(form, symbols[row - 1]);
    return out;
}

QRect onScreen(QWidget* w) { return QRect(w->mapToGlobal(QPoint()), w->size()); }

QString describe(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// What the form shows, to compare against the window after opening it.
QStringList snapshot(int form) {
    QStringList out;
    for (QWidget* w : ohmtest::form(form)->findChildren<QWidget*>()) {
        if (w->window() != ohmtest::form(form) || w->objectName().isEmpty()) continue;
        const auto* label = qobject_cast<QLabel*>(w);
        out << QStringLiteral("%1 %2,%3 %4x%5 %6 %7")
                   .arg(w->objectName())
                   .arg(w->x())
                   .arg(w->y())
                   .arg(w->width())
                   .arg(w->height())
                   .arg(w->isVisible())
                   .arg(label ? label->text() : QString());
    }
    out.sort();
    return out;
}

}  // namespace

class WorkedWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }

    void nothingToShowBeforeTheFirstSolve() {
        QVERIFY(!workedWindow(6));  // built on first use
        pressCtrlD(6);
        QTRY_VERIFY(workedWindow(6) && workedWindow(6)->isVisible());
        QCOMPARE(workedWindow(6)->windowTitle(), QStringLiteral("Подробное решение"));
        QCOMPARE(workedText(6), QStringLiteral("Решения пока нет: введите данные и нажмите «Решить»."));
        // What a screen reader gets: the window's name and its whole text.
        QAccessibleInterface* text =
            QAccessible::queryAccessibleInterface(workedWindow(6)->findChild<QWidget*>("Text"));
        QVERIFY(text && text->textInterface());
        QCOMPARE(text->text(QAccessible::Name), QStringLiteral("Подробное решение"));
        QCOMPARE(text->textInterface()->text(0, text->textInterface()->characterCount()), workedText(6));
        QVERIFY(waitActive(workedWindow(6)));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!workedWindow(6)->isVisible());
    }

    // Every form: the typed givens, both formulas with the numbers (which
    // replay to the shown texts), and the texts of the form's own labels.
    void everyForm_data() {
        QTest::addColumn<int>("form");
        for (int f : kSolverForms) QTest::addRow("Form%d", f) << f;
    }
    void everyForm() {
        QFETCH(int, form);
        QStringList givens{"12", "0,5", "-6", "1,5", "2", "0,25"};
        givens = givens.mid(0, rowsOf(form));
        solve(form, givens, {2});

        QCOMPARE(control<QComboBox>(form, "ComboBox2")->currentText(), QStringLiteral("кВ"));
        pressCtrlD(form);
        QTRY_VERIFY(workedWindow(form) && workedWindow(form)->isVisible());
        const QString text = workedText(form);
        const QStringList lines = text.split(u'\n');

        QVERIFY2(lines.contains("E1 = 12 В"), qPrintable(text));
        QVERIFY(lines.contains("r01 = 0,5 Ом"));
        QVERIFY(lines.contains("E2 = -6 кВ = -6000 В"));
        QVERIFY(lines.contains("r02 = 1,5 Ом"));
        if (rowsOf(form) >= 5) QVERIFY(lines.contains("r1 = 2 Ом") || lines.contains("r2 = 2 Ом"));
        if (rowsOf(form) == 6) QVERIFY(lines.contains("r2 = 0,25 Ом"));

        const QStringList phi = stepOf(text, "φ1 − φ2"), current = stepOf(text, "I");
        QCOMPARE(phi.size(), 3);
        QCOMPARE(current.size(), 3);
        QCOMPARE(phi[2], ohmtest::text(form, "Label10"));
        QCOMPARE(current[2], ohmtest::text(form, "Label11"));
        QCOMPARE(current[2], ohmtest::text(form, currentLabelOf(form)));
        // The shown numbers, in the shown order, give the shown results.
        numeric::FloatEnv env;
        const float phiValue = numeric::testing::replay<float>(phi[1].toStdString(), ",");
        const float currentValue = numeric::testing::replay<float>(current[1].toStdString(), ",");
        QCOMPARE(QString::fromStdString(numeric::resultText(env, phiValue, 'B', ",")), phi[2]);
        QCOMPARE(QString::fromStdString(numeric::resultText(env, currentValue, 'A', ",")), current[2]);
        // Every letter of the formulas has its given.
        for (const char* s : kSymbols) QVERIFY(phi[0].contains(s) || current[0].contains(s));
        QVERIFY(current[0].contains("(φ1 − φ2)"));

        // The verdict names the direction the arrow shows or its opposite.
        const bool along = currentValue > 0;
        QVERIFY(
            lines.contains(along ? "Вывод: Выбранное направление тока соответствует истинному (I > 0)."
                                 : "Вывод: Выбранное направление тока не соответствует истинному (I < 0)."));
        QVERIFY(text.contains(along ? "как показывает стрелка I на схеме." : "против стрелки I на схеме."));
        workedWindow(form)->close();
    }

    // Right mouse button on the derivation and on each result label.
    void opensFromTheContextMenu_data() {
        QTest::addColumn<QByteArray>("control");
        for (const char* c : {"Image7", "Label10", "Label11", "Label14"}) QTest::newRow(c) << QByteArray(c);
    }
    void opensFromTheContextMenu() {
        QFETCH(QByteArray, control);
        solve(17, {"10", "1", "5", "1", "2", "3"});
        if (workedWindow(17)) workedWindow(17)->close();
        openByMenu(17, control.constData());
        QTRY_VERIFY(workedWindow(17) && workedWindow(17)->isVisible());
        QVERIFY(waitActive(workedWindow(17)));
        QCOMPARE(stepOf(workedText(17), "I").value(2), ohmtest::text(17, "Label11"));
        QCOMPARE(ohmtest::control(17, control.constData())->toolTip().isEmpty(), control == "Image7");
    }

    // While open, the window follows every later solve, the failed ones too.
    void followsLaterSolves() {
        solve(18, {"10", "1", "5", "1", "2", "3"});
        pressCtrlD(18);
        QTRY_VERIFY(workedWindow(18) && workedWindow(18)->isVisible());
        const QString first = workedText(18);
        solve(18, {"20", "1", "5", "1", "2", "3"});
        QVERIFY(workedWindow(18)->isVisible());
        QVERIFY(workedText(18) != first);
        QVERIFY(workedText(18).split(u'\n').contains("E1 = 20 В"));
        QCOMPARE(stepOf(workedText(18), "I").value(2), ohmtest::text(18, "Label11"));

        solve(18, {"20", "0", "5", "0", "0", "0"});
        QVERIFY(workedText(18).contains("Решение остановлено: вычисление φ1 − φ2."));
        QVERIFY(workedText(18).contains("0/0 не имеет определённого значения."));
        workedWindow(18)->close();
    }

    // «Копировать» and Ctrl+C: the whole text, as plain text and as LaTeX.
    void copies_data() {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("button") << false;
        QTest::newRow("Ctrl+C") << true;
    }
    void copies() {
        QFETCH(bool, byKey);
        solve(19, {"10", "1", "5", "1", "2", "3"});
        pressCtrlD(19);
        QWidget* w = workedWindow(19);
        QTRY_VERIFY(w && w->isVisible());
        QVERIFY(waitActive(w));
        QApplication::clipboard()->clear();
        if (byKey) {
            QCOMPARE(QApplication::focusWidget(), w->findChild<QWidget*>("Text"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
        } else {
            click(w->findChild<QWidget*>("CopyButton"));
        }
        const QMimeData* mime = QApplication::clipboard()->mimeData();
        QVERIFY(mime);
        QCOMPARE(mime->text(), workedText(19));
        const QString tex = QString::fromUtf8(mime->data("text/x-tex"));
        QVERIFY2(tex.contains("\\frac{"), qPrintable(tex));
        QVERIFY(tex.contains("\\text{" + ohmtest::text(19, "Label11") + "}"));
        w->close();
    }

    // A value scaled by a kilo unit is written with the fewest digits that
    // read back: 319821 кОм is the float 319820992, written 319821000.
    void scaledGivensUseTheFewestDigits_data() {
        QTest::addColumn<QStringList>("givens");
        QTest::addColumn<int>("kiloSelector");
        QTest::addColumn<QString>("line");
        QTest::newRow("319821 кОм") << QStringList{"5", "0,5", "-60", "1,5", "319821", "4"} << 5
                                    << "r1 = 319821 кОм = 319821000 Ом";
        QTest::newRow("the float above it") << QStringList{"5", "0,5", "-60", "1,5", "319821,024", "4"} << 5
                                            << "r1 = 319821,024 кОм = 319821020 Ом";
        QTest::newRow("typed 123456,789 кВ") << QStringList{"123456,789", "0,5", "-60", "1,5", "20", "4"} << 1
                                             << "E1 = 123456,789 кВ = 123456790 В";
        QTest::newRow("5E7 is shorter than its zeros")
            << QStringList{"50000", "0,5", "-60", "1,5", "20", "4"} << 1 << "E1 = 50000 кВ = 5E7 В";
        QTest::newRow("up to 3E38") << QStringList{"5", "0,5", "3E35", "1,5", "20", "4"} << 2
                                    << "E2 = 3E35 кВ = 3E38 В";
    }
    void scaledGivensUseTheFewestDigits() {
        QFETCH(QStringList, givens);
        QFETCH(int, kiloSelector);
        QFETCH(QString, line);
        solve(17, givens, {kiloSelector});
        pressCtrlD(17);
        QTRY_VERIFY(workedWindow(17) && workedWindow(17)->isVisible());
        QVERIFY2(workedText(17).split(u'\n').contains(line), qPrintable(workedText(17)));
        workedWindow(17)->close();
        // Back to the base unit for the next row.
        click(selector(17, kiloSelector)->lineEdit());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    }

    // Opened by Ctrl+D or the menu, the window lies on the screen, beside the
    // form where there is room (the designed desktop), otherwise over the
    // circuit side, never over the givens, their boxes, «Решить» and «Печать».
    void opensBesideTheForm_data() {
        QTest::addColumn<int>("form");
        QTest::addColumn<bool>("byMenu");
        QTest::newRow("Form17, the widest") << 17 << false;
        QTest::newRow("Form5, the furthest right") << 5 << true;
        QTest::newRow("Form4, four rows") << 4 << false;
        QTest::newRow("Form18, six rows") << 18 << true;
    }
    void opensBesideTheForm() {
        QFETCH(int, form);
        QFETCH(bool, byMenu);
        solve(form, QStringList{"10", "1", "5", "1", "2", "3"}.mid(0, rowsOf(form)));
        if (byMenu)
            openByMenu(form, "Label11");
        else
            pressCtrlD(form);
        QWidget* w = workedWindow(form);
        QTRY_VERIFY(w && w->isVisible());
        QVERIFY(waitActive(w));
        const QRect frame = w->frameGeometry();
        const QRect available = w->screen()->availableGeometry();
        QVERIFY2(available.contains(frame), qPrintable(describe(frame)));
        for (QWidget* c : leftColumn(form))
            QVERIFY2(
                !frame.intersects(onScreen(c)),
                qPrintable(describe(frame) + " covers " + c->objectName() + " " + describe(onScreen(c))));
        if (w->screen()->name() == "desktop") {
            const QRect formFrame = ohmtest::form(form)->frameGeometry();
            QVERIFY2(!frame.intersects(formFrame),
                     qPrintable(describe(frame) + " over " + describe(formFrame)));
            QCOMPARE(w->size(), QSize(720, 480));
        }
        w->close();
    }

    // Opened again, it goes beside the form where the form is now, unless
    // the user has moved it: then it stays where the user put it. (Without a
    // window manager the moves are made in code.)
    void reopensWhereTheUserLeftIt() {
        ui::Form* f = ohmtest::form(19);
        solve(19, {"10", "1", "5", "1", "2", "3"});
        pressCtrlD(19);
        QWidget* w = workedWindow(19);
        QTRY_VERIFY(w && w->isVisible());
        QVERIFY(waitActive(w));
        const QRect first = w->frameGeometry();
        QVERIFY(!first.intersects(f->frameGeometry()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!w->isVisible());

        f->move(f->pos() + QPoint(-100, 40));
        pressCtrlD(19);
        QTRY_VERIFY(w->isVisible());
        QCOMPARE(w->frameGeometry(), first.translated(-100, 40));

        w->move(w->pos() + QPoint(30, -20));
        const QPoint put = w->pos();
        w->close();
        f->move(f->pos() + QPoint(100, -40));
        pressCtrlD(19);
        QTRY_VERIFY(w->isVisible());
        QCOMPARE(w->pos(), put);
        w->close();
    }

    // Opening changes nothing the form shows; Escape closes only the window.
    void leavesTheFormAsDesigned() {
        solve(20, {"10", "1", "5", "1", "2", "3"});
        const QStringList before = snapshot(20);
        pressCtrlD(20);
        QTRY_VERIFY(workedWindow(20) && workedWindow(20)->isVisible());
        QCOMPARE(snapshot(20), before);
        QVERIFY(waitActive(workedWindow(20)));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!workedWindow(20)->isVisible());
        QVERIFY(ohmtest::form(20)->isVisible());
        QCOMPARE(snapshot(20), before);
    }
};

int main(int argc, char** argv) { return runWithForms<WorkedWindowTest>(argc, argv); }
#include "tst_worked_window.moc"
