#pragma once
#include "solver/SolverForm.h"

// parallel, two resistors, arrow to the right
class TForm19 : public ohm::SolverForm {
public:
    TForm19();
};

extern TForm19* Form19;
