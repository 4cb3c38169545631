/*
 * Reads a program's command line: it picks the language, declares the options, parses them, finds
 * which argument to blame for a failure, and writes help, version and error texts. The constructor
 * settles --lang before anything else is worded; a program then adds its own switches and values,
 * each under a group, and calls parse(). The parser keeps what Qt needs to split the arguments,
 * while entries_ keeps the names, help and groups from which the help, the blame and the check for
 * misplaced options are worked out. Output goes through writeTo(), and status 2 stands for a bad
 * command line.
 */
#include "ui/command_line.h"

#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <cstdio>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#endif

#include "ui/phrases.h"

namespace ui {

namespace {

// Qt's own options (QGuiApplication, QApplication, the xcb platform): the
// application object takes them out; here they are only let through.
struct QtOption {
    const char* name;
    // True where the option takes the next word as its value; otherwise that word would be counted
    // as a positional one.
    bool value;
};
constexpr QtOption kQtOptions[] = {
    {"platform", true},      {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"qmljsdebugger", true}, {"qwindowgeometry", true},    {"qwindowicon", true},   {"qwindowtitle", true},
    {"session", true},       {"display", true},            {"geometry", true},      {"style", true},
    {"stylesheet", true},    {"name", true},               {"title", true},         {"visual", true},
    {"ncols", true},         {"reverse", false},           {"widgetcount", false},  {"nograb", false},
    {"dograb", false},       {"cmap", false},              {"testability", false},
};

// Each arg() fills the lowest-numbered marker still left, so args must follow the order of the
// numbers in the phrase.
QString say(const char* context, const char* phrase, const QStringList& args) {
    QString s = translate(context, phrase);
    for (const QString& a : args) s = s.arg(a);
    return s;
}

}  // namespace

// Accepts digits only: a sign, a space or an empty text gives none. Nine digits at most keep n
// below 1000000000, so the int cannot overflow. "42" goes 4, then 4 * 10 + 2 = 42; leading zeros
// are allowed, "007" is 7.
std::optional<int> wholeNumber(const QString& text, int least, int largest) {
    if (text.isEmpty() || text.size() > 9) return std::nullopt;
    int n = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9') return std::nullopt;
        n = n * 10 + (c.unicode() - u'0');
    }
    if (n < least || n > largest) return std::nullopt;
    return n;
}

void writeTo(std::FILE* stream, const QString& text) {
#ifdef Q_OS_WIN
    const HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    DWORD mode = 0;
    // GetConsoleMode() succeeds only for a console, which takes UTF-16 whatever its code page.
    // Output redirected to a file or a pipe falls through to the local 8-bit encoding below.
    if (handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode)) {
        // The console call bypasses the stream's buffer, so what is waiting there must go out
        // first to keep the order.
        std::fflush(stream);
        DWORD written = 0;
        WriteConsoleW(handle, reinterpret_cast<const wchar_t*>(text.utf16()), DWORD(text.size()), &written, nullptr);
        return;
    }
#endif
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

QStringList CommandLine::arguments(int argc, char** argv) {
    QStringList out;
    for (int i = 0; i < argc; ++i) out << QString::fromLocal8Bit(argv[i]);
    return out;
}

CommandLine::CommandLine(const QStringList& arguments) : arguments_(arguments) {
    program_ = QFileInfo(arguments_.value(0)).fileName();
#ifdef Q_OS_WIN
    // The name as typed at a console ("ohmlab", through ohmlab.com).
    if (program_.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive)) program_.chop(4);
