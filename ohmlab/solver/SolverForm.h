#pragma once
// One problem window: the given rows, "Решить", "Печать", the circuit and
// the derivation. Every solver form is this class fed with its own table.

#include <QLineEdit>
#include <array>

#include "numeric/extended.h"
#include "ui/form.h"

class QComboBox;
class QPushButton;

namespace ohm {

using numeric::Extended;

// Stored inputs after their unit factors, widened for the formulas.
struct Givens {
    Extended E1, r01, E2, r02;
    Extended R5, R6;  // external resistors of rows 5 and 6, where the form has them
};

// A formula ends in one division; the template divides, so that the
// division's faults surface at the right step.
struct Quotient {
    Extended num, den;
};
using PhiFormula = Quotient (*)(const Givens&);
using CurrentFormula = Quotient (*)(const Givens&, Extended phi);

struct LabelSpec {
    QPoint pos;
    ui::FontSpec font;
    bool visibleAtStart = true;
};

struct SolverDesign {
    int number;  // 3 for TForm3: names the form "Form3"
    const char* caption;
    QPoint screen;
    QSize client;
    ui::SystemColor background = ui::SystemColor::Window;

    // Left column
    QPoint findHeading;   // Label2 "Найти:"
    QRect findPicture;    // Image1
    QPoint givenHeading;  // Label1 "Дано:"
    int rowLeft;
    std::array<int, 6> rowTops;
    int rowCount;  // 4, 5 or 6
    int editWidth = 41;
    QRect button1, button2;
    const char* row5Symbol = nullptr;  // "sym_r1" / "sym_r2"
    const char* row6Symbol = nullptr;
    int row5EqualsDrop = 0;    // the "=" of row 5 sits this much lower
    int row4PictureShift = 0;  // row 4's symbol starts this much further left

    // Right side
    QPoint solutionHeading;  // Label7 "Решение"
    QRect circuit;           // Image6
    QRect solution;          // Image7
    QPoint label8, label10, label9, label11;
    ui::FontSpec resultFont;  // Label10, Label11

    const char* currentLabelName;  // Label12, Label13 or Label14
    LabelSpec currentLabel;
    // Source overlay labels Label13/Label14 (typed texts of each source)
    const LabelSpec* overlayUpper = nullptr;
    const LabelSpec* overlayLower = nullptr;

    PhiFormula phi;
    CurrentFormula current;
};

class SolverForm : public ui::Form {
    Q_OBJECT
public:
    explicit SolverForm(const SolverDesign& design);

    void Button1Click();  // "Решить"
    void Button2Click();  // "Печать"

protected:
    void build() override;

private:
    void buildLeftColumn();
    void buildRightSide();
    void setTabOrder();
    void nameForScreenReader();
    void giveVerdict(float current);

    const SolverDesign& d_;
    std::array<QLineEdit*, 6> edits_{};
    std::array<QComboBox*, 6> units_{};  // by row: row 2 holds ComboBox3, row 3 ComboBox2
    QPushButton* button1_ = nullptr;
    QPushButton* button2_ = nullptr;
    ui::Picture* solution_ = nullptr;
    ui::Label *label8_ = nullptr, *label9_ = nullptr, *label10_ = nullptr, *label11_ = nullptr;
    ui::Label* currentLabel_ = nullptr;
    ui::Label *overlayUpper_ = nullptr, *overlayLower_ = nullptr;
};

// Fonts the forms share.
ui::FontSpec sansFont(int pixels, bool bold = false);

}  // namespace ohm
