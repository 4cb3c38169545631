#include "numeric/shortest.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "numeric/conversion.h"
#include "numeric/extended.h"
#include "numeric/fault.h"

namespace numeric {

namespace {

// to_chars' "1.5e-07" as a box takes it: "1,5E-7".
std::string boxStyle(std::string_view s, std::string_view sep) {
    std::string out;
    size_t i = 0;
    for (; i < s.size() && s[i] != 'e'; ++i) {
        if (s[i] == '.')
            out += sep;
        else
            out += s[i];
    }
    if (i == s.size()) return out;
    out += 'E';
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-') out += '-';
        ++i;
    }
    while (i + 1 < s.size() && s[i] == '0') ++i;
    out.append(s.substr(i));
    return out;
}

template <class T>
bool readsBack(const std::string& text, std::string_view sep, T value) {
    try {
        FloatEnv env;
        const Extended x = toExtended(text, sep);
        if constexpr (sizeof(T) == sizeof(float))
            return env.storeSingle(x) == value;
        else
            return env.storeDouble(x) == value;
    } catch (const Fault&) {
        return false;
    }
}

template <class T>
std::string shortest(T value, std::string_view sep) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    std::string text = boxStyle(std::string_view(buf, size_t(r.ptr - buf)), sep);
    // The shortest text of a direct parse; the double rounding through
    // extended may need one digit more.
    for (int digits = 1; !readsBack(text, sep, value) && digits <= 21; ++digits) {
        r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, digits);
        text = boxStyle(std::string_view(buf, size_t(r.ptr - buf)), sep);
    }
    return text;
}

}  // namespace

std::string shortestText(float value, std::string_view sep) { return shortest(value, sep); }
std::string shortestText(double value, std::string_view sep) { return shortest(value, sep); }

}  // namespace numeric
