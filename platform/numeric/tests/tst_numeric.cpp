// Numeric routines, table by table. Every text row runs twice: with a comma
// and with a point as the decimal separator. In the tables ',' stands for the
// separator under test and '%' for the other one.

#include <QtTest>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <string>

#include "numeric/conversion.h"
#include "numeric/decimal.h"
#include "numeric/fault.h"
#include "numeric/units.h"

using namespace numeric;

Q_DECLARE_METATYPE(numeric::Quantity)
Q_DECLARE_METATYPE(numeric::FaultKind)

namespace {

const char* const kSeparators[] = {",", "."};

std::string withSeparator(const char* pattern, const char* sep) {
    std::string out;
    for (const char* p = pattern; *p; ++p) {
        if (*p == ',')
            out += sep;
        else if (*p == '%')
            out += (sep[0] == ',' ? "." : ",");
        else
            out += *p;
    }
    return out;
}

// Adds one row per separator; the row's arguments are built by `fill`.
void addBothSeparators(const char* name, const std::function<void(QTestData&, const char*)>& fill) {
    for (const char* sep : kSeparators) {
        QTestData& row = QTest::addRow("%s [%s]", name, sep);
        row << QByteArray(sep);
        fill(row, sep);
    }
}

FaultKind faultOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const Fault& fault) {
        return fault.kind();
    }
    QTest::qFail("no fault raised", __FILE__, __LINE__);
    return FaultKind::Conversion;
}

}  // namespace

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
};

void NumericTest::conversion_data() {
    QTest::addColumn<QByteArray>("sep");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("expected");  // C-locale text of the same value
    struct Row {
        const char* name;
        const char* text;
        const char* expected;
    };
    const Row rows[] = {
        {"plain decimal", "12,5", "12.5"},
        {"spaces both sides", " 1 ", "1"},
        {"leading spaces, sign, empty exponent", "  -1e ", "-1"},
        {"sign and bare fraction", "+,5", "0.5"},
        {"lone separator is zero", ",", "0"},
        {"trailing separator", "1,", "1"},
        {"exponent with sign, no digits", "1E+", "1"},
        {"negative exponent", "25e-1", "2.5"},
        {"fraction with exponent", "-,5E1", "-5"},
        {"long mantissa", "3,14159265358979323846264338327950288", "3.14159265358979323846264338327950288"},
        {"beyond float, inside extended", "1E39", "1E39"},
        {"near the extended maximum", "1,1E4932", "1.1E4932"},
        {"below the extended range underflows to zero", "1E-5000", "0"},
        {"zero with huge exponent", "0e99999999999", "0"},
        {"leading zeros in exponent", "1e0000002", "100"},
    };
    for (const Row& r : rows)
        addBothSeparators(r.name, [&](QTestData& row, const char* sep) {
            row << QByteArray::fromStdString(withSeparator(r.text, sep)) << QByteArray(r.expected);
        });
}

void NumericTest::conversion() {
    QFETCH(QByteArray, sep);
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, expected);
    const Extended want = std::strtold(expected.constData(), nullptr);
    QVERIFY(toExtended(text.toStdString(), sep.toStdString()) == want);
}

void NumericTest::conversionRejects_data() {
    QTest::addColumn<QByteArray>("sep");
    QTest::addColumn<QByteArray>("text");
    struct Row {
        const char* name;
        const char* text;
    };
    const Row rows[] = {
        {"empty", ""},
        {"only spaces", "   "},
        {"the other separator", "1%5"},
        {"two separators", "1,5,"},
        {"exponent without mantissa", "e5"},
        {"sign alone", "-"},
        {"two signs", "--1"},
        {"space inside", "1 e5"},
        {"tab is not a space", "\t1"},
        {"letter after number", "1x"},
        {"second exponent", "1e5e3"},
        {"hex", "0x10"},
        {"infinity spelled", "inf"},
        {"beyond the extended range", "1E5000"},
        {"just beyond the extended maximum", "1,2E4932"},
        {"Cyrillic letter", "1В"},
    };
    for (const Row& r : rows)
        addBothSeparators(r.name, [&](QTestData& row, const char* sep) {
            row << QByteArray::fromStdString(withSeparator(r.text, sep));
        });
    // A NUL ends neither the number's check nor the message.
    addBothSeparators("NUL inside", [](QTestData& row, const char*) { row << QByteArray("1\0x", 3); });
}

