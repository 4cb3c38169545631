#pragma once
// For GUI tests: every text a person reads or hears in a program, gathered
// while a test drives it through its windows, for a check of the language.
//
//   ui::testing::TextWalk walk;           // also records every message box
//   walk.scene("Form3 solved");           // a heading for what follows
//   ... real input that opens windows, menus and boxes ...
//   walk.record();                        // every visible top-level window
//   walk.lines()                          // "Form3/Label2 text: Найти:" …
//
// Generic over windows: record() takes whatever top-level windows are
// visible (forms, worked windows, context menus), so a new window is walked
// once a scene opens it; walked() names every window recorded, for a check
// that none is left out. A window's texts are written again only when they
// changed since it was last recorded. Message boxes are recorded (all their
// texts) and closed with their default button as they open.

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>

#include "ui/controls.h"

namespace ui::testing {

// One line per text; line breaks inside a text written as "\n".
inline QString oneLine(QString text) { return text.replace(u'\\', QStringLiteral("\\\\")).replace(u'\n', QStringLiteral("\\n")); }

// Where a widget sits in its window: the object names from the window down
// ("Form3/Label2"); a widget without a name by its class and its place
// among its parent's children of that class.
inline QString pathOf(const QWidget* w, const QWidget* window) {
    QStringList parts;
    for (const QObject* o = w; o && o != window; o = o->parent()) {
        QString name = o->objectName();
        if (name.isEmpty()) {
            int index = 0;
            if (o->parent())
                for (const QObject* sibling : o->parent()->children()) {
                    if (sibling == o) break;
                    if (QString::fromLatin1(sibling->metaObject()->className()) ==
                        QString::fromLatin1(o->metaObject()->className()))
                        ++index;
                }
            name = QStringLiteral("%1#%2").arg(QString::fromLatin1(o->metaObject()->className())).arg(index);
        }
        parts.prepend(name);
    }
    parts.prepend(window->objectName().isEmpty() ? QString::fromLatin1(window->metaObject()->className())
                                                 : window->objectName());
    return parts.join(u'/');
}

// Every text of one widget: what it shows, its tooltip, what a screen reader
// says of it, and for a picture the resource it draws.
inline QStringList textsOfWidget(const QWidget* w, const QString& path) {
    QStringList out;
    const auto add = [&](const char* what, const QString& text) {
        if (!text.isEmpty()) out << QStringLiteral("%1 %2: %3").arg(path, QLatin1String(what), oneLine(text));
    };
    if (w->isWindow()) add("title", w->windowTitle());
    if (auto* label = qobject_cast<const QLabel*>(w)) add("text", label->text());
    if (auto* button = qobject_cast<const QAbstractButton*>(w)) add("text", button->text());
    if (auto* edit = qobject_cast<const QLineEdit*>(w)) {
        // A selector's own line edit is the selector's text, written there.
        if (!qobject_cast<const QComboBox*>(w->parent())) add("text", edit->text());
        add("placeholder", edit->placeholderText());
    }
    if (auto* combo = qobject_cast<const QComboBox*>(w)) {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
        add("items", items.join(QStringLiteral(" | ")));
        add("text", combo->currentText());
    }
    if (auto* text = qobject_cast<const QPlainTextEdit*>(w)) add("text", text->toPlainText());
    // A view of our own that tools read as text (the worked window's), and
    // what a screen reader says of each of its lines.
    if (!qobject_cast<const QPlainTextEdit*>(w) && w->metaObject()->indexOfProperty("plainText") >= 0) {
        add("text", w->property("plainText").toString());
        if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(w)))
            for (int i = 0; i < a->childCount(); ++i)
                if (QAccessibleInterface* item = a->child(i); item && !item->object())
                    add("line read aloud", item->text(QAccessible::Name));
    }
    if (auto* menu = qobject_cast<const QMenu*>(w))
        for (const QAction* a : menu->actions()) add("action", a->text());
    if (auto* picture = qobject_cast<const ui::Picture*>(w)) add("picture", picture->resource());
    add("tooltip", w->toolTip());
    add("status tip", w->statusTip());
    add("what's this", w->whatsThis());
    add("accessible name", w->accessibleName());
    add("accessible description", w->accessibleDescription());
    if (!out.isEmpty() && !w->isVisibleTo(w->window()) && w != w->window())
        for (QString& line : out) line.replace(path + u' ', path + QStringLiteral(" (hidden) "));
    return out;
}

