// A screen of 1280 x 720, as 1920 x 1080 at 150 % gives: the tallest solver
// forms do not fit it and scroll; the others stay as designed. «Решить»
// brings the results into view, also on the lower screen of 1280 x 720 at
// 125 % (1024 x 576), where every form scrolls. The practice windows and
// the worksheet dialog open whole on each screen.

#include <QCheckBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include "Fixture.h"
#include "forms/Practice.h"
#include "worksheet/Dialog.h"

using namespace ohmtest;

namespace {

QString focused() {
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

void press(int key) { QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key(key)); }

// Fully inside what the window shows.
bool inView(QWidget* w) { return w->visibleRegion().boundingRect() == w->rect(); }

// Fully inside what the window shows, and the window shows it on the screen.
bool seen(QWidget* w) {
    return inView(w) && w->screen()->availableGeometry().contains(QRect(w->mapToGlobal(QPoint()), w->size()));
}

// Tab round the active window once: the names of the controls in the order
// the focus takes them, up to the first that does not pass `check` as it
// takes the focus, which ends the list marked "!Edit3".
QStringList tabRound(bool (*check)(QWidget*)) {
    QStringList order;
    for (int i = 0; i < 40; ++i) {
        press(Qt::Key_Tab);
        if (order.contains(focused())) break;
        if (!check(QApplication::focusWidget())) return order << u'!' + focused();
        order << focused();
    }
    return order;
}

// A window's frame and the screen's available area: "0,0 1135x616 on 1024x576".
QString whereOn(QWidget* window) {
    const QRect frame = window->frameGeometry();
    const QSize available = window->screen()->availableGeometry().size();
    return QStringLiteral("%1,%2 %3x%4 on %5x%6")
        .arg(frame.x())
        .arg(frame.y())
        .arg(frame.width())
        .arg(frame.height())
        .arg(available.width())
        .arg(available.height());
}

// One press of «Решить» on a form taller than the screen, from the top of its view.
struct Solve {
    int form;
    QStringList givens;
    bool byReturn;  // in E1's box; otherwise the mouse on «Решить»
    bool fails;
};

}  // namespace

Q_DECLARE_METATYPE(Solve)

class ScreenTest : public QObject {
    Q_OBJECT
private slots:
    void fitsOrScrolls_data();
    void fitsOrScrolls();
    void resultsComeIntoView_data();
    void resultsComeIntoView();
    void practiceWindowFits();
    void worksheetDialogFits();
};

void ScreenTest::fitsOrScrolls_data() {
    QTest::addColumn<int>("form");
    QTest::addColumn<QSize>("design");
    QTest::addColumn<bool>("scrolls");
    QTest::newRow("Form14 fits: unchanged") << 14 << QSize(767, 691) << false;
    QTest::newRow("Form6 fits: unchanged") << 6 << QSize(633, 703) << false;
    QTest::newRow("Form10 fits, moved up from below the screen's foot") << 10 << QSize(718, 716) << false;
    QTest::newRow("Form17's I line would fall off") << 17 << QSize(817, 724) << true;
    QTest::newRow("Form3") << 3 << QSize(656, 718) << true;
}

