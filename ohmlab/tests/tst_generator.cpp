// Generated problems without a window: the same givens for the same form and
// variant everywhere and in every later version (a golden table and a digest
// of the first 1000 variants of every form), and every generated problem one
// a textbook would print, that the form's own solve finishes and that
// rounding φ1 − φ2 to four significant digits does not spoil.

#include <QFile>
#include <QTest>
#include <cmath>

#include "numeric/formula.h"
#include "practice/Generator.h"
#include "practice/Grade.h"
#include "solve/Circuits.h"

using namespace ohm;
using namespace ohm::practice;

namespace {

const Notation kComma = designNotation(",");

// The rows as the golden table writes them: "12,5 В".
QStringList cellsOf(const Generated& g) {
    QStringList cells{QString::number(g.form), QString::number(g.variant), g.withArrow ? "yes" : "no"};
    for (const Entry& e : entries(g, kComma))
        cells << QString::fromStdString(e.typed) + u' ' + QString::fromStdString(e.unit);
    return cells;
}

// FNV-1a, 64 bits.
void mix(quint64& h, const QByteArray& bytes) {
    for (const char c : bytes) {
        h ^= quint8(c);
        h *= 0x100000001b3ULL;
    }
}

// I from φ1 − φ2 by a formula, stored as the form stores it.
std::optional<float> currentFrom(const Fraction& f, Values v, double phi) {
    numeric::FloatEnv env;
    v.phi = float(phi);
    try {
        const float i = env.storeSingle(evaluate(f, v, env));
        if (env.overflowPending()) return std::nullopt;
        return i;
    } catch (const numeric::Fault&) {
        return std::nullopt;
    }
}

}  // namespace

