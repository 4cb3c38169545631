// The solve without a window: the figures of a whole solve, and how far a
// failing one gets. What the screen shows after each failure is the windowed
// suite's to check.

#include <QTest>
#include <vector>

#include "solve/Circuits.h"
#include "solve/Solve.h"

using namespace ohm;
using numeric::FaultKind;

namespace {

// A series loop with r1 above and, optionally, r2 below (r2 is 0 where absent).
using namespace ohm::symbols;
// The second formula reads phi, so it can only be worked out after the first. With all ones and no
// r2, φ = (2·1 − 1·1) / 3 = 0.33333 and I = (0.33333 + 1) / 2 = 0.66667.
constexpr Formulas kSeries{((r01 + r1) * E2 - (r02 + r2) * E1) / (r01 + r02 + r1 + r2),
                           (phi + E1) / (r01 + r1)};

// Any row count but six gives a single external resistor, so a fifth row fills r1 and r2 keeps its
// zero.
Problem series(int rows, bool overlays = false) {
    return {.formulas = kSeries,
            .externals = rows == 6 ? Externals{External::r1, External::r2} : Externals{External::r1},
            .sourceOverlays = overlays};
}

// Texts E1 r01 E2 r02 r1 [r2]; units by row, the usual ones where not given.
Outcome run(const QStringList& texts, QStringList units = {}, const char* sep = ",", bool overlays = false) {
    // One unit for each of the six possible rows, so a text list must not be longer than six.
    static const char* const usual[kMaxRows] = {"В", "Ом", "В", "Ом", "Ом", "Ом"};
    std::vector<Entry> rows;
    // `units` may be shorter than `texts`: a row past its end takes its usual unit, so a test
    // names units only up to the last one it changes.
    for (int i = 0; i < texts.size(); ++i)
        rows.push_back({texts[i].toStdString(), i < units.size() ? units[i].toStdString() : usual[i]});
    // The number of texts alone decides the circuit: five rows make the one-resistor loop, six the
    // two-resistor one.
    return solve(series(int(texts.size()), overlays), rows, designNotation(sep));
}

// Results are compared as QString so that a failed QCOMPARE prints both texts.
QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// QTest's data columns and QFETCH need these types known to the meta-type system, and the macro
// has to stand outside any namespace, ahead of the first use.
Q_DECLARE_METATYPE(Stage)
Q_DECLARE_METATYPE(Verdict)

class SequenceTest : public QObject {
    Q_OBJECT
private slots:
    // Each row is tried with a comma and with a point as the decimal separator. The typed texts
    // are whole numbers, so the same input serves both and only the expected results are
    // rewritten.
    void figures_data() {
        QTest::addColumn<QString>("sep");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("units");  // by row
        QTest::addColumn<QString>("phi");
        QTest::addColumn<QString>("current");
        const QStringList ones5{"1", "1", "1", "1", "1"};
        const QStringList ones6{"1", "1", "1", "1", "1", "1"};
        // Only the first three units are named; `run` supplies ohms for the rest.
        const QStringList usual{"В", "Ом", "В"};
        struct Row {
            const char* name;
            QStringList texts, units;
            const char* phi;
            const char* current;
        };
        // The expected figures follow from kSeries. Kilo ohm on r01 gives φ = (1001 − 1) / 1002 =
        // 0.998004, shown as 0,998 without trailing zeros. Kilo volt on E2 gives 1999 / 3 =
        // 666.33333, yet the text ends in 31: the nearest single-precision number is 666.333313,
        // and the test pins that rounding. Do not "correct" these digits to the exact quotient.
        const Row rows[] = {
            {"one resistor, all ones", ones5, usual, "0,33333B", "0,66667A"},
            {"one resistor, micro volt on E1", ones5, {"мкВ", "Ом", "В"}, "0,66667B", "0,33333A"},
            {"one resistor, kilo ohm on r01", ones5, {"В", "кОм", "В"}, "0,998B", "0,002A"},
            {"one resistor, kilo volt on E2", ones5, {"В", "Ом", "кВ"}, "666,33331B", "333,66666A"},
            {"typed lower-case kilo is no unit", ones5, {"В", "Ом", "кв"}, "0,33333B", "0,66667A"},
            {"two resistors, all ones", ones6, usual, "0B", "0,5A"},
            {"two resistors, micro volt on E1", ones6, {"мкВ", "Ом", "В"}, "0,5B", "0,25A"},
            {"two resistors, kilo ohm on r01", ones6, {"В", "кОм", "В"}, "0,99601B", "0,00199A"},
            {"two resistors, kilo volt on E2", ones6, {"В", "Ом", "кВ"}, "499,5B", "250,25A"},
            {"two resistors, r2 zero", {"1", "1", "1", "1", "1", "0"}, usual, "0,33333B", "0,66667A"},
            {"kilo ohm on r2", ones6, {"В", "Ом", "В", "Ом", "Ом", "кОм"}, "-0,99601B", "0,00199A"},
        };
        for (const Row& r : rows)
            for (const char* sep : {",", "."}) {
                // Swaps the separator in the expected text only; the row's name and inputs stay as
                // they are.
                auto local = [&](const char* s) { return QString(s).replace(',', sep); };
                // The separator is part of the tag, which keeps the two runs of one row apart in
                // the test log.
                QTest::addRow("%s [%s]", r.name, sep)
                    << sep << r.texts << r.units << local(r.phi) << local(r.current);
            }
    }
    void figures() {
        QFETCH(QString, sep);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, units);
        QFETCH(QString, phi);
        QFETCH(QString, current);
        // The pointer from qPrintable lives only to the end of this statement, which is long
        // enough because `run` finishes within it.
        const Outcome out = run(texts, units, qPrintable(sep));
        QVERIFY(!out.fault);
        QCOMPARE(out.stage, Stage::Done);
        QCOMPARE(q(out.phiText), phi);
        QCOMPARE(q(out.currentText), current);
    }

