#include "ui/practice.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QShortcut>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <cstdio>
#include <utility>

#include "ui/form.h"
#include "ui/guard.h"
#include "ui/phrases.h"
#include "ui/save_file.h"
#include "ui/screen_room.h"
#include "ui/title.h"

namespace ui {

namespace {

QString words(const char* source) { return phrase(phrases::kContext, source); }

QLabel* plainLabel(QWidget* parent, const char* name, const QString& text, bool wrap = false) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setTextFormat(Qt::PlainText);  // typed text never renders as markup
    l->setWordWrap(wrap);
    l->setText(text);
    return l;
}

// Beside an answer: hidden until a check judges it, then «✓ верно» or
// «✗ неверно»; its room kept from the start, so that a mark shifts nothing.
QLabel* markLabel(QWidget* parent, const QString& name) {
    QLabel* l = plainLabel(parent, "", QString());
    l->setObjectName(name);
    const QFontMetrics m = l->fontMetrics();
    l->setMinimumWidth(qMax(m.horizontalAdvance(QStringLiteral("✓ ") + words(phrases::kPracticeMarkRight)),
                            m.horizontalAdvance(QStringLiteral("✗ ") + words(phrases::kPracticeMarkWrong))));
    QSizePolicy policy = l->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    l->setSizePolicy(policy);
    l->setAccessibleName(words(phrases::kPracticeNotChecked));
    l->hide();
    return l;
}

QFont bold(QFont f) {
    f.setBold(true);
    return f;
}

// Where the student's name is kept: ~/.config/<program>/practice.conf on Linux.
QSettings settings(const QString& program) {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, program, QStringLiteral("practice"));
}

// Any of the program's designed windows on the screen.
bool designedWindowShown() {
    // A Form that exists but is hidden does not count, and neither does a practice window, which
    // is a plain QWidget.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<Form*>(w) && w->isVisible()) return true;
    return false;
}

// One menu entry, owned by its form. The entries find each other through the form's children, so
// there is no separate list to keep in step; only the first one is installed as event filter,
// which gives one menu for a right click however many entries apply.
class ContextEntry : public QObject {
public:
    // On the form itself: its client area moves into a scroll area on a small
    // screen; the events of both reach the form unless a control takes them.
    ContextEntry(Form* form, std::function<bool(QPoint)> where, QString text, QString name,
                 std::function<void()> open)
        : QObject(form),
          form_(form),
          where_(std::move(where)),
          text_(std::move(text)),
          name_(std::move(name)),
          open_(std::move(open)) {
        // The form's first entry listens for all of them.
        if (entries(form).size() == 1) form->installEventFilter(this);
    }

protected:
    // One menu with every entry of the form that applies there, in the order
    // they were added.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::ContextMenu) return false;
        auto* e = static_cast<QContextMenuEvent*>(event);
        // The event's position is in form coordinates, while where_ expects client area ones; the
        // two differ once the client area is scrolled.
        const QPoint at = form_->clientArea()->mapFrom(form_, e->pos());
        auto* menu = new QMenu(form_);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        for (ContextEntry* entry : entries(form_)) {
            if (!entry->where_(at)) continue;
            // The entry is the action's context object, so the connection goes with it. The guard
            // keeps an exception from open_ out of Qt's event loop.
            QAction* action = menu->addAction(entry->text_, entry, [entry] { guard(entry->open_); });
            action->setObjectName(entry->name_);
        }
        // A menu that is never shown is never closed either, so WA_DeleteOnClose would not free
        // it. Returning false lets the event go on to the form.
        if (menu->isEmpty()) {
            delete menu;
            return false;
        }
        // popup returns at once, unlike exec, so the menu has to live on the heap until it closes.
        menu->popup(e->globalPos());
        return true;
    }

private:
    // Not a Q_OBJECT: findChildren<ContextEntry*> would take every child.
    static QList<ContextEntry*> entries(Form* form) {
        // Direct children only, in the form's own order. When called from the constructor body the
        // new entry is already among them, which is why the first one sees a size of 1.
        QList<ContextEntry*> out;
        for (QObject* child : form->children())
            if (auto* entry = dynamic_cast<ContextEntry*>(child)) out << entry;
        return out;
    }

    Form* form_;
    std::function<bool(QPoint)> where_;
    QString text_;
    QString name_;
    std::function<void()> open_;
};

}  // namespace

