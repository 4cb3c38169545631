/*
 * Turns the command line into a Launch: text::readLaunch() reads the options, and solverForm()
 * then checks the form number against problems(). An error from the first stage is kept, and the
 * number is not looked at.
 */
#include "Launch.h"

#include <charconv>

#include "Phrases.h"
#include "solve/Circuits.h"
#include "text/launch.h"

namespace ohm::practice {

namespace {

constexpr text::LaunchWords kWords{phrases::kContext, phrases::kBadOption, phrases::kBadVariant,
                                   phrases::kVariantAlone, phrases::kNoVariant};

// "17" or "Form17", a solver form's number; 0 for anything else.
int solverForm(std::string_view s) {
    if (s.starts_with("Form")) s.remove_prefix(4);
    int n = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    // from_chars stops at the first character that does not fit, so "17x" gives 17 with end before
    // the x; comparing end rejects it.
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return 0;
    for (const Problem& p : problems())
        if (p.form == n) return n;
    return 0;
}

}  // namespace

std::string usage(std::string_view program) {
    return text::say(phrases::kContext, phrases::kUsage, {program});
}

Launch readArguments(std::span<const std::string> args, std::string_view program) {
    const text::Launch t = text::readLaunch(args, program, kWords, true);
    Launch l{t.practice, 0, t.variant, t.help, t.error};
    // The assignment inside the condition stores the number as it tests it, so an unknown form
    // leaves 0 together with an error.
    if (l.error.empty() && !t.item.empty() && !(l.form = solverForm(t.item)))
        l.error = text::say(phrases::kContext, phrases::kBadForm, {program, t.item});
    return l;
}

}  // namespace ohm::practice
