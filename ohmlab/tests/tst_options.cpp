// The command line, read before any window: what each mode is asked, and
// each fault in the user's words.

#include <QTest>

#include "app/Options.h"
#include "ui/language.h"

#include "worksheet/Plan.h"

using ohm::app::Mode;
using ohm::app::readOptions;

// Both tests are tables: a row gives the arguments, the expected result and the expected message,
// where an empty message means the arguments are accepted. The first table covers practice mode
// and the second the Moodle and worksheet modes.
class OptionsTest : public QObject {
    Q_OBJECT
private slots:
    // The expected messages are Russian literals, so the language is fixed before any row runs.
    void initTestCase() { ui::setLanguage(ui::Language::Russian); }

    // The form and variant of a row that expects an error are not compared; its practice flag is.
    void commandLine_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("practice");
        QTest::addColumn<int>("form");
        QTest::addColumn<int>("variant");
        QTest::addColumn<QString>("error");
        QTest::newRow("nothing") << QStringList{} << false << 0 << 0 << "";
        QTest::newRow("practice") << QStringList{"--practice"} << true << 0 << 0 << "";
        QTest::newRow("a form") << QStringList{"--practice", "17"} << true << 17 << 0 << "";
        // A form may be given as Form9 as well as by its bare number.
        QTest::newRow("a form by name, a variant") << QStringList{"--practice", "Form9", "--variant", "3"} << true << 9
                                                   << 3 << "";
        // The order of the options does not matter, and a value may follow a space or an equals
        // sign.
        QTest::newRow("variant first, with =") << QStringList{"--variant=12", "--practice", "3"} << true << 3 << 12
                                               << "";
        // The mode is still Practice although the form is refused. 7 falls in the gap between the
        // ranges 3–6 and 8–15.
        QTest::newRow("a menu is no solver form") << QStringList{"--practice", "7"} << true << 0 << 0
                                                  << "ohmlab: «7» — не форма со схемой: ФОРМА — одно из чисел 3–6, "
                                                     "8–15, 17–20.";
        QTest::newRow("variant 0") << QStringList{"--practice", "--variant", "0"} << true << 0 << 0
                                   << "ohmlab: «0» — не номер варианта: вариант — целое число от 1 до 1000000.";
        // The value is refused as a whole; it is not read as 3 with the letter dropped.
        QTest::newRow("variant not a number") << QStringList{"--practice", "--variant=3a"} << true << 0 << 0
                                              << "ohmlab: «3a» — не номер варианта: вариант — целое число от 1 до "
                                                 "1000000.";
        // The option is the last argument, so there is nothing left to take as its value.
        QTest::newRow("variant missing") << QStringList{"--practice", "--variant"} << true << 0 << 0
                                         << "ohmlab: после --variant нужен номер варианта.";
        QTest::newRow("variant alone") << QStringList{"--variant", "3"} << false << 0 << 3
                                       << "ohmlab: --variant задаётся только вместе с --practice.";
        // One letter away from the real option: near matches are not accepted.
        QTest::newRow("unknown option") << QStringList{"--practise"} << false << 0 << 0
                                        << "ohmlab: неизвестный параметр «--practise».";
        // 3 has already been taken as the form, so 4 has no place left and is reported like an
        // unknown option.
        QTest::newRow("a second form") << QStringList{"--practice", "3", "4"} << true << 3 << 0
                                       << "ohmlab: неизвестный параметр «4».";
    }
    void commandLine() {
        QFETCH(QStringList, args);
        QFETCH(bool, practice);
        QFETCH(int, form);
        QFETCH(int, variant);
        QFETCH(QString, error);
        // The list begins with a program name, as a real argument list does.
        const ohm::app::Options o = readOptions(QStringList{"ohmlab"} + args);
        QCOMPARE(o.error, error);
        QCOMPARE(o.mode == Mode::Practice, practice);
        // A set value here means the program is to end instead of opening a window. In these rows
        // that must go together with an error message, in both directions.
        QCOMPARE(o.ends.has_value(), !error.isEmpty());
        if (error.isEmpty()) {
            QCOMPARE(o.form, form);
            QCOMPARE(o.variant, variant);
        }
    }

    // --moodle takes the worksheet's plan options and a file, and nothing else;
    // --worksheet still takes its own.
    void sheetModes_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("forms");
        QTest::addColumn<QList<int>>("numbers");  // problems, variants, first
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("error");
        // The mode column is declared as int, so the enum values are converted once here and
        // back-compared as numbers below.
        const int moodle = int(Mode::Moodle), sheet = int(Mode::Worksheet);
        // What the plan's forms read as when --forms is absent: every solver form, written as
        // ranges without the menus 7 and 16.
        const QString all = QStringLiteral("3-6,8-15,17-20");
        // Without options the plan has 10 problems and 1 variant, starting from variant 1.
        QTest::newRow("moodle, defaults") << QStringList{"--moodle", "--output", "q.xml"} << moodle << all
                                          << QList<int>{10, 1, 1} << "q.xml" << "";
        // Mixes both ways of writing a value, puts --forms ahead of the mode, and takes an
        // upper-case file extension. 40 is the highest number of variants allowed.
        QTest::newRow("moodle, every option")
            << QStringList{"--forms", "3,17-18", "--moodle", "--problems", "2", "--variants=40", "--first", "9",
                           "--output=quiz.XML"}
            << moodle << "3,17-18" << QList<int>{2, 40, 9} << "quiz.XML" << "";
        QTest::newRow("moodle without a file") << QStringList{"--moodle"} << moodle << all << QList<int>{10, 1, 1} << ""
                                               << "ohmlab: --moodle без --output: укажите файл, например --output "
                                                  "quiz.xml.";
        QTest::newRow("moodle to a PDF") << QStringList{"--moodle", "--output", "q.pdf"} << moodle << all
                                         << QList<int>{10, 1, 1} << ""
                                         << "ohmlab: --output q.pdf: вопросы для Moodle пишутся в файл .xml.";
        // Differs from leaving --output out altogether: the option is present but has no value,
        // and the message says so.
        QTest::newRow("moodle, output without a value") << QStringList{"--moodle", "--output"} << moodle << all
                                                        << QList<int>{10, 1, 1} << ""
                                                        << "ohmlab: После «--output» нужно значение.";
        QTest::newRow("moodle has no key") << QStringList{"--moodle", "--key", "--output", "q.xml"} << moodle << all
                                           << QList<int>{10, 1, 1} << ""
                                           << "ohmlab: Неизвестный параметр «--key».";
        // With the equals form the whole argument is quoted in the message, value included.
        QTest::newRow("moodle has no paper") << QStringList{"--moodle", "--paper=A4", "--output", "q.xml"} << moodle
                                             << all << QList<int>{10, 1, 1} << ""
                                             << "ohmlab: Неизвестный параметр «--paper=A4».";
        // --variant belongs to practice and is not taken as a short form of --variants. Its value
        // is a separate argument here, so only the option is quoted.
        QTest::newRow("moodle is no practice") << QStringList{"--moodle", "--variant", "3", "--output", "q.xml"}
                                               << moodle << all << QList<int>{10, 1, 1} << ""
                                               << "ohmlab: Неизвестный параметр «--variant».";
        // One above the limit; together with the accepted 40 in an earlier row this pins the upper
        // bound.
        QTest::newRow("moodle, too many variants") << QStringList{"--moodle", "--variants", "41", "--output", "q.xml"}
                                                   << moodle << all << QList<int>{10, 1, 1} << ""
                                                   << "ohmlab: --variants 41: нужно целое число от 1 до 40.";
        QTest::newRow("moodle, a menu in the forms")
            << QStringList{"--moodle", "--forms", "7", "--output", "q.xml"} << moodle << all << QList<int>{10, 1, 1}
            << "" << "ohmlab: --forms 7: «7» — не форма и не диапазон форм: есть формы 3–6, 8–15 и 17–20, например 3,8-15,17";
        // The worksheet mode is chosen even though --moodle comes first, and --moodle is then an
        // unknown option to it.
        QTest::newRow("moodle and worksheet") << QStringList{"--moodle", "--worksheet"} << sheet << all
                                              << QList<int>{10, 1, 1} << ""
                                              << "ohmlab: Неизвестный параметр «--moodle».";
        // Only the number of variants changes, from 1 to 3; the problems and the first variant
        // keep their defaults. A .pdf file is accepted in this mode.
        QTest::newRow("worksheet to a file") << QStringList{"--worksheet", "--variants", "3", "--output", "s.pdf"}
                                             << sheet << all << QList<int>{10, 3, 1} << "s.pdf" << "";
    }
    void sheetModes() {
        QFETCH(QStringList, args);
        QFETCH(int, mode);
        QFETCH(QString, forms);
        QFETCH(QList<int>, numbers);
        QFETCH(QString, output);
        QFETCH(QString, error);
        const ohm::app::Options o = readOptions(QStringList{"ohmlab"} + args);
        QCOMPARE(o.error, error);
        QCOMPARE(int(o.mode), mode);
        QCOMPARE(o.ends.has_value(), !error.isEmpty());
        // After an error the plan and the output file are not compared, so their columns in those
        // rows only fill the table.
        if (!error.isEmpty()) return;
        // The parsed forms are turned back into text, so 3,17-18 has to come out just as it was
        // typed.
        QCOMPARE(QString::fromStdString(ohm::worksheet::formsText(o.sheet.plan.forms)), forms);
        // The extra parentheses keep the macro from splitting its arguments at the commas inside
        // the braces.
        QCOMPARE((QList<int>{o.sheet.plan.problems, o.sheet.plan.variants, o.sheet.plan.first}), numbers);
        QCOMPARE(o.sheet.output, output);
    }
};

// Supplies a main without an application object, which fits a parser that runs before any window
// exists.
QTEST_APPLESS_MAIN(OptionsTest)
#include "tst_options.moc"