void addContextEntry(Form* form, std::function<bool(QPoint)> where, const QString& text,
                     std::function<void()> open, const QString& name) {
    // Not a leak: the form is the parent and deletes the entry.
    new ContextEntry(form, std::move(where), text, name, std::move(open));
}

int randomVariant(int except) {
    for (;;) {
        // The upper bound is exclusive, so the result is 1 to 1000. An except outside that range
        // excludes nothing; one inside it costs a second draw about once in a thousand calls.
        const int v = int(QRandomGenerator::global()->bounded(1, 1001));
        if (v != except) return v;
    }
}

PracticeWindow::PracticeWindow(QWidget* owner, const QString& name, std::unique_ptr<Exercise> exercise)
    : QWidget(owner, Qt::Window),
      exercise_(std::move(exercise)),
      session_(&PracticeSession::of(exercise_->program())) {
    setObjectName(name);
    build();
    // Another window of the program changed the session: the summary follows.
    connect(session_, &PracticeSession::changed, this, [this] { summary_->setText(summary()); });
    // A new session: the problem on the screen begins afresh, outside the record.
    connect(session_, &PracticeSession::restarted, this, [this] {
        if (current_ < 0) return;
        current_ = -1;
        shown_.invalidate();
        setProblem(variant_);
    });
}

PracticeWindow::~PracticeWindow() = default;

