// The command line, read before any window: what each mode is asked, and
// each fault in the user's words.

#include <QTest>

#include "app/Options.h"
#include "ui/language.h"

using ohm::app::Mode;
using ohm::app::readOptions;

class OptionsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ui::setLanguage(ui::Language::Russian); }

    void commandLine_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("practice");
        QTest::addColumn<int>("form");
        QTest::addColumn<int>("variant");
        QTest::addColumn<QString>("error");
        QTest::newRow("nothing") << QStringList{} << false << 0 << 0 << "";
        QTest::newRow("practice") << QStringList{"--practice"} << true << 0 << 0 << "";
        QTest::newRow("a form") << QStringList{"--practice", "17"} << true << 17 << 0 << "";
        QTest::newRow("a form by name, a variant") << QStringList{"--practice", "Form9", "--variant", "3"} << true << 9
                                                   << 3 << "";
        QTest::newRow("variant first, with =") << QStringList{"--variant=12", "--practice", "3"} << true << 3 << 12
                                               << "";
        QTest::newRow("a menu is no solver form") << QStringList{"--practice", "7"} << true << 0 << 0
                                                  << "ohmlab: «7» — не форма со схемой: ФОРМА — одно из чисел 3–6, "
                                                     "8–15, 17–20.";
        QTest::newRow("variant 0") << QStringList{"--practice", "--variant", "0"} << true << 0 << 0
                                   << "ohmlab: «0» — не номер варианта: вариант — целое число от 1 до 1000000.";
        QTest::newRow("variant not a number") << QStringList{"--practice", "--variant=3a"} << true << 0 << 0
                                              << "ohmlab: «3a» — не номер варианта: вариант — целое число от 1 до "
                                                 "1000000.";
        QTest::newRow("variant missing") << QStringList{"--practice", "--variant"} << true << 0 << 0
                                         << "ohmlab: после --variant нужен номер варианта.";
        QTest::newRow("variant alone") << QStringList{"--variant", "3"} << false << 0 << 3
                                       << "ohmlab: --variant задаётся только вместе с --practice.";
        QTest::newRow("unknown option") << QStringList{"--practise"} << false << 0 << 0
                                        << "ohmlab: неизвестный параметр «--practise».";
        QTest::newRow("a second form") << QStringList{"--practice", "3", "4"} << true << 3 << 0
                                       << "ohmlab: неизвестный параметр «4».";
    }
    void commandLine() {
        QFETCH(QStringList, args);
        QFETCH(bool, practice);
        QFETCH(int, form);
        QFETCH(int, variant);
        QFETCH(QString, error);
        const ohm::app::Options o = readOptions(QStringList{"ohmlab"} + args);
        QCOMPARE(o.error, error);
        QCOMPARE(o.mode == Mode::Practice, practice);
        QCOMPARE(o.ends.has_value(), !error.isEmpty());
        if (error.isEmpty()) {
            QCOMPARE(o.form, form);
            QCOMPARE(o.variant, variant);
        }
    }
};

QTEST_APPLESS_MAIN(OptionsTest)
#include "tst_options.moc"
