#include "Dialog.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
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
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <atomic>
#include <thread>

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

QString separator() { return QLocale().decimalPoint(); }

}  // namespace

// Work on a thread of its own: its steps counted for the progress bar; asked
// to stop by «Отмена», by newer work of its kind or by the dialog closing.
// Made and let go of on the window's thread, which then waits for the thread
// to end: a moment, since every problem laid out and every page drawn asks.
class Work {
public:
    ~Work() {
        stop = true;
        if (thread.joinable()) thread.join();
    }
    // As Steps: counts (pages or problems), and goes on unless stopped.
    bool step(int done_, int of_) {
        if (of_ > 0) {
            done = done_;
            of = of_;
        }
        return !stop;
    }

    std::atomic<bool> stop{false};
    std::atomic<int> done{0}, of{0};
    std::thread thread;
};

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

    save_ = new QPushButton(words(phrases::kSheetSave), this);
    save_->setObjectName(QStringLiteral("SaveButton"));
    moodle_ = new QPushButton(words(phrases::kMoodleSave), this);
    moodle_->setObjectName(QStringLiteral("MoodleButton"));
    print_ = new QPushButton(ui::phrase(phrases::kContext, phrases::kPrint), this);
    print_->setObjectName(QStringLiteral("PrintButton"));
    close_ = new QPushButton(words(phrases::kSheetClose), this);
    close_->setObjectName(QStringLiteral("CloseButton"));
    // While work runs: how far it is, and «Отмена».
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("ProgressBar"));
    progress_->setAccessibleName(words(phrases::kSheetProgressName));
    progress_->hide();
    cancel_ = new QPushButton(words(phrases::kSheetCancel), this);
    cancel_->setObjectName(QStringLiteral("CancelButton"));
    cancel_->hide();
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("StatusLabel"));
    status_->setTextFormat(Qt::PlainText);  // a file's name is the user's
    status_->setWordWrap(true);
    for (QPushButton* b : {save_, moodle_, print_, close_, cancel_}) b->setAutoDefault(false);
    auto* working = new QHBoxLayout;
    working->addWidget(progress_, 1);
    working->addWidget(cancel_);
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
    left->addWidget(status_);
    left->addLayout(working);
    left->addLayout(buttons);
    auto* all = new QHBoxLayout(this);
    all->addLayout(left);
    all->addWidget(preview_, 1);

    // Tab goes down the options, to the preview, then to the buttons.
    QWidget* chain[] = {forms_, list_,    problems_, variants_, first_,  key_,   paper_,
                        page_,  preview_, cancel_,   save_,     moodle_, print_, close_};
    for (size_t i = 0; i + 1 < std::size(chain); ++i) setTabOrder(chain[i], chain[i + 1]);

    rebuildTimer_ = new QTimer(this);
    rebuildTimer_->setSingleShot(true);
    rebuildTimer_->setInterval(150);
    connect(rebuildTimer_, &QTimer::timeout, this, &WorksheetDialog::rebuild);
    progressTimer_ = new QTimer(this);
    progressTimer_->setInterval(100);
    connect(progressTimer_, &QTimer::timeout, this, &WorksheetDialog::showProgress);
    connect(cancel_, &QPushButton::clicked, this, &WorksheetDialog::cancel);
    connect(forms_, &QComboBox::activated, this, &WorksheetDialog::familyChosen);
    connect(list_, &QLineEdit::textEdited, this, &WorksheetDialog::listEdited);
    for (QSpinBox* s : {problems_, variants_, first_})
        connect(s, &QSpinBox::valueChanged, this, &WorksheetDialog::schedule);
    for (QComboBox* c : {key_, paper_})
        connect(c, &QComboBox::currentIndexChanged, this, &WorksheetDialog::schedule);
    connect(page_, &QSpinBox::valueChanged, this, &WorksheetDialog::showPage);
    connect(save_, &QPushButton::clicked, this, &WorksheetDialog::save);
    connect(moodle_, &QPushButton::clicked, this, &WorksheetDialog::saveForMoodle);
    connect(print_, &QPushButton::clicked, this, &WorksheetDialog::print);
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);
    // Page Up and Page Down leaf through the preview from anywhere in the dialog.
    connect(new QShortcut(QKeySequence(Qt::Key_PageDown), this), &QShortcut::activated, page_,
            &QSpinBox::stepUp);
    connect(new QShortcut(QKeySequence(Qt::Key_PageUp), this), &QShortcut::activated, page_,
            &QSpinBox::stepDown);
    rebuild();
}

