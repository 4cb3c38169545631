/*
 * Maps picture names to resource paths and gives pictures their descriptions.
 */
#include "Artwork.h"

#include "ui/descriptions.h"

namespace ohm {

QString artResource(const QString& name) { return QStringLiteral(":/ohmlab/%1.svg").arg(name); }

ui::Picture* describeArt(ui::Picture* picture, const QString& name) {
    // Read on the first call and kept for the whole run.
    static const QHash<QString, ui::Description> descriptions = [] {
        QHash<QString, ui::Description> all =
            ui::readDescriptions(QStringLiteral(":/ohmlab/descriptions.tsv"));
        // Where both tables have a key, this one's entry replaces the first.
        all.insert(ui::readDescriptions(QStringLiteral(":/ohmlab/descriptions-formulas.tsv")));
        return all;
    }();
    ui::describe(picture, descriptions, name);
    return picture;
}

}  // namespace ohm
