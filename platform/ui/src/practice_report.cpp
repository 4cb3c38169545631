// The record of a practice session for a teacher: the copy's text and the table.
#include <QLocale>
#include <QRegularExpression>
#include <map>

#include "ui/phrases.h"
#include "ui/practice_session.h"

namespace ui {

namespace {

QString words(const char* source) { return phrase(phrases::kContext, source); }

QString shortTime(const QDateTime& t) { return QLocale().toString(t.toLocalTime(), QLocale::ShortFormat); }
QString clock(const QDateTime& t) { return t.toLocalTime().toString(QStringLiteral("HH:mm:ss")); }
// As a spreadsheet reads a date and time in any locale.
QString tableTime(const QDateTime& t) { return t.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

// Whole minutes and the rest: 59 gives the seconds phrase with 59, 60 gives 1 and 0, 125 gives 2
// and 5.
QString duration(qint64 seconds) {
    if (seconds < 60) return words(phrases::kPracticeSeconds).arg(seconds);
    return words(phrases::kPracticeMinutes).arg(seconds / 60).arg(seconds % 60);
}

struct Tally {
    int problems = 0, right = 0, firstTry = 0, hints = 0, solutions = 0;
};

// Adds up what practiceSummary prints. Problems that counts() turns down add to no figure but the
// hints; the outcome comes from resultOf, so the summary agrees with the table and the report's
// outcome lines.
Tally tallyOf(const PracticeRecord& record) {
    Tally t;
    for (const PracticeProblem& p : record.problems) {
        // Taken before the counts() test on purpose of order: hints used on a problem that is not
        // counted still show in the total.
        t.hints += p.hints;
        if (!counts(p)) continue;
        ++t.problems;
        // The optional's has_value() adds 0 or 1. A problem solved before its solution was opened
        // adds both here and to the right ones, so the two figures can overlap.
        t.solutions += p.solution.has_value();
        const PracticeResult r = resultOf(p);
        t.firstTry += r.outcome == PracticeOutcome::FirstTry;
        t.right += r.outcome == PracticeOutcome::FirstTry || r.outcome == PracticeOutcome::AfterTries;
    }
    return t;
}

// One try's answers on one line, such as "R = 5 Ohm; I = 2 A". The layout drives the loop, not the
// try: value(i) gives an empty string past the end of a shorter list, which then reads as "no
// answer".
QString answersOf(const PracticeTry& t, const ReportLayout& layout) {
    QStringList answers;
    for (qsizetype i = 0; i < layout.answers.size(); ++i) {
        const ReportAnswer& a = layout.answers[i];
        const QString typed = t.typed.value(i).trimmed();
        answers << a.name + QStringLiteral(" = ") +
                       (typed.isEmpty() ? words(phrases::kPracticeReportNoAnswer) : typed + u' ' + a.unit);
    }
    // The choice has three states: not made, yes and no. The optional must be tested before it is
    // dereferenced.
    if (layout.choice)
        answers << layout.choice->name + QStringLiteral(": ") +
                       (!t.choice   ? words(phrases::kPracticeReportNoAnswer)
                        : *t.choice ? layout.choice->yes
                                    : layout.choice->no);
    return answers.join(QStringLiteral("; "));
}

QStringList namedMistakes(const PracticeTry& t) {
    QStringList named;
    for (const QString& m : t.mistakes)
        if (!m.isEmpty()) named << m;
    return named;
}

// A cell of the table. A spreadsheet runs a cell that starts with one of
// these as a formula, quoted or not.
QString textCell(QString text) {
    static const QString formula = QStringLiteral("=+-@\t\r");
    // Tested on the bare text, before the quotes go round it: =1+2 becomes "'=1+2", and the
    // apostrophe makes the spreadsheet take it as text.
    if (!text.isEmpty() && formula.contains(text.front())) text.prepend(u'\'');
    // A quote inside a quoted cell is written twice, so a"b becomes "a""b"; a single one would end
    // the cell early.
    return u'"' + text.replace(u'"', QStringLiteral("\"\"")) + u'"';
}

QString numberCell(qint64 n) { return QString::number(n); }

// An answer as typed: a plain number in the table's notation stays one.
QString answerCell(const QString& typed, const QString& decimalPoint) {
    const QString t = typed.trimmed();
    static const QRegularExpression plain(QStringLiteral("^[-+]?[0-9]+(?:%1[0-9]+)?$"));
    // The decimal point is escaped because a bare "." would match any character. With "," as the
    // point, "-1,5" is a number and goes out unquoted, while "1.5" or "2," falls through to
    // textCell.
    const QRegularExpression number(plain.pattern().arg(QRegularExpression::escape(decimalPoint)));
    if (number.match(t).hasMatch()) return t;
    return textCell(typed);
}

// A blank answer is "none" whatever the try's list of correct keys says; otherwise the answer is
// right exactly when its key is in that list.
QString verdictOf(const QString& typed, const QString& key, const PracticeTry& t) {
    if (typed.trimmed().isEmpty()) return words(phrases::kPracticeNone);
    return words(t.correct.contains(key) ? phrases::kPracticeMarkRight : phrases::kPracticeMarkWrong);
}

}  // namespace

QString practiceSummary(const PracticeRecord& record) {
    const Tally t = tallyOf(record);
    QString s = words(phrases::kPracticeSummary).arg(t.right).arg(t.problems).arg(t.firstTry).arg(t.hints);
    // The part about solutions is left out when none was opened, so a zero is never printed for
    // it.
    if (t.solutions) s += words(phrases::kPracticeSummarySolutions).arg(t.solutions);
    return s;
}

// Only AfterTries uses result.tries; for the other outcomes the number is ignored, which lets
// practiceReport pass 0 for them.
QString outcomeText(const PracticeResult& result) {
    switch (result.outcome) {
        case PracticeOutcome::FirstTry:
            return words(phrases::kPracticeFirstTry);
        case PracticeOutcome::AfterTries: {
            // Russian: «после 21 попытки», «после 2 попыток», «после 11 попыток».
            const bool one = result.tries % 10 == 1 && result.tries % 100 != 11;
            // The last two digits decide along with the last one: 101 takes the singular form, 111
            // the plural, since 111 % 100 is 11.
            return words(one ? phrases::kPracticeAfterTry : phrases::kPracticeAfterTries).arg(result.tries);
        }
        case PracticeOutcome::AfterSolution:
            return words(phrases::kPracticeAfterSolution);
        // Leaves the switch for the return below it, so every path gives a text.
        case PracticeOutcome::NotSolved:
            break;
    }
    return words(phrases::kPracticeNotSolved);
}

// The report as plain text: a heading, a block for each problem with its tries in order, the tally
// by outcome and the summary line. Problems that counts() turns down are still described, but get
// no outcome and stay out of the tally.
QString practiceReport(const PracticeRecord& record, const ReportLayout& layout, const QDateTime& now) {
    QStringList lines{words(phrases::kPracticeReportTitle),
                      words(phrases::kPracticeReportProgram).arg(record.program, record.version),
                      words(phrases::kPracticeReportName)
                          .arg(record.name.trimmed().isEmpty() ? words(phrases::kPracticeReportNoName)
                                                               : record.name.trimmed()),
                      words(phrases::kPracticeReportDates).arg(shortTime(record.started), shortTime(now)),
                      QString()};
    // The outcomes in the order of the tally, with how many problems have each.
    std::map<std::pair<int, int>, int> tally;
    int counted = 0;
    for (const PracticeProblem& p : record.problems) {
        lines << words(phrases::kVariant).arg(p.code);
        lines << words(phrases::kPracticeGiven) + u' ' + p.givens.join(QStringLiteral("; "));
        // Goes one step past the last try so that the solution's line can stand in its place: with
        // afterTries 2 of 3 tries it comes between the second and the third, with 3 it comes after
        // them all.
        for (size_t i = 0; i <= p.tries.size(); ++i) {
            if (p.solution && p.solution->afterTries == int(i))
                lines << words(phrases::kPracticeReportSolution).arg(clock(p.solution->at));
            // Must stay between the solution's line and the access to p.tries[i], which would be
            // out of range in the extra step.
            if (i == p.tries.size()) break;
            const PracticeTry& t = p.tries[i];
            // The typed answers go in with the last arg() call, together with the time. That call
            // fills its places in one pass, so a "%1" typed by a student is left as it is.
            lines << words(phrases::kPracticeReportTry).arg(i + 1).arg(clock(t.at), answersOf(t, layout));
            lines << t.feedback;
            if (const QStringList named = namedMistakes(t); !named.isEmpty())
                lines << words(phrases::kPracticeReportMistakes).arg(named.join(QStringLiteral(", ")));
        }
        if (p.tries.empty()) lines << words(phrases::kPracticeReportNotChecked);
        if (p.hints) lines << words(phrases::kPracticeReportHints).arg(p.hints);
        if (counts(p)) {
            const PracticeResult r = resultOf(p);
            lines << words(phrases::kPracticeReportOutcome).arg(outcomeText(r), duration(p.seconds));
            ++counted;
            // The number of tries is part of the key only for AfterTries; otherwise problems
            // unsolved after 3 and after 5 tries would get two lines with the same text. The map's
            // order puts "after 2" before "after 3".
            ++tally[{int(r.outcome), r.outcome == PracticeOutcome::AfterTries ? r.tries : 0}];
        }
        lines << QString();
    }
    lines << words(phrases::kPracticeReportTally).arg(counted);
    // The list here sets the order of the lines, whatever values the enum has. Each pass picks its
    // own keys out of the whole tally.
    for (const PracticeOutcome o : {PracticeOutcome::FirstTry, PracticeOutcome::AfterTries,
                                    PracticeOutcome::AfterSolution, PracticeOutcome::NotSolved}) {
        bool any = false;
        for (const auto& [key, n] : tally) {
            if (key.first != int(o)) continue;
            any = true;
            lines << words(phrases::kPracticeReportTallyLine).arg(outcomeText({o, key.second})).arg(n);
        }
        // Every outcome but "after N tries" is listed, also when none has it.
        if (!any && o != PracticeOutcome::AfterTries)
            lines << words(phrases::kPracticeReportTallyLine).arg(outcomeText({o, 0})).arg(0);
    }
    lines << practiceSummary(record);
    return lines.join(u'\n') + u'\n';
}

// One row per try, with the problem's own columns repeated in each. Header and rows are built
// separately: an added or moved column has to change in both, under the same layout condition, or
// the cells slip under the wrong headings.
QByteArray practiceTable(const PracticeRecord& record, const ReportLayout& layout, const QString& decimalPoint) {
    // Numbers go out unquoted, so with a decimal comma the cells are parted by semicolons;
    // otherwise 1,5 would be read as two cells.
    const QChar separator = decimalPoint == u"," ? u';' : u',';
    QStringList header{words(phrases::kPracticeColumnName), words(phrases::kPracticeColumnProgram),
                       words(phrases::kPracticeColumnProblem)};
    if (layout.circuits) header << words(phrases::kPracticeColumnCircuit);
    header << words(phrases::kPracticeColumnVariant) << words(phrases::kPracticeColumnGivens)
           << words(phrases::kPracticeColumnTry) << words(phrases::kPracticeColumnTime);
    // Three columns for each answer: the value, its verdict and its mistake. The rows below fill
    // them in this order.
    for (const ReportAnswer& a : layout.answers) {
        const QString name = a.name + QStringLiteral(", ") + a.unit;
        header << name << words(phrases::kPracticeColumnVerdict).arg(name)
               << words(phrases::kPracticeColumnMistake).arg(name);
    }
    if (layout.choice)
        header << layout.choice->name << words(phrases::kPracticeColumnVerdict).arg(layout.choice->name);
    header << words(phrases::kPracticeColumnOutcome) << words(phrases::kPracticeColumnTries)
           << words(phrases::kPracticeColumnHints) << words(phrases::kPracticeColumnSolution)
           << words(phrases::kPracticeColumnSeconds);

    QStringList rows;
    QStringList cells;
    for (const QString& h : header) cells << textCell(h);
    rows << cells.join(separator);
    const QString program = record.program + u' ' + record.version;
    for (size_t n = 0; n < record.problems.size(); ++n) {
        const PracticeProblem& p = record.problems[n];
        const PracticeResult r = resultOf(p);
        // A problem never checked has one row, with no try in it.
        for (size_t i = 0; i < std::max<size_t>(p.tries.size(), 1); ++i) {
            // Null marks the single row of a problem without tries; every cell that depends on a
            // try tests it.
            const PracticeTry* t = i < p.tries.size() ? &p.tries[i] : nullptr;
            cells = {textCell(record.name.trimmed()), textCell(program), numberCell(qint64(n) + 1)};
            // A circuit number of 0 leaves the cell empty.
            if (layout.circuits) cells << (p.circuit ? numberCell(p.circuit) : QString());
            // Without a try the time is that of the solution, or of the problem's start when no
            // solution was opened either.
            cells << numberCell(p.variant) << textCell(p.givens.join(QStringLiteral("; ")))
                  << (t ? numberCell(qint64(i) + 1) : QString())
                  << textCell(tableTime(t ? t->at : p.solution ? p.solution->at : p.started));
            for (qsizetype a = 0; a < layout.answers.size(); ++a) {
                if (!t) {
                    // As many empty cells as the answer has columns, which keeps the later ones in
                    // place.
                    cells << QString() << QString() << QString();
                    continue;
                }
                const QString typed = t->typed.value(a);
                cells << answerCell(typed, decimalPoint) << textCell(verdictOf(typed, layout.answers[a].key, *t))
                      << textCell(t->mistakes.value(a));
            }
            if (layout.choice) {
                // A choice not made gives an empty cell and the verdict "none", even if its key
                // were among the correct ones.
                if (t)
                    cells << textCell(!t->choice   ? QString()
                                      : *t->choice ? layout.choice->yes
                                                   : layout.choice->no)
                          << textCell(!t->choice ? words(phrases::kPracticeNone)
                                      : t->correct.contains(layout.choice->key)
                                          ? words(phrases::kPracticeMarkRight)
                                          : words(phrases::kPracticeMarkWrong));
                else
                    cells << QString() << QString();
            }
            // The number of tries is filled in only for a solved problem, where it is the number
            // of the right try: 1 for FirstTry. For the others the cell stays empty.
            const bool right = r.outcome == PracticeOutcome::FirstTry || r.outcome == PracticeOutcome::AfterTries;
            cells << textCell(counts(p) ? outcomeText(r) : QString()) << (right ? numberCell(r.tries) : QString())
                  << numberCell(p.hints) << (p.solution ? textCell(tableTime(p.solution->at)) : QString())
                  << numberCell(p.seconds);
            rows << cells.join(separator);
        }
    }
    // The leading bytes are the UTF-8 byte order mark, by which spreadsheets tell the encoding;
    // without it Cyrillic text may come out garbled. Rows end in CR LF, the last one too.
    return QByteArrayLiteral("\xEF\xBB\xBF") + rows.join(QStringLiteral("\r\n")).toUtf8() + "\r\n";
}

}  // namespace ui
