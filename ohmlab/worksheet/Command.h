#pragma once
// ohmlab --worksheet: a worksheet from the command line, without a display
// (the options are read with the rest of the command line, app/Options.h).
//
//   ohmlab --worksheet --forms 3,8-15,17 --problems 10 --variants 4 --first 1
//          --key --paper A4 --output sheet.pdf
//   ohmlab --moodle --forms 3,8-15,17 --problems 10 --variants 4 --output quiz.xml
//          the same problems as questions for Moodle (worksheet/Moodle.h)
//
// Without --output the pages go to the default printer, as «Печать» prints.
// Status 0 once written or handed to the printer; 1 with a message on stderr
// when the file cannot be written or the printer does not take the pages;
// kWaitsInPausedQueue with a message when a paused queue took them, where
// they wait until it is resumed (a failure of another job counts first).

#include <QString>

#include "worksheet/Plan.h"
#include "worksheet/Sheets.h"

namespace ohm::worksheet {

// printer: the printer's own paper (printing only); a file's default is A4,
// a print's the printer's.
enum class Paper { Default, Printer, A4, Letter };

struct Command {
    Plan plan{allForms()};
    Key key = Key::None;
    Paper paper = Paper::Default;
    QString output;  // empty: to the printer
};

inline constexpr int kWaitsInPausedQueue = 3;

// The program's exit status.
int runCommand(const Command& command);
// --moodle: the file `command.output`, the key and the paper unused.
int runMoodle(const Command& command);

}  // namespace ohm::worksheet