// A window and all that it holds, in the order the widgets were made; a
// window it owns (a worked window, a menu) is a window of its own.
inline QStringList textsOf(const QWidget* window) {
    QStringList out = textsOfWidget(window, pathOf(window, window));
    for (const QWidget* w : window->findChildren<QWidget*>())
        if (w->window() == window) out << textsOfWidget(w, pathOf(w, window));
    return out;
}

// The lines with a Cyrillic letter: none may be left in an English text.
inline QStringList cyrillicLines(const QStringList& lines) {
    static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    QStringList out;
    for (const QString& line : lines)
        if (line.contains(cyrillic)) out << line;
    return out;
}

class TextWalk {
public:
    TextWalk() {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { pollBox(); });
        timer_.start();
    }

    void scene(const QString& name) { lines_ << QStringLiteral("== %1").arg(name); }

    // The texts of every visible top-level window that changed since it was
    // last recorded (all of them the first time).
    void record() {
        // Every window, owned by a form or not (a worked window, a menu), in
        // the order of their names: Qt keeps them in no order.
        QList<QWidget*> windows = QApplication::topLevelWidgets();
        std::sort(windows.begin(), windows.end(),
                  [](QWidget* a, QWidget* b) { return pathOf(a, a) < pathOf(b, b); });
        for (QWidget* w : windows) {
            if (!w->isVisible() || qobject_cast<QMessageBox*>(w)) continue;
            const QStringList texts = textsOf(w);
            const QString key = pathOf(w, w);
            walked_.insert(key);
            if (last_.value(key) == texts) continue;
            last_[key] = texts;
            lines_ << texts;
        }
    }

    // What the clipboard holds: its plain text and its LaTeX.
    void recordClipboard() {
        const QMimeData* data = QApplication::clipboard()->mimeData();
        lines_ << QStringLiteral("clipboard text: %1").arg(oneLine(data->text()));
        lines_ << QStringLiteral("clipboard text/x-tex: %1")
                      .arg(oneLine(QString::fromUtf8(data->data(QStringLiteral("text/x-tex")))));
    }

    // Texts that differ from run to run (a time, a temporary folder) are
    // written as `as` wherever `what` matches them, in lines().
    void mask(const QRegularExpression& what, const QString& as) { masks_.append({what, as}); }

    int boxes() const { return boxes_; }
    QStringList lines() const {
        QStringList out = lines_;
        for (QString& line : out)
            for (const auto& [what, as] : masks_) line.replace(what, as);
        return out;
    }
    QSet<QString> walked() const { return walked_; }

    // The picture resources the walk saw.
    QStringList pictures() const {
        QStringList out;
        static const QRegularExpression picture(QStringLiteral(" picture: (.*)$"));
        for (const QString& line : lines_) {
            const QRegularExpressionMatch m = picture.match(line);
            if (m.hasMatch() && !out.contains(m.captured(1))) out << m.captured(1);
        }
        return out;
    }

private:
    void pollBox() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        ++boxes_;
        lines_ << QStringLiteral("-- message box");
        lines_ << textsOf(box);
        box->done(QMessageBox::Ok);
    }

    QTimer timer_;
    QStringList lines_;
    QList<std::pair<QRegularExpression, QString>> masks_;
    QMap<QString, QStringList> last_;
    QSet<QString> walked_;
    int boxes_ = 0;
};