class GeneratorTest : public QObject {
    Q_OBJECT
private slots:
    void decimalTexts_data() {
        QTest::addColumn<qint64>("digits");
        QTest::addColumn<int>("exponent");
        QTest::addColumn<QString>("text");
        QTest::newRow("tenths") << qint64(125) << -1 << "12,5";
        QTest::newRow("a trailing zero goes") << qint64(120) << -1 << "12";
        QTest::newRow("below one") << qint64(47) << -2 << "0,47";
        QTest::newRow("kilo of a tenth") << qint64(5) << -4 << "0,0005";
        QTest::newRow("zeros after") << qint64(12) << 1 << "120";
        QTest::newRow("negative") << qint64(-667) << -1 << "-66,7";
    }
    void decimalTexts() {
        QFETCH(qint64, digits);
        QFETCH(int, exponent);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(decimalText({digits, exponent}, ",")), text);
    }

    // The golden table: form, variant → exactly these givens. A printed code
    // must give its problem in every later version: a row that changes here
    // breaks that promise (a new way of drawing is a new generator version).
    void sameEverywhere() {
        QCOMPARE(kGeneratorVersion, 1);
        QFile file(QStringLiteral(OHM_TEST_DATA "/variants.tsv"));
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        QSet<int> forms;
        int rows = 0;
        for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
            if (line.startsWith(u'#')) continue;
            const QStringList cells = line.split(u'\t');
            QCOMPARE(cellsOf(generate(cells[0].toInt(), cells[1].toInt())), cells);
            forms << cells[0].toInt();
            ++rows;
        }
        QCOMPARE(forms.size(), int(problems().size()));
        QVERIFY(rows >= 160);
    }

    // Beyond the table: every given and direction of variants 1–1000 of every
    // form, folded into one number. Printed when it differs, for the one time
    // a new generator version is made on purpose.
    void digestOfThousandVariants() {
        quint64 h = 0xcbf29ce484222325ULL;
        for (const Problem& p : problems())
            for (int variant = 1; variant <= 1000; ++variant)
                mix(h, cellsOf(generate(p.form, variant)).join(u'\t').toUtf8() + '\n');
        QCOMPARE(QString::number(h, 16), QStringLiteral("1b928ac39a4ebf16"));
    }

    void codes_data() {
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("code");
        QTest::newRow("version 1 carries no mark") << 1 << "17-389";
        QTest::newRow("a later version after a slash") << 2 << "17-389/2";
    }
    void codes() {
        QFETCH(int, version);
        QFETCH(QString, code);
        Generated g = generate(17, 389);
        QCOMPARE(g.version, 1);
        g.version = version;
        QCOMPARE(QString::fromStdString(g.code()), code);
    }

    // 1000 variants of each form, every given as a textbook prints it: at
    // most three significant digits, a prefix only where it shortens the
    // number (kilo for 1000 and more, micro below 0,001), so a prefixed
    // number between 0,1 and 1000 and an unprefixed one below 10 000; EMFs
    // positive. The form's solve finishes, both results are 0,001 or more in
    // magnitude (three significant digits on the form), and φ1 − φ2
    // rounded to four significant digits gives I within the rule by the
    // form's own equation and by the other branch's. Where the sources oppose
    // each other the current flows with the arrow about half the time; where
    // they drive it the same way, the circuit fixes it.
    void textbookProblems_data() {
        QTest::addColumn<int>("form");
        for (const Problem& p : problems()) QTest::addRow("Form%d", p.form) << p.form;
    }
    void textbookProblems() {
        QFETCH(int, form);
        const Problem& p = problem(form);
        const Problem& other = twin(p);
        int withArrow = 0, prefixed = 0;
        const int kVariants = 1000;
        for (int variant = 1; variant <= kVariants; ++variant) {
            const Generated g = generate(form, variant);
            const QString where = QStringLiteral("variant %1: ").arg(variant);
            const std::vector<Entry> rows = entries(g, kComma);
            QCOMPARE(int(rows.size()), p.rowCount());
            for (int row = 0; row < p.rowCount(); ++row) {
                const QString typed = QString::fromStdString(rows[size_t(row)].typed);
                const QString unit = QString::fromStdString(rows[size_t(row)].unit);
                const QString given = where + typed + u' ' + unit;
                const numeric::Prefix prefix = prefixOf(rows[size_t(row)].unit, rowQuantity(row), kComma);
                QVERIFY2(unit == QString::fromStdString(
                                     kComma.units(rowQuantity(row))[prefix == numeric::Prefix::Micro  ? 0
                                                                    : prefix == numeric::Prefix::Kilo ? 2
                                                                                                      : 1]),
                         qPrintable(given));
                bool ok = false;
                const double number = QString(typed).replace(u',', u'.').toDouble(&ok);
                QVERIFY2(ok && number > 0, qPrintable(given + " is not positive"));
                QString digits = typed;
                digits.remove(u',');
                while (digits.startsWith(u'0')) digits.remove(0, 1);
                QVERIFY2(!digits.isEmpty() && digits.size() <= 3,
                         qPrintable(given + " has more than three digits"));
                const double base = number * (prefix == numeric::Prefix::Kilo    ? 1e3
                                              : prefix == numeric::Prefix::Micro ? 1e-6
                                                                                 : 1.0);
                if (prefix == numeric::Prefix::None) {
                    QVERIFY2(number < 10000, qPrintable(given));
                    QVERIFY2(base >= 0.001, qPrintable(given + " would be shorter in micro"));
                    QVERIFY2(base < 1000, qPrintable(given + " would be shorter in kilo"));
                } else {
                    ++prefixed;
                    QVERIFY2(number >= 0.1 && number <= 1000, qPrintable(given));
                    QVERIFY2(prefix == numeric::Prefix::Kilo ? base >= 1000 : base < 0.001,
                             qPrintable(given + ": the prefix does not shorten it"));
                }
            }
            const Outcome o = solve(p, rows, kComma);
            QVERIFY2(o.done(), qPrintable(where));
            // Both shown with three significant digits at least (so I never as 0A).
            QVERIFY2(std::fabs(o.phi) >= 0.001f && std::fabs(o.current) >= 0.001f,
                     qPrintable(where + QString::fromStdString(o.phiText + " " + o.currentText)));
            QCOMPARE(o.current > 0, g.withArrow);
            withArrow += g.withArrow;

            // Four significant digits, rounded as printf rounds the float's exact value.
            const double kept = QString::number(double(o.phi), 'g', 4).toDouble();
            const std::optional<float> own = currentFrom(p.formulas.current, o.values, kept);
            const std::optional<float> theirs = currentFrom(other.formulas.current, o.values, kept);
            QVERIFY2(
                own && within(*own, o.current),
                qPrintable(where + QStringLiteral("φ1 − φ2 = %1 gives I = %2 by its own equation, not %3")
                                       .arg(kept)
                                       .arg(own.value_or(0))
                                       .arg(o.current)));
            QVERIFY2(
                theirs && within(-*theirs, o.current),
                qPrintable(where + QStringLiteral("φ1 − φ2 = %1 gives I = %2 by the other branch, not %3")
                                       .arg(kept)
                                       .arg(-theirs.value_or(0))
                                       .arg(o.current)));
        }
        // Which way the current can flow: the EMFs exchanged turn it round
        // where the sources oppose, and leave it where they aid each other.
        std::vector<Entry> rows{{"10", "В"}, {"1", "Ом"}, {"1", "В"}, {"1", "Ом"}, {"1", "Ом"}, {"1", "Ом"}};
        rows.resize(size_t(p.rowCount()));
        const bool forward = solve(p, rows, kComma).current > 0;
        std::swap(rows[0], rows[2]);
        const bool opposed = (solve(p, rows, kComma).current > 0) != forward;
        if (opposed)
            QVERIFY2(std::abs(withArrow - kVariants / 2) <= kVariants / 20,
                     qPrintable(QStringLiteral("%1 of %2 with the arrow").arg(withArrow).arg(kVariants)));
        else
            QCOMPARE(withArrow, forward ? kVariants : 0);
        // A textbook writes a unit's prefix now and then.
        QVERIFY2(prefixed > kVariants / 20, qPrintable(QStringLiteral("%1 prefixed givens").arg(prefixed)));
    }
};

QTEST_APPLESS_MAIN(GeneratorTest)
#include "tst_generator.moc"
