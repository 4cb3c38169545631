// Numeric routines, table by table. The cases live in tests/data (one file per
// routine, read through table.h); the Qt-free runner numeric_tables checks the
// same files, also on Windows.

#include <QtTest>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <string>

#include "numeric/conversion.h"
#include "numeric/decimal.h"
#include "numeric/fault.h"
#include "numeric/latex.h"
#include "numeric/shortest.h"
#include "numeric/splitmix64.h"
#include "numeric/units.h"
#include "table.h"

using namespace numeric;
using tables::Row;

// Lets a Prefix travel through a QtTest column, which stores its cells by metatype: units_data()
// adds one and units() fetches it. The macro has to stand outside any namespace and before the
// first addColumn() or QFETCH of the type.
Q_DECLARE_METATYPE(numeric::Prefix)
Q_DECLARE_METATYPE(numeric::FaultKind)

namespace {

// Calls `add` for every row of a table; a malformed file or cell fails the test.
void addRows(const char* file, const std::vector<std::string>& columns,
             const std::function<void(const Row&)>& add) {
    // The try covers both the reading of the table and the callback, so a check inside a row
    // lambda can throw TableError and be reported here. Other exception types pass through. Rows
    // added before the bad one stay registered.
    try {
        for (const Row& r : tables::readTable(std::string(NUMERIC_TABLES_DIR "/") + file, columns)) add(r);
    } catch (const tables::TableError& e) {
        QTest::qFail(e.what(), __FILE__, __LINE__);
    }
}

// Read every cell before this: a cell that throws must not leave a half-filled row.
QTestData& newRow(const Row& row) { return QTest::newRow(row.name.c_str()); }

// Exact, sign-aware and readable in a failure: compared as hexadecimal text.
// (QCOMPARE on float or double only compares fuzzily.)
QByteArray hex(double v) {
    // "%a" writes the binary value without decimal rounding, so two finite values give the same
    // text only when they are equal, and -0 ("-0x0p+0") differs from 0. A float argument also
    // lands here, since its promotion to double is exact.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%a", v);
    return buf;
}
// The C library may choose the leading hexadecimal digit differently for long double than for
// double. Compare a text from this overload only with another from this overload, never with one
// made from a double.
QByteArray hex(long double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%La", v);
    return buf;
}

// -1 when the cell holds a value or a text.
int faultCell(const Row& row, const char* column) {
    // Tests take a negative number as "no fault expected", so this works only while no FaultKind
    // has a negative value.
    const auto f = row.fault(column);
    return f ? int(*f) : -1;
}

// Runs `f` and gives the kind of the Fault it raises. An exception of another type is not caught
// and leaves the calling test.
FaultKind faultOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const Fault& fault) {
        return fault.kind();
    }
    // qFail() rather than QFAIL, because the macro holds a bare return, which a function with a
    // result cannot use. The failure is already recorded here, so the test fails even when the
    // caller happens to expect Conversion, the placeholder returned below.
    QTest::qFail("no fault raised", __FILE__, __LINE__);
    return FaultKind::Conversion;
}

}  // namespace

// QtTest pairs the slots by name: X_data() fills the rows, then X() runs once for each, so the two
// must be renamed together. Tests that need a FloatEnv make their own, which keeps an overflow
// pending in one row from reaching the next.
class NumericTest : public QObject {
    Q_OBJECT
private slots:
    void conversion_data();
    void conversion();
    void conversionRejects_data();
    void conversionRejects();
    void shortDecimalsReadAsTheCLibraryReadsThem();
    void singleStoreRounding_data();
    void singleStoreRounding();
    void pendingOverflowSurfacesAtNextStep();
    void division_data();
    void division();
    void units_data();
    void units();
    void resultText_data();
    void resultText();
    void generalFormat_data();
    void generalFormat();
    void pattern02_data();
    void pattern02();
    void shortest_data();
    void shortest();
    void latexEscaped_data();
    void latexEscaped();
    void splitMix64();
};

