#pragma once
#include "solver/SolverForm.h"

// parallel sources, arrow to the right
class TForm5 : public ohm::SolverForm {
public:
    TForm5();
};

extern TForm5* Form5;
