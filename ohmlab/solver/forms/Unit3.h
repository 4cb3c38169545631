#pragma once
#include "solver/SolverForm.h"

// series sources, arrow to the right
class TForm3 : public ohm::SolverForm {
public:
    TForm3();
};

extern TForm3* Form3;
