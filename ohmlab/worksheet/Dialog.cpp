#include "Dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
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
#include <QScrollArea>
#include <QSettings>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <atomic>
#include <thread>

#include "Phrases.h"
#include "forms/Artwork.h"
#include "solve/Circuits.h"
#include "ui/dialogs.h"
#include "ui/form.h"
#include "ui/phrases.h"
#include "ui/practice.h"
#include "ui/printing.h"
#include "ui/screen_room.h"
#include "worksheet/Moodle.h"

namespace ohm::worksheet {

namespace {

QString words(const char* phrase) { return ui::phrase(phrases::kContext, phrase); }

// A file's margins, as writePdf() sets them.
constexpr double kMarginPoints = 15 / 25.4 * 72;

QString separator() { return QLocale().decimalPoint(); }

// Where the options are remembered.
QSettings settings() { return QSettings(QStringLiteral("ohmlab"), QStringLiteral("ohmlab")); }

}  // namespace

// The circuits on their pictures, each with its form's number beside it in a
// tick box, four to a row in the order of their forms. One tick at a time
// is in the Tab chain (the one last visited); the arrow keys go from tick to
// tick, Space ticks as in any tick box, and a click on a picture ticks its
// circuit.
class FormPicker : public QWidget {
    Q_OBJECT
public:
    explicit FormPicker(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("FormPicker"));
        setAccessibleName(words(phrases::kSheetPickerName));
        auto* grid = new QGridLayout(this);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setHorizontalSpacing(6);
        grid->setVerticalSpacing(2);
        const std::vector<int> all = allForms();
        for (size_t i = 0; i < all.size(); ++i) {
            const int form = all[i];
            const QString art = QStringLiteral("circuit%1").arg(form);
            auto* tick = new QCheckBox(QString::number(form), this);
            tick->setObjectName(QStringLiteral("FormTick%1").arg(form));
            auto* picture = new ui::Picture(this, artResource(art), ui::Picture::Fit::Stretch);
            picture->setObjectName(QStringLiteral("FormPicture%1").arg(form));
            describeArt(picture, art);
            tick->setAccessibleName(words(phrases::kSheetFormTick).arg(form));
            // "Схема: последовательное соединение, без резисторов, ток вправо"
            tick->setAccessibleDescription(picture->accessibleName());
            // Three lines of text tall, as wide as the drawing is for that height.
            const QSize natural = picture->naturalSize();
            const int height = 3 * tick->sizeHint().height();
            pictures_.push_back({picture, QSize(height * natural.width() / natural.height(), height)});
            picture->setFixedSize(pictures_.back().second);
            picture->setCursor(Qt::PointingHandCursor);
            connect(picture, &ui::Picture::clicked, tick, &QCheckBox::toggle);
            connect(tick, &QCheckBox::toggled, this, [this] {
                if (!setting_) emit changed(forms());
            });
            tick->installEventFilter(this);
            tick->setFocusPolicy(i == 0 ? Qt::StrongFocus : Qt::ClickFocus);
            const int row = int(i) / 4, column = int(i) % 4;
            auto* cell = new QHBoxLayout;
            cell->setSpacing(2);
            cell->addWidget(tick);
            cell->addWidget(picture);
            cell->addStretch();
            grid->addLayout(cell, row, column);
            ticks_.push_back(tick);
        }
    }

