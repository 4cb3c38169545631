#include "numeric/conversion.h"

#include <locale.h>

#include <cmath>
#include <cstdint>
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

// The common short case without the C library: at most 19 significant digits
// and a small power of ten. Both the digits (below 2^64) and 10^k (k <= 27,
// as 5^27 < 2^64) are exact in extended, so one multiplication or division
// rounds once: the correctly rounded value, the same as strtold's.
bool exactShortDecimal(std::string_view intDigits, std::string_view fracDigits, std::string_view expDigits,
                       bool negativeExp, Extended& out) {
    std::uint64_t m = 0;
    int significant = 0;
    for (std::string_view part : {intDigits, fracDigits})
        for (char c : part) {
            if (significant == 0 && c == '0') continue;
            if (++significant > 19) return false;
            m = m * 10 + std::uint64_t(c - '0');
        }
    if (expDigits.size() > 2) return false;
    int exp = 0;
    for (char c : expDigits) exp = exp * 10 + (c - '0');
    const int k = (negativeExp ? -exp : exp) - int(fracDigits.size());
    if (k < -27 || k > 27) return false;
    Extended power = 1;
    for (int i = 0; i < (k < 0 ? -k : k); ++i) power *= 10;
    out = k < 0 ? Extended(m) / power : Extended(m) * power;
    return true;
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
    const bool negative = !canon.empty();
    bool mantissa = false;
    size_t intStart = i;
    while (i < n && isDigit(text[i])) ++i;
    const std::string_view intDigits = text.substr(intStart, i - intStart);
    std::string_view fracDigits, expDigits;
    bool negativeExp = false;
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
        fracDigits = text.substr(fracStart, i - fracStart);
        canon.append(fracDigits);
        if (i == fracStart) canon += '0';
    }
    if (!mantissa) throw fail();

    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            negativeExp = text[i] == '-';
            ++i;
        }
        size_t expStart = i;
        while (i < n && isDigit(text[i])) ++i;
        std::string_view digits = text.substr(expStart, i - expStart);
        while (!digits.empty() && digits.front() == '0') digits.remove_prefix(1);
        expDigits = digits;
        if (!digits.empty()) {
            canon += negativeExp ? "e-" : "e";
            // Any exponent this long is far outside the range either way.
            canon.append(digits.size() > 9 ? std::string_view("999999999") : digits);
        }
    }
    while (i < n && text[i] == ' ') ++i;
    if (i != n) throw fail();

    Extended exact;
    if (exactShortDecimal(intDigits, fracDigits, expDigits, negativeExp, exact))
        return negative ? -exact : exact;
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
