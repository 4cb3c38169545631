/*
 * Makes the forms first, because Form1 must exist before the practice and worksheet entries can be
 * added to it.
 */
#include "Windows.h"

#include "forms/Designs.h"
#include "forms/Practice.h"
#include "ui/application.h"
#include "worksheet/Dialog.h"

namespace ohm::app {

void createWindows(ui::Application& app) {
    createForms(app);
    ui::Form* menu = app.form(QStringLiteral("Form1"));
    offerRandomPractice(menu);
    worksheet::addMenuEntry(menu);
}

}  // namespace ohm::app
