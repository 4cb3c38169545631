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
// and ChoiceMark), Check, Hint, Solution, Next, Feedback (in FeedbackArea),
// Hints, Summary, StudentName, CopyReport, SaveReport, SessionNote.
//
// After a check each answer shows its own verdict: its mark, «✓ верно» or
// «✗ неверно» (a word, not colour alone; none for an empty box), whose
// accessible name is that answer's line of the feedback, and the box's
// accessible description is the same line, so a screen reader says it with
// the box. Feedback carries two dynamic properties for tools:
// "correct", the answers judged right, comma-separated ("phi,direction"),
// and "mistake", the first named mistake's key ("" when none is named).
//
// Keyboard: Tab through the boxes, the two choices, the buttons, the
// verdict where it is too long to show whole, the hints, the name and the
// two buttons for the results; Enter in a box or on a choice checks, on a
// button presses it; Escape closes. Feedback appears without a focus
// change: the label's accessible name is the feedback, so a change reaches
// screen readers as a QAccessible::NameChanged event (on Linux, AT-SPI's
// object:property-change:accessible-name); SessionNote likewise. Typed text
// is only ever shown as plain text.
//
// The session (ui/practice_session.h), one for all the program's practice
// windows: a problem enters it once it was checked, hinted or its solution
// shown, and it is written to its file after each of these, so closing the
// window (Escape) or the program loses nothing; SessionNote says so. The
// first window opened in a run offers to continue the session kept from an
// earlier one, and says why when the kept file cannot be read (it is then
// set aside, never written over). A problem left unsolved comes back when
// its window opens again on a random variant.
//
// The summary «Верно: 4 из 5 (с первой попытки: 3), подсказок: 2» counts
// the problems checked or whose solution was shown, and those right before
// the solution was shown, at the first try or later. «Копировать итоги»
// copies the record as text, «Сохранить итоги…» saves it as a table (CSV);
// both carry the student's name (typed once, kept in the settings).
//
// Random variants (start(0), «Следующая задача») are 1 … 1000, drawn from
// the system's random source; a variant then fixes its problem everywhere.
// The window opens whole on the screen, and a verdict of any length takes
// the same room.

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

#include <QElapsedTimer>

#include "ui/controls.h"
#include "ui/practice_session.h"
#include "ui/worked.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;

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
    QString key;  // as the verdict names it: "phi"
};

// A question answered yes or no, by two radio buttons.
struct PracticeChoice {
    QString label;  // "Совпадает:"
    const char* yesName;
    const char* noName;
    QString yes, no;  // their texts
    QString yesAccessible, noAccessible;
    QString reportName;  // in the copy: "направление совпадает"
    QString key;         // as the verdict names it: "direction"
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
    QStringList mistakes;  // by answer, in the order of answers(): its named mistake's key, or ""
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
    virtual QString program() const = 0;  // whose session: "ohmlab"
    virtual int circuit() const { return 0; }  // the problems' circuit, where the program has several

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

    // The problem of a variant (0: its unsolved one, else a random one),
    // shown, in front, focused. The first window of a run asks first whether
    // to continue the kept session.
    void start(int variant);
    int variant() const { return variant_; }
    Exercise& exercise() const { return *exercise_; }
    PracticeSession& session() const { return *session_; }

    // Started alone (from the command line): closing it runs `then` (ending
    // the program) unless one of the program's designed windows is visible.
    void setWhenClosedAlone(std::function<void()> then) { whenClosedAlone_ = std::move(then); }
    // «Следующая задача» on another circuit: `pick` gives the window of one
    // other than `from`'s, which takes this one's place, its ways and a
    // random variant. Empty: the next problem is on the same circuit.
    using CircuitPick = std::function<PracticeWindow*(const PracticeWindow& from)>;
    void setNextCircuit(CircuitPick pick) { nextCircuit_ = std::move(pick); }

    QString summary() const;
    QString report() const;  // what «Копировать итоги» copies
    QByteArray table() const;  // what «Сохранить итоги…» saves

    void check();
    void hint();
    void showSolution();
    void next();
    void copyReport();
    void saveReport();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void build();
    void openSession();
    bool resume(int variant);
    void setProblem(int variant);
    void showProblem();
    void setFeedback(const QString& text);
    // A try's verdict on the window: its properties, its text, each answer's mark.
    void showVerdict(const PracticeVerdict& v, const QString& feedback);
    void setMarks(const QList<PracticeMark>& marks);
    void feedbackFocus();
    void setNote(const QString& text);
    QString keptNote() const;
    std::optional<bool> choiceAnswer() const;
    // The problem on the screen: in the session once something was done with it.
    PracticeProblem& problem();
    void enter();      // into the session
    void keepTime();   // the time on the screen, to the problem
    void saveSession();
    bool finished(const PracticeProblem& p) const;
    ReportLayout reportLayout() const;
    void fitToScreen();

    std::unique_ptr<Exercise> exercise_;
    PracticeSession* session_;
    QList<PracticeAnswer> answerSpecs_;
    std::optional<PracticeChoice> choiceSpec_;
    int variant_ = 0;
    std::function<void()> whenClosedAlone_;
    CircuitPick nextCircuit_;

    std::vector<std::pair<Picture*, QSize>> stretched_;  // pictures that may be drawn smaller, at their sizes
    QLabel* givens_ = nullptr;
    QList<QLineEdit*> boxes_;
    QList<QLabel*> marks_;  // beside each box, then the choice's
    QRadioButton *yes_ = nullptr, *no_ = nullptr;
    QPushButton *checkButton_ = nullptr, *hintButton_ = nullptr, *solutionButton_ = nullptr,
                *nextButton_ = nullptr;
    QScrollArea* feedbackArea_ = nullptr;
    QLabel* feedback_ = nullptr;
    QPlainTextEdit* hints_ = nullptr;
    QLabel* summary_ = nullptr;
    QLineEdit* name_ = nullptr;
    QPushButton *copyButton_ = nullptr, *saveButton_ = nullptr;
    QLabel* note_ = nullptr;
    QPointer<WorkedWindow> solution_;

    int current_ = -1;         // the problem's place in the session, once it is there
    PracticeProblem pending_;  // until then
    QStringList currentHints_;
    QElapsedTimer shown_;
    qint64 carried_ = 0;  // milliseconds not yet a whole second
    bool sized_ = false, placing_ = false;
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