    // How far each kind of failure gets, and what it has written by then.
    void failures_data() {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("units");
        QTest::addColumn<Stage>("stage");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        // The index of the box to blame, counted from 0; -1 when the fault belongs to no single
        // box.
        QTest::addColumn<int>("failedRow");
        QTest::addColumn<QString>("currentText");
        // Left empty on purpose: `run` then gives every row its usual unit.
        const QStringList usual;
        // The kinds travel as int because FaultKind, unlike Stage, is not declared as a meta-type
        // here.
        const int conversion = int(FaultKind::Conversion), overflow = int(FaultKind::Overflow),
                  zero = int(FaultKind::DivisionByZero), invalid = int(FaultKind::InvalidOperation);
        const QString overflowText = "Floating point overflow", zeroText = "Floating point division by zero",
                      invalidText = "Invalid floating point operation";
        QTest::newRow("text in E2's box")
            << QStringList{"1", "1", "x", "1", "1"} << usual << Stage::Conversion << conversion
            << "'x' is not a valid floating point value" << 2 << "";
        QTest::newRow("empty last box")
            << QStringList{"1", "1", "1", "1", "1", ""} << usual << Stage::Conversion << conversion
            << "'' is not a valid floating point value" << 5 << "";
        QTest::newRow("point in a comma locale")
            << QStringList{"1.5", "1", "1", "1", "1"} << usual << Stage::Conversion << conversion
            << "'1.5' is not a valid floating point value" << 0 << "";
        // 1E39 is above the largest float, about 3.4E38. The overflow stays pending after its own
        // box and is raised at the next one, ahead of any complaint about "abc", so the message is
        // the overflow's and the row is -1.
        QTest::newRow("an overflowing box before a bad text: overflow, no box to blame")
            << QStringList{"1E39", "abc", "1", "1", "1"} << usual << Stage::Conversion << overflow
            << overflowText << -1 << "";
        // No box follows to raise the overflow, and base units scale nothing, so the first
        // arithmetic to meet it is φ's.
        QTest::newRow("overflow in the last box waits for φ's division")
            << QStringList{"1", "1", "1", "1", "1E39"} << usual << Stage::Phi << overflow << overflowText
            << -1 << "";
        // 3E38 fits a float but a thousand times that does not. The plain ohm in row 1 does no
        // scaling and lets the overflow pass; the kilo volt in row 2 raises it.
        QTest::newRow("kilo volt beyond a float surfaces at the next scaling selector")
            << QStringList{"3E38", "1", "1", "1", "1"} << QStringList{"кВ", "Ом", "кВ"} << Stage::Units
            << overflow << overflowText << -1 << "";
        QTest::newRow("kilo ohm on the last selector surfaces in φ's division")
            << QStringList{"1", "1", "1", "1", "1", "3E38"} << QStringList{"В", "Ом", "В", "Ом", "Ом", "кОм"}
            << Stage::Phi << overflow << overflowText << -1 << "";
        // The loop sum is 1 − 1 + 0 = 0 while the numerator is 1·1 − (−1)·1 = 2, so this is a
        // division by zero and not the invalid 0/0 of the next row.
        QTest::newRow("zero loop resistance")
            << QStringList{"1", "1", "1", "-1", "0"} << usual << Stage::Phi << zero << zeroText << -1 << "";
        QTest::newRow("all zero: 0/0") << QStringList{"0", "0", "0", "0", "0"} << usual << Stage::Phi
                                       << invalid << invalidText << -1 << "";
        // φ still works out: (0·1 − 1·1) / 1 = −1. Then I = (−1 + 1) / (1 − 1), which is 0/0.
        QTest::newRow("r01 + r1 zero: I is 0/0") << QStringList{"1", "1", "1", "1", "-1"} << usual
                                                 << Stage::Current << invalid << invalidText << -1 << "";
        QTest::newRow("I beyond the five-decimal range")
            << QStringList{"1E15", "1", "1", "1", "1"} << usual << Stage::CurrentText << invalid
            << invalidText << -1 << "";
        QTest::newRow("φ beyond the five-decimal range, I shown")
            << QStringList{"-1E15", "1", "1E15", "0", "1"} << usual << Stage::PhiText << invalid
            << invalidText << -1 << "0A";
    }
    void failures() {
        QFETCH(QStringList, texts);
        QFETCH(QStringList, units);
        QFETCH(Stage, stage);
        QFETCH(int, kind);
        QFETCH(QString, message);
        QFETCH(int, failedRow);
        QFETCH(QString, currentText);
        const Outcome out = run(texts, units);
        QCOMPARE(out.stage, stage);
        // Has to pass before the fault is dereferenced below; a failed QVERIFY leaves the
        // function.
        QVERIFY(out.fault);
        QCOMPARE(int(out.fault->kind()), kind);
        QCOMPARE(q(out.fault->message()), message);
        QCOMPARE(out.failedRow, failedRow);
        QCOMPARE(q(out.currentText), currentText);
        QCOMPARE(out.currentWritten(), !currentText.isEmpty());
        QVERIFY(out.phiText.empty());
        QCOMPARE(out.verdict(), Verdict::None);
    }

