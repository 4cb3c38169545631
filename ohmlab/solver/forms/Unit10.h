#pragma once
#include "solver/SolverForm.h"

// series, r2 below, arrow to the right
class TForm10 : public ohm::SolverForm {
public:
    TForm10();
};

extern TForm10* Form10;
