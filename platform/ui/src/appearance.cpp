#include "ui/appearance.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace ui {

// Four colours follow the palette in force at the moment of the call; the two captions and the
// menu highlight are fixed values.
QColor systemColor(SystemColor c) {
    const QPalette palette = QApplication::palette();
    switch (c) {
        case SystemColor::Window:
            return palette.color(QPalette::Base);
        case SystemColor::BtnFace:
            return palette.color(QPalette::Button);
        case SystemColor::BtnHighlight:
            return palette.color(QPalette::Light);
        case SystemColor::WindowText:
            return palette.color(QPalette::WindowText);
        case SystemColor::ActiveCaption:
            return QColor(0x99, 0xB4, 0xD1);
        case SystemColor::GradientActiveCaption:
            return QColor(0xB9, 0xD1, 0xEA);
        case SystemColor::MenuHighlight:
            return QColor(0x33, 0x99, 0xFF);
    }
    return {};
}

QFont makeFont(const FontSpec& style) {
    QFont font(style.family);
    // Where the named family is missing, prefer a metric-compatible stand-in
    // to fontconfig's default (DejaVu Sans is far wider than MS Sans Serif,
    // and captions would overflow their buttons).
    if (style.family == QLatin1String("MS Sans Serif"))
        font.setFamilies(
            {style.family, QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans")});
    else if (style.family == QLatin1String("Times New Roman"))
        font.setFamilies({style.family, QStringLiteral("Liberation Serif")});
#ifdef Q_OS_WIN
    // Windows' MS Sans Serif is a bitmap font of a few sizes: it would neither
    // scale on a high-DPI screen nor print as text. Outline fonts only there
    // (Microsoft Sans Serif, its outline twin with the same metrics).
    font.setStyleStrategy(QFont::ForceOutline);
#endif
    font.setPixelSize(style.pixelHeight);
    font.setBold(style.bold);
    font.setItalic(style.italic);
    return font;
}

void applyFont(QWidget* widget, const FontSpec& style) {
    widget->setFont(makeFont(style));
    // An invalid colour leaves the palette alone, and the widget goes on inheriting its text
    // colours.
    if (style.color.isValid()) {
        QPalette palette = widget->palette();
        for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(role, style.color);
        widget->setPalette(palette);
    }
}

}  // namespace ui
