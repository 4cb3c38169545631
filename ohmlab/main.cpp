/*
 * Starts either the worksheet command, which returns its own exit code, or the windowed program,
 * as the arguments ask.
 */
#include "forms/Practice.h"
#include "ui/application.h"
#include "worksheet/Command.h"

int main(int argc, char* argv[]) {
    const bool worksheet = ohm::worksheet::isWorksheetCommand(argc, argv);  // before the application: no display
    ui::Application app(argc, argv);
    if (worksheet) return ohm::worksheet::runWorksheetCommand(app.arguments());
    app.setDesktopEntry(QStringLiteral(OHM_DESKTOP_ID));
    return ohm::run(app);
}
