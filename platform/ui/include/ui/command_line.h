#pragma once
// A program's command line, read once by its entry point before the window
// system starts (so --help, --version and a wrong option need no display),
// with Qt's QCommandLineParser. Every program has --lang ru|en, --help (-h)
// and --version; it adds its own options. Qt's own window-system options
// (-platform, -style, …) are let through unread for the application object.
//
//   ui::CommandLine line(ui::CommandLine::arguments(argc, argv));  // --lang read, the language loaded
//   if (line.ended()) return *line.ended();     // a bad --lang: status 2
//   line.addSwitch("practice", context, kPracticeHelp, kPractice);
//   line.addValue("variant", "N", context, kVariantHelp, kPractice);
//   if (const auto fault = line.parse()) return CommandLine::fail(…, usage);
//   line.isSet("practice"), line.value("variant"), line.positional()
//
// Options belong to a group (a mode of the program: practice, worksheet);
// group 0 (--lang, --help, --version) belongs to every one. An option that
// several modes take is added once for each, with that mode's help. The program says
// what is wrong in its own words:
//   ohmlab --practise      -> Fault{Unknown, "--practise"}
//   ohmlab --variant       -> Fault{NoValue, "--variant"}
//   ohmlab --practice=1    -> Fault{Unknown, "--practice=1"} (a switch takes no value)

#include <QCommandLineParser>
#include <QString>
#include <cstdio>
#include <QStringList>
#include <optional>
#include <vector>

#include "ui/language.h"

namespace ui {

// The one syntax of every numeric option: decimal digits only (no sign, no
// spaces), least … largest.
//   wholeNumber("17", 1, 40) -> 17;  wholeNumber("+3", 1, 40), ("0", 1, 40) -> none
std::optional<int> wholeNumber(const QString& text, int least, int largest);

// What a command says, on stdout or stderr, flushed: the bytes of the
// system's encoding (UTF-8, on Windows through the programs' manifests) for
// a terminal, a file or a pipe; a Windows console gets the text itself,
// whatever its code page, which would garble the Russian words otherwise.
void writeTo(std::FILE* stream, const QString& text);

class CommandLine {
public:
    // Takes --lang (ru|en; --lang=en) and chooses the interface's language:
    // that one, else the system's (ui/language.h), and loads its catalogues.
    // A value it does not know: one line in both languages, ended() is 2.
    explicit CommandLine(const QStringList& arguments);
    static QStringList arguments(int argc, char** argv);

    std::optional<int> ended() const { return ended_; }
    const QString& program() const { return program_; }  // the file's name, without its folder
    Language language() const { return language_; }

    // An option of the program's: a switch, or one with a value (--name V,
    // --name=V). `help`, in the interface's language, is its line in helpText().
    void addSwitch(const QString& name, const QString& help, int group);
    void addValue(const QString& name, const QString& valueName, const QString& help, int group);

    struct Fault {
        enum Kind { Unknown, NoValue } kind;
        QString argument;  // as written
    };
    // Nothing when every option is known and has what it needs.
    std::optional<Fault> parse();
    // A fault as both programs say it outside their own modes:
    //   {NoValue, "--variant"} -> "ohmlab: после --variant нужен номер варианта."
    //   {Unknown, "--bogus"}   -> "ohmlab: неизвестный параметр «--bogus»."
    QString sentenceOf(const Fault& fault) const;
    // The first option given that belongs neither to `group` nor to every mode.
    std::optional<QString> strayOption(int group) const;

    bool isSet(const QString& name) const { return parser_.isSet(name); }
    QString value(const QString& name) const { return parser_.value(name); }
    QStringList positional() const { return parser_.positionalArguments(); }
    bool help() const { return parser_.isSet(QStringLiteral("help")); }
    bool version() const { return parser_.isSet(QStringLiteral("version")); }

    // Both programs' practice: --practice [ITEM] [--variant N], in group
    // kPractice; ITEM only where the program takes one.
    static constexpr int kPractice = 1;
    void addPractice(const QString& practiceHelp);
    struct Practice {
        bool asked = false;
        QString item;     // as given; empty when none
        int variant = 0;  // 1 … kMaxVariant; 0 when none
    };
    static constexpr int kMaxVariant = 1000000;
    // What the practice options say; the sentence of what is wrong, if anything.
    QString readPractice(Practice& out, bool item) const;

    // "ohmlab: " + the sentence of `phrase` with %1 the program and the rest
    // from `args`.
    QString say(const char* context, const char* phrase, const QStringList& args = {}) const;

    // An argument as a message on a terminal shows it: control characters
    // escaped ("\x1b[2J" -> "\x1B[2J"), a long one shortened to its first 60
    // characters and "…".
    static QString shown(const QString& argument);

    // What --version prints: "ohmlab 1.0\n".
    QString versionLine(const char* version) const;

    // A synopsis (several lines) followed by one line per option of `group`
    // and of every mode: the option and its value, then its help.
    QString helpText(const QString& synopsis, int group) const;

    // The endings before any window: the message and the usage on stderr,
    // status 2; the help on stdout, 0; "program version" on stdout, 0.
    static int fail(const QString& message, const QString& usage);
    static int print(const QString& text);
    // Either, as a program's options say: with an error, fail(error, text);
    // else `text` (if any) on stdout; `status` in both cases.
    static int end(int status, const QString& error, const QString& text);

private:
    struct Entry {
        QString name, valueName, help;
        int group;
    };
    QString argumentNamed(const QString& name) const;  // as the user wrote it
    // "--forms=3" -> "forms", "-platform" -> "platform"
    static QString optionName(const QString& argument);
    bool known(const QString& name) const;             // added before, in any group

    QStringList arguments_;
    QString program_;
    Language language_ = Language::Russian;
    std::optional<int> ended_;
    QCommandLineParser parser_;
    std::vector<Entry> entries_;
};

}  // namespace ui
