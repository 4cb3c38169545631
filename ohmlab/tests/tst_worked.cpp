// The worked solution without a window: the numbers it shows read back to
// what the solve stored, the expressions with numbers replay to the shown
// results, and each kind of failure is named in the student's terms. The
// sixteen forms' own formulas are checked through their windows in
// tst_worked_window.cpp.

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>
#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "numeric/decimal.h"
#include "numeric/replay.h"
#include "numeric/shortest.h"
#include "solve/Circuits.h"
#include "solve/Worked.h"

using namespace ohm;
using numeric::testing::replay;

namespace {

using namespace ohm::symbols;
// Fixtures with every kind of node: a series loop with r1 above and r2
// below, and a parallel pair whose φ starts with a negation.
constexpr Formulas kSeries{((r01 + r1) * E2 - (r02 + r2) * E1) / (r01 + r02 + r1 + r2),
                           (phi + E1) / (r01 + r1)};
// The four-row fixture: it uses neither r1 nor r2, so a run with it has no external resistors to
// fill in.
constexpr Formulas kParallel{(-(r01 * E2) - r02 * E1) / (r01 + r02), (phi - E2) / r02};

// One solve with its input and its explanation kept together, so a test can hold the worked text
// against the very floats and label texts the solve stored.
struct Run {
    Problem problem;
    std::vector<Entry> rows;
    Outcome outcome;
    WorkedText text;
};

// Texts by row; units by row where given, else the base units.
Run run(const QStringList& texts, const QStringList& units = {}, const char* sep = ",",
        Arrow arrow = Arrow::Right) {
    // The rows come in the order E1, r01, E2, r02, r1, r2. A units list shorter than the texts
    // changes the first rows and leaves the rest at these base units.
    static const char* const usual[kMaxRows] = {"В", "Ом", "В", "Ом", "Ом", "Ом"};
    Run r;
    const int n = int(texts.size());
    // The number of texts picks the circuit: 4 is the parallel pair, 5 the series loop with r1
    // alone, 6 the loop with both resistors. With 5 texts the series formulas still contain r2,
    // which then counts as 0.
    r.problem.formulas = n == 4 ? kParallel : kSeries;
    if (n == 5) r.problem.externals = {External::r1};
    if (n == 6) r.problem.externals = {External::r1, External::r2};
    r.problem.arrow = arrow;
    for (int i = 0; i < n; ++i)
        r.rows.push_back({texts[i].toStdString(), i < units.size() ? units[i].toStdString() : usual[i]});
    // The solve and its explanation get the same notation, so a number is read and shown with one
    // decimal separator.
    const Notation notation = designNotation(sep);
    r.outcome = solve(r.problem, r.rows, notation);
    r.text = worked(r.problem, r.rows, r.outcome, notation);
    return r;
}

// Exactly the same float: QCOMPARE on floats is fuzzy.
quint32 bits(float v) {
    // Copying the bytes also tells -0 from 0, which compare equal as floats.
    quint32 b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

// Empty lines stay in the list, and a later contains() matches a whole line, not a part of one.
QStringList lines(const std::string& s) { return QString::fromStdString(s).split(u'\n'); }

// What the program stores for a text, through extended.
template <class T>
T readBack(const std::string& text) {
    // The text goes to Extended first and is then rounded to T, so it is rounded twice. The
    // separator here is a comma; a text written with a point has to be converted before the call.
    numeric::FloatEnv env;
    const numeric::Extended x = numeric::toExtended(text, ",");
    if constexpr (sizeof(T) == sizeof(float))
        return env.storeSingle(x);
    else
        return env.storeDouble(x);
}

// The significant digits of a shortestText(): "0,00012" has 2, "319821000" 6.
int significantDigits(const std::string& text) {
    // The text is cut at a capital E so that exponent digits are not counted; without an E, find()
    // gives npos and substr() keeps it all.
    std::string digits;
    for (char c : text.substr(0, text.find('E')))
        if (c >= '0' && c <= '9') digits += c;
    // Zeros at both ends only place the decimal point and are left out, while inner zeros count:
    // "100,5" has 4 digits.
    const size_t first = digits.find_first_not_of('0');
    // "0" and "-0" have no nonzero digit and count as one, so no shorter text is looked for.
    if (first == std::string::npos) return 1;
    return int(digits.find_last_not_of('0') - first + 1);
}

// A text with one significant digit fewer than `text` that reads back to v,
// or nothing. The two such decimals around v are glibc's printf rounding
// down and up; any other lies farther away on one side.
template <class T>
std::string shorterReadingBack(T v, const std::string& text) {
    const int digits = significantDigits(text);
    // One digit cannot be shortened, and the precision below would become -1, which printf takes
    // as if none were given and prints six decimals.
    if (digits <= 1 || v == 0) return {};
    std::string found;
    for (int mode : {FE_DOWNWARD, FE_UPWARD}) {
        char buf[64];
        std::fesetround(mode);
        // The %e format prints one digit before the point, so a precision of digits - 2 gives
        // digits - 1 in all: for "123456,79" with 8 digits, precision 6 prints 7. The magnitude is
        // printed and the sign added afterwards, so rounding down means towards zero for negative
        // values too.
        std::snprintf(buf, sizeof buf, "%.*e", digits - 2, double(std::fabs(v)));
        // Nearest rounding is restored before the candidate is read back; left in a directed mode,
        // the conversion could round to another value.
        std::fesetround(FE_TONEAREST);
        std::string candidate = std::string(v < 0 ? "-" : "") + buf;
        // printf writes a point here, while readBack() expects a comma.
        for (char& c : candidate)
            if (c == '.') c = ',';
        if (readBack<T>(candidate) == v) found = candidate;
    }
    return found;
}

// The three lines of a step: letters, numbers, result (the last two without "= ").
QStringList stepOf(const QStringList& text, const QString& lhs) {
    // The line must begin with the left-hand side, so a sentence that merely mentions "I = 0"
    // further in is not taken for the step. The first match wins.
    for (int i = 0; i < text.size(); ++i) {
        if (!text[i].startsWith(lhs + " = ")) continue;
        QStringList out{text[i].mid(lhs.size() + 3)};
        // A step continues as long as the next lines, without their indent, start with "= "; the
        // first other line ends it.
        for (int j = i + 1; j < text.size() && text[j].trimmed().startsWith("= "); ++j)
            out << text[j].trimmed().mid(2);
        return out;
    }
    return {};
}

// A tree written out as LaTeX would write it, without its commands.
QString written(const text::Tree& t) {
    using K = text::Node::Kind;
    // A missing child shows up as a readable mismatch in the comparison instead of a crash.
    if (!t) return QStringLiteral("<null>");
    const QString own = QString::fromStdString(t->text);
    QString items;
    switch (t->kind) {
        case K::Row:
            for (const text::Tree& i : t->items) items += written(i);
            return items;
        case K::Letter:
        case K::Number:
        case K::Operator:
        case K::Words:
            return own;
        case K::Script:
            // The first item is the base and the second the index or exponent. Braces are written
            // even around one character, which is why readLatex() adds them to short subscripts.
            return written(t->items[0]) + (t->above ? "^{" : "_{") + written(t->items[1]) + "}";
        case K::Fraction:
            return "\\frac{" + written(t->items[0]) + "}{" + written(t->items[1]) + "}";
        case K::Parens:
            return "(" + written(t->items[0]) + ")";
    }
    return {};
}

// LaTeX with its commands read: what written() gives for the same formula.
QString readLatex(const std::string& latex) {
    QString s = QString::fromStdString(latex);
    // The spaces around \cdot go too, because the tree's multiplication sign has none, whereas its
    // plus and minus carry their spaces in the operator text.
    s.replace(QStringLiteral(" \\cdot "), QStringLiteral("·"));
    s.replace(QStringLiteral(" - "), QStringLiteral(" − "));
    s.replace(u'-', QStringLiteral("−"));
    s.replace(QStringLiteral("\\varphi"), QStringLiteral("φ"));
    // LaTeX needs the braces to keep a decimal comma from being spaced like a list; the tree holds
    // the bare comma.
    s.replace(QStringLiteral("{,}"), QStringLiteral(","));
    s.replace(QRegularExpression(QStringLiteral("\\\\text\\{([^}]*)\\}")), QStringLiteral("\\1"));
    // A one-character subscript gets braces, so E_1 becomes E_{1}; r_{01} already has them and the
    // pattern passes it by.
    s.replace(QRegularExpression(QStringLiteral("_([^{])")), QStringLiteral("_{\\1}"));
    return s;
}

// The tree's kinds and texts: Row{…}, Letter(E), Script^{…} for a superscript.
QString shape(const text::Tree& t) {
    // The names are picked by the numeric value of the kind, so they must stay in the order of the
    // enum; a kind added there needs its name at the same place here.
    static const char* const names[] = {"Row", "Letter", "Number", "Operator", "Words", "Script", "Fraction", "Parens"};
    const QString name = QLatin1String(names[int(t->kind)]) + (t->above ? "^" : "");
    // A node with items shows just its items, and its own text is printed when it has none.
    if (t->items.empty()) return name + "(" + QString::fromStdString(t->text) + ")";
    QStringList inner;
    for (const text::Tree& i : t->items) inner << shape(i);
    return name + "{" + inner.join(u' ') + "}";
}

}  // namespace

// The tests build on each other: first a number's text reads back to the same value, then formulas
// keep their order of operations in plain text, LaTeX and tree, then the numeric expressions
// replay to the stored result. On that basis whole solves and failures are checked line by line.
// Each method ending in _data supplies the rows for the test of the same name.
class WorkedTest : public QObject {
    Q_OBJECT
private slots:
    // The program's conversion reads each text back to the same float.
    void shortestReadsBack_data() {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("sep");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 5000.0f << ","
                               << "5000";
        QTest::newRow("one tenth is not exact, still 0,1") << 0.1f << ","
                                                           << "0,1";
        QTest::newRow("point locale") << 0.1f << "."
                                      << "0.1";
        // Floats near 123456,789 lie 0,0078125 apart, so a text must be within about 0,0039 of the
        // stored value. 123456,79 is about 0,0009 away and reads back; 123456,8 with one digit
        // fewer is about 0,011 away and does not.
        QTest::newRow("typed 123456,789 is stored as") << 123456.789f << ","
                                                       << "123456,79";
        QTest::newRow("small: an E exponent as the boxes read it") << 1.5e-7f << ","
                                                                   << "1,5E-7";
        QTest::newRow("large negative") << -3e38f << ","
                                        << "-3E38";
        QTest::newRow("micro volt of 5") << float(5e-6L) << ","
                                         << "5E-6";
        // The stored value is about 1,4E-45, and anything from roughly 0,7E-45 to 2,1E-45 rounds
        // to it, so one digit is enough.
        QTest::newRow("smallest denormal") << 1e-45f << ","
                                           << "1E-45";
        // Eight digits are needed at the top of the range: 3,402823E38 reads back as a smaller
        // float, and 3,402824E38 is already an overflow.
        QTest::newRow("largest float") << 3.4028235e38f << ","
                                       << "3,4028235E38";
        // Since -0 equals 0 in a comparison, the sign has to come from the sign bit.
        QTest::newRow("minus zero keeps its sign") << -0.0f << ","
                                                   << "-0";
    }
    void shortestReadsBack() {
        QFETCH(float, value);
        QFETCH(QString, sep);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(numeric::shortestText(value, sep.toStdString())), text);
    }

