/*
 * Turns the mark given to one answer into the line a student reads, worded from the practice
 * phrases. An empty answer and one that is not a number return their phrase at once; right, wrong
 * and wrong-unit answers first build a line and then share the step that may append a remark on
 * the separator.
 */
#include "text/verdict.h"

#include "numeric/shortest.h"
#include "text/phrases.h"

namespace text {

namespace {
std::string say(const char* phrase, std::initializer_list<std::string_view> args) {
    return text::say(practice::kContext, phrase, args);
}
}  // namespace

std::string verdict(const numeric::Marked& m, std::string_view what, std::string_view sep,
                    std::string_view wrong, std::string_view unit) {
    using numeric::Mark;
    std::string line;
    switch (m.mark) {
        case Mark::Empty:
            return say(practice::kEmpty, {what});
        case Mark::NotANumber:
            return say(practice::kNotANumber, {what, m.typed});
        case Mark::WrongUnit:
            line = say(practice::kWrongUnit, {what, m.typed, m.unit, unit});
            break;
        case Mark::Right:
            line = say(practice::kRight, {what});
            break;
        case Mark::Wrong:
            // The first match wins: the caller's line hides the findings in the mark, and the
            // percentage is left for a miss with no flag set.
            if (!wrong.empty())
                line = wrong;
            else if (m.tooFewDigits)
                line = say(m.digits == 1 ? practice::kTooFewDigitsOne : practice::kTooFewDigitsTwo,
                           {what, m.typed, sep});
            else if (m.tooFar)
                line = say(practice::kTooFar, {what});
            else if (m.offAbsolute)
                line = say(practice::kOffBy, {what, numeric::shortestText(m.off, sep), unit});
            else
                line = say(practice::kOff, {what, numeric::percent(m.off, sep)});
            break;
    }
    // The mark does not say which separator was typed, so it is derived: "." when sep is ",", and
    // "," for any other sep.
    if (m.otherSeparator)
        line += "\n" + say(practice::kOtherSeparator, {m.typed, sep == "," ? "." : ",", sep});
    return line;
}

std::string wrongNamed(std::string_view what, std::string_view mistake) {
    return say(practice::kWrongNamed, {what, mistake});
}

}  // namespace text
