#pragma once
// deltastar's command line, read once by the entry point before the window
// system starts (ui/command_line.h):
//
//   deltastar                          the converter, as designed
//   deltastar --practice [--variant N] «Проверь себя» alone, on variant N or a random one
//   deltastar --help, --version
//   --lang ru|en                       with any of them
//
// Anything else ends the program before any window: its sentence and the
// usage on stderr, status 2.
//   readOptions({"deltastar", "--practice", "17"}).error -> "deltastar: неизвестный параметр «17»."

#include <QString>
#include <QStringList>
#include <optional>

namespace star::app {

struct Options {
    bool practice = false;
    int variant = 0;  // 1 … 1000000, or 0 for a random one

    // Where the program ends before any window: its status, and what it says
    // (the fault's sentence, then `text` on stderr; else `text` on stdout).
    std::optional<int> ends;
    QString error, text;
};

// arguments: the program's own name first.
Options readOptions(const QStringList& arguments);

}  // namespace star::app