    // Over many floats: the text reads back through extended (two roundings),
    // and no text with one significant digit fewer does.
    void shortestRoundTripsEveryKindOfFloat() {
        // The seed is fixed, so each run tries the same floats and a failure can be repeated.
        QRandomGenerator rng(12);
        for (int i = 0; i < 200000; ++i) {
            // Random bit patterns, unlike random numbers from a range, reach all exponents, both
            // signs and the denormals. About one in 256 is an infinity or a NaN and is skipped
            // below.
            const quint32 bits = rng.generate();
            float v;
            std::memcpy(&v, &bits, sizeof v);
            if (!std::isfinite(v)) continue;
            const std::string t = numeric::shortestText(v, ",");
            const float back = readBack<float>(t);
            // The signs are compared separately, because a lost minus on zero would pass the !=
            // test.
            if (back != v || std::signbit(back) != std::signbit(v))
                QFAIL(qPrintable(QString("%1 reads back as %2").arg(QString::fromStdString(t)).arg(back)));
            if (const std::string shorter = shorterReadingBack(v, t); !shorter.empty())
                QFAIL(qPrintable(QString::fromStdString(t + " is longer than " + shorter)));
        }
    }

    // The same for the doubles that deltastar stores.
    void shortestRoundTripsEveryKindOfDouble() {
        QRandomGenerator rng(64);
        for (int i = 0; i < 100000; ++i) {
            const quint64 bits = rng.generate64();
            double v;
            std::memcpy(&v, &bits, sizeof v);
            if (!std::isfinite(v)) continue;
            const std::string t = numeric::shortestText(v, ",");
            // A double has less room than a float for an extra rounding on the way through
            // Extended, so the text must survive both steps here as well.
            const double back = readBack<double>(t);
            if (back != v || std::signbit(back) != std::signbit(v))
                QFAIL(qPrintable(QString("%1 reads back as %2").arg(QString::fromStdString(t)).arg(back)));
            if (const std::string shorter = shorterReadingBack(v, t); !shorter.empty())
                QFAIL(qPrintable(QString::fromStdString(t + " is longer than " + shorter)));
        }
    }

