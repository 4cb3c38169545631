// «Проверь себя» graded without a window: the 0,5 % rule at its edges, each
// typical mistake made on every circuit and named as that mistake, reading
// the student's numbers, the hints, the command line.
//
// The mistaken answers are made here by other means than the grader's: the
// form's own solve of changed givens (an EMF typed with the other sign, a
// resistance typed as 0, a unit left at its base, the resistor put into the
// other branch by solving the circuit that has it there), or the form's
// current formula evaluated on changed values.

#include <QTest>
#include <cmath>
#include <cstdio>
#include <map>
#include <tuple>

#include "numeric/conversion.h"
#include "numeric/shortest.h"
#include "practice/Generator.h"
#include "practice/Grade.h"
#include "practice/Hints.h"
#include "solve/Circuits.h"

using namespace ohm;
using namespace ohm::practice;

namespace {

// QString::fromStdString reads UTF-8, so the Cyrillic units and verdicts survive the trip from the
// library's strings to the comparisons.
QString q(const std::string& s) { return QString::fromStdString(s); }

const Notation kComma = designNotation(",");

// A number with 18 significant digits and a comma: more than the rule can see.
std::string exact(long double v) {
    // 64 characters leave ample room for a sign, 18 digits, the point and a long double's
    // exponent. The loop below makes the separator the comma that kComma expects.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.18Lg", v);
    std::string s = buf;
    for (char& c : s)
        if (c == '.') c = ',';
    return s;
}

// Works from a float, the type the form stores, where exact() keeps a long double's digits. Use
// this for an answer copied from a result and exact() for one placed at the edge of the rule.
std::string text(float v) { return numeric::shortestText(v, ","); }

// Flips the sign in the text and leaves the digits as typed: "10" becomes "-10" and "-10" becomes
// "10". Only an ASCII minus in first position counts as a sign, so a typographic minus or a
// leading space would get a second one.
std::string negated(const std::string& typed) { return typed.starts_with("-") ? typed.substr(1) : "-" + typed; }

// One way to go wrong, made here: its key and the answers it gives (empty
// where its solve does not finish).
struct Made {
    // Compared directly with Check::mistakeKey(), so its spelling has to match the grader's.
    // Several entries may share one key, since the same mistake can be made in more than one
    // place.
    std::string key;
    // Kept as text because they are handed to check() just as a student would type them.
    std::string phi, current;
};

// A resistor in the other branch: the circuit that has it there, with the
// same connection and arrow (one-resistor forms), as the design draws them.
const std::map<int, int> kOtherBranch{{8, 10}, {10, 8}, {9, 11}, {11, 9}, {12, 14}, {14, 12}, {13, 15}, {15, 13}};

// Solves the circuit p with the changed rows and turns the outcome into typed answers. The caller
// decides what is wrong, either by editing rows or by passing another circuit.
Made solved(const std::string& key, const Problem& p, const std::vector<Entry>& rows) {
    const Outcome o = solve(p, rows, kComma);
    Made m{key, "", ""};
    if (o.stage > Stage::Phi && o.overflow.at != Overflow::At::Phi) m.phi = text(o.phi);
    if (o.done()) m.current = text(o.current);
    return m;
}

// I's formula on changed values, φ1 − φ2 right.
Made inCurrent(const std::string& key, const Problem& p, const Outcome& right, Symbol s, long double v) {
    // A copy, because right is shared by the mistakes that are built after this one.
    Values values = right.values;
    values.set(s, v);
    numeric::FloatEnv env;
    try {
        return {key, text(right.phi), text(env.storeSingle(evaluate(p.formulas.current, values, env)))};
    } catch (const numeric::Fault&) {
        // Both answers stay empty when the formula cannot be evaluated, and mistakesAreNamed()
        // passes over such an entry.
        return {key, "", ""};
    }
}

// Builds the wrong answers for one set of givens. Rows 0 to 3 are E1, r01, E2, r02, and rows 4 and
// 5 are the external resistors where the circuit has them. Entries may repeat the right answer or
// one another; sorting that out is left to the caller.
std::vector<Made> mistakes(const Problem& p, const std::vector<Entry>& rows, const Outcome& right) {
    std::vector<Made> out;
    const Values& v = right.values;
    out.push_back({"phi-sign", text(-right.phi), text(right.current)});
    // With 10, 1, 5, 1 on Form3 this takes φ1 − φ2 as 2,5 and gets I = 2,5 + 10 = 12,5.
    // inCurrent() reports the right φ1 − φ2, so the next line must replace it before anything else
    // is pushed.
    out.push_back(inCurrent("phi-sign", p, right, Symbol::Phi, -right.phi));  // and I from it
    out.back().phi = text(-right.phi);
    // One EMF at a time, through the whole solve. E1 = -10 in place of 10 on Form3 gives φ1 − φ2 =
    // (5 + 10) / 2 = 7,5 and I = 7,5 − 10 = -2,5.
    for (int row : {0, 2}) {
        std::vector<Entry> changed = rows;
        changed[size_t(row)].typed = negated(changed[size_t(row)].typed);
        out.push_back(solved("emf-sign", p, changed));
    }
    for (Symbol e : {Symbol::E1, Symbol::E2}) out.push_back(inCurrent("emf-sign", p, right, e, -v[e]));
    // Rows 1 and 3 hold r01 and r02. The unit is left alone, since 0 is the same in any of them.
    for (int row : {1, 3}) {
        std::vector<Entry> changed = rows;
        changed[size_t(row)].typed = "0";
        out.push_back(solved("r0-missing", p, changed));
    }
    for (Symbol r : {Symbol::r01, Symbol::r02}) out.push_back(inCurrent("r0-missing", p, right, r, 0));
    // Runs only for circuits with external resistors. Each is left out twice: from the whole
    // solve, then from I's formula alone.
    for (int row = kSourceRows; row < p.rowCount(); ++row) {
        std::vector<Entry> changed = rows;
        changed[size_t(row)].typed = "0";
        out.push_back(solved("r-missing", p, changed));
        out.push_back(inCurrent("r-missing", p, right, p.symbolOf(row), 0));
    }
    // Five rows mean one external resistor. The same rows are solved on the partner circuit, and
    // at() throws for a form that is not in kOtherBranch, so a new one-resistor form needs its
    // pair there.
    if (p.rowCount() == 5) {
        out.push_back(solved("r-missing", problem(kOtherBranch.at(p.form)), rows));
    } else if (p.rowCount() == 6) {
        for (int row : {4, 5}) {
            std::vector<Entry> changed = rows;
            changed[size_t(row)] = {"0", "Ом"};
            // r1 joins r02 in the lower branch, r2 joins r01 in the upper one.
            const int joins = row == 4 ? 3 : 1;
            // The sum is taken from the solved values, which are in base units, so the row's unit
            // has to become Ом as well. Keeping a typed мОм here would scale the sum a second
            // time.
            changed[size_t(joins)] = {text(float(v[p.symbolOf(joins)] + v[p.symbolOf(row)])), "Ом"};
            out.push_back(solved("r-missing", p, changed));
        }
    }
    // One row at a time loses its prefix. A row already in base units is skipped, since dropping
    // nothing would only repeat the right answer.
    for (int row = 0; row < p.rowCount(); ++row) {
        if (prefixOf(rows[size_t(row)].unit, rowQuantity(row), kComma) == numeric::Prefix::None) continue;
        std::vector<Entry> changed = rows;
        // The number stays as typed and only the unit changes, so 500000 мкОм turns into 500000 Ом
        // where 0,5 Ом was meant.
        changed[size_t(row)].unit = kComma.base(rowQuantity(row));
        out.push_back(solved("prefix", p, changed));
    }
    out.push_back({"branch", text(right.phi), text(-right.current)});
    return out;
}

// Equality as the grading rule sees it, not digit for digit. Two missing answers match and a
// missing one never matches a number. Callers pass the reference value second.
bool near(const std::string& a, const std::string& b) {
    if (a.empty() || b.empty()) return a.empty() && b.empty();
    return within(numeric::toExtended(a, ","), numeric::toExtended(b, ","));
}

}  // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus _data. A failed QVERIFY or QCOMPARE returns from its function, so the loops below stop at
// the first failing circuit, and their messages carry the form and variant to find it by.
class GradeTest : public QObject {
    Q_OBJECT
private slots:
    // Every circuit has one twin: the same φ1 − φ2, I through the other branch, the other arrow.
    void twinsPairUp() {
        for (const Problem& p : problems()) {
            const Problem& t = twin(p);
            // Together with the check that the twin's twin is p again, this makes the circuits
            // fall into pairs, none paired with itself.
            QVERIFY2(t.form != p.form, qPrintable(QStringLiteral("Form%1").arg(p.form)));
            QVERIFY(t.arrow != p.arrow);
            QCOMPARE(twin(t).form, p.form);
            // Equal counts let one set of givens describe both circuits.
            // roundingOnGeneratedProblems() relies on this when it evaluates the twin's formula on
            // p's values.
            QCOMPARE(t.externals.size(), p.externals.size());
        }
    }

