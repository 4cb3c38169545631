#include "Artwork.h"

#include "ui/descriptions.h"

namespace ohm {

QString artResource(const QString& name) { return QStringLiteral(":/ohmlab/%1.svg").arg(name); }

ui::Picture* describeArt(ui::Picture* picture, const QString& name) {
    static const QHash<QString, ui::Description> descriptions = ui::readDescriptions(
        {QStringLiteral(":/ohmlab/descriptions.tsv"), QStringLiteral(":/ohmlab/descriptions-formulas.tsv")});
    ui::describe(picture, descriptions, name);
    return picture;
}

}  // namespace ohm
