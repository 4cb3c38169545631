#pragma once
// ohmlab's command line, read once by the entry point before the window
// system starts (ui/command_line.h):
//
//   ohmlab                                  the circuit-type menu, as designed
//   ohmlab --practice [FORM] [--variant N]  «Проверь себя» alone: Form FORM's
//                                           circuit ("17" or "Form17"), else a random one
//   ohmlab --worksheet [--forms LIST] [--problems N] [--variants N] [--first N]
//          [--key | --separate-key] [--paper printer|A4|Letter] [--output FILE.pdf]
//                                           a worksheet, without a display (worksheet/Command.h)
//   ohmlab --moodle [--forms LIST] [--problems N] [--variants N] [--first N] --output FILE.xml
//                                           the same problems as Moodle questions (worksheet/Moodle.h)
//   ohmlab --help, --version                with --worksheet or --moodle: that mode's help
//   --lang ru|en                            with any of them
//
// Anything else ends the program before any window: its sentence and the
// mode's usage on stderr, status 2.
//   readOptions({"ohmlab", "--practice", "16"}).error
//     -> "ohmlab: «16» — не форма со схемой: ФОРМА — одно из чисел 3–6, 8–15, 17–20."

#include <QString>
#include <QStringList>
#include <optional>

#include "worksheet/Command.h"

namespace ohm::app {

enum class Mode { Window, Practice, Worksheet, Moodle };

struct Options {
    Mode mode = Mode::Window;
    int form = 0;     // practice: a solver form, or 0 for a random one
    int variant = 0;  // practice: 1 … 1000000, or 0 for a random one
    worksheet::Command sheet;  // a worksheet's, or the Moodle file's (its plan and output)

    // Where the program ends before any window: its status, and what it says
    // (the fault's sentence, then `text` on stderr; else `text` on stdout).
    std::optional<int> ends;
    QString error, text;
};

// arguments: the program's own name first.
Options readOptions(const QStringList& arguments);

}  // namespace ohm::app
