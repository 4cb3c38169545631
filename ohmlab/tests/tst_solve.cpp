// Solving through the real windows: every row types the givens, picks units,
// presses «Решить» with the mouse and reads what the window shows. Each row
// first solves a known problem, so a failure can be checked to leave the
// earlier results in place. Rows run under a comma locale and a point locale;
// in the tables ',' stands for the locale's separator and '%' for the other.
//
// ctest runs the suite in both languages (--lang ru, --lang en): the tables
// are written in the design's Russian and read in the run's language by
// inLanguage(), which gives the same digits with English words and units.

#include <QLocale>
#include <QMap>

#include "Fixture.h"
#include "ui/language.h"
#include "ui/test_language.h"
#include "ui/title.h"

using namespace ohmtest;

using Units = QMap<int, QString>;  // selector number -> its text

namespace {

// The window title and box caption once a solve has succeeded; until then the program's own name
// stands there.
const QString kTitle = QStringLiteral("Обобщеный Закон Ома");
const QString kTrue = QStringLiteral("Выбранное направление тока соответствует истинному");
const QString kFalse = QStringLiteral("Выбранное направление тока не соответствует истинному");
// The three fault messages are English in both languages, so failures() compares them without
// inLanguage() and adds the closing full stop itself.
const QString kInvalid = QStringLiteral("Invalid floating point operation");
const QString kDivZero = QStringLiteral("Floating point division by zero");
const QString kOverflow = QStringLiteral("Floating point overflow");

// The English interface's text for a text of the tables: its own words,
// written out here rather than taken from the catalogue, and its units; a
// result's volt letter is V there. Russian runs take the text as it is.
QString inLanguage(const QString& russian) {
    if (ui::language() == ui::Language::Russian) return russian;
    static const QMap<QString, QString> english{
        {kTitle, QStringLiteral("Generalized Ohm's Law")},
        {kTrue, QStringLiteral("The chosen current direction is the true one")},
        {kFalse, QStringLiteral("The chosen current direction is not the true one")},
        {QStringLiteral("мкВ"), QStringLiteral("µV")},
        {QStringLiteral("В"), QStringLiteral("V")},
        {QStringLiteral("кВ"), QStringLiteral("kV")},
        {QStringLiteral("мкОм"), QStringLiteral("µΩ")},
        {QStringLiteral("Ом"), QStringLiteral("Ω")},
        {QStringLiteral("кОм"), QStringLiteral("kΩ")},
        {QStringLiteral("кв"), QStringLiteral("kv")},  // typed, not the list's
        {QStringLiteral(" кВ"), QStringLiteral(" kV")},
    };
    // Whole texts are looked up first. Units such as «кВ» end in a Cyrillic В, so the rule below,
    // which looks for a Latin B, applies to results and not to them.
    if (english.contains(russian)) return english[russian];
    if (russian.endsWith(u'B')) return russian.chopped(1) + u'V';  // -2,5B
    // Currents end in A in both languages, and an empty text stays empty. A Russian text that the
    // map lacks also passes unchanged, so new words in the tables need an entry above.
    return russian;
}

// The keys are selector numbers and stay as they are; the texts alone change language.
Units inLanguage(const Units& units) {
    Units out;
    for (auto it = units.begin(); it != units.end(); ++it) out[it.key()] = inLanguage(it.value());
    return out;
}

// The sources' texts as typed on the circuit: "10B, 1Ом".
QString overlay(const QString& source, const QString& resistance) {
    // A lone B goes through the result rule: chopping leaves nothing and V is added. So 10 and 1
    // give «10B, 1Ом» in a Russian run and «10V, 1Ω» in an English one.
    return source + inLanguage(QStringLiteral("B")) + QStringLiteral(", ") + resistance + inLanguage(QStringLiteral("Ом"));
}

// 1%5 becomes 1.5 in a comma run and 1,5 in a point run, which is the wrong separator in both.
// Working through the pattern once keeps a character just put in from being replaced again.
QString localized(const QString& pattern, QChar sep) {
    QString out;
    for (QChar c : pattern) {
        if (c == u',')
            out += sep;
        else if (c == u'%')
            out += sep == u',' ? u'.' : u',';
        else
            out += c;
    }
    return out;
}

// "10 1 5 1" -> four texts; '' is an empty box.
QStringList texts(const QString& spaced) {
    // Runs of spaces count as one, so a gap cannot stand for an empty box; that is why '' exists.
    QStringList out = spaced.split(u' ', Qt::SkipEmptyParts);
    for (QString& t : out)
        if (t == QStringLiteral("''")) t.clear();
    return out;
}

// Types the givens and selector texts (unnamed selectors at their initial text).
void fill(int form, const QStringList& values, const QMap<int, QString>& units) {
    // The qualification is needed because the parameter hides the function of the same name.
    ohmtest::form(form)->showForm();  // a user types into a window on the screen
    // Rows beyond the list are emptied, so nothing stays from an earlier solve, and values beyond
    // the form's rows are ignored. failures() relies on the latter when it offers the same six
    // values to every form.
    for (int row = 1; row <= rowsOf(form); ++row) {
        edit(form, row)->setText(row <= values.size() ? values[row - 1] : QString());
    }
    // Selectors are not numbered like the rows: 1 and 2 are the sources in rows 1 and 3, and
    // selector 3 is r01's in row 2. Units in the tables are keyed by selector, so {3, кОм} scales
    // the second box.
    for (int combo = 1; combo <= rowsOf(form); ++combo) {
        const QString initial = combo <= 2 ? QStringLiteral("В") : QStringLiteral("Ом");
        // Set as edited text and not by index, so that a row can type something the list does not
        // hold.
        selector(form, combo)->setEditText(inLanguage(units.value(combo, initial)));
    }
}

// The labels that a solve may write, captured together so that one comparison after a failure
// covers both what must stay and what must change.
struct Shown {
    QString phi, current, circuitCurrent, upper, lower;
    bool operator==(const Shown&) const = default;
};

// On forms without overlays both fields stay empty and so have no say in the comparison.
Shown shown(int form) {
    Shown s{text(form, "Label10"), text(form, "Label11"), text(form, currentLabelOf(form)), {}, {}};
    if (hasOverlays(form)) {
        s.upper = text(form, "Label13");
        s.lower = text(form, "Label14");
    }
    return s;
}

// QCOMPARE finds this through argument-dependent lookup and prints both snapshots when they
// differ. The text is returned in an allocated buffer, which QtTest frees.
char* toString(const Shown& s) {
    return QTest::toString(QStringLiteral("φ=%1 I=%2 circuit=%3 overlays=%4|%5")
                               .arg(s.phi, s.current, s.circuitCurrent, s.upper, s.lower));
}

}  // namespace

