#pragma once
#include "solver/SolverForm.h"

// parallel, r1 above, arrow to the left
class TForm13 : public ohm::SolverForm {
public:
    TForm13();
};

extern TForm13* Form13;
