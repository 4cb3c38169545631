#include "Artwork.h"

#include <QFile>
#include <QHash>

namespace ohm {

namespace {

struct Description {
    QString name, text;
};

// name<TAB>accessible name<TAB>description, one picture a line.
QHash<QString, Description> loadDescriptions() {
    QHash<QString, Description> all;
    for (const char* file : {":/ohmlab/descriptions.tsv", ":/ohmlab/descriptions-formulas.tsv"}) {
        QFile f(QString::fromLatin1(file));
        if (!f.open(QIODevice::ReadOnly)) continue;
        for (const QByteArray& line : f.readAll().split('\n')) {
            const QList<QByteArray> cols = line.split('\t');
            if (cols.size() >= 3)
                all.insert(QString::fromUtf8(cols[0]).trimmed(),
                           {QString::fromUtf8(cols[1]).trimmed(), QString::fromUtf8(cols[2]).trimmed()});
        }
    }
    return all;
}

}  // namespace

QString artResource(const QString& name) { return QStringLiteral(":/ohmlab/%1.svg").arg(name); }

ui::Picture* describeArt(ui::Picture* picture, const QString& name) {
    static const QHash<QString, Description> descriptions = loadDescriptions();
    const auto it = descriptions.constFind(name);
    if (it != descriptions.constEnd()) {
        picture->setAccessibleName(it->name);
        picture->setAccessibleDescription(it->text);
    }
    return picture;
}

}  // namespace ohm