// QtTest runs the slots in the order they are declared, within one process, so the windows'
// contents, the title and the default locale carry over from row to row. That is why each row
// refills its whole form, and why the test that needs an unset title resets it first.
class SolveTest : public QObject {
    Q_OBJECT
private slots:
    // A failure here ends the suite before any table is compared in the wrong language.
    void initTestCase() {
    QVERIFY2(ui::testing::inExpectedLanguage(), ui::testing::languageMismatch().constData());
    }
    void errorBoxCaptionBeforeFirstSolve();
    void solves_data();
    void solves();
    void failures_data();
    void failures();
    void contentsSurviveClosing();

private:
    // «Решить» with the mouse; a ModalCatcher armed by the caller closes the dialog.
    static void press(int form) {
        ohmtest::form(form)->showForm();
        click(control<QPushButton>(form, "Button1"));
        // A time-out marks the test as failed but returns from press() alone; the calling test
        // then goes on to its own checks.
        QTRY_VERIFY(!QApplication::activeModalWidget());
    }
    void addRows(bool failures);
};

void SolveTest::errorBoxCaptionBeforeFirstSolve() {
    ui::resetTitle();
    QCOMPARE(ui::title(), QStringLiteral("Ohmlab"));  // from the file name OhmLab.solve
    // No locale is set, since whole numbers read the same under either separator. The empty first
    // box stops the solve at once.
    fill(8, texts("'' 1 1 1 1"), {});
    ui::testing::ModalCatcher box;
    press(8);
    QVERIFY(box.seen());
    QCOMPARE(box.title(), QStringLiteral("Ohmlab"));
    QCOMPARE(box.icon(), QMessageBox::Critical);
    QCOMPARE(box.text(), QStringLiteral("'' is not a valid floating point value."));
    // A failed solve leaves the title alone; the tables below expect the design's title after a
    // successful one.
    QCOMPARE(ui::title(), QStringLiteral("Ohmlab"));
    // The failed press already uncovered the derivation, with empty results.
    QVERIFY(control(8, "Image7")->isVisible());
    QVERIFY(control(8, "Label8")->isVisible() && control(8, "Label11")->isVisible());
    QCOMPARE(text(8, "Label10"), QString());
}

