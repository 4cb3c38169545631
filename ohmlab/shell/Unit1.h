/*
 * Declares the first menu and the global pointer through which it is reached.
 */
#pragma once
#include "shell/MenuForm.h"

class TForm1 : public ohm::MenuForm {
public:
    TForm1();
};

extern TForm1* Form1;
