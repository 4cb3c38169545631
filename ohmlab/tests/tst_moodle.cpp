// The worksheets' problems as a Moodle quiz, read back as Moodle would read
// them: the file's XML (xmllint and Qt's stream reader), each question's
// Cloze parts with a reader of our own that follows the syntax Moodle
// documents and its importer's regular expressions (an answer ends at a ~ #
// or } that no backslash, & or &amp; precedes; a feedback at a ~ or } that
// no backslash precedes; entities decoded once by the importer and once by
// the page), then every part held against our own grader.
// Run once per language (--lang ru, --lang en).

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <charconv>
#include <cmath>

#include "Phrases.h"
#include "numeric/shortest.h"
#include "practice/Grade.h"
#include "solve/Circuits.h"
#include "ui/application.h"
#include "ui/phrases.h"
#include "ui/process.h"
#include "ui/test_language.h"
#include "worksheet/Moodle.h"

using namespace ohm;
using namespace ohm::worksheet;

namespace {

// Looks the phrase up through the translation context, so the expected words follow the language
// this run was started in.
std::string words(const char* phrase) { return text::tr(phrases::kContext, phrase); }

// &amp; &lt; &gt; &quot; &#39; &#N; &#xN; once, as PHP's html_entity_decode.
std::string decoded(std::string_view s) {
    // One pass, and what it writes is not read again: "&amp;lt;" becomes "&lt;" and stays so. That
    // is why the tests can tell one decoding from two. An entity this reader does not know, or a
    // code of 128 and above, is left as it was written.
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '&') {
            out += s[i];
            continue;
        }
        // The name runs to the next semicolon, however far off. In "& &amp;" the first name is "
        // &amp", which matches nothing; just the "&" is written and the scan goes on behind it, so
        // the real entity that follows is still decoded and the result is "& &".
        const size_t end = s.find(';', i);
        const std::string_view name = end == std::string_view::npos ? "" : s.substr(i + 1, end - i - 1);
        std::string c;
        if (name == "amp")
            c = "&";
        else if (name == "lt")
            c = "<";
        else if (name == "gt")
            c = ">";
        else if (name == "quot")
            c = "\"";
        else if (name.size() > 1 && name[0] == '#') {
            unsigned code = 0;
            const bool hex = name[1] == 'x' || name[1] == 'X';
            const std::string_view digits = name.substr(hex ? 2 : 1);
            if (std::from_chars(digits.data(), digits.data() + digits.size(), code, hex ? 16 : 10).ec ==
                    std::errc() &&
                code < 128)
                c = std::string(1, char(code));
        }
        // An empty c means that nothing was recognised. A decoded character, whichever it is,
        // makes a string of length one, so the two cases cannot be confused.
        if (c.empty()) {
            out += '&';
            continue;
        }
        out += c;
        // Jumps to the semicolon; the loop's own step then goes past it.
        i = end;
    }
    return out;
}
// What a page shows of HTML: tags left out, entities decoded.
std::string pageText(std::string_view html) {
    // Tags go before entities are decoded, and the order matters: "a<br>&lt;b&gt;" gives "a<b>".
    // Decoded first, the escaped "<b>" would be taken for a tag and lost. The flag is raised
    // before the copy and lowered after it, so neither bracket of a tag is copied.
    std::string out;
    bool tag = false;
    for (const char c : html) {
        if (c == '<') tag = true;
        if (!tag) out += c;
        if (c == '>') tag = false;
    }
    return decoded(out);
}
// What a page shows of a text inside a part: the importer decodes entities
// once and keeps the result as HTML.
std::string shown(std::string_view cloze) { return pageText(decoded(cloze)); }

struct Alt {
    // The percentage stays 0 for an alternative with no mark in front; "=" stands for 100, and
    // "%n%" gives the number itself.
    int percent = 0;
    std::string answer, feedback;  // as written
};
struct ClozePart {
    std::string type;
    std::vector<Alt> alternatives;
};

