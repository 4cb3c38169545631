/*
 * Declares the two-resistor menu and the pointer Form1 opens it through.
 */
#pragma once
#include "shell/MenuForm.h"

class TForm16 : public ohm::MenuForm {
public:
    TForm16();
};

extern TForm16* Form16;