    std::vector<int> forms() const {
        std::vector<int> out;
        for (QCheckBox* t : ticks_)
            if (t->isChecked()) out.push_back(t->text().toInt());
        return out;
    }
    // Ticks these forms and no others, without a word of it.
    void setForms(const std::vector<int>& forms) {
        setting_ = true;
        for (QCheckBox* t : ticks_)
            t->setChecked(std::find(forms.begin(), forms.end(), t->text().toInt()) != forms.end());
        setting_ = false;
    }
    // In the order Tab takes them (it stops at the one in the chain only).
    std::vector<QWidget*> ticks() const { return {ticks_.begin(), ticks_.end()}; }
    // The pictures at this part of their designed size (drawn at their size, so as sharp).
    void setScale(double scale) {
        for (const auto& [picture, designed] : pictures_) picture->setFixedSize(designed * scale);
    }

signals:
    void changed(const std::vector<int>& forms);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* tick = qobject_cast<QCheckBox*>(watched);
        if (tick && event->type() == QEvent::FocusIn) {
            for (QCheckBox* t : ticks_) t->setFocusPolicy(t == tick ? Qt::StrongFocus : Qt::ClickFocus);
        } else if (tick && event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const int at = int(std::find(ticks_.begin(), ticks_.end(), tick) - ticks_.begin());
            int to = at;
            switch (key->key()) {
                case Qt::Key_Left:
                    to = at - 1;
                    break;
                case Qt::Key_Right:
                    to = at + 1;
                    break;
                case Qt::Key_Up:
                    to = at - 4;
                    break;
                case Qt::Key_Down:
                    to = at + 4;
                    break;
                default:
                    return false;
            }
            if (to >= 0 && to < int(ticks_.size())) ticks_[size_t(to)]->setFocus(Qt::OtherFocusReason);
            return true;
        }
        return false;
    }

private:
    std::vector<QCheckBox*> ticks_;
    std::vector<std::pair<ui::Picture*, QSize>> pictures_;  // and their designed sizes
    bool setting_ = false;
};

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

// The preview's designed least size: an A4 page 420 pixels across.
constexpr QSize kPreviewSize(420, 594);

// One page drawn by the very painting code of the PDF, scaled to fit.
class Preview : public QWidget {
public:
    explicit Preview(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("Preview"));
        setMinimumSize(kPreviewSize);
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
        // The smaller ratio keeps the whole sheet visible, with at least 4 pixels free on each
        // side. For A4 (595 x 842 points) in the minimum 420 x 594 widget, 412/595 = 0.692 beats
        // 586/842 = 0.696, so the sheet is 412 pixels wide and starts at x = 4.
        const double scale = std::min((width() - 8) / paper_.width(), (height() - 8) / paper_.height());
        const QSizeF size = paper_ * scale;
        const QRectF sheet((width() - size.width()) / 2, (height() - size.height()) / 2, size.width(),
                           size.height());
        p.fillRect(sheet, Qt::white);
        // The frame is the preview's only sign of keyboard focus, which it can take by Tab or
        // click.
        p.setPen(hasFocus() ? palette().highlight().color() : Qt::gray);
        p.drawRect(sheet.adjusted(-1, -1, 0, 0));
        p.setRenderHint(QPainter::Antialiasing);
        // The order matters: the sheet's corner is in widget pixels, so it comes before the
        // scaling, while the margin is in points and comes after it. At scale 0.692 the margin of
        // about 42.5 points becomes some 29 pixels.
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
    picker_ = new FormPicker(this);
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
    options->addRow(picker_);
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
    // In a layout of their own inside the dialog's margins, which a scroll
    // area takes where the screen is too small.
    all_ = new QHBoxLayout;
    all_->setContentsMargins(0, 0, 0, 0);
    all_->addLayout(left);
    all_->addWidget(preview_, 1);
    auto* whole = new QVBoxLayout(this);
    whole->addLayout(all_);
    chainTabs();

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
    connect(picker_, &FormPicker::changed, this, &WorksheetDialog::ticked);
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
    recall();
    rebuild();
}

// Tab goes down the options, to the preview, then to the buttons.
void WorksheetDialog::chainTabs() {
    std::vector<QWidget*> chain = {forms_, list_};
    for (QWidget* t : picker_->ticks()) chain.push_back(t);
    chain.insert(chain.end(),
                 std::initializer_list<QWidget*>{problems_, variants_, first_, key_, paper_, page_, preview_,
                                                 cancel_, save_, moodle_, print_, close_});
    for (size_t i = 0; i + 1 < chain.size(); ++i) setTabOrder(chain[i], chain[i + 1]);
}

void WorksheetDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    placing_ = true;
    fitToScreen();
}

void WorksheetDialog::moveEvent(QMoveEvent* event) {
    QDialog::moveEvent(event);
    if (placing_) fitToScreen();  // the frame may be known only now
}

// Whole inside the screen's available area, frame and all, as it is shown:
// made to fit the room there is (again when the frame, known late, leaves
// less), then moved inside. Where the user puts it later, and how large he
// makes it, is left alone.
void WorksheetDialog::fitToScreen() {
    const std::optional<ui::ScreenRoom> screen = ui::screenRoom(this);
    if (!screen) return;
    if (screen->room() != fittedTo_) {
        fittedTo_ = screen->room();
        fitInto(fittedTo_);
    }
    // Until the frame is known, a move may still bring it.
    if (!screen->frame.isNull()) placing_ = false;
    ui::moveInside(this, *screen);
}

// As designed where that fits the room; else the preview as tall as the
// room allows (the page's shape kept), the circuits drawn smaller, the
// preview narrower, each as little as it takes and no further than half;
// and where even that does not fit, it all scrolls.
void WorksheetDialog::fitInto(QSize room) {
    const auto preview = [this](double scale) { preview_->setMinimumSize(kPreviewSize * scale); };
    picker_->setScale(1);
    preview(1);
    preview_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (!fits(room)) {
        const QMargins margins = layout()->contentsMargins();
        const double tall = double(room.height() - margins.top() - margins.bottom()) / kPreviewSize.height();
        double scale = std::clamp(tall, 0.5, 1.0);
        preview(scale);
        for (int tenths = 9; tenths >= 5 && !fits(room); --tenths) picker_->setScale(tenths / 10.0);
        while (scale > 0.5 && !fits(room)) preview(scale = std::max(0.5, scale - 0.05));
    }
    QSize wanted = all_->sizeHint().expandedTo(all_->minimumSize()).grownBy(layout()->contentsMargins());
    if (!fits(room) || scroller_) {
        scrollContent();
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        wanted = wanted.grownBy(QMargins(0, 0, bar, bar));
    }
    resize(wanted.boundedTo(room));
}

// Whether the controls, measured again from the inside out (a child's new
// size reaches the dialog only on the next turn of the event loop
// otherwise), have room here unscrolled, within the dialog's margins.
bool WorksheetDialog::fits(QSize room) {
    picker_->layout()->activate();
    all_->activate();  // its own, in the scroll area, or else the dialog's
    const QSize least = all_->minimumSize().grownBy(layout()->contentsMargins());
    return least.width() <= room.width() && least.height() <= room.height();
}

// Everything in a scroll area as large as the room; a control that takes
// the focus (by Tab, the arrow keys among the ticks, or a click) comes into
// view. The preview keeps its size at the top, so it comes into view whole.
void WorksheetDialog::scrollContent() {
    preview_->setMaximumSize(preview_->minimumSize());
    if (scroller_) return;
    all_->setAlignment(preview_, Qt::AlignTop);
    layout()->removeItem(all_);
    all_->setParent(nullptr);
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("Content"));
    content->setLayout(all_);  // the controls go with it
    scroller_ = new QScrollArea(this);
    scroller_->setObjectName(QStringLiteral("Scroller"));
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setFocusPolicy(Qt::NoFocus);
    scroller_->setWidgetResizable(true);
    scroller_->setWidget(content);
    layout()->addWidget(scroller_);
    chainTabs();  // the move to another parent put them back in the order they were made
    connect(qApp, &QApplication::focusChanged, scroller_, [this, content](QWidget*, QWidget* now) {
        if (!now || !content->isAncestorOf(now)) return;
        // The whole control: ensureWidgetVisible keeps only a box's text
        // cursor in view, which left a spin box's foot cut off.
        const QRect r(now->mapTo(content, QPoint()), now->size());
        scroller_->ensureVisible(r.center().x(), r.center().y(), r.width() / 2 + 8, r.height() / 2 + 8);
    });
    layout()->activate();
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

