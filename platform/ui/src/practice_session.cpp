/*
 * Keeps a practice record in memory and as a JSON file in the user's data folder, and works out
 * how each problem ended. toJson and fromJson turn the record into text and back, the latter
 * through Reader, whose single flag gathers all faults. PracticeSession::open() takes the lock and
 * reports what it found without adopting it: the caller then goes on with resume(), startNew() or
 * setAside(). open() has to come before save(), because it may switch file_ to another name when a
 * second copy of the program runs.
 */
#include "ui/practice_session.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <map>

#include "ui/save_file.h"

namespace ui {

namespace {

// Written into each file and compared on reading: with another text here, files already saved
// would be refused as damaged.
const QString kFormat = QStringLiteral("practice session");
const QString kFileName = QStringLiteral("practice-session");

// Far beyond any real session (a problem's feedback is some 500
// characters), so that a file grown wild is refused, not read into memory.
constexpr qint64 kMaxFileBytes = 64 << 20;
// The limit for one string, in UTF-16 units; kMaxList is the limit for the entries of one array.
constexpr qsizetype kMaxText = 20000;
constexpr qsizetype kMaxList = 10000;
// Below the largest 32-bit int (2147483647), so the int(count(...)) casts in Reader cannot
// overflow.
constexpr qint64 kMaxCount = 1000000000;

// UTC with milliseconds. Reader::time parses the same format, so the two must change together.
QString timeText(const QDateTime& t) { return t.toUTC().toString(Qt::ISODateWithMs); }

QJsonArray texts(const QStringList& list) { return QJsonArray::fromStringList(list); }

// Null for a choice not made, which keeps it apart from "no"; tryOf accepts these three values and
// nothing else.
QJsonValue choiceValue(const std::optional<bool>& choice) {
    if (!choice) return QJsonValue::Null;
    return *choice ? QStringLiteral("yes") : QStringLiteral("no");
}

QJsonObject tryObject(const PracticeTry& t) {
    return {{"at", timeText(t.at)},         {"typed", texts(t.typed)},       {"choice", choiceValue(t.choice)},
            {"correct", texts(t.correct)}, {"mistakes", texts(t.mistakes)}, {"allRight", t.allRight},
            {"feedback", t.feedback}};
}

// The keys are those problemOf reads. A problem without a solution still gets the key, with null,
// since the reader refuses a missing one.
QJsonObject problemObject(const PracticeProblem& p) {
    QJsonArray tries;
    for (const PracticeTry& t : p.tries) tries.append(tryObject(t));
    QJsonValue solution = QJsonValue::Null;
    if (p.solution) solution = QJsonObject{{"at", timeText(p.solution->at)}, {"afterTries", p.solution->afterTries}};
    return {{"code", p.code},       {"circuit", p.circuit},       {"variant", p.variant},
            {"givens", texts(p.givens)}, {"started", timeText(p.started)}, {"seconds", p.seconds},
            {"hints", p.hints},     {"solution", solution},       {"tries", tries}};
}

// Reads what toJson() writes, every field checked; the first fault makes
// the whole record damaged.
class Reader {
public:
    // Goes from true to false and never back. The methods return an empty or zero value after a
    // fault and reading carries on, so a result means something only if ok still holds at the end.
    bool ok = true;

    QString text(const QJsonObject& o, const char* key) {
        const QJsonValue v = o.value(QLatin1String(key));
        // A missing key gives an undefined value, which is not a string, and so counts as a fault
        // too.
        if (!v.isString() || v.toString().size() > kMaxText) return fail(), QString();
        return v.toString();
    }
    qint64 count(const QJsonObject& o, const char* key) {
        const QJsonValue v = o.value(QLatin1String(key));
        const double d = v.toDouble(-1);
        // The range is tested before the cast, as casting a double like 1e300 to qint64 is
        // undefined. The last test refuses fractions: 2.5 becomes 2, which differs.
        if (!v.isDouble() || d < 0 || d > kMaxCount || d != double(qint64(d))) return fail(), 0;
        return qint64(d);
    }
    QDateTime time(const QJsonObject& o, const char* key) {
        // A fault in text() gives an empty string, which is no valid time, so both kinds of fault
        // end in the same flag.
        const QDateTime t = QDateTime::fromString(text(o, key), Qt::ISODateWithMs);
        if (!t.isValid()) fail();
        return t;
    }
    bool flag(const QJsonObject& o, const char* key) {
        const QJsonValue v = o.value(QLatin1String(key));
        if (!v.isBool()) fail();
        return v.toBool();
    }
    QJsonArray list(const QJsonObject& o, const char* key) {
        const QJsonValue v = o.value(QLatin1String(key));
        if (!v.isArray() || v.toArray().size() > kMaxList) return fail(), QJsonArray();
        return v.toArray();
    }
    QStringList texts(const QJsonObject& o, const char* key) {
        QStringList out;
        for (const QJsonValue& v : list(o, key)) {
            if (!v.isString() || v.toString().size() > kMaxText) return fail(), QStringList();
            out << v.toString();
        }
        return out;
    }
    // Takes the value itself rather than a key, so that it serves array entries as well as the
    // solution.
    QJsonObject object(const QJsonValue& v) {
        if (!v.isObject()) fail();
        return v.toObject();
    }

