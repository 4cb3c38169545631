// The worked solution window of the solver forms, driven as a student drives
// it: typing into the boxes, «Решить» with the mouse, the right mouse button
// or Ctrl+D to open it, the arrow keys and the mouse through its lines,
// «Копировать» or Ctrl+C, «Печать», «Сохранить PDF…», Escape to close it.

#include <QAccessible>
#include <QClipboard>
#include <QFile>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "Fixture.h"
#include "Phrases.h"
#include "forms/Solution.h"
#include "numeric/decimal.h"
#include "numeric/replay.h"
#include "solve/Circuits.h"
#include "ui/file_dialog.h"
#include "ui/phrases.h"
#include "ui/process.h"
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
ui::WorkedView* viewOf(int form) { return workedWindow(form)->findChild<ui::WorkedView*>(QStringLiteral("Text")); }
QString words(const char* phrase) { return ui::phrase(ohm::phrases::kContext, phrase); }

// The loop as a circuit's source draws it (pictures/src/circuitN.tex), in
// the picture's units: the wires, and the design's arrow with its direction.
struct Loop {
    double left = 0, right = 0, top = 0, bottom = 0, arrowX = 0, arrowY = 0;
    int arrow = 0;  // +1 right, -1 left
};
Loop loopOf(int form) {
    QFile tex(QStringLiteral(OHM_PICTURES_SRC "/circuit%1.tex").arg(form));
    if (!tex.open(QIODevice::ReadOnly)) return {};
    const QString source = QString::fromUtf8(tex.readAll());
    const auto key = [&](const char* name) {
        const QRegularExpression re(QStringLiteral("[{ ,]%1=([0-9.]+|right|left)").arg(QLatin1String(name)));
        return re.match(source).captured(1);
    };
    return {key("left").toDouble(),    key("right").toDouble(), key("top").toDouble(), key("bottom").toDouble(),
            key("arrow x").toDouble(), key("arrow y").toDouble(), key("arrow") == "right" ? 1 : -1};
}