// The parts of a question text, each "{N:TYPE:alt~alt…}", alt being
// [= | %n%]answer[#feedback]; also the text around them.
std::vector<ClozePart> parts(std::string_view text, std::string* outside = nullptr) {
    // For "{1:NUMERICAL:=1:0.1#yes~*#no}" the digits are skipped, the type is what stands between
    // the first two colons, and two alternatives follow: 100 percent, answer "1:0.1", feedback
    // "yes"; then 0 percent, answer "*", feedback "no". The first colon inside an answer is
    // therefore not a delimiter of the part.
    std::vector<ClozePart> found;
    size_t i = 0;
    while (i < text.size()) {
        size_t j = i + 1;
        if (text[i] == '{') {
            while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
            const size_t colon =
                j < text.size() && text[j] == ':' ? text.find(':', j + 1) : std::string_view::npos;
            const std::string type =
                colon == std::string_view::npos ? "" : std::string(text.substr(j + 1, colon - j - 1));
            // A brace that does not lead to one of these types is plain text and falls through to
            // the copy into `outside`, one character at a time.
            if (type == "NUMERICAL" || type == "MULTICHOICE" || type == "SHORTANSWER") {
                ClozePart part{type, {}};
                size_t k = colon + 1;
                bool ended = false;
                // One turn for each alternative. The loop stops at an unescaped closing brace or
                // where the text runs out; in the latter case the part is still recorded with what
                // was read, so a brace swallowed by mistake shows up as wrong counts or texts in
                // the tests.
                while (k < text.size() && !ended) {
                    Alt a;
                    if (text[k] == '=') {
                        a.percent = 100;
                        ++k;
                    } else if (text[k] == '%') {
                        const size_t close = text.find('%', k + 1);
                        a.percent = std::stoi(std::string(text.substr(k + 1, close - k - 1)));
                        k = close + 1;
                    }
                    bool inFeedback = false;
                    // A backslash shields a delimiter anywhere. The "#" of "&#35;" or "&amp;#35;"
                    // is shielded in an answer, where it would otherwise start the feedback. The
                    // checks on `at` keep the look back from running before the start of the text.
                    const auto escaped = [&](size_t at) {
                        return (at > 0 && text[at - 1] == '\\') ||
                               (!inFeedback && text[at] == '#' &&
                                ((at > 0 && text[at - 1] == '&') ||
                                 (at >= 5 && text.substr(at - 5, 5) == "&amp;")));
                    };
                    for (; k < text.size(); ++k) {
                        const char c = text[k];
                        // Once in the feedback, a further "#" is an ordinary character.
                        // Backslashes are copied along with the rest, so a text escaped with one
                        // would come back changed; the comparisons in the tests would notice.
                        if ((c == '~' || c == '}' || (c == '#' && !inFeedback)) && !escaped(k)) {
                            if (c == '#') {
                                inFeedback = true;
                                continue;
                            }
                            // Steps over the delimiter, so that the next alternative, or the text
                            // after the part, starts at its own first character.
                            ++k;
                            ended = c == '}';
                            break;
                        }
                        (inFeedback ? a.feedback : a.answer) += c;
                    }
                    part.alternatives.push_back(a);
                }
                found.push_back(part);
                // Resumes behind the closing brace without copying anything, which keeps the part
                // itself out of `outside`.
                i = k;
                continue;
            }
        }
        if (outside) *outside += text[i];
        ++i;
    }
    return found;
}

double numberOf(const std::string& s) {
    double v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole string has to be a number. "1,5" stops at the comma and gives NAN, as do "*" and
    // an empty string; callers catch that with std::isfinite.
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return NAN;
    return v;
}

struct File {
    std::string name, path, encoding;
    // Still in the encoding the file names; the test decodes it itself.
    QByteArray data;
};
struct ReadQuestion {
    // The category entry is a question element too, so it is read into the same type, with
    // `category` filled and `type` saying which it is.
    std::string type, name, text, feedback, idnumber, category;
    std::vector<File> files;
};

