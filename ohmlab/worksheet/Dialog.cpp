#include "Dialog.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include "Phrases.h"
#include "solve/Circuits.h"
#include "ui/dialogs.h"
#include "ui/form.h"
#include "ui/phrases.h"
#include "ui/practice.h"
#include "ui/printing.h"
#include "worksheet/Moodle.h"

namespace ohm::worksheet {

namespace {

QString words(const char* phrase) { return ui::phrase(phrases::kContext, phrase); }

// A file's margins, as writePdf() sets them.
constexpr double kMarginPoints = 15 / 25.4 * 72;

}  // namespace

// One page drawn by the very painting code of the PDF, scaled to fit.
class Preview : public QWidget {
public:
    explicit Preview(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("Preview"));
        setMinimumSize(420, 594);
        setFocusPolicy(Qt::StrongFocus);
        setAccessibleName(words(phrases::kSheetPreviewName));
    }
    void show(std::shared_ptr<const Pages> pages, QSizeF paper, int page) {
        pages_ = std::move(pages);
        paper_ = paper;
        page_ = page;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), palette().window());
        if (!pages_ || page_ < 0 || page_ >= pages_->count()) return;
        const double scale = std::min((width() - 8) / paper_.width(), (height() - 8) / paper_.height());
        const QSizeF size = paper_ * scale;
        const QRectF sheet((width() - size.width()) / 2, (height() - size.height()) / 2, size.width(),
                           size.height());
        p.fillRect(sheet, Qt::white);
        p.setPen(hasFocus() ? palette().highlight().color() : Qt::gray);
        p.drawRect(sheet.adjusted(-1, -1, 0, 0));
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(sheet.topLeft());
        p.scale(scale, scale);
        p.translate(kMarginPoints, kMarginPoints);
        pages_->paint(p, page_);
    }

private:
    std::shared_ptr<const Pages> pages_;
    QSizeF paper_;
    int page_ = 0;
};