    // Parentheses where the order of operations needs them, and only there.
    void lettersKeepTheOrderOfOperations_data() {
        // The number is a position in the list formulas() returns, so a formula inserted there in
        // the middle shifts these rows.
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("latex");
        // Plain text has to enclose a sum above or below the slash; \frac groups by itself, so the
        // LaTeX has no such outer pair.
        QTest::newRow("series φ") << 0 << "((r01 + r1)·E2 − (r02 + r2)·E1) / (r01 + r02 + r1 + r2)"
                                  << "\\frac{(r_{01} + r_1) \\cdot E_2 - (r_{02} + r_2) \\cdot E_1}"
                                     "{r_{01} + r_{02} + r_1 + r_2}";
        // The φ operand is itself written as a difference, so it keeps its own parentheses even at
        // the left end of a sum.
        QTest::newRow("I from φ") << 1 << "((φ1 − φ2) + E1) / (r01 + r1)"
                                  << "\\frac{(\\varphi_1 - \\varphi_2) + E_1}{r_{01} + r_1}";
        QTest::newRow("negated product")
            << 2 << "(−(r01·E2) − r02·E1) / (r01 + r02)"
            << "\\frac{-(r_{01} \\cdot E_2) - r_{02} \\cdot E_1}{r_{01} + r_{02}}";
        QTest::newRow("single letter denominator") << 3 << "((φ1 − φ2) − E2) / r02"
                                                   << "\\frac{(\\varphi_1 - \\varphi_2) - E_2}{r_{02}}";
        // E1 − (E2 − r1) would change its value without the parentheses. The sum r01 + r02 keeps
        // its pair as well: floating-point addition in another order can round differently, and
        // the replay must end in the same bits.
        QTest::newRow("right-hand sums keep their parentheses")
            << 4 << "(E1 − (E2 − r1) + (r01 + r02)) / (−(r1 + r2))"
            << "\\frac{E_1 - (E_2 - r_1) + (r_{01} + r_{02})}{-(r_1 + r_2)}";
        // Here the minus belongs to the sum and not to the whole product, unlike the negated
        // product above. The numerator is a product and needs no outer pair, while the product on
        // the right of another keeps one.
        QTest::newRow("negated sum times a letter")
            << 5 << "−(r01 + r1)·E2 / (r1·(r2·E1))"
            << "\\frac{-(r_{01} + r_1) \\cdot E_2}{r_1 \\cdot (r_2 \\cdot E_1)}";
    }
    void lettersKeepTheOrderOfOperations() {
        QFETCH(int, which);
        QFETCH(QString, plain);
        QFETCH(QString, latex);
        const Fraction f = formulas()[size_t(which)];
        const text::Math m = text::formula(f, letters());
        QCOMPARE(QString::fromStdString(m.plain), plain);
        QCOMPARE(QString::fromStdString(m.latex), latex);
    }