    // Right within 0,5 % of the stored value, the edge included; just beyond it not.
    void edges_data() {
        QTest::addColumn<int>("form");
        QTest::addColumn<QStringList>("givens");
        QTest::addColumn<QString>("phi");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("correct");
        // The tolerances are 0,0125 for φ1 − φ2 and 0,0375 for I, which gives the edges -2,4875
        // and -2,5125, 7,4625 and 7,5375. The rows called just beyond lie 0,00001 outside them.
        const QStringList f3{"10", "1", "5", "1"};  // φ1 − φ2 = -2,5, I = 7,5
        QTest::newRow("both exact") << 3 << f3 << "-2,5" << "7,5" << "phi,current";
        QTest::newRow("0,5 % above and below") << 3 << f3 << "-2,5125" << "7,4625" << "phi,current";
        QTest::newRow("0,5 % below and above") << 3 << f3 << "-2,4875" << "7,5375" << "phi,current";
        QTest::newRow("just beyond") << 3 << f3 << "-2,51251" << "7,46249" << "";
        QTest::newRow("just beyond, the other side") << 3 << f3 << "-2,48749" << "7,53751" << "";
        QTest::newRow("three digits") << 3 << f3 << "-2,50" << "7,50" << "phi,current";
        QTest::newRow("the other sign") << 3 << f3 << "2,5" << "-7,5" << "";
        // r01·E2 = r02·E1: φ1 − φ2 is 0, answered by what the form shows as 0.
        const QStringList zero{"10", "1", "10", "1"};
        // Half a percent of 0 is 0, so the relative rule alone would accept nothing but an exact
        // zero. 0,000005 still passes and 0,00001 does not, while I = (0 + 10) / 1 = 10 is judged
        // as usual.
        QTest::newRow("zero, exact") << 3 << zero << "0" << "10" << "phi,current";
        QTest::newRow("zero, shown as 0") << 3 << zero << "0,000005" << "10" << "phi,current";
        QTest::newRow("zero, shown as 1E-5") << 3 << zero << "0,00001" << "10" << "current";
    }
    void edges() {
        QFETCH(int, form);
        QFETCH(QStringList, givens);
        QFETCH(QString, phi);
        QFETCH(QString, current);
        QFETCH(QString, correct);
        std::vector<Entry> rows;
        // rows.size() is the index of the row about to be added, so even rows get volts and odd
        // ones ohms. This fits the four source rows only; a fifth given would be labelled as a
        // voltage.
        for (const QString& g : givens) rows.push_back({g.toStdString(), rows.size() % 2 ? "Ом" : "В"});
        const Problem& p = problem(form);
        const Outcome right = solve(p, rows, kComma);
        const Check c =
            check(p, rows, right, {phi.toStdString(), current.toStdString(), Direction::None}, kComma);
        QStringList got;
        for (const std::string& s : c.correct()) got << q(s);
        // The whole list is compared, so an answer wrongly marked right fails the row just as a
        // missed one does.
        QCOMPARE(got.join(u','), correct);
    }

