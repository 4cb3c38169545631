#include "Solution.h"

#include "Phrases.h"
#include "Unit1.h"
#include "calc/Worked.h"
#include "numeric/shortest.h"
#include "ui/phrases.h"

namespace star {

namespace {

QString words(const char* phrase) { return ui::phrase(phrases::kContext, phrase); }

// Where each value is written, in the picture's units, beside its resistor's
// letter as pictures/src places it: R1 under r1, the others over theirs, on
// the white around the drawing.
struct Place {
    QPointF at;
    Qt::Alignment align;
};
constexpr Place kDelta[] = {
    {{132.5, 244}, Qt::AlignHCenter},  // r1 under the side b–c
    {{75, 100}, Qt::AlignRight},       // r2 left of the side c–a
    {{190, 100}, Qt::AlignLeft},       // r3 right of the side a–b
};
constexpr Place kStar[] = {
    {{124, 70}, Qt::AlignLeft},   // ra right of its arm
    {{156, 158}, Qt::AlignLeft},  // rb
    {{61, 158}, Qt::AlignRight},  // rc
};

ui::WorkedFigure picture(const char* art, QSize size) {
    ui::WorkedFigure f;
    f.resource = converterArt(art);
    f.size = size;
    for (const text::PictureWords& w : phrases::kPictures)
        if (QLatin1String(art) == QLatin1String(w.art)) f.name = words(w.name), f.description = words(w.description);
    return f;
}

// «R1 = 3» at each place, and all of them for a screen reader.
void write(ui::WorkedFigure& f, const Place (&places)[3], const std::array<QString, 3>& names,
           const std::array<QString, 3>& values, const char* marks) {
    QStringList said;
    for (size_t k = 0; k < 3; ++k) {
        const QString note = names[k] + QStringLiteral(" = ") + values[k];
        f.notes.push_back({places[k].at, places[k].align, note});
        said << note;
    }
    f.marks = words(marks).arg(said.join(QStringLiteral(", ")));
}

}  // namespace

ui::WorkedText solutionView(const std::array<std::string, 3>& typed, const Calculation& c, const std::string& sep,
                            Style style) {
    ui::WorkedText view;
    view.worked = workedBlocks(typed, c, sep, style);
    ui::WorkedFigure delta = picture("delta", {265, 233}), star = picture("star", {217, 273});
    if (c.done()) {
        std::array<QString, 3> given, found, deltaNames, starNames;
        for (size_t k = 0; k < 3; ++k) {
            given[k] = QString::fromStdString(numeric::shortestText(c.r[k], sep));
            found[k] = QString::fromStdString(c.texts[k]);
            deltaNames[k] = (style == Style::Pictures ? QStringLiteral("r%1") : QStringLiteral("R%1")).arg(k + 1);
            starNames[k] = QString::fromStdString(resultName(int(k), style).plain);
        }
        write(delta, kDelta, deltaNames, given, phrases::kFigureDelta);
        write(star, kStar, starNames, found, phrases::kFigureStar);
        view.caption = words(phrases::kFigureCaption);
    }
    view.figures = {std::move(delta), std::move(star)};
    return view;
}

}  // namespace star
