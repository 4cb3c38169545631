#pragma once
#include "solver/SolverForm.h"

// parallel, two resistors, arrow to the left
class TForm20 : public ohm::SolverForm {
public:
    TForm20();
};

extern TForm20* Form20;
