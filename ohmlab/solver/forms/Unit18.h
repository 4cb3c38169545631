#pragma once
#include "solver/SolverForm.h"

// series, two resistors, arrow to the left
class TForm18 : public ohm::SolverForm {
public:
    TForm18();
};

extern TForm18* Form18;