#endif
    // --lang first: every later word is said in the language it chooses.
    std::optional<Language> asked;
    // Runs to the end, so the last --lang wins, but the first unknown code ends the construction.
    for (qsizetype i = 1; i < arguments_.size(); ++i) {
        const QString& a = arguments_[i];
        std::optional<QString> value;
        if (a == QLatin1String("--lang"))
            value = i + 1 < arguments_.size() ? arguments_[i + 1] : QString();
        else if (a.startsWith(QLatin1String("--lang=")))
            value = a.mid(7);
        if (!value) continue;
        asked = languageOfCode(*value);
        if (!asked) {
            const QByteArray v = shown(*value).toUtf8();
            // No language is set yet, so this phrase is used without translate().
            writeTo(stderr, QString::asprintf(phrases::kBadLanguage, program_.toUtf8().constData(), v.constData(),
                                              v.constData()));
            // Leaves before any option is declared or the language set; the object is not ready
            // for parse() after this.
            ended_ = 2;
            return;
        }
    }
    language_ = asked ? *asked : chooseLanguage(QLocale().uiLanguages());
    setLanguage(language_);

    // Qt's own options are written with one dash: "-platform" must read as one long name, not as a
    // run of single-letter options. The program's options thereby work with one dash too.
    parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser_.addOption(QCommandLineOption(QStringLiteral("lang"), {}, QStringLiteral("ru|en")));
    entries_.push_back({QStringLiteral("lang"), QStringLiteral("ru|en"), translate(phrases::kContext, phrases::kHelpLang), 0});
    parser_.addOption(QCommandLineOption(QStringList{QStringLiteral("help"), QStringLiteral("h")}));
    entries_.push_back({QStringLiteral("help"), {}, translate(phrases::kContext, phrases::kHelpHelp), 0});
    parser_.addOption(QCommandLineOption(QStringLiteral("version")));
    entries_.push_back({QStringLiteral("version"), {}, translate(phrases::kContext, phrases::kHelpVersion), 0});
    for (const QtOption& q : kQtOptions) {
        QCommandLineOption o(QString::fromLatin1(q.name));
        if (q.value) o.setValueName(QStringLiteral("value"));
        o.setFlags(QCommandLineOption::HiddenFromHelp);
        parser_.addOption(o);
    }
}

bool CommandLine::known(const QString& name) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == name; });
}

// A name may be added once for each group it belongs to. The parser takes a name only once, so
// later calls add just an entry, with that group's help.
void CommandLine::addSwitch(const QString& name, const QString& help, int group) {
    if (!known(name)) parser_.addOption(QCommandLineOption(name));
    entries_.push_back({name, {}, help, group});
}

void CommandLine::addValue(const QString& name, const QString& valueName, const QString& help, int group) {
    if (!known(name)) parser_.addOption(QCommandLineOption(name, {}, valueName));
    entries_.push_back({name, valueName, help, group});
}

// The bare name as entries_ has it: "--variant=5" and "-variant" both give "variant".
QString CommandLine::optionName(const QString& argument) {
    QString name = argument;
    while (name.startsWith(u'-')) name.remove(0, 1);
    return name.section(u'=', 0, 0);
}

// The parser reports unknown options by bare name; this finds the argument as the user typed it,
// for the error sentence.
QString CommandLine::argumentNamed(const QString& name) const {
    for (qsizetype i = 1; i < arguments_.size(); ++i)
        if (arguments_[i].startsWith(u'-') && optionName(arguments_[i]) == name) return arguments_[i];
    return QStringLiteral("-") + name;
}

std::optional<CommandLine::Fault> CommandLine::parse() {
    // The parser only says that it failed, so the cases below work out which argument to blame,
    // unknown names first.
    if (parser_.parse(arguments_)) {
        // Words that are no option count as unknown ones unless the program
        // reads them (positional()).
        return std::nullopt;
    }
    if (const QStringList unknown = parser_.unknownOptionNames(); !unknown.isEmpty())
        return Fault{Fault::Unknown, argumentNamed(unknown.first())};
    // A value missing after the last option, or one given to a switch.
    for (const Entry& e : entries_) {
        const QString dashed = QStringLiteral("--") + e.name;
        if (!e.valueName.isEmpty() && arguments_.last() == dashed) return Fault{Fault::NoValue, dashed};
        for (qsizetype i = 1; i < arguments_.size(); ++i)
            if (e.valueName.isEmpty() && arguments_[i].startsWith(dashed + u'='))
                return Fault{Fault::Unknown, arguments_[i]};
    }
    for (const QtOption& q : kQtOptions)
        if (q.value && arguments_.last() == QStringLiteral("-") + QLatin1String(q.name))
            return Fault{Fault::NoValue, arguments_.last()};
    // No case above matched: the last argument is named.
    return Fault{Fault::Unknown, arguments_.last()};
}

QString CommandLine::sentenceOf(const Fault& fault) const {
    if (fault.kind == Fault::NoValue && fault.argument == QLatin1String("--variant"))
        return say(phrases::kContext, phrases::kNoVariant);
    return say(phrases::kContext, phrases::kBadOption, {fault.argument});
}

QString CommandLine::versionLine(const char* version) const {
    return program_ + u' ' + QString::fromUtf8(version) + u'\n';
}