void ScreenTest::fitsOrScrolls() {
    QFETCH(int, form);
    QFETCH(QSize, design);
    QFETCH(bool, scrolls);
    ui::Form* f = ohmtest::form(form);
    f->showForm();
    QVERIFY(QTest::qWaitForWindowActive(f));
    const QRect available = f->screen()->availableGeometry();
    QCOMPARE(available.height(), 720);

    auto* scroller = f->findChild<QScrollArea*>();
    QCOMPARE(scroller != nullptr, scrolls);
    QCOMPARE(f->clientArea()->size(), design);
    QCOMPARE(control(form, "Button1")->mapTo(f->clientArea(), QPoint()), control(form, "Button1")->pos());
    QVERIFY(available.contains(f->frameGeometry()));
    if (!scrolls) {
        QCOMPARE(f->size(), design);
        return;
    }
    QVERIFY(f->height() < design.height());
    QVERIFY(!scroller->horizontalScrollBar()->isVisible());  // only the height is short

    // Tab goes the designed way round, and each control comes into view.
    const QStringList order = tabRound(inView);
    QStringList designed{"Edit2",     "Edit3",     "Edit4",     "ComboBox1",
                         "ComboBox2", "ComboBox3", "ComboBox4", "Button1"};
    for (int row = 5; row <= rowsOf(form); ++row)
        designed << QStringLiteral("Edit%1").arg(row) << QStringLiteral("ComboBox%1").arg(row);
    designed << "Button2"
             << "Edit1";
    QCOMPARE(order, designed);

    // Solved, the result at the bottom is a Page Down away.
    for (int row = 1; row <= rowsOf(form); ++row)
        edit(form, row)->setText("1");
    {
        ui::testing::ModalCatcher verdict;
        QTest::keyClick(control(form, "Button1"), Qt::Key_Space);
    }
    QVERIFY(!ohmtest::text(form, "Label11").isEmpty());
    f->activateWindow();  // as a window manager does when the box goes
    QVERIFY(QTest::qWaitForWindowActive(f));
    control(form, "Edit1")->setFocus();
    QScrollBar* bar = scroller->verticalScrollBar();
    press(Qt::Key_PageUp);  // back up from the results, which the solve brought into view
    QCOMPARE(bar->value(), 0);
    QVERIFY(bar->maximum() > 0);
    press(Qt::Key_PageDown);
    QCOMPARE(bar->value(), bar->maximum());
    QVERIFY(inView(control(form, "Label11")));
}

// The forms whose I line falls off the foot of the view: after «Решить» both
// result lines are in view, and the focus stays where it was. A failed solve
// shows no results, and the view stays.
void ScreenTest::resultsComeIntoView_data() {
    QTest::addColumn<Solve>("solve");
    const QStringList six{"10", "1", "5", "1", "2", "3"};
    QTest::newRow("Form17, the tallest") << Solve{17, six, false, false};
    QTest::newRow("Form13") << Solve{13, six.mid(0, 5), false, false};
    QTest::newRow("Form20") << Solve{20, six, false, false};
    QTest::newRow("Form17, Return in E1: the focus stays in the box") << Solve{17, six, true, false};
    QTest::newRow("Form17, 0/0: nothing scrolls") << Solve{17, {"20", "0", "5", "0", "0", "0"}, false, true};
}

void ScreenTest::resultsComeIntoView() {
    QFETCH(Solve, solve);
    const int form = solve.form;
    ui::Form* f = activate(form);
    QVERIFY(f);
    auto* scroller = f->findChild<QScrollArea*>();
    QScrollBar* bar = scroller->verticalScrollBar();
    ui::testing::wheelAt(scroller->viewport(), 10);  // up to the view's top
    QCOMPARE(bar->value(), 0);

    typeGivens(form, solve.givens);
    QWidget* pressed = control(form, "Button1");
    QMessageBox::Icon box;
    {
        ui::testing::ModalCatcher catcher;
        if (solve.byReturn) {
            clickInto(edit(form, 1));
            pressed = edit(form, 1);
            ui::testing::pressKey(f, Qt::Key_Return);
        } else {
            ui::testing::clickAt(pressed);
        }
        QVERIFY(catcher.seen());
        box = catcher.icon();
    }
    f->activateWindow();  // as a window manager does when the box goes
    QVERIFY(QTest::qWaitForWindowActive(f));
    QCOMPARE(QApplication::focusWidget(), pressed);
    QCOMPARE(box, solve.fails ? QMessageBox::Critical : QMessageBox::NoIcon);  // the error box or the verdict
    if (solve.fails) {
        QCOMPARE(bar->value(), 0);
        return;
    }
    for (const char* name : {"Label9", "Label11", "Label8", "Label10"})
        QVERIFY2(seen(control(form, name)), name);
    if (!solve.byReturn) QVERIFY(seen(pressed));  // «Решить» too
}