WorksheetDialog::WorksheetDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("WorksheetDialog"));
    setWindowTitle(words(phrases::kSheetCaption));
    setAccessibleName(words(phrases::kSheetCaption));

    const auto named = [](QWidget* w, const char* name, const QString& label) {
        w->setObjectName(QLatin1String(name));
        w->setAccessibleName(label);
        return w;
    };
    const auto labelText = [](const char* phrase) {
        QString s = words(phrase);
        if (s.endsWith(u':')) s.chop(1);
        return s;
    };

    forms_ = new QComboBox(this);
    forms_->addItem(words(phrases::kSheetAllForms));
    for (int externals = 0; externals <= 2; ++externals)
        forms_->addItem(QString::fromStdString(familyChoice(externals)));
    forms_->addItem(words(phrases::kSheetOwnList));
    named(forms_, "FormsBox", labelText(phrases::kSheetForms));
    list_ = new QLineEdit(QString::fromStdString(formsText(allForms())), this);
    named(list_, "FormList", labelText(phrases::kSheetFormList));
    list_->setAccessibleDescription(words(phrases::kSheetFormListHint));
    list_->setToolTip(words(phrases::kSheetFormListHint));
    listError_ = new QLabel(this);
    listError_->setObjectName(QStringLiteral("FormListError"));
    listError_->setWordWrap(true);
    listError_->setTextFormat(Qt::PlainText);

    const auto spin = [&](const char* name, const char* label, int least, int largest, int value) {
        auto* s = new QSpinBox(this);
        s->setRange(least, largest);
        s->setValue(value);
        named(s, name, labelText(label));
        return s;
    };
    problems_ = spin("ProblemsBox", phrases::kSheetProblems, 1, kMaxProblems, 10);
    variants_ = spin("VariantsBox", phrases::kSheetVariants, 1, kMaxVariants, 2);
    first_ = spin("FirstBox", phrases::kSheetFirst, 1, kMaxFirst, 1);

    key_ = new QComboBox(this);
    for (const char* k : {phrases::kSheetNoKey, phrases::kSheetKeyAfter, phrases::kSheetKeyApart})
        key_->addItem(words(k));
    key_->setCurrentIndex(1);
    named(key_, "KeyBox", labelText(phrases::kSheetKeyLabel));
    paper_ = new QComboBox(this);
    paper_->addItems({words(phrases::kSheetPrinterPaper), QStringLiteral("A4"), QStringLiteral("Letter")});
    named(paper_, "PaperBox", labelText(phrases::kSheetPaper));

    auto* options = new QFormLayout;
    const auto row = [&](const char* label, QWidget* field) {
        auto* l = new QLabel(words(label), this);
        l->setBuddy(field);
        options->addRow(l, field);
    };
    row(phrases::kSheetForms, forms_);
    row(phrases::kSheetFormList, list_);
    options->addRow(listError_);
    row(phrases::kSheetProblems, problems_);
    row(phrases::kSheetVariants, variants_);
    row(phrases::kSheetFirst, first_);
    row(phrases::kSheetKeyLabel, key_);
    row(phrases::kSheetPaper, paper_);

    page_ = spin("PageBox", phrases::kSheetPreview, 1, 1, 1);
    pageCount_ = new QLabel(this);
    pageCount_->setObjectName(QStringLiteral("PageCount"));
    auto* pageRow = new QHBoxLayout;
    pageRow->addWidget(page_);
    pageRow->addWidget(pageCount_);
    pageRow->addStretch();
    auto* pageLabel = new QLabel(words(phrases::kSheetPreview), this);
    pageLabel->setBuddy(page_);
    options->addRow(pageLabel, pageRow);

    save_ = new QPushButton(ui::phrase(ui::phrases::kContext, ui::phrases::kSavePdf), this);
    save_->setObjectName(QStringLiteral("SaveButton"));
    moodle_ = new QPushButton(words(phrases::kMoodleSave), this);
    moodle_->setObjectName(QStringLiteral("MoodleButton"));
    print_ = new QPushButton(ui::phrase(ui::phrases::kContext, ui::phrases::kPrint), this);
    print_->setObjectName(QStringLiteral("PrintButton"));
    close_ = new QPushButton(words(phrases::kSheetClose), this);
    close_->setObjectName(QStringLiteral("CloseButton"));
    for (QPushButton* b : {save_, moodle_, print_, close_}) b->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(save_);
    buttons->addWidget(moodle_);
    buttons->addWidget(print_);
    buttons->addStretch();
    buttons->addWidget(close_);

    preview_ = new Preview(this);
    auto* left = new QVBoxLayout;
    left->addLayout(options);
    left->addStretch();
    left->addLayout(buttons);
    auto* all = new QHBoxLayout(this);
    all->addLayout(left);
    all->addWidget(preview_, 1);

    // Tab goes down the options, to the preview, then to the buttons.
    QWidget* chain[] = {forms_, list_,    problems_, variants_, first_, key_,  paper_,
                        page_,  preview_, save_,     moodle_,   print_, close_};
    for (size_t i = 0; i + 1 < std::size(chain); ++i) setTabOrder(chain[i], chain[i + 1]);

    rebuildTimer_ = new QTimer(this);
    rebuildTimer_->setSingleShot(true);
    rebuildTimer_->setInterval(150);
    connect(rebuildTimer_, &QTimer::timeout, this, &WorksheetDialog::rebuild);
    connect(forms_, &QComboBox::activated, this, &WorksheetDialog::familyChosen);
    connect(list_, &QLineEdit::textEdited, this, &WorksheetDialog::listEdited);
    for (QSpinBox* s : {problems_, variants_, first_})
        connect(s, &QSpinBox::valueChanged, this, &WorksheetDialog::schedule);
    for (QComboBox* c : {key_, paper_}) connect(c, &QComboBox::currentIndexChanged, this, &WorksheetDialog::schedule);
    connect(page_, &QSpinBox::valueChanged, this, &WorksheetDialog::showPage);
    connect(save_, &QPushButton::clicked, this, &WorksheetDialog::save);
    connect(moodle_, &QPushButton::clicked, this, &WorksheetDialog::saveForMoodle);
    connect(print_, &QPushButton::clicked, this, &WorksheetDialog::print);
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);
    // Page Up and Page Down leaf through the preview from anywhere in the dialog.
    connect(new QShortcut(QKeySequence(Qt::Key_PageDown), this), &QShortcut::activated, page_, &QSpinBox::stepUp);
    connect(new QShortcut(QKeySequence(Qt::Key_PageUp), this), &QShortcut::activated, page_, &QSpinBox::stepDown);
    rebuild();
}

WorksheetDialog::~WorksheetDialog() = default;

void WorksheetDialog::schedule() { rebuildTimer_->start(); }

void WorksheetDialog::familyChosen(int index) {
    const std::vector<int> families[] = {allForms(), sourcesOnly(), oneResistor(), twoResistors()};
    if (index < 0 || index >= int(std::size(families))) {
        list_->setFocus();
        return;
    }
    list_->setText(QString::fromStdString(formsText(families[index])));
    schedule();
}

void WorksheetDialog::listEdited() {
    forms_->setCurrentIndex(forms_->count() - 1);
    schedule();
}

// The key box lists the choices in their order.
Key WorksheetDialog::chosenKey() const { return Key(key_->currentIndex()); }

// The whole sheet, its key too wherever it goes.
Part WorksheetDialog::previewPart() const { return chosenKey() == Key::None ? Part::Problems : Part::Both; }

std::optional<QPageSize> WorksheetDialog::chosenPaper() const {
    if (paper_->currentIndex() == 1) return QPageSize(QPageSize::A4);
    if (paper_->currentIndex() == 2) return QPageSize(QPageSize::Letter);
    return std::nullopt;
}