// The questions of a Moodle XML file, with Qt's XML reader; empty with `error` set where it is not one.
std::vector<ReadQuestion> readQuiz(const QByteArray& xml, QString* error) {
    std::vector<ReadQuestion> out;
    QXmlStreamReader r(xml);
    // The names of the elements that are open, outermost first. The last is the one whose text is
    // being read and the one before it its parent, which is needed because several fields keep
    // their content in an element called "text".
    std::vector<QString> path;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            path.push_back(r.name().toString());
            const QString here = path.back();
            if (here == QLatin1String("question"))
                out.emplace_back().type = r.attributes().value("type").toString().toStdString();
            if (here == QLatin1String("file") && !out.empty())
                out.back().files.push_back({r.attributes().value("name").toString().toStdString(),
                                            r.attributes().value("path").toString().toStdString(),
                                            r.attributes().value("encoding").toString().toStdString(),
                                            {}});
        } else if (r.isEndElement()) {
            path.pop_back();
        } else if (r.isCharacters() && !r.isWhitespace() && path.size() >= 3 && !out.empty()) {
            // The reader may hand over one element's text in several pieces, so the fields are
            // appended to and not assigned. The depth of at least three checked above also
            // guarantees that a parent exists.
            const std::string s = r.text().toString().toStdString();
            const QString& parent = path[path.size() - 2];
            ReadQuestion& q = out.back();
            if (path.back() == QLatin1String("file"))
                q.files.back().data += QByteArray::fromStdString(s);
            else if (path.back() == QLatin1String("idnumber"))
                q.idnumber += s;
            else if (path.back() == QLatin1String("text") && parent == QLatin1String("name"))
                q.name += s;
            else if (path.back() == QLatin1String("text") && parent == QLatin1String("questiontext"))
                q.text += s;
            else if (path.back() == QLatin1String("text") && parent == QLatin1String("generalfeedback"))
                q.feedback += s;
            else if (path.back() == QLatin1String("text") && parent == QLatin1String("category"))
                q.category += s;
        }
    }
    // An error ends the loop just as the end of the file does, so it can be told apart only here.
    // Questions read before the error are dropped, lest a broken file pass for a short one.
    if (r.hasError()) {
        *error = r.errorString();
        return {};
    }
    return out;
}

// xmllint's verdict on a file: empty when well-formed.
QString xmllint(const QString& file) {
    const ui::testing::Ran r =
        ui::testing::runProgram(QStringLiteral("xmllint"), {QStringLiteral("--noout"), file});
    return r.status == 0 ? QString() : QStringLiteral("xmllint %1: %2").arg(r.status).arg(r.err);
}

// Gives an empty path when the file cannot be opened or takes fewer bytes than it was given. The
// QFile is closed, and with that flushed, on return, so another program can read the whole file by
// the time the caller has the path.
QString written(const QByteArray& bytes, QTemporaryDir& dir, const QString& name) {
    const QString file = dir.filePath(name);
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) return {};
    return file;
}

std::string attribute(const std::string& html, const std::string& name) {
    // The space in front keeps a longer attribute name with the same ending from matching. The
    // first match counts, and the value is returned with its entities still in it. It ends at the
    // next double quote, so a quote within the value must have been written as an entity.
    const size_t at = html.find(" " + name + "=\"");
    if (at == std::string::npos) return {};
    const size_t from = at + name.size() + 3;
    return html.substr(from, html.find('"', from) - from);
}

}  // namespace

class MoodleTest : public QObject {
    Q_OBJECT
private slots:
    // When this fails, Qt Test runs none of the other slots, so phrases are not compared in the
    // wrong language.
    void initTestCase() { QVERIFY2(ui::testing::inExpectedLanguage(), ui::testing::languageMismatch()); }

