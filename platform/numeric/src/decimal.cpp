#include "numeric/decimal.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "numeric/fault.h"

namespace numeric {

namespace {

// Significant digits of |value| in scientific form, correctly rounded to
// `count` digits (ties to even on the exact binary value).
struct Digits {
    std::string digits;  // exactly `count` characters
    int exp10 = 0;       // value ≈ d.ddd × 10^exp10
};

Digits scientificDigits(double magnitude, int count) {
    // The longest exact expansion of a double has 767 significant digits.
    char buf[1100];
    auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, count - 1);
    Digits out;
    out.digits.reserve(count);
    const char* p = buf;
    out.digits += *p++;
    if (p < res.ptr && *p == '.') ++p;
    while (p < res.ptr && *p != 'e') out.digits += *p++;
    ++p;  // 'e'
    if (p < res.ptr && *p == '+') ++p;
    std::from_chars(p, res.ptr, out.exp10);
    return out;
}

// Adds one unit in the last place of a decimal digit string; true if it carried out.
bool incrementDigits(std::string& digits) {
    for (size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return false;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
    return true;
}

// `count` significant digits, halves away from zero on the exact value.
Digits roundHalfAway(double magnitude, int count) {
    Digits d = scientificDigits(magnitude, count + 3);
    const std::string_view tail(d.digits.data() + count, 3);
    bool up;
    if (tail == "500") {
        // Possibly an exact half; only the full expansion can tell.
        up = scientificDigits(magnitude, 800).digits[static_cast<size_t>(count)] >= '5';
    } else {
        up = tail > std::string_view("500");
    }
    d.digits.resize(static_cast<size_t>(count));
    if (up && incrementDigits(d.digits)) {
        d.digits.pop_back();
        ++d.exp10;
    }
    return d;
}

std::string nonFinite(double value) {
    if (std::isnan(value)) return "NAN";
    return value < 0 ? "-INF" : "INF";
}

}  // namespace

double roundTo5(FloatEnv& env, float r) {
    env.sync();
    static const double q = static_cast<double>(1.0L / 100000.0L);
    const Extended x = static_cast<Extended>(static_cast<double>(r)) / q;
    // Round to nearest, ties to even, whatever mode the process runs in.
    Extended n = std::floor(x);
    const Extended frac = x - n;
    if (frac > 0.5L || (frac == 0.5L && std::fmod(n, 2.0L) != 0)) n += 1;
    if (!(n >= -9223372036854775808.0L && n <= 9223372036854775807.0L)) throw Fault::invalidOperation();
    const auto integer = static_cast<long long>(n);
    return static_cast<double>(static_cast<Extended>(integer) * q);
}

std::string formatGeneral(double value, std::string_view sep) {
    if (!std::isfinite(value)) return nonFinite(value);
    if (value == 0) return "0";
    Digits d = roundHalfAway(std::fabs(value), 15);
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    const int k = static_cast<int>(d.digits.size());
    const int e = d.exp10 + 1;  // value = 0.d1d2… × 10^e

    std::string out;
    if (value < 0) out += '-';
    if (e >= -3 && e <= 15) {
        if (e <= 0) {
            out += '0';
            out += sep;
            out.append(static_cast<size_t>(-e), '0');
            out += d.digits;
        } else {
            out.append(d.digits, 0, std::min(k, e));
            if (k < e) out.append(static_cast<size_t>(e - k), '0');
            if (k > e) {
                out += sep;
                out.append(d.digits, static_cast<size_t>(e));
            }
        }
    } else {
        out += d.digits[0];
        if (k > 1) {
            out += sep;
            out.append(d.digits, 1);
        }
        out += 'E';
        if (d.exp10 < 0) out += '-';
        out += std::to_string(std::abs(d.exp10));
    }
    return out;
}

std::string resultText(FloatEnv& env, float value, char unitLetter, std::string_view sep) {
    std::string text = formatGeneral(roundTo5(env, value), sep);
    text += unitLetter;
    return text;
}

std::string formatPattern02(double value, std::string_view sep) {
    if (!std::isfinite(value) || std::fabs(value) >= 1e18) return formatGeneral(value, sep);
    if (value == 0) return "0";
    const Digits d = roundHalfAway(std::fabs(value), 18);

    // Hundredths as an integer string: digit i stands for 10^(exp10 - i).
    const int hundredths = d.exp10 + 2;  // index of the 10^-2 digit
    std::string scaled;
    for (int i = 0; i <= hundredths; ++i) scaled += i < 18 ? d.digits[static_cast<size_t>(i)] : '0';
    const int next = hundredths + 1;
    if (next >= 0 && next < 18 && d.digits[static_cast<size_t>(next)] >= '5') {
        if (scaled.empty()) scaled.push_back('0');  // not = "0": GCC 12 warns wrongly (-Wrestrict)
        incrementDigits(scaled);
    }
    const size_t firstNonZero = scaled.find_first_not_of('0');
    if (firstNonZero == std::string::npos) return "0";
    scaled.erase(0, firstNonZero);
    if (scaled.size() < 3) scaled.insert(0, 3 - scaled.size(), '0');

    std::string out;
    if (value < 0) out += '-';
    out.append(scaled, 0, scaled.size() - 2);
    std::string fraction = scaled.substr(scaled.size() - 2);
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    if (!fraction.empty()) {
        out += sep;
        out += fraction;
    }
    return out;
}

}  // namespace numeric
