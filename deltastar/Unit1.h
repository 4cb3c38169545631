#pragma once
// The converter's one window: three delta resistances in, the equivalent
// star resistances out, and the derivation uncovered.
// (XPManifest1 of the design is deltastar.manifest, embedded by the build.)

#include "ui/form.h"

class QLineEdit;
class QPushButton;

class TForm1 : public ui::Form {
    Q_OBJECT
public:
    TForm1();

    ui::Picture* Image1;  // delta
    ui::Picture* Image2;  // star
    ui::Label* Label8;    // "R1"
    ui::Label* Label9;    // "R2"
    ui::Label* Label10;   // "R3"
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    ui::Label* Label4;    // "Ra"
    ui::Label* Label5;    // "Rb"
    ui::Label* Label6;    // "Rc"
    ui::Label* Label1;    // Ra
    ui::Label* Label2;    // Rb
    ui::Label* Label3;    // Rc
    ui::Picture* Image3;  // derivation, hidden until the first result
    QPushButton* Button1;

    void Button1Click();

private:
    void nameForScreenReader();
};

extern TForm1* Form1;