void NumericTest::conversion_data() {
    // Values streamed into newRow() fill the columns in the order they are added here, while
    // QFETCH finds them by name and type. A new column needs its value at the same place in the
    // row lambda.
    QTest::addColumn<QByteArray>("sep");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("expected");
    addRows("conversion.tsv", {"name", "text", "expected"}, [](const Row& r) {
        // conversion.tsv serves two tests: rows with a value are taken here, rows with a fault by
        // conversionRejects_data(), which skips the others.
        if (r.fault("expected")) return;
        const QByteArray text = QByteArray::fromStdString(r.text("text")),
                         expected = hex(r.extended("expected"));
        newRow(r) << QByteArray::fromStdString(r.sep) << text << expected;
    });
}

void NumericTest::conversion() {
    QFETCH(QByteArray, sep);
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, expected);
    QCOMPARE(hex(toExtended(text.toStdString(), sep.toStdString())), expected);
}

void NumericTest::conversionRejects_data() {
    QTest::addColumn<QByteArray>("sep");
    QTest::addColumn<QByteArray>("text");
    addRows("conversion.tsv", {"name", "text", "expected"}, [](const Row& r) {
        if (!r.fault("expected")) return;
        // Thrown inside the callback, so addRows() catches it and the failure names the row.
        if (*r.fault("expected") != FaultKind::Conversion)
            throw tables::TableError(r.name + ": toExtended fails only with Conversion");
        const QByteArray text = QByteArray::fromStdString(r.text("text"));
        newRow(r) << QByteArray::fromStdString(r.sep) << text;
    });
}

void NumericTest::conversionRejects() {
    QFETCH(QByteArray, sep);
    QFETCH(QByteArray, text);
    try {
        toExtended(text.toStdString(), sep.toStdString());
        // Reached only when toExtended() returned normally; a Fault goes straight to the handler
        // below.
        QFAIL("accepted");
    } catch (const Fault& f) {
        QCOMPARE(f.kind(), FaultKind::Conversion);
        QCOMPARE(QByteArray::fromStdString(f.message()),
                 "'" + text + "' is not a valid floating point value");
    }
}

// Short texts take a path of their own; across digit counts and exponents,
// near its limits too, it must give strtold's correctly rounded value.
void NumericTest::shortDecimalsReadAsTheCLibraryReadsThem() {
    // The fixed seed gives the same texts on every run, so a failure can be repeated. Raw
    // generator output with % is used because the standard fixes this engine's sequence but not
    // the results of its distributions.
    std::mt19937_64 random(20261216);
    for (int n = 0; n < 200000; ++n) {
        // 1 to 21 digits covers both sides of what a 64-bit integer holds, since 2^64 has 20
        // digits.
        const int digits = 1 + int(random() % 21);
        // 0 to `digits` inclusive, but a separator is written only strictly inside the number.
        // With three digits, point 1 gives "4,07", while 0 and 3 both give a whole number such as
        // "407".
        const int point = int(random() % (digits + 1));
        std::string text = random() % 2 ? "-" : "";
        std::string cText = text;
        for (int d = 0; d < digits; ++d) {
            // The two texts differ only in the separator: toExtended() is told to expect a comma,
            // while strtold() reads the point of the "C" locale.
            if (d == point && d > 0) text += ',', cText += '.';
            const char c = char('0' + random() % 10);
            text += c, cText += c;
        }
        if (random() % 2) {
            // An exponent from -30 to 30. The cast to int comes before the subtraction, so that
            // the result is signed when to_string() writes it.
            const std::string e = "e" + std::to_string(int(random() % 61) - 30);
            text += e, cText += e;
        }
        const Extended expected = std::strtold(cText.c_str(), nullptr);
        const Extended actual = toExtended(text, ",");
        // An x87 extended value fills 10 bytes and the rest of its storage is padding with no
        // defined content, so comparing sizeof bytes could fail for equal values. Comparing bytes
        // also tells -0 from 0.
        if (std::memcmp(&expected, &actual, 10) != 0)
            QFAIL(qPrintable(QString("%1: %2 vs %3")
                                 .arg(QString::fromStdString(text))
                                 .arg(double(actual), 0, 'g', 21)
                                 .arg(double(expected), 0, 'g', 21)));
    }
}

