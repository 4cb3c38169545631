#pragma once
// The record of a «Проверь себя» session and the file that keeps it between
// runs: every problem a student touched, each check with the answers as
// typed, the verdicts as shown and the keys of the mistakes named, the hints
// taken, when the solution was opened, and the time spent.
//
//   ui::PracticeSession& s = ui::PracticeSession::of("ohmlab");
//   s.record().problems.push_back(problem);
//   QString why;
//   if (!s.save(&why)) …   // why: "на диске не хватает места"
//
// The file is <data folder>/<program>/practice-session.json (on Linux
// ~/.local/share/ohmlab/, QStandardPaths::GenericDataLocation), written
// whole through ui::saveFile after every change, so a kill or a power cut
// leaves the last whole record. It is JSON holding strings and numbers only:
// nothing in it is a path, a command or code, and the program never takes a
// file name from it. "format" names the program, "version" the layout
// (kVersion); a later version reads this one's files, and this one refuses a
// newer one's rather than guess.
//
// One program running twice: the first holds a lock on the file (a lock
// left by a killed program is taken over); the second keeps its record in a
// file of its own beside it, named with the time.

#include <QDateTime>
#include <QList>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

namespace ui {

// One press of «Проверить».
struct PracticeTry {
    QDateTime at;
    QStringList typed;           // the boxes' texts, in the order of the window's answers
    std::optional<bool> choice;  // the yes-or-no answer, where one is asked
    QStringList correct;         // the answers judged right, by key ("phi", "direction")
    QStringList mistakes;        // by answer: the named mistake's key, or ""
    bool allRight = false;
    QString feedback;  // as the window showed it
};

struct PracticeSolution {
    QDateTime at;
    int afterTries = 0;  // the tries made before it was first opened
};

struct PracticeProblem {
    QString code;      // "17-3"
    int circuit = 0;   // its circuit's number; 0 where the program has none
    int variant = 0;
    QStringList givens;  // one a line, as shown
    QDateTime started;
    qint64 seconds = 0;  // on the screen with it
    int hints = 0;
    std::optional<PracticeSolution> solution;
    std::vector<PracticeTry> tries;
};

// Where a problem stands, for the tally:
//   FirstTry       the first try right, before any solution
//   AfterTries     right at try `tries` (2 or more), before any solution
//   AfterSolution  the solution opened before any right try
//   NotSolved      checked, never right, no solution
enum class PracticeOutcome { FirstTry, AfterTries, AfterSolution, NotSolved };
struct PracticeResult {
    PracticeOutcome outcome;
    int tries = 0;  // until right; otherwise all made
};
PracticeResult resultOf(const PracticeProblem& problem);
// It counts in the tally once it was checked or its solution opened.
inline bool counts(const PracticeProblem& p) { return !p.tries.empty() || p.solution; }

struct PracticeRecord {
    QString program, version;  // of the program that wrote it last
    QString name;              // the student's, as typed
    QDateTime started;
    std::vector<PracticeProblem> problems;
};

// What the copy and the table call the window's answers.
struct ReportAnswer {
    QString key, name, unit;  // "phi", "φ1 − φ2", "В"
};
struct ReportChoice {
    QString key, name, yes, no;  // "direction", "направление совпадает", "да", "нет"
};
struct ReportLayout {
    QList<ReportAnswer> answers;
    std::optional<ReportChoice> choice;
    bool circuits = false;  // problems have circuits (a column of their own)
};

// The window's summary: «Верно: 4 из 5 (с первой попытки: 3), подсказок: 2, решений: 1».
QString practiceSummary(const PracticeRecord& record);
// «верно с первой попытки», «верно после 3 попыток», «после решения», «не решена».
QString outcomeText(const PracticeResult& result);
// What «Копировать итоги» copies: the name, the program and version, the
// dates, every problem with each try's answers, the verdict as shown and the
// keys of the mistakes named, the hints, when the solution was shown, the
// outcome and the time; then the tally by outcome and the summary.
QString practiceReport(const PracticeRecord& record, const ReportLayout& layout, const QDateTime& now);
// The same as a table (CSV), one row per try, for a spreadsheet: UTF-8 with
// a byte-order mark, CRLF, the list separator a spreadsheet expects beside
// `decimalPoint` (";" beside a comma, as Excel in a Russian locale, "," beside
// a point), every text quoted. An answer typed as a plain number in that
// notation stays a number; any other text that a spreadsheet would take for
// a formula (starting with = + - @, a tab or a carriage return) gets a "'"
// before it, so a typed name or answer never runs.
QByteArray practiceTable(const PracticeRecord& record, const ReportLayout& layout, const QString& decimalPoint);

// The file's text, and back: a record of `program`, or why not
// (PracticeSession::Refusal). A later field this version does not know is
// left out; a missing or mistyped one, a text or list beyond all reason
// (a problem's givens of a megabyte), a count below zero: damaged.
inline constexpr int kPracticeVersion = 1;
QByteArray toJson(const PracticeRecord& record);
enum class PracticeRefusal { Damaged, Newer, OtherProgram };
std::optional<PracticeRecord> fromJson(const QByteArray& json, const QString& program,
                                       PracticeRefusal* why = nullptr);

// The record of one program's session, kept in its file.
class PracticeSession : public QObject {
    Q_OBJECT
public:
    // The program's one session in this process, written by this version.
    static PracticeSession& of(const QString& program);
    static QString programVersion();  // "1.0"

    PracticeSession(QString program, QString version, QString folder);
    ~PracticeSession() override;

    QString file() const { return file_; }  // where it is written
    bool apart() const { return apart_; }   // in a file of its own: the program runs twice
    PracticeRecord& record() { return record_; }
    const PracticeRecord& record() const { return record_; }

    // What the file kept from an earlier run holds; read once, by the first
    // practice window that opens (opened() is then true).
    enum class Kept { Nothing, Session, Refused, Unreadable, InUse };
    struct Found {
        Kept kept = Kept::Nothing;
        PracticeRecord record;  // Session
        PracticeRefusal refusal = PracticeRefusal::Damaged;  // Refused
        QString why;  // Unreadable: the system's reason
    };
    Found open();
    bool opened() const { return opened_; }

    // Continues the session found.
    void resume(PracticeRecord record);
    // Empties the record: a new session from here on (the windows let go of
    // their problems; the file is written at the next change).
    void startNew();
    // Moves the kept file aside under a name beside it that is not taken
    // ("practice-session-2025-03-14-102200.json", with "-damaged" before the
    // time for a file refused), so that this session may be written; false
    // (and why) when it cannot be moved: then nothing is written over it.
    bool setAside(bool damaged, QString* keptAs, QString* why);
    // Nothing is written this run (a kept file that could not be read or moved).
    void keepNothing(const QString& why) { notKept_ = why; }
    QString notKept() const { return notKept_; }

    // Writes the record whole; false and why where it could not be.
    bool save(QString* why);

signals:
    void changed();    // the record changed (another window of the program may show it)
    void restarted();  // startNew(): no problem of the record is there any more

private:
    QString keptAsName(bool damaged) const;

    QString program_, version_, folder_, file_;
    std::unique_ptr<QLockFile> lock_;
    PracticeRecord record_;
    bool opened_ = false, apart_ = false;
    QString notKept_;
};

}  // namespace ui