void PracticeWindow::build() {
    answerSpecs_ = exercise_->answers();
    choiceSpec_ = exercise_->choice();

    auto* left = new QVBoxLayout;
    auto* pictures = new QHBoxLayout;  // side by side, as a textbook prints a pair
    left->addLayout(pictures);
    int n = 0;
    for (const PracticePicture& p : exercise_->pictures()) {
        auto* picture = new Picture(this, p.resource, p.fit);
        picture->setObjectName(QStringLiteral("Picture%1").arg(++n));
        picture->setFixedSize(p.size);
        if (p.fit == Picture::Fit::Stretch) stretched_.push_back({picture, p.size});
        picture->setAccessibleName(p.name);
        picture->setAccessibleDescription(p.description);
        pictures->addWidget(picture, 0, Qt::AlignLeft | Qt::AlignTop);
    }
    pictures->addStretch();
    QLabel* given = plainLabel(this, "GivenHeading", words(phrases::kPracticeGiven));
    given->setFont(bold(given->font()));
    left->addWidget(given);
    givens_ = plainLabel(this, "Givens", QString());
    left->addWidget(givens_);
    left->addStretch();

    auto* right = new QVBoxLayout;
    QLabel* find = plainLabel(this, "Find", exercise_->find(), true);
    find->setFont(bold(find->font()));
    right->addWidget(find);
    right->addWidget(plainLabel(this, "Rule", exercise_->rule(), true));

    auto* grid = new QGridLayout;
    int row = 0;
    for (const PracticeAnswer& a : answerSpecs_) {
        QLabel* label = plainLabel(this, "", a.label);
        label->setObjectName(QString::fromLatin1(a.objectName) + QStringLiteral("Label"));
        auto* box = new QLineEdit(this);
        box->setObjectName(QString::fromLatin1(a.objectName));
        box->setFixedWidth(box->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 16);
        box->setAccessibleName(a.accessibleName);
        label->setBuddy(box);
        QLabel* unit = plainLabel(this, "", a.unit);
        unit->setObjectName(QString::fromLatin1(a.objectName) + QStringLiteral("Unit"));
        QLabel* mark = markLabel(this, QString::fromLatin1(a.objectName) + QStringLiteral("Mark"));
        grid->addWidget(label, row, 0, Qt::AlignRight);
        grid->addWidget(box, row, 1);
        grid->addWidget(unit, row, 2, Qt::AlignLeft);
        grid->addWidget(mark, row, 3, Qt::AlignLeft);
        marks_ << mark;
        connect(box, &QLineEdit::returnPressed, this, [this] { guard([this] { check(); }); });
        boxes_ << box;
        ++row;
    }
    if (choiceSpec_) {
        QLabel* label = plainLabel(this, "ChoiceLabel", choiceSpec_->label);
        yes_ = new QRadioButton(choiceSpec_->yes, this);
        yes_->setObjectName(QString::fromLatin1(choiceSpec_->yesName));
        yes_->setAccessibleName(choiceSpec_->yesAccessible);
        no_ = new QRadioButton(choiceSpec_->no, this);
        no_->setObjectName(QString::fromLatin1(choiceSpec_->noName));
        no_->setAccessibleName(choiceSpec_->noAccessible);
        auto* pair = new QHBoxLayout;
        pair->addWidget(yes_);
        pair->addWidget(no_);
        QLabel* mark = markLabel(this, QStringLiteral("ChoiceMark"));
        pair->addWidget(mark);
        marks_ << mark;
        pair->addStretch();
        grid->addWidget(label, row, 0, Qt::AlignRight);
        grid->addLayout(pair, row, 1, 1, 3);
    }
    grid->setColumnStretch(3, 1);
    right->addLayout(grid);

    auto* buttons = new QHBoxLayout;
    const auto button = [&](const char* name, const char* phrase, void (PracticeWindow::*slot)()) {
        auto* b = new QPushButton(words(phrase), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(true);  // Enter on a focused button presses it
        connect(b, &QPushButton::clicked, this, [this, slot] { guard([this, slot] { (this->*slot)(); }); });
        return b;
    };
    checkButton_ = button("Check", phrases::kPracticeCheck, &PracticeWindow::check);
    hintButton_ = button("Hint", phrases::kPracticeHint, &PracticeWindow::hint);
    solutionButton_ = button("Solution", phrases::kSolution, &PracticeWindow::showSolution);
    nextButton_ = button("Next", phrases::kPracticeNext, &PracticeWindow::next);
    for (QPushButton* b : {checkButton_, hintButton_, solutionButton_, nextButton_}) buttons->addWidget(b);
    buttons->addStretch();
    right->addLayout(buttons);

    // The verdict has room of its own, the same for every verdict, so that
    // nothing moves when it changes; a longer one scrolls there.
    feedback_ = plainLabel(this, "Feedback", QString(), true);
    feedback_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    feedback_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    feedback_->setContentsMargins(4, 2, 4, 2);
    feedbackArea_ = new QScrollArea(this);
    feedbackArea_->setObjectName(QStringLiteral("FeedbackArea"));
    feedbackArea_->setWidget(feedback_);
    feedbackArea_->setWidgetResizable(true);
    feedbackArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    feedbackArea_->setFocusPolicy(Qt::NoFocus);
    feedbackArea_->setFixedHeight(feedback_->fontMetrics().lineSpacing() * 8 + 2 * feedbackArea_->frameWidth() + 4);
    feedbackArea_->setAccessibleName(words(phrases::kPracticeFeedback));
    right->addWidget(feedbackArea_);

    hints_ = new QPlainTextEdit(this);
    hints_->setObjectName(QStringLiteral("Hints"));
    hints_->setReadOnly(true);
    hints_->setTabChangesFocus(true);
    hints_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    hints_->setAccessibleName(words(phrases::kPracticeHints));
    hints_->setPlaceholderText(words(phrases::kPracticeHints));
    // Eight lines where the screen has room; on a low one fewer, and it scrolls.
    hints_->setMinimumHeight(hints_->fontMetrics().lineSpacing() * 3);
    hints_->setMaximumHeight(hints_->fontMetrics().lineSpacing() * 8);
    right->addWidget(hints_, 1);

    summary_ = plainLabel(this, "Summary", QString());
    right->addWidget(summary_);

    auto* foot = new QHBoxLayout;
    QLabel* nameLabel = plainLabel(this, "StudentNameLabel", words(phrases::kPracticeName));
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("StudentName"));
    name_->setAccessibleName(words(phrases::kPracticeNameBox));
    name_->setPlaceholderText(words(phrases::kPracticeNamePlaceholder));
    name_->setMaxLength(100);
    nameLabel->setBuddy(name_);
    name_->setText(settings(exercise_->program()).value(QStringLiteral("name")).toString());
    connect(name_, &QLineEdit::editingFinished, this, [this] {
        settings(exercise_->program()).setValue(QStringLiteral("name"), name_->text());
        if (session_->record().name == name_->text()) return;
        session_->record().name = name_->text();
        if (!session_->record().problems.empty()) saveSession();
    });
    foot->addWidget(nameLabel);
    foot->addWidget(name_, 1);
    copyButton_ = new QPushButton(words(phrases::kPracticeCopy), this);
    copyButton_->setObjectName(QStringLiteral("CopyReport"));
    copyButton_->setAutoDefault(true);
    connect(copyButton_, &QPushButton::clicked, this, &PracticeWindow::copyReport);
    foot->addWidget(copyButton_);
    saveButton_ = new QPushButton(words(phrases::kPracticeSave), this);
    saveButton_->setObjectName(QStringLiteral("SaveReport"));
    saveButton_->setAutoDefault(true);
    connect(saveButton_, &QPushButton::clicked, this, [this] { guard([this] { saveReport(); }); });
    foot->addWidget(saveButton_);
    right->addLayout(foot);

    // Two lines, whatever it says, so that nothing moves when it changes.
    note_ = plainLabel(this, "SessionNote", QString(), true);
    note_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    note_->setFixedHeight(note_->fontMetrics().lineSpacing() * 2 + 2);
    right->addWidget(note_);

    auto* top = new QHBoxLayout(this);
    top->addLayout(left);
    top->addLayout(right, 1);
    right->setContentsMargins(12, 0, 0, 0);

    // Tab: the boxes, the choice, the buttons, the hints, the name, the results.
    QList<QWidget*> chain(boxes_.begin(), boxes_.end());
    if (yes_) chain << yes_ << no_;
    chain << checkButton_ << hintButton_ << solutionButton_ << nextButton_ << feedbackArea_ << hints_ << name_
          << copyButton_ << saveButton_;
    for (qsizetype i = 0; i + 1 < chain.size(); ++i) setTabOrder(chain[i], chain[i + 1]);

    connect(new QShortcut(Qt::Key_Escape, this), &QShortcut::activated, this, &QWidget::close);
    setNote(keptNote());
}

