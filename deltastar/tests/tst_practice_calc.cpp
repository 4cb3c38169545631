// The converter's «Проверь себя» without a window: the same delta for the
// same variant everywhere (a golden table), every generated delta within its
// ranges, answers at the 0,5 % edges, the two mistakes made here by hand and
// named, the words, the hints, the command line.

#include <QFile>
#include <QTest>
#include <cmath>
#include <cstdio>

#include "calc/Calculation.h"
#include "numeric/splitmix64.h"
#include "practice/Generator.h"
#include "practice/Grade.h"

using namespace star;
using namespace star::practice;

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

std::string exact(long double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.18Lg", v);
    std::string s = buf;
    for (char& c : s)
        if (c == '.') c = ',';
    return s;
}

Calculation calculated(int variant) { return calculate(generate(variant).texts(","), ","); }

}  // namespace

class PracticeCalcTest : public QObject {
    Q_OBJECT
private slots:
    // The golden table: variant → exactly these R1, R2, R3.
    void sameEverywhere() {
        QFile file(QStringLiteral(STAR_TEST_DATA "/variants.tsv"));
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        int rows = 0;
        for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
            if (line.startsWith(u'#')) continue;
            const QStringList cells = line.split(u'\t');
            const Generated g = generate(cells[0].toInt());
            const auto t = g.texts(",");
            QCOMPARE((QStringList{QString::number(g.variant), q(t[0]), q(t[1]), q(t[2])}), cells);
            ++rows;
        }
        QVERIFY(rows >= 20);
    }

    // 1–990 Ом, at most three significant digits, read back exactly as
    // generated, and a calculation that finishes.
    void everyVariantInRange() {
        for (int variant = 1; variant <= 3000; ++variant) {
            const Generated g = generate(variant);
            const auto texts = g.texts(",");
            for (size_t i = 0; i < 3; ++i) {
                const QString where = QStringLiteral("variant %1, R%2 = %3").arg(variant).arg(i + 1).arg(q(texts[i]));
                QVERIFY2(g.r[i] >= 1 && g.r[i] <= 990, qPrintable(where));
                QString digits = q(texts[i]).remove(u',');
                while (digits.startsWith(u'0')) digits.remove(0, 1);
                while (digits.endsWith(u'0')) digits.chop(1);
                QVERIFY2(digits.size() <= 3, qPrintable(where));
            }
            const Calculation c = calculate(texts, ",");
            QVERIFY(c.done());
            for (size_t i = 0; i < 3; ++i) QCOMPARE(c.r[i], g.r[i]);
        }
    }

    // Right within 0,5 % of each stored result, the edge included.
    void edges() {
        for (int variant = 1; variant <= 50; ++variant) {
            const Calculation right = calculated(variant);
            const auto marks = [&](long double k) {
                const Check c = check(right, {exact(right.results[0] * k), exact(right.results[1] * k),
                                              exact(right.results[2] * k)}, ",");
                return c.correct().size();
            };
            QCOMPARE(marks(1.005L), size_t(3));
            QCOMPARE(marks(0.995L), size_t(3));
            QCOMPARE(marks(1.0051L), size_t(0));
            QCOMPARE(marks(0.9949L), size_t(0));
        }
    }

    // A wrong pair in the numerator, and the sum left out, made here from
    // the resistances, are named wherever they differ from the right value.
    void mistakesAreNamed() {
        int pairs = 0, sums = 0;
        for (int variant = 1; variant <= 200; ++variant) {
            const Calculation right = calculated(variant);
            const long double r1 = right.r[0], r2 = right.r[1], r3 = right.r[2], sum = r1 + r2 + r3;
            // Ra = R2·R3 / Σ, Rb = R1·R3 / Σ, Rc = R1·R2 / Σ: each result with the other products.
            const long double products[3] = {r2 * r3, r1 * r3, r1 * r2};
            for (int k = 0; k < 3; ++k) {
                const auto named = [&](long double answer) {
                    std::array<std::string, 3> typed{"", "", ""};
                    typed[size_t(k)] = exact(answer);
                    return check(right, typed, ",");
                };
                const long double value = right.results[size_t(k)];
                for (int j = 0; j < 3; ++j) {
                    if (j == k || std::fabs(products[j] / sum - value) <= value * 0.005L) continue;
                    const Check c = named(products[j] / sum);
                    QCOMPARE(q(c.mistakeKey()), QStringLiteral("pair"));
                    ++pairs;
                }
                if (std::fabs(products[k] - value) > value * 0.005L) {
                    const Check c = named(products[k]);
                    QCOMPARE(q(c.mistakeKey()), QStringLiteral("sum"));
                    ++sums;
                }
            }
        }
        QVERIFY(pairs > 500 && sums > 300);
    }

    // The whole verdict, word for word: R1 = 6, R2 = 1,5, R3 = 2,2
    // (Ra = 0,34, Rb = 1,36, Rc = 0,93, to two decimals).
    void feedbackWords_data() {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("correct");
        QTest::addColumn<QString>("mistake");
        QTest::addColumn<QString>("said");
        // The resistances as the delta and star pictures write them (r1, ra).
        QTest::newRow("all right") << QStringList{"0,3402", "1,361", "0,9278"} << "Ra,Rb,Rc" << ""
                                   << "ra: верно.\nrb: верно.\nrc: верно.";
        QTest::newRow("a wrong pair") << QStringList{"1,361", "1,361", ""} << "Rb" << "pair"
            << "ra: неверно. Похоже, в числителе не та пара: r1·r3 вместо r2·r3 (перемножаются две стороны "
               "треугольника, сходящиеся в вершине a). Шаг: формула для ra.\nrb: верно.\nrc: ответа нет.";
        QTest::newRow("the sum left out") << QStringList{"0,34", "1,36", "9"} << "Ra,Rb" << "sum"
            << "ra: верно.\nrb: верно.\nrc: неверно. Похоже, произведение r2·r1 не разделено на сумму r1 + r2 + r3. "
               "Шаг: формула для rc.";
        QTest::newRow("off, a point, no number") << QStringList{"0,4", "1.361", "x"} << "Rb" << ""
            << "ra: неверно, отличается от верного ответа на 18 %.\nrb: верно.\nВ ответе «1.361» стоит «.» "
               "вместо «,»: ответ прочитан, но десятичный разделитель здесь «,».\nrc: «x» — не число.";
        QTest::newRow("two digits") << QStringList{"0,34", "1,4", "0,93"} << "Ra,Rc" << ""
            << "ra: верно.\nrb: неверно: «1,4» похоже на верный ответ, округлённый до двух значащих цифр, а чтобы "
               "уложиться в 0,5 %, нужны хотя бы три.\nrc: верно.";
    }
    void feedbackWords() {
        QFETCH(QStringList, typed);
        QFETCH(QString, correct);
        QFETCH(QString, mistake);
        QFETCH(QString, said);
        const Calculation right = calculate({"6", "1,5", "2,2"}, ",");
        const Check c = check(right, {typed[0].toStdString(), typed[1].toStdString(), typed[2].toStdString()}, ",");
        QStringList got;
        for (const std::string& s : c.correct()) got << q(s);
        QCOMPARE(got.join(u','), correct);
        QCOMPARE(q(c.mistakeKey()), mistake);
        QCOMPARE(q(feedback(c, ",")), said);
    }

    // Two equal sides: Ra's wrong pair R1·R3 gives Ra itself, so is never named.
    void equalSidesNameNoPair() {
        const Calculation right = calculate({"2", "2", "5"}, ",");  // Ra = Rb = 10/9
        const Check c = check(right, {"1,11", exact(right.results[2]), ""}, ",");
        QCOMPARE(q(c.correct().front()), QStringLiteral("Ra"));
        for (const Slip& s : slips(right, 1))
            if (s.mistake == Mistake::Pair && s.pair == 0) QVERIFY(std::fabs(s.value - right.results[1]) < 1e-12);
        const Check wrong = check(right, {"", exact(right.results[2]), ""}, ",");
        QCOMPARE(wrong.results[1].mark, Mark::Wrong);
        QCOMPARE(q(wrong.mistakeKey()), QStringLiteral("pair"));  // R1·R2, Rc's product, still tells
    }

    // As the pictures write them, every sum in the one order r1 + r2 + r3
    // (the window computes Rb's and Rc's from R3 + R1; the values agree).
    void hints() {
        const Calculation right = calculate({"6", "1,5", "2,2"}, ",");
        QStringList got;
        for (const std::string& h : practice::hints(right, ",")) got << q(h);
        QCOMPARE(got, (QStringList{
                          "Сопротивление луча звезды равно произведению двух сторон треугольника, сходящихся в его "
                          "вершине, делённому на сумму всех трёх сторон.",
                          "Формула: ra = r2·r3 / (r1 + r2 + r3)", "Подставим числа: ra = 1,5·2,2 / (6 + 1,5 + 2,2)",
                          "Получаем: ra = 0,3402 Ом", "Формула: rb = r1·r3 / (r1 + r2 + r3)",
                          "Подставим числа: rb = 6·2,2 / (6 + 1,5 + 2,2)", "Получаем: rb = 1,361 Ом",
                          "Формула: rc = r2·r1 / (r1 + r2 + r3)", "Подставим числа: rc = 1,5·6 / (6 + 1,5 + 2,2)",
                          "Получаем: rc = 0,9278 Ом"}));
    }
};

QTEST_APPLESS_MAIN(PracticeCalcTest)
#include "tst_practice_calc.moc"
