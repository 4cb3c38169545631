#pragma once
// ohmlab's command line (text/launch.h reads it):
//
//   ohmlab                                  the circuit-type menu, as designed
//   ohmlab --practice                       «Проверь себя» on a random circuit, a random variant
//   ohmlab --practice 17 --variant 3        Form17's circuit, variant 3 (also --variant=3, Form17)
//   ohmlab --help                           the usage, on stdout
//
// Anything else is an error: its sentence (with the usage after it) goes to
// stderr and the program ends with status 2. Qt's own options (-platform …)
// are taken out by the application before these are read.

#include <span>
#include <string>
#include <string_view>

namespace ohm::practice {

struct Launch {
    bool practice = false;
    int form = 0;     // a solver form, or 0 for a random one
    int variant = 0;  // 1 … text::kMaxVariant, or 0 for a random one
    bool help = false;
    std::string error;  // what is wrong, in the student's words; empty when nothing is
};

// args: the arguments after the program's name.
Launch readArguments(std::span<const std::string> args, std::string_view program);

// The usage text, several lines.
std::string usage(std::string_view program);

}  // namespace ohm::practice
