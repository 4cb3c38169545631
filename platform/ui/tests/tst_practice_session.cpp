// The practice record without a window: where a problem stands, the file
// that keeps a session (read back, refused when damaged or foreign, set
// aside, never written over, one program twice), and the table for a
// spreadsheet (its encoding, separator, columns, and cells that must not
// run as formulas).

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "ui/language.h"
#include "ui/practice_session.h"

namespace {

const QDateTime kT0 = QDateTime::fromString(QStringLiteral("2025-03-14T10:20:00.000Z"), Qt::ISODateWithMs);

ui::PracticeTry attempt(bool allRight, int minute = 1) {
    ui::PracticeTry t;
    t.at = kT0.addSecs(60 * minute);
    t.typed = {allRight ? QStringLiteral("33,1") : QStringLiteral("-33,05"), QStringLiteral("0,936")};
    t.choice = true;
    t.correct = allRight ? QStringList{"phi", "current", "direction"} : QStringList{"current", "direction"};
    t.mistakes = {allRight ? QString() : QStringLiteral("phi-sign"), QString()};
    t.allRight = allRight;
    t.feedback = allRight ? QStringLiteral("φ1 − φ2: верно.\nI: верно.") : QStringLiteral("φ1 − φ2: неверно.\nI: верно.");
    return t;
}

// "wwr": wrong, wrong, right; "S" the solution opened there; "h" a hint.
ui::PracticeProblem problemOf(const QString& story) {
    ui::PracticeProblem p;
    p.code = QStringLiteral("17-3");
    p.circuit = 17;
    p.variant = 3;
    p.givens = {QStringLiteral("E1 = 16 В"), QStringLiteral("r01 = 1,4 Ом")};
    p.started = kT0;
    p.seconds = 125;
    for (const QChar c : story) {
        if (c == u'S') p.solution = ui::PracticeSolution{kT0.addSecs(600), int(p.tries.size())};
        if (c == u'h') ++p.hints;
        if (c == u'w' || c == u'r') p.tries.push_back(attempt(c == u'r', int(p.tries.size()) + 1));
    }
    return p;
}

ui::PracticeRecord recordOf(const QStringList& stories) {
    ui::PracticeRecord r;
    r.program = QStringLiteral("ohmlab");
    r.version = QStringLiteral("1.0");
    r.name = QStringLiteral("Иванов Пётр");
    r.started = kT0;
    for (const QString& s : stories) r.problems.push_back(problemOf(s));
    return r;
}

ui::ReportLayout ohmLayout() {
    return {{{"phi", "φ1 − φ2", "В"}, {"current", "I", "А"}},
            ui::ReportChoice{"direction", "направление совпадает", "да", "нет"},
            true};
}

QByteArray readAll(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void write(const QString& file, const QByteArray& bytes) {
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// The table's cells, read as a spreadsheet does: quotes around a cell, ""
// for a quote, separators and line breaks inside quotes kept.
QList<QStringList> cellsOf(const QByteArray& table, QChar separator) {
    QList<QStringList> rows{{}};
    QString cell;
    bool quoted = false;
    const QString text = QString::fromUtf8(table.mid(3));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') cell += u'"', ++i;
            else if (c == u'"') quoted = false;
            else cell += c;
        } else if (c == u'"') {
            quoted = true;
        } else if (c == separator) {
            rows.back() << cell, cell.clear();
        } else if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            rows.back() << cell, cell.clear();
            rows << QStringList{};
            ++i;
        } else {
            cell += c;
        }
    }
    if (rows.back().isEmpty()) rows.removeLast();
    return rows;
}

}  // namespace

Q_DECLARE_METATYPE(ui::PracticeOutcome)

class PracticeSessionTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }

    // Right before the solution counts, at the first try or later; once the
    // solution was open, a right answer is no longer the student's own.
    void outcome_data() {
        QTest::addColumn<QString>("story");
        QTest::addColumn<ui::PracticeOutcome>("outcome");
        QTest::addColumn<int>("tries");
        QTest::addColumn<bool>("counts");
        using O = ui::PracticeOutcome;
        QTest::newRow("right at once") << "r" << O::FirstTry << 1 << true;
        QTest::newRow("wrong, then right") << "wr" << O::AfterTries << 2 << true;
        QTest::newRow("right after hints") << "hhwwr" << O::AfterTries << 3 << true;
        QTest::newRow("right, checked again wrong") << "rw" << O::FirstTry << 1 << true;
        QTest::newRow("right, then the solution") << "rS" << O::FirstTry << 1 << true;
        QTest::newRow("the solution, then right") << "wSr" << O::AfterSolution << 2 << true;
        QTest::newRow("only the solution") << "S" << O::AfterSolution << 0 << true;
        QTest::newRow("wrong twice") << "ww" << O::NotSolved << 2 << true;
        QTest::newRow("only hints: not counted") << "hh" << O::NotSolved << 0 << false;
    }
    void outcome() {
        QFETCH(QString, story);
        QFETCH(ui::PracticeOutcome, outcome);
        QFETCH(int, tries);
        QFETCH(bool, counts);
        const ui::PracticeProblem p = problemOf(story);
        QCOMPARE(ui::resultOf(p).outcome, outcome);
        QCOMPARE(ui::resultOf(p).tries, tries);
        QCOMPARE(ui::counts(p), counts);
    }

    // The tally of the copy and the summary say the same as the outcomes,
    // with Russian's two forms after «после».
    void tally() {
        const ui::PracticeRecord r = recordOf({"r", "wr", "wwr", "wSr", "ww", "hh"});
        const QString text = ui::practiceReport(r, ohmLayout(), kT0.addSecs(3600));
        QVERIFY2(text.contains(QStringLiteral("\nВсего задач: 5\nверно с первой попытки: 1\nверно после 2 попыток: 1\n"
                                              "верно после 3 попыток: 1\nпосле решения: 1\nне решена: 1\n"
                                              "Верно: 3 из 5 (с первой попытки: 1), подсказок: 2, решений: 1\n")),
                 qPrintable(text));
        QCOMPARE(ui::outcomeText({ui::PracticeOutcome::AfterTries, 21}), QStringLiteral("верно после 21 попытки"));
        QCOMPARE(ui::outcomeText({ui::PracticeOutcome::AfterTries, 11}), QStringLiteral("верно после 11 попыток"));
        QCOMPARE(ui::practiceSummary(r), QStringLiteral("Верно: 3 из 5 (с первой попытки: 1), подсказок: 2, решений: 1"));
    }

    // Every field comes back as it went, strange texts included.
    void roundTrip() {
        ui::PracticeRecord r = recordOf({"whSr", "r", "hh"});
        r.name = QStringLiteral("\"Эмма\" <b>&amp;</b>\n\\u0000 = 1+1");
        r.problems[0].tries[0].typed = {QStringLiteral("=cmd|' /C calc'!A0"), QString()};
        r.problems[0].tries[0].choice.reset();
        const auto back = ui::fromJson(ui::toJson(r), QStringLiteral("ohmlab"));
        QVERIFY(back);
        QCOMPARE(ui::toJson(*back), ui::toJson(r));
        QCOMPARE(back->name, r.name);
        QCOMPARE(back->problems[0].tries[0].typed, r.problems[0].tries[0].typed);
        QVERIFY(!back->problems[0].tries[0].choice);
        QCOMPARE(back->problems[0].solution->afterTries, 1);
        QCOMPARE(back->problems[0].tries[1].at, r.problems[0].tries[1].at);
    }

    // What cannot be this program's session is refused, and says why.
    void refused_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("why");
        const QByteArray good = ui::toJson(recordOf({"wr", "S"}));
        const auto with = [&good](const char* from, const char* to) {
            QByteArray b = good;
            return b.replace(from, to);
        };
        const int damaged = int(ui::PracticeRefusal::Damaged);
        QTest::newRow("cut in half") << good.left(good.size() / 2) << damaged;
        QTest::newRow("empty") << QByteArray() << damaged;
        QTest::newRow("not JSON") << QByteArray("\x89PNG\r\n\x1a\n") << damaged;
        QTest::newRow("a list, not an object") << QByteArray("[1, 2]") << damaged;
        QTest::newRow("another format") << with("\"practice session\"", "\"worksheet\"") << damaged;
        QTest::newRow("no version") << with("\"version\": 1", "\"versio\": 1") << damaged;
        QTest::newRow("version 0") << with("\"version\": 1", "\"version\": 0") << damaged;
        QTest::newRow("a newer version") << with("\"version\": 1", "\"version\": 2") << int(ui::PracticeRefusal::Newer);
        QTest::newRow("deltastar's") << with("\"program\": \"ohmlab\"", "\"program\": \"deltastar\"")
                                      << int(ui::PracticeRefusal::OtherProgram);
        QTest::newRow("hints below zero") << with("\"hints\": 0", "\"hints\": -1") << damaged;
        QTest::newRow("a count not whole") << with("\"seconds\": 125", "\"seconds\": 1.5") << damaged;
        QTest::newRow("tries not a list") << with("\"tries\": [", "\"tries\": {\"a\": [") << damaged;
        QTest::newRow("a time that is none") << with("\"2025-03-14T10:20:00.000Z\"", "\"yesterday\"") << damaged;
        QTest::newRow("a choice neither yes nor no") << with("\"choice\": \"yes\"", "\"choice\": 1") << damaged;
        QTest::newRow("the solution after tries not made") << with("\"afterTries\": 0", "\"afterTries\": 5")
                                                           << damaged;
        QTest::newRow("a text beyond reason")
            << with("\"name\": \"", QByteArray("\"name\": \"" + QByteArray(30000, 'x')).constData()) << damaged;
    }
    void refused() {
        QFETCH(QByteArray, json);
        QFETCH(int, why);
        ui::PracticeRefusal refusal = ui::PracticeRefusal::Damaged;
        QVERIFY(!ui::fromJson(json, QStringLiteral("ohmlab"), &refusal));
        QCOMPARE(int(refusal), why);
    }

    // The kept file: found by the next run; a damaged one set aside byte for
    // byte under a name of its own; the file never replaced by the move.
    void keptFile() {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("ohmlab"));
        const auto session = [&folder] {
            return std::make_unique<ui::PracticeSession>(QStringLiteral("ohmlab"), QStringLiteral("1.0"), folder);
        };
        auto run = session();
        QCOMPARE(int(run->open().kept), int(ui::PracticeSession::Kept::Nothing));
        run->record().problems.push_back(problemOf("wr"));
        QString why;
        QVERIFY2(run->save(&why), qPrintable(why));
        run = session();  // the next run (the last one's lock gone with it)
        const ui::PracticeSession::Found found = run->open();
        QCOMPARE(int(found.kept), int(ui::PracticeSession::Kept::Session));
        QCOMPARE(found.record.problems.size(), size_t(1));
        QCOMPARE(found.record.problems[0].tries.size(), size_t(2));

        // Cut in half: refused, and moved aside as it is.
        const QByteArray whole = readAll(run->file());
        const QByteArray half = whole.left(whole.size() / 2);
        write(run->file(), half);
        run = session();
        QCOMPARE(int(run->open().kept), int(ui::PracticeSession::Kept::Refused));
        QString keptAs;
        QVERIFY2(run->setAside(true, &keptAs, &why), qPrintable(why));
        QVERIFY2(QFileInfo(keptAs).fileName().startsWith(u"practice-session-damaged-"), qPrintable(keptAs));
        QCOMPARE(readAll(keptAs), half);
        QVERIFY(!QFile::exists(run->file()));
        // Another in the same second takes a name of its own.
        write(run->file(), QByteArrayLiteral("{"));
        QString again;
        QVERIFY(run->setAside(true, &again, &why));
        QVERIFY(again != keptAs);
        QCOMPARE(readAll(keptAs), half);
        QCOMPARE(readAll(again), QByteArrayLiteral("{"));
    }

    // The program started twice: the second does not write over the first's
    // session, but keeps its own beside it. A lock a killed program left is
    // taken over (QLockFile sees that its process is gone).
    void twoRuns() {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("ohmlab"));
        ui::PracticeSession first(QStringLiteral("ohmlab"), QStringLiteral("1.0"), folder);
        first.open();
        ui::PracticeSession second(QStringLiteral("ohmlab"), QStringLiteral("1.0"), folder);
        QCOMPARE(int(second.open().kept), int(ui::PracticeSession::Kept::InUse));
        QVERIFY(second.file() != first.file());
        QCOMPARE(QFileInfo(second.file()).absolutePath(), QFileInfo(first.file()).absolutePath());

        QTemporaryDir stale;
        const QString lockFolder = stale.filePath(QStringLiteral("ohmlab"));
        QDir().mkpath(lockFolder);
        // As QLockFile writes it: pid, program, host name, machine and boot ids.
        // The host name left empty (QLockFile's own name for the host is not
        // Qt's public one on Windows): the machine's id decides.
        write(lockFolder + QStringLiteral("/practice-session.json.lock"),
              "999999\nohmlab\n\n" + QSysInfo::machineUniqueId() + '\n' + QSysInfo::bootUniqueId() + '\n');
        ui::PracticeSession after(QStringLiteral("ohmlab"), QStringLiteral("1.0"), lockFolder);
        QCOMPARE(int(after.open().kept), int(ui::PracticeSession::Kept::Nothing));
        QCOMPARE(QFileInfo(after.file()).fileName(), QStringLiteral("practice-session.json"));
    }

    // A folder that cannot be made: the save says why, and nothing claims success.
    void saveFails() {
        QTemporaryDir dir;
        write(dir.filePath(QStringLiteral("ohmlab")), "a file where the folder should be");
        ui::PracticeSession s(QStringLiteral("ohmlab"), QStringLiteral("1.0"), dir.filePath(QStringLiteral("ohmlab")));
        s.open();
        s.record().problems.push_back(problemOf("r"));
        QString why;
        QVERIFY(!s.save(&why));
        QVERIFY(!why.isEmpty());
        s.keepNothing(QStringLiteral("оставлен"));
        QVERIFY(!s.save(&why));
        QCOMPARE(why, QStringLiteral("оставлен"));
    }

    // The table as Excel in a Russian locale opens it: a byte-order mark,
    // ";" between cells, CRLF, one row per try with the problem's columns.
    void table() {
        const ui::PracticeRecord r = recordOf({"hwSr", "r", "S"});
        const QByteArray bytes = ui::practiceTable(r, ohmLayout(), QStringLiteral(","));
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF\"Ученик\";\"Программа\";"));
        QVERIFY(bytes.endsWith("\r\n"));
        QVERIFY(!bytes.mid(3).replace("\r\n", "").contains('\r'));
        const QList<QStringList> rows = cellsOf(bytes, u';');
        QCOMPARE(rows.size(), 1 + 2 + 1 + 1);
        const QStringList header = rows[0];
        QCOMPARE(header, (QStringList{"Ученик", "Программа", "Задача", "Схема", "Вариант", "Дано", "Попытка", "Время",
                                      "φ1 − φ2, В", "φ1 − φ2, В: оценка", "φ1 − φ2, В: ошибка", "I, А", "I, А: оценка",
                                      "I, А: ошибка", "направление совпадает", "направление совпадает: оценка",
                                      "Итог задачи", "Попыток до верного", "Подсказок", "Решение показано",
                                      "Время на задачу, с"}));
        for (const QStringList& row : rows) QCOMPARE(row.size(), header.size());
        const auto at = [&header](const QStringList& row, const char* column) { return row[header.indexOf(column)]; };
        QCOMPARE(at(rows[1], "Ученик"), QStringLiteral("Иванов Пётр"));
        QCOMPARE(at(rows[1], "Программа"), QStringLiteral("ohmlab 1.0"));
        QCOMPARE(at(rows[1], "Попытка"), QStringLiteral("1"));
        QCOMPARE(at(rows[1], "φ1 − φ2, В"), QStringLiteral("-33,05"));  // a number, unquoted
        QCOMPARE(at(rows[1], "φ1 − φ2, В: оценка"), QStringLiteral("неверно"));
        QCOMPARE(at(rows[1], "φ1 − φ2, В: ошибка"), QStringLiteral("phi-sign"));
        QCOMPARE(at(rows[1], "направление совпадает"), QStringLiteral("да"));
        QCOMPARE(at(rows[2], "Попытка"), QStringLiteral("2"));
        QCOMPARE(at(rows[2], "Итог задачи"), QStringLiteral("после решения"));
        QCOMPARE(at(rows[2], "Попыток до верного"), QString());
        QCOMPARE(at(rows[2], "Решение показано"), kT0.addSecs(600).toLocalTime().toString("yyyy-MM-dd HH:mm:ss"));
        QCOMPARE(at(rows[3], "Итог задачи"), QStringLiteral("верно с первой попытки"));
        QCOMPARE(at(rows[3], "Попыток до верного"), QStringLiteral("1"));
        QCOMPARE(at(rows[4], "Попытка"), QString());  // the solution alone: one row, no try
        QCOMPARE(at(rows[4], "Время на задачу, с"), QStringLiteral("125"));
        // Beside a decimal point, the separator is a comma.
        QVERIFY(ui::practiceTable(r, ohmLayout(), QStringLiteral(".")).startsWith("\xEF\xBB\xBF\"Ученик\",\"Программа\","));
    }

    // A typed name or answer that a spreadsheet would run as a formula is
    // written so that it stays text; a plain number stays a number.
    void noFormulas_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("asName");    // the cell as the file holds it
        QTest::addColumn<QString>("asAnswer");
        QTest::newRow("a formula") << "=1+1" << "\"'=1+1\"" << "\"'=1+1\"";
        QTest::newRow("a command through DDE") << "=cmd|' /C calc'!A0" << "\"'=cmd|' /C calc'!A0\""
                                               << "\"'=cmd|' /C calc'!A0\"";
        QTest::newRow("a plus") << "+1+1" << "\"'+1+1\"" << "\"'+1+1\"";
        QTest::newRow("a minus, no number") << "-2+3" << "\"'-2+3\"" << "\"'-2+3\"";
        QTest::newRow("an at") << "@SUM(A1)" << "\"'@SUM(A1)\"" << "\"'@SUM(A1)\"";
        // A name is trimmed: what is left is a formula, kept from running all the same.
        QTest::newRow("a tab first") << "\t=1" << "\"'=1\"" << "\"'\t=1\"";
        QTest::newRow("a carriage return first") << "\r=1" << "\"'=1\"" << "\"'\r=1\"";
        QTest::newRow("a negative number: an answer stays a number") << "-33,05" << "\"'-33,05\"" << "-33,05";
        QTest::newRow("a number with the other separator") << "-33.05" << "\"'-33.05\"" << "\"'-33.05\"";
        QTest::newRow("a quote and the separator") << "1\";2" << "\"1\"\";2\"" << "\"1\"\";2\"";
        QTest::newRow("a typographic minus") << "−33,05" << "\"−33,05\"" << "\"−33,05\"";
    }
    void noFormulas() {
        QFETCH(QString, typed);
        QFETCH(QString, asName);
        QFETCH(QString, asAnswer);
        ui::PracticeRecord r = recordOf({"w"});
        r.name = typed;
        r.problems[0].tries[0].typed = {typed, QStringLiteral("1")};
        const QString table = QString::fromUtf8(ui::practiceTable(r, ohmLayout(), QStringLiteral(",")));
        const QString row = table.section(QStringLiteral("\r\n"), 1, 1);
        QVERIFY2(row.startsWith(asName + u';'), qPrintable(row));
        const QString answer = QStringLiteral(";\"E1 = 16 В; r01 = 1,4 Ом\";1;\"%1\";").arg(
            kT0.addSecs(60).toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        QVERIFY2(row.contains(answer + asAnswer + u';'), qPrintable(row));
    }
};

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ui::setLanguage(ui::Language::Russian);
    PracticeSessionTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_practice_session.moc"
