#pragma once
// A program's practice options on its command line, read without a window:
//
//   PROGRAM [--practice [ITEM] [--variant N]] [--help]
//
// ITEM (taken only when `item` is set, and only after --practice) is the
// program's to check: ohmlab's FORM. N is a whole number 1 … kMaxVariant,
// also written --variant=N. -h is --help. Anything else, and --variant
// without --practice, is an error, said in the program's own words
// (LaunchWords, each with %1 the program's name and %2 what was given).
//
//   readLaunch({"--practice", "17", "--variant", "3"}, "ohmlab", words, true)
//     -> practice, item "17", variant 3
//   readLaunch({"--practise"}, "ohmlab", words, true)
//     -> error "ohmlab: неизвестный параметр «--practise»."

#include <span>
#include <string>
#include <string_view>

namespace text {

inline constexpr int kMaxVariant = 1000000;

struct LaunchWords {
    const char* context;
    const char* badOption;     // %1 the program, %2 the argument
    const char* badVariant;    // %1 the program, %2 what followed --variant
    const char* variantAlone;  // %1 the program
    const char* noVariant;     // %1 the program
};

struct Launch {
    bool practice = false;
    bool help = false;
    std::string item;   // as given; empty when none
    int variant = 0;    // 0: none given
    std::string error;  // empty when nothing is wrong
};

// args: the arguments after the program's name.
Launch readLaunch(std::span<const std::string> args, std::string_view program, const LaunchWords& words,
                  bool item);

}  // namespace text