// Options changed: remembered at once, and the preview made a moment later
// (typing goes on meanwhile).
void WorksheetDialog::schedule() {
    remember();
    rebuildTimer_->start();
}

namespace {

const std::vector<int> kFamilies[] = {allForms(), sourcesOnly(), oneResistor(), twoResistors()};

}  // namespace

void WorksheetDialog::familyChosen(int index) {
    if (index < 0 || index >= int(std::size(kFamilies))) {
        list_->setFocus();
        return;
    }
    list_->setText(QString::fromStdString(formsText(kFamilies[index])));
    picker_->setForms(kFamilies[index]);
    schedule();
}

void WorksheetDialog::listEdited() {
    forms_->setCurrentIndex(forms_->count() - 1);
    showListedForms();
    schedule();
}

// The list of forms as the ticks have it, and the family it is, if any.
void WorksheetDialog::ticked(const std::vector<int>& forms) {
    list_->setText(QString::fromStdString(formsText(forms)));
    const auto family = std::find(std::begin(kFamilies), std::end(kFamilies), forms);
    forms_->setCurrentIndex(family == std::end(kFamilies) ? forms_->count() - 1
                                                          : int(family - std::begin(kFamilies)));
    schedule();
}

// The ticks as the list has them; a list that is no list ticks nothing.
void WorksheetDialog::showListedForms() {
    std::string error;
    picker_->setForms(parseForms(list_->text().toStdString(), &error));
}

// The key box lists the choices in their order.
Key WorksheetDialog::chosenKey() const { return Key(key_->currentIndex()); }

// The whole sheet, its key too wherever it goes.
Part WorksheetDialog::previewPart() const { return chosenKey() == Key::None ? Part::Problems : Part::Both; }

// No value means the printer's own paper. Printing passes that on, while the preview and the PDF
// fall back to A4.
std::optional<QPageSize> WorksheetDialog::chosenPaper() const {
    if (paper_->currentIndex() == 1) return QPageSize(QPageSize::A4);
    if (paper_->currentIndex() == 2) return QPageSize(QPageSize::Letter);
    return std::nullopt;
}

// The options as they were last time; what cannot be read stays as it is.
void WorksheetDialog::recall() {
    QSettings s = settings();
    s.beginGroup(QStringLiteral("worksheet"));
    const QSignalBlocker blocked[] = {
        QSignalBlocker(forms_), QSignalBlocker(list_), QSignalBlocker(problems_), QSignalBlocker(variants_),
        QSignalBlocker(first_), QSignalBlocker(key_),  QSignalBlocker(paper_)};
    std::string error;
    const QString list = s.value(QStringLiteral("forms")).toString();
    if (!parseForms(list.toStdString(), &error).empty()) list_->setText(list);
    for (auto [name, box] : {std::pair{"problems", problems_}, {"variants", variants_}, {"first", first_}}) {
        bool ok = false;
        const int value = s.value(QLatin1String(name)).toInt(&ok);
        if (ok) box->setValue(value);  // within the box's range
    }
    // The first variant after the last sheet made, once.
    bool next = false;
    const int after = s.value(QStringLiteral("next")).toInt(&next);
    if (next) first_->setValue(after);
    s.remove(QStringLiteral("next"));
    for (auto [name, box] : {std::pair{"key", key_}, {"paper", paper_}}) {
        bool ok = false;
        const int index = s.value(QLatin1String(name)).toInt(&ok);
        if (ok && index >= 0 && index < box->count()) box->setCurrentIndex(index);
    }
    const std::vector<int> forms = parseForms(list_->text().toStdString(), &error);
    const auto family = std::find(std::begin(kFamilies), std::end(kFamilies), forms);
    forms_->setCurrentIndex(family == std::end(kFamilies) ? forms_->count() - 1
                                                          : int(family - std::begin(kFamilies)));
    showListedForms();
}

