/*
 * Turns one design table into a working window: givens with unit selectors on the left, circuit
 * and derivation on the right. build() creates the widgets in an order the later steps rely on,
 * and keeps pointers by row for the rest. A press of the solve button reads every row as text,
 * runs solve(), writes whatever the solve reached into the labels, and hands the same data to the
 * worked window before an error is thrown or a verdict shown. The design is held by reference
 * throughout, so it must outlive the form.
 */
#include "SolverForm.h"

#include <QComboBox>
#include <QLocale>
#include <QPushButton>

#include "Phrases.h"
#include "forms/Artwork.h"
#include "forms/Practice.h"
#include "forms/Solution.h"
#include "text/phrases.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/guard.h"
#include "ui/phrases.h"
#include "ui/printing.h"
#include "ui/title.h"
#include "ui/worked.h"

namespace ohm {

namespace {

QString words(const char* phrase) { return ui::phrase(phrases::kContext, phrase); }

// The interface's: the very words the solve is given to read (Button1Click).
QStringList unitList(Quantity q) {
    QStringList list;
    // Just the unit labels are taken from this notation; the numbers are read with the one
    // Button1Click builds, whose separator comes from the locale.
    const Notation notation = interfaceNotation({});
    for (const std::string& label : notation.units(q)) list << QString::fromStdString(label);
    return list;
}

// Design names of a row's controls; its selector is numbered by selectorNumber().
struct RowNames {
    const char* picture;
    const char* equals;
    const char* edit;
};
// Indexed by row: the four source rows, then the external resistors. The right side uses Label7 to
// Label11, so the external rows' "=" labels go on at Label12.
constexpr RowNames kRows[kMaxRows] = {
    {"Image2", "Label3", "Edit1"}, {"Image3", "Label4", "Edit2"},   {"Image4", "Label5", "Edit3"},
    {"Image5", "Label6", "Edit4"}, {"Image10", "Label12", "Edit5"}, {"Image11", "Label13", "Edit6"},
};

const char* const kSourceArt[kSourceRows] = {"sym_E1", "sym_r01", "sym_E2", "sym_r02"};

// What a screen reader says for each given quantity.
struct Spoken {
    const char* name;
    const char* meaning;
};
// Must stay in row order E1, r01, E2, r02, since nameForScreenReader() indexes it by row.
constexpr Spoken kSpokenSources[kSourceRows] = {
    {"E1", phrases::kMeaningE1},
    {"r01", phrases::kMeaningR01},
    {"E2", phrases::kMeaningE2},
    {"r02", phrases::kMeaningR02},
};
constexpr Spoken kSpokenR1{"r1", phrases::kMeaningR1};
constexpr Spoken kSpokenR2{"r2", phrases::kMeaningR2};

const ui::FontSpec kHeadingFont{.family = QStringLiteral("Times New Roman"), .pixelHeight = 21, .bold = true};

// Takes the design as an argument because it runs while the base class is being constructed,
// before d_ is bound.
ui::FormDesign formDesign(const SolverDesign& d) {
    ui::FormDesign f;
    f.name = QStringLiteral("Form%1").arg(d.problem.form);
    f.caption = words(d.caption);
    f.position = d.screen;
    f.size = d.client;
    f.background = ui::systemColor(d.background);
    f.font = sansFont(11);
    return f;
}

QString fromUtf8(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

ui::FontSpec sansFont(int pixels, bool bold) { return {.pixelHeight = pixels, .bold = bold}; }

// Stores the reference and makes no widgets; the pointers stay null until build() runs.
SolverForm::SolverForm(const SolverDesign& design) : ui::Form(formDesign(design)), d_(design) {
    // buildRightSide() tests the problem's flag and then reads d_.overlays, while Button1Click()
    // tests d_.overlays and then uses the labels. Both are sound only while the two agree.
    Q_ASSERT(d_.overlays.has_value() == d_.problem.sourceOverlays);
}

// The order matters: the tab chain, the screen reader names and the worked link all use pointers
// that the two building steps fill in.
void SolverForm::build() {
    buildLeftColumn();
    // Taken between the two building steps, so the list holds the givens and both buttons but
    // nothing of the circuit side. Widgets added to the left later would be missing from it.
    const QList<QWidget*> leftColumn = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    buildRightSide();
    setTabOrder();
    setEnterButton(solveButton_);  // Enter in a box solves
    nameForScreenReader();
    attachWorked();
    // Needs worked_, which attachWorked() has just made.
    worked_->keepClear(leftColumn);  // the worked window may cover the circuit side, never the givens
    offerPractice(this, d_.problem.form, findChild<ui::Picture*>(QStringLiteral("Image6")), leftColumn);
    ui::onClick(solveButton_, [this] { Button1Click(); });
    ui::onClick(printButton_, [this] { Button2Click(); });
}

void SolverForm::buildLeftColumn() {
    addLabel("Label2", d_.findHeading, words(phrases::kFind), kHeadingFont);
    describeArt(addPicture("Image1", d_.findPicture, artResource("find"), ui::Picture::Fit::Stretch), "find");
    addLabel("Label1", d_.givenHeading, ui::phrase(text::phrases::kContext, text::phrases::kGiven),
             kHeadingFont);

    for (int row = 0; row < rowCount(); ++row) {
        const RowNames& n = kRows[row];
        const bool source = row < kSourceRows;
        // External rows count from 0 in the design: row 4 reads externalRows[0], row 5
        // externalRows[1].
        const ExternalRow* external = source ? nullptr : &d_.externalRows[size_t(row - kSourceRows)];
        const int left = d_.rowLeft;
        const int top = source ? d_.sourceTops[size_t(row)] : external->top;

        // An external row's picture follows the resistor's symbol, not its position, so a first
        // external row can just as well show r2.
        const char* art = source                                        ? kSourceArt[row]
                          : d_.problem.symbolOf(row) == Symbol::r1 ? "sym_r1"
                                                                        : "sym_r2";
        QRect artBox(left, top, 41, 33);
        // Row 3 is r02, whose picture the design may replace. Moving just the left edge widens the
        // box and keeps its right edge in line with the others: an extra of 6 makes it 47 wide
        // instead of 41.
        if (row == 3) {
            art = d_.r02Art;
            artBox.adjust(-d_.r02ArtExtraLeft, 0, 0, 0);
        }
        describeArt(addPicture(n.picture, artBox, artResource(art), ui::Picture::Fit::Stretch), art);

        const int equalsTop = source ? top : top + external->equalsDrop;
        addLabel(n.equals, QPoint(left + 48, equalsTop), QStringLiteral("="), sansFont(20));
        const QRect editBox(left + 72, top + 8, d_.editWidth, 21);
        edits_[size_t(row)] = addEdit(n.edit, editBox);
        const QStringList units = unitList(rowQuantity(row));  // micro, base, kilo
        // Selectors are named by their own number, which need not follow the rows, while units_
        // stays indexed by row.
        const QByteArray combo = "ComboBox" + QByteArray::number(selectorNumber(row));
        // QRect::right() is the last pixel inside the box, hence the + 1 before the gap of 7. With
        // rowLeft 10 and editWidth 41 the box starts at 82, right() is 122 and the selector starts
        // at 130. The base unit, units[1], is selected at first.
        units_[size_t(row)] = addComboBox(combo.constData(),
                                          QRect(editBox.right() + 1 + 7, editBox.top(), 57, 21), units, units[1]);
    }
    solveButton_ = addButton("Button1", d_.solveButton, words(phrases::kSolve));
    printButton_ = addButton("Button2", d_.printButton, ui::phrase(ui::phrases::kContext, ui::phrases::kPrint));
}

void SolverForm::buildRightSide() {
    const QString circuit = QStringLiteral("circuit%1").arg(d_.problem.form);
    const QString solution = QStringLiteral("solution%1").arg(d_.problem.form);
    describeArt(addPicture("Image6", d_.circuit, artResource(circuit), ui::Picture::Fit::Stretch), circuit);
    solution_ = addPicture("Image7", d_.solution, artResource(solution), ui::Picture::Fit::Stretch);
    describeArt(solution_, solution);
    // The derivation, like the four result labels below, stays hidden until the first press of the
    // solve button.
    solution_->hide();

    addLabel("Label7", d_.solutionHeading, ui::phrase(ui::phrases::kContext, ui::phrases::kSolution),
             sansFont(20, true));
    phiEquals_ = addLabel("Label8", d_.phiEquals, QStringLiteral("="), sansFont(24));
    phiResult_ = addLabel("Label10", d_.phiResult, QString(), d_.resultFont);
    currentEquals_ = addLabel("Label9", d_.currentEquals, QStringLiteral("="), sansFont(24));
    currentResult_ = addLabel("Label11", d_.currentResult, QString(), d_.resultFont);
    for (ui::Label* l : {phiEquals_, currentEquals_, phiResult_, currentResult_}) l->hide();

    // The number follows the last "=" label of the rows: Label12 without external resistors,
    // Label13 with one, Label14 with two. The overlays' names below are therefore free only in a
    // problem without external resistors.
    const QByteArray name = "Label" + QByteArray::number(12 + d_.problem.externals.size());
    circuitCurrent_ = addLabel(name.constData(), d_.circuitCurrent.pos, QString(), d_.circuitCurrent.font);
    circuitCurrent_->setVisible(d_.circuitCurrent.visibleAtStart);
    if (d_.problem.sourceOverlays) {
        upperOverlay_ = addLabel("Label13", d_.overlays->upper.pos, QString(), d_.overlays->upper.font);
        lowerOverlay_ = addLabel("Label14", d_.overlays->lower.pos, QString(), d_.overlays->lower.font);
        upperOverlay_->setVisible(d_.overlays->upper.visibleAtStart);
        lowerOverlay_->setVisible(d_.overlays->lower.visibleAtStart);
    }
}

// The four edit boxes, the four selectors by number, Button1, then each
// external row's box and selector, then Button2.
void SolverForm::setTabOrder() {
    QList<QWidget*> chain;
    for (int row = 0; row < kSourceRows; ++row) chain << edits_[size_t(row)];
    for (int number = 1; number <= kSourceRows; ++number) chain << units_[size_t(rowOfSelector(number))];
    chain << solveButton_;
    for (int row = kSourceRows; row < rowCount(); ++row) chain << edits_[size_t(row)] << units_[size_t(row)];
    chain << printButton_;
    // Each call places the second widget after the first, so the pairs must be linked from the
    // front of the chain. The QWidget:: is required, as this class's own setTabOrder() hides the
    // static one.
    for (int i = 0; i + 1 < chain.size(); ++i) QWidget::setTabOrder(chain[i], chain[i + 1]);
}

// Each box says what it holds; the result labels say what they show, also
// while they are still empty.
void SolverForm::nameForScreenReader() {
    for (int row = 0; row < rowCount(); ++row) {
        const Spoken& q = row < kSourceRows                          ? kSpokenSources[row]
                          : d_.problem.symbolOf(row) == Symbol::r1 ? kSpokenR1
                                                                   : kSpokenR2;
        const QString name = QString::fromUtf8(q.name);
        edits_[size_t(row)]->setAccessibleName(name + QStringLiteral(", ") + words(q.meaning));
        units_[size_t(row)]->setAccessibleName(words(phrases::kUnitOf).arg(name));
        // The result is used without a null check, so each row's "=" label must already exist
        // under its name in kRows.
        findChild<QLabel*>(QString::fromLatin1(kRows[row].equals))
            ->setAccessibleName(name + QStringLiteral(" ="));
    }
    const auto none = [](const QString& what) {
        return ui::phrase(ui::phrases::kContext, ui::phrases::kNotComputed).arg(what);
    };
    const QString phi = QStringLiteral("φ1 − φ2");
    const QString onCircuit = words(phrases::kOnCircuit);
    phiEquals_->setAccessibleName(phi + QStringLiteral(" ="));
    currentEquals_->setAccessibleName(QStringLiteral("I ="));
    // The %1 is left in the first text for the label to use, while none() has already filled in
    // its own.
    phiResult_->setAccessibleNames(phi + QStringLiteral(" = %1"), none(phi));
    currentResult_->setAccessibleNames(QStringLiteral("I = %1"), none(QStringLiteral("I")));
    circuitCurrent_->setAccessibleNames(onCircuit + QStringLiteral(" = %1"), none(onCircuit));
    if (upperOverlay_) {
        upperOverlay_->setAccessibleNames(words(phrases::kUpperOverlayShown), words(phrases::kUpperOverlayEmpty));
        lowerOverlay_->setAccessibleNames(words(phrases::kLowerOverlayShown), words(phrases::kLowerOverlayEmpty));
    }
}

void SolverForm::Button1Click() {
    solution_->show();
    for (ui::Label* l : {phiEquals_, currentEquals_, phiResult_, currentResult_}) l->show();
    // The upper label's flag decides for both overlays; those visible from the start need nothing
    // here.
    if (d_.overlays && !d_.overlays->upper.visibleAtStart) {
        upperOverlay_->show();
        lowerOverlay_->show();
    }

    const Notation notation = interfaceNotation(QLocale().decimalPoint().toStdString());
    std::vector<Entry> rows;
    for (int row = 0; row < rowCount(); ++row)
        rows.push_back({edits_[size_t(row)]->text().toStdString(), units_[size_t(row)]->currentText().toStdString()});
    // Rows go in as typed text and selector words; solve() does the conversion and reports a
    // failure in the outcome, so the steps below still run after one.
    const Outcome outcome = solve(d_.problem, rows, notation);
    // Comes before the throws, so that the values reached before a failure are still written.
    apply(outcome);
    // Also before the throws, so the worked window follows failed solves too. It moves rows away,
    // so nothing after this may read them.
    followWorked(std::move(rows), outcome, notation);
    // A text that does not convert is the fault of its box, which takes the
    // focus after the error box; any other failure is not.
    if (outcome.failedRow >= 0)
        throw ui::BoxError(edits_[size_t(outcome.failedRow)], outcome.fault->message());
    // Either throw leaves the method here, so scrolling and the verdict are reached only by a
    // solve without a fault.
    if (outcome.fault) throw *outcome.fault;
    // On a small screen the results, at the foot of the derivation, come into view.
    scrollIntoView({currentEquals_->geometry() | currentResult_->geometry(),
                    phiEquals_->geometry() | phiResult_->geometry(), solution_->geometry()});
    giveVerdict(outcome.verdict());
}

// Writes what the solve got to, in the order the steps ran.
void SolverForm::apply(const Outcome& outcome) {
    // The overlay pointers are null in a problem without overlays. A step the solve did not reach
    // leaves its labels with their earlier text.
    if (upperOverlay_ && outcome.overlaysWritten()) {
        upperOverlay_->setText(fromUtf8(outcome.upperOverlay));
        lowerOverlay_->setText(fromUtf8(outcome.lowerOverlay));
    }
    if (outcome.currentWritten()) {
        circuitCurrent_->setText(fromUtf8(outcome.currentText));
        // The design may keep this label hidden at the start, so the first computed current has to
        // reveal it.
        circuitCurrent_->show();
    }
    if (outcome.done()) {
        phiResult_->setText(fromUtf8(outcome.phiText));
        currentResult_->setText(fromUtf8(outcome.currentText));
        ui::setTitle(words(phrases::kTitle));
    }
}

// Any verdict other than these two shows no message.
void SolverForm::giveVerdict(Verdict verdict) {
    if (verdict == Verdict::False)
        ui::showMessage(words(phrases::kVerdictFalse));
    else if (verdict == Verdict::True)
        ui::showMessage(words(phrases::kVerdictTrue));
}

// The job is named in ASCII for spoolers and PDF printers: "ohmlab Form17".
void SolverForm::Button2Click() { ui::printForm(this, QStringLiteral("ohmlab ") + objectName()); }

// The worked solution beside the form: a context menu on the derivation and
// the results, Ctrl+D, a window that follows every later solve.
void SolverForm::attachWorked() {
    // Must run after buildRightSide(): the lists copy the pointers as they are now. The derivation
    // picture is in the first list but not in the second, which holds just the labels with
    // computed text.
    worked_ = new ui::WorkedLink(this, QStringLiteral("Form%1Worked").arg(d_.problem.form),
                                 {solution_, phiResult_, currentResult_, circuitCurrent_},
                                 {phiResult_, currentResult_, circuitCurrent_},
                                 words(phrases::kNoSolutionYet));
}

// Keeps what the text needs; the text itself is written only when shown.
void SolverForm::followWorked(std::vector<Entry> rows, const Outcome& outcome, const Notation& notation) {
    // The rows, outcome and notation are kept by value because Button1Click's locals are gone when
    // the text is asked for. The problem is a reference into the design, which has to live as long
    // as this function may be called.
    worked_->follow([&problem = d_.problem, rows = std::move(rows), outcome, notation] {
        return solutionView(problem, rows, outcome, notation);
    });
}

}  // namespace ohm
