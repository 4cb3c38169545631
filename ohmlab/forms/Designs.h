#pragma once
// ohmlab's twenty windows as data: the circuit-type menu and the three
// connection menus (which picture opens which form), and the sixteen solver
// forms (where each control stands; each form's circuit is solve/Circuits).
// createForms() makes them all, Form1 first, as the program starts.

#include "forms/MenuForm.h"
#include "forms/SolverForm.h"

namespace ui {
class Application;
}

namespace ohm {

inline constexpr int kForms = 20;  // Form1 … Form20

// Null where the number is not a menu's / a solver form's.
const MenuDesign* menuDesign(int form);
const SolverDesign* solverDesign(int form);

// Form1 … Form20, owned by the application and found by their names; Form1
// is the main form.
void createForms(ui::Application& app);

}  // namespace ohm
