#pragma once
// ohmlab's pictures: SVG resources under :/ohmlab/, each with an accessible
// name and description for screen readers (Phrases.h).

#include <QString>

#include "ui/controls.h"

namespace ohm {

// In the interface's language: "circuit3" -> ":/ohmlab/circuit3.svg", in
// English ":/ohmlab/en/circuit3.svg".
QString artResource(const QString& name);

// Gives the picture the accessible name and description of the artwork `name`.
ui::Picture* describeArt(ui::Picture* picture, const QString& name);

}  // namespace ohm