    // The same on every circuit, with the generated values: 1,005 and 0,995
    // times the stored value pass, 1,0051 and 0,9949 times do not.
    void edgesOnEveryCircuit() {
        for (const Problem& p : problems())
            for (int variant = 1; variant <= 20; ++variant) {
                const Generated g = generate(p.form, variant);
                const std::vector<Entry> rows = entries(g, kComma);
                const Outcome right = solve(p, rows, kComma);
                // Scales both answers by the same factor and reports which pass. exact() is needed
                // because rounding the product to a float could carry a value at the edge across
                // it. A φ1 − φ2 below 0,001 in size is counted as passing, since near zero the
                // relative rule is not the one that decides.
                const auto passes = [&](long double k) {
                    const Check c =
                        check(p, rows, right,
                              {exact(right.phi * k), exact(right.current * k), Direction::None}, kComma);
                    return std::pair(c.phi.mark == Mark::Right || std::fabs(right.phi) < 0.001f,
                                     c.current.mark == Mark::Right);
                };
                const QString where = QStringLiteral("Form%1 variant %2").arg(p.form).arg(variant);
                for (long double k : {1.005L, 0.995L}) QVERIFY2(passes(k) == std::pair(true, true), qPrintable(where));
                for (long double k : {1.0051L, 0.9949L}) {
                    const Check c =
                        check(p, rows, right,
                              {exact(right.phi * k), exact(right.current * k), Direction::None}, kComma);
                    QVERIFY2(std::fabs(right.phi) < 0.001f || c.phi.mark == Mark::Wrong, qPrintable(where));
                    QVERIFY2(c.current.mark == Mark::Wrong, qPrintable(where));
                }
            }
    }

