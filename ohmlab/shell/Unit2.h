/*
 * Declares the menu without resistors and the pointer Form1 opens it through.
 */
#pragma once
#include "shell/MenuForm.h"

class TForm2 : public ohm::MenuForm {
public:
    TForm2();
};

extern TForm2* Form2;