// Columns: form, givens, selector texts by selector number, then what shows.
void SolveTest::addRows(bool failures) {
    QTest::addColumn<QChar>("sep");
    QTest::addColumn<int>("form");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<Units>("units");
    QTest::addColumn<QString>("phi");      // success: Label10
    QTest::addColumn<QString>("current");  // success: Label11; failure: the circuit label if it changes
    QTest::addColumn<QString>("verdict");  // success: message or empty; failure: the error
    // Used by failures(): whether the overlays take the new texts, which they do once every box
    // has converted.
    QTest::addColumn<bool>("overlaysNew");

    struct Row {
        const char* name;
        int form;
        const char* values;
        QMap<int, QString> units;
        const char* phi;
        const char* current;
        QString verdict;
        // False where the solve stops among the boxes. On a form without overlays the value has no
        // effect.
        bool overlaysNew = true;
    };
    const QMap<int, QString> none;
    // The digit in these names is the selector's number, not the row's: kV2 scales E2 in row 3.
    const QMap<int, QString> kV1{{1, QStringLiteral("кВ")}};
    const QMap<int, QString> muV1{{1, QStringLiteral("мкВ")}};
    const QMap<int, QString> muV2{{2, QStringLiteral("мкВ")}};
    const QMap<int, QString> kOhm3{{3, QStringLiteral("кОм")}};
    const QMap<int, QString> kV2{{2, QStringLiteral("кВ")}};
    // Neither text is an item of the list, the first for its lower case and the second for its
    // leading space, so the row using them must give the figures of plain 10 1 5 1.
    const QMap<int, QString> typedKv{{1, QStringLiteral("кв")}, {2, QStringLiteral(" кВ")}};

    // Forms pair up as 3/4, 5/6 and so on to 19/20: the same givens yield the same φ and the
    // opposite I, which flips the verdict. For form 3, φ = (5·1 − 10·1)/2 = −2,5 and I = (−2,5 +
    // 10)/1 = 7,5. An exponent without digits counts as 0, so 1e is 1 and 5E+ is 5. The tiny
    // current is −0,000004: it reads 0A, yet its sign still decides the verdict. A current of
    // exactly 0 has an empty verdict, meaning no box.
    const std::vector<Row> solved = {
        // Sources only
        {"3: 10 1 5 1", 3, "10 1 5 1", none, "-2,5B", "7,5A", kTrue},
        {"4: 10 1 5 1", 4, "10 1 5 1", none, "-2,5B", "-7,5A", kFalse},
        {"5: 10 1 5 1", 5, "10 1 5 1", none, "-7,5B", "2,5A", kTrue},
        {"6: 10 1 5 1", 6, "10 1 5 1", none, "-7,5B", "-2,5A", kFalse},
        {"3: 12 0.5 6 1.5", 3, "12 0,5 6 1,5", none, "-7,5B", "9A", kTrue},
        {"4: 12 0.5 6 1.5", 4, "12 0,5 6 1,5", none, "-7,5B", "-9A", kFalse},
        {"5: 12 0.5 6 1.5", 5, "12 0,5 6 1,5", none, "-10,5B", "3A", kTrue},
        {"6: 12 0.5 6 1.5", 6, "12 0,5 6 1,5", none, "-10,5B", "-3A", kFalse},
        {"3: thirds", 3, "1 1 1 2", none, "-0,33333B", "0,66667A", kTrue},
        {"4: thirds", 4, "1 1 1 2", none, "-0,33333B", "-0,66667A", kFalse},
        {"5: zero current, no verdict", 5, "1 1 1 2", none, "-1B", "0A", {}},
        {"6: zero current, no verdict", 6, "1 1 1 2", none, "-1B", "0A", {}},
        {"3: no sources", 3, "0 1 0 1", none, "0B", "0A", {}},
        {"3: kilo volt used, overlay as typed", 3, "5 0,5 5 0,5", kV1, "-2497,5B", "5005A", kTrue},
        {"3: hand-typed selectors change nothing", 3, "10 1 5 1", typedKv, "-2,5B", "7,5A", kTrue},
        {"3: tiny negative current reads 0 yet is false", 3, "-0,000008 1 0 1", none, "0B", "0A", kFalse},
        {"3: 9e13 shows its float", 3, "9E13 1 9E13 1", none, "0B", "89999999500288A", kTrue},
        {"3: scientific result", 3, "0,00004 1 0 1", none, "-2E-5B", "2E-5A", kTrue},
        {"3: empty exponents and a bare fraction", 3, "10 1e 5E+ ,5e1", none, "-7,5B", "2,5A", kTrue},
        // One resistor, series
        {"8: 10 1 5 1 4", 8, "10 1 5 1 4", none, "2,5B", "2,5A", kTrue},
        {"9: 10 1 5 1 4", 9, "10 1 5 1 4", none, "2,5B", "-2,5A", kFalse},
        {"10: 10 1 5 1 4", 10, "10 1 5 1 4", none, "-7,5B", "2,5A", kTrue},
        {"11: 10 1 5 1 4", 11, "10 1 5 1 4", none, "-7,5B", "-2,5A", kFalse},
        {"8: all ones", 8, "1 1 1 1 1", none, "0,33333B", "0,66667A", kTrue},
        {"10: all ones", 10, "1 1 1 1 1", none, "-0,33333B", "0,66667A", kTrue},
        {"8: micro volt is 1e-6", 8, "1 1 1 1 1", muV1, "0,66667B", "0,33333A", kTrue},
        {"8: kilo ohm beside row 2", 8, "1 1 1 1 1", kOhm3, "0,998B", "0,002A", kTrue},
        {"8: kilo volt beside row 3", 8, "1 1 1 1 1", kV2, "666,33331B", "333,66666A", kTrue},
        {"8: no sources", 8, "0 1 0 1 1", none, "0B", "0A", {}},
        {"9: r01 and r1 zero", 9, "10 0 5 1 0", none, "-10B", "-15A", kFalse},
        // One resistor, parallel
        {"12: 10 1 4 1 1", 12, "10 1 4 1 1", none, "-6B", "2A", kTrue},
        {"13: 10 1 4 1 1", 13, "10 1 4 1 1", none, "-6B", "-2A", kFalse},
        {"14: 10 1 4 1 1", 14, "10 1 4 1 1", none, "-8B", "2A", kTrue},
        {"15: 10 1 4 1 1", 15, "10 1 4 1 1", none, "-8B", "-2A", kFalse},
        {"12: 1 1 0 1 1", 12, "1 1 0 1 1", none, "-0,33333B", "0,33333A", kTrue},
        {"14: 1 1 0 1 1", 14, "1 1 0 1 1", none, "-0,66667B", "0,33333A", kTrue},
        {"12: equal sources cancel", 12, "5 1 5 1 1", none, "-5B", "0A", {}},
        {"15: equal sources cancel", 15, "5 1 5 1 1", none, "-5B", "0A", {}},
        {"13: kilo ohm scales r01, not E2", 13, "1 1 2 1 1", kOhm3, "-1,999B", "0,001A", kTrue},
        {"14: micro volt beside row 3 scales E2", 14, "1 1 1 1 1", muV2, "-0,66667B", "0,33333A", kTrue},
        // Two resistors
        {"17: 10 1 5 1 4 4", 17, "10 1 5 1 4 4", none, "-2,5B", "1,5A", kTrue},
        {"18: 10 1 5 1 4 4", 18, "10 1 5 1 4 4", none, "-2,5B", "-1,5A", kFalse},
        {"19: 10 1 5 1 4 4", 19, "10 1 5 1 4 4", none, "-7,5B", "0,5A", kTrue},
        {"20: 10 1 5 1 4 4", 20, "10 1 5 1 4 4", none, "-7,5B", "-0,5A", kFalse},
        {"17: r2 zero", 17, "1 1 1 1 1 0", none, "0,33333B", "0,66667A", kTrue},
        {"17: all ones", 17, "1 1 1 1 1 1", none, "0B", "0,5A", kTrue},
        {"19: all ones", 19, "1 1 1 1 1 1", none, "-1B", "0A", {}},
        {"17: micro volt is 1e-6", 17, "1 1 1 1 1 1", muV1, "0,5B", "0,25A", kTrue},
        {"17: kilo ohm beside row 2", 17, "1 1 1 1 1 1", kOhm3, "0,99601B", "0,00199A", kTrue},
        {"17: kilo volt beside row 3", 17, "1 1 1 1 1 1", kV2, "499,5B", "250,25A", kTrue},
        {"18: no sources", 18, "0 1 0 1 1 1", none, "0B", "0A", {}},
        {"18: upper branch without resistance", 18, "10 0 5 1 0 4", none, "-10B", "-3A", kFalse},
        {"20: upper branch without resistance", 20, "10 0 5 1 0 4", none, "-10B", "-1A", kFalse},
    };
    const std::vector<Row> failed = {
        {"3: empty E1", 3, "'' 1 5 1", none, "", "", "'' is not a valid floating point value", false},
        {"3: the other separator", 3, "10 1%5 5 1", none, "", "", "'1%5' is not a valid floating point value",
         false},
        {"3: r01 zero", 3, "10 0 5 1", none, "", "", kInvalid},
        {"4: r02 zero", 4, "10 1 5 0", none, "", "", kInvalid},
        {"3: both internal resistances zero", 3, "10 0 5 0", none, "", "", kInvalid},
        {"5: resistances cancel", 5, "10 1 5 -1", none, "", "", kDivZero},
        {"3: 1e39 before a bad box", 3, "1E39 x 5 1", none, "", "", kOverflow, false},
        {"3: 1e39 in the last box", 3, "10 1 5 1E39", none, "", "", kOverflow},
        {"3: kilo volt pushes 3e38 over", 3, "3E38 1 5 1", kV1, "", "", kOverflow},
        {"3: beyond extended is a conversion error", 3, "1E5000 1 5 1", none, "", "",
         "'1E5000' is not a valid floating point value", false},
        {"3: current beyond the rounding", 3, "1E14 1 1E14 1", none, "", "", kInvalid},
        {"3: potential beyond the rounding", 3, "-1E14 1 1E14 1", none, "", "0A", kInvalid},
        {"8: r01 and r1 zero", 8, "10 0 5 1 0", none, "", "", kInvalid},
        {"10: r01 zero", 10, "10 0 5 1 0", none, "", "", kInvalid},
        {"8: all resistances zero", 8, "10 0 5 0 0", none, "", "", kInvalid},
        {"11: total zero", 11, "10 1 5 1 -2", none, "", "", kDivZero},
        {"14: r01 zero", 14, "10 0 4 1 1", none, "", "", kInvalid},
        {"13: empty row 5", 13, "10 1 5 1 ''", none, "", "", "'' is not a valid floating point value"},
        {"17: upper branch without resistance", 17, "10 0 5 1 0 4", none, "", "", kInvalid},
        {"19: upper branch without resistance", 19, "10 0 5 1 0 4", none, "", "", kInvalid},
        {"20: total zero", 20, "1 1 2 1 1 -3", none, "", "", kDivZero},
        {"20: total and numerator zero", 20, "1 1 1 1 1 -3", none, "", "", kInvalid},
        {"18: overflow of r2", 18, "1 1 1 1 1 1E39", none, "", "", kOverflow},
    };
    // The verdict is localized along with the givens because a conversion error quotes the typed
    // text: '1%5' has to turn into the same characters as the box. Translation is left to the
    // tests, so the table itself is the same in both languages.
    for (QChar sep : {QChar(u','), QChar(u'.')}) {
        for (const Row& r : failures ? failed : solved) {
            QTest::addRow("%s [%c]", r.name, char(sep.unicode()))
                << sep << r.form << texts(localized(QString::fromUtf8(r.values), sep)) << r.units
                << localized(QString::fromUtf8(r.phi), sep) << localized(QString::fromUtf8(r.current), sep)
                << localized(r.verdict, sep) << r.overlaysNew;
        }
    }
}

