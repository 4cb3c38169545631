/*
 * Supplies this program's phrase context and keys to the shared launch reader and phrase lookup.
 * It does no parsing itself: the arguments and the program name are passed straight on.
 */
#include "Launch.h"

#include "Phrases.h"

namespace star::practice {

std::string usage(std::string_view program) {
    return text::say(phrases::kContext, phrases::kUsage, {program});
}

text::Launch readArguments(std::span<const std::string> args, std::string_view program) {
    static constexpr text::LaunchWords kWords{phrases::kContext, phrases::kBadOption, phrases::kBadVariant,
                                              phrases::kVariantAlone, phrases::kNoVariant};
    return text::readLaunch(args, program, kWords, false);
}

}  // namespace star::practice