void PracticeWindow::start(int variant) {
    openSession();
    // A problem begun here and not yet solved stays, unless another is asked for.
    const bool holding = current_ >= 0 && !finished(problem()) && (variant == 0 || variant == variant_);
    if (!holding && !resume(variant)) setProblem(variant > 0 ? variant : randomVariant());
    show();
    raise();
    activateWindow();
    boxes_.front()->setFocus();
}

// The first window of the program in this run: the session kept from an
// earlier one, continued if the student wants it; a file that cannot be read
// is set aside, or left alone with nothing written this run.
void PracticeWindow::openSession() {
    if (session_->opened()) return;
    const PracticeSession::Found found = session_->open();
    QWidget* over = parentWidget() && parentWidget()->isVisible() ? parentWidget() : nullptr;
    const auto say = [over](const QString& text) {
        QMessageBox box(QMessageBox::NoIcon, title(), text, QMessageBox::NoButton, over);
        box.setTextFormat(Qt::PlainText);
        box.addButton(words(phrases::kOk), QMessageBox::AcceptRole);
        box.exec();
    };
    const QString file = QDir::toNativeSeparators(session_->file());
    QString keptAs, why;
    switch (found.kept) {
        case PracticeSession::Kept::Nothing:
            break;
        case PracticeSession::Kept::InUse:
            break;
        case PracticeSession::Kept::Session: {
            int problems = 0;
            QDateTime last = found.record.started;
            for (const PracticeProblem& p : found.record.problems) {
                problems += counts(p);
                for (const PracticeTry& t : p.tries) last = std::max(last, t.at);
                if (p.solution) last = std::max(last, p.solution->at);
            }
            if (found.record.problems.empty()) break;  // nothing in it to lose
            QMessageBox box(QMessageBox::Question, title(),
                            words(phrases::kPracticeResume)
                                .arg(QLocale().toString(last.toLocalTime(), QLocale::ShortFormat))
                                .arg(problems)
                                .arg(QDir::toNativeSeparators(QFileInfo(session_->file()).absolutePath())),
                            QMessageBox::NoButton, over);
            box.setTextFormat(Qt::PlainText);
            QPushButton* resume = box.addButton(words(phrases::kPracticeResumeYes), QMessageBox::AcceptRole);
            box.addButton(words(phrases::kPracticeResumeNo), QMessageBox::RejectRole);
            box.setDefaultButton(resume);
            box.setEscapeButton(resume);  // closing the question loses nothing
            box.exec();
            if (box.clickedButton() == resume) {
                PracticeRecord record = found.record;
                if (name_->text().isEmpty())
                    name_->setText(record.name);
                else
                    record.name = name_->text();
                session_->resume(std::move(record));
            } else if (!session_->setAside(false, &keptAs, &why)) {
                say(words(phrases::kPracticeNotMoved).arg(file, why));
                session_->keepNothing(words(phrases::kPracticeFileKept));
            }
            break;
        }
        case PracticeSession::Kept::Refused: {
            const char* reason = found.refusal == PracticeRefusal::Newer          ? phrases::kPracticeNewer
                                 : found.refusal == PracticeRefusal::OtherProgram ? phrases::kPracticeOtherProgram
                                                                                  : phrases::kPracticeDamaged;
            if (session_->setAside(true, &keptAs, &why)) {
                say(words(phrases::kPracticeRefused).arg(file, words(reason), QDir::toNativeSeparators(keptAs)));
            } else {
                say(words(phrases::kPracticeNotMoved).arg(file, why));
                session_->keepNothing(words(phrases::kPracticeFileKept));
            }
            break;
        }
        case PracticeSession::Kept::Unreadable:
            say(words(phrases::kPracticeUnreadable).arg(file, found.why));
            session_->keepNothing(words(phrases::kPracticeFileKept));
            break;
    }
    setNote(keptNote());
    if (session_->record().name.isEmpty()) session_->record().name = name_->text();
}