    // The typesetter's tree holds what the LaTeX holds: built-up fractions
    // without the parentheses plain text needs, subscripts, the operators,
    // numbers in scientific notation as powers of ten. Written out in a
    // LaTeX-like form, each tree equals the formula's LaTeX with its commands
    // read (\cdot as ·, - as −, E_1 as E_{1}): for every form's formulas, in
    // letters and in numbers, and the fixtures' odd shapes.
    void treesFollowTheLatex() {
        std::vector<Fraction> all = formulas();
        for (const Problem& p : problems()) {
            all.push_back(p.formulas.phi);
            all.push_back(p.formulas.current);
        }
        // The negative values bring parentheses into the trees, and -1,5E-7 brings a power of ten.
        const Values values{float(-1.5e-7L), 0.5, 12, float(-0.1L), 1e10L, 3, -2.5};
        for (const Fraction& f : all)
            for (const text::Leaf& leaf : {letters(), numbers(values, ",")}) {
                const text::Math m = text::formula(f, leaf);
                QVERIFY(m.tree);
                // Both sides come from the same Math object, so this shows that tree and LaTeX
                // agree. What the LaTeX itself should be is pinned by the test above, and the node
                // kinds by the one below.
                QCOMPARE(written(m.tree), readLatex(m.latex));
            }
    }
    void treeShapes_data() {
        // The number is a position in the cases array of treeShapes(); the two lists must keep the
        // same order.
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("tree");
        // The subscript is kept as text, so its leading zero survives.
        QTest::newRow("a letter with its subscript") << 0 << "Script{Letter(r) Number(01)}";
        QTest::newRow("φ1 − φ2 as a symbol")
            << 1 << "Row{Script{Letter(φ) Number(1)} Operator( − ) Script{Letter(φ) Number(2)}}";
        // The E notation is split into a mantissa and a power of ten, and the hyphen of the
        // exponent becomes a true minus sign.
        QTest::newRow("a small number") << 2 << "Row{Number(1,5) Operator(·) Script^{Number(10) Number(−7)}}";
        QTest::newRow("a negative operand") << 3 << "Parens{Number(−2,5)}";
        // A label's text stays one node with its hyphen and comma as the form shows them, unlike
        // the negative operand above, which gets a true minus and parentheses.
        QTest::newRow("a label as shown") << 4 << "Words(-2499,5B)";
        QTest::newRow("a fraction of a sum") << 5
                                             << "Fraction{Row{Letter(I) Operator( + ) Script{Letter(E) Number(1)}} "
                                                "Script{Letter(r) Number(02)}}";
    }
    void treeShapes() {
        QFETCH(int, which);
        QFETCH(QString, tree);
        const text::Math cases[] = {
            letter(Symbol::r01), text::symbol("φ1 − φ2", "\\varphi_1 - \\varphi_2"), text::number("1,5E-7"),
            text::operand("-2,5"), text::label("-2499,5B"),
            text::fraction(text::sum(text::symbol("I", "I"), letter(Symbol::E1)), letter(Symbol::r02))};
        QCOMPARE(shape(cases[which].tree), tree);
    }

