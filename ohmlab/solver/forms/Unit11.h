#pragma once
#include "solver/SolverForm.h"

// series, r2 below, arrow to the left
class TForm11 : public ohm::SolverForm {
public:
    TForm11();
};

extern TForm11* Form11;