// The last problem of this window's circuit in the session, where it is
// unsolved and the variant asked for (or any): back on the screen as it was
// left, its last answers in the boxes.
bool PracticeWindow::resume(int variant) {
    auto& problems = session_->record().problems;
    for (int i = int(problems.size()) - 1; i >= 0; --i) {
        const PracticeProblem& p = problems[size_t(i)];
        if (p.circuit != exercise_->circuit()) continue;
        if (finished(p) || i == current_ || (variant > 0 && variant != p.variant)) return false;
        exercise_->setVariant(p.variant);
        if (exercise_->code() != p.code) return false;  // made by another generator
        keepTime();
        current_ = i;
        variant_ = p.variant;
        showProblem();
        if (!p.tries.empty()) {
            const PracticeTry& last = p.tries.back();
            for (qsizetype b = 0; b < boxes_.size(); ++b) boxes_[b]->setText(last.typed.value(b));
            if (yes_ && last.choice) (*last.choice ? yes_ : no_)->setChecked(true);
            // Its marks and mistake graded again (the same on every run), its text as shown then.
            showVerdict(exercise_->check(last.typed, last.choice), last.feedback);
        }
        for (int h = 0; h < p.hints && h < currentHints_.size(); ++h)
            hints_->appendPlainText(
                words(phrases::kPracticeHintOf).arg(h + 1).arg(currentHints_.size()).arg(currentHints_[h]));
        return true;
    }
    return false;
}

void PracticeWindow::setProblem(int variant) {
    keepTime();
    variant_ = variant;
    exercise_->setVariant(variant);
    current_ = -1;
    pending_ = PracticeProblem{};
    pending_.code = exercise_->code();
    pending_.circuit = exercise_->circuit();
    pending_.variant = variant;
    pending_.givens = exercise_->givens();
    pending_.started = QDateTime::currentDateTimeUtc();
    showProblem();
}

