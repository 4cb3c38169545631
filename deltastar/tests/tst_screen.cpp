// The window on the screen it was designed for and on smaller ones (each
// run has one screen, named in its screen file): its whole frame on the
// screen, a scroll bar only where the screen is smaller than the window, the
// results brought into view by «Рассчитать», and the worked window clear of
// the boxes, the results and the button.

#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include "Fixture.h"
#include "Practice.h"
#include "ui/private_folders.h"
#include "ui/application.h"
#include "ui/worked_window.h"
#include "ui/test_language.h"

namespace {

using namespace startest;

// What each test screen does to the window designed at 194, 123, 1012 x 689
// with its frame.
enum class Fit { AsDesigned, Moved, Scrolls };

Fit expectedOn(const QScreen* screen) {
    const QString name = screen->name() + (screen->devicePixelRatio() > 1 ? QStringLiteral("@") : QString());
    if (name == "desktop") return Fit::AsDesigned;  // 1920 x 1080
    if (name == "smallest") return Fit::Scrolls;    // 1024 x 576: lower than the window
    if (name == "laptop" || name == "small" || name == "desktop@") return Fit::Moved;  // 768 and 720 high
    qFatal("no expectations for the screen %s", qPrintable(name));
}

const QRect kDesigned(194, 123, 1012, 689);

QScrollArea* scroller() { return Form1->findChild<QScrollArea*>(); }

// A part of a widget that the user sees: inside the scrolled view and on the screen.
bool seen(QWidget* w, const QRect& part) {
    const QRect onScreen(w->mapToGlobal(part.topLeft()), part.size());
    return (QRegion(part) - w->visibleRegion()).isEmpty() &&
           w->screen()->availableGeometry().contains(onScreen);
}
bool seen(QWidget* w) { return seen(w, w->rect()); }

QString where(QWidget* w) {
    const QRect r(w->mapToGlobal(QPoint()), w->size());
    return QStringLiteral("%1 at %2,%3 %4x%5 on the screen")
        .arg(w->objectName())
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height());
}

// The derivation's last line, with the formulas of Rb, Ra and Rc, in the
// picture's lowest 67 pixels (its ink runs from 225 to 280 of 289).
QRect lastLine() { return QRect(0, 222, 657, 67); }

const char* const kResultsAndCaptions[] = {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6"};

}  // namespace

