#pragma once
// The verdict of «Проверь себя» on one answer, in the student's words, as
// both programs say it (text/phrases.h, context "practice"):
//
//   verdict(markAnswer("-2,5", -2.5, ",", 0), "I", ",")
//     -> "I: верно."
//   verdict(markAnswer("-3", -2.5, ",", 0), "I", ",")
//     -> "I: неверно, отличается от верного ответа на 20 %."
//   verdict(markAnswer("-2.5", -2.5, ",", 0), "I", ",")
//     -> "I: верно.\nВ ответе «-2.5» стоит «.» вместо «,»: …"
//
// A wrong answer is said by how far it is off (in per cent; in its unit
// where the right value is 0), unless the program has a line of its own for
// it (a mistake named, wrongNamed(), or another of its findings) or it is
// the right value rounded to too few digits:
//   verdict(markAnswer("34", 34.4, ",", 0), "I", ",")
//     -> "I: неверно: «34» похоже на верный ответ, округлённый до двух значащих цифр, …"
// An answer in a unit of another quantity is named as such:
//   verdict(markAnswer("2,1 В", 2.1, ",", 0, {{"А", 1}, {"В", 0}}), "I", ",", {}, "А")
//     -> "I: в ответе «2,1 В» не та единица: «В» вместо «А»."

#include <string>
#include <string_view>

#include "numeric/answer.h"

namespace text {

// wrong: the program's own line for a wrong answer, or empty; unit: the
// answer's own unit (for a miss where the right value is 0, and for a unit
// of another quantity).
std::string verdict(const numeric::Marked& mark, std::string_view what, std::string_view separator,
                    std::string_view wrong = {}, std::string_view unit = {});

// "I: неверно. Похоже, …": a wrong answer with the mistake it matches.
std::string wrongNamed(std::string_view what, std::string_view mistake);

}  // namespace text
