#pragma once
#include "solver/SolverForm.h"

// series, r1 above, arrow to the right
class TForm8 : public ohm::SolverForm {
public:
    TForm8();
};

extern TForm8* Form8;