void WorksheetDialog::rebuild() {
    rebuildTimer_->stop();
    std::string error;
    Plan plan;
    plan.forms = parseForms(list_->text().toStdString(), &error);
    plan.problems = problems_->value();
    plan.variants = variants_->value();
    plan.first = first_->value();
    if (plan.forms.empty()) {
        listError_->setText(QString::fromStdString(notAForm(error)));
        listError_->show();
        list_->setAccessibleDescription(listError_->text());
        sheets_.reset();
        pages_.reset();
    } else {
        listError_->clear();
        listError_->hide();
        list_->setAccessibleDescription(words(phrases::kSheetFormListHint));
        sheets_ = std::make_shared<const Sheets>(plan, QLocale().decimalPoint().toStdString());
        const QPageSize paper = chosenPaper().value_or(QPageSize(QPageSize::A4));
        const QSizeF area = paper.size(QPageSize::Point) - QSizeF(2 * kMarginPoints, 2 * kMarginPoints);
        pages_ = std::make_shared<const Pages>(sheets_, previewPart(), area);
    }
    save_->setEnabled(valid());
    moodle_->setEnabled(valid());
    print_->setEnabled(valid());
    const int count = pages_ ? pages_->count() : 0;
    page_->setRange(count ? 1 : 0, std::max(count, 1));
    pageCount_->setText(words(phrases::kSheetOfPages).arg(count));
    showPage();
}

void WorksheetDialog::showPage() {
    const QPageSize paper = chosenPaper().value_or(QPageSize(QPageSize::A4));
    preview_->show(pages_, paper.size(QPageSize::Point), page_->value() - 1);
    const int count = pages_ ? pages_->count() : 0;
    if (!count) {  // no pages while the list of forms is wrong: say why
        preview_->setAccessibleDescription(listError_->text());
        return;
    }
    preview_->setAccessibleDescription(words(phrases::kSheetPreviewDescription)
                                           .arg(page_->value())
                                           .arg(count)
                                           .arg(variants_->value())
                                           .arg(problems_->value()));
}

void WorksheetDialog::save() {
    if (rebuildTimer_->isActive()) rebuild();  // options changed a moment ago
    if (!valid()) return;
    const QString file = askFile(phrases::kSheetSaveCaption, QStringLiteral("worksheet.pdf"), phrases::kSheetPdfFilter);
    if (file.isEmpty()) return;
    const QPageSize paper = chosenPaper().value_or(QPageSize(QPageSize::A4));
    for (const Document& d : documentsFor(chosenKey())) {
        const QString name = fileOf(d, file);
        QString error;
        if (!writePdf(sheets_, d.part, paper, name, &error)) {
            ui::showError(words(phrases::kSheetNotWritten).arg(name, error));
            return;
        }
    }
}

QString WorksheetDialog::askFile(const char* caption, const QString& name, const char* filter) {
    const QString file = QFileDialog::getSaveFileName(this, words(caption), name, words(filter));
    // Back to the dialog, so the keyboard goes on where it was (a window
    // system without a window manager leaves no window active).
    raise();
    activateWindow();
    return file;
}

void WorksheetDialog::saveForMoodle() {
    if (rebuildTimer_->isActive()) rebuild();
    if (!valid()) return;
    const QString file = askFile(phrases::kMoodleSaveCaption, QStringLiteral("quiz.xml"), phrases::kMoodleFilter);
    if (file.isEmpty()) return;
    // The quiz's numbers in the language's notation, whatever the preview's.
    const Sheets sheets(sheets_->plan(), moodleSeparator());
    QString error;
    if (!writeMoodle(sheets, file, &error)) ui::showError(words(phrases::kSheetNotWritten).arg(file, error));
}

void WorksheetDialog::print() {
    if (rebuildTimer_->isActive()) rebuild();
    if (!valid()) return;
    for (const Document& d : documentsFor(chosenKey()))
        ui::printDocument({jobOf(d), chosenPaper(),
                           [sheets = sheets_, part = d.part](QPainter& painter, QPagedPaintDevice& device) {
                               const Pages pages(sheets, part,
                                                 device.pageLayout().paintRect(QPageLayout::Point).size());
                               pages.paintAll(painter, device);
                           },
                           {}});
}

void addMenuEntry(ui::Form* form) {
    ui::addContextEntry(
        form, [](QPoint) { return true; }, words(phrases::kSheetMenu),
        [form] {
            static QPointer<WorksheetDialog> dialog;
            if (!dialog) {
                dialog = new WorksheetDialog(form);
                dialog->setAttribute(Qt::WA_DeleteOnClose);
            }
            dialog->show();
            dialog->raise();
            dialog->activateWindow();
        },
        QStringLiteral("WorksheetAction"));
}

}  // namespace ohm::worksheet
