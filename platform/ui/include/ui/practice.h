#pragma once
// «Проверь себя»: a window beside a program's designed ones, in which a
// student solves generated problems and has each answer checked. The window
// is the same in both programs; what it shows, asks and grades is the
// program's Exercise.
//
//   auto* w = new ui::PracticeWindow(form, "Form17Practice", std::make_unique<CircuitExercise>(17));
//   w->start(3);   // variant 3; 0 for a random one
//
// Controls (objectName): Picture1, Picture2 … (the exercise's pictures),
// GivenHeading «Дано:», Givens (one given a line), Find, Rule, a box per
// answer with its label, unit and mark (the exercise names them: PhiAnswer,
// PhiAnswerLabel, PhiAnswerUnit, PhiAnswerMark …), the exercise's yes-or-no
// question as two radio buttons where it asks one (DirectionYes, DirectionNo,
// and ChoiceMark), Check, Hint, Solution, Next, Feedback, Hints, Summary,
// CopyReport.
//
// After a check each answer shows its own verdict: its mark, «✓ верно» or
// «✗ неверно» (a word, not colour alone; none for an empty box), whose
// accessible name is that answer's line of the feedback, and the box's
// accessible description is the same line, so a screen reader says it with
// the box. Feedback carries two dynamic properties for tools:
// "correct", the answers judged right, comma-separated ("phi,direction"),
// and "mistake", the first named mistake's key ("" when none is named).
//
// Keyboard: Tab through the boxes, the two choices, the buttons, the hints and
// «Копировать итоги»; Enter in a box or on a choice checks, on a button
// presses it; Escape closes. Feedback appears
// without a focus change: the label's accessible name is the feedback, so a
// change reaches screen readers as a QAccessible::NameChanged event
// (on Linux, AT-SPI's object:property-change:accessible-name). Typed text is
// only ever shown as plain text.
//
// Counting, for the summary «Верно: 4 из 5, подсказок: 2» and the copy for a
// teacher («Копировать итоги», plain text): a problem counts once it was
// checked or its solution shown; it counts as right when a check made before
// its solution was shown found every answer right. Each hint shown counts
// once, and each problem whose solution was shown (", решений: 1" follows
// the summary then).
//
// Random variants (start(0), «Следующая задача») are 1 … 1000, drawn from
// the system's random source; a variant then fixes its problem everywhere.

#include <QList>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/controls.h"
#include "ui/worked.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace ui {

class Form;

struct PracticePicture {
    QString resource;
    QSize size;
    Picture::Fit fit;
    QString name, description;  // for screen readers
};

struct PracticeAnswer {
    const char* objectName;  // "PhiAnswer"
    QString label;           // "φ1 − φ2 ="
    QString unit;            // "В"
    QString accessibleName;
};

// A question answered yes or no, by two radio buttons.
struct PracticeChoice {
    QString label;  // "Совпадает:"
    const char* yesName;
    const char* noName;
    QString yes, no;  // their texts
    QString yesAccessible, noAccessible;
    QString reportName;  // in the copy: "направление совпадает"
};

// One answer's own verdict, beside its box.
struct PracticeMark {
    enum class State : std::uint8_t { None, Right, Wrong };  // None: nothing to judge (an empty box)
    State state = State::None;
    QString verdict;  // that answer's line of the feedback
};

struct PracticeVerdict {
    QString feedback;     // one answer a line
    QStringList correct;  // the answers judged right, by key
    QString mistake;      // the first named mistake's key, or empty
    bool allRight = false;
    QList<PracticeMark> marks;  // each box's, in the order of answers(), then the choice's
};

// One program's practice problems.
class Exercise {
public:
    virtual ~Exercise() = default;

    // What the window holds, whatever the problem.
    virtual QList<PracticePicture> pictures() const = 0;
    virtual QList<PracticeAnswer> answers() const = 0;
    virtual std::optional<PracticeChoice> choice() const { return std::nullopt; }
    virtual QString find() const = 0;  // «Найти: …»
    virtual QString rule() const = 0;  // how answers are judged
    virtual QString title(int variant) const = 0;

    // The problem of a variant, then all about it.
    virtual void setVariant(int variant) = 0;
    virtual QString code() const = 0;        // "17-3"
    virtual QStringList givens() const = 0;  // "E1 = 12 В", one a line
    // typed: the boxes' texts, in the order of answers(); choice: yes, no or none.
    virtual PracticeVerdict check(const QStringList& typed, std::optional<bool> choice) const = 0;
    virtual QStringList hints() const = 0;
    virtual WorkedText solution() const = 0;
};

class PracticeWindow : public QWidget {
    Q_OBJECT
public:
    // A window of its own, owned by `owner` (a form, shown or not).
    PracticeWindow(QWidget* owner, const QString& name, std::unique_ptr<Exercise> exercise);
    ~PracticeWindow() override;

    void start(int variant);  // the problem of a variant (0: a random one), shown, in front, focused
    int variant() const { return variant_; }
    Exercise& exercise() const { return *exercise_; }

    // Started alone (from the command line): closing it runs `then` (ending
    // the program) unless one of the program's designed windows is visible.
    void setWhenClosedAlone(std::function<void()> then) { whenClosedAlone_ = std::move(then); }

    QString summary() const;
    QString report() const;  // what «Копировать итоги» copies

    void check();
    void hint();
    void showSolution();
    void next();
    void copyReport();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Problem {
        QString code;
        QStringList givens;
        QStringList typed;           // at the last check
        std::optional<bool> choice;  // at the last check
        QString feedback;            // of the last check
        bool checked = false, right = false, solutionShown = false;
        int hints = 0;
    };

    void build();
    void setProblem(int variant);
    void setFeedback(const QString& text);
    void setMarks(const QList<PracticeMark>& marks);
    bool counts(const Problem& p) const { return p.checked || p.solutionShown; }
    std::optional<bool> choiceAnswer() const;

    std::unique_ptr<Exercise> exercise_;
    QList<PracticeAnswer> answerSpecs_;
    std::optional<PracticeChoice> choiceSpec_;
    int variant_ = 0;
    std::function<void()> whenClosedAlone_;

    QLabel* givens_ = nullptr;
    QList<QLineEdit*> boxes_;
    QList<QLabel*> marks_;  // beside each box, then the choice's
    QRadioButton *yes_ = nullptr, *no_ = nullptr;
    QPushButton *checkButton_ = nullptr, *hintButton_ = nullptr, *solutionButton_ = nullptr,
                *nextButton_ = nullptr;
    QLabel* feedback_ = nullptr;
    QPlainTextEdit* hints_ = nullptr;
    QLabel* summary_ = nullptr;
    QPushButton* copyButton_ = nullptr;
    QPointer<WorkedWindow> solution_;

    std::vector<Problem> done_;  // finished problems that count
    Problem current_;
    QStringList currentHints_;
};

// A random variant, 1 … 1000, other than `except`.
int randomVariant(int except = 0);

// An entry in a designed form's context menu, the form otherwise unchanged:
// a context-menu event that reaches the form's client area (right button or
// the menu key, on the area itself or on a control without a menu of its
// own) at a point where `where` holds (client coordinates) shows a menu with
// `text`, which runs `open` (guarded). Entries of one form share one menu;
// `name` is the entry's object name, for tools.
void addContextEntry(Form* form, std::function<bool(QPoint)> where, const QString& text,
                     std::function<void()> open, const QString& name = {});

}  // namespace ui