void SolveTest::solves_data() { addRows(false); }

void SolveTest::solves() {
    QFETCH(QChar, sep);
    QFETCH(int, form);
    QFETCH(QStringList, values);
    QFETCH(Units, units);
    QFETCH(QString, phi);
    QFETCH(QString, current);
    QFETCH(QString, verdict);
    // Set before the form is filled and solved, because the separator the solve accepts and writes
    // follows the default locale.
    QLocale::setDefault(sep == u',' ? QLocale(QLocale::Russian, QLocale::Russia) : QLocale(QLocale::English));

    fill(form, values, units);
    // Armed for every row, including those that expect no box, so that an unexpected one is caught
    // and shows up in seen().
    ui::testing::ModalCatcher box;
    press(form);

    QCOMPARE(text(form, "Label10"), inLanguage(phi));
    QCOMPARE(text(form, "Label11"), current);
    // The circuit repeats the current of the results, and in a success the two must agree.
    QCOMPARE(text(form, currentLabelOf(form)), current);
    QVERIFY(control(form, currentLabelOf(form))->isVisible());
    QVERIFY(control(form, "Image7")->isVisible());
    QCOMPARE(ui::title(), inLanguage(kTitle));
    // An empty verdict stands for zero current, where the solve finishes without a message.
    QCOMPARE(box.seen(), !verdict.isEmpty());
    if (box.seen()) {
        QCOMPARE(box.text(), inLanguage(verdict));
        QCOMPARE(box.title(), inLanguage(kTitle));
        // The verdict is a plain message; the critical icon is kept for errors, as failures()
        // checks.
        QCOMPARE(box.icon(), QMessageBox::NoIcon);
        QCOMPARE(box.buttons(), QStringList{QStringLiteral("OK")});
        QCOMPARE(box.count(), 1);
    }
    if (form >= 3 && form <= 5) {  // the sources' texts as typed, with Latin B
        QCOMPARE(text(form, "Label13"), overlay(values[0], values[1]));
        QCOMPARE(text(form, "Label14"), overlay(values[2], values[3]));
    }
}

