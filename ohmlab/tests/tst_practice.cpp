// «Проверь себя», driven as a student drives it: opened with the right mouse
// button on a solver form's circuit or left column, with Ctrl+T, from Form1's
// menu; answers typed, the direction chosen, «Проверить», «Подсказка»,
// «Решение», «Следующая задача» pressed with the mouse or the keyboard alone.
// The program started with --practice and a wrong argument, as a process.

#include <QAccessible>
#include <QClipboard>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "Fixture.h"
#include "forms/Practice.h"
#include "numeric/shortest.h"
#include "practice/Generator.h"
#include "solve/Circuits.h"
#include "solve/Worked.h"
#include "ui/file_dialog.h"
#include "ui/practice.h"
#include "ui/process.h"
#include "ui/worked_window.h"

using namespace ohmtest;
using ui::testing::pressKey;
using ui::testing::typeText;
using ui::testing::waitActive;

namespace {

QString practiceName(int form) { return QStringLiteral("Form%1Practice").arg(form); }

// The practice window that is open, whatever its form.
ui::PracticeWindow* openPractice() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<ui::PracticeWindow*>(w); p && p->isVisible()) return p;
    return nullptr;
}

template <class T = QWidget>
T* in(QWidget* window, const char* name) {
    return window->findChild<T*>(QString::fromLatin1(name));
}

void closeAllPractice() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<ui::PracticeWindow*>(w) || w->objectName().endsWith(u"Solution")) w->close();
}

// The title names the circuit and the variant: «Проверь себя — схема 17, вариант 389».
QRegularExpressionMatch titleOf(QWidget* w) {
    return QRegularExpression(QStringLiteral("^Проверь себя — схема (\\d+), вариант (\\d+)$")).match(w->windowTitle());
}
int variantOf(QWidget* w) { return titleOf(w).hasMatch() ? titleOf(w).captured(2).toInt() : 0; }
int circuitOf(QWidget* w) { return titleOf(w).hasMatch() ? titleOf(w).captured(1).toInt() : 0; }

ui::PracticeSession& session() { return ui::PracticeSession::of(QStringLiteral("ohmlab")); }

// The session as its file holds it.
std::optional<ui::PracticeRecord> kept() {
    QFile f(session().file());
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    return ui::fromJson(f.readAll(), QStringLiteral("ohmlab"));
}

// The givens as the window should write them: one a line, the form's units.
QString givensOf(int form, int variant) {
    const ohm::practice::Generated g = ohm::practice::generate(form, variant);
    const std::vector<ohm::Entry> rows = ohm::practice::entries(g, ohm::interfaceNotation(","));
    QStringList lines;
    for (int row = 0; row < int(rows.size()); ++row)
        lines << QString::fromStdString(ohm::letter(ohm::problem(form).symbolOf(row)).plain) + " = " +
                     QString::fromStdString(rows[size_t(row)].typed) + u' ' + QString::fromStdString(rows[size_t(row)].unit);
    return lines.join(u'\n');
}

// The right answers of a variant, as the form's own solve has them.
ohm::Outcome solved(int form, int variant) {
    const ohm::Notation n = ohm::interfaceNotation(",");
    return ohm::solve(ohm::problem(form), ohm::practice::entries(ohm::practice::generate(form, variant), n),
                      n);
}

QString number(float v) { return QString::fromStdString(numeric::shortestText(v, ",")); }

void rightClick(QWidget* target, QPoint local) {
    QWidget* top = target->window();
    QTest::mouseClick(top->windowHandle(), Qt::RightButton, {}, target->mapTo(top, local));
}

// The context menu that the last right click opened: its entries' texts.
QStringList menuEntries() {
    QMenu* menu = nullptr;
    if (!QTest::qWaitFor([&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())); }))
        return {};
    QStringList texts;
    for (QAction* a : menu->actions()) texts << a->text();
    return texts;
}

// Picks the menu's one entry with the keyboard.
void pickWithKeys(QWidget* window) {
    pressKey(window, Qt::Key_Down);
    pressKey(window, Qt::Key_Return);
}

ui::PracticeWindow* waitForPractice() {
    ui::PracticeWindow* w = nullptr;
    if (!QTest::qWaitFor([&] { return (w = openPractice()); })) return nullptr;
    return waitActive(w) ? w : nullptr;
}

// Types into a box of the active practice window, with key presses.
void typeAnswer(QWidget* window, const char* box, const QString& text) {
    clickInto(in(window, box));
    ui::testing::replaceText(window, text);
}

}  // namespace

class PracticeTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        closeAllPractice();
        session().startNew();
    }
    void cleanup() { closeAllPractice(); }

    // The right mouse button on the circuit, on the left column's pictures,
    // labels and free space; Ctrl+T in the form. Each opens the form's
    // practice window on a variant, with its circuit and givens.
    void opensFromTheForm_data() {
        QTest::addColumn<int>("form");
        QTest::addColumn<QString>("where");
        for (int form : {3, 9, 17}) {
            const QByteArray f = QByteArray::number(form);
            QTest::newRow("Form" + f + ", circuit") << form << "Image6";
            QTest::newRow("Form" + f + ", a given's symbol") << form << "Image3";
            QTest::newRow("Form" + f + ", a given's =") << form << "Label5";
            QTest::newRow("Form" + f + ", «Дано:»") << form << "Label1";
            QTest::newRow("Form" + f + ", beside the boxes") << form << "left of Edit2";
            QTest::newRow("Form" + f + ", Ctrl+T") << form << "Ctrl+T";
        }
    }
    void opensFromTheForm() {
        QFETCH(int, form);
        QFETCH(QString, where);
        ui::Form* f = activate(form);
        QVERIFY(f);
        if (where == u"Ctrl+T") {
            pressKey(f, Qt::Key_T, Qt::ControlModifier);
        } else {
            QWidget* target = where == u"left of Edit2" ? edit(form, 2) : control(form, where.toLatin1().constData());
            rightClick(target, where == u"left of Edit2" ? QPoint(-4, 4) : target->rect().center());
            QCOMPARE(menuEntries(), QStringList{"Проверь себя"});
            pickWithKeys(f);
        }
        ui::PracticeWindow* w = waitForPractice();
        QVERIFY(w);
        QCOMPARE(w->objectName(), practiceName(form));
        const int variant = variantOf(w);
        QVERIFY2(variant >= 1 && variant <= 1000, qPrintable(w->windowTitle()));
        QCOMPARE(circuitOf(w), form);
        QCOMPARE(in<QLabel>(w, "Givens")->text(), givensOf(form, variant));
        QCOMPARE(in<QLabel>(w, "Find")->text(),
                 QStringLiteral("Найти: φ1 − φ2, I. Совпадает ли направление тока, выбранное на схеме, с истинным?\n"
                                "φ1 и φ2 — потенциалы точек а и в на схеме."));
        // The form's circuit as the form shows it, at its box's size.
        auto* picture = in<ui::Picture>(w, "Picture1");
        QCOMPARE(picture->size(), control(form, "Image6")->size());
        QCOMPARE(picture->accessibleName(), control(form, "Image6")->accessibleName());
        QCOMPARE(QApplication::focusWidget(), in(w, "PhiAnswer"));
    }

    // The boxes and selectors keep their own menus; the right side beyond the
    // circuit has none.
    void menusStayWhereTheyWere() {
        ui::Form* f = activate(17);
        QVERIFY(f);
        rightClick(edit(17, 1), edit(17, 1)->rect().center());
        const QStringList editMenu = menuEntries();
        QVERIFY(!editMenu.isEmpty());
        QVERIFY(!editMenu.contains(u"Проверь себя"));
        pressKey(f, Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QVERIFY(activate(17));
        const QRect circuit = control(17, "Image6")->geometry();
        QTest::mouseClick(f->windowHandle(), Qt::RightButton, {}, QPoint(circuit.right() + 20, circuit.bottom() + 60));
        QTest::qWait(50);
        QVERIFY(!QApplication::activePopupWidget());
    }

    // Form1: «Проверь себя: случайная схема» opens the practice window of a solver form.
    void opensFromForm1() {
        ui::Form* f = activate(1);
        QVERIFY(f);
        rightClick(control(1, "Label1"), QPoint(4, 4));
        QCOMPARE(menuEntries(), (QStringList{"Проверь себя: случайная схема", "Задания для класса…"}));
        pickWithKeys(f);
        ui::PracticeWindow* w = waitForPractice();
        QVERIFY(w);
        const int form = w->objectName().mid(4).chopped(8).toInt();
        QVERIFY2(std::ranges::find(kSolverForms, form) != std::end(kSolverForms), qPrintable(w->objectName()));
        QCOMPARE(circuitOf(w), form);
        QCOMPARE(in<QLabel>(w, "Givens")->text(), givensOf(form, variantOf(w)));
    }

    // Opened on a random circuit, «Следующая задача» (Enter on it) goes on
    // to another circuit, in that circuit's window in this one's place, with
    // the keyboard there; the session goes on. Opened on a form, it stays
    // on the form's circuit.
    void randomCircuitChangesOnNext() {
        ui::PracticeWindow* w = ohm::openPractice(5, 2, true);
        QVERIFY(waitActive(w));
        typeAnswer(w, "PhiAnswer", QStringLiteral("1"));
        pressKey(w, Qt::Key_Return);
        const QPoint at = w->pos();
        QSet<int> circuits{5};
        for (int i = 0; i < 3; ++i) {
            ui::PracticeWindow* from = openPractice();
            QVERIFY(ui::testing::tabTo(in(from, "Next")));
            pressKey(from, Qt::Key_Return);
            ui::PracticeWindow* to = waitForPractice();
            QVERIFY(to);
            QVERIFY2(to != from && !from->isVisible(), qPrintable(to->windowTitle()));
            QCOMPARE(to->objectName(), practiceName(circuitOf(to)));
            QVERIFY(circuitOf(to) != circuitOf(from));
            QCOMPARE(in<QLabel>(to, "Givens")->text(), givensOf(circuitOf(to), variantOf(to)));
            QCOMPARE(QApplication::focusWidget(), in(to, "PhiAnswer"));
            QCOMPARE(to->pos(), at);
            QCOMPARE(in<QLabel>(to, "Summary")->text(), QStringLiteral("Верно: 0 из 1 (с первой попытки: 0), подсказок: 0"));
            circuits << circuitOf(to);
        }
        QVERIFY(circuits.size() >= 3);
        // From a form's own menu: the same circuit again.
        closeAllPractice();
        ui::PracticeWindow* own = ohm::openPractice(9, 1);
        QVERIFY(waitActive(own));
        click(in(own, "Next"));
        QCOMPARE(openPractice(), own);
        QCOMPARE(circuitOf(own), 9);
        QVERIFY(variantOf(own) != 1);
    }

    // Right answers typed, the direction clicked, «Проверить»: each judged
    // right, and the summary counts the problem.
    void answersRight() {
        ui::PracticeWindow* w = ohm::openPractice(17, 3);
        QVERIFY(waitActive(w));
        const ohm::Outcome right = solved(17, 3);
        typeAnswer(w, "PhiAnswer", number(right.phi));
        typeAnswer(w, "CurrentAnswer", number(right.current));
        click(in(w, right.current > 0 ? "DirectionYes" : "DirectionNo"));
        click(in(w, "Check"));
        auto* feedback = in<QLabel>(w, "Feedback");
        QCOMPARE(feedback->property("correct").toString(), QStringLiteral("phi,current,direction"));
        QCOMPARE(feedback->property("mistake").toString(), QString());
        QCOMPARE(feedback->text(), QStringLiteral("φ1 − φ2: верно.\nI: верно.\nНаправление: верно."));
        QCOMPARE(in<QLabel>(w, "Summary")->text(), QStringLiteral("Верно: 1 из 1 (с первой попытки: 1), подсказок: 0"));
    }

    // A mistake: φ2 − φ1 typed, with a point; I from it; the wrong direction.
    void answerWithAMistake() {
        ui::PracticeWindow* w = ohm::openPractice(3, 7);
        QVERIFY(waitActive(w));
        const ohm::Outcome right = solved(3, 7);
        typeAnswer(w, "PhiAnswer", number(-right.phi).replace(u',', u'.'));
        typeAnswer(w, "CurrentAnswer", number(right.current));
        click(in(w, right.current > 0 ? "DirectionNo" : "DirectionYes"));
        click(in(w, "Check"));
        auto* feedback = in<QLabel>(w, "Feedback");
        QCOMPARE(feedback->property("correct").toString(), QStringLiteral("current"));
        QCOMPARE(feedback->property("mistake").toString(), QStringLiteral("phi-sign"));
        const QString said = feedback->text();
        QVERIFY2(said.startsWith(u"φ1 − φ2: неверно. Похоже, найдено φ2 − φ1 вместо φ1 − φ2"), qPrintable(said));
        QVERIFY2(said.contains(u"стоит «.» вместо «,»: ответ прочитан"), qPrintable(said));
        QVERIFY2(said.contains(u"Направление: неверно."), qPrintable(said));
        QCOMPARE(feedback->accessibleName(), said);
        QCOMPARE(in<QLabel>(w, "Summary")->text(), QStringLiteral("Верно: 0 из 1 (с первой попытки: 0), подсказок: 0"));
        // Corrected and checked again, with Enter on the choice, then in a
        // box: the problem is right after all.
        click(in(w, right.current > 0 ? "DirectionYes" : "DirectionNo"));
        pressKey(w, Qt::Key_Return);
        QCOMPARE(feedback->property("correct").toString(), QStringLiteral("current,direction"));
        typeAnswer(w, "PhiAnswer", number(right.phi));
        pressKey(w, Qt::Key_Return);
        QCOMPARE(feedback->property("correct").toString(), QStringLiteral("phi,current,direction"));
        QCOMPARE(in<QLabel>(w, "Summary")->text(), QStringLiteral("Верно: 1 из 1 (с первой попытки: 0), подсказок: 0"));
    }

    // Each answer's own verdict beside its box: a mark in words, whose name
    // for a screen reader is that answer's line, which the box also gives as
    // its description; none before a check or for an empty box. Typed and
    // checked with keys; the marks move nothing.
    void marksBesideTheAnswers() {
        ui::PracticeWindow* w = ohm::openPractice(17, 3);
        QVERIFY(waitActive(w));
        const ohm::Outcome right = solved(17, 3);
        const QStringList marks{"PhiAnswerMark", "CurrentAnswerMark", "ChoiceMark"};
        for (const QString& m : marks) QVERIFY2(!in(w, m.toLatin1())->isVisible(), qPrintable(m));
        const QRect box = in(w, "CurrentAnswer")->geometry(), yes = in(w, "DirectionYes")->geometry();

        typeAnswer(w, "PhiAnswer", number(right.phi));
        typeAnswer(w, "CurrentAnswer", QStringLiteral("1"));
        pressKey(w, Qt::Key_Return);
        const QStringList lines = in<QLabel>(w, "Feedback")->text().split(u'\n');
        QCOMPARE(lines.size(), 3);
        const auto shows = [&](const char* answer, const char* mark, const QString& text, const QString& line) {
            auto* label = in<QLabel>(w, mark);
            QVERIFY2(label->isVisible(), mark);
            QCOMPARE(label->text(), text);
            QCOMPARE(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name), line);
            QCOMPARE(QAccessible::queryAccessibleInterface(in(w, answer))->text(QAccessible::Description), line);
        };
        shows("PhiAnswer", "PhiAnswerMark", QStringLiteral("✓ верно"), lines[0]);
        QVERIFY(lines[1].startsWith(u"I: неверно"));
        shows("CurrentAnswer", "CurrentAnswerMark", QStringLiteral("✗ неверно"), lines[1]);
        QVERIFY(!in(w, "ChoiceMark")->isVisible());  // nothing chosen
        QCOMPARE(in(w, "CurrentAnswer")->geometry(), box);
        QCOMPARE(in(w, "DirectionYes")->geometry(), yes);

        // φ1 − φ2 emptied, the direction chosen wrong with the keyboard, checked again.
        typeAnswer(w, "PhiAnswer", QString());
        QVERIFY(ui::testing::tabTo(in(w, "DirectionYes")));
        if (right.current > 0) pressKey(w, Qt::Key_Right);  // on to «нет»
        pressKey(w, Qt::Key_Space);
        pressKey(w, Qt::Key_Return);
        const QStringList again = in<QLabel>(w, "Feedback")->text().split(u'\n');
        QVERIFY(!in(w, "PhiAnswerMark")->isVisible());
        shows(right.current > 0 ? "DirectionNo" : "DirectionYes", "ChoiceMark", QStringLiteral("✗ неверно"), again[2]);

        // A new problem clears them.
        click(in(w, "Next"));
        for (const QString& m : marks) QVERIFY2(!in(w, m.toLatin1())->isVisible(), qPrintable(m));
        QCOMPARE(QAccessible::queryAccessibleInterface(in(w, "CurrentAnswer"))->text(QAccessible::Description),
                 QString());
    }

    // Answers typed with their units, in the interface's words and the
    // form's letters, with or without a space; a unit of the other quantity
    // or of resistance is named; a right value with two digits is said so.
    // Form17 variant 3: φ1 − φ2 = 108,921 В, I = 13,9683 А.
    void answersWithUnits_data() {
        QTest::addColumn<QString>("phi");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("correct");
        QTest::addColumn<QString>("said");  // in the feedback
        QTest::newRow("volts and amperes") << "108,9 В" << "13,97 А" << "phi,current" << "φ1 − φ2: верно.\nI: верно.";
        QTest::newRow("kilovolts and milliamperes, no space") << "0,1089кВ" << "13968мА" << "phi,current"
                                                              << "φ1 − φ2: верно.\nI: верно.";
        QTest::newRow("millivolts and microamperes") << "108921 мВ" << "13968300 мкА" << "phi,current"
                                                     << "φ1 − φ2: верно.\nI: верно.";
        QTest::newRow("the form's Latin letters") << "108,9B" << "13,97A" << "phi,current"
                                                  << "φ1 − φ2: верно.\nI: верно.";
        QTest::newRow("each in the other's unit") << "108,9 А" << "13,97 В" << ""
            << "φ1 − φ2: в ответе «108,9 А» не та единица: «А» вместо «В».\n"
               "I: в ответе «13,97 В» не та единица: «В» вместо «А».";
        QTest::newRow("ohms") << "108,9" << "14 кОм" << "phi" << "I: в ответе «14 кОм» не та единица: «кОм» вместо «А».";
        QTest::newRow("two digits") << "1,1E2" << "14" << "current"
            << "φ1 − φ2: неверно: «1,1E2» похоже на верный ответ, округлённый до двух значащих цифр, а чтобы "
               "уложиться в 0,5 %, нужны хотя бы три.";
    }
    void answersWithUnits() {
        QFETCH(QString, phi);
        QFETCH(QString, current);
        QFETCH(QString, correct);
        QFETCH(QString, said);
        ui::PracticeWindow* w = ohm::openPractice(17, 3);
        QVERIFY(waitActive(w));
        typeAnswer(w, "PhiAnswer", phi);
        typeAnswer(w, "CurrentAnswer", current);
        pressKey(w, Qt::Key_Return);
        auto* feedback = in<QLabel>(w, "Feedback");
        QCOMPARE(feedback->property("correct").toString(), correct);
        QVERIFY2(feedback->text().contains(said), qPrintable(feedback->text()));
        QCOMPARE(in<QLabel>(w, "PhiAnswerMark")->text(),
                 correct.contains(u"phi") ? QStringLiteral("✓ верно") : QStringLiteral("✗ неверно"));
        QCOMPARE(in<QLabel>(w, "CurrentAnswerMark")->text(),
                 correct.contains(u"current") ? QStringLiteral("✓ верно") : QStringLiteral("✗ неверно"));
    }

    // A verdict of any length takes the same room: nothing above or below
    // it moves, from no verdict to one of ten lines and more, whose wrapped
    // lines are all there to scroll to, also from the keyboard.
    void verdictMovesNothing() {
        ui::PracticeWindow* w = ohm::openPractice(17, 3);
        QVERIFY(waitActive(w));
        const auto places = [w] {
            QList<QRect> out{w->geometry()};
            for (const char* name : {"Rule", "PhiAnswer", "Check", "Hints", "Summary", "StudentName", "SessionNote"})
                out << QRect(in(w, name)->mapTo(w, QPoint()), in(w, name)->size());
            return out;
        };
        const QList<QRect> before = places();
        const ohm::Outcome right = solved(17, 3);
        auto* feedback = in<QLabel>(w, "Feedback");
        auto* area = in<QScrollArea>(w, "FeedbackArea");
        typeAnswer(w, "PhiAnswer", number(right.phi));
        pressKey(w, Qt::Key_Return);
        QVERIFY(!feedback->text().isEmpty());
        QCOMPARE(places(), before);
        QCOMPARE(area->focusPolicy(), Qt::NoFocus);  // shown whole: no stop on the way
        typeAnswer(w, "PhiAnswer", number(-right.phi).replace(u',', u'.') + QStringLiteral("  "));
        typeAnswer(w, "CurrentAnswer", number(-right.current).replace(u',', u'.'));
        click(in(w, right.current > 0 ? "DirectionNo" : "DirectionYes"));
        click(in(w, "Check"));
        QCOMPARE(feedback->property("mistake").toString(), QStringLiteral("phi-sign"));
        QVERIFY(feedback->heightForWidth(area->viewport()->width()) > area->viewport()->height());
        QTRY_COMPARE(places(), before);
        QTRY_VERIFY(feedback->height() >= feedback->heightForWidth(feedback->width()));  // whole, in its area
        // Too long to show whole, it is a stop of Tab, and the keys scroll it.
        QVERIFY(ui::testing::tabTo(area));
        pressKey(w, Qt::Key_PageDown);
        QCOMPARE(area->verticalScrollBar()->value(), area->verticalScrollBar()->maximum());
        click(in(w, "Next"));
        QCOMPARE(feedback->text(), QString());
        QCOMPARE(places(), before);
    }

    // Typed text stays text: no markup, no pictures.
    void typedTextIsPlain() {
        ui::PracticeWindow* w = ohm::openPractice(4, 1);
        QVERIFY(waitActive(w));
        typeAnswer(w, "PhiAnswer", QStringLiteral("<b>1</b>"));
        click(in(w, "Check"));
        auto* feedback = in<QLabel>(w, "Feedback");
        QCOMPARE(feedback->textFormat(), Qt::PlainText);
        QVERIFY(feedback->text().contains(u"«<b>1</b>» — не число"));
    }

    // Hints one by one, from the worked solution; the solution itself; both counted.
    void hintsAndSolution() {
        ui::PracticeWindow* w = ohm::openPractice(18, 5);
        QVERIFY(waitActive(w));
        auto* hints = in<QPlainTextEdit>(w, "Hints");
        click(in(w, "Hint"));
        QCOMPARE(hints->toPlainText(),
                 QStringLiteral("Подсказка 1 из 7. Уравнения двух ветвей (обобщённый закон Ома): "
                                "−I·(r01 + r1) = (φ1 − φ2) + E1;  I·(r02 + r2) = (φ1 − φ2) − E2"));
        click(in(w, "Hint"));
        click(in(w, "Hint"));
        const QStringList lines = hints->toPlainText().split(u'\n');
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[1], QStringLiteral("Подсказка 2 из 7. Отсюда: φ1 − φ2 = ((r01 + r1)·E2 − (r02 + r2)·E1) / "
                                          "(r01 + r02 + r1 + r2)"));
        QVERIFY2(lines[2].startsWith(u"Подсказка 3 из 7. Подставим числа: φ1 − φ2 = "), qPrintable(lines[2]));
        QCOMPARE(in<QLabel>(w, "Summary")->text(), QStringLiteral("Верно: 0 из 0 (с первой попытки: 0), подсказок: 3"));

        click(in(w, "Solution"));
        QWidget* solution = ui::testing::workedWindow(QStringLiteral("Form18PracticeSolution"));
        QVERIFY(solution && solution->isVisible());
        const ohm::Notation n = ohm::interfaceNotation(",");
        const auto rows = ohm::practice::entries(ohm::practice::generate(18, 5), n);
        QCOMPARE(ui::testing::workedText(QStringLiteral("Form18PracticeSolution")),
                 QString::fromStdString(ohm::worked(ohm::problem(18), rows, solved(18, 5), n).plain));
        // Typeset as the key sets it, from the branches' equations (the first
        // hint's) on, with the circuit and its true current.
        auto* view = solution->findChild<ui::WorkedView*>(QStringLiteral("Text"));
        QVERIFY(view);
        const QStringList drawn = ui::testing::drawnLines(view);
        int branches = -1;
        for (int i = 0; i < view->lineCount(); ++i) {
            QCOMPARE(drawn[i], ui::testing::sameAsDrawn(view->lineText(i)));
            if (view->lineText(i) == QStringLiteral("Уравнения двух ветвей (обобщённый закон Ома):")) branches = i;
        }
        QVERIFY(branches > 0);
        QCOMPARE(view->lineText(branches + 1), QStringLiteral("−I·(r01 + r1) = (φ1 − φ2) + E1"));
        QCOMPARE(view->lineText(branches + 2), QStringLiteral("I·(r02 + r2) = (φ1 − φ2) − E2"));
        QVERIFY(!ui::testing::drawnMarks(solution).bounds.isEmpty());
        QCOMPARE(in<QLabel>(w, "Summary")->text(),
                 QStringLiteral("Верно: 0 из 1 (с первой попытки: 0), подсказок: 3, решений: 1"));
        // Right after the solution was shown: checked, but not counted as right.
        QVERIFY(waitActive(w));
        const ohm::Outcome right = solved(18, 5);
        typeAnswer(w, "PhiAnswer", number(right.phi));
        typeAnswer(w, "CurrentAnswer", number(right.current));
        click(in(w, right.current > 0 ? "DirectionYes" : "DirectionNo"));
        click(in(w, "Check"));
        QCOMPARE(in(w, "Feedback")->property("correct").toString(), QStringLiteral("phi,current,direction"));
        QCOMPARE(in<QLabel>(w, "Summary")->text(),
                 QStringLiteral("Верно: 0 из 1 (с первой попытки: 0), подсказок: 3, решений: 1"));
    }

    // «Следующая задача»: another variant, the boxes, the choice, the
    // feedback and the hints cleared; the copy lists both problems.
    void nextProblem() {
        ui::PracticeWindow* w = ohm::openPractice(10, 2);
        QVERIFY(waitActive(w));
        const ohm::Outcome right = solved(10, 2);
        typeAnswer(w, "PhiAnswer", number(right.phi));
        typeAnswer(w, "CurrentAnswer", QStringLiteral("1"));
        click(in(w, "DirectionYes"));
        click(in(w, "Check"));
        click(in(w, "Hint"));
        click(in(w, "Next"));
        const int next = variantOf(w);
        QVERIFY(next != 2 && next >= 1);
        QCOMPARE(in<QLabel>(w, "Givens")->text(), givensOf(10, next));
        QCOMPARE(in<QLineEdit>(w, "PhiAnswer")->text(), QString());
        QCOMPARE(in<QLineEdit>(w, "CurrentAnswer")->text(), QString());
        QVERIFY(!in<QRadioButton>(w, "DirectionYes")->isChecked() && !in<QRadioButton>(w, "DirectionNo")->isChecked());
        QCOMPARE(in<QLabel>(w, "Feedback")->text(), QString());
        QCOMPARE(in(w, "Feedback")->property("correct").toString(), QString());
        QCOMPARE(in<QPlainTextEdit>(w, "Hints")->toPlainText(), QString());
        QCOMPARE(in<QLabel>(w, "Summary")->text(), QStringLiteral("Верно: 0 из 1 (с первой попытки: 0), подсказок: 1"));
    }

    // What a teacher gets agrees with what the window showed: a wrong try,
    // two hints, a right one; then on the next problem a wrong try, the
    // solution, a right one. The copy, the session's file and the table
    // saved through the file dialog each carry the student's name (typed
    // once, kept in the settings), every try's answers, the verdict as
    // shown, the mistakes' keys, the hints, the solution and the outcome.
    void recordMatchesWhatWasShown() {
        ui::PracticeWindow* w = ohm::openPractice(17, 3);
        QVERIFY(waitActive(w));
        typeAnswer(w, "StudentName", QStringLiteral("Иванова Анна"));
        pressKey(w, Qt::Key_Tab);
        QCOMPARE(QSettings(QSettings::NativeFormat, QSettings::UserScope, "ohmlab", "practice").value("name").toString(),
                 QStringLiteral("Иванова Анна"));
        auto* feedback = in<QLabel>(w, "Feedback");
        QStringList shown;  // each verdict as the window showed it
        const auto answer = [&](const QString& phi, const QString& current, bool with) {
            typeAnswer(w, "PhiAnswer", phi);
            typeAnswer(w, "CurrentAnswer", current);
            click(in(w, with ? "DirectionYes" : "DirectionNo"));
            pressKey(w, Qt::Key_Return);  // Enter on the choice
            shown << feedback->text();
        };
        const ohm::Outcome first = solved(17, 3);
        answer(number(-first.phi), number(first.current), first.current > 0);
        QCOMPARE(feedback->property("mistake").toString(), QStringLiteral("phi-sign"));
        click(in(w, "Hint"));
        click(in(w, "Hint"));
        answer(number(first.phi), number(first.current), first.current > 0);
        QCOMPARE(feedback->property("correct").toString(), QStringLiteral("phi,current,direction"));
        QVERIFY(waitActive(w));
        click(in(w, "Next"));
        const int next = variantOf(w);
        const ohm::Outcome second = solved(17, next);
        answer(QStringLiteral("1"), QStringLiteral("x"), second.current < 0);
        click(in(w, "Solution"));
        QVERIFY(waitActive(w));
        answer(number(second.phi), number(second.current), second.current > 0);
        const QString summary = in<QLabel>(w, "Summary")->text();
        QCOMPARE(summary, QStringLiteral("Верно: 1 из 2 (с первой попытки: 0), подсказок: 2, решений: 1"));

        click(in(w, "CopyReport"));
        const QString report = QGuiApplication::clipboard()->text();
        const QString triesOf = QStringLiteral("Попытка %1 \\(\\d\\d:\\d\\d:\\d\\d\\): φ1 − φ2 = %2 В; I = %3 А; "
                                               "направление совпадает: %4\n");
        const auto tryLine = [&](int n, const QString& phi, const QString& current, bool with) {
            return triesOf.arg(n).arg(QRegularExpression::escape(phi), QRegularExpression::escape(current),
                                      with ? QStringLiteral("да") : QStringLiteral("нет"));
        };
        const QString expected =
            QStringLiteral("^«Проверь себя»: итоги\nПрограмма: ohmlab 1\\.0\nУченик: Иванова Анна\n"
                           "Сеанс начат [^\n]+, итоги на [^\n]+\n\n") +
            QStringLiteral("Вариант 17-3\nДано: ") + QRegularExpression::escape(givensOf(17, 3).replace(u'\n', "; ")) + u'\n' +
            tryLine(1, number(-first.phi), number(first.current), first.current > 0) +
            QRegularExpression::escape(shown[0]) + QStringLiteral("\nНазванные ошибки: phi-sign\n") +
            tryLine(2, number(first.phi), number(first.current), first.current > 0) +
            QRegularExpression::escape(shown[1]) +
            QStringLiteral("\nПодсказок: 2\\.\nИтог: верно после 2 попыток\\. Время: \\d+ с\\.\n\n") +
            QStringLiteral("Вариант 17-%1\nДано: [^\n]+\n").arg(next) +
            tryLine(1, QStringLiteral("1"), QStringLiteral("x"), second.current < 0) + QRegularExpression::escape(shown[2]) +
            QStringLiteral("\n(Названные ошибки: [^\n]+\n)?Решение показано \\(\\d\\d:\\d\\d:\\d\\d\\)\\.\n") +
            tryLine(2, number(second.phi), number(second.current), second.current > 0) +
            QRegularExpression::escape(shown[3]) + QStringLiteral("\nИтог: после решения\\. Время: \\d+ с\\.\n\n") +
            QStringLiteral("Всего задач: 2\nверно с первой попытки: 0\nверно после 2 попыток: 1\nпосле решения: 1\n"
                           "не решена: 0\n") +
            QRegularExpression::escape(summary) + QStringLiteral("\n$");
        QVERIFY2(QRegularExpression(expected).match(report).hasMatch(), qPrintable(report + u'\n' + expected));

        // The file holds the same, written after the last check.
        const std::optional<ui::PracticeRecord> file = kept();
        QVERIFY(file);
        QCOMPARE(file->name, QStringLiteral("Иванова Анна"));
        QCOMPARE(file->problems.size(), size_t(2));
        QStringList inFile;
        for (const ui::PracticeProblem& p : file->problems)
            for (const ui::PracticeTry& t : p.tries) inFile << t.feedback;
        QCOMPARE(inFile, shown);
        QCOMPARE(file->problems[0].hints, 2);
        QCOMPARE(file->problems[0].tries[0].mistakes, (QStringList{"phi-sign", ""}));
        QCOMPARE(file->problems[1].solution->afterTries, 1);

        // «Сохранить итоги…»: the table, one row a try.
        QTemporaryDir dir;
        const QString table = dir.filePath(QStringLiteral("итоги.csv"));
        {
            ui::testing::FileDialogAnswer files(table);
            click(in(w, "SaveReport"));
            QTRY_VERIFY(files.answered());
        }
        QTRY_VERIFY(QFile::exists(table));
        QFile f(table);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));  // UTF-8, said so
        const QStringList rows = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(rows.size(), 1 + 4);
        for (qsizetype i = 1; i < rows.size(); ++i) QVERIFY2(rows[i].startsWith(u"\"Иванова Анна\";\"ohmlab 1.0\";"), qPrintable(rows[i]));
        QVERIFY2(rows[1].contains(u";\"phi-sign\";"), qPrintable(rows[1]));
        QVERIFY2(rows[2].contains(u";\"верно после 2 попыток\";2;2;;"), qPrintable(rows[2]));
        QVERIFY2(rows[4].contains(u";\"после решения\";;0;\""), qPrintable(rows[4]));
        QTRY_COMPARE(in<QLabel>(w, "SessionNote")->text(),
                     QStringLiteral("Итоги сохранены в «%1».").arg(QDir::toNativeSeparators(table)));
    }

    // Escape closes the window, and what was checked stays: in the
    // session's file, and on the screen when it opens again.
    void escapeKeepsTheSession() {
        ui::Form* f = activate(12);
        QVERIFY(f);
        pressKey(f, Qt::Key_T, Qt::ControlModifier);
        ui::PracticeWindow* w = waitForPractice();
        QVERIFY(w);
        const int variant = variantOf(w);
        typeAnswer(w, "PhiAnswer", QStringLiteral("1"));
        pressKey(w, Qt::Key_Return);
        const QString verdict = in<QLabel>(w, "Feedback")->text();
        QCOMPARE(in<QLabel>(w, "SessionNote")->text(),
                 QStringLiteral("Итоги сохраняются после каждой проверки; при следующем открытии сеанс можно продолжить."));
        pressKey(w, Qt::Key_Escape);
        QTRY_VERIFY(!w->isVisible());
        const std::optional<ui::PracticeRecord> file = kept();
        QVERIFY(file && file->problems.size() == 1);
        QCOMPARE(file->problems[0].code, QStringLiteral("12-%1").arg(variant));
        QCOMPARE(file->problems[0].tries.back().feedback, verdict);
        QVERIFY(activate(12));
        pressKey(f, Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(waitForPractice(), w);
        QCOMPARE(variantOf(w), variant);
        QCOMPARE(in<QLineEdit>(w, "PhiAnswer")->text(), QStringLiteral("1"));
        QCOMPARE(in<QLabel>(w, "Feedback")->text(), verdict);
        QCOMPARE(in<QLabel>(w, "Summary")->text(), QStringLiteral("Верно: 0 из 1 (с первой попытки: 0), подсказок: 0"));
    }

    // The whole practice with the keyboard alone: Ctrl+T, the boxes, the
    // direction with Tab, the arrows and Space, the buttons with Tab and
    // Space or Enter, Escape to close.
    void keyboardOnly() {
        ui::Form* f = activate(8);
        QVERIFY(f);
        pressKey(f, Qt::Key_T, Qt::ControlModifier);
        ui::PracticeWindow* w = waitForPractice();
        QVERIFY(w);
        const int variant = variantOf(w);
        const ohm::Outcome right = solved(8, variant);
        QCOMPARE(QApplication::focusWidget(), in(w, "PhiAnswer"));
        typeText(w, number(right.phi));
        pressKey(w, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), in(w, "CurrentAnswer"));
        typeText(w, number(right.current));
        pressKey(w, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), in(w, "DirectionYes"));
        if (right.current < 0) pressKey(w, Qt::Key_Right);  // on to «нет»
        pressKey(w, Qt::Key_Space);
        QVERIFY(in<QRadioButton>(w, right.current > 0 ? "DirectionYes" : "DirectionNo")->isChecked());
        QVERIFY(ui::testing::tabTo(in(w, "Check")));
        pressKey(w, Qt::Key_Space);
        QCOMPARE(in(w, "Feedback")->property("correct").toString(), QStringLiteral("phi,current,direction"));
        pressKey(w, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), in(w, "Hint"));
        pressKey(w, Qt::Key_Return);
        QVERIFY(in<QPlainTextEdit>(w, "Hints")->toPlainText().startsWith(u"Подсказка 1 из 7."));
        QVERIFY(ui::testing::tabTo(in(w, "Next")));
        pressKey(w, Qt::Key_Return);
        QVERIFY(variantOf(w) != variant);
        QCOMPARE(QApplication::focusWidget(), in(w, "PhiAnswer"));
        pressKey(w, Qt::Key_Escape);
        QTRY_VERIFY(!w->isVisible());
    }

    // Every control says what it is; the feedback's change reaches a screen
    // reader as a name change of the label.
    void screenReader() {
        ui::PracticeWindow* w = ohm::openPractice(12, 4);
        QVERIFY(waitActive(w));
        for (QWidget* c : w->findChildren<QWidget*>()) {
            if (!c->isVisible() || c->parentWidget() != w) continue;
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(c);
            QVERIFY2(a && !a->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(c->objectName()));
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(in(w, "PhiAnswer"))->text(QAccessible::Name),
                 QStringLiteral("Ответ: φ1 − φ2, в вольтах"));
        QCOMPARE(QAccessible::queryAccessibleInterface(in(w, "DirectionNo"))->text(QAccessible::Name),
                 QStringLiteral("Направление тока на схеме совпадает с истинным: нет"));

        // The feedback is its own name, so a change of it is a name change.
        typeAnswer(w, "PhiAnswer", QStringLiteral("1"));
        click(in(w, "Check"));
        auto* feedback = in<QLabel>(w, "Feedback");
        QVERIFY(feedback->text().startsWith(u"φ1 − φ2: неверно"));
        QCOMPARE(QAccessible::queryAccessibleInterface(feedback)->text(QAccessible::Name), feedback->text());
    }

    // Started alone, from the command line: closing it ends the program,
    // but not while one of the designed windows is on the screen.
    void closingWhenStartedAlone() {
        for (bool formShown : {true, false}) {
            for (QWidget* top : QApplication::topLevelWidgets()) top->hide();
            if (formShown) form(5)->showForm();
            bool ended = false;
            ui::PracticeWindow* w = ohm::openPractice(5, 1);
            w->setWhenClosedAlone([&ended] { ended = true; });
            QVERIFY(waitActive(w));
            pressKey(w, Qt::Key_Escape);
            QTRY_VERIFY(!w->isVisible());
            QCOMPARE(ended, !formShown);
            w->setWhenClosedAlone({});
        }
    }

    // The real program: a wrong argument is said on stderr with the usage,
    // status 2; --help prints the usage.
    void commandLine_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("said");
        QTest::newRow("unknown option") << QStringList{"--practise"} << 2
                                        << "ohmlab: неизвестный параметр «--practise».";
        QTest::newRow("a menu as FORM") << QStringList{"--practice", "16"} << 2
                                        << "ohmlab: «16» — не форма со схемой: ФОРМА — одно из чисел 3–6, 8–15, 17–20.";
        QTest::newRow("variant 0") << QStringList{"--practice", "3", "--variant", "0"} << 2
                                   << "ohmlab: «0» — не номер варианта: вариант — целое число от 1 до 1000000.";
        QTest::newRow("help") << QStringList{"--help"} << 0 << "Запуск: ohmlab [--lang ru|en] [--practice [ФОРМА] [--variant N]]";
    }
    void commandLine() {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, said);
        QProcessEnvironment offscreen;
        offscreen.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        const ui::testing::Ran run = ui::testing::runProgram(QStringLiteral(OHMLAB_PROGRAM), args, offscreen, 60000);
        QCOMPARE(run.status, status);
        // Qt may say something of its own before.
        const QString& out = status ? run.err : run.out;
        QVERIFY2(out.startsWith(said) || out.contains(u'\n' + said), qPrintable(out));
        if (status) QVERIFY2(out.contains(said + QStringLiteral("\nЗапуск: ohmlab [--lang ru|en] [--practice")), qPrintable(out));
    }
};

int main(int argc, char** argv) { return runWithForms<PracticeTest>(argc, argv); }
#include "tst_practice.moc"
