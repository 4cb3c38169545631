// The converter's calculation and its worked text without a window: where a
// failing calculation stopped and which store overflowed, which the window
// cannot show, and the worked text's account of it.

#include <QTest>

#include "calc/Calculation.h"
#include "calc/Worked.h"

using namespace star;
using numeric::FaultKind;

// Lets the enum travel through a test column and QFETCH. The macro specializes a Qt template, so
// it stands outside any namespace.
Q_DECLARE_METATYPE(Overflow::At)

namespace {

// Reads three entries without checking the size, so each row must list three inputs.
std::array<std::string, 3> typed(const QStringList& t) {
    return {t[0].toStdString(), t[1].toStdString(), t[2].toStdString()};
}

}  // namespace

// Each test pairs with the _data slot of its name, which Qt Test runs first to build the rows; the
// body then runs once for each row. The first pair checks the markers calculate() records, the
// second the sentences worked() makes of them, so a change to the markers can break both.
class CalculationTest : public QObject {
    Q_OBJECT
private slots:
    void recordsWhereItStopped_data() {
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<int>("failedBox");
        QTest::addColumn<int>("failedResult");
        QTest::addColumn<Overflow::At>("overflowAt");
        QTest::addColumn<int>("overflowIndex");
        QTest::addColumn<int>("computed");
        QTest::addColumn<QStringList>("texts");  // when done
        using At = Overflow::At;
        QTest::newRow("1 2 3") << QStringList{"1", "2", "3"} << -1 << -1 << At::None << -1 << 3
                               << QStringList{"1", "0,5", "0,33"};
        QTest::newRow("empty R2") << QStringList{"1", "", "3"} << 1 << -1 << At::None << -1 << 0 << QStringList{};
        // 1 + 2 - 3 is 0 under a product of -6. No store overflowed, so the overflow marker stays
        // None although a fault is recorded.
        QTest::newRow("zero sum: Ra divides by zero")
            << QStringList{"1", "2", "-3"} << -1 << 0 << At::None << -1 << 0 << QStringList{};
        // Storing R1 only leaves the overflow pending; converting R2 raises it. Hence failedBox is
        // 1 while overflow.index is 0.
        QTest::newRow("R1 beyond a double, surfacing at R2")
            << QStringList{"1E400", "2", "3"} << 1 << -1 << At::Box << 0 << 0 << QStringList{};
        // No conversion follows R3, so the fault waits for Ra's formula. By then failedBox is back
        // at -1, and only the overflow marker still points to box 2.
        QTest::newRow("R3 beyond a double, surfacing at Ra")
            << QStringList{"1", "2", "1E400"} << -1 << 0 << At::Box << 2 << 0 << QStringList{};
        // The sum nearly cancels, to around 1E284, so Ra's product of about 1E600 gives a quotient
        // beyond 1,8E308. Ra counts as computed because its store went through before Rb raised
        // the fault.
        QTest::newRow("Ra beyond a double, surfacing at Rb")
            << QStringList{"-2E300", "1E300", "1,0000000000000002E300"} << -1 << 1 << At::Result << 0 << 1
            << QStringList{};
        // Ra and Rb divide products of about 1E290 by a sum around 1E284 and fit easily; Rc's
        // product is about -1E600 and does not. All three are stored, so computed is 3 and the
        // final sync raises the fault.
        QTest::newRow("only Rc beyond a double, surfacing before the texts")
            << QStringList{"1,0000000000000002E300", "-1E300", "1E-10"} << -1 << 2 << At::Result << 2 << 3
            << QStringList{};
    }
    void recordsWhereItStopped() {
        QFETCH(QStringList, inputs);
        QFETCH(int, failedBox);
        QFETCH(int, failedResult);
        QFETCH(Overflow::At, overflowAt);
        QFETCH(int, overflowIndex);
        QFETCH(int, computed);
        QFETCH(QStringList, texts);
        const Calculation c = calculate(typed(inputs), ",");
        QCOMPARE(c.failedBox, failedBox);
        QCOMPARE(c.failedResult, failedResult);
        QCOMPARE(c.overflow.at, overflowAt);
        QCOMPARE(c.overflow.index, overflowIndex);
        QCOMPARE(c.computed, computed);
        // The texts column also states the expected outcome: an empty list means the calculation
        // must have faulted. The loop below relies on this, as it indexes that list only when
        // done.
        QCOMPARE(c.done(), !texts.isEmpty());
        if (c.done())
            for (int k = 0; k < 3; ++k) QCOMPARE(QString::fromStdString(c.texts[size_t(k)]), texts[k]);
    }

    // The worked text names the step that stopped, from what the
    // calculation recorded.
    void workedTextNamesTheStop_data() {
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("lines");
        // The fault surfaces at Ra, yet the text must speak of reading the data and quote R3 as
        // typed.
        QTest::newRow("R3 beyond a double") << QStringList{"1", "2", "1E400"}
                                           << QStringList{"Расчёт остановлен: чтение данных.",
                                                          "Значение в поле R3 (1E400) по модулю больше, чем "
                                                          "наибольшее 64-битное число, около 1,8E308: переполнение."};
        // Here the result itself overflowed, so the stop is placed at Rc although its formula had
        // been evaluated and stored.
        QTest::newRow("only Rc beyond a double")
            << QStringList{"1,0000000000000002E300", "-1E300", "1E-10"}
            << QStringList{"Расчёт остановлен: вычисление Rc.",
                           "Rc по модулю больше, чем наибольшее 64-битное число, около 1,8E308: переполнение.",
                           "Сообщение программы: «Floating point overflow»."};
    }
    void workedTextNamesTheStop() {
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, lines);
        const Calculation c = calculate(typed(inputs), ",");
        // Split into lines because contains() on a list compares whole entries: an expected string
        // must be a complete line, while order and additional lines go unchecked.
        const QStringList text = QString::fromStdString(worked(typed(inputs), c, ",").plain).split(u'\n');
        for (const QString& line : lines) QVERIFY2(text.contains(line), qPrintable(text.join(u'\n')));
    }
};

// No application object is created, since the calculation and its text need neither a window nor
// an event loop.
QTEST_APPLESS_MAIN(CalculationTest)
#include "tst_calculation.moc"
