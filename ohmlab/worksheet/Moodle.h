#pragma once
// A worksheet's problems as questions for a Moodle quiz: Moodle's XML
// question format, UTF-8, one category named after the sheet and in it one
// "Embedded answers" (Cloze) question per problem, named and identified by
// its code, so that a quiz drawing a random question from the category
// gives each student a problem of their own.
//
//   ohmlab --moodle --forms 17-20 --problems 1 --variants 40 --output quiz.xml
//
// A question shows the circuit (a PNG of the form's drawing, in the file
// itself), the givens and what to find, then three parts graded as our
// practice grades them (practice/Grade.h):
//   φ1 − φ2 = {1:NUMERICAL:=-2.5:0.0125#…~%0%2.5:0.0125#φ1 − φ2: неверно. Похоже, …~%0%*#…} В
//   I = {1:NUMERICAL:…} А
//   … совпадает с истинным: {1:MULTICHOICE:=да#Направление: верно.~%0%нет#…}
// A number's parts: the right value first, its tolerance absolute and equal
// to our rule (0,5 % of |value|, at least 0,000005); then, at 0 %, each
// mistake our grader names for that answer, at the value its re-solve gives
// and with its sentence; then anything else, with what to do. Moodle takes
// the first alternative whose interval holds the answer, so a mistake whose
// interval meets the right one's, or an earlier mistake's (one left out
// included: the grader would name that one), is left out. After the
// attempt: the worked solution with the student's numbers and the hints'
// steps, formulas in TeX between \( and \) for Moodle's MathJax filter.
//
// Texts inside a part's braces are written so that nothing in them can end
// an answer or a part: Moodle's importer reads each alternative's answer up
// to a ~ # or } that no backslash, & or &amp; precedes, its feedback up to a
// ~ or } that no backslash precedes, then decodes HTML entities once (and,
// of the backslash escapes, only \} and \#). So every character that is
// markup to the Cloze syntax or to HTML (~ # } { \ / " = % * & < > ') is
// written "&amp;#N;": the importer leaves "&#N;", which the page shows as
// the character. Elsewhere texts are HTML-escaped, and a "{" that could
// open a part is kept from it.
//
// The format followed is that of Moodle 3.5 to 4.x's importer (the category
// path "$course$/top/…", idnumber since 3.6).

#include <QByteArray>
#include <QString>
#include <string>
#include <vector>

#include "worksheet/Sheets.h"

namespace ohm::worksheet {

// One alternative of a subquestion (a "part" of the question: its box).
struct Alternative {
    int percent = 0;     // 100: right; 0: wrong
    std::string answer;  // a number as Moodle reads it ("-2.5", "1.5E-7"), "*" for anything else; or a choice
    std::string tolerance;  // a number's, absolute; empty for "*" and a choice
    std::string feedback;   // plain text
};

struct Subquestion {
    enum class Kind { Numerical, MultiChoice } kind = Kind::Numerical;
    std::string before, after;  // plain text around the box
    std::vector<Alternative> alternatives;
};

struct Picture {
    std::string file;  // "circuit17.png"
    QByteArray png;
    int width = 0, height = 0;  // pixels, as the page shows it
    std::string alt;            // what a screen reader says
};

struct Question {
    std::string name, idnumber;  // plain text
    Picture picture;
    std::string statement;  // HTML: the givens and what to find
    std::vector<Subquestion> parts;
    std::string rule;      // plain text
    std::string feedback;  // HTML: the worked solution and the hints
};

struct Quiz {
    std::string category;  // plain text
    std::vector<Question> questions;
};

// In the interface's language.
Quiz quizOf(const Sheets& sheets);
// The file's bytes: the same quiz gives the same bytes.
QByteArray xmlOf(const Quiz& quiz);

// The separator of the numbers the questions' texts show: the language's.
std::string moodleSeparator();

// Written whole or not at all (an old file stays as it was).
bool writeMoodle(const Sheets& sheets, const QString& file, QString* error);

}  // namespace ohm::worksheet
