/*
 * Loads tab-separated resources into one hash of names and texts by key, from which describe()
 * gives a widget its accessible name and description. Resources are read in list order into the
 * same hash, so a later line with the same key replaces the earlier entry.
 */
#include "ui/descriptions.h"

#include <QFile>
#include <QWidget>

namespace ui {
namespace {

// One pass from left to right, so an escaped backslash followed by n gives a backslash and an n,
// not a line break. An unknown escape keeps both characters, and a lone backslash at the end
// stays.
QString unescape(QStringView field) {
    QString out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        const QChar c = field[i];
        if (c != QLatin1Char('\\') || i + 1 == field.size()) {
            out += c;
            continue;
        }
        const QChar next = field[++i];
        if (next == QLatin1Char('n'))
            out += QLatin1Char('\n');
        else if (next == QLatin1Char('t'))
            out += QLatin1Char('\t');
        else if (next == QLatin1Char('\\'))
            out += QLatin1Char('\\');
        else
            out += c, out += next;
    }
    return out;
}

void readInto(QHash<QString, Description>& result, const QString& tsvResource) {
    QFile file(tsvResource);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return;
    const QString content = QString::fromUtf8(file.readAll());
    for (QStringView line : QStringView(content).split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        // Split before unescaping, so a tab written as an escape stays inside its field.
        const auto fields = line.split(QLatin1Char('\t'));
        if (fields.size() < 2) continue;
        result.insert(fields[0].trimmed().toString(),
                      {unescape(fields[1]), fields.size() > 2 ? unescape(fields[2]) : QString()});
    }
}

}  // namespace

QHash<QString, Description> readDescriptions(const QStringList& tsvResources) {
    QHash<QString, Description> result;
    for (const QString& resource : tsvResources) readInto(result, resource);
    return result;
}

bool describe(QWidget* widget, const QHash<QString, Description>& descriptions, const QString& key) {
    const auto it = descriptions.constFind(key);
    if (it == descriptions.constEnd()) return false;
    widget->setAccessibleName(it->name);
    widget->setAccessibleDescription(it->text);
    return true;
}

}  // namespace ui
