#pragma once
#include "solver/SolverForm.h"

// parallel, r2 below, arrow to the right
class TForm14 : public ohm::SolverForm {
public:
    TForm14();
};

extern TForm14* Form14;
