#include "Hints.h"

#include "Phrases.h"
#include "practice/Grade.h"
#include "solve/Worked.h"
#include "text/phrases.h"
#include "text/worked.h"

namespace ohm::practice {

namespace {

std::string say(const char* phrase, std::initializer_list<std::string_view> args = {}) {
    return text::say(phrases::kContext, phrase, args);
}

const text::Math kPhi = text::symbol("φ1 − φ2", "\\varphi_1 - \\varphi_2");
const text::Math kCurrent = text::symbol("I", "I");

// "-2,5B" -> "-2,5 В": the form's text of a result, with the unit written out.
std::string value(const std::string& shown, const std::string& unit) {
    // Takes off exactly one byte, so the shown text must end in a one-byte unit letter.
    return shown.substr(0, shown.size() - 1) + " " + unit;
}

}  // namespace

std::vector<std::string> hints(const Problem& p, const Outcome& right, const Notation& notation) {
    std::vector<std::string> out{
        say(phrases::kHintEquations, {equationText(p, Equation::Upper), equationText(p, Equation::Lower)})};
    const auto steps = [&](const text::Math& lhs, const Fraction& f, const std::string& result) {
        out.push_back(say(phrases::kHintLetters, {lhs.plain + " = " + text::formula(f, letters()).plain}));
        out.push_back(text::say(
            text::practice::kContext, text::practice::kHintNumbers,
            {lhs.plain + " = " + text::formula(f, numbers(right.values, notation.separator)).plain}));
        out.push_back(
            text::say(text::practice::kContext, text::practice::kHintValue, {lhs.plain + " = " + result}));
    };
    steps(kPhi, p.formulas.phi, value(right.phiText, notation.base(Quantity::Voltage)));
    steps(kCurrent, p.formulas.current, value(right.currentText, notation.ampere));
    return out;
}

}  // namespace ohm::practice
