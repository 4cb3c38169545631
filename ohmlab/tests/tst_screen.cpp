// A screen of 1280 x 720, as 1920 x 1080 at 150 % gives: the tallest solver
// forms do not fit it and scroll; the others stay as designed.

#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include "Fixture.h"

using namespace ohmtest;

namespace {

QString focused() {
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

void press(int key) { QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key(key)); }

// Fully inside what the window shows.
bool inView(QWidget* w) { return w->visibleRegion().boundingRect() == w->rect(); }

}  // namespace

class ScreenTest : public QObject {
    Q_OBJECT
private slots:
    void fitsOrScrolls_data();
    void fitsOrScrolls();
};

void ScreenTest::fitsOrScrolls_data() {
    QTest::addColumn<int>("form");
    QTest::addColumn<QSize>("design");
    QTest::addColumn<bool>("scrolls");
    QTest::newRow("Form14 fits: unchanged") << 14 << QSize(767, 691) << false;
    QTest::newRow("Form6 fits: unchanged") << 6 << QSize(633, 703) << false;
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
    if (!scrolls) {
        QCOMPARE(f->size(), design);
        return;
    }
    QVERIFY(available.contains(f->frameGeometry()));
    QVERIFY(f->height() < design.height());
    QVERIFY(!scroller->horizontalScrollBar()->isVisible());  // only the height is short

    // Tab goes the designed way round, and each control comes into view.
    QStringList order;
    for (int i = 0; i < 20; ++i) {
        press(Qt::Key_Tab);
        if (order.contains(focused())) break;
        order << focused();
        QVERIFY2(inView(QApplication::focusWidget()), qPrintable(focused()));
    }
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
    QVERIFY(!text(form, "Label11").isEmpty());
    f->activateWindow();  // as a window manager does when the box goes
    QVERIFY(QTest::qWaitForWindowActive(f));
    control(form, "Edit1")->setFocus();
    QScrollBar* bar = scroller->verticalScrollBar();
    QCOMPARE(bar->value(), 0);
    QVERIFY(bar->maximum() > 0);
    press(Qt::Key_PageDown);
    QCOMPARE(bar->value(), bar->maximum());
    QVERIFY(inView(control(form, "Label11")));
}

int main(int argc, char** argv) { return runWithForms<ScreenTest>(argc, argv); }

#include "tst_screen.moc"