void NumericTest::singleStoreRounding_data() {
    QTest::addColumn<QByteArray>("sep");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("expected");
    addRows("single_store.tsv", {"name", "text", "expected"}, [](const Row& r) {
        const QByteArray text = QByteArray::fromStdString(r.text("text")),
                         expected = hex(r.binary32("expected"));
        newRow(r) << QByteArray::fromStdString(r.sep) << text << expected;
    });
}

void NumericTest::singleStoreRounding() {
    QFETCH(QByteArray, sep);
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, expected);
    FloatEnv env;
    // The text is rounded twice, first to extended and then to float, which can give a different
    // last bit than rounding it once. The expected cells hold the result of both steps.
    const float stored = env.storeSingle(toExtended(env, text.toStdString(), sep.toStdString()));
    QCOMPARE(hex(stored), expected);
    // Every row of this table must fit a float; overflowing stores belong to
    // pendingOverflowSurfacesAtNextStep().
    QVERIFY(!env.overflowPending());
}

// A store that overflows does not throw. The FloatEnv remembers it, and a later operation on the
// same environment raises the Fault. Stores therefore stand outside faultOf(), where an early
// throw would escape and fail the test, and each block has its own environment.
void NumericTest::pendingOverflowSurfacesAtNextStep() {
    {  // an overflowing box 1 beats a bad box 2
        FloatEnv env;
        QVERIFY(std::isinf(env.storeSingle(toExtended(env, "1E39", ","))));
        // Alone, "abc" would be a Conversion fault. Getting Overflow shows that the pending fault
        // is raised before the text is judged.
        QCOMPARE(faultOf([&] { toExtended(env, "abc", ","); }), FaultKind::Overflow);
    }
    {  // the last input: nothing until arithmetic, a base-unit selector is no arithmetic
        FloatEnv env;
        const float r = env.storeSingle(toExtended(env, "-1E39", "."));
        // `r` is infinite here. Prefix::None has to hand it back and leave the overflow pending,
        // or the division below would have nothing to report.
        QCOMPARE(applyPrefix(env, r, Prefix::None), r);
        QCOMPARE(faultOf([&] { env.divide(1, r); }), FaultKind::Overflow);
    }
    {  // 3E38 fits, a kilo factor does not
        FloatEnv env;
        const float e = env.storeSingle(toExtended(env, "3E38", "."));
        QVERIFY(!env.overflowPending());
        // 3E38 times 1000 is 3E41, above the largest float (about 3.4E38). The call itself must
        // return normally; the fault waits for roundTo5(), whose own argument, 1, is harmless.
        applyPrefix(env, e, Prefix::Kilo);
        QCOMPARE(faultOf([&] { roundTo5(env, 1.0f); }), FaultKind::Overflow);
    }
    {  // 64-bit stores: 1E400 parses, its store overflows
        FloatEnv env;
        // 1E400 is within the extended range (up to about 1.2E4932) but above the largest double,
        // about 1.8E308.
        env.storeDouble(toExtended(env, "1E400", "."));
        QCOMPARE(faultOf([&] { env.sync(); }), FaultKind::Overflow);
        env.sync();  // reported once
    }
    {  // a result store: quotient fine in extended, too big for a float
        FloatEnv env;
        // The quotient is 1E60. The value formatted on the next line is an ordinary 1, so the
        // fault can come only from this store.
        env.storeSingle(env.divide(1e30L, 1e-30L));
        QCOMPARE(faultOf([&] { numeric::resultText(env, 1.0f, 'A', ","); }), FaultKind::Overflow);
    }
}

