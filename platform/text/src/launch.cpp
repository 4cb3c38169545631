/*
 * Turns the command-line arguments into a Launch, wording errors from the phrases the caller hands
 * in. Reading stops at the first error. The rule that a variant needs practice waits until all
 * arguments are read, so --variant may stand before --practice.
 */
#include "text/launch.h"

#include <charconv>

#include "text/phrase.h"

namespace text {

namespace {

// 0 means refused: the number must fill the whole text, so "12x" and "+5" fail, as an empty text
// does.
int variantNumber(std::string_view s) {
    int n = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size() || s.front() == '-' || n < 1 ||
        n > kMaxVariant)
        return 0;
    return n;
}

}  // namespace

Launch readLaunch(std::span<const std::string> args, std::string_view program, const LaunchWords& w,
                  bool item) {
    Launch l;
    const auto say = [&](const char* phrase, std::string_view given = {}) {
        return text::say(w.context, phrase, {program, given});
    };
    bool variantGiven = false;
    for (size_t i = 0; i < args.size() && l.error.empty(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            l.help = true;
        } else if (a == "--practice") {
            l.practice = true;
        } else if (a == "--variant" || a.starts_with("--variant=")) {
            if (a == "--variant" && i + 1 == args.size()) {
                l.error = say(w.noVariant);
                break;
            }
            const std::string n =
                a == "--variant" ? args[++i] : a.substr(std::string_view("--variant=").size());
            l.variant = variantNumber(n);
            if (!l.variant) l.error = say(w.badVariant, n);
            variantGiven = true;
        } else if (item && l.practice && l.item.empty() && !a.starts_with("-") && !a.empty()) {
            // An item counts only after --practice, and once; a second one ends up as a bad
            // option.
            l.item = a;
        } else {
            l.error = say(w.badOption, a);
        }
    }
    if (l.error.empty() && variantGiven && !l.practice) l.error = say(w.variantAlone);
    return l;
}

}  // namespace text