void SolveTest::failures_data() { addRows(true); }

void SolveTest::failures() {
    QFETCH(QChar, sep);
    QFETCH(int, form);
    QFETCH(QStringList, values);
    QFETCH(Units, units);
    QFETCH(QString, current);
    QFETCH(QString, verdict);
    QFETCH(bool, overlaysNew);
    QLocale::setDefault(sep == u',' ? QLocale(QLocale::Russian, QLocale::Russia) : QLocale(QLocale::English));

    {  // a good solve first, so there is something to keep
        // One set of givens serves every form: a form with four or five rows drops the surplus
        // values. The block ends the first catcher's life before the second is armed, so
        // box.count() below covers the failing press alone.
        fill(form, texts(QStringLiteral("10 1 5 1 4 4")), {});
        ui::testing::ModalCatcher box;
        press(form);
    }
    const Shown before = shown(form);

    fill(form, values, units);
    ui::testing::ModalCatcher box;
    press(form);
    QVERIFY(box.seen());
    QCOMPARE(box.icon(), QMessageBox::Critical);
    QCOMPARE(box.title(), inLanguage(kTitle));
    QCOMPARE(box.text(), verdict + u'.');
    QCOMPARE(box.count(), 1);  // no verdict after a failure

    // Begins as the good solve's labels, and the lines below change just what a failing solve may
    // overwrite.
    Shown expected = before;
    // The current reaches the circuit's label before φ's text is made, while the result labels
    // wait for both. When φ fails, 0A therefore shows on the circuit and Label10 and Label11 keep
    // the earlier figures.
    if (!current.isEmpty()) expected.circuitCurrent = current;
    // The overlays are written between the conversions and the calculation, so a division fault
    // leaves new texts there and a bad box leaves the old ones.
    if (hasOverlays(form) && overlaysNew) {
        expected.upper = overlay(values[0], values[1]);
        expected.lower = overlay(values[2], values[3]);
    }
    QCOMPARE(shown(form), expected);
    // The derivation stays uncovered after a failure, with the earlier results still in it.
    for (const char* name : {"Image7", "Label8", "Label9", "Label10", "Label11"})
        QVERIFY2(control(form, name)->isVisible(), name);
}