    // The source labels repeat the texts as typed, once every box converts.
    void overlays_data() {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("upper");
        QTest::addColumn<QString>("lower");
        QTest::newRow("typed as is, whatever the units")
            << QStringList{" 5", "0,50", "+2e0", "1", "1"} << " 5B, 0,50Ом"
            << "+2e0B, 1Ом";
        // All zeros end in φ's 0/0, after the labels are written.
        QTest::newRow("a later fault keeps them") << QStringList{"0", "0", "0", "0", "0"} << "0B, 0Ом"
                                                  << "0B, 0Ом";
        // The bad text is in r1's box, which neither label shows, and still both stay empty.
        QTest::newRow("a failed conversion writes none") << QStringList{"1", "1", "1", "1", "?"} << ""
                                                         << "";
    }
    void overlays() {
        QFETCH(QStringList, texts);
        QFETCH(QString, upper);
        QFETCH(QString, lower);
        // Kilo units are chosen for the upper source, yet the expected labels carry the plain
        // ones: the selectors do not reach the overlay.
        const Outcome out = run(texts, {"кВ", "кОм"}, ",", true);
        // An empty `upper` in the data stands for "no labels written".
        QCOMPARE(out.overlaysWritten(), !upper.isEmpty());
        QCOMPARE(q(out.upperOverlay), upper);
        QCOMPARE(q(out.lowerOverlay), lower);
        // The same texts without the overlay option must leave the label empty.
        QVERIFY(run(texts, {}, ",", false).upperOverlay.empty());
    }

    void verdict_data() {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<Verdict>("verdict");
        QTest::newRow("I > 0: the assumed direction")
            << QStringList{"1", "1", "1", "1", "1"} << Verdict::True;
        // φ = (2·1 + 2) / 3 = 1.33333, so I = (1.33333 − 2) / 2 = −0.33333.
        QTest::newRow("I < 0: the other way") << QStringList{"-2", "1", "1", "1", "1"} << Verdict::False;
        QTest::newRow("I = 0: no verdict") << QStringList{"-1", "1", "1", "1", "1"} << Verdict::None;
        QTest::newRow("I rounds to 0 but is not 0")
            << QStringList{"-1", "1", "1,0000002", "1", "1"} << Verdict::True;
    }
    void verdict() {
        QFETCH(QStringList, texts);
        QFETCH(Verdict, verdict);
        QCOMPARE(run(texts).verdict(), verdict);
    }