void NumericTest::conversionRejects() {
    QFETCH(QByteArray, sep);
    QFETCH(QByteArray, text);
    try {
        toExtended(text.toStdString(), sep.toStdString());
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
    std::mt19937_64 random(20261216);
    for (int n = 0; n < 200000; ++n) {
        const int digits = 1 + int(random() % 21);
        const int point = int(random() % (digits + 1));
        std::string text = random() % 2 ? "-" : "";
        std::string cText = text;
        for (int d = 0; d < digits; ++d) {
            if (d == point && d > 0) text += ',', cText += '.';
            const char c = char('0' + random() % 10);
            text += c, cText += c;
        }
        if (random() % 2) {
            const std::string e = "e" + std::to_string(int(random() % 61) - 30);
            text += e, cText += e;
        }
        const Extended expected = std::strtold(cText.c_str(), nullptr);
        const Extended actual = toExtended(text, ",");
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
    QTest::addColumn<float>("expected");
    struct Row {
        const char* name;
        const char* text;
        float expected;
    };
    const Row rows[] = {
        {"123456.789 keeps its float digits", "123456,789", 123456.7890625f},
        {"one tenth", "0,1", 0.1f},
        // Just below a tie between two floats: parsing straight to float rounds
        // down, but the extended value is the tie itself and rounds to even.
        {"double rounding through extended", "1,00000017881393432617187499", 1.0000002384185791015625f},
        {"largest float", "3,4028234663852886E38", 3.4028234663852886e38f},
        {"tiny value becomes denormal", "1E-40", 1e-40f},
    };
    for (const Row& r : rows)
        addBothSeparators(r.name, [&](QTestData& row, const char* sep) {
            row << QByteArray::fromStdString(withSeparator(r.text, sep)) << r.expected;
        });
}

void NumericTest::singleStoreRounding() {
    QFETCH(QByteArray, sep);
    QFETCH(QByteArray, text);
    QFETCH(float, expected);
    FloatEnv env;
    const float stored = env.storeSingle(toExtended(env, text.toStdString(), sep.toStdString()));
    QCOMPARE(stored, expected);
    QVERIFY(!env.overflowPending());
}

void NumericTest::pendingOverflowSurfacesAtNextStep() {
    {  // an overflowing box 1 beats a bad box 2
        FloatEnv env;
        QVERIFY(std::isinf(env.storeSingle(toExtended(env, "1E39", ","))));
        QCOMPARE(faultOf([&] { toExtended(env, "abc", ","); }), FaultKind::Overflow);
    }
    {  // the last input: nothing until arithmetic, a base-unit selector is no arithmetic
        FloatEnv env;
        const float r = env.storeSingle(toExtended(env, "-1E39", "."));
        QCOMPARE(applyUnit(env, r, "Ом", Quantity::Resistance), r);
        QCOMPARE(faultOf([&] { env.divide(1, r); }), FaultKind::Overflow);
    }
    {  // 3E38 fits, a kilo factor does not
        FloatEnv env;
        const float e = env.storeSingle(toExtended(env, "3E38", "."));
        QVERIFY(!env.overflowPending());
        applyUnit(env, e, "кВ", Quantity::Voltage);
        QCOMPARE(faultOf([&] { roundTo5(env, 1.0f); }), FaultKind::Overflow);
    }
    {  // 64-bit stores: 1E400 parses, its store overflows
        FloatEnv env;
        env.storeDouble(toExtended(env, "1E400", "."));
        QCOMPARE(faultOf([&] { env.sync(); }), FaultKind::Overflow);
        env.sync();  // reported once
    }
    {  // a result store: quotient fine in extended, too big for a float
        FloatEnv env;
        env.storeSingle(env.divide(1e30L, 1e-30L));
        QCOMPARE(faultOf([&] { numeric::resultText(env, 1.0f, 'A', ","); }), FaultKind::Overflow);
    }
}

void NumericTest::division_data() {
    QTest::addColumn<double>("num");
    QTest::addColumn<double>("den");
    QTest::addColumn<int>("fault");  // -1: none
    QTest::newRow("ordinary") << 7.5 << 2.5 << -1;
    QTest::newRow("x / 0") << 1.0 << 0.0 << int(FaultKind::DivisionByZero);
    QTest::newRow("-x / -0") << -1.0 << -0.0 << int(FaultKind::DivisionByZero);
    QTest::newRow("0 / 0") << 0.0 << 0.0 << int(FaultKind::InvalidOperation);
    QTest::newRow("-0 / 0") << -0.0 << 0.0 << int(FaultKind::InvalidOperation);
    QTest::newRow("0 / x") << 0.0 << 3.0 << -1;
}

void NumericTest::division() {
    QFETCH(double, num);
    QFETCH(double, den);
    QFETCH(int, fault);
    FloatEnv env;
    if (fault < 0) {
        QCOMPARE(double(env.divide(num, den)), num / den);
    } else {
        QCOMPARE(int(faultOf([&] { env.divide(num, den); })), fault);
    }
}

void NumericTest::units_data() {
    QTest::addColumn<QString>("selector");
    QTest::addColumn<numeric::Quantity>("kind");
    QTest::addColumn<float>("value");
    QTest::addColumn<float>("expected");
    const auto V = Quantity::Voltage;
    const auto R = Quantity::Resistance;
    const float micro5 = static_cast<float>(5 * 1e-6L);
    QTest::newRow("micro volt is 1e-6") << "мкВ" << V << 5.0f << micro5;
    QTest::newRow("micro ohm is 1e-6") << "мкОм" << R << 5.0f << micro5;
    QTest::newRow("micro of 1 is the float nearest 1e-6") << "мкВ" << V << 1.0f << 9.99999997e-07f;
    QTest::newRow("kilo volt") << "кВ" << V << 5.0f << 5000.0f;
    QTest::newRow("kilo ohm") << "кОм" << R << 0.5f << 500.0f;
    QTest::newRow("base volt") << "В" << V << 5.0f << 5.0f;
    QTest::newRow("base ohm") << "Ом" << R << 5.0f << 5.0f;
    QTest::newRow("hand-typed lower case") << "кв" << V << 5.0f << 5.0f;
    QTest::newRow("leading space is not trimmed") << " кВ" << V << 5.0f << 5.0f;
    QTest::newRow("Latin look-alike B") << "кB" << V << 5.0f << 5.0f;
    QTest::newRow("resistance unit on a voltage") << "кОм" << V << 5.0f << 5.0f;
    QTest::newRow("voltage unit on a resistance") << "мкВ" << R << 5.0f << 5.0f;
    QTest::newRow("empty text") << "" << R << 5.0f << 5.0f;
}

void NumericTest::units() {
    QFETCH(QString, selector);
    QFETCH(numeric::Quantity, kind);
    QFETCH(float, value);
    QFETCH(float, expected);
    FloatEnv env;
    QCOMPARE(applyUnit(env, value, selector.toStdString(), kind), expected);
}

void NumericTest::resultText_data() {
    QTest::addColumn<QByteArray>("sep");
    QTest::addColumn<float>("value");
    QTest::addColumn<char>("unit");
    QTest::addColumn<QByteArray>("expected");  // empty: invalid operation
    struct Row {
        const char* name;
        float value;
        char unit;
        const char* expected;
    };
    const Row rows[] = {
        {"current", 7.5f, 'A', "7,5A"},
        {"negative potential", -2.5f, 'B', "-2,5B"},
        {"whole number", 9.0f, 'A', "9A"},
        {"one third", 1.0f / 3, 'B', "0,33333B"},
        {"two thirds", 2.0f / 3, 'A', "0,66667A"},
        {"typed 123456.789", 123456.789f, 'B', "123456,78906B"},
        {"9e13 is its float", 9e13f, 'A', "89999999500288A"},
        {"largest that rounds", 92233718038528.0f, 'A', "92233718038528A"},
        {"1e-5 goes scientific", 0.00001f, 'A', "1E-5A"},
        {"2e-5", 0.00002f, 'A', "2E-5A"},
        {"negative scientific", -0.00002f, 'B', "-2E-5B"},
        {"0.000015 as a float lies below the half", 0.000015f, 'A', "1E-5A"},
        {"0.000035 as a float lies above the half", 0.000035f, 'A', "4E-5A"},
        {"1e-4 stays fixed", 0.0001f, 'A', "0,0001A"},
        {"0.000004 is 0", 0.000004f, 'A', "0A"},
        {"-0.000004 is 0, no minus", -0.000004f, 'A', "0A"},
        {"minus zero", -0.0f, 'A', "0A"},
        {"1e14 is beyond int64 quotients", 1e14f, 'A', ""},
        {"first float past the limit", 92233726427136.0f, 'B', ""},
        {"negative beyond", -1e14f, 'A', ""},
    };
    for (const Row& r : rows)
        addBothSeparators(r.name, [&](QTestData& row, const char* sep) {
            row << r.value << r.unit << QByteArray::fromStdString(withSeparator(r.expected, sep));
        });
}

void NumericTest::resultText() {
    QFETCH(QByteArray, sep);
    QFETCH(float, value);
    QFETCH(char, unit);
    QFETCH(QByteArray, expected);
    FloatEnv env;
    if (expected.isEmpty()) {
        QCOMPARE(faultOf([&] { numeric::resultText(env, value, unit, sep.toStdString()); }),
                 FaultKind::InvalidOperation);
    } else {
        QCOMPARE(QByteArray::fromStdString(numeric::resultText(env, value, unit, sep.toStdString())),
                 expected);
    }
}

void NumericTest::generalFormat_data() {
    QTest::addColumn<QByteArray>("sep");
    QTest::addColumn<double>("value");
    QTest::addColumn<QByteArray>("expected");
    struct Row {
        const char* name;
        double value;
        const char* expected;
    };
    const Row rows[] = {
        {"1e-5", 0.00001, "1E-5"},
        {"1.5e-5", 0.000015, "1,5E-5"},
        {"1e-4 fixed", 0.0001, "0,0001"},
        {"0.00012345", 0.00012345, "0,00012345"},
        {"one third to 15 digits", 1.0 / 3, "0,333333333333333"},
        {"0.1 + 0.2", 0.1 + 0.2, "0,3"},
        {"integer", 3.0, "3"},
        {"15 integer digits stay fixed", 999999999999999.0, "999999999999999"},
        {"1e15 goes scientific", 1e15, "1E15"},
        {"rounding carries into a new digit", 999999999999999.5, "1E15"},
        {"1e18", 1e18, "1E18"},
        {"large with fraction digits", 1.5e300, "1,5E300"},
        {"tiny", 1e-300, "1E-300"},
        {"minus zero", -0.0, "0"},
        // Exact halves in the 16th digit: ties to even would give ...342.
        {"exact half rounds away", 123456789012342.5, "123456789012343"},
        {"negative exact half rounds away", -123456789012342.5, "-123456789012343"},
        {"exact half, scientific", 1234567890123425.0, "1,23456789012343E15"},
        {"just below a half rounds down", 0.1234567890123449, "0,123456789012345"},
    };
    for (const Row& r : rows)
        addBothSeparators(r.name, [&](QTestData& row, const char* sep) {
            row << r.value << QByteArray::fromStdString(withSeparator(r.expected, sep));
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
    struct Row {
        const char* name;
        double value;
        const char* expected;
    };
    const Row rows[] = {
        {"0.125 rounds half away", 0.125, "0,13"},
        {"-0.125", -0.125, "-0,13"},
        {"one third", 1.0 / 3, "0,33"},
        {"one half keeps one decimal", 0.5, "0,5"},
        {"whole number without separator", 2.0, "2"},
        {"0.75", 0.75, "0,75"},
        {"123.456", 123.456, "123,46"},
        {"carry to a whole number", 99.995, "100"},
        {"1.005 is below the half in 18 digits", 1.005, "1"},
        {"0.005 rounds up", 0.005, "0,01"},
        {"small negative shows 0 without sign", -0.004, "0"},
        {"far below a hundredth", 1e-300, "0"},
        {"minus zero", -0.0, "0"},
        // From 10^15 to 2^50 a double's 19th digit can be an exact 5: the 18-digit step rounds it away too.
        {"1e15 + 1/8: 19th digit a half", 1000000000000000.125, "1000000000000000,13"},
        {"1e15 + 5/8: 19th digit a half", 1000000000000000.625, "1000000000000000,63"},
        {"-(1e15 + 1/8)", -1000000000000000.125, "-1000000000000000,13"},
        {"2^50 - 1/8: odd digit before the half", 1125899906842623.875, "1125899906842623,88"},
        {"below 1e15 the cut sees the 5", 999999999999999.125, "999999999999999,13"},
        {"1e17 in full", 1e17, "100000000000000000"},
        {"1e18 in general format", 1e18, "1E18"},
        {"-1e18", -1e18, "-1E18"},
        {"1.5e19", 1.5e19, "1,5E19"},
    };
    for (const Row& r : rows)
        addBothSeparators(r.name, [&](QTestData& row, const char* sep) {
            row << r.value << QByteArray::fromStdString(withSeparator(r.expected, sep));
        });
}

void NumericTest::pattern02() {
    QFETCH(QByteArray, sep);
    QFETCH(double, value);
    QFETCH(QByteArray, expected);
    QCOMPARE(QByteArray::fromStdString(formatPattern02(value, sep.toStdString())), expected);
}

QTEST_APPLESS_MAIN(NumericTest)
#include "tst_numeric.moc"
