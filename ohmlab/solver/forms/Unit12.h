#pragma once
#include "solver/SolverForm.h"

// parallel, r1 above, arrow to the right
class TForm12 : public ohm::SolverForm {
public:
    TForm12();
};

extern TForm12* Form12;