// The problem of variant_, the exercise set to it, with nothing answered.
void PracticeWindow::showProblem() {
    setWindowTitle(exercise_->title(variant_));
    const QStringList givens = problem().givens;
    currentHints_ = exercise_->hints();
    givens_->setText(givens.join(u'\n'));
    givens_->setAccessibleName(words(phrases::kPracticeGiven) + u' ' + givens.join(QStringLiteral("; ")));
    for (QLineEdit* box : boxes_) box->clear();
    if (yes_)
        for (QRadioButton* r : {yes_, no_}) {
            r->setAutoExclusive(false);  // so that neither stays chosen
            r->setChecked(false);
            r->setAutoExclusive(true);
        }
    hints_->clear();
    setMarks({});
    feedback_->setProperty("correct", QString());
    feedback_->setProperty("mistake", QString());
    setFeedback(QString());
    if (solution_) solution_->close();
    summary_->setText(summary());
    if (isVisible()) shown_.restart();
}

PracticeProblem& PracticeWindow::problem() {
    return current_ >= 0 ? session_->record().problems[size_t(current_)] : pending_;
}

void PracticeWindow::enter() {
    if (current_ >= 0) return;
    session_->record().problems.push_back(pending_);
    current_ = int(session_->record().problems.size()) - 1;
}

// The time since the problem came on the screen (or since the last count),
// while the window is shown.
void PracticeWindow::keepTime() {
    if (!shown_.isValid()) return;
    const qint64 ms = shown_.restart() + carried_;
    problem().seconds += ms / 1000;
    carried_ = ms % 1000;
}

bool PracticeWindow::finished(const PracticeProblem& p) const {
    const PracticeOutcome o = resultOf(p).outcome;
    return p.solution || o == PracticeOutcome::FirstTry || o == PracticeOutcome::AfterTries;
}

void PracticeWindow::saveSession() {
    keepTime();
    QString why;
    setNote(session_->save(&why) ? keptNote() : words(phrases::kPracticeNotKept).arg(why));
}

// Where the session goes, or why it does not.
QString PracticeWindow::keptNote() const {
    if (!session_->notKept().isEmpty()) return words(phrases::kPracticeNotKept).arg(session_->notKept());
    if (session_->apart()) return words(phrases::kPracticeKeptApart).arg(QDir::toNativeSeparators(session_->file()));
    return words(phrases::kPracticeKept);
}

// Empty both when the exercise has no choice and when neither button is chosen yet.
std::optional<bool> PracticeWindow::choiceAnswer() const {
    if (yes_ && yes_->isChecked()) return true;
    if (no_ && no_->isChecked()) return false;
    return std::nullopt;
}

// The text and the accessible name change together: the name change is what
// a screen reader hears of it.
void PracticeWindow::setFeedback(const QString& text) {
    feedback_->setText(text);
    feedback_->setAccessibleName(text.isEmpty() ? words(phrases::kPracticeNotChecked) : text);
    // Too long to show whole, it takes the focus on its way, so that the
    // keyboard can scroll it.
    feedbackArea_->verticalScrollBar()->setValue(0);
    feedbackFocus();
}

void PracticeWindow::feedbackFocus() {
    const int needed = feedback_->heightForWidth(feedbackArea_->viewport()->width());
    feedbackArea_->setFocusPolicy(needed > feedbackArea_->viewport()->height() ? Qt::TabFocus : Qt::NoFocus);
}

void PracticeWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    feedbackFocus();
}

void PracticeWindow::setNote(const QString& text) {
    note_->setText(text);
    note_->setAccessibleName(text);
}

