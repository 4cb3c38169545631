#include "Unit1.h"

#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <string>

#include "numeric/conversion.h"
#include "numeric/decimal.h"
#include "numeric/extended.h"
#include "numeric/fault.h"
#include "ui/descriptions.h"
#include "ui/guard.h"

TForm1* Form1 = nullptr;

namespace {

// The last calculation's inputs and results; nothing else reads them.
double R1, R2, R3, Ra, Rb, Rc;

using ui::FontSpec;
const QString kSansSerif = QStringLiteral("MS Sans Serif");

ui::FormDesign design() {
    return {
        .name = QStringLiteral("Form1"),
        .caption = QStringLiteral("Form1"),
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

void describePictures(const QList<std::pair<ui::Picture*, QString>>& pictures) {
    const auto descriptions = ui::readDescriptions({QStringLiteral(":/deltastar/descriptions.tsv"),
                                                    QStringLiteral(":/deltastar/descriptions-formulas.tsv")});
    for (const auto& [picture, key] : pictures) ui::describe(picture, descriptions, key);
}

// An overflow left pending by the previous store surfaces before the text is
// read. A text that does not convert is the fault of its box, which takes
// the focus after the error box.
double convert(numeric::FloatEnv& env, QLineEdit* edit, const std::string& sep) {
    try {
        return env.storeDouble(numeric::toExtended(env, edit->text().toStdString(), sep));
    } catch (const numeric::Fault& fault) {
        if (fault.kind() != numeric::FaultKind::Conversion) throw;
        throw ui::BoxError(edit, fault.what());
    }
}

}  // namespace

TForm1::TForm1() : ui::Form(design()) {
    const FontSpec kInputCaption = inputCaptionFont();
    Image1 = addPicture("Image1", {8, 8, 265, 233}, ":/deltastar/delta.svg", kNatural);
    Image2 = addPicture("Image2", {288, 8, 217, 273}, ":/deltastar/star.svg", kNatural);
    Label8 = addLabel("Label8", {600, 64}, "R1", kInputCaption);
    Label9 = addLabel("Label9", {600, 120}, "R2", kInputCaption);
    Label10 = addLabel("Label10", {600, 176}, "R3", kInputCaption);
    Edit1 = addEdit("Edit1", {624, 56, 81, 32}, kInput);
    Edit2 = addEdit("Edit2", {624, 112, 81, 32}, kInput);
    Edit3 = addEdit("Edit3", {624, 168, 81, 32}, kInput);
    Label4 = addLabel("Label4", {544, 216}, "Ra", kResultCaption);
    Label5 = addLabel("Label5", {680, 208}, "Rb", kResultCaption);
    Label6 = addLabel("Label6", {816, 208}, "Rc", kResultCaption);
    Label1 = addLabel("Label1", {558, 240}, "", kResult);
    Label2 = addLabel("Label2", {696, 240}, "", kResult);
    Label3 = addLabel("Label3", {832, 240}, "", kResult);
    Image3 = addPicture("Image3", {16, 304, 657, 289}, ":/deltastar/derivation.svg", kNatural);
    Image3->hide();
    Button1 = addButton("Button1", {800, 496, 153, 57}, QStringLiteral("Рассчитать"), kButton);

    describePictures({{Image1, "delta"}, {Image2, "star"}, {Image3, "derivation"}});
    nameForScreenReader();

    setTabOrder(Button1, Edit1);
    setTabOrder(Edit1, Edit2);
    setTabOrder(Edit2, Edit3);
    Button1->setFocus();
    setEnterButton(Button1);  // Enter in a box calculates

    ui::onClick(Button1, [this] { Button1Click(); });
}

// R1 lies opposite corner a, R2 opposite b, R3 opposite c.
void TForm1::nameForScreenReader() {
    Edit1->setAccessibleName(QStringLiteral("R1, сопротивление треугольника между вершинами b и c"));
    Edit2->setAccessibleName(QStringLiteral("R2, сопротивление треугольника между вершинами c и a"));
    Edit3->setAccessibleName(QStringLiteral("R3, сопротивление треугольника между вершинами a и b"));
    const QString none = QStringLiteral(": не вычислено");
    Label1->setAccessibleNames(QStringLiteral("Ra = %1"), QStringLiteral("Ra") + none);
    Label2->setAccessibleNames(QStringLiteral("Rb = %1"), QStringLiteral("Rb") + none);
    Label3->setAccessibleNames(QStringLiteral("Rc = %1"), QStringLiteral("Rc") + none);
}

void TForm1::Button1Click() {
    using numeric::Extended;
    const QString separator = QLocale().decimalPoint();
    const std::string sep = separator.toStdString();
    numeric::FloatEnv env;

    R1 = convert(env, Edit1, sep);
    R2 = convert(env, Edit2, sep);
    R3 = convert(env, Edit3, sep);
    // Products and sums in extended precision, in exactly this order.
    Ra = env.storeDouble(env.divide(Extended(R2) * R3, (Extended(R1) + R2) + R3));
    Rb = env.storeDouble(env.divide(Extended(R1) * R3, (Extended(R3) + R1) + R2));
    Rc = env.storeDouble(env.divide(Extended(R2) * R1, (Extended(R3) + R1) + R2));
    env.sync();  // an overflowing Rc fails here, before any label changes

    const QString a = QString::fromStdString(numeric::formatPattern02(Ra, sep));
    const QString b = QString::fromStdString(numeric::formatPattern02(Rb, sep));
    const QString c = QString::fromStdString(numeric::formatPattern02(Rc, sep));
    Label1->setText(a);
    Label2->setText(b);
    Label3->setText(c);
    Image3->setVisible(true);
}
