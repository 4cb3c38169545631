#include "numeric/conversion.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "numeric/fault.h"

namespace numeric {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The common short case without the C library: at most 19 significant digits
// and a small power of ten. Both the digits (below 2^64) and 10^k (k <= 27,
// as 5^27 < 2^64) are exact in extended, so one multiplication or division
// rounds once: the correctly rounded value, the same as strtold's.
bool exactShortDecimal(std::string_view digits, long long exponent, Extended& out) {
    std::uint64_t m = 0;
    int significant = 0;
    for (char c : digits) {
        if (significant == 0 && c == '0') continue;
        if (++significant > 19) return false;
        m = m * 10 + std::uint64_t(c - '0');
    }
    if (exponent < -27 || exponent > 27) return false;
    Extended power = 1;
    for (long long i = 0; i < (exponent < 0 ? -exponent : exponent); ++i) power *= 10;
    out = exponent < 0 ? Extended(m) / power : Extended(m) * power;
    return true;
}

}  // namespace

Extended toExtended(std::string_view text, std::string_view sep) {
    const auto fail = [&] { return Fault::conversion(text); };
    size_t i = 0;
    const size_t n = text.size();
    while (i < n && text[i] == ' ') ++i;

    // Canonical form for strtold: [-]digits[e[-]digits], the separator folded
    // into the exponent. Without a decimal point the text reads the same in
    // every locale (strtold takes the process locale's point, on glibc and on
    // MinGW-w64 alike), and no POSIX-only *_l variant is needed.
    std::string canon;
    canon.reserve(n + 16);
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') canon += '-';
        ++i;
    }
    const size_t intStart = i;
    while (i < n && isDigit(text[i])) ++i;
    canon.append(text.substr(intStart, i - intStart));
    bool mantissa = i > intStart;
    long long exponent = 0;  // of the last digit in canon
    if (!sep.empty() && text.substr(i, sep.size()) == sep) {
        i += sep.size();
        mantissa = true;
        const size_t fracStart = i;
        while (i < n && isDigit(text[i])) ++i;
        canon.append(text.substr(fracStart, i - fracStart));
        exponent = -static_cast<long long>(i - fracStart);
    }
    if (!mantissa) throw fail();
    if (canon.empty() || canon == "-") canon += '0';

    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negative = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            negative = text[i] == '-';
            ++i;
        }
        const size_t expStart = i;
        while (i < n && isDigit(text[i])) ++i;
        std::string_view digits = text.substr(expStart, i - expStart);
        while (!digits.empty() && digits.front() == '0') digits.remove_prefix(1);
        long long written = 0;
        if (digits.size() > 9)
            written = 999999999;  // far outside the range either way
        else
            for (char d : digits) written = written * 10 + (d - '0');
        exponent += negative ? -written : written;
    }
    while (i < n && text[i] == ' ') ++i;
    if (i != n) throw fail();

    const bool negativeValue = canon.front() == '-';
    Extended exact;
    if (exactShortDecimal(std::string_view(canon).substr(negativeValue ? 1 : 0), exponent, exact))
        return negativeValue ? -exact : exact;

    if (exponent != 0) {
        canon += 'e';
        canon += std::to_string(exponent);
    }
    char* end = nullptr;
    const Extended value = std::strtold(canon.c_str(), &end);
    if (end != canon.c_str() + canon.size() || std::isinf(value)) throw fail();
    return value;
}

Extended toExtended(FloatEnv& env, std::string_view text, std::string_view sep) {
    env.sync();
    return toExtended(text, sep);
}

}  // namespace numeric
