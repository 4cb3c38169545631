/*
 * Turns the argument list into one Options value: a mode with its settings, or an ending with a
 * status and text. readOptions() registers the options by group, picks the group from the raw
 * arguments, parses, and then lets readWorksheet() or readMoodle() fill the sheet command. Both
 * start with readPlan(), and all three report by returning a sentence, an empty one meaning
 * success. Values are read only after a successful parse, and the first fault found ends the work.
 */
#include "Options.h"

#include "Phrases.h"
#include "solve/Circuits.h"
#include "ui/command_line.h"
#include "ui/phrases.h"

namespace ohm::app {

namespace {

// The modes' groups of options (ui::CommandLine::kPractice is 1).
constexpr int kWorksheet = 2, kMoodle = 3;

QString words(const char* phrase) { return ui::phrase(phrases::kContext, phrase); }

// The menus' families of forms as the circuit table has them: "3–6", "8–15", "17–20".
QStringList familyRanges() {
    QStringList out;
    // The order 0, 1, 2 is kept in the help and in the bad-form sentence, and readOptions()
    // indexes exactly these three entries.
    for (int externals = 0; externals <= 2; ++externals) out << QString::fromStdString(familyRange(externals));
    return out;
}

// "17" or "Form17", a solver form's number; 0 for anything else.
int solverForm(QString s) {
    if (s.startsWith(QLatin1String("Form"))) s.remove(0, 4);
    // The bounds only limit the number; the circuit table decides. "Form17" becomes "17" and is
    // found, while 7 is within the bounds but has no circuit and gives 0.
    const std::optional<int> n = ui::wholeNumber(s, 1, 99);
    if (n)
        for (const Problem& p : problems())
            if (p.form == *n) return *n;
    return 0;
}

// Which problems, for a worksheet and for Moodle alike.
void addPlanOptions(ui::CommandLine& line, int group) {
    // Called once per group, so the same four names are registered for worksheets and for Moodle,
    // and `group` keeps them apart.
    line.addValue(QStringLiteral("forms"), words(phrases::kValueList), words(phrases::kHelpForms), group);
    line.addValue(QStringLiteral("problems"), QStringLiteral("N"), words(phrases::kHelpProblems), group);
    line.addValue(QStringLiteral("variants"), QStringLiteral("N"), words(phrases::kHelpVariants), group);
    line.addValue(QStringLiteral("first"), QStringLiteral("N"), words(phrases::kHelpFirst), group);
}

// The plan's options; the sentence of what is wrong, if anything.
QString readPlan(const ui::CommandLine& line, worksheet::Plan& plan) {
    using namespace worksheet;
    // A bare word has no meaning in these modes and is reported like an unknown option. The local
    // `words` hides the function of that name, hence the qualified call.
    if (const QStringList words = line.positional(); !words.isEmpty())
        return ohm::app::words(phrases::kSheetUnknownOption).arg(ui::CommandLine::shown(words.first()));
    // Writes `out` only when the option is given and within range, so otherwise the plan keeps the
    // value it had.
    const auto number = [&](const char* name, int least, int largest, int& out) -> QString {
        const QString option = QStringLiteral("--") + QLatin1String(name);
        if (!line.isSet(QLatin1String(name))) return {};
        const QString given = line.value(QLatin1String(name));
        const std::optional<int> n = ui::wholeNumber(given, least, largest);
        if (!n) return ohm::app::words(phrases::kSheetOutOfRange).arg(option, ui::CommandLine::shown(given)).arg(least).arg(largest);
        out = *n;
        return {};
    };
    if (line.isSet(QStringLiteral("forms"))) {
        const QString list = line.value(QStringLiteral("forms"));
        std::string error;
        // An empty list of forms is the sign of failure; `error` then supplies the text to quote.
        plan.forms = parseForms(list.toStdString(), &error);
        if (plan.forms.empty())
            return QStringLiteral("--forms %1: ").arg(ui::CommandLine::shown(list)) +
                   QString::fromStdString(notAForm(ui::CommandLine::shown(QString::fromStdString(error)).toStdString()));
    }
    // All three calls run, in this order, before the loop looks at a result. With both --problems
    // and --first wrong, the sentence about --problems is returned.
    for (const QString& bad :
         {number("problems", 1, kMaxProblems, plan.problems),
          number("variants", 1, kMaxVariants, plan.variants), number("first", 1, kMaxFirst, plan.first)})
        if (!bad.isEmpty()) return bad;
    return {};
}

// A worksheet's options; the sentence of what is wrong, if anything.
QString readWorksheet(const ui::CommandLine& line, worksheet::Command& c) {
    using namespace worksheet;
    if (const QString bad = readPlan(line, c.plan); !bad.isEmpty()) return bad;
    if (line.isSet(QStringLiteral("paper"))) {
        const QString paper = line.value(QStringLiteral("paper"));
        if (paper.compare(QLatin1String("printer"), Qt::CaseInsensitive) == 0)
            c.paper = Paper::Printer;
        else if (paper.compare(QLatin1String("A4"), Qt::CaseInsensitive) == 0)
            c.paper = Paper::A4;
        else if (paper.compare(QLatin1String("Letter"), Qt::CaseInsensitive) == 0)
            c.paper = Paper::Letter;
        else
            return ohm::app::words(phrases::kSheetBadPaper).arg(ui::CommandLine::shown(paper));
    }
    if (line.isSet(QStringLiteral("output"))) {
        c.output = line.value(QStringLiteral("output"));
        // An empty name is refused here because the paper check below takes an empty output to
        // mean that no file was asked for.
        if (c.output.isEmpty()) return ohm::app::words(phrases::kSheetNoValue).arg(QStringLiteral("--output"));
    }
    const bool key = line.isSet(QStringLiteral("key")), separate = line.isSet(QStringLiteral("separate-key"));
    if (key && separate) return ohm::app::words(phrases::kSheetBothKeys);
    c.key = separate ? Key::Separate : key ? Key::After : Key::None;
    // Needs both paper and output, so it comes after they are read: "--paper printer --output
    // a.pdf" is refused, since a file needs a definite paper size.
    if (!c.output.isEmpty() && c.paper == Paper::Printer) return ohm::app::words(phrases::kSheetFilePaper);
    return {};
}

// The Moodle file's: the plan, and the file, which it needs.
QString readMoodle(const ui::CommandLine& line, worksheet::Command& c) {
    if (const QString bad = readPlan(line, c.plan); !bad.isEmpty()) return bad;
    if (!line.isSet(QStringLiteral("output"))) return words(phrases::kMoodleNoOutput);
    c.output = line.value(QStringLiteral("output"));
    if (c.output.isEmpty()) return words(phrases::kSheetNoValue).arg(QStringLiteral("--output"));
    // The ending is compared without regard to case, so "TEST.XML" passes.
    if (!c.output.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive))
        return words(phrases::kMoodleNotXml).arg(ui::CommandLine::shown(c.output));
    return {};
}

}  // namespace

