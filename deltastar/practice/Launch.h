#pragma once
// deltastar's command line (text/launch.h reads it):
//
//   deltastar                          the converter, as designed
//   deltastar --practice               «Проверь себя» on a random variant
//   deltastar --practice --variant 3   variant 3 (also --variant=3)
//   deltastar --help                   the usage, on stdout
//
// Anything else is an error: its sentence (with the usage after it) goes to
// stderr and the program ends with status 2.

#include <span>
#include <string>
#include <string_view>

#include "text/launch.h"

namespace star::practice {

text::Launch readArguments(std::span<const std::string> args, std::string_view program);
std::string usage(std::string_view program);

}  // namespace star::practice
