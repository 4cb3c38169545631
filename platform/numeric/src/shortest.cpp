#include "numeric/shortest.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "numeric/conversion.h"
#include "numeric/extended.h"
#include "numeric/fault.h"

namespace numeric {

namespace {

// A positive decimal: mantissa × 10^scale, mantissa without trailing zeros.
struct Decimal {
    std::uint64_t mantissa;
    int scale;
};

Decimal normalized(Decimal d) {
    while (d.mantissa % 10 == 0) {
        d.mantissa /= 10;
        ++d.scale;
    }
    return d;
}

std::uint64_t pow10(int n) {
    std::uint64_t p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

// The `digits`-digit decimal nearest to a positive finite value (to_chars
// rounds the exact binary value).
template <class T>
Decimal nearest(T value, int digits) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, digits - 1);
    Decimal d{0, 0};
    const char* p = buf;
    for (; p != r.ptr && *p != 'e'; ++p)
        if (*p != '.') d.mantissa = d.mantissa * 10 + std::uint64_t(*p - '0');
    int exponent = 0;
    std::from_chars(p + (p[1] == '+' ? 2 : 1), r.ptr, exponent);
    d.scale = exponent - (digits - 1);
    return d;
}

// The neighbour of a `digits`-digit decimal one unit in its last place up or
// down; below a power of ten the grid of `digits` digits is ten times finer.
Decimal step(Decimal d, bool up, int digits) {
    if (up) return {d.mantissa + 1, d.scale};
    if (d.mantissa == pow10(digits - 1)) return {d.mantissa * 10 - 1, d.scale - 1};
    return {d.mantissa - 1, d.scale};
}

// The box's form: fixed where std::to_chars' fixed form (the digits, zeros
// after them or before them) has no more characters than its scientific
// form with a signed exponent of at least two digits ("5e+03"); otherwise
// scientific with "E", no "+" and no leading zeros in the exponent.
std::string written(Decimal d, bool negative, std::string_view sep) {
    const std::string digits = std::to_string(d.mantissa);
    const int k = int(digits.size());
    const int exponent = d.scale + k - 1;
    std::string fixed;
    if (d.scale >= 0)
        fixed = digits + std::string(size_t(d.scale), '0');
    else if (exponent >= 0)
        fixed = digits.substr(0, size_t(exponent + 1)) + "." + digits.substr(size_t(exponent + 1));
    else
        fixed = "0." + std::string(size_t(-exponent - 1), '0') + digits;
    const int absExponent = exponent < 0 ? -exponent : exponent;
    const size_t scientificLength =
        size_t(k + (k > 1 ? 1 : 0) + 2 + (absExponent < 10 ? 2 : int(std::to_string(absExponent).size())));
    std::string out = negative ? "-" : "";
    if (fixed.size() <= scientificLength) {
        for (char c : fixed)
            if (c == '.')
                out += sep;
            else
                out += c;
        return out;
    }
    out += digits[0];
    if (k > 1) out += std::string(sep) + digits.substr(1);
    out += "E" + std::to_string(exponent);
    return out;
}

// What the program stores for a text: extended first, then the store.
template <class T>
std::optional<T> stored(const std::string& text, std::string_view sep) {
    try {
        FloatEnv env;
        const Extended x = toExtended(text, sep);
        if constexpr (sizeof(T) == sizeof(float))
            return env.storeSingle(x);
        else
            return env.storeDouble(x);
    } catch (const Fault&) {
        return std::nullopt;
    }
}

// The fewest significant digits that read back. At each count the nearest
// decimal comes first; where it misses (stored on the wrong side), the one on
// the value's other side can still hit, as it does below a power of two,
// whose lower neighbour is nearer. max_digits10 digits always read back: the
// nearest such decimal lies far closer than half a unit in the last place,
// and extended rounding moves it by less than 2^-64 of itself (tested over
// random floats and doubles in ohmlab's tst_worked).
template <class T>
std::string shortest(T value, std::string_view sep) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    if (value == 0) return std::signbit(value) ? "-0" : "0";
    const bool negative = value < 0;
    const T magnitude = std::fabs(value);
    constexpr int kMaxDigits = std::numeric_limits<T>::max_digits10;
    std::string text;
    for (int digits = 1; digits <= kMaxDigits; ++digits) {
        const Decimal near = nearest(magnitude, digits);
        text = written(normalized(near), negative, sep);
        const std::optional<T> back = stored<T>(text, sep);
        if (back == value) return text;
        const bool above = !back || std::fabs(*back) > magnitude;
        const std::string other = written(normalized(step(near, !above, digits)), negative, sep);
        if (stored<T>(other, sep) == value) return other;
    }
    return text;
}

}  // namespace

std::string shortestText(float value, std::string_view sep) { return shortest(value, sep); }
std::string shortestText(double value, std::string_view sep) { return shortest(value, sep); }

}  // namespace numeric
