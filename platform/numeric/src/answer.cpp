/*
 * Reads a typed answer as a number and marks it against the right value. markAnswer() drives it:
 * readAnswer() sorts the text into empty, not a number or a number, and only a number goes on to
 * withinHalfPercent(). A conversion fault becomes an empty optional in converted(), so bad input
 * ends as a mark, not as an exception. A wrong answer also carries its distance from the right
 * value, as a fraction that percent() can turn into text.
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

void replaceAll(std::string& s, std::string_view what, std::string_view with) {
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text cannot loop forever.
    for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + with.size()))
        s.replace(at, what.size(), with);
}

}  // namespace

Answer readAnswer(std::string_view typed, std::string_view sep) {
    Answer a;
    std::string t(typed);
    if (t.find_first_not_of(' ') == std::string::npos) return a;
    a.kind = Answer::Kind::NotANumber;
    replaceAll(t, "\u2212", "-");
    // toExtended() takes a lone separator as zero, so "," would count as 0 without this test.
    if (t.find_first_of("0123456789") == std::string::npos) return a;
    // An exponent must have its digits: "1e" and "1E+" are no number here.
    const size_t last = t.find_last_not_of(' ');
    const char end = t[last], before = last > 0 ? t[last - 1] : ' ';
    if (end == 'e' || end == 'E' || ((end == '+' || end == '-') && (before == 'e' || before == 'E'))) return a;
    std::optional<Extended> v = converted(t, sep);
    if (!v) {
        // With "," as separator, "1.5" fails as typed, becomes "1,5" and reads as 1.5 with
        // otherSeparator set; "1.234,5" becomes "1,234,5" and still fails.
        std::string swapped = t;
        replaceAll(swapped, sep == "," ? "." : ",", sep);
        if (swapped != t && (v = converted(swapped, sep))) a.otherSeparator = true;
    }
    if (!v) return a;
    a.kind = Answer::Kind::Number;
    a.value = *v;
    return a;
}

bool withinHalfPercent(Extended answer, Extended value, Extended floor) {
    // The tiny extra keeps an answer exactly on the limit from failing by a rounding error: for
    // 200 the bound is just above 1, so 201 passes. For a value of 0 the floor alone sets the
    // bound.
    const Extended bound = std::fmax(std::fabs(value) * (0.005L + 1e-12L), floor);
    return std::fabs(answer - value) <= bound;
}

Marked markAnswer(std::string_view typed, Extended right, std::string_view sep, Extended floor) {
    Marked m;
    m.typed = typed;
    const Answer a = readAnswer(typed, sep);
    m.otherSeparator = a.otherSeparator;
    if (a.kind != Answer::Kind::Number) {
        m.mark = a.kind == Answer::Kind::Empty ? Mark::Empty : Mark::NotANumber;
        return m;
    }
    m.value = a.value;
    if (withinHalfPercent(a.value, right, floor)) {
        m.mark = Mark::Right;
        return m;
    }
    m.mark = Mark::Wrong;
    const Extended diff = std::fabs(a.value - right);
    // Zero allows no relative error, so the plain difference is kept instead. Otherwise 210 for
    // 200 gives 0.05.
    m.offAbsolute = right == 0;
    m.off = double(m.offAbsolute ? diff : diff / std::fabs(right));
    m.tooFar = !std::isfinite(m.off);
    return m;
}

std::string percent(double off, std::string_view sep) {
    const double p = off * 100;
    // Whole percents from 10 up, one decimal below: 0.1234 gives 12, 0.0567 gives 5.7 with "." as
    // separator.
    return shortestText(p >= 10 ? std::round(p) : std::round(p * 10) / 10, sep);
}

}  // namespace numeric