class TestScreen : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(openWindow()); }
    void cleanup() { closeWindow(); }

    // The frame lies on the screen: as designed where there is room, moved
    // up where the screen is lower, scrolled where even that is not enough;
    // every control can then be reached.
    void fitsTheScreen() {
        const QRect available = Form1->screen()->availableGeometry();
        const QRect frame = Form1->frameGeometry();
        QVERIFY2(available.contains(frame), qPrintable(QStringLiteral("frame %1,%2 %3x%4")
                                                           .arg(frame.x())
                                                           .arg(frame.y())
                                                           .arg(frame.width())
                                                           .arg(frame.height())));
        switch (expectedOn(Form1->screen())) {
            case Fit::AsDesigned:
                QCOMPARE(frame, kDesigned);
                QVERIFY(!scroller());
                return;
            case Fit::Moved:
                QCOMPARE(frame.size(), kDesigned.size());
                QCOMPARE(frame.x(), kDesigned.x());
                QVERIFY(!scroller());
                return;
            case Fit::Scrolls:
                break;
        }
        QVERIFY(scroller());
        QScrollBar* bar = scroller()->verticalScrollBar();
        QVERIFY(bar->isVisible());
        QCOMPARE(Form1->clientArea()->size(),
                 kDesigned.size().shrunkBy(Form1->windowHandle()->frameMargins()));
        QVERIFY(Form1->minimumHeight() <= available.height());

        // Tab takes the focus round the boxes and the button, each into view.
        for (int i = 0; i < 4; ++i) {
            ui::testing::pressKey(Form1, Qt::Key_Tab);
            QVERIFY2(seen(QApplication::focusWidget()), qPrintable(where(QApplication::focusWidget())));
        }
        // The wheel brings every other control into view, at the top or at the end.
        QCOMPARE(startest::calculate({"6", "1", "1"}), QString());
        QWidgetList atTop, atEnd;
        ui::testing::wheelAt(control("Image1"), 10);
        QCOMPARE(bar->value(), 0);
        for (QWidget* w : Form1->clientArea()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (seen(w)) atTop << w;
        ui::testing::wheelAt(control("Image2"), -10);
        QCOMPARE(bar->value(), bar->maximum());
        for (QWidget* w : Form1->clientArea()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (seen(w)) atEnd << w;
            QVERIFY2(atTop.contains(w) || atEnd.contains(w), qPrintable(where(w)));
        }

        // Enlarged by the user to its design, it has no scroll bar.
        Form1->resize(Form1->clientArea()->size());
        QTRY_VERIFY(!bar->isVisible());
    }

    // «Рассчитать» pressed with the mouse: the results and the derivation's
    // last line are in view, and the focus stays on the button.
    void resultsComeIntoView() {
        QCOMPARE(startest::calculate({"6", "1", "1"}), QString());
        QCOMPARE(resultTexts(), QStringList({"0,13", "0,75", "0,75"}));
        QCOMPARE(QApplication::focusWidget(), calculateButton());
        QVERIFY(seen(calculateButton()));
        for (const char* name : kResultsAndCaptions)
            QVERIFY2(seen(control(name)), qPrintable(where(control(name))));
        QVERIFY2(seen(derivation(), lastLine()), qPrintable(where(derivation())));
        if (scroller()) QVERIFY(scroller()->verticalScrollBar()->value() > 0);
    }

    // «Проверь себя» opens whole on the screen, frame and all, with each
    // control inside it (its two pictures side by side are wider than the
    // lowest screens' room beside the answers: the texts wrap).
    void practiceWindowFits() {
        ui::PracticeWindow* w = star::openPractice(Form1, 1);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const QRect available = w->screen()->availableGeometry();
        const QRect frame = w->frameGeometry();
        QTRY_VERIFY2(available.contains(w->frameGeometry()),
                     qPrintable(QStringLiteral("frame %1,%2 %3x%4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())));
        for (const char* name : {"Picture1", "Picture2", "Givens", "Find", "RcAnswer", "Next", "FeedbackArea", "Hints",
                                 "Summary", "SaveReport", "SessionNote"}) {
            QWidget* c = w->findChild<QWidget*>(QString::fromLatin1(name));
            QVERIFY2(w->rect().contains(QRect(c->mapTo(w, QPoint()), c->size())), name);
        }
    }

    // Ctrl+D: the worked window lies on the screen and leaves the boxes,
    // their captions, the results and the button in sight.
    void workedWindowLeavesTheBoxesInSight() {
        QCOMPARE(startest::calculate({"6", "1", "1"}), QString());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::ControlModifier);
        QWidget* worked = ui::testing::workedWindow(QStringLiteral("Form1Worked"));
        QTRY_VERIFY(worked && worked->isVisible());
        QVERIFY(ui::testing::waitActive(worked));
        const QRect frame = worked->frameGeometry();
        QVERIFY(Form1->screen()->availableGeometry().contains(frame));
        QWidgetList clear{edit(0), edit(1), edit(2), calculateButton()};
        for (const char* name : kResultsAndCaptions) clear << control(name);
        for (const char* name : {"Label8", "Label9", "Label10"}) clear << control(name);
        for (QWidget* w : clear)
            QVERIFY2(!frame.intersects(QRect(w->mapToGlobal(QPoint()), w->size())), qPrintable(where(w)));
        // Its size is kept wherever the screen has room for it beside them.
        if (expectedOn(Form1->screen()) != Fit::Scrolls) QCOMPARE(worked->size(), QSize(720, 640));
        // The designed desktop has room for it right of them, over no control at all.
        if (expectedOn(Form1->screen()) == Fit::AsDesigned)
            for (QWidget* w : Form1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (!w->isWindow())
                    QVERIFY2(!frame.intersects(QRect(w->mapToGlobal(QPoint()), w->size())),
                             qPrintable(where(w)));
    }
};

int main(int argc, char* argv[]) {
    ui::testing::PrivateFolders folders;
    ui::testing::takeLanguage(argc, argv);
    ui::Application app(argc, argv);
    TestScreen test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screen.moc"
