#include "Unit1.h"

#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <string>

#include "calc/Calculation.h"
#include "Solution.h"
#include "Phrases.h"
#include "Practice.h"
#include "ui/guard.h"
#include "ui/language.h"
#include "ui/phrases.h"
#include "ui/worked.h"

TForm1* Form1 = nullptr;

namespace {

using ui::FontSpec;
const QString kSansSerif = QStringLiteral("MS Sans Serif");

QString words(const char* phrase) { return ui::phrase(star::phrases::kContext, phrase); }

ui::FormDesign design() {
    return {
        .name = QStringLiteral("Form1"),
        .caption = words(star::phrases::kCaption),
        .position = {194, 123},
        .size = {1012, 689},
        .sizeOf = ui::SizeOf::Outer,
        .border = ui::Border::Resizable,
        .background = ui::systemColor(ui::SystemColor::BtnFace),
        .font = {.family = kSansSerif, .pixelHeight = 11, .bold = true},
    };
}

// A system colour is read once the application exists, not at static initialisation.
FontSpec inputCaptionFont() {
    return {.family = kSansSerif,
            .pixelHeight = 11,
            .bold = true,
            .color = ui::systemColor(ui::SystemColor::WindowText)};
}
const FontSpec kInput{.family = kSansSerif, .pixelHeight = 19, .color = ui::clFuchsia};
const FontSpec kResultCaption{
    .family = kSansSerif, .pixelHeight = 16, .italic = true, .color = ui::clFuchsia};
const FontSpec kResult{.family = kSansSerif, .pixelHeight = 24, .color = ui::clBlue};
const FontSpec kButton{.family = kSansSerif, .pixelHeight = 24, .bold = true, .color = ui::clBlack};

constexpr auto kNatural = ui::Picture::Fit::Natural;

// A picture in the interface's language: "delta" -> ":/deltastar/delta.svg",
// in English ":/deltastar/en/delta.svg".
QString art(const char* name) {
    const bool english = ui::language() == ui::Language::English;
    return QStringLiteral(":/deltastar/%1%2.svg").arg(english ? QStringLiteral("en/") : QString(), QLatin1String(name));
}

void describePictures(const QList<std::pair<ui::Picture*, QString>>& pictures) {
    for (const auto& [picture, art] : pictures)
        for (const text::PictureWords& w : star::phrases::kPictures)
            if (art == QLatin1String(w.art)) {
                picture->setAccessibleName(words(w.name));
                picture->setAccessibleDescription(words(w.description));
            }
}

}  // namespace

QString converterArt(const char* name) { return art(name); }

TForm1::TForm1() : ui::Form(design()) {}

void TForm1::build() {
    const FontSpec kInputCaption = inputCaptionFont();
    auto* delta = addPicture("Image1", {8, 8, 265, 233}, art("delta"), kNatural);
    auto* star = addPicture("Image2", {288, 8, 217, 273}, art("star"), kNatural);
    addLabel("Label8", {600, 64}, "R1", kInputCaption);
    addLabel("Label9", {600, 120}, "R2", kInputCaption);
    addLabel("Label10", {600, 176}, "R3", kInputCaption);
    edits_ = {addEdit("Edit1", {624, 56, 81, 32}, kInput), addEdit("Edit2", {624, 112, 81, 32}, kInput),
              addEdit("Edit3", {624, 168, 81, 32}, kInput)};
    resultCaptions_ = {addLabel("Label4", {544, 216}, "Ra", kResultCaption),
                       addLabel("Label5", {680, 208}, "Rb", kResultCaption),
                       addLabel("Label6", {816, 208}, "Rc", kResultCaption)};
    results_ = {addLabel("Label1", {558, 240}, "", kResult), addLabel("Label2", {696, 240}, "", kResult),
                addLabel("Label3", {832, 240}, "", kResult)};
    derivation_ = addPicture("Image3", {16, 304, 657, 289}, art("derivation"), kNatural);
    derivation_->hide();
    calculateButton_ = addButton("Button1", {800, 496, 153, 57}, words(star::phrases::kCalculate), kButton);

    describePictures({{delta, "delta"}, {star, "star"}, {derivation_, "derivation"}});
    nameForScreenReader();

    setTabOrder(calculateButton_, edits_[0]);
    setTabOrder(edits_[0], edits_[1]);
    setTabOrder(edits_[1], edits_[2]);
    calculateButton_->setFocus();
    setEnterButton(calculateButton_);  // Enter in a box calculates

    ui::onClick(calculateButton_, [this] { Button1Click(); });
    attachWorked();
    ::star::offerPractice(this, {delta, star});
}