// The work stops and its threads end before the widgets go.
WorksheetDialog::~WorksheetDialog() {
    building_.reset();
    saving_.reset();
}

void WorksheetDialog::start(std::shared_ptr<Work> WorksheetDialog::*slot, const QString& what,
                            std::function<std::function<void()>(Work&)> job) {
    (this->*slot).reset();  // stopped, and its thread ended
    auto work = std::make_shared<Work>();
    this->*slot = work;
    (slot == &WorksheetDialog::saving_ ? savingWhat_ : buildingWhat_) = what;
    work->thread =
        std::thread([this, slot, raw = work.get(), mine = std::weak_ptr<Work>(work), job = std::move(job)] {
            std::function<void()> then = job(*raw);
            if (raw->stop) return;
            QMetaObject::invokeMethod(
                this,
                [this, slot, mine, then = std::move(then)] {
                    const std::shared_ptr<Work> w = mine.lock();
                    if (!w || this->*slot != w || w->stop) return;  // stopped or replaced meanwhile
                    (this->*slot).reset();
                    showProgress();
                    if (then) then();
                },
                Qt::QueuedConnection);
        });
    showProgress();
}

void WorksheetDialog::showProgress() {
    const Work* w = saving_ ? saving_.get() : building_.get();
    progress_->setVisible(w);
    cancel_->setVisible(w);
    if (!w) {
        progressTimer_->stop();
        progress_->setAccessibleDescription(QString());
        return;
    }
    progressTimer_->start();
    const QString what = saving_ ? savingWhat_ : buildingWhat_;
    progress_->setFormat(what + QStringLiteral(" %p %"));
    progress_->setAccessibleDescription(what);
    progress_->setRange(0, std::max(int(w->of), 1));
    progress_->setValue(w->done);
}

// Stops the file being written, else the preview being made.
void WorksheetDialog::cancel() {
    if (saving_) {
        saving_.reset();  // stopped, its file not written
        status_->setText(words(phrases::kSheetSaveCancelled).arg(savingFile_));
        save_->setEnabled(valid());
    } else if (building_) {
        building_.reset();
        pages_.reset();
        status_->setText(words(phrases::kSheetBuildCancelled));
        pagesChanged();
    }
    showProgress();
}

// Escape stops a PDF being written; otherwise it closes the dialog (and
// the preview being made with it).
void WorksheetDialog::reject() {
    if (saving_)
        cancel();
    else
        QDialog::reject();
}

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

// The options read: the plan when the list of forms is right, and the
// preview's pages made for it off the window's thread.
void WorksheetDialog::rebuild() {
    rebuildTimer_->stop();
    std::string error;
    Plan plan;
    plan.forms = parseForms(list_->text().toStdString(), &error);
    plan.problems = problems_->value();
    plan.variants = variants_->value();
    plan.first = first_->value();
    building_.reset();
    pages_.reset();
    if (plan.forms.empty()) {
        listError_->setText(QString::fromStdString(notAForm(error)));
        listError_->show();
        list_->setAccessibleDescription(listError_->text());
        plan_.reset();
    } else {
        listError_->clear();
        listError_->hide();
        list_->setAccessibleDescription(words(phrases::kSheetFormListHint));
        plan_ = plan;
        const QPageSize paper = chosenPaper().value_or(QPageSize(QPageSize::A4));
        const QSizeF area = paper.size(QPageSize::Point) - QSizeF(2 * kMarginPoints, 2 * kMarginPoints);
        const Part part = previewPart();
        const std::string sep = separator().toStdString();
        start(&WorksheetDialog::building_, words(phrases::kSheetBuilding),
              [this, plan, area, part, sep](Work& w) -> std::function<void()> {
                  auto sheets = std::make_shared<const Sheets>(plan, sep);
                  auto pages = std::make_shared<const Pages>(
                      sheets, part, area, [&w](int done, int of) { return w.step(done, of); });
                  if (!pages->complete()) return {};
                  return [this, pages] {
                      pages_ = pages;
                      pagesChanged();
                  };
              });
    }
    save_->setEnabled(valid() && !saving_);
    moodle_->setEnabled(valid());
    print_->setEnabled(valid());
    pagesChanged();
}

