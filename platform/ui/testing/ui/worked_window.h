#pragma once
// For GUI tests of the worked solution (ui/worked.h): its window, its text,
// one step of it read back, what its view draws line by line, and the marks
// drawn on its figures.
//
//   ui::testing::stepOf(text, "Ra")  -> {"R2·R3 / (R1 + R2 + R3)", "2·3 / (1 + 2 + 3)", "1"}
//   ui::testing::drawnLines(view)    -> each line's letters, digits and signs as drawn
//   ui::testing::sameAsDrawn(plain)  -> a plain line the same way, to compare

#include <QApplication>
#include <QImage>
#include <QRegularExpression>
#include <QTest>
#include <QWidget>

#include "ui/typeset.h"
#include "ui/worked.h"

namespace ui::testing {

// The worked window named `name` ("Form3Worked"), if it has been built.
inline QWidget* workedWindow(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name) return w;
    return nullptr;
}

// Its whole text as tools read it: the view's "plainText" property.
inline QString workedText(const QString& name) {
    QWidget* w = workedWindow(name);
    QWidget* text = w ? w->findChild<QWidget*>(QStringLiteral("Text")) : nullptr;
    return text ? text->property("plainText").toString() : QStringLiteral("<no worked window>");
}

// The worked window is transient for its form, and a transient's QWindow
// counts as active while its parent is: wait for the widget itself.
inline bool waitActive(QWidget* w) {
    return QTest::qWaitForWindowActive(w) && QTest::qWaitFor([w] { return w->isActiveWindow(); });
}

// The step "lhs = letters" and its continuation lines "= numbers", "= result".
inline QStringList stepOf(const QString& text, const QString& lhs) {
    const QStringList lines = text.split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        if (!lines[i].startsWith(lhs + QStringLiteral(" = "))) continue;
        QStringList out{lines[i].mid(lhs.size() + 3)};
        for (int j = i + 1; j < lines.size() && lines[j].trimmed().startsWith(QStringLiteral("= ")); ++j)
            out << lines[j].trimmed().mid(2);
        return out;
    }
    return {};
}

// What a line shows, without what the typesetter draws differently from the
// plain text: spaces, the parentheses and "/" that a built-up fraction does
// not need, "·", and a power of ten written either way (1,5E-7 or 1,5·10⁻⁷).
// A minus is a minus, whichever sign stands for it.
inline QString shown(QString s) {
    static const QRegularExpression exponent(QStringLiteral("(\\d)E"));
    s.replace(exponent, QStringLiteral("\\1·10"));
    s.replace(QChar(0x2212), u'-');
    static const QRegularExpression dropped(QStringLiteral("[\\s()/·]"));
    return s.remove(dropped);
}
inline QString sameAsDrawn(const QString& plain) { return shown(plain); }

// The texts the view draws on each of its lines, as shown().
inline QStringList drawnLines(const ui::WorkedView* view) {
    const ui::TypesetWorked& set = view->typeset();
    QStringList out;
    for (const ui::TypesetWorked::Line& line : set.lines()) {
        QString text;
        for (size_t i = line.runs.first; i < line.runs.second; ++i) text += set.runs()[i].text;
        out << shown(text);
    }
    return out;
}

// The marks of a figure as drawn: the pixels of their colour, and of an arrow
// among them which way its head points (the head is the wider end).
struct DrawnMarks {
    QRect bounds;        // of every pixel in the marks' colour
    QRect arrow;         // the topmost band of them: the arrow's shaft and head
    int head = 0;        // +1 right, -1 left, 0 no arrow found
    int overInk = 0;     // marked pixels where the bare picture has ink
};
inline bool marksColoured(QRgb p) {
    const QColor c(p), m = ui::kFigureMarks;
    return c.blue() > 120 && c.blue() - c.red() > 70 && std::abs(c.red() - m.red()) < 70 &&
           std::abs(c.green() - m.green()) < 70;
}
// figure: the window's grab of the figure with its marks; bare: the same
// place without them.
inline DrawnMarks marksIn(const QImage& figure, const QImage& bare) {
    DrawnMarks m;
    for (int y = 0; y < figure.height(); ++y)
        for (int x = 0; x < figure.width(); ++x) {
            if (!marksColoured(figure.pixel(x, y))) continue;
            m.bounds |= QRect(x, y, 1, 1);
            if (x < bare.width() && y < bare.height() && qGray(bare.pixel(x, y)) < 160) ++m.overInk;
        }
    if (m.bounds.isEmpty()) return m;
    // The arrow: from the topmost marked row down to the first row without a mark.
    int bottom = m.bounds.top();
    const auto rowMarked = [&](int y) {
        for (int x = m.bounds.left(); x <= m.bounds.right(); ++x)
            if (marksColoured(figure.pixel(x, y))) return true;
        return false;
    };
    while (bottom + 1 <= m.bounds.bottom() && rowMarked(bottom + 1)) ++bottom;
    std::vector<int> columns;
    int left = -1, right = -1;
    for (int x = m.bounds.left(); x <= m.bounds.right(); ++x) {
        int n = 0;
        for (int y = m.bounds.top(); y <= bottom; ++y) n += marksColoured(figure.pixel(x, y));
        if (n && left < 0) left = x;
        if (n) right = x;
        columns.push_back(n);
    }
    m.arrow = QRect(QPoint(left, m.bounds.top()), QPoint(right, bottom));
    const auto tallest = [&](int from, int to) {
        int most = 0;
        for (int x = from; x <= to; ++x) most = std::max(most, columns[size_t(x - m.bounds.left())]);
        return most;
    };
    const int end = std::min(8, (right - left) / 3);
    const int atLeft = tallest(left, left + end), atRight = tallest(right - end, right);
    m.head = atRight > atLeft ? 1 : atLeft > atRight ? -1 : 0;
    return m;
}

// The marks of the window's figure `n` (1, 2 …) as drawn, against the
// figures without them.
inline DrawnMarks drawnMarks(QWidget* window, int n = 1) {
    auto* row = window->findChild<QWidget*>(QStringLiteral("Figures"));
    auto* figure = window->findChild<QWidget*>(QStringLiteral("Figure%1").arg(n));
    auto* marks = window->findChild<QWidget*>(QStringLiteral("Figure%1Marks").arg(n));
    if (!row || !figure || !marks) return {};
    // Only this figure's marks, where they lie.
    const QRect where = marks->geometry() | figure->geometry();
    const QImage marked = row->grab(where).toImage();
    const bool shown = marks->isVisible();
    marks->hide();
    const QImage bare = row->grab(where).toImage();
    marks->setVisible(shown);
    DrawnMarks m = marksIn(marked, bare);
    m.bounds.translate(where.topLeft());
    m.arrow.translate(where.topLeft());
    return m;
}

}  // namespace ui::testing