    // The formulas see the stored floats after their units, each in its own slot.
    void storedValues() {
        // Six different numbers, so two swapped slots cannot pass unnoticed.
        const Outcome out = run({"5", "2", "0,1", "3", "7", "11"}, {"кВ", "мкОм", "мкВ", "кОм", "Ом", "кОм"});
        QCOMPARE(out.stage, Stage::Done);
        numeric::FloatEnv env;
        // The expected micro values go through applyPrefix too, so the comparison can be exact
        // whatever the scaling rounds to. The kilo values are whole numbers that a float holds
        // exactly.
        const auto micro = [&](float v) { return Extended(numeric::applyPrefix(env, v, numeric::Prefix::Micro)); };
        QCOMPARE(out.values.E1, Extended(5000));
        QCOMPARE(out.values.r01, micro(2));
        // 0.1f and not 0.1: the box is stored as a float, and the double nearest to 0.1 is a
        // different number.
        QCOMPARE(out.values.E2, micro(0.1f));
        QCOMPARE(out.values.r02, Extended(3000));
        QCOMPARE(out.values.r1, Extended(7));
        QCOMPARE(out.values.r2, Extended(11000));
    }

    // Which slot a fifth row fills is the form's choice.
    void externalSlots() {
        // Calls `solve` directly, since `series` would assign a fifth row to r1.
        const std::vector<Entry> rows{{"1", "В"}, {"1", "Ом"}, {"1", "В"}, {"1", "Ом"}, {"4", "Ом"}};
        const Outcome out =
            solve({.formulas = kSeries, .externals = {External::r2}}, rows, designNotation(","));
        // The slot no row fills stays zero, which is what lets one formula serve both circuits.
        QCOMPARE(out.values.r1, Extended(0));
        QCOMPARE(out.values.r2, Extended(4));
    }