void PracticeWindow::check() {
    QStringList typed;
    for (QLineEdit* box : boxes_) typed << box->text();
    const std::optional<bool> choice = choiceAnswer();
    const PracticeVerdict v = exercise_->check(typed, choice);
    keepTime();
    enter();
    problem().tries.push_back({QDateTime::currentDateTimeUtc(), typed, choice, v.correct, v.mistakes, v.allRight,
                               v.feedback});
    // Kept before it is shown: a verdict on the screen is one in the file.
    saveSession();
    showVerdict(v, v.feedback);
}

void PracticeWindow::showVerdict(const PracticeVerdict& v, const QString& feedback) {
    feedback_->setProperty("correct", v.correct.join(u','));
    feedback_->setProperty("mistake", v.mistake);
    setFeedback(feedback);
    setMarks(v.marks);
}

// Each answer's mark in words and in colour, and its line for screen
// readers on the mark and on the answer itself.
void PracticeWindow::setMarks(const QList<PracticeMark>& marks) {
    for (qsizetype i = 0; i < marks_.size(); ++i) {
        const PracticeMark m = marks.value(i);
        QLabel* mark = marks_[i];
        const bool right = m.state == PracticeMark::State::Right;
        mark->setText(m.state == PracticeMark::State::None ? QString()
                      : right ? QStringLiteral("✓ ") + words(phrases::kPracticeMarkRight)
                              : QStringLiteral("✗ ") + words(phrases::kPracticeMarkWrong));
        QPalette palette = mark->palette();
        palette.setColor(QPalette::WindowText, right ? QColor(0, 110, 0) : QColor(170, 0, 0));
        mark->setPalette(palette);
        // Hidden, it still stands in a screen reader's tree: named as not checked.
        mark->setAccessibleName(m.verdict.isEmpty() ? words(phrases::kPracticeNotChecked) : m.verdict);
        mark->setVisible(m.state != PracticeMark::State::None);
        if (i < boxes_.size()) {
            boxes_[i]->setAccessibleDescription(m.verdict);
        } else {
            yes_->setAccessibleDescription(m.verdict);
            no_->setAccessibleDescription(m.verdict);
        }
    }
}

void PracticeWindow::hint() {
    const int shown = problem().hints;
    if (shown >= currentHints_.size()) {
        hints_->appendPlainText(words(phrases::kPracticeNoMoreHints));
        return;
    }
    enter();
    ++problem().hints;
    hints_->appendPlainText(
        words(phrases::kPracticeHintOf).arg(shown + 1).arg(currentHints_.size()).arg(currentHints_[shown]));
    saveSession();
}

void PracticeWindow::showSolution() {
    if (!solution_) solution_ = new WorkedWindow(this, objectName() + QStringLiteral("Solution"));
    solution_->setText(exercise_->solution());
    solution_->show();
    solution_->raise();
    solution_->activateWindow();
    enter();
    if (!problem().solution) {
        problem().solution = PracticeSolution{QDateTime::currentDateTimeUtc(), int(problem().tries.size())};
        saveSession();
    }
}

void PracticeWindow::next() {
    if (nextCircuit_) {
        PracticeWindow* other = nextCircuit_(*this);
        if (other && other != this) {
            keepTime();
            other->setWhenClosedAlone(whenClosedAlone_);
            other->setNextCircuit(nextCircuit_);
            other->move(pos());
            other->openSession();
            other->setProblem(randomVariant());
            // Shown before this one goes, so the program never looks closed.
            other->show();
            other->raise();
            other->activateWindow();
            other->boxes_.front()->setFocus();
            hide();
            return;
        }
    }
    setProblem(randomVariant(variant_));
    boxes_.front()->setFocus();
}

QString PracticeWindow::summary() const { return practiceSummary(session_->record()); }

ReportLayout PracticeWindow::reportLayout() const {
    ReportLayout l;
    for (const PracticeAnswer& a : answerSpecs_) {
        QString name = a.label.trimmed();
        if (name.endsWith(u'=')) name = name.chopped(1).trimmed();
        l.answers << ReportAnswer{a.key, name, a.unit};
    }
    if (choiceSpec_) l.choice = ReportChoice{choiceSpec_->key, choiceSpec_->reportName, choiceSpec_->yes, choiceSpec_->no};
    l.circuits = exercise_->circuit() != 0;
    return l;
}

