/*
 * Turns a MenuDesign into a window whose pictures open other forms. The constructor hands the
 * frame's properties to ui::Form, and build() fills the window with pictures and labels from the
 * design in `d_`.
 */
#include "MenuForm.h"

#include "Phrases.h"
#include "forms/Artwork.h"
#include "ui/application.h"
#include "ui/guard.h"
#include "ui/phrases.h"

namespace ohm {

namespace {

ui::FormDesign formDesign(const MenuDesign& d) {
    ui::FormDesign f;
    f.name = QStringLiteral("Form%1").arg(d.number);
    f.caption = ui::phrase(phrases::kContext, d.caption);
    f.position = d.screen;
    f.size = d.client;
    f.background = ui::systemColor(d.background);
    f.font = ui::FontSpec{.family = QStringLiteral("MS Sans Serif"), .pixelHeight = 11};
    return f;
}

}  // namespace

MenuForm::MenuForm(const MenuDesign& design) : ui::Form(formDesign(design)), d_(design) {}

void MenuForm::build() {
    QList<QWidget*> pictures;
    for (const MenuPicture& p : d_.pictures) {
        const QString art = QString::fromLatin1(p.art);
        ui::Picture* picture = addPicture(p.name, p.box, artResource(art), ui::Picture::Fit::Stretch);
        describeArt(picture, art);
        const QString target = QStringLiteral("Form%1").arg(p.opens);
        // The name is captured by value because the lambda outlives this loop pass. The form is
        // looked up at the click, so it may be created after this menu.
        ui::onClick(picture, [target] { ui::Application::instance()->form(target)->showForm(); });
        pictures << picture;
    }
    // Tab goes row by row, as the pictures are read, not in the order of their names.
    pictures = ui::readingOrder(pictures);
    // Links each picture to its successor; with fewer than two pictures the loop does nothing.
    for (qsizetype i = 0; i + 1 < pictures.size(); ++i) setTabOrder(pictures[i], pictures[i + 1]);
    for (const MenuLabel& l : d_.labels)
        addLabel(
            l.name, l.pos, ui::phrase(phrases::kContext, l.text),
            ui::FontSpec{.family = QStringLiteral("Times New Roman"), .pixelHeight = l.pixels, .bold = true});
}

}  // namespace ohm
