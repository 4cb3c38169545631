#include "ui/practice.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QShortcut>
#include <QVBoxLayout>
#include <cstdio>

#include "ui/form.h"
#include "ui/guard.h"
#include "ui/phrases.h"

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

// Any of the program's designed windows on the screen.
bool designedWindowShown() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<Form*>(w) && w->isVisible()) return true;
    return false;
}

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
        const QPoint at = form_->clientArea()->mapFrom(form_, e->pos());
        auto* menu = new QMenu(form_);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        for (ContextEntry* entry : entries(form_)) {
            if (!entry->where_(at)) continue;
            QAction* action = menu->addAction(entry->text_, entry, [entry] { guard(entry->open_); });
            action->setObjectName(entry->name_);
        }
        if (menu->isEmpty()) {
            delete menu;
            return false;
        }
        menu->popup(e->globalPos());
        return true;
    }

private:
    // Not a Q_OBJECT: findChildren<ContextEntry*> would take every child.
    static QList<ContextEntry*> entries(Form* form) {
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
    new ContextEntry(form, std::move(where), text, name, std::move(open));
}

int randomVariant(int except) {
    for (;;) {
        const int v = int(QRandomGenerator::global()->bounded(1, 1001));
        if (v != except) return v;
    }
}

PracticeWindow::PracticeWindow(QWidget* owner, const QString& name, std::unique_ptr<Exercise> exercise)
    : QWidget(owner, Qt::Window), exercise_(std::move(exercise)) {
    setObjectName(name);
    build();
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
        buttons->addWidget(b);
        return b;
    };
    checkButton_ = button("Check", phrases::kPracticeCheck, &PracticeWindow::check);
    hintButton_ = button("Hint", phrases::kPracticeHint, &PracticeWindow::hint);
    solutionButton_ = button("Solution", phrases::kSolution, &PracticeWindow::showSolution);
    nextButton_ = button("Next", phrases::kPracticeNext, &PracticeWindow::next);
    buttons->addStretch();
    right->addLayout(buttons);

    feedback_ = plainLabel(this, "Feedback", QString(), true);
    feedback_->setFrameShape(QFrame::StyledPanel);
    feedback_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    feedback_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    right->addWidget(feedback_);

    hints_ = new QPlainTextEdit(this);
    hints_->setObjectName(QStringLiteral("Hints"));
    hints_->setReadOnly(true);
    hints_->setTabChangesFocus(true);
    hints_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    hints_->setAccessibleName(words(phrases::kPracticeHints));
    hints_->setPlaceholderText(words(phrases::kPracticeHints));
    hints_->setFixedHeight(hints_->fontMetrics().lineSpacing() * 8);
    right->addWidget(hints_);

    auto* foot = new QHBoxLayout;
    summary_ = plainLabel(this, "Summary", QString());
    foot->addWidget(summary_, 1);
    copyButton_ = new QPushButton(words(phrases::kPracticeCopy), this);
    copyButton_->setObjectName(QStringLiteral("CopyReport"));
    copyButton_->setAutoDefault(true);
    connect(copyButton_, &QPushButton::clicked, this, &PracticeWindow::copyReport);
    foot->addWidget(copyButton_);
    right->addLayout(foot);

    auto* top = new QHBoxLayout(this);
    top->addLayout(left);
    top->addLayout(right, 1);
    right->setContentsMargins(12, 0, 0, 0);
    setMinimumWidth(sizeHint().width() + 120);

    // Tab: the boxes, the choice, the buttons, the hints, the copy.
    QList<QWidget*> chain(boxes_.begin(), boxes_.end());
    if (yes_) chain << yes_ << no_;
    chain << checkButton_ << hintButton_ << solutionButton_ << nextButton_ << hints_ << copyButton_;
    for (qsizetype i = 0; i + 1 < chain.size(); ++i) setTabOrder(chain[i], chain[i + 1]);

    connect(new QShortcut(Qt::Key_Escape, this), &QShortcut::activated, this, &QWidget::close);
}

void PracticeWindow::start(int variant) {
    setProblem(variant > 0 ? variant : randomVariant());
    show();
    raise();
    activateWindow();
    boxes_.front()->setFocus();
}

void PracticeWindow::setProblem(int variant) {
    variant_ = variant;
    exercise_->setVariant(variant);
    setWindowTitle(exercise_->title(variant));
    current_ = Problem{};
    current_.code = exercise_->code();
    current_.givens = exercise_->givens();
    currentHints_ = exercise_->hints();
    givens_->setText(current_.givens.join(u'\n'));
    givens_->setAccessibleName(words(phrases::kPracticeGiven) + u' ' +
                               current_.givens.join(QStringLiteral("; ")));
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
}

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
    // A long verdict makes room for itself: the window grows rather than cut it.
    const int lines = feedback_->fontMetrics().lineSpacing() * 7;
    feedback_->setMinimumHeight(qMax(lines, feedback_->heightForWidth(feedback_->width())));
}

