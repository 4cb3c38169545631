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

#include "Fixture.h"
#include "forms/Practice.h"
#include "numeric/shortest.h"
#include "practice/Generator.h"
#include "solve/Circuits.h"
#include "solve/Worked.h"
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

int variantOf(QWidget* w) {
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^Проверь себя — вариант (\\d+)$"))
                                          .match(w->windowTitle());
    return m.hasMatch() ? m.captured(1).toInt() : 0;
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
        QCOMPARE(in<QLabel>(w, "Givens")->text(), givensOf(form, variant));
        QCOMPARE(in<QLabel>(w, "Find")->text(),
                 QStringLiteral("Найти: φ1 − φ2, I. Совпадает ли направление тока, выбранное на схеме, с истинным?"));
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
        QCOMPARE(in<QLabel>(w, "Givens")->text(), givensOf(form, variantOf(w)));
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
        QCOMPARE(in<QLabel>(w, "Summary")->text(), QStringLiteral("Верно: 1 из 1, подсказок: 0"));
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
        QCOMPARE(in<QLabel>(w, "Summary")->text(), QStringLiteral("Верно: 0 из 1, подсказок: 0"));
        // Corrected and checked again, with Enter on the choice, then in a
        // box: the problem is right after all.
        click(in(w, right.current > 0 ? "DirectionYes" : "DirectionNo"));
        pressKey(w, Qt::Key_Return);
        QCOMPARE(feedback->property("correct").toString(), QStringLiteral("current,direction"));
        typeAnswer(w, "PhiAnswer", number(right.phi));
        pressKey(w, Qt::Key_Return);
        QCOMPARE(feedback->property("correct").toString(), QStringLiteral("phi,current,direction"));
        QCOMPARE(in<QLabel>(w, "Summary")->text(), QStringLiteral("Верно: 1 из 1, подсказок: 0"));
    }

    // A verdict of ten lines and more is shown whole: the window makes room.
    void longVerdictIsShownWhole() {
        ui::PracticeWindow* w = ohm::openPractice(17, 3);
        QVERIFY(waitActive(w));
        const ohm::Outcome right = solved(17, 3);
        typeAnswer(w, "PhiAnswer", number(-right.phi).replace(u',', u'.'));
        typeAnswer(w, "CurrentAnswer", number(-right.current).replace(u',', u'.'));
        click(in(w, right.current > 0 ? "DirectionNo" : "DirectionYes"));
        click(in(w, "Check"));
        auto* feedback = in<QLabel>(w, "Feedback");
        QCOMPARE(feedback->property("mistake").toString(), QStringLiteral("phi-sign"));
        QVERIFY(feedback->heightForWidth(feedback->width()) > feedback->fontMetrics().lineSpacing() * 8);
        QTRY_VERIFY(feedback->height() >= feedback->heightForWidth(feedback->width()));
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
        QCOMPARE(in<QLabel>(w, "Summary")->text(), QStringLiteral("Верно: 0 из 0, подсказок: 3"));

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
        QCOMPARE(in<QLabel>(w, "Summary")->text(), QStringLiteral("Верно: 0 из 1, подсказок: 3, решений: 1"));
        // Right after the solution was shown: checked, but not counted as right.
        QVERIFY(waitActive(w));
        const ohm::Outcome right = solved(18, 5);
        typeAnswer(w, "PhiAnswer", number(right.phi));
        typeAnswer(w, "CurrentAnswer", number(right.current));
        click(in(w, right.current > 0 ? "DirectionYes" : "DirectionNo"));
        click(in(w, "Check"));
        QCOMPARE(in(w, "Feedback")->property("correct").toString(), QStringLiteral("phi,current,direction"));
        QCOMPARE(in<QLabel>(w, "Summary")->text(), QStringLiteral("Верно: 0 из 1, подсказок: 3, решений: 1"));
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
        QCOMPARE(in<QLabel>(w, "Summary")->text(), QStringLiteral("Верно: 0 из 1, подсказок: 1"));

        click(in(w, "CopyReport"));
        const QString report = QGuiApplication::clipboard()->text();
        const QString expected = QStringLiteral("Проверь себя — вариант %1\n\nВариант 10-2\nДано: %2\n"
                                                "Ответы: φ1 − φ2 = %3 В; I = 1 А; направление совпадает: да\n")
                                     .arg(next)
                                     .arg(givensOf(10, 2).replace(u'\n', QStringLiteral("; ")), number(right.phi));
        QVERIFY2(report.startsWith(expected), qPrintable(report));
        QVERIFY2(report.contains(u"\nφ1 − φ2: верно.\nI: неверно"), qPrintable(report));
        QVERIFY2(report.contains(u"\nПодсказок: 1.\n\n"), qPrintable(report));
        QVERIFY2(report.endsWith(u"\nВерно: 0 из 1, подсказок: 1\n"), qPrintable(report));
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
