/*
 * Hands twenty form variables to the application, one createForm() call each, in number order. The
 * order of the calls is what counts; the order of the includes has no effect on it. Another form
 * would need both its unit's header and a call here.
 */
#include "shell/CreateForms.h"

#include "shell/Unit1.h"
#include "shell/Unit16.h"
#include "shell/Unit2.h"
#include "shell/Unit7.h"
#include "solver/forms/Unit10.h"
#include "solver/forms/Unit11.h"
#include "solver/forms/Unit12.h"
#include "solver/forms/Unit13.h"
#include "solver/forms/Unit14.h"
#include "solver/forms/Unit15.h"
#include "solver/forms/Unit17.h"
#include "solver/forms/Unit18.h"
#include "solver/forms/Unit19.h"
#include "solver/forms/Unit20.h"
#include "solver/forms/Unit3.h"
#include "solver/forms/Unit4.h"
#include "solver/forms/Unit5.h"
#include "solver/forms/Unit6.h"
#include "solver/forms/Unit8.h"
#include "solver/forms/Unit9.h"
#include "ui/application.h"

namespace ohm {

void createForms(ui::Application& app) {
    app.createForm(Form1);
    app.createForm(Form2);
    app.createForm(Form3);
    app.createForm(Form4);
    app.createForm(Form5);
    app.createForm(Form6);
    // Units 1, 2, 7 and 16 come from shell/, the others from solver/forms/. The calls follow the
    // numbers, so grouping them by folder would change the order of creation.
    app.createForm(Form7);
    app.createForm(Form8);
    app.createForm(Form9);
    app.createForm(Form10);
    app.createForm(Form11);
    app.createForm(Form12);
    app.createForm(Form13);
    app.createForm(Form14);
    app.createForm(Form15);
    app.createForm(Form16);
    app.createForm(Form17);
    app.createForm(Form18);
    app.createForm(Form19);
    app.createForm(Form20);
}

}  // namespace ohm
