/*
 * Turns the text of a typed answer into a number and judges it against the right value.
 * markAnswer() calls readAnswer(), which strips a trailing unit, converts the rest with
 * toExtended() and scales it by the unit's factor. The same digits also yield the precision typed,
 * which later tells a correctly rounded but too coarse answer from a plainly wrong one. No state
 * is kept between calls, and a failed conversion becomes a kind of answer, not an exception.
 */
#include "numeric/answer.h"

#include <cmath>
#include <optional>
#include <string>

#include "numeric/conversion.h"
#include "numeric/fault.h"
#include "numeric/shortest.h"

namespace numeric {

namespace {

std::optional<Extended> converted(std::string_view text, std::string_view sep) {
    try {
        return toExtended(text, sep);
    } catch (const Fault&) {
        return std::nullopt;
    }
}

// Searching resumes behind the inserted text, so a replacement that contains `what` is not
// replaced again. `what` must not be empty, as it would match at every position.
void replaceAll(std::string& s, std::string_view what, std::string_view with) {
    for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + with.size()))
        s.replace(at, what.size(), with);
}

// The unit a text ends in, the longest of those given ("мкВ" before "В").
const AnswerUnit* unitAtEnd(std::string_view t, std::span<const AnswerUnit> units) {
    const AnswerUnit* found = nullptr;
    for (const AnswerUnit& u : units)
        if (!u.text.empty() && t.ends_with(u.text) && (!found || u.text.size() > found->text.size()))
            found = &u;
    return found;
}

// Multiplies up and divides once for a negative n, so 10^-4 is rounded only once.
Extended powerOfTen(int n) {
    Extended p = 1;
    for (int i = 0; i < (n < 0 ? -n : n); ++i) p *= 10;
    return n < 0 ? 1 / p : p;
}

// Significant digits and the worth of the last one: "0,0210" -> 3, 0.0001.
void precision(std::string_view number, Answer& a) {
    int exponent = 0;
    const size_t e = number.find_first_of("eE");
    if (e != std::string_view::npos) {
        const std::string_view x = number.substr(e + 1);
        int sign = 1, value = 0;
        for (char c : x) {
            if (c == '-') sign = -1;
            // Stops growing at six digits (at most 999999), which keeps the int from overflowing
            // and bounds the loop in powerOfTen().
            if (c >= '0' && c <= '9' && value < 100000) value = value * 10 + (c - '0');
        }
        exponent = sign * value;
        number = number.substr(0, e);
    }
    int digits = 0, fraction = 0;
    bool point = false, leading = true;
    for (char c : number) {
        if (c == '.' || c == ',') point = true;
        if (c < '0' || c > '9') continue;
        if (point) ++fraction;
        // Leading zeros are not significant but still count as decimals: "0,0210" has fraction 4
        // and digits 3. A typed zero ends with digits 0.
        if (leading && c == '0') continue;
        leading = false;
        ++digits;
    }
    a.digits = digits;
    // "1,5E3" gives 10^(3 - 1) = 100, the worth of its 5.
    a.place = powerOfTen(exponent - fraction);
}

}  // namespace

Answer readAnswer(std::string_view typed, std::string_view sep, std::span<const AnswerUnit> units) {
    Answer a;
    std::string t(typed);
    if (t.find_first_not_of(' ') == std::string::npos) return a;
    // Set early, so that each early return below reports it.
    a.kind = Answer::Kind::NotANumber;
    replaceAll(t, "\u2212", "-");
    t.erase(t.find_last_not_of(' ') + 1);
    Extended factor = 1;
    if (const AnswerUnit* u = unitAtEnd(t, units)) {
        a.unit = u->text;
        factor = u->factor;
        t.erase(t.size() - u->text.size());
        t.erase(t.find_last_not_of(' ') + 1);
        if (t.empty()) return a;
    }
    // toExtended() reads a lone separator as zero; here it is no number.
    if (t.find_first_of("0123456789") == std::string::npos) return a;
    // An exponent must have its digits: "1e" and "1E+" are no number here.
    const char end = t.back(), before = t.size() > 1 ? t[t.size() - 2] : ' ';  // (blanks trimmed above)
    if (end == 'e' || end == 'E' || ((end == '+' || end == '-') && (before == 'e' || before == 'E'))) return a;
    std::optional<Extended> v = converted(t, sep);
    if (!v) {
        std::string swapped = t;
        // With "," as separator, "1.5" is retried as "1,5"; "1.234,5" becomes "1,234,5" and still
        // fails.
        replaceAll(swapped, sep == "," ? "." : ",", sep);
        if (swapped != t && (v = converted(swapped, sep))) a.otherSeparator = true;
    }
    if (!v) return a;
    precision(t, a);
    // A factor of 0 marks a unit that is recognised but wrong; the value stays unscaled.
    if (factor == 0) {
        a.kind = Answer::Kind::WrongUnit;
        a.value = *v;
        return a;
    }
    a.kind = Answer::Kind::Number;
    a.value = *v * factor;
    // Keeps the last digit's worth in the value's own scale, as markAnswer() compares it with a
    // difference.
    a.place *= factor;
    return a;
}

// The floor takes over where the relative bound is smaller, above all for a value of 0. The margin
// admits an answer exactly on the edge, such as 100.5 for 100.
bool withinHalfPercent(Extended answer, Extended value, Extended floor) {
    const Extended bound = std::fmax(std::fabs(value) * (0.005L + 1e-12L), floor);
    return std::fabs(answer - value) <= bound;
}

Marked markAnswer(std::string_view typed, Extended right, std::string_view sep, Extended floor,
                  std::span<const AnswerUnit> units) {
    Marked m;
    m.typed = typed;
    const Answer a = readAnswer(typed, sep, units);
    m.otherSeparator = a.otherSeparator;
    m.unit = a.unit;
    m.digits = a.digits;
    if (a.kind != Answer::Kind::Number) {
        m.mark = a.kind == Answer::Kind::Empty       ? Mark::Empty
                 : a.kind == Answer::Kind::WrongUnit ? Mark::WrongUnit
                                                     : Mark::NotANumber;
        m.value = a.value;
        return m;
    }
    m.value = a.value;
    const Extended diff = std::fabs(a.value - right);
    // The right value rounded to the digits typed: within half a unit of the
    // last one (the tiny margin keeps a decimal half, 0,05 above 34,35, that
    // binary cannot hold exactly).
    m.rounded = a.digits > 0 && diff <= a.place * (0.5L + 1e-12L);
    if (withinHalfPercent(a.value, right, floor)) {
        m.mark = Mark::Right;
        return m;
    }
    // For 1.26, a typed "1,3" is off by 0.04: within 0.05, so rounded, yet about 3.2 percent away,
    // so wrong with too few digits.
    m.mark = Mark::Wrong;
    // Nothing can be relative to zero, so `off` then holds the plain difference.
    m.offAbsolute = right == 0;
    m.off = double(m.offAbsolute ? diff : diff / std::fabs(right));
    m.tooFar = !std::isfinite(m.off);
    // Rounded and still wrong: only with two digits or fewer, as three
    // always meet the rule.
    m.tooFewDigits = !m.tooFar && m.rounded;
    return m;
}

// Rounds before shortestText(), which would otherwise write every digit needed: 0.0567 gives 5.7,
// 0.1234 gives 12.
std::string percent(double off, std::string_view sep) {
    const double p = off * 100;
    return shortestText(p >= 10 ? std::round(p) : std::round(p * 10) / 10, sep);
}

}  // namespace numeric