    // Every form, twice over, each question read back and held against the grader.
    void everyFormReadsBackAsGraded() {
        // Sixteen problems in two variants, numbered from 7: 32 questions, and 33 entries with the
        // category in front.
        const Plan plan{allForms(), 16, 2, 7};
        const Sheets sheets(plan, moodleSeparator());
        const std::string sep = sheets.separator();
        const QByteArray xml = xmlOf(quizOf(sheets));
        QTemporaryDir dir;
        const QString file = written(xml, dir, QStringLiteral("quiz.xml"));
        QVERIFY(!file.isEmpty());
        const QString lint = xmllint(file);
        QVERIFY2(lint.isEmpty(), qPrintable(lint));
        // The sheets are built afresh here, so the bytes, pictures included, may depend on nothing
        // but the plan and the separator. command() relies on that when it compares the program's
        // file with a quiz built in the test.
        QCOMPARE(xml, xmlOf(quizOf(Sheets(plan, moodleSeparator()))));  // byte for byte

        QString error;
        const std::vector<ReadQuestion> read = readQuiz(xml, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(int(read.size()), 1 + plan.variants * plan.problems);
        QCOMPARE(read[0].type, std::string("category"));
        QCOMPARE(read[0].category, "$course$/top/" + text::say(phrases::kContext, phrases::kMoodleCategory,
                                                               {"3-6,8-15,17-20", "7"}));

        int mistakes = 0;
        // Entry 0 is the category. The questions must then come variant by variant and item by
        // item, as the sheets hold them; the idnumber check below catches any other order.
        size_t at = 1;
        for (const Variant& v : sheets.variants()) {
            for (const Item& item : v.items) {
                const ReadQuestion& q = read[at++];
                const std::string code = item.code.text();
                const QByteArray where = QByteArray::fromStdString(code);
                QCOMPARE(q.type, std::string("cloze"));
                QCOMPARE(q.idnumber, code);
                QCOMPARE(q.name, text::say(phrases::kContext, phrases::kMoodleQuestion,
                                           {std::to_string(item.code.form), code}));
                const Problem& p = problem(item.code.form);
                const Outcome& o = item.outcome;

                std::string outside;
                // The order of the parts is fixed: φ1 − φ2, then I, then the direction. The loop
                // below and the check of the choices index them by it.
                const std::vector<ClozePart> found = parts(q.text, &outside);
                QCOMPARE(int(found.size()), 3);
                QCOMPARE(found[0].type, std::string("NUMERICAL"));
                QCOMPARE(found[1].type, std::string("NUMERICAL"));
                QCOMPARE(found[2].type, std::string("MULTICHOICE"));
                for (int n = 0; n < 2; ++n) {
                    const bool current = n == 1;
                    const float right = current ? o.current : o.phi;
                    const std::vector<Alt>& alts = found[size_t(n)].alternatives;
                    // At least the right answer and the catch-all at the end; a question may have
                    // no mistake to name in between.
                    QVERIFY2(alts.size() >= 2, where);
                    struct Interval {
                        double low, high;
                    };
                    // The ranges accepted so far for this box. They must not overlap or touch, so
                    // a typed number can fall into one of them at most and the feedback does not
                    // depend on the order of the alternatives.
                    std::vector<Interval> intervals;
                    for (size_t k = 0; k + 1 < alts.size(); ++k) {
                        // A numerical answer is "value:tolerance". Without a colon, npos + 1 wraps
                        // to 0 and both numbers are read from the whole string, so nothing throws
                        // before the check below reports it.
                        const size_t colon = alts[k].answer.find(':');
                        const double value = numberOf(alts[k].answer.substr(0, colon));
                        const double tolerance = numberOf(alts[k].answer.substr(colon + 1));
                        QVERIFY2(colon != std::string::npos && std::isfinite(value) && tolerance > 0, where);
                        for (const Interval& i : intervals)
                            QVERIFY2(value + tolerance < i.low || value - tolerance > i.high, where);
                        intervals.push_back({value - tolerance, value + tolerance});
                        const std::string feedback = shown(alts[k].feedback);
                        if (k == 0) {
                            // Right: the form's own solve in, 0,6 % off out, as Moodle compares
                            // and as the grader judges (below 0,001 the floor, half the last
                            // decimal, is the wider: just beyond it instead).
                            QCOMPARE(alts[k].percent, 100);
                            QVERIFY2(std::fabs(double(right) - value) <= tolerance, where);
                            // Moves away from zero on the answer's own side: 100 becomes 100.6 and
                            // -100 becomes -100.6. The two terms are equal at 0.001; for 0.0005
                            // the relative part is just 0.000003, so the fixed 0.000006 is used.
                            const double off =
                                double(right) +
                                std::copysign(std::max(0.006 * std::fabs(double(right)), 0.000006),
                                              double(right));
                            QVERIFY2(std::fabs(off - value) > tolerance, where);
                            practice::Answers answers;
                            (current ? answers.current : answers.phi) = numeric::shortestText(off, sep);
                            const practice::Check c = practice::check(p, item.rows, o, answers, ohm::interfaceNotation(sep));
                            QVERIFY2((current ? c.current : c.phi).mark == practice::Mark::Wrong, where);
                            continue;
                        }
                        // A mistake: the grader, given that number, names it with this very line.
                        QCOMPARE(alts[k].percent, 0);
                        // Counted so that the end of the test can tell whether this branch ran
                        // often enough to prove anything.
                        ++mistakes;
                        // The number as a student would type it, with the sheet's decimal
                        // separator. The quiz writes its numbers with a point, and the next check
                        // holds that both are the same float.
                        const std::string typed = numeric::shortestText(float(value), sep);
                        QCOMPARE(numeric::shortestText(float(value), "."), alts[k].answer.substr(0, colon));
                        practice::Answers answers;
                        (current ? answers.current : answers.phi) = typed;
                        if (current) answers.phi = numeric::shortestText(o.phi, sep);
                        const practice::Check c = practice::check(p, item.rows, o, answers, ohm::interfaceNotation(sep));
                        const practice::NumberMark& m = current ? c.current : c.phi;
                        QVERIFY2(m.slip.has_value(), where + " " + QByteArray::fromStdString(typed));
                        const std::string said = practice::feedback(p, item.rows, c, ohm::interfaceNotation(sep));
                        // Contained, not equal: the grader's text also covers the other answers.
                        QVERIFY2(said.find(feedback) != std::string::npos,
                                 where + ": " + QByteArray::fromStdString(feedback));
                        QCOMPARE(float(value), current ? *m.slip->current : *m.slip->phi);
                        // Half a percent, but not below 0.000005: a value of 20 allows 0.1, while
                        // 0.0004 would allow 0.000002 and gets the floor.
                        QCOMPARE(tolerance, std::max(0.005 * std::fabs(double(float(value))), 0.000005));
                    }
                    // The asterisk takes whatever the alternatives before it did not, so it has to
                    // stand last; it earns nothing and carries the general remark.
                    QCOMPARE(alts.back().answer, std::string("*"));
                    QCOMPARE(alts.back().percent, 0);
                    QCOMPARE(shown(alts.back().feedback),
                             text::say(phrases::kContext, phrases::kMoodleOff, {current ? "I" : "φ1 − φ2"}));
                }
                // The direction: «да» right where I > 0.
                const std::vector<Alt>& choices = found[2].alternatives;
                QCOMPARE(int(choices.size()), 2);
                QCOMPARE(shown(choices[0].answer), words(phrases::kPracticeYes));
                QCOMPARE(shown(choices[1].answer), words(phrases::kPracticeNo));
                // A current of exactly 0 makes the second choice the right one.
                QCOMPARE(choices[0].percent, o.current > 0 ? 100 : 0);
                QCOMPARE(choices[1].percent, o.current > 0 ? 0 : 100);
                QCOMPARE(shown(choices[o.current > 0 ? 0 : 1].feedback),
                         words(phrases::kPracticeDirectionRight));

                // The picture: a PNG of the size the page states.
                QCOMPARE(int(q.files.size()), 1);
                const File& f = q.files[0];
                QCOMPARE(f.encoding, std::string("base64"));
                QCOMPARE(f.path, std::string("/"));
                // Moodle replaces the placeholder with the address of the question's own files, so
                // the name after it must be that of the attached file, lying in the root folder
                // stated above.
                QCOMPARE(attribute(q.text, "src"), "@@PLUGINFILE@@/" + f.name);
                const QByteArray png = QByteArray::fromBase64(f.data);
                QVERIFY2(png.startsWith("\x89PNG\r\n\x1a\n"), where);
                QImage image;
                QVERIFY2(image.loadFromData(png, "PNG"), where);
                // Were the page to state another size, the browser would stretch the circuit.
                QCOMPARE(std::to_string(image.width()), attribute(q.text, "width"));
                QCOMPARE(std::to_string(image.height()), attribute(q.text, "height"));
                QVERIFY2(!attribute(q.text, "alt").empty(), where);
                // A circuit is drawn: lines on white.
                QVERIFY2(image.pixelColor(0, 0) == QColor(Qt::white), where);
                // Counts the dark pixels. A picture that is valid but blank, or nearly so, passes
                // the checks above and fails here.
                int drawn = 0;
                for (int y = 0; y < image.height(); ++y)
                    for (int x = 0; x < image.width(); ++x) drawn += qGray(image.pixel(x, y)) < 160;
                QVERIFY2(drawn > 1000, where);

                // The givens as typed, and after the attempt the worked solution's numbers.
                for (const Entry& e : item.rows)
                    QVERIFY2(pageText(outside).find(" = " + e.typed + " " + e.unit) != std::string::npos,
                             where);
                QVERIFY2(q.feedback.find(item.worked.html()) != std::string::npos, where);
                // Decoded once, unlike the texts within a part: the general feedback is plain HTML
                // that does not go through the Cloze importer.
                const std::string after = pageText(q.feedback);
                QVERIFY2(after.find(o.phiText) != std::string::npos, where);
                QVERIFY2(after.find(o.currentText) != std::string::npos, where);
            }
        }
        // More than one named mistake for each question on average; with hardly any, the
        // comparison with the grader would pass without having tested much.
        QVERIFY2(mistakes > plan.variants * plan.problems, "hardly any mistake to name");
    }

    // Texts that are markup to XML, HTML or the Cloze syntax come out as they went in.
    void hostileTexts_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("brace") << "a } b";
        QTest::newRow("hash") << "# and #";
        QTest::newRow("tilde") << "~x~";
        QTest::newRow("less than") << "I < 0 <b>bold</b>";
        // This sequence closes a CDATA section early, and its second form has further brackets in
        // front of it.
        QTest::newRow("cdata end") << "x ]]> y ]]]]>";
        // Taken as syntax, this would add parts to the question, and the count of three would no
        // longer hold.
        QTest::newRow("a part inside") << "{1:NUMERICAL:=1:0.1#yes~*#no}";
        // Written as it is, it would shield the delimiter that follows and run two alternatives
        // together.
        QTest::newRow("backslash at the end") << "back\\";
        // Already looks escaped: it must be escaped once more, or a page would show fewer
        // characters than went in.
        QTest::newRow("entities") << "&amp; &#35; &";
        // At the start of an answer, a percentage or an equals sign would be read as its fraction.
        QTest::newRow("fraction marks") << "%100% = * / \" '";
        QTest::newRow("all at once") << "}#~<]]>{\\/\"=%*&'";
    }
    void hostileTexts() {
        QFETCH(QString, text);
        const std::string hostile = text.toStdString();
        // One form, one problem, one variant: a real question whose texts are then replaced, so
        // its structure stays as the program makes it.
        Quiz quiz = quizOf(Sheets(Plan{{17}, 1, 1, 1}, moodleSeparator()));
        QCOMPARE(int(quiz.questions.size()), 1);
        quiz.category = hostile;
        Question& q = quiz.questions[0];
        q.name = q.idnumber = q.rule = q.picture.alt = hostile;
        for (Subquestion& part : q.parts) {
            part.before = hostile;
            for (Alternative& a : part.alternatives) a.feedback = hostile;
        }
        // A choice can hold any text; the numerical answers keep their numbers, since Moodle has
        // to compute with them.
        q.parts[2].alternatives[1].answer = hostile;
        text::Worked w;
        w.line(hostile);
        // The text both as words and as a formula's symbol, for the two may be turned into HTML in
        // different ways.
        w.line({text::words(hostile), text::math(text::symbol(hostile, hostile))});
        q.statement = w.html();
        q.feedback += w.html();

        QTemporaryDir dir;
        const QByteArray xml = xmlOf(quiz);
        const QString lint = xmllint(written(xml, dir, QStringLiteral("hostile.xml")));
        QVERIFY2(lint.isEmpty(), qPrintable(lint));
        QString error;
        const std::vector<ReadQuestion> read = readQuiz(xml, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(int(read.size()), 2);
        std::string path = "$course$/top/";
        // A slash separates categories in Moodle, so one within a name is doubled: "a/b" becomes
        // "a//b". The slashes of the fixed prefix are real separators and stay single.
        for (const char c : hostile) path += c == '/' ? std::string("//") : std::string(1, c);
        QCOMPARE(read[0].category, path);
        QCOMPARE(read[1].name, hostile);
        QCOMPARE(read[1].idnumber, hostile);
        QVERIFY(read[1].feedback.find(w.html()) != std::string::npos);
        QVERIFY(pageText(read[1].feedback).find(hostile) != std::string::npos);

        std::string outside;
        const std::vector<ClozePart> found = parts(read[1].text, &outside);
        QCOMPARE(int(found.size()), 3);
        for (size_t n = 0; n < 3; ++n) {
            // As many alternatives as went in: no text has ended one early or swallowed the next.
            QCOMPARE(found[n].alternatives.size(), q.parts[n].alternatives.size());
            for (const Alt& a : found[n].alternatives) QCOMPARE(shown(a.feedback), hostile);
        }
        QCOMPARE(shown(found[2].alternatives[1].answer), hostile);
        // The fraction must still come from the question and not from an answer text that itself
        // starts with "%100%".
        QCOMPARE(found[2].alternatives[1].percent, q.parts[2].alternatives[1].percent);
        // Outside the parts, as the page shows it: the hostile text before each box and in the rule.
        const std::string page = pageText(outside);
        size_t count = 0;
        // Searches on from one character after the last hit, so the loop always advances and
        // overlapping hits count as well.
        for (size_t i = page.find(hostile); i != std::string::npos; i = page.find(hostile, i + 1)) ++count;
        QVERIFY2(count >= 6, page.c_str());  // the statement's two lines, three labels, the rule
        QCOMPARE(decoded(attribute(read[1].text, "alt")), hostile);
    }

    // The command: a file written whole; one that cannot be, a message and the old file as it was.
    void command() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("quiz.xml"));
        const QString program = QStringLiteral(OHMLAB_PROGRAM);
        const QStringList args{QStringLiteral("--lang"),
                               ui::languageCode(),
                               QStringLiteral("--moodle"),
                               QStringLiteral("--forms"),
                               QStringLiteral("3,17"),
                               QStringLiteral("--problems"),
                               QStringLiteral("4"),
                               QStringLiteral("--first"),
                               QStringLiteral("3"),
                               QStringLiteral("--output"),
                               file};
        // With xcb as the platform and no display to connect to, the program could not open a
        // window; status 0 therefore shows that the command works without a screen.
        QProcessEnvironment noDisplay;
        noDisplay.insert(QStringLiteral("DISPLAY"), QString());
        noDisplay.insert(QStringLiteral("WAYLAND_DISPLAY"), QString());
        noDisplay.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        QTemporaryDir runtime;  // Qt's own folder, so that it says nothing of a missing one
        noDisplay.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        const ui::testing::Ran ran = ui::testing::runProgram(program, args, noDisplay);
        QCOMPARE(ran.status, 0);
        QCOMPARE(ran.err, QString());
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        // Closed so that the same object can be opened again below and read from the start, once
        // the second run has tried to replace the file.
        f.close();
        // The same problems as the worksheet with these options.
        Plan plan{{3, 17}, 4, 1, 3};
        QCOMPARE(bytes, xmlOf(quizOf(Sheets(plan, moodleSeparator()))));

#ifndef Q_OS_WIN  // (a file-size limit is Linux's ulimit)
        // A file too large to finish: the write fails, the old file stays.
        const ui::testing::Ran cut = ui::testing::runProgram(
            QStringLiteral("/bin/bash"),
            QStringList{QStringLiteral("-c"),
                        QStringLiteral("trap '' XFSZ; ulimit -f 16; exec \"$0\" \"$@\""), program} +
                QStringList(args).replaceInStrings(QStringLiteral("3,17"), QStringLiteral("all")),
            noDisplay);
        // With the signal for the size limit ignored, a write beyond it returns an error instead
        // of killing the program, which can then report it and end with 1. All forms are asked
        // for, so that the quiz is larger than the limit.
        QCOMPARE(cut.status, 1);
        QVERIFY2(
            cut.err.startsWith(QStringLiteral("ohmlab: ") +
                               ui::phrase(phrases::kContext, phrases::kSheetNotWritten).arg(file, QString())),
            qPrintable(cut.err));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), bytes);
        // Hidden files are listed too, so a half-written temporary file left in the folder would
        // show.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("quiz.xml")});
#endif
    }
};

int main(int argc, char** argv) {
    // Comes before the application is built and before QTest::qExec, which refuses options it does
    // not know; initTestCase() then checks that the language took effect.
    ui::testing::takeLanguage(argc, argv);
    ui::Application app(argc, argv);
    MoodleTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_moodle.moc"
