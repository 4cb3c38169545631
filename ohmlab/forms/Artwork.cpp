#include "Artwork.h"

#include "Phrases.h"
#include "ui/language.h"
#include "ui/phrases.h"

namespace ohm {

QString artResource(const QString& name) {
    // The English pictures, rendered from the same sources, carry English words and node letters.
    if (ui::language() == ui::Language::English) return QStringLiteral(":/ohmlab/en/%1.svg").arg(name);
    return QStringLiteral(":/ohmlab/%1.svg").arg(name);
}

ui::Picture* describeArt(ui::Picture* picture, const QString& name) {
    for (const text::PictureWords& words : phrases::kPictures) {
        if (name != QLatin1String(words.art)) continue;
        picture->setAccessibleName(ui::phrase(phrases::kContext, words.name));
        picture->setAccessibleDescription(ui::phrase(phrases::kContext, words.description));
    }
    return picture;
}

}  // namespace ohm
