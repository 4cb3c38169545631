// The command line, read before any window: practice, its variant, and
// each fault in the user's words.

#include <QTest>

#include "app/Options.h"
#include "ui/language.h"

using star::app::readOptions;

// Passes argument lists straight to readOptions and compares the returned Options with the
// expected values of each row, without starting a program or opening a window. The rows with an
// error also show that options read correctly before the fault keep their effect, as practice
// does.
class OptionsTest : public QObject {
    Q_OBJECT
private slots:
    // The expected errors are Russian sentences, so the language is set before the first row is
    // read.
    void initTestCase() { ui::setLanguage(ui::Language::Russian); }

    void commandLine_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("practice");
        QTest::addColumn<int>("variant");
        QTest::addColumn<QString>("error");
        QTest::newRow("nothing") << QStringList{} << false << 0 << "";
        QTest::newRow("practice, a variant") << QStringList{"--practice", "--variant", "7"} << true << 7 << "";
        QTest::newRow("with =") << QStringList{"--variant=8", "--practice"} << true << 8 << "";
        QTest::newRow("no form here") << QStringList{"--practice", "17"} << true << 0
                                      << "deltastar: неизвестный параметр «17».";
        QTest::newRow("a variant too large") << QStringList{"--practice", "--variant", "1000001"} << true << 0
            << "deltastar: «1000001» — не номер варианта: вариант — целое число от 1 до 1000000.";
        QTest::newRow("variant alone") << QStringList{"--variant", "2"} << false << 2
                                       << "deltastar: --variant задаётся только вместе с --practice.";
    }
    void commandLine() {
        QFETCH(QStringList, args);
        QFETCH(bool, practice);
        QFETCH(int, variant);
        QFETCH(QString, error);
        // The program's name goes first, as in argv, and is not taken for an option.
        const star::app::Options o = readOptions(QStringList{"deltastar"} + args);
        QCOMPARE(o.error, error);
        QCOMPARE(o.practice, practice);
        // In these rows ends holds a value exactly when there is an error.
        QCOMPARE(o.ends.has_value(), !error.isEmpty());
        // After an error the variant is not compared.
        if (error.isEmpty()) QCOMPARE(o.variant, variant);
    }
};

QTEST_APPLESS_MAIN(OptionsTest)
#include "tst_options.moc"
