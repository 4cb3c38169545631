/*
 * Turns solved worksheet problems into a Moodle question file in two stages. quizOf() gathers
 * plain data from the sheets: pictures, accepted answers with tolerances, and feedback. xmlOf()
 * then serialises that data without looking at the sheets again. Most texts stay unescaped in the
 * first stage, because the escaping depends on where a text lands: inside a part's braces, beside
 * them, in HTML with TeX, or in XML. writeMoodle() chains both stages and hands the bytes to the
 * file saver.
 */
#include "Moodle.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

#include "Phrases.h"
#include "forms/Artwork.h"
#include "numeric/shortest.h"
#include "practice/Grade.h"
#include "practice/Hints.h"
#include "solve/Circuits.h"
#include "text/phrases.h"
#include "text/worked.h"
#include "ui/drawing.h"
#include "ui/language.h"
#include "ui/save_file.h"

namespace ohm::worksheet {

namespace {

std::string say(const char* phrase, std::initializer_list<std::string_view> args = {}) {
    return text::say(phrases::kContext, phrase, args);
}

// About as wide as the circuit on a printed sheet, read on a screen.
constexpr int kPictureWidth = 480;

Picture pictureOf(int form) {
    Picture p;
    const QString name = QStringLiteral("circuit%1").arg(form);
    const ui::Drawing drawing(artResource(name));
    const QRectF box = drawing.viewBox();
    p.file = name.toStdString() + ".png";
    p.width = kPictureWidth;
    // The height follows the view box's proportions: a box of 300 by 200 gives a picture of 480 by
    // 320.
    p.height = int(std::lround(kPictureWidth * box.height() / box.width()));
    QImage image(p.width, p.height, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The painter lives in a block of its own, so that it has ended before the image is
        // converted and saved below.
        QPainter painter(&image);
        drawing.render(painter, QRectF(0, 0, p.width, p.height));
    }
    // Black on white: grey levels say it all, in a quarter of the bytes.
    QBuffer buffer(&p.png);
    buffer.open(QIODevice::WriteOnly);
    image.convertToFormat(QImage::Format_Grayscale8).save(&buffer, "PNG");
    // Matched by the art's name; a form without an entry keeps an empty alt text.
    for (const text::PictureWords& words : phrases::kPictures)
        if (name == QLatin1String(words.art)) p.alt = text::tr(phrases::kContext, words.description);
    return p;
}

// Our rule for a number (practice::within) as Moodle's absolute tolerance.
double toleranceOf(float value) { return std::max(0.005 * std::fabs(double(value)), 0.000005); }

// A closed interval: two that merely touch already meet.
struct Interval {
    double low, high;
    bool meets(const Interval& o) const { return low <= o.high && o.low <= high; }
};
// For 2.5 the tolerance is 0.0125, so the interval runs from 2.4875 to 2.5125. For 0 the lower
// bound of the tolerance applies and it is ±0.000005.
Interval intervalOf(float value) {
    const double t = toleranceOf(value);
    return {double(value) - t, double(value) + t};
}

// A phrase with "%1" where the box stands, as the texts before and after it.
void around(Subquestion& part, const char* phrase) {
    const std::string s = text::tr(phrases::kContext, phrase);
    const size_t at = s.find("%1");
    // Without a "%1", substr(0, npos) takes the whole phrase: the box then follows it, with
    // nothing after.
    part.before = s.substr(0, at);
    part.after = at == std::string::npos ? "" : s.substr(at + 2);
}

// The alternatives' order carries meaning: right value, named mistakes, catch-all. With 2.5 right
// and mistakes at 2.51 and 2.53, 2.51 (2.49745 to 2.52255) meets the right interval and is
// dropped. 2.53 (2.51735 to 2.54265) clears the right one but meets that of 2.51, so it is dropped
// too.
Subquestion numberPart(const char* phrase, const char* what, float right,
                       const std::vector<practice::Named>& named) {
    Subquestion part;
    around(part, phrase);
    const auto number = [](float v) { return numeric::shortestText(v, "."); };
    // The double's shortest text; to_chars writes it with a point in any locale.
    const auto tolerance = [](float v) {
        // A double's shortest text has at most 24 characters, so to_chars cannot run out of room
        // here.
        char digits[32];
        return std::string(digits, std::to_chars(digits, digits + sizeof digits, toleranceOf(v)).ptr);
    };
    part.alternatives.push_back({100, number(right), tolerance(right), text::say(text::practice::kContext, text::practice::kRight, {what})});
    // Every mistake tried counts, kept or not: an answer in a left-out one's
    // interval would be named that one by the grader.
    std::vector<Interval> taken{intervalOf(right)};
    for (const practice::Named& n : named) {
        const Interval i = intervalOf(n.value);
        // Tested before the interval joins the list, where it would meet itself.
        const bool meets =
            std::any_of(taken.begin(), taken.end(), [&](const Interval& t) { return t.meets(i); });
        taken.push_back(i);
        if (!meets) part.alternatives.push_back({0, number(n.value), tolerance(n.value), n.line});
    }
    // Has to stay last, since "*" matches whatever is entered. Its empty tolerance makes cloze()
    // leave out the colon.
    part.alternatives.push_back({0, "*", "", say(phrases::kMoodleOff, {what})});
    return part;
}

// Both choices are listed as yes, then no; the percentages and the feedback swap with the sign of
// the current. A current of exactly zero counts as "no", the same test the printed key uses for
// its verdict.
Subquestion directionPart(const Outcome& o) {
    Subquestion part;
    part.kind = Subquestion::Kind::MultiChoice;
    around(part, phrases::kMoodleDirection);
    // The arrow shows the true direction when I > 0 (practice::check()).
    const bool with = o.current > 0;
    const std::string right = say(phrases::kPracticeDirectionRight),
                      wrong = say(phrases::kPracticeDirectionWrong);
    part.alternatives.push_back({with ? 100 : 0, say(phrases::kPracticeYes), "", with ? right : wrong});
    part.alternatives.push_back({with ? 0 : 100, say(phrases::kPracticeNo), "", with ? wrong : right});
    return part;
}

// The worked solution is HTML already and goes in as it is, while each hint is escaped here. The
// notation has to be the statement's, so that the numbers in the hints read the same as the
// givens.
std::string feedbackOf(const Item& item, const Notation& notation) {
    std::string out = item.worked.html();
    out += "<p><strong>" + text::htmlEscaped(say(phrases::kMoodleHints)) + "</strong></p>\n<ol>\n";
    for (const std::string& step : practice::hints(problem(item.code.form), item.outcome, notation))
        out += "<li>" + text::htmlEscaped(step) + "</li>\n";
    return out + "</ol>\n";
}

// --- the file ---------------------------------------------------------------
// Element text and attributes: text::htmlEscaped(), whose entities XML has too.

// A CDATA section holding any text: "]]>" split across two sections.
std::string cdata(std::string_view s) {
    std::string out = "<![CDATA[";
    for (size_t at = 0;;) {
        const size_t end = s.find("]]>", at);
        if (end == std::string_view::npos) {
            out += s.substr(at);
            break;
        }
        // Takes the two brackets but not the ">". For "a]]>b", end is 1: the first section gets
        // "a]]" and the next one starts at 3 with ">b".
        out += s.substr(at, end + 2 - at);
        out += "]]><![CDATA[";
        at = end + 2;
    }
    return out + "]]>";
}

// Plain text inside a part's braces (see Moodle.h).
std::string clozeText(std::string_view s) {
    // All of these are ASCII, and no byte of a multi-byte UTF-8 character is, so going byte by
    // byte leaves "φ" whole. "%" becomes "&amp;#37;".
    static constexpr std::string_view kMarkup = "~#}{\\/\"=%*&<>'";
    std::string out;
    out.reserve(s.size());
    for (const char c : s) {
        if (kMarkup.find(c) == std::string_view::npos)
            out += c;
        else
            out += "&amp;#" + std::to_string(int(static_cast<unsigned char>(c))) + ";";
    }
    return out;
}

// Plain text outside the parts: as HTML, without a brace that could open one.
std::string pageText(std::string_view s) {
    std::string out;
    // HTML escaping runs first; done after the braces, it would escape the "&" of their entities
    // as well.
    for (const char c : text::htmlEscaped(s)) {
        if (c == '{')
            out += "&#123;";
        else if (c == '}')
            out += "&#125;";
        else
            out += c;
    }
    return out;
}

// HTML with TeX, whose braces it needs: a "{" followed by digits and ":"
// would open a part, so that ":" is written as an entity (MathJax reads the
// page's text, where it is a colon again).
std::string withoutParts(std::string_view html) {
    std::string out;
    for (size_t i = 0; i < html.size(); ++i) {
        out += html[i];
        if (html[i] != '{') continue;
        size_t j = i + 1;
        while (j < html.size() && html[j] >= '0' && html[j] <= '9') ++j;
        // "{12:x" becomes "{12&#58;x", and "{:" is caught too, with no digits between. When no
        // colon follows, i stays on the brace and the outer loop copies the digits as usual.
        // Setting i to j skips the colon just replaced.
        if (j < html.size() && html[j] == ':') {
            out += html.substr(i + 1, j - i - 1);
            out += "&#58;";
            i = j;
        }
    }
    return out;
}

std::string cloze(const Subquestion& part) {
    std::string out = part.kind == Subquestion::Kind::Numerical ? "{1:NUMERICAL:" : "{1:MULTICHOICE:";
    bool first = true;
    for (const Alternative& a : part.alternatives) {
        if (!first) out += '~';
        first = false;
        // Exactly 100 is written "="; another percentage is spelled out, 0 as "%0%".
        out += a.percent == 100 ? "=" : "%" + std::to_string(a.percent) + "%";
        // Numeric answers go in raw, because the colon before the tolerance and the "*" must keep
        // their meaning as syntax. Choices and feedback are text and get escaped.
        if (part.kind == Subquestion::Kind::Numerical)
            out += a.answer + (a.tolerance.empty() ? "" : ":" + a.tolerance);
        else
            out += clozeText(a.answer);
        out += "#" + clozeText(a.feedback);
    }
    return out + "}";
}

// The picture is referred to by the name that xmlOf() gives the embedded file, so both must come
// from the same field. cloze() output goes in unescaped, since its braces have to be read as a
// part.
std::string questionText(const Question& q) {
    const Picture& p = q.picture;
    std::string out = "<p><img src=\"@@PLUGINFILE@@/" + pageText(p.file) + "\" alt=\"" + pageText(p.alt) +
                      "\" width=\"" + std::to_string(p.width) + "\" height=\"" + std::to_string(p.height) +
                      "\"></p>\n";
    out += withoutParts(q.statement);
    for (const Subquestion& part : q.parts)
        out += "<p>" + pageText(part.before) + cloze(part) + pageText(part.after) + "</p>\n";
    return out + "<p><small>" + pageText(q.rule) + "</small></p>\n";
}

// A category path's parts are separated by "/"; one in a name is doubled.
std::string categoryPath(std::string_view name) {
    // The prefix's own slashes stay single, as they do separate levels: the name "a/b" gives
    // "$course$/top/a//b".
    std::string out = "$course$/top/";
    for (const char c : name) out += c == '/' ? std::string("//") : std::string(1, c);
    return out;
}

}  // namespace

// Concerns the shown texts alone: numberPart() writes answers and tolerances with a point in every
// language.
std::string moodleSeparator() { return ui::language() == ui::Language::English ? "." : ","; }

Quiz quizOf(const Sheets& sheets) {
    Quiz quiz;
    const Plan& plan = sheets.plan();
    quiz.category = say(phrases::kMoodleCategory, {formsText(plan.forms), std::to_string(plan.first)});
    // Built from the sheets' own separator, because the givens were typed with it when the sheets
    // were made.
    const Notation notation = interfaceNotation(sheets.separator());
    std::map<int, Picture> pictures;  // one drawing per form
    for (const Variant& v : sheets.variants()) {
        for (const Item& item : v.items) {
            Question q;
            const std::string code = item.code.text();
            q.name = say(phrases::kMoodleQuestion, {std::to_string(item.code.form), code});
            q.idnumber = code;
            // Drawing and PNG encoding happen at a form's first problem; later problems on that
            // form copy the stored picture.
            auto [at, fresh] = pictures.try_emplace(item.code.form);
            if (fresh) at->second = pictureOf(item.code.form);
            q.picture = at->second;
            q.statement = statement(item).html();
            const Problem& p = problem(item.code.form);
            const Outcome& o = item.outcome;
            q.parts.push_back(numberPart(phrases::kMoodlePhi, "φ1 − φ2", o.phi,
                                         practice::namedMistakes(p, item.rows, o, false, notation)));
            q.parts.push_back(numberPart(phrases::kMoodleCurrent, "I", o.current,
                                         practice::namedMistakes(p, item.rows, o, true, notation)));
            q.parts.push_back(directionPart(o));
            q.rule = say(phrases::kMoodleRule);
            q.feedback = feedbackOf(item, notation);
            quiz.questions.push_back(std::move(q));
        }
    }
    return quiz;
}

QByteArray xmlOf(const Quiz& quiz) {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n";
    // Comes before the questions, because Moodle files those that follow a category entry under
    // it.
    out += "  <question type=\"category\">\n    <category>\n      <text>" +
           text::htmlEscaped(categoryPath(quiz.category)) + "</text>\n    </category>\n  </question>\n";
    for (const Question& q : quiz.questions) {
        out += "  <question type=\"cloze\">\n    <name>\n      <text>" + text::htmlEscaped(q.name) +
               "</text>\n    </name>\n";
        // The text is finished HTML, so it is wrapped in CDATA and not escaped a second time.
        out += "    <questiontext format=\"html\">\n      <text>" + cdata(questionText(q)) + "</text>\n";
        // Sits inside the questiontext element, where Moodle looks for the files that
        // @@PLUGINFILE@@ links in that text refer to.
        out +=
            "      <file name=\"" + text::htmlEscaped(q.picture.file) + "\" path=\"/\" encoding=\"base64\">";
        out += q.picture.png.toBase64().toStdString();
        out += "</file>\n    </questiontext>\n";
        out += "    <generalfeedback format=\"html\">\n      <text>" + cdata(q.feedback) +
               "</text>\n    </generalfeedback>\n";
        out += "    <penalty>0.3333333</penalty>\n    <hidden>0</hidden>\n";
        out += "    <idnumber>" + text::htmlEscaped(q.idnumber) + "</idnumber>\n  </question>\n";
    }
    out += "</quiz>\n";
    return QByteArray::fromStdString(out);
}

// The whole document is built in memory before the saver is called.
bool writeMoodle(const Sheets& sheets, const QString& file, QString* error) {
    return ui::saveFile(file, xmlOf(quizOf(sheets)), error);
}

}  // namespace ohm::worksheet
