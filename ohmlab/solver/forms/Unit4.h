#pragma once
#include "solver/SolverForm.h"

// series sources, arrow to the left
class TForm4 : public ohm::SolverForm {
public:
    TForm4();
};

extern TForm4* Form4;