    // The same formulas with numbers, negative ones included, replay to the
    // value the solve's own evaluation stores.
    void numbersReplayToTheStoredResult() {
        // Stored values are floats.
        const std::vector<Values> cases = {
            {5, 0.5, 1, 1.5, 2, 3, -2.5},
            {float(-1e-7L), float(3e-7L), 7, float(-0.1L), 1e10L, 0.125, 123456.7890625L},
            {float(0.1L), float(0.2L), float(0.3L), float(-0.7L), float(1.0L / 3), 2, float(-1e-3L)},
            {float(-3e20L), 2, float(4e18L), 1, float(0.3L), -2, 5},
        };
        // Each separator is tried both for writing the numbers and for reading them back.
        for (const char* sep : {",", "."})
            for (const Values& v : cases)
                for (const Fraction& f : formulas()) {
                    numeric::FloatEnv env;
                    // The formula is evaluated as a whole and rounded to a float once, at the end.
                    // The replay from text can match it to the bit when each number reads back
                    // exactly and the parentheses keep the original order of operations.
                    const float expected = env.storeSingle(evaluate(f, v, env));
                    const std::string shown = text::formula(f, numbers(v, sep)).plain;
                    QCOMPARE(bits(replay<float>(shown, sep)), bits(expected));
                }
    }

