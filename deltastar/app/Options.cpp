/*
 * Settles the options in stages: an end already reported by ui::CommandLine, then the parse, then
 * help or version, then the variant. The first stage that decides the outcome returns, so the
 * fields of later stages keep their defaults.
 */
#include "Options.h"

#include "Phrases.h"
#include "ui/command_line.h"
#include "ui/phrases.h"

namespace star::app {

Options readOptions(const QStringList& arguments) {
    Options o;
    ui::CommandLine line(arguments);
    if ((o.ends = line.ended())) return o;
    line.addPractice(ui::phrase(phrases::kContext, phrases::kHelpPractice));
    // Said even when the rest is wrong, for what the program was asked.
    o.practice = arguments.contains(QStringLiteral("--practice"));
    const QString usage = line.helpText(line.say(phrases::kContext, phrases::kUsage), ui::CommandLine::kPractice);
    const auto fail = [&](const QString& error) {
        o.ends = 2;
        o.error = error;
        o.text = usage;
        return o;
    };
    if (const auto fault = line.parse()) {
        return fail(line.sentenceOf(*fault));
    }
    if (line.help() || line.version()) {
        // Status 0 with an empty error sends the text to stdout. Help wins when both it and the
        // version are asked for.
        o.ends = 0;
        o.text = line.help() ? usage : line.versionLine(OHM_VERSION);
        return o;
    }
    ui::CommandLine::Practice practice;
    if (const QString bad = line.readPractice(practice, false); !bad.isEmpty()) return fail(bad);
    o.variant = practice.variant;
    return o;
}

}  // namespace star::app