void PracticeWindow::check() {
    QStringList typed;
    for (QLineEdit* box : boxes_) typed << box->text();
    const PracticeVerdict v = exercise_->check(typed, choiceAnswer());
    current_.typed = typed;
    current_.choice = choiceAnswer();
    current_.feedback = v.feedback;
    current_.checked = true;
    if (v.allRight && !current_.solutionShown) current_.right = true;
    feedback_->setProperty("correct", v.correct.join(u','));
    feedback_->setProperty("mistake", v.mistake);
    setFeedback(v.feedback);
    setMarks(v.marks);
    summary_->setText(summary());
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
    const int shown = current_.hints;
    if (shown >= currentHints_.size()) {
        hints_->appendPlainText(words(phrases::kPracticeNoMoreHints));
        return;
    }
    ++current_.hints;
    hints_->appendPlainText(
        words(phrases::kPracticeHintOf).arg(shown + 1).arg(currentHints_.size()).arg(currentHints_[shown]));
    summary_->setText(summary());
}

void PracticeWindow::showSolution() {
    if (!solution_) solution_ = new WorkedWindow(this, objectName() + QStringLiteral("Solution"));
    solution_->setText(exercise_->solution());
    solution_->show();
    solution_->raise();
    solution_->activateWindow();
    current_.solutionShown = true;
    summary_->setText(summary());
}

void PracticeWindow::next() {
    if (counts(current_) || current_.hints) done_.push_back(current_);
    setProblem(randomVariant(variant_));
    boxes_.front()->setFocus();
}

QString PracticeWindow::summary() const {
    int problems = 0, right = 0, hints = 0, solutions = 0;
    std::vector<Problem> all = done_;
    all.push_back(current_);
    for (const Problem& p : all) {
        hints += p.hints;
        if (!counts(p)) continue;
        ++problems;
        right += p.right;
        solutions += p.solutionShown;
    }
    QString s = words(phrases::kPracticeSummary).arg(right).arg(problems).arg(hints);
    if (solutions) s += words(phrases::kPracticeSummarySolutions).arg(solutions);
    return s;
}

QString PracticeWindow::report() const {
    QStringList lines{windowTitle(), QString()};
    std::vector<Problem> all = done_;
    if (counts(current_) || current_.hints) all.push_back(current_);
    for (const Problem& p : all) {
        lines << words(phrases::kVariant).arg(p.code);
        lines << words(phrases::kPracticeGiven) + u' ' + p.givens.join(QStringLiteral("; "));
        if (p.checked) {
            QStringList answers;
            for (qsizetype i = 0; i < answerSpecs_.size(); ++i) {
                const QString t = p.typed.value(i).trimmed();
                answers << answerSpecs_[i].label + u' ' +
                               (t.isEmpty() ? words(phrases::kPracticeReportNoAnswer)
                                            : t + u' ' + answerSpecs_[i].unit);
            }
            if (choiceSpec_)
                answers << choiceSpec_->reportName + QStringLiteral(": ") +
                               (!p.choice   ? words(phrases::kPracticeReportNoAnswer)
                                : *p.choice ? choiceSpec_->yes
                                            : choiceSpec_->no);
            lines << words(phrases::kPracticeReportAnswers).arg(answers.join(QStringLiteral("; ")));
            lines << p.feedback;
        } else {
            lines << words(phrases::kPracticeReportNotChecked);
        }
        if (p.hints) lines << words(phrases::kPracticeReportHints).arg(p.hints);
        if (p.solutionShown) lines << words(phrases::kPracticeReportSolution);
        lines << QString();
    }
    lines << summary();
    return lines.join(u'\n') + u'\n';
}

void PracticeWindow::copyReport() { QGuiApplication::clipboard()->setText(report()); }

// Enter on a choice checks, as in a box (a radio button leaves Enter to its window).
void PracticeWindow::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    QWidget* focus = focusWidget();
    if (enter && focus && (focus == yes_ || focus == no_)) {
        guard([this] { check(); });
        return;
    }
    QWidget::keyPressEvent(event);
}

void PracticeWindow::closeEvent(QCloseEvent* event) {
    if (solution_) solution_->close();
    QWidget::closeEvent(event);
    if (whenClosedAlone_ && !designedWindowShown()) whenClosedAlone_();
}

}  // namespace ui
