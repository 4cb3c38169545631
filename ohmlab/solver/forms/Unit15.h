#pragma once
#include "solver/SolverForm.h"

// parallel, r2 below, arrow to the left
class TForm15 : public ohm::SolverForm {
public:
    TForm15();
};

extern TForm15* Form15;