    // A whole solve: givens as typed with units and scaled values, each step
    // with the label's text, the verdict and the true direction.
    void solved_data() {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("units");
        QTest::addColumn<int>("arrow");
        QTest::addColumn<QStringList>("expected");  // lines the text holds
        QTest::newRow("kilo volt scaled, current along a right arrow")
            << QStringList{"5", "1", "1", "1", "2"} << QStringList{"кВ"} << int(Arrow::Right)
            << QStringList{"E1 = 5 кВ = 5000 В", "r01 = 1 Ом", "r1 = 2 Ом",
                           "Вывод: Выбранное направление тока соответствует истинному (I > 0).",
                           "Ток течёт от а к в, как показывает стрелка I на схеме."};
        QTest::newRow("same numbers, left arrow: from в to а")
            << QStringList{"5", "1", "1", "1", "2"} << QStringList{"кВ"} << int(Arrow::Left)
            << QStringList{"Ток течёт от в к а, как показывает стрелка I на схеме."};
        QTest::newRow("negative current against a right arrow")
            << QStringList{"-5", "1", "1", "1", "2"} << QStringList{} << int(Arrow::Right)
            << QStringList{"Вывод: Выбранное направление тока не соответствует истинному (I < 0).",
                           "Ток течёт от в к а, против стрелки I на схеме."};
        // The typed form stays as it is apart from outer blanks, so 0,10 and 1e0 are not
        // rewritten. A second value appears where the stored float reads as another number.
        QTest::newRow("stored value differs from the typed one")
            << QStringList{"123456,789", " 1 ", "1", "0,10", "1e0"} << QStringList{} << int(Arrow::Right)
            << QStringList{"E1 = 123456,789 В = 123456,79 В", "r01 = 1 Ом", "r02 = 0,10 Ом", "r1 = 1e0 Ом"};
        // Unit names are matched with their case: «кв» is not «кВ», so the value is not multiplied
        // by 1000 and the line says so.
        QTest::newRow("kilo ohm, and a typed unit that is none")
            << QStringList{"1", "2", "1", "1", "1"} << QStringList{"В", "кОм", "кв"} << int(Arrow::Right)
            << QStringList{"r01 = 2 кОм = 2000 Ом",
                           "E2 = 1 кв (единица «кв» не из списка: значение взято без пересчёта)"};
        QTest::newRow("exact zero current: no direction")
            << QStringList{"-1", "1", "1", "1", "1"} << QStringList{} << int(Arrow::Right)
            << QStringList{
                   "Вывод: I = 0, ток не течёт; направление не определено, сообщения о направлении нет."};
        QTest::newRow("current shown as 0A is below the precision, with its sign")
            << QStringList{"-1", "1", "1,0000002", "1", "1"} << QStringList{} << int(Arrow::Left)
            << QStringList{
                   "На форме I = 0A, но ток не равен нулю: I = 5,9604645E-8 А, по модулю меньше "
                   "показанной точности (0,000005 А); знак плюс.",
                   "Ток течёт от в к а, как показывает стрелка I на схеме."};
        QTest::newRow("two resistors, negative inputs in parentheses")
            << QStringList{"-2", "0,5", "3", "-0,25", "1", "2"} << QStringList{} << int(Arrow::Right)
            << QStringList{"r2 = 2 Ом"};
    }
    void solved() {
        QFETCH(QStringList, texts);
        QFETCH(QStringList, units);
        QFETCH(int, arrow);
        QFETCH(QStringList, expected);
        const Run r = run(texts, units, ",", Arrow(arrow));
        QVERIFY(r.outcome.done());
        const QStringList text = lines(r.text.plain);
        for (const QString& line : expected)
            if (!text.contains(line)) QFAIL(qPrintable("missing «" + line + "» in\n" + text.join('\n')));

        const QStringList phi = stepOf(text, "φ1 − φ2"), current = stepOf(text, "I");
        // The sizes are checked first, since the comparisons below index all three lines; a
        // missing step ends the test here.
        QCOMPARE(phi.size(), 3);
        QCOMPARE(current.size(), 3);
        QCOMPARE(phi[0], QString::fromStdString(text::formula(r.problem.formulas.phi, letters()).plain));
        QCOMPARE(phi[2], QString::fromStdString(r.outcome.phiText));
        QCOMPARE(current[2], QString::fromStdString(r.outcome.currentText));
        QCOMPARE(bits(replay<float>(phi[1].toStdString(), ",")), bits(r.outcome.phi));
        QCOMPARE(bits(replay<float>(current[1].toStdString(), ",")), bits(r.outcome.current));

        // LaTeX: the same steps as fractions, the label texts verbatim.
        const QString tex = QString::fromStdString(r.text.latex);
        QVERIFY(tex.contains("\\[ \\varphi_1 - \\varphi_2 = \\frac{"));
        QVERIFY(tex.contains("\\text{" + QString::fromStdString(r.outcome.phiText) + "} \\]"));
        QVERIFY(tex.contains("\\[ I = \\frac{"));
        QVERIFY(tex.contains("\\text{" + QString::fromStdString(r.outcome.currentText) + "} \\]"));
    }

