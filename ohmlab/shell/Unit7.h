/*
 * Declares the one-resistor menu and the pointer Form1 opens it through.
 */
#pragma once
#include "shell/MenuForm.h"

class TForm7 : public ohm::MenuForm {
public:
    TForm7();
};

extern TForm7* Form7;
