#pragma once
#include "solver/SolverForm.h"

// series, r1 above, arrow to the left (current shown beside «Найти:»)
class TForm9 : public ohm::SolverForm {
public:
    TForm9();
};

extern TForm9* Form9;
