#pragma once
#include "solver/SolverForm.h"

// series, two resistors, arrow to the right
class TForm17 : public ohm::SolverForm {
public:
    TForm17();
};

extern TForm17* Form17;
