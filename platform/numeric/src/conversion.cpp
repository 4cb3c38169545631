#include "numeric/conversion.h"

#include <locale.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "numeric/fault.h"

namespace numeric {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// strtold reads the process locale's decimal point; ours comes from the caller,
// so the canonical text is always read in the C locale.
locale_t cLocale() {
    static const locale_t loc = newlocale(LC_ALL_MASK, "C", nullptr);
    return loc;
}

}  // namespace

Extended toExtended(std::string_view text, std::string_view sep) {
    const auto fail = [&] { return Fault::conversion(text); };
    size_t i = 0;
    const size_t n = text.size();
    while (i < n && text[i] == ' ') ++i;

    // Canonical form for strtold: [-]digits[.digits][e[-]digits]
    std::string canon;
    canon.reserve(n + 4);
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') canon += '-';
        ++i;
    }
    bool mantissa = false;
    size_t intStart = i;
    while (i < n && isDigit(text[i])) ++i;
    if (i > intStart) {
        canon.append(text.substr(intStart, i - intStart));
        mantissa = true;
    } else {
        canon += '0';
    }
    if (!sep.empty() && text.substr(i, sep.size()) == sep) {
        i += sep.size();
        mantissa = true;
        canon += '.';
        size_t fracStart = i;
        while (i < n && isDigit(text[i])) ++i;
        canon.append(text.substr(fracStart, i - fracStart));
        if (i == fracStart) canon += '0';
    }
    if (!mantissa) throw fail();

    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negative = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            negative = text[i] == '-';
            ++i;
        }
        size_t expStart = i;
        while (i < n && isDigit(text[i])) ++i;
        std::string_view digits = text.substr(expStart, i - expStart);
        while (!digits.empty() && digits.front() == '0') digits.remove_prefix(1);
        if (!digits.empty()) {
            canon += negative ? "e-" : "e";
            // Any exponent this long is far outside the range either way.
            canon.append(digits.size() > 9 ? std::string_view("999999999") : digits);
        }
    }
    while (i < n && text[i] == ' ') ++i;
    if (i != n) throw fail();

    char* end = nullptr;
    const Extended value = strtold_l(canon.c_str(), &end, cLocale());
    if (end != canon.c_str() + canon.size() || std::isinf(value)) throw fail();
    return value;
}

Extended toExtended(FloatEnv& env, std::string_view text, std::string_view sep) {
    env.sync();
    return toExtended(text, sep);
}

}  // namespace numeric
