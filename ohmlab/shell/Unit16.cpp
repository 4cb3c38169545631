/*
 * Builds the menu of the four circuits with two external resistors, Form17 to Form20. Series
 * circuits stand on the left and parallel ones on the right; the upper picture of each pair has
 * its current arrow to the right, the lower one to the left.
 */
#include "Unit16.h"

#include "solver/forms/Unit17.h"
#include "solver/forms/Unit18.h"
#include "solver/forms/Unit19.h"
#include "solver/forms/Unit20.h"

TForm16* Form16 = nullptr;

using namespace ohm;

// The number in each art name matches the form its picture opens, so the two must change together.
TForm16::TForm16()
    : MenuForm({
          .form = menuWindow("Form16", "Обобщеный Закон Ома", {277, 136}, {837, 488},
                             ui::SystemColor::ActiveCaption),
          .labels = {{"Label1", {136, 32}, 29, "Выберите тип соединения и направления тока"},
                     {"Label2", {32, 80}, 24, "последовательное соединение "},
                     {"Label3", {488, 80}, 24, "параллельное соединение"}},
          .pictures = {{"Image1", {48, 120, 273, 169}, "circuit17", [] { Form17->showForm(); }},
                       {"Image2", {48, 304, 273, 161}, "circuit18", [] { Form18->showForm(); }},
                       {"Image3", {488, 120, 281, 169}, "circuit19", [] { Form19->showForm(); }},
                       {"Image4", {488, 304, 281, 161}, "circuit20", [] { Form20->showForm(); }}},
      }) {}
