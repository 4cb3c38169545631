#pragma once
// Colours and fonts as the window designs name them.

#include <QColor>
#include <QFont>
#include <QString>

class QWidget;

namespace ui {

// The design's system colours. Where Qt's palette has the role, the colour
// follows the desktop; the others keep Windows' default values.
enum class SystemColor {
    Window,                 // clWindow            -> QPalette::Base
    BtnFace,                // clBtnFace           -> QPalette::Button
    BtnHighlight,           // clBtnHighlight      -> QPalette::Light
    WindowText,             // clWindowText        -> QPalette::WindowText
    ActiveCaption,          // clActiveCaption         #99B4D1
    GradientActiveCaption,  // clGradientActiveCaption #B9D1EA
    MenuHighlight,          // clMenuHighlight         #3399FF
};
QColor systemColor(SystemColor c);

// The design's named colours.
inline const QColor clBlack{0x00, 0x00, 0x00};
inline const QColor clBlue{0x00, 0x00, 0xFF};
inline const QColor clFuchsia{0xFF, 0x00, 0xFF};

// A design font. Heights are character heights in pixels (QFont::setPixelSize);
// families are asked for by name and left to fontconfig to substitute.
//   FontSpec{.family = "Times New Roman", .pixelHeight = 21, .bold = true}
struct FontSpec {
    QString family = QStringLiteral("MS Sans Serif");
    int pixelHeight = 11;
    bool bold = false;
    bool italic = false;
    QColor color = {};  // invalid: inherited from the parent
};

QFont makeFont(const FontSpec& style);

// Font and, if the style names one, text colour of a widget.
void applyFont(QWidget* widget, const FontSpec& style);

}  // namespace ui
