#pragma once
// For GUI tests of the worked solution (ui/worked.h): its window, its text,
// and one step of it read back.
//
//   ui::testing::stepOf(text, "Ra")  -> {"R2·R3 / (R1 + R2 + R3)", "2·3 / (1 + 2 + 3)", "1"}

#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <QWidget>

namespace ui::testing {

// The worked window named `name` ("Form3Worked"), if it has been built.
inline QWidget* workedWindow(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name) return w;
    return nullptr;
}

inline QString workedText(const QString& name) {
    QWidget* w = workedWindow(name);
    auto* text = w ? w->findChild<QPlainTextEdit*>(QStringLiteral("Text")) : nullptr;
    return text ? text->toPlainText() : QStringLiteral("<no worked window>");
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

}  // namespace ui::testing
