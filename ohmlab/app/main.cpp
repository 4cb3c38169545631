// ohmlab's entry point: the command line read once, then the windows or the
// worksheet and Moodle commands.
#include <QCoreApplication>

#include "app/Options.h"
#include "app/Windows.h"
#include "forms/Practice.h"
#include "ui/application.h"
#include "ui/command_line.h"
#include "worksheet/Command.h"

namespace {

// A command's terminal shows what it says itself, not Qt's notes for developers.
QtMessageHandler loud = nullptr;
void quiet(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if ((type == QtCriticalMsg || type == QtFatalMsg) && loud) loud(type, context, message);
}

}  // namespace

int main(int argc, char* argv[]) {
    using namespace ohm;
    const app::Options o = app::readOptions(ui::CommandLine::arguments(argc, argv));
    if (o.ends) return ui::CommandLine::end(*o.ends, o.error, o.text);
    // A worksheet and the Moodle file need no display, and their terminal
    // shows only what they say.
    const bool file = o.mode == app::Mode::Worksheet || o.mode == app::Mode::Moodle;
    if (file) {
#ifdef Q_OS_WIN
        // Windows always has its desktop, and only its own platform finds the
        // system's fonts (Qt's offscreen one has none there: pages without text).
        qputenv("QT_QPA_PLATFORM", "windows");
#else
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
        loud = qInstallMessageHandler(quiet);
    }
    ui::Application application(argc, argv);
    if (o.mode == app::Mode::Worksheet) return worksheet::runCommand(o.sheet);
    if (o.mode == app::Mode::Moodle) return worksheet::runMoodle(o.sheet);
    application.setDesktopEntry(QStringLiteral(OHM_DESKTOP_ID));
    const auto windows = [&] { app::createWindows(application); };
    if (o.mode == app::Mode::Window) return application.run(windows);
    // The practice window alone (the designed ones exist, hidden); closing it
    // ends the program unless a designed window is on the screen.
    return application.run(windows, [&] {
        openPractice(o.form ? o.form : randomForm(), o.variant, !o.form)->setWhenClosedAlone([] {
            QCoreApplication::quit();
        });
    });
}