// A plain text's lines, without the empty one after its last line break.
QStringList linesOf(const QString& text) {
    QStringList lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

// XML that parses, and how many of each MathML element it holds.
QMap<QString, int> elementsOf(const QByteArray& xml, QString* error) {
    QMap<QString, int> count;
    QXmlStreamReader r(xml);
    while (!r.atEnd())
        if (r.readNext() == QXmlStreamReader::StartElement) {
            ++count[r.name().toString()];
            if (r.name() == u"math" && r.namespaceUri() != u"http://www.w3.org/1998/Math/MathML")
                *error = QStringLiteral("<math> outside the MathML namespace");
        }
    if (r.hasError()) *error = r.errorString();
    return count;
}

QString runTool(const QString& tool, const QStringList& args) { return ui::testing::runProgram(tool, args).out; }

// A PDF of a solved form's worked window: its words, formulas and results
// as text, with fonts (no picture of text), and not a single image: the
// circuit is drawn as lines.
void checkPdf(const QString& file, int form) {
    QString text = runTool("pdftotext", {file, "-"});
    text.remove(QRegularExpression("\\s"));
    for (const QString& piece : {QString("Уравнениядвухветвей(обобщённыйзаконОма):"), QString("φ"),
                                 ohmtest::text(form, "Label10"), ohmtest::text(form, "Label11"), QString("r1=51Ом"),
                                 QString("Синяястрелка"), QString("|I|=")})
        QVERIFY2(text.contains(piece), qPrintable(piece + " missing from " + text.left(400)));
    QVERIFY2(runTool("pdffonts", {file}).contains("Liberation"), "no fonts: the text is not text");
    const QStringList images = runTool("pdfimages", {"-list", file}).split(u'\n', Qt::SkipEmptyParts);
    QVERIFY2(images.size() == 2, qPrintable(images.join(u'\n')));  // the list's heading only
}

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
        QTRY_VERIFY(selector(form, number)->hasFocus());  // under wine the focus comes a little later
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
        QCOMPARE(workedText(6), QStringLiteral("Решения пока нет: введите данные и нажмите «Решить».\n"));
        // What a screen reader gets: the window's name, its whole text, and the one line.
        QAccessibleInterface* text =
            QAccessible::queryAccessibleInterface(workedWindow(6)->findChild<QWidget*>("Text"));
        QVERIFY(text && text->textInterface());
        QCOMPARE(text->text(QAccessible::Name), QStringLiteral("Подробное решение"));
        QCOMPARE(text->textInterface()->text(0, text->textInterface()->characterCount()), workedText(6));
        QCOMPARE(text->childCount(), 1);
        QCOMPARE(text->child(0)->text(QAccessible::Name), linesOf(workedText(6)).first());
        // Nothing to draw the current on, to print or to save yet.
        QVERIFY(!workedWindow(6)->findChild<QWidget*>("Figures")->isVisible());
        QVERIFY(!workedWindow(6)->findChild<QWidget*>("PrintButton")->isEnabled());
        QVERIFY(!workedWindow(6)->findChild<QWidget*>("SaveButton")->isEnabled());
        QVERIFY(waitActive(workedWindow(6)));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!workedWindow(6)->isVisible());
    }

    // Every form, with I > 0, I < 0 and I = 0: the typed givens, the branch
    // equations, both formulas with the numbers (which replay to the shown
    // texts), the texts of the form's own labels; the typeset view draws
    // the same numbers and words as the plain copy, line by line; the
    // circuit's blue arrow lies in the arrow's branch, beside the design's
    // arrow and over no line of the drawing, its head where I's sign says.
    void everyForm_data() {
        QTest::addColumn<int>("form");
        QTest::addColumn<QStringList>("givens");
        QTest::addColumn<int>("sign");
        const ohm::Notation n = ohm::designNotation(",");
        for (int f : kSolverForms) {
            QStringList givens = QStringList{"12", "0,5", "-6", "1,5", "2", "0,25"}.mid(0, rowsOf(f));
            QStringList reversed = givens;
            reversed[0] = "-12";
            reversed[2] = "6";
            std::vector<ohm::Entry> rows;
            for (int r = 0; r < rowsOf(f); ++r) rows.push_back({givens[r].toStdString(), r == 2 ? "кВ" : (r % 2 ? "Ом" : "В")});
            if (ohm::solve(ohm::problem(f), rows, n).current < 0) std::swap(givens, reversed);
            QStringList none = givens;
            none[0] = none[2] = "0";
            QTest::addRow("Form%d, I > 0", f) << f << givens << 1;
            QTest::addRow("Form%d, I < 0", f) << f << reversed << -1;
            QTest::addRow("Form%d, I = 0", f) << f << none << 0;
        }
    }
    void everyForm() {
        QFETCH(int, form);
        QFETCH(QStringList, givens);
        QFETCH(int, sign);
        solve(form, givens, {2});

        QCOMPARE(control<QComboBox>(form, "ComboBox2")->currentText(), QStringLiteral("кВ"));
        pressCtrlD(form);
        QTRY_VERIFY(workedWindow(form) && workedWindow(form)->isVisible());
        QVERIFY(waitActive(workedWindow(form)));
        const QString text = workedText(form);
        const QStringList lines = text.split(u'\n');

        QVERIFY2(lines.contains("E1 = " + givens[0] + " В"), qPrintable(text));
        QVERIFY(lines.contains("r01 = 0,5 Ом"));
        QVERIFY(lines.contains("E2 = " + givens[2] + " кВ = " + (givens[2] == "0" ? "0" : givens[2] + "000") + " В"));
        QVERIFY(lines.contains("r02 = 1,5 Ом"));
        if (rowsOf(form) >= 5) QVERIFY(lines.contains("r1 = 2 Ом") || lines.contains("r2 = 2 Ом"));
        if (rowsOf(form) == 6) QVERIFY(lines.contains("r2 = 0,25 Ом"));
        // The branches' equations, the upper one first, before the formulas.
        const qsizetype branches = lines.indexOf("Уравнения двух ветвей (обобщённый закон Ома):");
        QVERIFY(branches > 0);
        QVERIFY2(lines[branches + 1].contains("= (φ1 − φ2) + E1") && lines[branches + 2].contains("(φ1 − φ2)") &&
                     lines[branches + 2].contains("E2"),
                 qPrintable(text));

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
        QCOMPARE((currentValue > 0) - (currentValue < 0), sign);
        // Every letter of the formulas has its given.
        for (const char* s : kSymbols) QVERIFY(phi[0].contains(s) || current[0].contains(s));
        QVERIFY(current[0].contains("(φ1 − φ2)"));

        // The verdict names the direction the arrow shows or its opposite.
        if (sign != 0) {
            QVERIFY(lines.contains(sign > 0
                                       ? "Вывод: Выбранное направление тока соответствует истинному (I > 0)."
                                       : "Вывод: Выбранное направление тока не соответствует истинному (I < 0)."));
            QVERIFY(text.contains(sign > 0 ? "как показывает стрелка I на схеме." : "против стрелки I на схеме."));
        }

        // The view against the plain copy, which «Копировать» puts on the clipboard.
        QApplication::clipboard()->clear();
        click(workedWindow(form)->findChild<QWidget*>("CopyButton"));
        const QMimeData* mime = QApplication::clipboard()->mimeData();
        QCOMPARE(mime->text(), text);
        // Its MathML and HTML are XML, whatever the numbers.
        QString error;
        QVERIFY(elementsOf(mime->data("application/mathml+xml"), &error).value("mfrac") >= 2);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(elementsOf(mime->html().toUtf8(), &error).value("math") > 0);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const QStringList plain = linesOf(text), drawn = ui::testing::drawnLines(viewOf(form));
        QCOMPARE(drawn.size(), plain.size());
        for (qsizetype i = 0; i < plain.size(); ++i)
            QVERIFY2(drawn[i] == ui::testing::sameAsDrawn(plain[i]),
                     qPrintable(QStringLiteral("line %1: %2 drawn as %3").arg(i).arg(plain[i], drawn[i])));

        // The circuit with the true current.
        QWidget* w = workedWindow(form);
        auto* picture = w->findChild<QWidget*>("Figure1");
        QVERIFY(picture && picture->isVisible());
        const auto* caption = w->findChild<QLabel*>("Caption");
        const ui::testing::DrawnMarks m = ui::testing::drawnMarks(w);
        if (sign == 0) {
            QVERIFY2(m.bounds.isEmpty(), "an arrow drawn for no current");
            QCOMPARE(caption->text(), words(ohm::phrases::kConclusionNone));
            w->close();  // as every row: a window left open took the next form's activation under wine
            return;
        }
        const Loop loop = loopOf(form);
        QVERIFY(loop.right > 0);
        const double scale = picture->width() / double(ohm::solverDesign(form)->circuit.width());
        const auto x = [&](double u) { return picture->x() + u * scale; };
        const auto y = [&](double u) { return picture->y() + u * scale; };
        const QString where = QStringLiteral("arrow at %1,%2 %3x%4")
                                  .arg(m.arrow.x()).arg(m.arrow.y()).arg(m.arrow.width()).arg(m.arrow.height());
        QCOMPARE(m.head, sign * loop.arrow);
        QVERIFY2(m.overInk == 0, qPrintable(QStringLiteral("%1 marked pixels over the drawing").arg(m.overInk)));
        // In the upper branch, as the design's arrow, between the side wires.
        QVERIFY2(m.arrow.top() > y(loop.top) && m.arrow.bottom() < y((loop.top + loop.bottom) / 2), qPrintable(where));
        QVERIFY2(m.arrow.left() > x(loop.left) && m.arrow.right() < x(loop.right), qPrintable(where));
        // Beside the design's arrow: under it, as long and level with it.
        QVERIFY2(std::abs(m.arrow.center().x() - x(loop.arrowX + 27)) <= 2, qPrintable(where));
        QVERIFY2(m.arrow.top() > y(loop.arrowY + 4) && m.arrow.top() < y(loop.arrowY + 30), qPrintable(where));
        QVERIFY2(std::abs(m.arrow.width() - 54 * scale) <= 3, qPrintable(where));
        // Its value, and whether it agrees, in words.
        QString size = current[2].chopped(1);
        if (size.startsWith(u'-')) size.remove(0, 1);
        const QString marks = w->findChild<QWidget*>("Figure1Marks")->accessibleName();
        QVERIFY2(marks.endsWith("|I| = " + size + " А"), qPrintable(marks));
        QVERIFY2(marks.contains(loop.arrow * sign > 0 ? "от а к в" : "от в к а"), qPrintable(marks));
        QCOMPARE(caption->text(), words(ohm::phrases::kFigureLegend) + u' ' +
                                      words(sign > 0 ? ohm::phrases::kVerdictTrue : ohm::phrases::kVerdictFalse) + u'.');
        w->close();
    }

    // The table of where the design's arrows stand follows the artwork.
    void arrowsStandWhereTheArtworkDrawsThem() {
        for (int f : kSolverForms) {
            const Loop loop = loopOf(f);
            const QLineF arrow = ohm::designArrow(ohm::problem(f));
            const QLineF right = loop.arrow > 0 ? arrow : QLineF(arrow.p2(), arrow.p1());
            QVERIFY2(right.p1() == QPointF(loop.arrowX, loop.arrowY) && right.length() == 54,
                     qPrintable(QStringLiteral("Form%1").arg(f)));
            QCOMPARE(arrow.p2().x() > arrow.p1().x() ? 1 : -1, loop.arrow);
        }
    }

    // A solve that stops shows the same text as ever, drawn as the plain
    // copy, and the bare circuit: no arrow, no caption.
    void failedSolve_data() {
        QTest::addColumn<QStringList>("givens");
        QTest::addColumn<QString>("says");
        QTest::newRow("an empty box") << QStringList{"", "1", "5", "1", "2", "3"} << "Поле E1 пустое: введите число.";
        QTest::newRow("0/0") << QStringList{"20", "0", "5", "0", "0", "0"} << "0/0 не имеет определённого значения.";
        QTest::newRow("a point for the comma") << QStringList{"1.5", "1", "5", "1", "2", "3"} << "«1.5»";
    }
    void failedSolve() {
        QFETCH(QStringList, givens);
        QFETCH(QString, says);
        solve(17, givens);
        pressCtrlD(17);
        QTRY_VERIFY(workedWindow(17) && workedWindow(17)->isVisible());
        const QString text = workedText(17);
        QVERIFY2(text.contains(says), qPrintable(text));
        const QStringList plain = linesOf(text), drawn = ui::testing::drawnLines(viewOf(17));
        QCOMPARE(drawn.size(), plain.size());
        for (qsizetype i = 0; i < plain.size(); ++i) QCOMPARE(drawn[i], ui::testing::sameAsDrawn(plain[i]));
        QVERIFY(workedWindow(17)->findChild<QWidget*>("Figure1")->isVisible());
        QVERIFY(ui::testing::drawnMarks(workedWindow(17)).bounds.isEmpty());
        QVERIFY(!workedWindow(17)->findChild<QWidget*>("Caption")->isVisible());
        workedWindow(17)->close();
    }

    // Up and Down go from line to line over the blank ones, Page Down and
    // End keep the line in view, and each move is announced to a screen
    // reader as the focus of the line's item, named by the line read aloud.
    // Shift with them selects; Ctrl+C then copies the selected lines.
    void keyboardWalksTheLines() {
        solve(17, {"10", "1", "5", "1", "2", "3"});
        pressCtrlD(17);
        QWidget* w = workedWindow(17);
        QTRY_VERIFY(w && w->isVisible());
        QVERIFY(waitActive(w));
        ui::WorkedView* view = viewOf(17);
        QCOMPARE(QApplication::focusWidget(), view);
        QCOMPARE(view->currentLine(), 0);

        // What a reader asks as the focus moves (the announcement itself, an
        // AT-SPI event, is heard in tst_worked_accessibility.py).
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(view);
        QCOMPARE(list->role(), QAccessible::List);
        const auto said = [&] {
            QAccessibleInterface* focused = list->focusChild();
            return focused ? focused->text(QAccessible::Name) : QStringLiteral("<no line focused>");
        };
        int expected = 0;
        for (int i = 0; i < 8; ++i) {
            ui::testing::pressKey(w, Qt::Key_Down);
            do ++expected;
            while (view->isBlank(expected));
            QCOMPARE(view->currentLine(), expected);
            QCOMPARE(said(), view->spokenText(expected));
            QVERIFY(list->focusChild()->state().focused);
            QCOMPARE(list->focusChild()->role(), QAccessible::ListItem);
        }
        ui::testing::pressKey(w, Qt::Key_Up);
        QVERIFY(view->currentLine() < expected && !view->isBlank(view->currentLine()));
        QCOMPARE(said(), view->spokenText(view->currentLine()));

        // The last line, in view; then back to the first.
        auto* scroll = w->findChild<QScrollArea*>("Scroll");
        ui::testing::pressKey(w, Qt::Key_End);
        QCOMPARE(view->currentLine(), view->lineCount() - 1);
        QVERIFY(scroll->verticalScrollBar()->value() > 0);
        QVERIFY(view->visibleRegion().contains(view->lineRect(view->currentLine())));
        QCOMPARE(said(), view->spokenText(view->lineCount() - 1));
        ui::testing::pressKey(w, Qt::Key_Home);
        QCOMPARE(view->currentLine(), 0);
        ui::testing::pressKey(w, Qt::Key_PageDown);
        QVERIFY(view->currentLine() > 1);
        QVERIFY(view->visibleRegion().contains(view->lineRect(view->currentLine())));

        // Three lines selected with Shift, copied as their plain text.
        ui::testing::pressKey(w, Qt::Key_Home);
        ui::testing::pressKey(w, Qt::Key_Down, Qt::ShiftModifier);
        ui::testing::pressKey(w, Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(view->selection(), std::optional(std::pair(0, 2)));
        QVERIFY(list->child(1)->state().selected && !list->child(3)->state().selected);
        QApplication::clipboard()->clear();
        ui::testing::pressKey(w, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), linesOf(workedText(17)).mid(0, 3).join(u'\n') + u'\n');
        // A move without Shift ends the selection: Ctrl+C copies the whole again.
        ui::testing::pressKey(w, Qt::Key_Down);
        QVERIFY(!view->selection());
        ui::testing::pressKey(w, Qt::Key_C, Qt::ControlModifier);
        QVERIFY(QApplication::clipboard()->mimeData()->hasFormat("application/mathml+xml"));
        QCOMPARE(QApplication::clipboard()->text(), workedText(17));
        ui::testing::pressKey(w, Qt::Key_A, Qt::ControlModifier);
        ui::testing::pressKey(w, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), workedText(17));
        QVERIFY(!QApplication::clipboard()->mimeData()->hasFormat("application/mathml+xml"));
        ui::testing::pressKey(w, Qt::Key_Escape);
        QTRY_VERIFY(!w->isVisible());
    }

    // A drag over the lines selects them; a click makes a line current.
    void mouseSelectsLines() {
        solve(19, {"10", "1", "5", "1", "2", "3"});
        pressCtrlD(19);
        QWidget* w = workedWindow(19);
        QTRY_VERIFY(w && w->isVisible());
        QVERIFY(waitActive(w));
        ui::WorkedView* view = viewOf(19);
        const auto at = [&](int line) { return view->mapTo(w, view->lineRect(line).center()); };
        QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, at(2));
        QCOMPARE(view->currentLine(), 2);
        QVERIFY(!view->selection());
        QTest::mousePress(w->windowHandle(), Qt::LeftButton, {}, at(1));
        QTest::mouseMove(w->windowHandle(), at(3));
        QTest::mouseMove(w->windowHandle(), at(4));
        QTest::mouseRelease(w->windowHandle(), Qt::LeftButton, {}, at(4));
        QCOMPARE(view->selection(), std::optional(std::pair(1, 4)));
        QApplication::clipboard()->clear();
        ui::testing::pressKey(w, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), linesOf(workedText(19)).mid(1, 4).join(u'\n') + u'\n');
        w->close();
    }

    // The page follows the window's width: the figure scales down, words
    // wrap, and no formula is cut: the page is as wide as the widest one.
    void followsTheWindowsWidth() {
        solve(18, {"10", "1", "5", "1", "2", "3"});
        pressCtrlD(18);
        QWidget* w = workedWindow(18);
        QTRY_VERIFY(w && w->isVisible());
        ui::WorkedView* view = viewOf(18);
        auto* scroll = w->findChild<QScrollArea*>("Scroll");
        auto* picture = w->findChild<QWidget*>("Figure1");
        QTRY_COMPARE(view->width(), scroll->viewport()->width());
        const int wide = view->height(), design = ohm::solverDesign(18)->circuit.width();
        QCOMPARE(picture->width(), design);  // Form18's circuit is the widest, 633: the window holds it
        w->resize(420, w->height());
        QTRY_VERIFY(picture->width() < design && picture->width() > design / 3);
        QTRY_VERIFY(view->height() > wide);  // the long lines wrapped
        QVERIFY(view->width() >= view->minimumSizeHint().width());
        QVERIFY(view->width() >= int(view->typeset().width()));
        w->resize(720, 640);
        QTRY_COMPARE(picture->width(), design);
        w->close();
    }
    // «Печать»: the whole solution through the printing thread to the
    // default printer (the private test printer: ctest runs this through
    // with-test-printer.sh), as text and vectors.
    void printsTheSolution() {
        const QString output = qEnvironmentVariable("OHM_TEST_PRINTER_OUTPUT");
        if (output.isEmpty()) QSKIP("no test printer: run this through with-test-printer.sh (ctest does)");
        QCOMPARE(QPrinterInfo::defaultPrinter().printerName(), QStringLiteral("PDF"));
        QFile::remove(output);
        solve(17, {"16", "1,4", "113", "0,4", "51", "85"});
        pressCtrlD(17);
        QWidget* w = workedWindow(17);
        QTRY_VERIFY(w && w->isVisible());
        click(w->findChild<QWidget*>("PrintButton"));
#ifdef Q_OS_WIN
        // Under wine the page goes through wine's PostScript driver, which
        // draws the serif faces as outlines: only the figure's sans-serif
        // words stay text to read back.
        const QString expected = "|I| = " + ohmtest::text(17, "Label11").chopped(1) + " А";
#else
        const QString expected = ohmtest::text(17, "Label11");
#endif
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(output) && runTool("pdftotext", {output, "-"}).contains(expected), 60000);
#ifndef Q_OS_WIN
        checkPdf(output, 17);