    PracticeTry tryOf(const QJsonObject& o) {
        PracticeTry t;
        t.at = time(o, "at");
        t.typed = texts(o, "typed");
        const QJsonValue choice = o.value(QLatin1String("choice"));
        // A missing key is undefined, not null, so it fails here like any other text or type.
        if (choice.isString() && (choice.toString() == u"yes" || choice.toString() == u"no"))
            t.choice = choice.toString() == u"yes";
        else if (!choice.isNull())
            fail();
        t.correct = texts(o, "correct");
        t.mistakes = texts(o, "mistakes");
        t.allRight = flag(o, "allRight");
        t.feedback = text(o, "feedback");
        return t;
    }

    PracticeProblem problemOf(const QJsonObject& o) {
        PracticeProblem p;
        p.code = text(o, "code");
        p.circuit = int(count(o, "circuit"));
        p.variant = int(count(o, "variant"));
        p.givens = texts(o, "givens");
        p.started = time(o, "started");
        p.seconds = count(o, "seconds");
        p.hints = int(count(o, "hints"));
        const QJsonValue solution = o.value(QLatin1String("solution"));
        if (!solution.isNull()) {
            const QJsonObject s = object(solution);
            p.solution = PracticeSolution{time(s, "at"), int(count(s, "afterTries"))};
        }
        for (const QJsonValue& t : list(o, "tries")) p.tries.push_back(tryOf(object(t)));
        // Equal is allowed: the solution was opened after the last try. With 2 tries an afterTries
        // of 3 is refused, since practiceReport would find no place for its line.
        if (p.solution && p.solution->afterTries > int(p.tries.size())) fail();
        return p;
    }

private:
    void fail() { ok = false; }
};

}  // namespace

// Only tries made before the solution was opened can solve the problem. Wrong then right gives
// AfterTries with 2; with the solution opened after the first of these, the right second try gives
// AfterSolution.
PracticeResult resultOf(const PracticeProblem& p) {
    const int before = p.solution ? p.solution->afterTries : int(p.tries.size());
    // The second bound matters for a record built in memory, where afterTries has not been checked
    // against the list as problemOf does.
    for (int i = 0; i < before && i < int(p.tries.size()); ++i)
        if (p.tries[size_t(i)].allRight)
            return {i == 0 ? PracticeOutcome::FirstTry : PracticeOutcome::AfterTries, i + 1};
    // Here the number is that of all tries, those after the solution included.
    return {p.solution ? PracticeOutcome::AfterSolution : PracticeOutcome::NotSolved, int(p.tries.size())};
}

QByteArray toJson(const PracticeRecord& record) {
    QJsonArray problems;
    for (const PracticeProblem& p : record.problems) problems.append(problemObject(p));
    // "version" is the number of the file's format, "programVersion" that of the program that
    // saved it.
    const QJsonObject top{{"format", kFormat},
                          {"version", kPracticeVersion},
                          {"program", record.program},
                          {"programVersion", record.version},
                          {"name", record.name},
                          {"started", timeText(record.started)},
                          {"problems", problems}};
    return QJsonDocument(top).toJson(QJsonDocument::Indented);
}

// Returns the record whole or not at all; the reason goes to `why`, which may be null. The order
// of the checks decides which reason is given.
std::optional<PracticeRecord> fromJson(const QByteArray& json, const QString& program, PracticeRefusal* why) {
    const auto refuse = [why](PracticeRefusal r) {
        if (why) *why = r;
        return std::nullopt;
    };
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) return refuse(PracticeRefusal::Damaged);
    const QJsonObject top = doc.object();
    Reader read;
    if (read.text(top, "format") != kFormat) return refuse(PracticeRefusal::Damaged);
    const qint64 version = read.count(top, "version");
    if (!read.ok || version < 1) return refuse(PracticeRefusal::Damaged);
    // Judged before the remaining fields are read: a later format may have changed them, and would
    // otherwise be reported as damaged.
    if (version > kPracticeVersion) return refuse(PracticeRefusal::Newer);
    PracticeRecord r;
    r.program = read.text(top, "program");
    // read.ok comes first, so that a missing or malformed name is damage and not another program's
    // file.
    if (read.ok && r.program != program) return refuse(PracticeRefusal::OtherProgram);
    r.version = read.text(top, "programVersion");
    r.name = read.text(top, "name");
    r.started = read.time(top, "started");
    for (const QJsonValue& p : read.list(top, "problems")) r.problems.push_back(read.problemOf(read.object(p)));
    // The one check for all the fields read since the version; without it a record with blanks in
    // place of faulty fields would be returned.
    if (!read.ok) return refuse(PracticeRefusal::Damaged);
    return r;
}