    // A selector's text means a prefix only when it is its own list's micro
    // or kilo item, byte for byte.
    void selectorTexts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("quantity");
        QTest::addColumn<int>("prefix");
        const int V = int(Quantity::Voltage), R = int(Quantity::Resistance);
        const int none = int(numeric::Prefix::None), micro = int(numeric::Prefix::Micro),
                  kilo = int(numeric::Prefix::Kilo);
        QTest::newRow("micro volt") << "мкВ" << V << micro;
        QTest::newRow("micro ohm") << "мкОм" << R << micro;
        QTest::newRow("kilo volt") << "кВ" << V << kilo;
        QTest::newRow("kilo ohm") << "кОм" << R << kilo;
        QTest::newRow("base volt") << "В" << V << none;
        QTest::newRow("base ohm") << "Ом" << R << none;
        QTest::newRow("hand-typed lower case") << "кв" << V << none;
        QTest::newRow("leading space is not trimmed") << " кВ" << V << none;
        // The letter only looks like the Cyrillic one; its bytes differ, so the text matches no
        // item.
        QTest::newRow("Latin look-alike B") << "кB" << V << none;
        QTest::newRow("resistance unit on a voltage") << "кОм" << V << none;
        QTest::newRow("voltage unit on a resistance") << "мкВ" << R << none;
        QTest::newRow("empty text") << "" << R << none;
    }
    void selectorTexts() {
        QFETCH(QString, text);
        QFETCH(int, quantity);
        QFETCH(int, prefix);
        QCOMPARE(int(prefixOf(text.toStdString(), Quantity(quantity), designNotation(","))), prefix);
    }

    // The menus' families, from the circuit table: each runs on without a
    // gap, so its first and last form name it in the texts.
    void families() {
        // Indexed by the number of external resistors, 0 to 2.
        const char* const ranges[] = {"3–6", "8–15", "17–20"};
        std::vector<int> all;
        for (int externals = 0; externals <= 2; ++externals) {
            const std::vector<int> forms = family(externals);
            // A gap would make "first–last" name a form that is not in the family.
            for (size_t i = 1; i < forms.size(); ++i) QCOMPARE(forms[i], forms[i - 1] + 1);
            QCOMPARE(q(familyRange(externals)), QString::fromUtf8(ranges[externals]));
            all.insert(all.end(), forms.begin(), forms.end());
        }
        // The three families together must have as many forms as the circuit table: 4 + 8 + 4 =
        // 16.
        QCOMPARE(all.size(), problems().size());
        QCOMPARE(q(familyChoice(1)), QStringLiteral("с одним резистором (8–15)"));
        QCOMPARE(q(notAForm("7")),
                 QStringLiteral("«7» — не форма и не диапазон форм: есть формы 3–6, 8–15 и 17–20, например 3,8-15,17"));
    }

    // The notation passed in, not an installed translator, says what a unit's
    // text means: «кВ» is kilo in the designed words and no unit in English,
    // where "kV" is; the result letters are the notation's too.
    void unitsAreTheNotations() {
        const Notation english{".", {"µV", "V", "kV"}, {"µΩ", "Ω", "kΩ"}, "A", 'V', 'A', "m"};
        const Problem p = series(5);
        const std::vector<Entry> cyrillic{{"1", "кВ"}, {"1", "Ом"}, {"1", "В"}, {"1", "Ом"}, {"1", "Ом"}};
        const std::vector<Entry> latin{{"1", "kV"}, {"1", "Ω"}, {"1", "V"}, {"1", "Ω"}, {"1", "Ω"}};
        // The point is used here as well, so the two notations' results can differ only in their
        // letters.
        const Outcome designed = solve(p, cyrillic, designNotation("."));
        QCOMPARE(float(designed.values.E1), 1000.0f);
        // Unknown to this notation, «кВ» counts as no prefix and E1 stays 1; it is not an error.
        QCOMPARE(float(solve(p, cyrillic, english).values.E1), 1.0f);
        const Outcome read = solve(p, latin, english);
        QCOMPARE(float(read.values.E1), 1000.0f);
        QVERIFY(designed.done() && read.done());
        // The last character is the volt letter, the one part of φ's text that should differ.
        QCOMPARE(q(read.phiText), q(designed.phiText).chopped(1) + u'V');
        QCOMPARE(q(read.currentText), q(designed.currentText));
    }

    // An overflow surfaces later than the store that made it; the outcome
    // records that store.
    void overflowRecordedWhereItHappens_data() {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("units");
        QTest::addColumn<int>("at");
        // The row whose store overflowed, or -1 when a computed result did. Unlike `failedRow`, it
        // is set even though the box's text converted.
        QTest::addColumn<int>("row");
        QTest::addColumn<Stage>("surfaces");
        using At = Overflow::At;
        QTest::newRow("none") << QStringList{"1", "1", "1", "1", "1"} << QStringList{} << int(At::None) << -1
                              << Stage::Done;
        // The fault is raised while row 2 is read, but the record must point back to row 1.
        QTest::newRow("a box, surfacing at the next box") << QStringList{"1", "1E39", "x", "1", "1"}
                                                          << QStringList{} << int(At::Given) << 1
                                                          << Stage::Conversion;
        QTest::newRow("the last box, surfacing in φ1 − φ2") << QStringList{"1", "1", "1", "1", "1E39"}
                                                            << QStringList{} << int(At::Given) << 4 << Stage::Phi;
        QTest::newRow("a kilo volt") << QStringList{"1", "1", "3E38", "1", "1"} << QStringList{"В", "Ом", "кВ"}
                                     << int(At::Scaled) << 2 << Stage::Phi;
        // φ = 1·3E38 / (1 − 0.5) = 6E38, too large for a float. The division itself succeeds and
        // the fault appears once I's formula uses φ.
        QTest::newRow("φ1 − φ2") << QStringList{"0", "1", "3E38", "-0,5", "0"} << QStringList{} << int(At::Phi)
                                 << -1 << Stage::Current;
        QTest::newRow("I") << QStringList{"3E38", "0,25", "0", "0,25", "0"} << QStringList{} << int(At::Current)
                           << -1 << Stage::CurrentText;
    }
    void overflowRecordedWhereItHappens() {
        QFETCH(QStringList, texts);
        QFETCH(QStringList, units);
        QFETCH(int, at);
        QFETCH(int, row);
        QFETCH(Stage, surfaces);
        const Outcome out = run(texts, units);
        QCOMPARE(int(out.overflow.at), at);
        QCOMPARE(out.overflow.row, row);
        QCOMPARE(out.stage, surfaces);
        // In these rows an overflow is the only cause of failure, so a fault and a record must
        // come together.
        QCOMPARE(out.fault.has_value(), at != int(Overflow::At::None));
    }
};

// No application object is created: the solve works on plain strings and needs neither a window
// nor an event loop.
QTEST_APPLESS_MAIN(SequenceTest)
#include "tst_sequence.moc"