// Finds an option that is declared, but not for this group. One entry in the group, or in group 0,
// which belongs to every group, is enough to accept it. Names without an entry, such as Qt's own,
// are passed over.
std::optional<QString> CommandLine::strayOption(int group) const {
    for (qsizetype i = 1; i < arguments_.size(); ++i) {
        if (!arguments_[i].startsWith(u'-')) continue;
        const QString name = optionName(arguments_[i]);
        bool ours = false, inGroup = false;
        for (const Entry& e : entries_) {
            if (e.name != name) continue;
            ours = true;
            inGroup = inGroup || e.group == 0 || e.group == group;
        }
        if (ours && !inGroup) return arguments_[i];
    }
    return std::nullopt;
}

void CommandLine::addPractice(const QString& practiceHelp) {
    addSwitch(QStringLiteral("practice"), practiceHelp, kPractice);
    addValue(QStringLiteral("variant"), QStringLiteral("N"), translate(phrases::kContext, phrases::kHelpVariant),
             kPractice);
}

// Returns an empty string on success, else the sentence to show; out may be partly filled by then.
// Without --variant, out.variant stays as the caller set it.
QString CommandLine::readPractice(Practice& out, bool item) const {
    out.asked = isSet(QStringLiteral("practice"));
    const QStringList words = positional();
    // A positional word is accepted only as the item of a practice, and only one; the first word
    // too many is the one named.
    if (!out.asked || !item) {
        if (!words.isEmpty()) return say(phrases::kContext, phrases::kBadOption, {words.first()});
    } else if (words.size() > 1) {
        return say(phrases::kContext, phrases::kBadOption, {words[1]});
    } else {
        out.item = words.value(0);
    }
    if (!isSet(QStringLiteral("variant"))) return {};
    if (!out.asked) return say(phrases::kContext, phrases::kVariantAlone);
    const QString given = value(QStringLiteral("variant"));
    const std::optional<int> n = wholeNumber(given, 1, kMaxVariant);
    if (!n) return say(phrases::kContext, phrases::kBadVariant, {given});
    out.variant = *n;
    return {};
}

// The program's name always fills the first marker, so args begin at the second.
QString CommandLine::say(const char* context, const char* phrase, const QStringList& args) const {
    QStringList shownArgs{program_};
    for (const QString& a : args) shownArgs << shown(a);
    return ui::say(context, phrase, shownArgs);
}

// Makes an argument printable in a message: control and format characters become their hex code,
// an escape character "\x1B", so they cannot act on the terminal or break the line.
QString CommandLine::shown(const QString& argument) {
    constexpr qsizetype kLongest = 60;
    QString out;
    qsizetype kept = 0;
    for (const QChar c : argument) {
        // Counts characters of the argument, not of the result: an escaped one counts once.
        // Exactly 60 pass whole; the 61st brings the ellipsis.
        if (kept == kLongest) return out + QStringLiteral("…");
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            out += QStringLiteral("\\x") + QString::number(c.unicode(), 16).toUpper().rightJustified(2, u'0');
        else
            out += c;
        ++kept;
    }
    return out;
}

QString CommandLine::helpText(const QString& synopsis, int group) const {
    // The help column is known only after every left part is measured, hence two passes. With
    // "--lang ru|en" (12) as the widest, "--variant N" (11) is padded to 14 like the rest. The
    // pointers hold because entries_ does not change meanwhile.
    std::vector<std::pair<QString, const Entry*>> lines;
    qsizetype width = 0;
    for (const Entry& e : entries_) {
        if (e.group != 0 && e.group != group) continue;
        lines.emplace_back(QStringLiteral("--") + e.name + (e.valueName.isEmpty() ? QString() : u' ' + e.valueName),
                           &e);
        width = std::max(width, lines.back().first.size());
    }
    QString out = synopsis;
    if (!out.endsWith(u'\n')) out += u'\n';
    for (const auto& [left, e] : lines)
        out += QStringLiteral("  ") + left.leftJustified(width + 2) + e->help + u'\n';
    return out;
}

int CommandLine::fail(const QString& message, const QString& usage) {
    writeTo(stderr, message + u'\n' + usage);
    return 2;
}

// With an error, text is the usage printed after it on stderr; without one, it is the output
// itself on stdout. The caller's status is returned either way, not the 2 from fail().
int CommandLine::end(int status, const QString& error, const QString& text) {
    if (!error.isEmpty())
        fail(error, text);
    else
        print(text);
    return status;
}

int CommandLine::print(const QString& text) {
    writeTo(stdout, text);
    return 0;
}

}  // namespace ui