QString PracticeSession::programVersion() { return QStringLiteral(OHM_VERSION); }

// One session per program name for the whole process, made at the first call. The map holds
// pointers, so a returned reference stays good when more sessions are added.
PracticeSession& PracticeSession::of(const QString& program) {
    static std::map<QString, std::unique_ptr<PracticeSession>> sessions;
    auto& s = sessions[program];
    if (!s) {
        const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        s = std::make_unique<PracticeSession>(program, programVersion(), data + u'/' + program);
    }
    return *s;
}

// Touches no file: it only works out the path and starts an empty record, so a session can be made
// before open() is called.
PracticeSession::PracticeSession(QString program, QString version, QString folder)
    : program_(std::move(program)), version_(std::move(version)), folder_(std::move(folder)) {
    file_ = folder_ + u'/' + kFileName + QStringLiteral(".json");
    record_.program = program_;
    record_.version = version_;
    record_.started = QDateTime::currentDateTimeUtc();
}

PracticeSession::~PracticeSession() = default;

// Leaves record_ alone; what was read is handed back in Found for the caller to decide on.
PracticeSession::Found PracticeSession::open() {
    opened_ = true;
    Found found;
    QDir().mkpath(folder_);
    lock_ = std::make_unique<QLockFile>(file_ + QStringLiteral(".lock"));
    // Does not wait for the lock. Only LockFailedError means that someone else holds it; after
    // another error, such as a folder that cannot be written, the usual file is still read.
    if (!lock_->tryLock(0) && lock_->error() == QLockFile::LockFailedError) {
        // The program runs twice: the other keeps the file, this one a file of its own.
        file_ = folder_ + u'/' + keptAsName(false);
        apart_ = true;
        found.kept = Kept::InUse;
        return found;
    }
    QFile f(file_);
    if (!f.exists()) return found;
    if (f.size() > kMaxFileBytes) {
        found.kept = Kept::Refused;
        return found;
    }
    if (!f.open(QIODevice::ReadOnly)) {
        found.kept = Kept::Unreadable;
        found.why = f.errorString();
        return found;
    }
    // The size was tested before opening; the limit here keeps the read bounded if the file has
    // grown since.
    const QByteArray json = f.read(kMaxFileBytes + 1);
    if (const auto r = fromJson(json, program_, &found.refusal)) {
        found.kept = Kept::Session;
        found.record = *r;
    } else {
        found.kept = Kept::Refused;
    }
    return found;
}

// Replaces the record in memory only; the file is written at the next save().
void PracticeSession::resume(PracticeRecord record) {
    record_ = std::move(record);
    emit changed();
}

void PracticeSession::startNew() {
    // The student's name carries over; the problems and the start time do not. The record is
    // replaced before the signals go out, so their receivers see the new one.
    record_ = PracticeRecord{program_, version_, record_.name, QDateTime::currentDateTimeUtc(), {}};
    emit restarted();
    emit changed();
}

// Gives a name without the folder, free at the moment of asking. The stamp is exact to the second,
// so a second file within it gets "-2" before ".json", the next one "-3".
QString PracticeSession::keptAsName(bool damaged) const {
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    const QString base = kFileName + (damaged ? QStringLiteral("-damaged-") : QStringLiteral("-")) + stamp;
    QString name = base + QStringLiteral(".json");
    for (int n = 2; QFileInfo::exists(folder_ + u'/' + name); ++n)
        name = base + QStringLiteral("-%1.json").arg(n);
    return name;
}

// Moves the file away under a free name. file_ keeps its value, so the next save() writes a new
// file at the old place. On failure the file stays and keptAs is left untouched.
bool PracticeSession::setAside(bool damaged, QString* keptAs, QString* why) {
    const QString target = folder_ + u'/' + keptAsName(damaged);
    QFile f(file_);
    // rename() never replaces a file that is there.
    if (!f.rename(target)) {
        if (why) *why = f.errorString();
        return false;
    }
    if (keptAs) *keptAs = target;
    return true;
}

bool PracticeSession::save(QString* why) {
    // While notKept_ holds a reason, nothing is written and that reason is passed on.
    if (!notKept_.isEmpty()) {
        if (why) *why = notKept_;
        emit changed();  // the record changed all the same: the summary follows it
        return false;
    }
    QDir().mkpath(folder_);
    // A resumed record may carry the version that saved it earlier; from here on it bears the
    // running one.
    record_.program = program_;
    record_.version = version_;
    // The result is held back so that changed() is sent whether or not the file could be written.
    const bool saved = saveFile(file_, toJson(record_), why);
    emit changed();
    return saved;
}

}  // namespace ui