void SolveTest::contentsSurviveClosing() {
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    // Selector 5 belongs to the external resistor. Its unit differs from the initial one, so a
    // form that was reset on reopening would be noticed.
    fill(12, texts("10 1 4 1 1"), {{5, QStringLiteral("кОм")}});  // kΩ in English
    {
        ui::testing::ModalCatcher box;
        press(12);
    }
    const Shown before = shown(12);
    form(12)->close();
    QVERIFY(!form(12)->isVisible());
    // Opened again through the menu, as a user would do it, and not by calling showForm()
    // directly.
    click(control(7, "Image3"));  // its picture in the one-resistor menu
    QVERIFY(form(12)->isVisible());
    QCOMPARE(shown(12), before);
    QCOMPARE(control<QLineEdit>(12, "Edit5")->text(), QStringLiteral("1"));
    // The selector is compared in the run's language, because fill() typed it in that language.
    QCOMPARE(control<QComboBox>(12, "ComboBox5")->currentText(), inLanguage(QStringLiteral("кОм")));
    QVERIFY(control(12, "Image7")->isVisible());
}

// Unlike the suite without a window, this one needs the forms set up before its tests run.
int main(int argc, char** argv) { return runWithForms<SolveTest>(argc, argv); }

#include "tst_solve.moc"
