#pragma once
// The converter's one window: three delta resistances in, the equivalent
// star resistances out, and the derivation uncovered. Its controls are
// built when it is first shown and carry their design names (Edit1,
// Label1, Button1 …) for tools and tests to find.
// (XPManifest1 of the design is deltastar.manifest, embedded by the build.)

#include <array>
#include <string>

#include "ui/form.h"

class QLineEdit;
class QPushButton;
namespace star {
struct Calculation;
}
namespace ui {
class WorkedLink;
}

class TForm1 : public ui::Form {
    Q_OBJECT
public:
    TForm1();

    void Button1Click();  // «Рассчитать»

protected:
    void build() override;

private:
    void nameForScreenReader();
    void bringResultsIntoView();
    void attachWorked();
    void followWorked(const std::array<std::string, 3>& typed, const star::Calculation& c,
                      const std::string& sep);

    std::array<QLineEdit*, 3> edits_{};       // R1, R2, R3
    std::array<ui::Label*, 3> results_{};     // Ra, Rb, Rc
    std::array<ui::Label*, 3> resultCaptions_{};
    ui::Picture* derivation_ = nullptr;       // hidden until the first result
    QPushButton* calculateButton_ = nullptr;
    ui::WorkedLink* worked_ = nullptr;
};

extern TForm1* Form1;

// A picture of the window in the interface's language ("delta" -> its SVG
// resource), for the practice window's copy of it.
QString converterArt(const char* name);
