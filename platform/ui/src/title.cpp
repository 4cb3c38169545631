/*
 * Gives the title set by setTitle(), even an empty one, or else one made from the program's file
 * name.
 */
#include "ui/title.h"

#include <QCoreApplication>
#include <optional>

namespace ui {

namespace {
std::optional<QString> chosen;
}

QString title() {
    if (chosen) return *chosen;
    return QCoreApplication::instance() ? defaultTitle(QCoreApplication::applicationFilePath()) : QString();
}

void setTitle(const QString& title) { chosen = title; }

void resetTitle() { chosen.reset(); }

QString defaultTitle(const QString& programPath) {
    // "/opt/VIEWER.1.bin" gives "Viewer": cut at the first dot, first letter kept as it is.
    QString name = programPath.mid(programPath.lastIndexOf(QLatin1Char('/')) + 1);
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    if (dot >= 0) name.truncate(dot);
    if (name.size() > 1) name = name.left(1) + name.mid(1).toLower();
    return name;
}

}  // namespace ui
