#include "SolverForm.h"

#include <QComboBox>
#include <QLocale>
#include <QPushButton>

#include "forms/Artwork.h"
#include "solve/Worked.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/guard.h"
#include "ui/printing.h"
#include "ui/title.h"
#include "ui/worked.h"

namespace ohm {

namespace {

const QStringList kVoltUnits{QStringLiteral("мкВ"), QStringLiteral("В"), QStringLiteral("кВ")};
const QStringList kOhmUnits{QStringLiteral("мкОм"), QStringLiteral("Ом"), QStringLiteral("кОм")};

// Design names of a row's controls; its selector is numbered by selectorNumber().
struct RowNames {
    const char* picture;
    const char* equals;
    const char* edit;
};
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
constexpr Spoken kSpokenSources[kSourceRows] = {
    {"E1", "ЭДС первого источника"},
    {"r01", "внутреннее сопротивление первого источника"},
    {"E2", "ЭДС второго источника"},
    {"r02", "внутреннее сопротивление второго источника"},
};
constexpr Spoken kSpokenR1{"r1", "сопротивление внешнего резистора в верхней ветви"};
constexpr Spoken kSpokenR2{"r2", "сопротивление внешнего резистора в нижней ветви"};

const ui::FontSpec kHeadingFont{.family = QStringLiteral("Times New Roman"), .pixelHeight = 21, .bold = true};

ui::FormDesign formDesign(const SolverDesign& d) {
    ui::FormDesign f;
    f.name = QStringLiteral("Form%1").arg(d.problem.form);
    f.caption = QString::fromUtf8(d.caption);
    f.position = d.screen;
    f.size = d.client;
    f.background = ui::systemColor(d.background);
    f.font = sansFont(11);
    return f;
}

QString fromUtf8(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

ui::FontSpec sansFont(int pixels, bool bold) { return {.pixelHeight = pixels, .bold = bold}; }

SolverForm::SolverForm(const SolverDesign& design) : ui::Form(formDesign(design)), d_(design) {
    Q_ASSERT(d_.overlays.has_value() == d_.problem.sourceOverlays);
}

void SolverForm::build() {
    buildLeftColumn();
    const QList<QWidget*> leftColumn = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    buildRightSide();
    setTabOrder();
    setEnterButton(solveButton_);  // Enter in a box solves
    nameForScreenReader();
    attachWorked();
    worked_->keepClear(leftColumn);  // the worked window may cover the circuit side, never the givens
    ui::onClick(solveButton_, [this] { Button1Click(); });
    ui::onClick(printButton_, [this] { Button2Click(); });
}

void SolverForm::buildLeftColumn() {
    addLabel("Label2", d_.findHeading, QStringLiteral("Найти:"), kHeadingFont);
    describeArt(addPicture("Image1", d_.findPicture, artResource("find"), ui::Picture::Fit::Stretch), "find");
    addLabel("Label1", d_.givenHeading, QStringLiteral("Дано:"), kHeadingFont);

    for (int row = 0; row < rowCount(); ++row) {
        const RowNames& n = kRows[row];
        const bool source = row < kSourceRows;
        const ExternalRow* external = source ? nullptr : &d_.externalRows[size_t(row - kSourceRows)];
        const int left = d_.rowLeft;
        const int top = source ? d_.sourceTops[size_t(row)] : external->top;

        const char* art = source                                        ? kSourceArt[row]
                          : d_.problem.symbolOf(row) == Symbol::r1 ? "sym_r1"
                                                                        : "sym_r2";
        QRect artBox(left, top, 41, 33);
        if (row == 3) {
            art = d_.r02Art;
            artBox.adjust(-d_.r02ArtExtraLeft, 0, 0, 0);
        }
        describeArt(addPicture(n.picture, artBox, artResource(art), ui::Picture::Fit::Stretch), art);

        const int equalsTop = source ? top : top + external->equalsDrop;
        addLabel(n.equals, QPoint(left + 48, equalsTop), QStringLiteral("="), sansFont(20));
        const QRect editBox(left + 72, top + 8, d_.editWidth, 21);
        edits_[size_t(row)] = addEdit(n.edit, editBox);
        const bool volts = rowQuantity(row) == numeric::Quantity::Voltage;
        const QByteArray combo = "ComboBox" + QByteArray::number(selectorNumber(row));
        units_[size_t(row)] =
            addComboBox(combo.constData(), QRect(editBox.right() + 1 + 7, editBox.top(), 57, 21),
                        volts ? kVoltUnits : kOhmUnits, volts ? QStringLiteral("В") : QStringLiteral("Ом"));
    }
    solveButton_ = addButton("Button1", d_.solveButton, QStringLiteral("Решить"));
    printButton_ = addButton("Button2", d_.printButton, QStringLiteral("Печать"));
}

void SolverForm::buildRightSide() {
    const QString circuit = QStringLiteral("circuit%1").arg(d_.problem.form);
    const QString solution = QStringLiteral("solution%1").arg(d_.problem.form);
    describeArt(addPicture("Image6", d_.circuit, artResource(circuit), ui::Picture::Fit::Stretch), circuit);
    solution_ = addPicture("Image7", d_.solution, artResource(solution), ui::Picture::Fit::Stretch);
    describeArt(solution_, solution);
    solution_->hide();

    addLabel("Label7", d_.solutionHeading, QStringLiteral("Решение"), sansFont(20, true));
    phiEquals_ = addLabel("Label8", d_.phiEquals, QStringLiteral("="), sansFont(24));
    phiResult_ = addLabel("Label10", d_.phiResult, QString(), d_.resultFont);
    currentEquals_ = addLabel("Label9", d_.currentEquals, QStringLiteral("="), sansFont(24));
    currentResult_ = addLabel("Label11", d_.currentResult, QString(), d_.resultFont);
    for (ui::Label* l : {phiEquals_, currentEquals_, phiResult_, currentResult_}) l->hide();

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
        edits_[size_t(row)]->setAccessibleName(name + QStringLiteral(", ") + QString::fromUtf8(q.meaning));
        units_[size_t(row)]->setAccessibleName(QStringLiteral("единица ") + name);
        findChild<QLabel*>(QString::fromLatin1(kRows[row].equals))
            ->setAccessibleName(name + QStringLiteral(" ="));
    }
    const QString none = QStringLiteral(": не вычислено");
    const QString phi = QStringLiteral("φ1 − φ2");
    phiEquals_->setAccessibleName(phi + QStringLiteral(" ="));
    currentEquals_->setAccessibleName(QStringLiteral("I ="));
    phiResult_->setAccessibleNames(phi + QStringLiteral(" = %1"), phi + none);
    currentResult_->setAccessibleNames(QStringLiteral("I = %1"), QStringLiteral("I") + none);
    circuitCurrent_->setAccessibleNames(QStringLiteral("I на схеме = %1"),
                                        QStringLiteral("I на схеме") + none);
    if (upperOverlay_) {
        upperOverlay_->setAccessibleNames(QStringLiteral("E1, r01 на схеме: %1"),
                                          QStringLiteral("E1, r01 на схеме: не заданы"));
        lowerOverlay_->setAccessibleNames(QStringLiteral("E2, r02 на схеме: %1"),
                                          QStringLiteral("E2, r02 на схеме: не заданы"));
    }
}

void SolverForm::Button1Click() {
    solution_->show();
    for (ui::Label* l : {phiEquals_, currentEquals_, phiResult_, currentResult_}) l->show();
    if (d_.overlays && !d_.overlays->upper.visibleAtStart) {
        upperOverlay_->show();
        lowerOverlay_->show();
    }

    const std::string sep = QLocale().decimalPoint().toStdString();
    std::vector<Entry> rows;
    for (int row = 0; row < rowCount(); ++row)
        rows.push_back({edits_[size_t(row)]->text().toStdString(), units_[size_t(row)]->currentText().toStdString()});
    const Outcome outcome = solve(d_.problem, rows, sep);
    apply(outcome);
    followWorked(std::move(rows), outcome, sep);
    // A text that does not convert is the fault of its box, which takes the
    // focus after the error box; any other failure is not.
    if (outcome.failedRow >= 0)
        throw ui::BoxError(edits_[size_t(outcome.failedRow)], outcome.fault->message());
    if (outcome.fault) throw *outcome.fault;
    // On a small screen the results, at the foot of the derivation, come into view.
    scrollIntoView({currentEquals_->geometry() | currentResult_->geometry(),
                    phiEquals_->geometry() | phiResult_->geometry(), solution_->geometry()});
    giveVerdict(outcome.verdict());
}

// Writes what the solve got to, in the order the steps ran.
void SolverForm::apply(const Outcome& outcome) {
    if (upperOverlay_ && outcome.overlaysWritten()) {
        upperOverlay_->setText(fromUtf8(outcome.upperOverlay));
        lowerOverlay_->setText(fromUtf8(outcome.lowerOverlay));
    }
    if (outcome.currentWritten()) {
        circuitCurrent_->setText(fromUtf8(outcome.currentText));
        circuitCurrent_->show();
    }
    if (outcome.done()) {
        phiResult_->setText(fromUtf8(outcome.phiText));
        currentResult_->setText(fromUtf8(outcome.currentText));
        ui::setTitle(QStringLiteral("Обобщеный Закон Ома"));
    }
}

void SolverForm::giveVerdict(Verdict verdict) {
    if (verdict == Verdict::False)
        ui::showMessage(QStringLiteral("Выбранное направление тока не соответствует истинному"));
    else if (verdict == Verdict::True)
        ui::showMessage(QStringLiteral("Выбранное направление тока соответствует истинному"));
}

// The job is named in ASCII for spoolers and PDF printers: "ohmlab Form17".
void SolverForm::Button2Click() { ui::printForm(this, QStringLiteral("ohmlab ") + objectName()); }

// The worked solution beside the form: a context menu on the derivation and
// the results, Ctrl+D, a window that follows every later solve.
void SolverForm::attachWorked() {
    worked_ = new ui::WorkedLink(this, QStringLiteral("Form%1Worked").arg(d_.problem.form),
                                 {solution_, phiResult_, currentResult_, circuitCurrent_},
                                 {phiResult_, currentResult_, circuitCurrent_},
                                 QStringLiteral("Решения пока нет: введите данные и нажмите «Решить»."));
}

// Keeps what the text needs; the text itself is written only when shown.
void SolverForm::followWorked(std::vector<Entry> rows, const Outcome& outcome, const std::string& sep) {
    worked_->follow([&problem = d_.problem, rows = std::move(rows), outcome, sep] {
        const WorkedText t = worked(problem, rows, outcome, sep);
        return ui::WorkedText{QString::fromStdString(t.plain), QString::fromStdString(t.latex)};
    });
}

}  // namespace ohm