// Every circuit's practice window opens whole on the screen, frame and all,
// with each control inside it, on this run's screen (ctest runs it on each
// of the test screens).
void ScreenTest::practiceWindowFits() {
    for (int form : kSolverForms) {
        ui::PracticeWindow* w = ohm::openPractice(form, 1);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const QRect available = w->screen()->availableGeometry();
        QTRY_VERIFY2(available.contains(w->frameGeometry()),
                     qPrintable(QStringLiteral("Form%1Practice: ").arg(form) + whereOn(w)));
        for (const char* name : {"Picture1", "Givens", "Find", "PhiAnswer", "DirectionNo", "Next", "FeedbackArea",
                                 "Hints", "Summary", "SaveReport", "SessionNote"}) {
            QWidget* c = w->findChild<QWidget*>(QString::fromLatin1(name));
            QVERIFY2(w->rect().contains(QRect(c->mapTo(w, QPoint()), c->size())),
                     qPrintable(QStringLiteral("Form%1Practice/%2").arg(form).arg(QLatin1String(name))));
        }
        w->close();
    }
}

// The worksheet dialog, opened from Form1's menu by the keyboard, lies
// whole inside the available area, frame and all: as designed where there
// is room, smaller on the smallest screen, scrolled only on a screen smaller
// still (1280 x 720 at 200 %). Tab goes round every control,
// each whole in view on the screen as it takes the focus; the arrow keys
// take the focus to the last circuit's tick, and the mouse ticks it on its
// picture and, once Tab is there, closes the dialog with «Закрыть».
void ScreenTest::worksheetDialogFits() {
    auto* d =
        qobject_cast<ohm::worksheet::WorksheetDialog*>(openFromMenu(1, "WorksheetAction", "WorksheetDialog"));
    QVERIFY(d);
    QTRY_VERIFY(!d->working());  // the preview made («Отмена» gone from the Tab chain)
    const QRect available = d->screen()->availableGeometry();
    QTRY_VERIFY2(available.contains(d->frameGeometry()), qPrintable(whereOn(d)));
    const QString screen = d->screen()->name();
    const bool designed = screen != QLatin1String("smallest") && screen != QLatin1String("tiny");
    QWidget* preview = d->findChild<QWidget*>(QStringLiteral("Preview"));
    QCOMPARE(preview->minimumSize() == QSize(420, 594), designed);
    QCOMPARE(d->findChild<QScrollArea*>(QStringLiteral("Scroller")) != nullptr,
             screen == QLatin1String("tiny"));

    QStringList order = tabRound(seen);
    order.sort();
    QStringList all{"FormsBox",   "FormList",     "FormTick3",   "ProblemsBox", "VariantsBox",
                    "FirstBox",   "KeyBox",       "PaperBox",    "PageBox",     "Preview",
                    "SaveButton", "MoodleButton", "PrintButton", "CloseButton"};
    all.sort();
    QVERIFY2(order == all, qPrintable(order.join(u',')));

    // From the first tick to the last by the arrows, then a click on its picture.
    QVERIFY(ui::testing::tabTo(d->findChild<QWidget*>(QStringLiteral("FormTick3"))));
    for (Qt::Key key :
         {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right})
        press(key);
    auto* tick = d->findChild<QCheckBox*>(QStringLiteral("FormTick20"));
    QCOMPARE(QApplication::focusWidget(), tick);
    QVERIFY(seen(tick));
    QWidget* picture = d->findChild<QWidget*>(QStringLiteral("FormPicture20"));
    QVERIFY(seen(picture));
    QVERIFY(tick->isChecked());
    ui::testing::clickAt(picture);
    QVERIFY(!tick->isChecked());
    QWidget* close = d->findChild<QWidget*>(QStringLiteral("CloseButton"));
    QVERIFY(ui::testing::tabTo(close));  // into view, where it scrolls
    QVERIFY(seen(close));
    ui::testing::clickAt(close);
    QTRY_VERIFY(!shownWindow("WorksheetDialog"));
}

int main(int argc, char** argv) { return runWithForms<ScreenTest>(argc, argv); }

#include "tst_screen.moc"