void WorksheetDialog::remember() const {
    QSettings s = settings();
    s.beginGroup(QStringLiteral("worksheet"));
    s.setValue(QStringLiteral("forms"), list_->text());
    s.setValue(QStringLiteral("problems"), problems_->value());
    s.setValue(QStringLiteral("variants"), variants_->value());
    s.setValue(QStringLiteral("first"), first_->value());
    s.setValue(QStringLiteral("key"), key_->currentIndex());
    s.setValue(QStringLiteral("paper"), paper_->currentIndex());
}

// After a sheet went out, the dialog opens the next time with the variant
// after its last as the first: the next sheet goes on from there. Not at
// once: the same problems may still go to Moodle or a printer.
void WorksheetDialog::nextSheet(const Plan& sheet) {
    settings().setValue(QStringLiteral("worksheet/next"), std::min(sheet.first + sheet.variants, kMaxFirst));
}

// The options read: the plan when the list of forms is right, and the
// preview's pages made for it off the window's thread.
void WorksheetDialog::rebuild() {
    rebuildTimer_->stop();
    remember();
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
    // The box counts from 1 and Preview from 0. Preview shares ownership of the pages, so they
    // last until it is given others.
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
                  saved << words(phrases::kSheetSavedFile).arg(QFileInfo(name).fileName()).arg(pages);
              }
              return [this, saved, plan] {
                  savedAs(saved);
                  nextSheet(plan);
              };
          });
}

void WorksheetDialog::savedAs(const QStringList& saved) {
    status_->setText(saved.isEmpty() ? QString()
                                     : words(phrases::kSheetSaved).arg(saved.join(QStringLiteral("; "))));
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
    // The problems made and the pages drawn on the printing thread; once
    // every job went out, the next sheet is proposed.
    const auto sheets = std::make_shared<std::shared_ptr<const Sheets>>();
    const std::vector<Document> documents = documentsFor(chosenKey());
    const auto left = std::make_shared<int>(int(documents.size()));
    const auto failed = std::make_shared<bool>(false);
    for (const Document& d : documents)
        ui::printDocument(
            {jobOf(d), chosenPaper(),
             [plan = *plan_, sep = separator().toStdString(), sheets, part = d.part](
                 QPainter& painter, QPagedPaintDevice& device) {
                 if (!*sheets) *sheets = std::make_shared<const Sheets>(plan, sep);
                 const Pages pages(*sheets, part, device.pageLayout().paintRect(QPageLayout::Point).size());
                 pages.paintAll(painter, device);
             },
             [dialog = QPointer<WorksheetDialog>(this), plan = *plan_, left, failed](const QString& failure) {
                 if (!failure.isEmpty() && !*failed) ui::showError(failure);
                 *failed = *failed || !failure.isEmpty();
                 if (--*left == 0 && !*failed && dialog) dialog->nextSheet(plan);
             }});
}

void addMenuEntry(ui::Form* form) {
    ui::addContextEntry(
        form, [](QPoint) { return true; }, words(phrases::kSheetMenu),
        [form] {
            // Shared by the entries of all forms: a second request, even from another form, raises
            // the open dialog, whose parent stays the form that first opened it. The QPointer
            // turns null when the dialog is deleted, and the next request makes a new one.
            static QPointer<WorksheetDialog> dialog;
            if (!dialog) {
                dialog = new WorksheetDialog(form);
                // Also applies to the Close button, as reject() ends in done(), which honours this
                // flag. The chosen options are therefore gone after closing.
                dialog->setAttribute(Qt::WA_DeleteOnClose);
            }
            dialog->show();
            dialog->raise();
            dialog->activateWindow();
        },
        QStringLiteral("WorksheetAction"));
}

}  // namespace ohm::worksheet

#include "Dialog.moc"
