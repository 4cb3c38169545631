/*
 * Builds a menu window from a table of pictures and labels. The constructor passes the window's
 * own design to ui::Form and keeps the two lists; build() later makes the widgets from them.
 * menuWindow() fills in the window part of such a design, with a font that is the same for each
 * menu.
 */
#include "MenuForm.h"

#include "pictures/Artwork.h"
#include "ui/guard.h"

namespace ohm {

MenuForm::MenuForm(const MenuDesign& design)
    : ui::Form(design.form), labels_(design.labels), pictures_(design.pictures) {}

void MenuForm::build() {
    QList<QWidget*> pictures;
    for (const MenuPicture& p : pictures_) {
        const QString art = QString::fromLatin1(p.art);
        ui::Picture* picture = addPicture(p.name, p.box, artResource(art), ui::Picture::Fit::Stretch);
        describeArt(picture, art);
        ui::onClick(picture, p.open);
        pictures << picture;
    }
    // Tab goes row by row, as the pictures are read, not in the order of their names.
    pictures = ui::readingOrder(pictures);
    // Links neighbours only: three pictures give 0 to 1 and 1 to 2, and an empty list or a single
    // picture gives no link.
    for (qsizetype i = 0; i + 1 < pictures.size(); ++i) setTabOrder(pictures[i], pictures[i + 1]);
    for (const MenuLabel& l : labels_)
        addLabel(
            l.name, l.pos, QString::fromUtf8(l.text),
            ui::FontSpec{.family = QStringLiteral("Times New Roman"), .pixelHeight = l.pixels, .bold = true});
}

ui::FormDesign menuWindow(const char* name, const char* caption, QPoint screen, QSize client,
                          ui::SystemColor background) {
    ui::FormDesign f;
    // The name is read as Latin-1 and the caption as UTF-8, so Cyrillic text can go in the caption
    // but not in the name.
    f.name = QString::fromLatin1(name);
    f.caption = QString::fromUtf8(caption);
    f.position = screen;
    f.size = client;
    f.background = ui::systemColor(background);
    f.font = ui::FontSpec{.family = QStringLiteral("MS Sans Serif"), .pixelHeight = 11};
    return f;
}

}  // namespace ohm
