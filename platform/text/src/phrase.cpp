/*
 * Takes a phrase through the program's one shared translator, if one is set, and fills in %1 to %9
 * afterwards, so a translation may reorder or repeat its arguments.
 */
#include "text/phrase.h"

#include <vector>

namespace text {

namespace {
Translator installed = nullptr;
}

void setTranslator(Translator translator) { installed = translator; }

std::string tr(const char* context, const char* source) {
    return installed ? installed(context, source) : std::string(source);
}

std::string say(const char* context, const char* source, std::initializer_list<std::string_view> args) {
    return arg(tr(context, source), args);
}

std::string arg(std::string_view pattern, std::initializer_list<std::string_view> args) {
    const std::vector<std::string_view> list(args);
    std::string out;
    // One pass: filled-in text is not searched again, and a single digit is read, so %15 is %1
    // followed by 5.
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const size_t n = size_t(pattern[i + 1] - '1');
            if (n < list.size()) {
                out += list[n];
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

}  // namespace text
