#include "ui/appearance.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace ui {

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

QFont makeFont(const FontSpec& spec) {
    QFont font(spec.family);
    font.setPixelSize(spec.pixelHeight);
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    return font;
}

void applyFont(QWidget* widget, const FontSpec& spec) {
    widget->setFont(makeFont(spec));
    if (spec.color.isValid()) {
        QPalette palette = widget->palette();
        for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(role, spec.color);
        widget->setPalette(palette);
    }
}

}  // namespace ui
