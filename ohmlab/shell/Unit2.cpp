/*
 * Builds the menu of the four circuits without external resistors, Form3 to Form6. The left column
 * is series and the right one parallel; in each, the upper picture is the circuit whose arrow
 * points right and the lower the one pointing left.
 */
#include "Unit2.h"

#include "solver/forms/Unit3.h"
#include "solver/forms/Unit4.h"
#include "solver/forms/Unit5.h"
#include "solver/forms/Unit6.h"

TForm2* Form2 = nullptr;

using namespace ohm;

// Art name and opened form carry the same number, which ties a picture to its circuit in the
// problem table.
TForm2::TForm2()
    : MenuForm({
          .form = menuWindow("Form2", "Обощеный закон Ома", {276, 135}, {837, 492},
                             ui::SystemColor::GradientActiveCaption),
          .labels = {{"Label1", {136, 32}, 29, "Выберите тип соединения и направления тока"},
                     {"Label2", {32, 80}, 24, "последовательное соединение "},
                     {"Label3", {488, 80}, 24, "параллельное соединение"}},
          .pictures = {{"Image1", {48, 120, 273, 169}, "circuit3", [] { Form3->showForm(); }},
                       {"Image2", {48, 304, 273, 161}, "circuit4", [] { Form4->showForm(); }},
                       {"Image3", {488, 120, 281, 169}, "circuit5", [] { Form5->showForm(); }},
                       {"Image4", {488, 304, 281, 161}, "circuit6", [] { Form6->showForm(); }}},
      }) {}
