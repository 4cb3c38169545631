/*
 * Builds the menu that leads to the three others: Form2 for circuits without resistors, Form7 for
 * one and Form16 for two.
 */
#include "Unit1.h"

#include "Unit16.h"
#include "Unit2.h"
#include "Unit7.h"

// Null until the window is created; each menu picture needs its target's pointer set before the
// click.
TForm1* Form1 = nullptr;

using namespace ohm;

// The label and picture lists may last only until the base constructor returns, so nothing should
// keep a reference to this design.
TForm1::TForm1()
    : MenuForm({
          .form = menuWindow("Form1", "Обобщеный закон Ома ", {201, 128}, {1046, 553},
                             ui::SystemColor::MenuHighlight),
          .labels = {{"Label1", {368, 48}, 35, "Выберите тип схемы"},
                     {"Label2", {88, 136}, 27, "без резисторов"},
                     {"Label3", {392, 136}, 27, "с одним резистором"},
                     {"Label4", {728, 136}, 27, "с двумя резисторами"}},
          .pictures = {{"Image1", {32, 192, 305, 265}, "menu_basic", [] { Form2->showForm(); }},
                       {"Image2", {360, 192, 313, 265}, "menu_one", [] { Form7->showForm(); }},
                       {"Image3", {688, 192, 313, 265}, "menu_two", [] { Form16->showForm(); }}},
      }) {}
