#pragma once
// One problem window: the given rows, "Решить", "Печать", the circuit and
// the derivation. Every solver form is this class fed with its own table.

#include <QLineEdit>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "solve/Solve.h"
#include "ui/form.h"

class QComboBox;
class QPushButton;
namespace ui {
class WorkedLink;
}

namespace ohm {

struct LabelSpec {
    QPoint pos;
    ui::FontSpec font;
    bool visibleAtStart = true;
};

// Where a row below the sources stands (its resistor is the problem's).
struct ExternalRow {
    int top;
    int equalsDrop = 0;  // its "=" sits this much lower
};

// Label13 and Label14 on the circuit: each source's typed values.
struct SourceOverlays {
    LabelSpec upper, lower;
};

// What one solver form has of its own: its problem, and where everything
// stands. Its given rows are E1, r01, E2, r02, then the problem's external
// resistors; the rest follows from that.
struct SolverDesign {
    Problem problem;  // its form number names the form "Form3" and its pictures circuit3, solution3
    const char* caption;
    QPoint screen;
    QSize client;
    ui::SystemColor background = ui::SystemColor::Window;

    // Left column
    QPoint findHeading;   // Label2 "Найти:"
    QRect findPicture;    // Image1
    QPoint givenHeading;  // Label1 "Дано:"
    int rowLeft;
    std::array<int, kSourceRows> sourceTops;  // E1, r01, E2, r02
    std::array<ExternalRow, 2> externalRows{};  // for the problem's external resistors
    int editWidth = 41;
    const char* r02Art = "sym_r02";
    int r02ArtExtraLeft = 0;  // a wider r02 symbol that ends where the others end
    QRect solveButton;        // Button1 "Решить"
    QRect printButton;        // Button2 "Печать"

    // Right side
    QPoint solutionHeading;  // Label7 "Решение"
    QRect circuit;           // Image6
    QRect solution;          // Image7
    QPoint phiEquals;        // Label8 "="
    QPoint phiResult;        // Label10
    QPoint currentEquals;    // Label9 "="
    QPoint currentResult;    // Label11
    ui::FontSpec resultFont;
    LabelSpec circuitCurrent;  // I beside the arrow: the first label after the rows' "=" labels
    std::optional<SourceOverlays> overlays{};  // where the problem has source overlays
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
    int rowCount() const { return d_.problem.rowCount(); }
    void apply(const Outcome& outcome);
    void giveVerdict(Verdict verdict);
    void attachWorked();
    void followWorked(std::vector<Entry> rows, const Outcome& outcome, const Notation& notation);

    const SolverDesign& d_;
    std::array<QLineEdit*, kMaxRows> edits_{};  // by row
    std::array<QComboBox*, kMaxRows> units_{};  // by row
    QPushButton* solveButton_ = nullptr;
    QPushButton* printButton_ = nullptr;
    ui::Picture* solution_ = nullptr;
    ui::Label *phiEquals_ = nullptr, *currentEquals_ = nullptr;
    ui::Label *phiResult_ = nullptr, *currentResult_ = nullptr;
    ui::Label* circuitCurrent_ = nullptr;
    ui::Label *upperOverlay_ = nullptr, *lowerOverlay_ = nullptr;
    ui::WorkedLink* worked_ = nullptr;
};

// Fonts the forms share.
ui::FontSpec sansFont(int pixels, bool bold = false);

}  // namespace ohm