Options readOptions(const QStringList& arguments) {
    Options o;
    ui::CommandLine line(arguments);
    // The condition asks whether `ends` holds a value, not whether it is nonzero, so status 0 also
    // returns here.
    if ((o.ends = line.ended())) return o;
    const char* const context = phrases::kContext;
    const QStringList families{familyRanges()};
    line.addPractice(words(phrases::kHelpPractice).arg(families[0], families[1], families[2]));
    line.addSwitch(QStringLiteral("worksheet"), words(phrases::kHelpWorksheet), kWorksheet);
    addPlanOptions(line, kWorksheet);
    line.addSwitch(QStringLiteral("key"), words(phrases::kHelpKey), kWorksheet);
    line.addSwitch(QStringLiteral("separate-key"), words(phrases::kHelpSeparateKey), kWorksheet);
    line.addValue(QStringLiteral("paper"), QStringLiteral("printer|A4|Letter"), words(phrases::kHelpPaper), kWorksheet);
    line.addValue(QStringLiteral("output"), words(phrases::kValueFile), words(phrases::kHelpOutput), kWorksheet);
    line.addSwitch(QStringLiteral("moodle"), words(phrases::kHelpMoodle), kMoodle);
    addPlanOptions(line, kMoodle);
    line.addValue(QStringLiteral("output"), words(phrases::kValueXml), words(phrases::kHelpMoodleOutput), kMoodle);

    // A worksheet and the Moodle file say what is wrong in their own
    // sentences, after the program's name.
    const int group = arguments.contains(QStringLiteral("--worksheet")) ? kWorksheet
                      : arguments.contains(QStringLiteral("--moodle"))  ? kMoodle
                                                                        : ui::CommandLine::kPractice;
    // The group was taken from the raw arguments because even a parse fault must be told in the
    // right mode's words. With both switches given, --worksheet wins.
    const bool sheet = group != ui::CommandLine::kPractice;
    // Said even when the rest is wrong, for what the program was asked.
    if (group == kWorksheet)
        o.mode = Mode::Worksheet;
    else if (group == kMoodle)
        o.mode = Mode::Moodle;
    else if (arguments.contains(QStringLiteral("--practice")))
        o.mode = Mode::Practice;
    // Built after all options are registered and before parsing, since both a fault and --help
    // show it.
    const QString usage = group == kWorksheet ? line.helpText(words(phrases::kSheetUsage), kWorksheet)
                          : group == kMoodle  ? line.helpText(words(phrases::kMoodleUsage), kMoodle)
                                              : line.helpText(line.say(context, phrases::kUsage), group);
    // Fills the shared `o` and returns a copy, so the mode set above survives a fault.
    const auto fail = [&](const QString& error) {
        o.ends = 2;
        o.error = error;
        o.text = usage;
        return o;
    };
    const auto sheetFault = [&](const QString& sentence) { return fail(line.program() + QStringLiteral(": ") + sentence); };
    if (const auto fault = line.parse()) {
        const bool noValue = fault->kind == ui::CommandLine::Fault::NoValue;
        if (sheet)
            return sheetFault(words(noValue ? phrases::kSheetNoValue : phrases::kSheetUnknownOption).arg(ui::CommandLine::shown(fault->argument)));
        return fail(line.sentenceOf(*fault));
    }
    // Comes after the parse but before values are checked: "--worksheet --problems 0 --help"
    // prints the help with status 0. Help wins over version.
    if (line.help() || line.version()) {
        o.ends = 0;
        o.text = line.help() ? usage : line.versionLine(OHM_VERSION);
        return o;
    }

    if (sheet) {
        // An option known to the parser may belong to another group, as --paper does with
        // --moodle; it is refused before any value is read.
        if (const auto stray = line.strayOption(group))
            return sheetFault(words(phrases::kSheetUnknownOption).arg(ui::CommandLine::shown(*stray)));
        const QString bad = group == kWorksheet ? readWorksheet(line, o.sheet) : readMoodle(line, o.sheet);
        if (!bad.isEmpty()) return sheetFault(bad);
        return o;
    }
    ui::CommandLine::Practice practice;
    if (const QString bad = line.readPractice(practice, true); !bad.isEmpty()) return fail(bad);
    if (const auto stray = line.strayOption(ui::CommandLine::kPractice))
        return fail(line.sentenceOf({ui::CommandLine::Fault::Unknown, *stray}));
    if (practice.asked) {
        o.variant = practice.variant;
        // An empty item leaves form at 0, a random circuit. A given item must yield a nonzero
        // form: "Form17" stores 17, while "7" fails with the item and the three ranges in the
        // sentence.
        if (!practice.item.isEmpty() && !(o.form = solverForm(practice.item)))
            return fail(line.say(context, phrases::kBadForm, QStringList{practice.item} + families));
    }
    return o;
}

}  // namespace ohm::app
