#pragma once
#include "solver/SolverForm.h"

// parallel sources, arrow to the left
class TForm6 : public ohm::SolverForm {
public:
    TForm6();
};

extern TForm6* Form6;