#endif
        QFile log(qEnvironmentVariable("OHM_TEST_PRINTER_PAGE_LOG"));
        QVERIFY(log.open(QIODevice::ReadOnly));
        QVERIFY2(QString::fromUtf8(log.readAll()).trimmed().endsWith(" Form17Worked"), "the job's name");
        w->close();
    }

    // «Сохранить PDF…»: a name typed into the file dialog; the file read
    // back. A folder that is not there: the error box says so, no file.
    void savesAPdf() {
        solve(17, {"16", "1,4", "113", "0,4", "51", "85"});
        pressCtrlD(17);
        QWidget* w = workedWindow(17);
        QTRY_VERIFY(w && w->isVisible());
        QVERIFY(waitActive(w));
        QTemporaryDir dir;
        const auto saveAs = [&](const QString& name) {
            ui::testing::FileDialogAnswer answer(name);
            ui::testing::pressKey(w, Qt::Key_S, Qt::ControlModifier);
            QTRY_VERIFY(answer.answered());
        };
        const QString file = dir.filePath("solution.pdf");
        saveAs(file);
        QTRY_VERIFY(QFile::exists(file));
        checkPdf(file, 17);

        const QString nowhere = dir.filePath("absent/solution.pdf");
        ui::testing::ModalCatcher box;
        saveAs(nowhere);
        QTRY_VERIFY(box.seen());
        QCOMPARE(box.text(), "Не удалось сохранить «" + QDir::toNativeSeparators(nowhere) + "»: такой папки нет.");
        QVERIFY(!QFile::exists(nowhere));
        w->close();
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
        // MathML for a word processor: one formula of the whole, and a page
        // with a formula for each; both XML, the fractions built up, the
        // results as the form shows them.
        QString error;
        const QByteArray mathml = mime->data("application/mathml+xml");
        const QMap<QString, int> whole = elementsOf(mathml, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(whole.value("math"), 1);
        QCOMPARE(whole.value("mfrac"), 4);  // φ1 − φ2 and I, in letters and in numbers
        QVERIFY(mathml.contains("<mtext>" + ohmtest::text(19, "Label11").toUtf8() + "</mtext>"));
        QVERIFY(mime->hasHtml());
        const QMap<QString, int> page = elementsOf(mime->html().toUtf8(), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(page.value("mfrac"), 4);
        QVERIFY(page.value("math") > 10);  // the givens' letters each, the equations
        QCOMPARE(page.value("p"), linesOf(workedText(19)).size() - linesOf(workedText(19)).count("") -
                                      (int(linesOf(workedText(19)).filter(QRegularExpression("^ +=")).size())));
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
            QCOMPARE(w->size(), QSize(720, 640));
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