// R1 lies opposite corner a, R2 opposite b, R3 opposite c.
void TForm1::nameForScreenReader() {
    edits_[0]->setAccessibleName(words(star::phrases::kMeaningR1));
    edits_[1]->setAccessibleName(words(star::phrases::kMeaningR2));
    edits_[2]->setAccessibleName(words(star::phrases::kMeaningR3));
    for (size_t k = 0; k < 3; ++k) {
        const QString name = QString::fromLatin1(star::kFormulas[k].name);
        results_[k]->setAccessibleNames(
            name + QStringLiteral(" = %1"),
            ui::phrase(ui::phrases::kContext, ui::phrases::kNotComputed).arg(name));
    }
}

void TForm1::Button1Click() {
    const std::string sep = QLocale().decimalPoint().toStdString();
    std::array<std::string, 3> typed;
    for (size_t i = 0; i < 3; ++i) typed[i] = edits_[i]->text().toStdString();
    const star::Calculation c = star::calculate(typed, sep);
    followWorked(typed, c, sep);
    if (c.fault) {
        // A text that does not convert is the fault of its box, which takes
        // the focus after the error box. An overflow left pending by the
        // previous store surfaces at a box too, but is not its fault.
        if (c.failedBox >= 0 && c.fault->kind() == numeric::FaultKind::Conversion)
            throw ui::BoxError(edits_[size_t(c.failedBox)], c.fault->message());
        throw *c.fault;  // no label changes
    }
    for (size_t k = 0; k < 3; ++k) results_[k]->setText(QString::fromStdString(c.texts[k]));
    derivation_->setVisible(true);
    bringResultsIntoView();
}

// On a small screen: the results, then the derivation's last line (the
// formulas of Rb, Ra and Rc, in the picture's lowest 67 pixels), then as
// much of the derivation as the view holds with them.
void TForm1::bringResultsIntoView() {
    QRect results;
    for (size_t k = 0; k < 3; ++k) results |= results_[k]->geometry() | resultCaptions_[k]->geometry();
    const QRect derivation = derivation_->geometry();
    scrollIntoView({results, derivation.adjusted(0, derivation.height() - 67, 0, 0), derivation});
}

// The worked solution: a context menu on the derivation and the three
// results, Ctrl+D, a window that follows every press of «Рассчитать».
void TForm1::attachWorked() {
    const QList<QWidget*> results(results_.begin(), results_.end());
    worked_ = new ui::WorkedLink(
        this, QStringLiteral("Form1Worked"), QList<QWidget*>{derivation_} + results, results,
        words(star::phrases::kNoSolutionYet));
    // Where the screen has no room beside the form, the worked window may
    // cover the pictures, not the boxes, the results or the button.
    QList<QWidget*> clear{edits_.begin(), edits_.end()};
    clear << results_[0] << results_[1] << results_[2] << resultCaptions_[0] << resultCaptions_[1]
          << resultCaptions_[2] << calculateButton_;
    for (const char* caption : {"Label8", "Label9", "Label10"}) clear << findChild<QWidget*>(caption);
    worked_->keepClear(clear);
}

// Keeps what the text needs; the text itself is written only when shown.
void TForm1::followWorked(const std::array<std::string, 3>& typed, const star::Calculation& c,
                          const std::string& sep) {
    worked_->follow([typed, c, sep] { return star::solutionView(typed, c, sep); });
}
