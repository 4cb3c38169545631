#pragma once
// Shared by the printing tests (Linux's through CUPS, Windows' through
// wine's spooler): what a press of «Печать» must leave as it was, the ink on
// a printed page, and the machine's tools read in English.

#include <QImage>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QStringList>

#include "Fixture.h"
#include "ui/process.h"
#include "ui/title.h"

namespace ohmtest {

// Tools print in the user's language: read them in English.
inline QString tool(const QString& program, const QStringList& args) {
    QProcessEnvironment english;
    english.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    const ui::testing::Ran ran = ui::testing::runProgram(program, args, english, 60000);
    return ran.status == 0 ? ran.out : QStringLiteral("<%1 failed: %2>").arg(program, ran.err);
}

// Bounding box of everything darker than light grey.
inline QRect inkBox(const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 200) box |= QRect(x, y, 1, 1);
    return box;
}

// What a press of «Печать» must leave as it was.
inline QStringList stateOf(int number) {
    QStringList state{form(number)->windowTitle(), ui::title(), text(number, "Label10"), text(number, "Label11")};
    for (int row = 1; row <= rowsOf(number); ++row)
        state << edit(number, row)->text() << selector(number, row)->currentText();
    return state;
}

}  // namespace ohmtest