void NumericTest::division_data() {
    QTest::addColumn<double>("num");
    QTest::addColumn<double>("den");
    QTest::addColumn<int>("fault");            // -1: none
    QTest::addColumn<QByteArray>("expected");  // the quotient when there is no fault
    addRows("division.tsv", {"name", "num", "den", "expected"}, [](const Row& r) {
        const double num = r.binary64("num"), den = r.binary64("den");
        const int fault = faultCell(r, "expected");
        // A fault cell has no quotient: the column stays empty and division() does not look at it.
        const QByteArray expected = fault < 0 ? hex(r.extended("expected")) : QByteArray();
        newRow(r) << num << den << fault << expected;
    });
}

void NumericTest::division() {
    QFETCH(double, num);
    QFETCH(double, den);
    QFETCH(int, fault);
    QFETCH(QByteArray, expected);
    FloatEnv env;
    if (fault < 0) {
        QCOMPARE(hex(env.divide(num, den)), expected);
    } else {
        QCOMPARE(int(faultOf([&] { env.divide(num, den); })), fault);
    }
}

void NumericTest::units_data() {
    QTest::addColumn<numeric::Prefix>("prefix");
    QTest::addColumn<float>("value");
    QTest::addColumn<QByteArray>("expected");
    addRows("units.tsv", {"name", "prefix", "value", "expected"}, [](const Row& r) {
        const std::string& name = r.word("prefix");
        // Checked first because the conditional below turns every name but "micro" and "kilo" into
        // Prefix::None, so a misspelt prefix would quietly test the wrong case.
        if (name != "micro" && name != "kilo" && name != "none")
            throw tables::TableError(r.name + ": unknown prefix " + name);
        const Prefix prefix = name == "micro" ? Prefix::Micro : name == "kilo" ? Prefix::Kilo : Prefix::None;
        newRow(r) << prefix << r.binary32("value") << hex(r.binary32("expected"));
    });
}

void NumericTest::units() {
    QFETCH(numeric::Prefix, prefix);
    QFETCH(float, value);
    QFETCH(QByteArray, expected);
    FloatEnv env;
    // Compared as exact text, so a last-bit difference in the scaled float counts as a failure.
    QCOMPARE(hex(applyPrefix(env, value, prefix)), expected);
}

void NumericTest::resultText_data() {
    QTest::addColumn<QByteArray>("sep");
    QTest::addColumn<float>("value");
    QTest::addColumn<char>("unit");
    QTest::addColumn<int>("fault");  // -1: none
    QTest::addColumn<QByteArray>("expected");
    addRows("result_text.tsv", {"name", "value", "unit", "expected"}, [](const Row& r) {
        const std::string& unit = r.text("unit");
        // size() counts bytes, and the column is a single char: "A" passes, while "Ω", two bytes
        // in UTF-8, is refused.
        if (unit.size() != 1) throw tables::TableError(r.name + ": the unit is one letter");
        const float value = r.binary32("value");
        const int fault = faultCell(r, "expected");
        const QByteArray expected = fault < 0 ? QByteArray::fromStdString(r.text("expected")) : QByteArray();
        newRow(r) << QByteArray::fromStdString(r.sep) << value << unit[0] << fault << expected;
    });
}

void NumericTest::resultText() {
    QFETCH(QByteArray, sep);
    QFETCH(float, value);
    QFETCH(char, unit);
    QFETCH(int, fault);
    QFETCH(QByteArray, expected);
    FloatEnv env;
    if (fault >= 0) {
        // The numeric:: is needed: inside the class, plain resultText means the test slot of that
        // name, which hides the library function.
        QCOMPARE(int(faultOf([&] { numeric::resultText(env, value, unit, sep.toStdString()); })), fault);
    } else {
        QCOMPARE(QByteArray::fromStdString(numeric::resultText(env, value, unit, sep.toStdString())),
                 expected);
    }
}

void NumericTest::generalFormat_data() {
    QTest::addColumn<QByteArray>("sep");
    QTest::addColumn<double>("value");
    QTest::addColumn<QByteArray>("expected");
    addRows("general_format.tsv", {"name", "value", "expected"}, [](const Row& r) {
        const double value = r.binary64("value");
        const QByteArray expected = QByteArray::fromStdString(r.text("expected"));
        newRow(r) << QByteArray::fromStdString(r.sep) << value << expected;
    });
}

