/*
 * Builds one problem window from a SolverDesign table and runs its solve. build() creates the left
 * column and the right side first, because the tab order, the spoken names and the button handlers
 * work on widgets already stored in the members. A press of Button1 reads the boxes, applies the
 * units, evaluates the design's two formulas through one FloatEnv and fills the labels; the sign
 * of the current picks the closing message.
 */
#include "SolverForm.h"

#include <QComboBox>
#include <QLocale>
#include <QPushButton>

#include "numeric/conversion.h"
#include "numeric/decimal.h"
#include "numeric/units.h"
#include "pictures/Artwork.h"
#include "ui/accessibility.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/guard.h"
#include "ui/printing.h"

namespace ohm {

namespace {

const QStringList kVoltUnits{QStringLiteral("мкВ"), QStringLiteral("В"), QStringLiteral("кВ")};
const QStringList kOhmUnits{QStringLiteral("мкОм"), QStringLiteral("Ом"), QStringLiteral("кОм")};

// The widget names of one given row and the quantity it holds; kind picks both the unit list
// offered and the factors applied.
struct RowNames {
    const char* picture;
    const char* equals;
    const char* edit;
    const char* combo;
    numeric::Quantity kind;
};
// Row 2's selector is ComboBox3 and row 3's is ComboBox2.
constexpr RowNames kRows[6] = {
    {"Image2", "Label3", "Edit1", "ComboBox1", numeric::Quantity::Voltage},
    {"Image3", "Label4", "Edit2", "ComboBox3", numeric::Quantity::Resistance},
    {"Image4", "Label5", "Edit3", "ComboBox2", numeric::Quantity::Voltage},
    {"Image5", "Label6", "Edit4", "ComboBox4", numeric::Quantity::Resistance},
    {"Image10", "Label12", "Edit5", "ComboBox5", numeric::Quantity::Resistance},
    {"Image11", "Label13", "Edit6", "ComboBox6", numeric::Quantity::Resistance},
};
// Selectors are applied in the order of their numbers: E1, E2, r01, r02, row 5, row 6.
constexpr int kUnitOrder[6] = {0, 2, 1, 3, 4, 5};

// Rows 0 to 3 hold the two sources on each form; the symbols of rows 4 and 5 come from the design.
const char* const kRowSymbols[4] = {"sym_E1", "sym_r01", "sym_E2", "sym_r02"};

// What a screen reader says for each given quantity, by its symbol picture.
struct Spoken {
    const char* symbol;
    const char* name;
    const char* meaning;
};
// Matched by symbol name in nameForScreenReader(); a row whose symbol is missing here gets no
// spoken names. The wide r02 picture needs no entry, because the lookup goes by kRowSymbols and
// not by the picture shown.
constexpr Spoken kSpoken[] = {
    {"sym_E1", "E1", "ЭДС первого источника"},
    {"sym_r01", "r01", "внутреннее сопротивление первого источника"},
    {"sym_E2", "E2", "ЭДС второго источника"},
    {"sym_r02", "r02", "внутреннее сопротивление второго источника"},
    {"sym_r1", "r1", "сопротивление внешнего резистора в верхней ветви"},
    {"sym_r2", "r2", "сопротивление внешнего резистора в нижней ветви"},
};

const ui::FontSpec kHeadingFont{QStringLiteral("Times New Roman"), 21, true};

ui::FormDesign formDesign(const SolverDesign& d) {
    ui::FormDesign f;
    f.name = QStringLiteral("Form%1").arg(d.number);
    f.caption = QString::fromUtf8(d.caption);
    f.position = d.screen;
    f.size = d.client;
    f.background = ui::systemColor(d.background);
    f.font = sansFont(11);
    return f;
}

}  // namespace

ui::FontSpec sansFont(int pixels, bool bold) {
    ui::FontSpec f;
    f.pixelHeight = pixels;
    f.bold = bold;
    return f;
}

// d_ is a reference, so the design must outlive the form.
SolverForm::SolverForm(const SolverDesign& design) : ui::Form(formDesign(design)), d_(design) {}

void SolverForm::build() {
    buildLeftColumn();
    buildRightSide();
    setTabOrder();
    nameForScreenReader();
    ui::onClick(button1_, [this] { Button1Click(); });
    ui::onClick(button2_, [this] { Button2Click(); });
}

void SolverForm::buildLeftColumn() {
    addLabel("Label2", d_.findHeading, QStringLiteral("Найти:"), kHeadingFont);
    describeArt(addPicture("Image1", d_.findPicture, artResource("find"), ui::Picture::Fit::Stretch), "find");
    addLabel("Label1", d_.givenHeading, QStringLiteral("Дано:"), kHeadingFont);

    for (int row = 0; row < d_.rowCount; ++row) {
        const RowNames& n = kRows[row];
        const int left = d_.rowLeft;
        const int top = d_.rowTops[size_t(row)];
        const char* symbol = row < 4 ? kRowSymbols[row] : (row == 4 ? d_.row5Symbol : d_.row6Symbol);
        QRect symbolBox(left, top, 41, 33);
        if (row == 3 && d_.row4PictureShift) {  // a wider r02 that ends where the others end
            // Only the left edge moves: with a shift of 5, a box at x = 10 and 41 wide becomes one
            // at x = 5 and 46 wide.
            symbolBox.adjust(-d_.row4PictureShift, 0, 0, 0);
            symbol = "sym_r02_wide";
        }
        describeArt(addPicture(n.picture, symbolBox, artResource(symbol), ui::Picture::Fit::Stretch), symbol);
        // Only the "=" drops in row 4; its symbol and edit box are still placed from top.
        const int equalsTop = row == 4 ? top + d_.row5EqualsDrop : top;
        addLabel(n.equals, QPoint(left + 48, equalsTop), QStringLiteral("="), sansFont(20));
        const QRect editBox(left + 72, top + 8, d_.editWidth, 21);
        edits_[size_t(row)] = addEdit(n.edit, editBox);
        const bool volts = n.kind == numeric::Quantity::Voltage;
        // QRect::right() is left + width - 1, so the + 1 reaches the true edge and 7 is the gap.
        // With rowLeft 10 and editWidth 41 the edit starts at 82, right() is 122 and the selector
        // starts at 130.
        units_[size_t(row)] =
            addComboBox(n.combo, QRect(editBox.right() + 1 + 7, editBox.top(), 57, 21),
                        volts ? kVoltUnits : kOhmUnits, volts ? QStringLiteral("В") : QStringLiteral("Ом"));
    }
    button1_ = addButton("Button1", d_.button1, QStringLiteral("Решить"));
    button2_ = addButton("Button2", d_.button2, QStringLiteral("Печать"));
}

void SolverForm::buildRightSide() {
    const QString circuit = QStringLiteral("circuit%1").arg(d_.number);
    const QString solution = QStringLiteral("solution%1").arg(d_.number);
    describeArt(addPicture("Image6", d_.circuit, artResource(circuit), ui::Picture::Fit::Stretch), circuit);
    solution_ = addPicture("Image7", d_.solution, artResource(solution), ui::Picture::Fit::Stretch);
    describeArt(solution_, solution);
    // Hidden until Button1Click(), like the "=" and result labels below. Once shown they stay,
    // since a later solve only rewrites the texts.
    solution_->hide();

    addLabel("Label7", d_.solutionHeading, QStringLiteral("Решение"), sansFont(20, true));
    label8_ = addLabel("Label8", d_.label8, QStringLiteral("="), sansFont(24));
    label10_ = addLabel("Label10", d_.label10, QString(), d_.resultFont);
    label9_ = addLabel("Label9", d_.label9, QStringLiteral("="), sansFont(24));
    label11_ = addLabel("Label11", d_.label11, QString(), d_.resultFont);
    for (ui::Label* l : {label8_, label9_, label10_, label11_}) l->hide();

    currentLabel_ = addLabel(d_.currentLabelName, d_.currentLabel.pos, QString(), d_.currentLabel.font);
    currentLabel_->setVisible(d_.currentLabel.visibleAtStart);
    // A design must set both overlay specs or neither: only overlayUpper is tested, and
    // overlayLower is dereferenced along with it.
    if (d_.overlayUpper) {
        overlayUpper_ = addLabel("Label13", d_.overlayUpper->pos, QString(), d_.overlayUpper->font);
        overlayLower_ = addLabel("Label14", d_.overlayLower->pos, QString(), d_.overlayLower->font);
        overlayUpper_->setVisible(d_.overlayUpper->visibleAtStart);
        overlayLower_->setVisible(d_.overlayLower->visibleAtStart);
    }
}

// Edit1..Edit4, ComboBox1..ComboBox4, Button1, then row 5 and row 6, then Button2.
void SolverForm::setTabOrder() {
    QList<QWidget*> chain{edits_[0], edits_[1], edits_[2], edits_[3]};
    // units_ is indexed by row, so taking row 2 before row 1 visits ComboBox1, 2, 3, 4 in the
    // order of their numbers.
    chain << units_[0] << units_[2] << units_[1] << units_[3] << button1_;
    for (int row = 4; row < d_.rowCount; ++row) chain << edits_[size_t(row)] << units_[size_t(row)];
    chain << button2_;
    // QWidget::setTabOrder places the second widget right after the first, so the pairs have to be
    // linked from the front of the chain to its end.
    for (int i = 0; i + 1 < chain.size(); ++i) QWidget::setTabOrder(chain[i], chain[i + 1]);
}

// Each box says what it holds; the result labels say what they show, also
// while they are still empty.
void SolverForm::nameForScreenReader() {
    for (int row = 0; row < d_.rowCount; ++row) {
        const char* symbol = row < 4 ? kRowSymbols[row] : (row == 4 ? d_.row5Symbol : d_.row6Symbol);
        for (const Spoken& q : kSpoken) {
            if (qstrcmp(q.symbol, symbol) != 0) continue;
            const QString name = QString::fromUtf8(q.name);
            edits_[size_t(row)]->setAccessibleName(name + QStringLiteral(", ") +
                                                   QString::fromUtf8(q.meaning));
            ui::nameForScreenReader(units_[size_t(row)], QStringLiteral("единица ") + name);
            // The "=" labels have no member, so they are found by the object name from kRows. The
            // result is not checked, so the rows must have been built by now.
            findChild<QLabel*>(QString::fromLatin1(kRows[row].equals))
                ->setAccessibleName(name + QStringLiteral(" ="));
        }
    }
    const QString none = QStringLiteral(": не вычислено");
    const QString phi = QStringLiteral("φ1 − φ2");
    label8_->setAccessibleName(phi + QStringLiteral(" ="));
    label9_->setAccessibleName(QStringLiteral("I ="));
    label10_->setAccessibleNames(phi + QStringLiteral(" = %1"), phi + none);
    label11_->setAccessibleNames(QStringLiteral("I = %1"), QStringLiteral("I") + none);
    currentLabel_->setAccessibleNames(QStringLiteral("I на схеме = %1"), QStringLiteral("I на схеме") + none);
    if (overlayUpper_) {
        overlayUpper_->setAccessibleNames(QStringLiteral("E1, r01 на схеме: %1"),
                                          QStringLiteral("E1, r01 на схеме: не заданы"));
        overlayLower_->setAccessibleNames(QStringLiteral("E2, r02 на схеме: %1"),
                                          QStringLiteral("E2, r02 на схеме: не заданы"));
    }
}

void SolverForm::Button1Click() {
    // Shown before the boxes are read, so a fault while reading leaves the derivation visible and
    // the result labels with their previous texts.
    solution_->show();
    for (ui::Label* l : {label8_, label9_, label10_, label11_}) l->show();
    if (d_.overlayUpper && !d_.overlayUpper->visibleAtStart) {
        overlayUpper_->show();
        overlayLower_->show();
    }

    const std::string sep = QLocale().decimalPoint().toStdString();
    // One environment serves the whole solve, so an overflow raised by one store can stay pending
    // and surface at a later step.
    numeric::FloatEnv env;
    // Rows the form lacks stay 0, so a form with four rows passes R5 = R6 = 0 to its formulas.
    float value[6] = {};
    for (int row = 0; row < d_.rowCount; ++row)
        value[row] =
            env.storeSingle(numeric::toExtended(env, edits_[size_t(row)]->text().toStdString(), sep));

    // Reached only after each box has been converted, so a box that cannot be read leaves the
    // overlays as they were.
    if (overlayUpper_) {
        // Latin B, Cyrillic Ом; the texts as typed, whatever the selectors say.
        overlayUpper_->setText(edits_[0]->text() + QStringLiteral("B, ") + edits_[1]->text() +
                               QStringLiteral("Ом"));
        overlayLower_->setText(edits_[2]->text() + QStringLiteral("B, ") + edits_[3]->text() +
                               QStringLiteral("Ом"));
    }

    for (int row : kUnitOrder) {
        // kUnitOrder lists six rows; those beyond rowCount have no selector and their units_ entry
        // is null.
        if (row >= d_.rowCount) continue;
        value[row] = numeric::applyUnit(env, value[row], units_[size_t(row)]->currentText().toStdString(),
                                        kRows[row].kind);
    }

    // Filled by position: value is indexed by row, and the rows run in the order of the fields of
    // Givens.
    const Givens g{value[0], value[1], value[2], value[3], value[4], value[5]};
    const Quotient p = d_.phi(g);
    // The formula supplies only the two parts and env divides them. The quotient is rounded to a
    // float before the current's formula takes it, so the current follows from the stored φ1 − φ2
    // and not from the wider quotient.
    const float phi = env.storeSingle(env.divide(p.num, p.den));
    const Quotient c = d_.current(g, phi);
    const float current = env.storeSingle(env.divide(c.num, c.den));

    // The circuit label and Label11 show the same text of the current.
    const QString currentText = QString::fromStdString(numeric::resultText(env, current, 'A', sep));
    currentLabel_->setText(currentText);
    currentLabel_->show();
    // The circuit label already has the new current here; if writing φ1 − φ2 faults, Label11 keeps
    // its previous text.
    label10_->setText(QString::fromStdString(numeric::resultText(env, phi, 'B', sep)));
    label11_->setText(currentText);
    ui::Application::setTitle(QStringLiteral("Обобщеный Закон Ома"));
    giveVerdict(current);
}

// Goes by the sign of the stored current, not by its text: 0.000001 counts as positive although
// five decimals show it as 0A. A current of exactly 0 passes both tests, and no message appears.
void SolverForm::giveVerdict(float current) {
    if (current < 0)
        ui::showMessage(QStringLiteral("Выбранное направление тока не соответствует истинному"));
    else if (current > 0)
        ui::showMessage(QStringLiteral("Выбранное направление тока соответствует истинному"));
}

void SolverForm::Button2Click() { ui::printForm(this); }

}  // namespace ohm
