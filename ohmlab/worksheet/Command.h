#pragma once
// ohmlab --worksheet: a worksheet from the command line, without a display.
//
//   ohmlab --worksheet --forms 3,8-15,17 --problems 10 --variants 4 --first 1
//          --key --paper A4 --output sheet.pdf
//
// --forms LIST      forms and ranges ("3,8-15,17"), or "all" (the default)
// --problems N      problems per variant, 1–30 (10)
// --variants N      variants, 1–40 (1)
// --first N         the first variant's number, 1–9999 (1)
// --key             the key after all variants
// --separate-key    the key on its own: FILE-key.pdf beside the file, or a
//                   print job of its own
// --paper P         printer (the printer's paper; printing only), A4 or
//                   Letter; a file's default is A4, a print's the printer's
// --output FILE     the PDF to write; without it the pages go to the
//                   default printer, as «Печать» prints
// Options may also be written --name=value.
//
// Status 0 once written or handed to the printer; 2 with a message on
// stderr for a bad option; 1 with a message when the file cannot be
// written or the printer does not take the pages.

#include <QStringList>

namespace ohm::worksheet {

// Whether the program was started for a worksheet; if so, chooses the
// offscreen platform, as the application object does not exist yet.
bool isWorksheetCommand(int argc, char** argv);

// The program's exit status.
int runWorksheetCommand(const QStringList& arguments);

}  // namespace ohm::worksheet