    // Every mistake, made on many variants of every circuit, is named as
    // that mistake wherever its numbers tell it apart: from the right answer
    // and from every other mistake's numbers. Each applicable mistake gets
    // named on each circuit.
    void mistakesAreNamed() {
        for (const Problem& p : problems()) {
            // Counts the mistakes confirmed on this circuit over its 60 variants. Without it, a
            // mistake that was skipped as ambiguous in every variant would go unnoticed.
            std::map<std::string, int> named;
            for (int variant = 1; variant <= 60; ++variant) {
                const Generated g = generate(p.form, variant);
                const std::vector<Entry> rows = entries(g, kComma);
                const Outcome right = solve(p, rows, kComma);
                const std::vector<Made> all = mistakes(p, rows, right);
                for (const Made& m : all) {
                    if (m.phi.empty() && m.current.empty()) continue;
                    // An answer that could not be made is not counted as off; only a number
                    // outside the rule is.
                    const bool phiOff = !m.phi.empty() && !near(m.phi, text(right.phi));
                    const bool currentOff = !m.current.empty() && !near(m.current, text(right.current));
                    if (!phiOff && !currentOff) continue;  // the same numbers as the right answer
                    bool ambiguous = false;
                    // Another mistake competes when it agrees with every number this one has.
                    // Entries with the same key do not compete, as either would lead to the same
                    // name. An answer missing from m is not compared, because the grader will not
                    // see it either.
                    for (const Made& o : all)
                        ambiguous |= o.key != m.key && (m.phi.empty() || near(o.phi, m.phi)) &&
                                     (m.current.empty() || near(o.current, m.current));
                    if (ambiguous) continue;

                    const Check c = check(p, rows, right, {m.phi, m.current, Direction::None}, kComma);
                    const QString where = QStringLiteral("Form%1 variant %2, %3: φ1 − φ2 %4 (right %5), I %6 (right %7)")
                                              .arg(p.form)
                                              .arg(variant)
                                              .arg(q(m.key), q(m.phi), q(text(right.phi)), q(m.current),
                                                   q(text(right.current)));
                    // The key must match exactly; naming a different mistake fails just like
                    // naming none.
                    QVERIFY2(c.mistakeKey() == m.key, qPrintable(where + ": named " + q(c.mistakeKey())));
                    if (currentOff)
                        QVERIFY2(c.current.methodRight || (c.current.slip && keyOf(c.current.slip->mistake) == m.key),
                                 qPrintable(where + ": I not named"));
                    ++named[m.key];
                }
            }
            QStringList missing;
            // named[key] inserts a zero for a mistake that was never counted, so a missing key and
            // a zero count read alike.
            for (const char* key : {"phi-sign", "emf-sign", "r0-missing", "prefix", "branch"})
                if (!named[key]) missing << key;
            // Circuits with only the four source rows have no external resistor to leave out, so
            // the mistake is not asked of them.
            if (p.rowCount() > kSourceRows && !named["r-missing"]) missing << "r-missing";
            QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("Form%1 never named: ").arg(p.form) + missing.join(", ")));
        }
    }

    // A wrong φ1 − φ2 and an I that follows from it by the form's own
    // formula: the method for I is right.
    void methodForCurrent_data() {
        QTest::addColumn<int>("form");
        QTest::addColumn<int>("variant");
        QTest::newRow("Form3, I through E1 and r01") << 3 << 1;
        QTest::newRow("Form4, I through E2 and r02") << 4 << 2;
        QTest::newRow("Form17, I through E1, r01 and r1") << 17 << 1;
        QTest::newRow("Form20, I through E2, r02 and r2") << 20 << 3;
    }
    void methodForCurrent() {
        QFETCH(int, form);
        QFETCH(int, variant);
        const Problem& p = problem(form);
        const std::vector<Entry> rows = entries(generate(form, variant), kComma);
        const Outcome right = solve(p, rows, kComma);
        const Values& v = right.values;
        // Scaling alone would leave a zero φ1 − φ2 right, hence the added 1: -2,5 becomes -2,25. A
        // right value near -3,33 would map onto itself, so a variant chosen for the table must not
        // have one there.
        const long double phi = right.phi * 1.3L + 1;
        // I from each branch as its equation gives it, written out here.
        long double current = 0;
        // The sign before the EMF follows the circuit, which is why Form4 subtracts E2 and Form20
        // adds it. A form added to the table needs its own case, or current stays 0.
        switch (form) {
            case 3: current = (phi + v.E1) / v.r01; break;
            case 4: current = (phi - v.E2) / v.r02; break;
            case 17: current = (phi + v.E1) / (v.r01 + v.r1); break;
            case 20: current = (phi + v.E2) / (v.r02 + v.r2); break;
        }
        const Check c = check(p, rows, right, {exact(phi), exact(current), Direction::With}, kComma);
        QCOMPARE(c.phi.mark, Mark::Wrong);
        QCOMPARE(c.current.mark, Mark::Wrong);
        QVERIFY(c.current.methodRight);
        // Only the wording shared by the forms is looked for, since the branch equation quoted
        // after it differs from form to form.
        QVERIFY(q(feedback(p, rows, c, kComma))
                    .contains(u"I: неверно, но найден верным способом из вашего φ1 − φ2"));
        // An I that does not follow from it is only off.
        const Check off = check(p, rows, right, {exact(phi), exact(current * 1.1L), Direction::With}, kComma);
        // Ten percent is far outside the rule, so the credit for the method has to disappear
        // although φ1 − φ2 is the same wrong value as before.
        QVERIFY(!off.current.methodRight);
    }

    void readingNumbers_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<int>("mark");
        QTest::addColumn<bool>("otherSeparator");
        QTest::newRow("the locale's comma") << "-2,5" << "," << int(Mark::Right) << false;
        // The number is still read and graded; the unexpected separator is only reported. The row
        // with 2.5 further down shows that the flag does not depend on the answer being right.
        QTest::newRow("a point where a comma is expected") << "-2.5" << "," << int(Mark::Right) << true;
        QTest::newRow("a comma where a point is expected") << "-2,5" << "." << int(Mark::Right) << true;
        QTest::newRow("the point itself") << "-2.5" << "." << int(Mark::Right) << false;
        QTest::newRow("a typographic minus") << "−2,5" << "," << int(Mark::Right) << false;
        QTest::newRow("spaces around") << "  -2,5 " << "," << int(Mark::Right) << false;
        // -25E-1 is -2,5, so the exponent form is graded like plain digits.
        QTest::newRow("an exponent") << "-25E-1" << "," << int(Mark::Right) << false;
        QTest::newRow("wrong, with a point") << "2.5" << "," << int(Mark::Wrong) << true;
        QTest::newRow("empty") << "" << "," << int(Mark::Empty) << false;
        QTest::newRow("spaces only") << "   " << "," << int(Mark::Empty) << false;
        QTest::newRow("a separator alone") << "," << "," << int(Mark::NotANumber) << false;
        // Вт is no unit for either answer, so the whole entry is rejected. A voltage or current
        // unit is treated differently, as the rows of feedbackWords show.
        QTest::newRow("a word after it") << "-2,5 Вт" << "," << int(Mark::NotANumber) << false;
        QTest::newRow("two separators") << "-2,5.0" << "," << int(Mark::NotANumber) << false;
        QTest::newRow("markup") << "<b>-2,5</b>" << "," << int(Mark::NotANumber) << false;
    }
    void readingNumbers() {
        QFETCH(QString, typed);
        QFETCH(QString, separator);
        QFETCH(int, mark);
        QFETCH(bool, otherSeparator);
        const Notation sep = designNotation(separator.toStdString());
        // Whole numbers only, so the givens read the same whichever separator the row sets.
        const std::vector<Entry> rows{{"10", "В"}, {"1", "Ом"}, {"5", "В"}, {"1", "Ом"}};
        const Outcome right = solve(problem(3), rows, sep);
        const Check c = check(problem(3), rows, right, {typed.toStdString(), "", Direction::None}, sep);
        QCOMPARE(int(c.phi.mark), mark);
        QCOMPARE(c.phi.otherSeparator, otherSeparator);
        const QString said = q(feedback(problem(3), rows, c, sep));
        const QString other = separator == "," ? "." : ",";
        // Compared as two booleans, so the remark about the separator must also be absent when the
        // expected one was typed.
        QCOMPARE(said.contains(QStringLiteral("стоит «%1» вместо «%2»").arg(other, separator)), otherSeparator);
        // The entry is quoted back as it was typed, tags included, because the pattern is built
        // from the raw text.
        if (mark == int(Mark::NotANumber)) QVERIFY(said.contains(QStringLiteral("«%1» — не число").arg(typed)));
    }

    // The whole verdict, word for word: Form3 with E1 = 10, r01 = 1, E2 = 5,
    // r02 = 1 (φ1 − φ2 = -2,5 В, I = 7,5 А, with the arrow).
    void feedbackWords_data() {
        QTest::addColumn<QString>("phi");
        QTest::addColumn<QString>("current");
        QTest::addColumn<int>("direction");
        QTest::addColumn<QString>("correct");
        QTest::addColumn<QString>("mistake");
        QTest::addColumn<QString>("said");
        QTest::newRow("all right") << "-2,5" << "7,5" << int(Direction::With) << "phi,current,direction" << ""
                                   << "φ1 − φ2: верно.\nI: верно.\nНаправление: верно.";
        QTest::newRow("φ2 − φ1") << "2,5" << "12,5" << int(Direction::With) << "direction" << "phi-sign"
                                 << "φ1 − φ2: неверно. Похоже, найдено φ2 − φ1 вместо φ1 − φ2: знак перепутан. "
                                    "Шаг: формула для φ1 − φ2.\n"
                                    "I: неверно, но найден верным способом из вашего φ1 − φ2 (по уравнению "
                                    "верхней ветви I·r01 = (φ1 − φ2) + E1): исправьте φ1 − φ2, и I тоже будет "
                                    "верным.\n"
                                    "Направление: верно.";
        QTest::newRow("E1 with the other sign, I then by the lower branch") << "7,5" << "-2,5" << int(Direction::Against) << "" << "emf-sign"
            << "φ1 − φ2: неверно. Похоже, ЭДС E1 взята с неверным знаком (со знаком плюс берётся ЭДС, которую "
               "выбранное направление тока проходит от минуса к плюсу). Шаг: уравнения ветвей.\n"
               "I: неверно, но найден верным способом из вашего φ1 − φ2 (по уравнению нижней ветви "
               "−I·r02 = (φ1 − φ2) − E2): исправьте φ1 − φ2, и I тоже будет верным.\n"
               "Направление: неверно. Выбранное направление совпадает с истинным, когда I > 0.";
        QTest::newRow("I from the other branch") << "-2,5" << "-7,5" << int(Direction::None) << "phi" << "branch"
            << "φ1 − φ2: верно.\nI: неверно. Похоже, I найден из уравнения другой ветви, но без его знака «−» (в "
               "той ветви ток входит в уравнение как −I). Шаг: формула для I.\nНаправление: не выбрано.";
        // |-3,1 + 2,5| / 2,5 = 0,24, the 24 % of the verdict. No typical mistake gives this
        // number, so only the distance is reported.
        QTest::newRow("off, no answer, no number") << "-3,1" << "" << int(Direction::None) << "" << ""
            << "φ1 − φ2: неверно, отличается от верного ответа на 24 %.\nI: ответа нет.\nНаправление: не выбрано.";
        QTest::newRow("a point, and no number") << "-2.5" << "7,5 Вт" << int(Direction::With) << "phi,direction"
            << "" << "φ1 − φ2: верно.\nВ ответе «-2.5» стоит «.» вместо «,»: ответ прочитан, но десятичный "
                     "разделитель здесь «,».\nI: «7,5 Вт» — не число.\nНаправление: верно.";
        QTest::newRow("I by the other branch from a wrong φ1 − φ2") << "2,5" << "2,5" << int(Direction::With)
            << "direction" << "phi-sign"
            << "φ1 − φ2: неверно. Похоже, найдено φ2 − φ1 вместо φ1 − φ2: знак перепутан. Шаг: формула для "
               "φ1 − φ2.\nI: неверно, но найден верным способом из вашего φ1 − φ2 (по уравнению нижней ветви "
               "−I·r02 = (φ1 − φ2) − E2): исправьте φ1 − φ2, и I тоже будет верным.\nНаправление: верно.";
        // -2500 мВ is converted to -2,5 В before grading, and the unit may follow the number
        // without a space.
        QTest::newRow("units: millivolts, amperes, the form's letter") << "-2500 мВ" << "7,5A" << int(Direction::With)
            << "phi,current,direction" << "" << "φ1 − φ2: верно.\nI: верно.\nНаправление: верно.";
        // Both numbers would be right, yet neither counts, because the unit belongs to the other
        // quantity. No mistake is named either.
        QTest::newRow("a unit of another quantity") << "-2,5 А" << "7,5 В" << int(Direction::None) << "" << ""
            << "φ1 − φ2: в ответе «-2,5 А» не та единица: «А» вместо «В».\n"
               "I: в ответе «7,5 В» не та единица: «В» вместо «А».\nНаправление: не выбрано.";
    }
    void feedbackWords() {
        QFETCH(QString, phi);
        QFETCH(QString, current);
        QFETCH(int, direction);
        QFETCH(QString, correct);
        QFETCH(QString, mistake);
        QFETCH(QString, said);
        const std::vector<Entry> rows{{"10", "В"}, {"1", "Ом"}, {"5", "В"}, {"1", "Ом"}};
        const Outcome right = solve(problem(3), rows, kComma);
        const Check c = check(problem(3), rows, right,
                              {phi.toStdString(), current.toStdString(), Direction(direction)}, kComma);
        QStringList got;
        for (const std::string& s : c.correct()) got << q(s);
        QCOMPARE(got.join(u','), correct);
        QCOMPARE(q(c.mistakeKey()), mistake);
        // An exact comparison of the full text, line breaks included, so any change of wording in
        // the verdicts has to be repeated in the table.
        QCOMPARE(q(feedback(problem(3), rows, c, kComma)), said);
    }

    // What a student's numbers say beyond a slip, on Form3 circuits whose
    // current is a small difference in one branch: E1 = 100 В, r01 = 0,1 Ом,
    // E2 = 1 В, r02 = 5 Ом (φ1 − φ2 = -98,0196 В, I = 19,8039 А; the upper
    // branch's equation loses I's digits), and the same with the sources
    // exchanged (φ1 − φ2 = 98,0196 В, the lower one loses them).
    void precision_data() {
        QTest::addColumn<QStringList>("givens");
        QTest::addColumn<QString>("phi");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("correct");
        QTest::addColumn<QString>("mistake");
        QTest::addColumn<QString>("said");  // φ1 − φ2's line, then I's
        const QStringList upper{"100", "0,1", "1", "5"}, lower{"1", "5", "100", "0,1"};
        // From -98,0 the upper branch gives I = (-98 + 100) / 0,1 = 20, about 1 % from 19,8039.
        // The subtraction leaves 2 where 1,98039 was needed, so a φ1 − φ2 that is itself within
        // the rule spoils I.
        QTest::newRow("φ1 − φ2 rounded to three digits, I from it by the upper branch")
            << upper << "-98,0" << "20" << "phi" << "rounding"
            << "φ1 − φ2: верно.\nI: неверно. Похоже, φ1 − φ2 округлено слишком рано: из вашего φ1 − φ2 = -98 В ток "
               "найден верно (по уравнению верхней ветви I·r01 = (φ1 − φ2) + E1), но для I этих цифр мало. В "
               "промежуточных шагах держите четыре-пять значащих цифр, округляйте только ответ. Шаг: формула для I.";
        QTest::newRow("the same by the lower branch") << lower << "98,0" << "20,0" << "phi" << "rounding"
            << "φ1 − φ2: верно.\nI: неверно. Похоже, φ1 − φ2 округлено слишком рано: из вашего φ1 − φ2 = 98 В ток "
               "найден верно (по уравнению нижней ветви −I·r02 = (φ1 − φ2) − E2), но для I этих цифр мало. В "
               "промежуточных шагах держите четыре-пять значащих цифр, округляйте только ответ. Шаг: формула для I.";
        // The lower branch divides by 5 and loses nothing: −I·5 = -98 − 1 gives I = 19,8, well
        // within the rule.
        QTest::newRow("the branch that keeps the digits: right") << upper << "-98,0" << "19,8" << "phi,current"
            << "" << "φ1 − φ2: верно.\nI: верно.";
        // One more digit is enough: (-98,02 + 100) / 0,1 = 19,8.
        QTest::newRow("four digits keep I right") << upper << "-98,02" << "19,8" << "phi,current" << ""
            << "φ1 − φ2: верно.\nI: верно.";
        // From -98,0196 the upper branch gives 19,804, so 20 cannot come from an early rounding of
        // φ1 − φ2. It is taken as the answer itself cut to two digits, and no mistake key is set.
        QTest::newRow("not rounded: I off its own way") << upper << "-98,0196" << "20" << "phi" << ""
            << "φ1 − φ2: верно.\nI: неверно: «20» похоже на верный ответ, округлённый до двух значащих цифр, а "
               "чтобы уложиться в 0,5 %, нужны хотя бы три.";
        QTest::newRow("one digit") << upper << "-98,0196" << "2E1" << "phi" << ""
            << "φ1 − φ2: верно.\nI: неверно: «2E1» похоже на верный ответ, округлённый до одной значащей цифры, а "
               "чтобы уложиться в 0,5 %, нужны хотя бы три.";
        // -98,0196 rounds to -98, so -97 is no rounding of it and gets only its distance, about 1
        // %.
        QTest::newRow("a rounding the wrong way is only off") << upper << "-97" << "19,8" << "current" << ""
            << "φ1 − φ2: неверно, отличается от верного ответа на 1 %.\nI: верно.";
        QTest::newRow("kilovolts, milliamperes, microamperes") << upper << "-0,0980 кВ" << "19804 мА"
            << "phi,current" << "" << "φ1 − φ2: верно.\nI: верно.";
        // -98,0 мВ is -0,098 В, so nearly the whole value is missing and the distance rounds to
        // 100 %. The prefix mistake is not named, since it concerns the givens and not the unit of
        // an answer.
        QTest::newRow("a prefix's value off") << upper << "-98,0 мВ" << "19,8 мкА" << "" << ""
            << "φ1 − φ2: неверно, отличается от верного ответа на 100 %.\n"
               "I: неверно, отличается от верного ответа на 100 %.";
        QTest::newRow("ohms are no answer") << upper << "-98 Ом" << "19,8 кОм" << "" << ""
            << "φ1 − φ2: в ответе «-98 Ом» не та единица: «Ом» вместо «В».\n"
               "I: в ответе «19,8 кОм» не та единица: «кОм» вместо «А».";
    }
    void precision() {
        QFETCH(QStringList, givens);
        QFETCH(QString, phi);
        QFETCH(QString, current);
        QFETCH(QString, correct);
        QFETCH(QString, mistake);
        QFETCH(QString, said);
        std::vector<Entry> rows;
        for (const QString& g : givens) rows.push_back({g.toStdString(), rows.size() % 2 ? "Ом" : "В"});
        const Outcome right = solve(problem(3), rows, kComma);
        const Check c =
            check(problem(3), rows, right, {phi.toStdString(), current.toStdString(), Direction::None}, kComma);
        QStringList got;
        for (const std::string& s : c.correct()) got << q(s);
        QCOMPARE(got.join(u','), correct);
        QCOMPARE(q(c.mistakeKey()), mistake);
        const std::array<std::string, 3> lines = verdicts(problem(3), rows, c, kComma);
        QCOMPARE(q(lines[0] + "\n" + lines[1]), said);
    }

    // The student of the generated problems: φ1 − φ2 kept to three
    // significant digits (right by the rule), I from it by a branch
    // equation. Where that I falls outside the rule, the grader names the
    // rounding and the equation; the generator keeps four digits safe, not
    // three, so such problems are there to be found.
    void roundingOnGeneratedProblems() {
        int named = 0;
        for (const Problem& p : problems())
            for (int variant = 1; variant <= 200; ++variant) {
                const std::vector<Entry> rows = entries(generate(p.form, variant), kComma);
                const Outcome right = solve(p, rows, kComma);
                // QString::number writes a point in any locale, and from 1000 upwards an exponent,
                // as in 1.23e+03. The version with a comma is what the student types, so the
                // grader has to read that form as well.
                const QString point = QString::number(double(right.phi), 'g', 3);
                const QString kept = QString(point).replace(u'.', u',');
                Values v = right.values;
                v.phi = point.toFloat();
                for (const auto& [equation, formula, sign] :
                     {std::tuple(ownEquation(p), p.formulas.current, 1.0f),
                      std::tuple(ownEquation(p) == Equation::Upper ? Equation::Lower : Equation::Upper,
                                 twin(p).formulas.current, -1.0f)}) {
                    numeric::FloatEnv env;
                    const float current = sign * env.storeSingle(evaluate(formula, v, env));
                    if (within(current, right.current)) continue;
                    const QString where = QStringLiteral("Form%1 variant %2: φ1 − φ2 %3, I %4")
                                              .arg(p.form)
                                              .arg(variant)
                                              .arg(kept, q(text(current)));
                    const Check c = check(p, rows, right, {kept.toStdString(), text(current), Direction::None}, kComma);
                    QVERIFY2(c.phi.mark == Mark::Right && c.current.mark == Mark::Wrong, qPrintable(where));
                    // mistakeKey() would not tell the branches apart, so the equation is compared
                    // too: the advice quotes it and must name the one actually used.
                    QVERIFY2(c.current.slip && c.current.slip->mistake == Mistake::Rounding &&
                                 c.current.slip->equation == equation,
                             qPrintable(where + ": named " + q(c.mistakeKey())));
                    ++named;
                }
            }
        // Guards against passing on nothing: if the generator stopped producing such problems, the
        // loops would skip everything and no check would run.
        QVERIFY2(named > 20, qPrintable(QString::number(named)));
    }

    // A prefix left out is said with the given as typed and its value in base units.
    void prefixWords() {
        // With r01 = 0,5 Ом, φ1 − φ2 = (0,5·5 − 10) / 1,5 = -5 and I = 10. Read as 500000 Ом it
        // becomes about 5 and 0,00003, far enough apart for the cause to be clear.
        const std::vector<Entry> rows{{"10", "В"}, {"500000", "мкОм"}, {"5", "В"}, {"1", "Ом"}};
        const Outcome right = solve(problem(3), rows, kComma);
        std::vector<Entry> mistaken = rows;
        mistaken[1].unit = "Ом";
        const Outcome made = solve(problem(3), mistaken, kComma);
        const Check c =
            check(problem(3), rows, right, {text(made.phi), text(made.current), Direction::With}, kComma);
        QCOMPARE(q(c.mistakeKey()), QStringLiteral("prefix"));
        QVERIFY(q(feedback(problem(3), rows, c, kComma))
                    .contains(
                        u"Похоже, не учтена приставка: r01 = 500000 мкОм, это 0,5 Ом. Шаг: перевод данных в "
                        u"основные единицы."));
    }

    // The hints: the two branches' equations, then φ1 − φ2 and I each in
    // letters, with numbers, and its value.
    void hints_data() {
        QTest::addColumn<int>("form");
        QTest::addColumn<QStringList>("givens");
        QTest::addColumn<QStringList>("said");
        // The negative φ1 − φ2 is expected in brackets when it is substituted into the formula for
        // I, so that it can be told from the operators around it.
        QTest::newRow("Form3") << 3 << QStringList{"10", "1", "5", "1"}
            << QStringList{"Уравнения двух ветвей (обобщённый закон Ома): I·r01 = (φ1 − φ2) + E1;  "
                           "−I·r02 = (φ1 − φ2) − E2",
                           "Отсюда: φ1 − φ2 = (r01·E2 − r02·E1) / (r01 + r02)",
                           "Подставим числа: φ1 − φ2 = (1·5 − 1·10) / (1 + 1)", "Получаем: φ1 − φ2 = -2,5 В",
                           "Отсюда: I = ((φ1 − φ2) + E1) / r01", "Подставим числа: I = ((-2,5) + 10) / 1",
                           "Получаем: I = 7,5 А"};
        // I through the lower branch, against the arrow: the upper equation still first.
        QTest::newRow("Form18") << 18 << QStringList{"10", "1", "5", "1", "4", "4"}
            << QStringList{"Уравнения двух ветвей (обобщённый закон Ома): −I·(r01 + r1) = (φ1 − φ2) + E1;  "
                           "I·(r02 + r2) = (φ1 − φ2) − E2",
                           "Отсюда: φ1 − φ2 = ((r01 + r1)·E2 − (r02 + r2)·E1) / (r01 + r02 + r1 + r2)",
                           "Подставим числа: φ1 − φ2 = ((1 + 4)·5 − (1 + 4)·10) / (1 + 1 + 4 + 4)",
                           "Получаем: φ1 − φ2 = -2,5 В", "Отсюда: I = ((φ1 − φ2) − E2) / (r02 + r2)",
                           "Подставим числа: I = ((-2,5) − 5) / (1 + 4)", "Получаем: I = -1,5 А"};
    }
    void hints() {
        QFETCH(int, form);
        QFETCH(QStringList, givens);
        QFETCH(QStringList, said);
        std::vector<Entry> rows;
        // Only rows 0 and 2 are voltages. The even and odd rule of the other tests would give r1,
        // row 4, volts on Form18.
        for (const QString& g : givens) rows.push_back({g.toStdString(), rows.size() == 0 || rows.size() == 2 ? "В" : "Ом"});
        const Outcome right = solve(problem(form), rows, kComma);
        QStringList got;
        // The namespace is spelled out because inside this class the plain name hints means the
        // test slot itself.
        for (const std::string& h : practice::hints(problem(form), right, kComma)) got << q(h);
        QCOMPARE(got, said);
    }
};

// Runs the tests without creating an application object. The .moc file after it is needed because
// a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_APPLESS_MAIN(GradeTest)
#include "tst_grade.moc"
