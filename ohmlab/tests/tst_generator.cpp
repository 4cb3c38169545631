// Generated problems without a window: the same givens for the same form and
// variant everywhere (a golden table), and every generated problem one a
// textbook would print and the form's own solve finishes.

#include <QFile>
#include <QTest>
#include <cmath>

#include "practice/Generator.h"
#include "solve/Circuits.h"

using namespace ohm;
using namespace ohm::practice;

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
        QTest::newRow("zeros after") << qint64(5) << 5 << "500000";
        QTest::newRow("negative") << qint64(-667) << -1 << "-66,7";
    }
    void decimalTexts() {
        QFETCH(qint64, digits);
        QFETCH(int, exponent);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(decimalText({digits, exponent}, ",")), text);
    }

    // The golden table: form, variant → exactly these givens.
    void sameEverywhere() {
        QFile file(QStringLiteral(OHM_TEST_DATA "/variants.tsv"));
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        int rows = 0;
        for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
            if (line.startsWith(u'#')) continue;
            const QStringList cells = line.split(u'\t');
            const Generated g = generate(cells[0].toInt(), cells[1].toInt());
            QStringList got{QString::number(g.form), QString::number(g.variant), g.withArrow ? "yes" : "no"};
            for (const Entry& e : entries(g, designNotation(",")))
                got << QString::fromStdString(e.typed) + u' ' + QString::fromStdString(e.unit);
            QCOMPARE(got, cells);
            ++rows;
        }
        QVERIFY(rows >= 16);
    }

    // Many variants of every form: givens in range with at most three
    // significant digits, a solve that finishes with a current that shows,
    // flowing as the variant says; with and against the arrow about equally often.
    void everyVariantSolves() {
        int withArrow = 0, total = 0;
        for (const Problem& p : problems()) {
            for (int variant = 1; variant <= 400; ++variant) {
                const Generated g = generate(p.form, variant);
                const QString where = QStringLiteral("Form%1 variant %2").arg(p.form).arg(variant);
                QCOMPARE(int(g.givens.size()), p.rowCount());
                for (size_t row = 0; row < g.givens.size(); ++row) {
                    const Given& v = g.givens[row];
                    QVERIFY2(std::llabs(v.digits) < 1000, qPrintable(where));
                    const double value = double(v.digits) * std::pow(10.0, v.exponent) *
                                         (v.prefix == numeric::Prefix::Kilo    ? 1e3
                                          : v.prefix == numeric::Prefix::Micro ? 1e-6
                                                                               : 1.0);
                    const bool emf = row == 0 || row == 2, internal = row == 1 || row == 3;
                    const double low = emf ? 1 : internal ? 0.1 : 1, high = emf ? 250 : internal ? 5 : 990;
                    QVERIFY2(std::fabs(value) >= low * 0.999 && std::fabs(value) <= high * 1.001,
                             qPrintable(where + QStringLiteral(" row %1: %2").arg(row).arg(value)));
                }
                const Notation n = designNotation(",");
                const Outcome o = solve(p, entries(g, n), n);
                QVERIFY2(o.done(), qPrintable(where));
                QVERIFY2(o.currentText != "0A", qPrintable(where));
                QCOMPARE(o.current > 0, g.withArrow);
                withArrow += g.withArrow;
                ++total;
            }
        }
        QVERIFY2(std::abs(withArrow - total / 2) < total / 20,
                 qPrintable(QStringLiteral("%1 of %2 with the arrow").arg(withArrow).arg(total)));
    }
};

QTEST_APPLESS_MAIN(GeneratorTest)
#include "tst_generator.moc"