// What differs from one run to the next in a practice record: the times
// and dates, the time spent, and the test's own folders (private_folders.h).
inline void maskRunTexts(TextWalk& walk) {
    walk.mask(QRegularExpression(QStringLiteral("\\b\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d\\b")), QStringLiteral("<date>"));
    walk.mask(QRegularExpression(QStringLiteral("\\b\\d\\d:\\d\\d:\\d\\d\\b")), QStringLiteral("<time>"));
    walk.mask(QRegularExpression(QStringLiteral("\\b\\d{4}-\\d\\d-\\d\\d\\b")), QStringLiteral("<day>"));
    walk.mask(QRegularExpression(QStringLiteral("(Время|Time): \\d+ [^.]*\\.")), QStringLiteral("\\1: <time spent>."));
    const QString folders = QFileInfo(qEnvironmentVariable("XDG_CONFIG_HOME")).absolutePath();
    if (folders.contains(QStringLiteral("ohm-folders-")))
        walk.mask(QRegularExpression(QRegularExpression::escape(folders)), QStringLiteral("<folders>"));
#ifdef Q_OS_WIN
    // Windows' documents folder is the user's (of the tests' own Windows),
    // whatever the environment says: it stands where the private one does.
    const QString documents =
        QDir::toNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    QString doubled = documents;
    doubled.replace(u'\\', QStringLiteral("\\\\"));  // as the walk writes a backslash
    for (const QString& form : {doubled + QStringLiteral("\\\\"), documents + u'\\', doubled, documents})
        walk.mask(QRegularExpression(QRegularExpression::escape(form)),
                  form.endsWith(u'\\') ? QStringLiteral("<folders>/documents/") : QStringLiteral("<folders>/documents"));
#endif
}

// Compares a walk's lines with a committed snapshot; with the environment
// variable OHM_UPDATE_TEXTS set, writes the snapshot instead. Returns the
// faults, empty when the two agree.
inline QStringList compareWithSnapshot(const QStringList& lines, const QString& path) {
    QString joined = lines.join(u'\n') + u'\n';
    if (qEnvironmentVariableIsSet("OHM_UPDATE_TEXTS")) {
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly)) return {QStringLiteral("cannot write %1").arg(path)};
        out.write(joined.toUtf8());
        return {};
    }
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) return {QStringLiteral("no snapshot %1").arg(path)};
    const QStringList expected = QString::fromUtf8(in.readAll()).split(u'\n');
    QStringList faults;
    const qsizetype n = std::max(expected.size() - 1, lines.size());
    for (qsizetype i = 0; i < n && faults.size() < 20; ++i) {
        const QString want = i < expected.size() - 1 ? expected[i] : QStringLiteral("<nothing>");
        const QString got = i < lines.size() ? lines[i] : QStringLiteral("<nothing>");
        if (want != got) faults << QStringLiteral("line %1:\n  expected: %2\n  got:      %3").arg(i + 1).arg(want, got);
    }
    if (!faults.isEmpty())
        faults << QStringLiteral("The texts differ from %1. If the change is meant, run the test again with "
                                 "OHM_UPDATE_TEXTS=1 and review the snapshot's diff.")
                      .arg(path);
    return faults;
}

// The texts of a snapshot's lines whose text matches `shown` (the results a
// window shows, say), in order: for comparing two languages' snapshots.
inline QStringList shownIn(const QString& snapshot, const QRegularExpression& shown) {
    QFile in(snapshot);
    if (!in.open(QIODevice::ReadOnly)) return {QStringLiteral("no snapshot %1").arg(snapshot)};
    QStringList out;
    for (const QString& line : QString::fromUtf8(in.readAll()).split(u'\n')) {
        const QRegularExpressionMatch m = shown.match(line);
        if (m.hasMatch()) out << m.captured(0);
    }
    return out;
}

}  // namespace ui::testing
