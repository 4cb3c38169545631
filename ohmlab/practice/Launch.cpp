#include "Launch.h"

#include <charconv>

#include "Phrases.h"
#include "solve/Circuits.h"

namespace ohm::practice {

namespace {

std::string say(const char* phrase, std::initializer_list<std::string_view> args) {
    return text::say(phrases::kContext, phrase, args);
}

// A whole number made of digits only, within [low, high].
int number(std::string_view s, int low, int high) {
    int n = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size() || s.front() == '-' || n < low || n > high)
        return 0;
    return n;
}

bool solverForm(int form) {
    for (const Problem& p : problems())
        if (p.form == form) return true;
    return false;
}

}  // namespace

std::string usage(std::string_view program) { return text::say(phrases::kContext, phrases::kUsage, {program}); }

Launch readArguments(std::span<const std::string> args, std::string_view program) {
    Launch l;
    bool variantGiven = false, formGiven = false;
    for (size_t i = 0; i < args.size() && l.error.empty(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            l.help = true;
        } else if (a == "--practice") {
            l.practice = true;
        } else if (a == "--variant" || a.starts_with("--variant=")) {
            std::string n;
            if (a == "--variant") {
                if (i + 1 == args.size()) {
                    l.error = say(phrases::kNoVariant, {program});
                    break;
                }
                n = args[++i];
            } else {
                n = a.substr(std::string_view("--variant=").size());
            }
            l.variant = number(n, 1, kMaxVariant);
            if (!l.variant) l.error = say(phrases::kBadVariant, {program, n});
            variantGiven = true;
        } else if (l.practice && !formGiven && !a.starts_with("-")) {
            std::string_view n = a;
            if (n.starts_with("Form")) n.remove_prefix(4);
            l.form = number(n, 1, 99);
            if (!solverForm(l.form)) l.error = say(phrases::kBadForm, {program, a});
            formGiven = true;
        } else {
            l.error = say(phrases::kBadOption, {program, a});
        }
    }
    if (l.error.empty() && variantGiven && !l.practice) l.error = say(phrases::kVariantAlone, {program});
    return l;
}

}  // namespace ohm::practice