// The page box's range and the page count for the pages there are (none
// while they are made), then the page.
void WorksheetDialog::pagesChanged() {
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

// The PDF (and a separate key) written off the window's thread; the
// status line then says what was saved, with its pages.
void WorksheetDialog::save() {
    if (rebuildTimer_->isActive()) rebuild();  // options changed a moment ago
    if (!valid() || saving_) return;
    const QString file =
        askFile(phrases::kSheetSaveCaption, QStringLiteral("worksheet.pdf"), phrases::kSheetPdfFilter);
    if (file.isEmpty()) return;
    const QPageSize paper = chosenPaper().value_or(QPageSize(QPageSize::A4));
    const std::vector<Document> documents = documentsFor(chosenKey());
    const Plan plan = *plan_;
    const std::string sep = separator().toStdString();
    savingFile_ = QFileInfo(file).fileName();
    save_->setEnabled(false);
    start(&WorksheetDialog::saving_, words(phrases::kSheetSaving).arg(savingFile_),
          [this, plan, sep, paper, documents, file](Work& w) -> std::function<void()> {
              const auto sheets = std::make_shared<const Sheets>(plan, sep);
              QStringList saved;
              for (const Document& d : documents) {
                  const QString name = fileOf(d, file);
                  QString error;
                  int pages = 0;
                  const bool written = writePdf(sheets, d.part, paper, name, &error, [&](int done, int of) {
                      pages = std::max(pages, of);
                      return w.step(done, of);
                  });
                  if (w.stop) return {};
                  if (!written)
                      return [this, name, error, saved] {
                          savedAs(saved);
                          ui::showError(words(phrases::kSheetNotWritten).arg(name, error));
                      };
                  saved << words(phrases::kSheetSaved).arg(QFileInfo(name).fileName()).arg(pages);
              }
              return [this, saved] { savedAs(saved); };
          });
}

void WorksheetDialog::savedAs(const QStringList& saved) {
    status_->setText(saved.join(QStringLiteral("; ")));
    save_->setEnabled(valid());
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
    const QString file =
        askFile(phrases::kMoodleSaveCaption, QStringLiteral("quiz.xml"), phrases::kMoodleFilter);
    if (file.isEmpty()) return;
    // The quiz's numbers in the language's notation, whatever the preview's.
    const Sheets sheets(*plan_, moodleSeparator());
    QString error;
    if (!writeMoodle(sheets, file, &error)) ui::showError(words(phrases::kSheetNotWritten).arg(file, error));
}

void WorksheetDialog::print() {
    if (rebuildTimer_->isActive()) rebuild();
    if (!valid()) return;
    // The problems made and the pages drawn on the printing thread.
    const auto sheets = std::make_shared<std::shared_ptr<const Sheets>>();
    for (const Document& d : documentsFor(chosenKey()))
        ui::printDocument({jobOf(d),
                           chosenPaper(),
                           [plan = *plan_, sep = separator().toStdString(), sheets, part = d.part](
                               QPainter& painter, QPagedPaintDevice& device) {
                               if (!*sheets) *sheets = std::make_shared<const Sheets>(plan, sep);
                               const Pages pages(*sheets, part,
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