    // Each kind of failure names its step and says why.
    void failed_data() {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("units");
        QTest::addColumn<QStringList>("expected");
        const QStringList usual;
        QTest::newRow("empty box") << QStringList{"1", "", "1", "1", "1"} << usual
                                   << QStringList{
                                          "Решение остановлено: чтение данных.",
                                          "Поле r01 пустое: введите число.",
                                          "Сообщение программы: «'' is not a valid floating point value»."};
        QTest::newRow("a point where the locale has a comma")
            << QStringList{"1", "1", "1.5", "1", "1"} << usual
            << QStringList{"В поле E2 записано «1.5»: десятичный разделитель здесь «,», а не «.»."};
        QTest::newRow("a text that is not a number")
            << QStringList{"1", "1", "1", "1", "2x"} << usual
            << QStringList{
                   "В поле r1 записано «2x»: это не число (ожидается число, например 12,5 или 1,5E-3) "
                   "или оно вне допустимого диапазона."};
        // The boxes are read in row order and the first fault ends the reading, so E1 is named and
        // "abc" in r01 is never reached.
        QTest::newRow("a box beyond a float, blamed though a later box is no number")
            << QStringList{"1E39", "abc", "1", "1", "1"} << usual
            << QStringList{
                   "Решение остановлено: чтение данных.",
                   "Значение в поле E1 (1E39) по модулю больше, чем наибольшее 32-битное число, около "
                   "3,4E38: переполнение."};
        // 3E38 itself fits a float; multiplied by 1000 for the kilo unit it does not.
        QTest::newRow("kilo volt beyond a float")
            << QStringList{"1", "1", "3E38", "1", "1"} << QStringList{"В", "Ом", "кВ"}
            << QStringList{
                   "E2 = 3E38 кВ: после пересчёта в В значение по модулю больше, чем наибольшее "
                   "32-битное число, около 3,4E38: переполнение."};
        // φ is 1·3E38 / 0,5 = 6E38. The step named is the computing of I, although the reason
        // given is φ.
        QTest::newRow("φ beyond a float")
            << QStringList{"0", "1", "3E38", "-0,5", "0"} << usual
            << QStringList{
                   "Решение остановлено: вычисление I.",
                   "φ1 − φ2 по модулю больше, чем наибольшее 32-битное число, около 3,4E38: переполнение."};
        QTest::newRow("I beyond a float")
            << QStringList{"3E38", "0,25", "0", "0,25", "0"} << usual
            << QStringList{"Решение остановлено: запись I.",
                           "I по модулю больше, чем наибольшее 32-битное число, около 3,4E38: переполнение."};
        // The numerator is 1 + 1 = 2 and the denominator 0, a true division by zero; the all-zero
        // row below has both at 0 and gets another explanation.
        QTest::newRow("zero loop resistance")
            << QStringList{"1", "1", "1", "-1", "0"} << usual
            << QStringList{
                   "Решение остановлено: вычисление φ1 − φ2.",
                   "φ1 − φ2 = ((r01 + r1)·E2 − (r02 + r2)·E1) / (r01 + r02 + r1 + r2)",
                   "        = ((1 + 0)·1 − ((-1) + 0)·1) / (1 + (-1) + 0 + 0)",
                   "Знаменатель: r01 + r02 + r1 + r2 = 1 + (-1) + 0 + 0 = 0: деление на ноль невозможно.",
                   "Сообщение программы: «Floating point division by zero»."};
        QTest::newRow("all zero: 0/0") << QStringList{"0", "0", "0", "0", "0"} << usual
                                       << QStringList{
                                              "Числитель и знаменатель оба равны нулю (r01 + r02 + r1 + "
                                              "r2 = 0 + 0 + 0 + 0 = 0): 0/0 не имеет определённого "
                                              "значения."};
        QTest::newRow("I is 0/0, φ was computed")
            << QStringList{"1", "1", "1", "1", "-1"} << usual
            << QStringList{"Решение остановлено: вычисление I.",
                           "        = -1 В (в поле результата не выведено)",
                           "Числитель и знаменатель оба равны нулю (r01 + r1 = 1 + (-1) = 0): 0/0 не имеет "
                           "определённого значения."};
        QTest::newRow("I too large to round")
            << QStringList{"1E15", "1", "1", "1", "1"} << usual
            << QStringList{
                   "Решение остановлено: запись I.",
                   "I = 3,3333335E14 А: по модулю слишком велико для округления до пяти знаков после запятой "
                   "(предел около 9,2234E13)."};
        QTest::newRow("φ too large to round, I shown")
            << QStringList{"-1E15", "1", "1E15", "0", "1"} << usual
            << QStringList{"Решение остановлено: запись φ1 − φ2.", "  = 0A"};
    }
    void failed() {
        QFETCH(QStringList, texts);
        QFETCH(QStringList, units);
        QFETCH(QStringList, expected);
        const Run r = run(texts, units);
        QVERIFY(r.outcome.fault);
        const QStringList text = lines(r.text.plain);
        for (const QString& line : expected)
            if (!text.contains(line)) QFAIL(qPrintable("missing «" + line + "» in\n" + text.join('\n')));
        // A failed solve must not end in a verdict about the direction.
        QVERIFY(!text.join('\n').contains("Вывод:"));
    }

    // A student's text in LaTeX cannot break the document.
    void typedTextIsEscapedInLatex() {
        // The text is not a number, so the explanation quotes it. Unescaped, % would start a
        // comment in LaTeX and swallow the rest of the line, and _ is an error outside a formula.
        const Run r = run({"1_%", "1", "1", "1", "1"});
        QVERIFY(QString::fromStdString(r.text.latex).contains("1\\_\\%"));
    }

private:
    // Positions 0 to 3 are the fixtures' φ and I, and 4 and 5 are shapes made for the parentheses.
    // The rows choose by position, so new formulas belong at the end.
    static std::vector<Fraction> formulas() {
        return {kSeries.phi,
                kSeries.current,
                kParallel.phi,
                kParallel.current,
                (E1 - (E2 - r1) + (r01 + r02)) / -(r1 + r2),
                (-(r01 + r1) * E2) / (r1 * (r2 * E1))};
    }
};

// This main creates no application object, so nothing tested here may need a window or an event
// loop.
QTEST_APPLESS_MAIN(WorkedTest)
#include "tst_worked.moc"
