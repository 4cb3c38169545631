/*
 * Builds the menu of the eight circuits with one external resistor, Form8 to Form15, four series
 * ones on the left and four parallel ones on the right. The pictures are listed by the number of
 * the form they open, not by their own names: Image5 and Image6 come before Image3 because they
 * open Form10 and Form11. Each art name carries the number of its form, so a picture moved in the
 * list must keep its art and its target together.
 */
#include "Unit7.h"

#include "solver/forms/Unit10.h"
#include "solver/forms/Unit11.h"
#include "solver/forms/Unit12.h"
#include "solver/forms/Unit13.h"
#include "solver/forms/Unit14.h"
#include "solver/forms/Unit15.h"
#include "solver/forms/Unit8.h"
#include "solver/forms/Unit9.h"

// Form1 reads this pointer when its second picture is clicked, so it must be set by then.
TForm7* Form7 = nullptr;

using namespace ohm;

// Upper row: r1 in the upper branch; lower row: r2 in the lower branch.
// Within each half the left picture's arrow points right, the right one's left.
TForm7::TForm7()
    : MenuForm({
          .form = menuWindow("Form7", "Обобщеный Закон Ома", {254, 151}, {1010, 538},
                             ui::SystemColor::ActiveCaption),
          .labels = {{"Label1", {208, 24}, 29, "Выберите тип соединения и направления тока"},
                     {"Label2", {72, 96}, 24, "последовательное соединение "},
                     {"Label3", {632, 96}, 24, "параллельное соединение"}},
          .pictures = {{"Image1", {16, 160, 209, 161}, "circuit8", [] { Form8->showForm(); }},
                       {"Image2", {248, 160, 209, 161}, "circuit9", [] { Form9->showForm(); }},
                       {"Image5", {16, 336, 209, 161}, "circuit10", [] { Form10->showForm(); }},
                       {"Image6", {248, 336, 209, 161}, "circuit11", [] { Form11->showForm(); }},
                       {"Image3", {552, 160, 209, 161}, "circuit12", [] { Form12->showForm(); }},
                       {"Image4", {776, 160, 209, 161}, "circuit13", [] { Form13->showForm(); }},
                       {"Image7", {552, 336, 209, 161}, "circuit14", [] { Form14->showForm(); }},
                       {"Image8", {784, 336, 209, 161}, "circuit15", [] { Form15->showForm(); }}},
      }) {}