QString PracticeWindow::report() const {
    return practiceReport(session_->record(), reportLayout(), QDateTime::currentDateTime());
}

QByteArray PracticeWindow::table() const {
    return practiceTable(session_->record(), reportLayout(), QLocale().decimalPoint());
}

void PracticeWindow::copyReport() { QGuiApplication::clipboard()->setText(report()); }

void PracticeWindow::saveReport() {
    // The name in the file's is only letters and digits: a typed one never
    // makes a path.
    QString name = session_->record().name.trimmed();
    name.replace(QRegularExpression(QStringLiteral("[^\\w]+"), QRegularExpression::UseUnicodePropertiesOption),
                 QStringLiteral("-"));
    const QString proposed = exercise_->program() + (name.isEmpty() ? QString() : u'-' + name.left(40)) + u'-' +
                             QDate::currentDate().toString(Qt::ISODate) + QStringLiteral(".csv");
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty()) folder = QDir::homePath();
    const QString file = QFileDialog::getSaveFileName(this, words(phrases::kPracticeSaveTitle),
                                                      folder + u'/' + proposed, words(phrases::kPracticeSaveFilter));
    // Back to this window, so the keyboard goes on where it was.
    raise();
    activateWindow();
    if (file.isEmpty()) return;
    keepTime();
    QString why;
    if (saveFile(file, table(), &why))
        setNote(words(phrases::kPracticeSaved).arg(QDir::toNativeSeparators(file)));
    else
        setNote(words(phrases::kPracticeNotWritten).arg(QDir::toNativeSeparators(file), why));
}

// Enter on a choice checks, as in a box (a radio button leaves Enter to its window).
void PracticeWindow::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    QWidget* focus = focusWidget();
    // The null test on focus matters: without a choice both buttons are null, and a missing focus
    // would compare equal to them.
    if (enter && focus && (focus == yes_ || focus == no_)) {
        guard([this] { check(); });
        return;
    }
    QWidget::keyPressEvent(event);
}

void PracticeWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    shown_.restart();
    placing_ = true;
    fitToScreen();
}

void PracticeWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (placing_) fitToScreen();  // the frame may be known only now
}

void PracticeWindow::hideEvent(QHideEvent* event) {
    keepTime();
    shown_.invalidate();
    // The time on the screen, kept with what was done.
    if (current_ >= 0) session_->save(nullptr);
    QWidget::hideEvent(event);
}

// Whole on the screen, frame and all, each time it is shown: the first time
// as wide and high as it would like where there is room, else as the screen
// allows (the texts wrap, the hints scroll); moved inside the screen. Where
// the user puts it later is left alone.
void PracticeWindow::fitToScreen() {
    const std::optional<ScreenRoom> screen = screenRoom(this);
    if (!screen) return;
    const QSize room = screen->room();
    if (!sized_) {
        sized_ = true;
        // Narrower than the window would be at the least, the screen gets a
        // smaller drawing of the circuit, as sharp (it is drawn at its size).
        const int excess = minimumSizeHint().width() - room.width();
        int drawn = 0;
        for (const auto& [picture, designed] : stretched_) drawn += designed.width();
        if (excess > 0 && drawn > 0) {
            const double scale = std::max(0.5, double(drawn - excess) / drawn);
            for (const auto& [picture, designed] : stretched_) picture->setFixedSize(designed * scale);
            QWidget::layout()->activate();
        }
        resize(QSize(sizeHint().width() + 120, sizeHint().height()).boundedTo(room));
    } else if (size() != size().boundedTo(room)) {
        resize(size().boundedTo(room));
    }
    // Until the frame is known, a move may still bring it.
    if (!screen->frame.isNull()) placing_ = false;
    moveInside(this, *screen);
}

void PracticeWindow::closeEvent(QCloseEvent* event) {
    if (solution_) solution_->close();
    QWidget::closeEvent(event);
    // Runs the callback, if one is set, when no visible Form is left to go back to.
    if (whenClosedAlone_ && !designedWindowShown()) whenClosedAlone_();
}

}  // namespace ui
