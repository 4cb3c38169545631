/*
 * Starts the application, hands it the creation of the windows, and returns its result as the exit
 * code.
 */
#include "shell/CreateForms.h"
#include "ui/application.h"

int main(int argc, char* argv[]) {
    ui::Application app(argc, argv);
    return app.run([&] { ohm::createForms(app); });
}
