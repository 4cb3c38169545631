/*
 * Sets up the application object and hands it to star::run(), whose result becomes the exit
 * status.
 */
#include "Practice.h"
#include "ui/application.h"

int main(int argc, char* argv[]) {
    ui::Application app(argc, argv);
    app.setDesktopEntry(QStringLiteral(OHM_DESKTOP_ID));
    return star::run(app);
}