void NumericTest::generalFormat() {
    QFETCH(QByteArray, sep);
    QFETCH(double, value);
    QFETCH(QByteArray, expected);
    QCOMPARE(QByteArray::fromStdString(formatGeneral(value, sep.toStdString())), expected);
}

void NumericTest::pattern02_data() {
    QTest::addColumn<QByteArray>("sep");
    QTest::addColumn<double>("value");
    QTest::addColumn<QByteArray>("expected");
    addRows("pattern02.tsv", {"name", "value", "expected"}, [](const Row& r) {
        const double value = r.binary64("value");
        const QByteArray expected = QByteArray::fromStdString(r.text("expected"));
        newRow(r) << QByteArray::fromStdString(r.sep) << value << expected;
    });
}

void NumericTest::pattern02() {
    QFETCH(QByteArray, sep);
    QFETCH(double, value);
    QFETCH(QByteArray, expected);
    // The whole text is compared, so the separator, the sign and any trailing zeros count.
    QCOMPARE(QByteArray::fromStdString(formatPattern02(value, sep.toStdString())), expected);
}

void NumericTest::shortest_data() {
    QTest::addColumn<QByteArray>("sep");
    QTest::addColumn<bool>("single");
    QTest::addColumn<double>("value");
    QTest::addColumn<QByteArray>("expected");
    addRows("shortest.tsv", {"name", "width", "value", "expected"}, [](const Row& r) {
        const bool single = r.word("width") == "float";
        if (!single && r.word("width") != "double")
            QTest::qFail("width is float or double", __FILE__, __LINE__);
        // One double column serves both widths: widening a float is exact, and shortest() gets the
        // same float back when it narrows the value.
        const double value = single ? r.binary32("value") : r.binary64("value");
        const QByteArray expected = QByteArray::fromStdString(r.text("expected"));
        newRow(r) << QByteArray::fromStdString(r.sep) << single << value << expected;
    });
}

void NumericTest::shortest() {
    QFETCH(QByteArray, sep);
    QFETCH(bool, single);
    QFETCH(double, value);
    QFETCH(QByteArray, expected);
    // The overload matters, because the digits needed to identify a value depend on its width. As
    // a float, 0.1f is settled by "0.1"; widened to double, the same value needs
    // 0.10000000149011612.
    const std::string got =
        single ? shortestText(float(value), sep.toStdString()) : shortestText(value, sep.toStdString());
    QCOMPARE(QByteArray::fromStdString(got), expected);
}

void NumericTest::latexEscaped_data() {
    // No "sep" column here: latexEscaped() takes the text alone.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("expected");
    addRows("latex.tsv", {"name", "text", "expected"}, [](const Row& r) {
        const QByteArray text = QByteArray::fromStdString(r.text("text"));
        const QByteArray expected = QByteArray::fromStdString(r.text("expected"));
        newRow(r) << text << expected;
    });
}

void NumericTest::latexEscaped() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, expected);
    // Qualified for the same reason as resultText() above: the slot hides the function.
    QCOMPARE(QByteArray::fromStdString(numeric::latexEscaped(text.toStdString())), expected);
}

// The published sequence for seed 0: both programs' practice variants rest on it.
void NumericTest::splitMix64() {
    // Each next() advances the state, so the three calls must stay on one generator and in this
    // order.
    SplitMix64 r(0);
    QCOMPARE(r.next(), 0xe220a8397b1dcdafULL);
    QCOMPARE(r.next(), 0x6e789e6aa1b965f4ULL);
    QCOMPARE(r.next(), 0x06c45d188009454fULL);
}

// No application object is created, so Qt does not switch the process to the user's locale, and
// strtold() keeps reading "." as the decimal point. The moc file is included below because a
// Q_OBJECT class defined in a .cpp file needs its generated code in the same translation unit.
QTEST_APPLESS_MAIN(NumericTest)
#include "tst_numeric.moc"
