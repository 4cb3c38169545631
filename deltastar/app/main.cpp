// deltastar's entry point: the command line read once, then the window.
#include <QCoreApplication>

#include "Practice.h"
#include "Unit1.h"
#include "app/Options.h"
#include "ui/application.h"
#include "ui/command_line.h"

int main(int argc, char* argv[]) {
    const star::app::Options o = star::app::readOptions(ui::CommandLine::arguments(argc, argv));
    if (o.ends) return ui::CommandLine::end(*o.ends, o.error, o.text);
    ui::Application app(argc, argv);
    app.setDesktopEntry(QStringLiteral(OHM_DESKTOP_ID));
    const auto window = [&] { app.createForm(Form1); };
    if (!o.practice) return app.run(window);
    // The practice window alone (the converter exists, hidden); closing it
    // ends the program unless the converter is on the screen.
    return app.run(window, [&] {
        star::openPractice(Form1, o.variant)->setWhenClosedAlone([] { QCoreApplication::quit(); });
    });
}
