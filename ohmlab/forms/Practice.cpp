/*
 * Builds one practice window per solver form and routes the ways of opening it through
 * openPractice. The window is created on first use as a child of its form, and its exercise turns
 * a variant number into generated rows, solves them with the solver's own solve(), and grades
 * typed answers against that outcome. Rows, outcome and notation are stored together by
 * setVariant, so it has to run before the problem's givens, hints, solution or check are asked
 * for. The designed forms must exist first, since windows are found through them by name.
 */
#include "Practice.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QShortcut>

#include "Phrases.h"
#include "forms/Artwork.h"
#include "forms/Designs.h"
#include "forms/Solution.h"
#include "practice/Generator.h"
#include "practice/Grade.h"
#include "practice/Hints.h"
#include "solve/Circuits.h"
#include "solve/Worked.h"
#include "text/phrases.h"
#include "ui/application.h"
#include "ui/guard.h"
#include "ui/phrases.h"

namespace ohm {

namespace {

QString words(const char* phrase) { return ui::phrase(phrases::kContext, phrase); }
QString fromUtf8(const std::string& s) { return QString::fromStdString(s); }

// One solver form's circuit, its problems generated.
class CircuitExercise : public ui::Exercise {
public:
    // Keeps a reference into the problem table, not a copy. The form must be a solver form,
    // because pictures() dereferences its design without a null test.
    explicit CircuitExercise(int form) : problem_(problem(form)) {}

    QList<ui::PracticePicture> pictures() const override {
        const QString art = QStringLiteral("circuit%1").arg(problem_.form);
        ui::PracticePicture p{
            artResource(art), solverDesign(problem_.form)->circuit.size(), ui::Picture::Fit::Stretch, {}, {}};
        // Name and description stay empty if no picture entry matches the artwork's name.
        for (const text::PictureWords& w : phrases::kPictures)
            if (art == QLatin1String(w.art)) p.name = words(w.name), p.description = words(w.description);
        return {p};
    }

    // The order here is a contract with check(): typed[0] is the potential difference and typed[1]
    // the current.
    QList<ui::PracticeAnswer> answers() const override {
        return {{"PhiAnswer", QStringLiteral("φ1 − φ2 ="), words(phrases::kVolt),
                 words(phrases::kPracticePhiBox), QStringLiteral("phi")},
                {"CurrentAnswer", QStringLiteral("I ="), words(phrases::kAmpere),
                 words(phrases::kPracticeCurrentBox), QStringLiteral("current")}};
    }

    std::optional<ui::PracticeChoice> choice() const override {
        return ui::PracticeChoice{words(phrases::kPracticeDirection),
                                  "DirectionYes",
                                  "DirectionNo",
                                  words(phrases::kPracticeYes),
                                  words(phrases::kPracticeNo),
                                  words(phrases::kPracticeYesName),
                                  words(phrases::kPracticeNoName),
                                  words(phrases::kPracticeDirectionAnswer),
                                  QStringLiteral("direction")};
    }

    QString find() const override {
        return words(phrases::kPracticeFind) + u'\n' + words(phrases::kPracticeFindPotentials);
    }
    QString rule() const override {
        const std::string sep = separator();
        return fromUtf8(text::say(text::practice::kContext, text::practice::kRule, {sep}) + " " +
                        text::say(phrases::kContext, phrases::kPracticeRuleSteps, {sep}));
    }
    QString title(int variant) const override {
        return words(phrases::kPracticeTitle).arg(problem_.form).arg(variant);
    }
    QString program() const override { return QStringLiteral("ohmlab"); }
    int circuit() const override { return problem_.form; }

    // The order matters: the rows are written in the notation just read, and the outcome is solved
    // from those same rows. Taking the notation once per variant keeps the givens, the grading and
    // the solution on one decimal separator until the next variant.
    void setVariant(int variant) override {
        notation_ = interfaceNotation(separator());
        generated_ = practice::generate(problem_.form, variant);
        rows_ = practice::entries(generated_, notation_);
        right_ = solve(problem_, rows_, notation_);
    }

    QString code() const override { return fromUtf8(generated_.code()); }

    QStringList givens() const override {
        QStringList lines;
        for (int row = 0; row < int(rows_.size()); ++row)
            lines << fromUtf8(letter(problem_.symbolOf(row)).plain + " = " + rows_[size_t(row)].typed + " " +
                              rows_[size_t(row)].unit);
        return lines;
    }

    // A missing typed entry counts as an empty string, and an unset choice becomes
    // Direction::None, so an unanswered part stays distinct from a wrong one.
    ui::PracticeVerdict check(const QStringList& typed, std::optional<bool> choice) const override {
        const practice::Answers a{typed.value(0).toStdString(), typed.value(1).toStdString(),
                                  !choice   ? practice::Direction::None
                                  : *choice ? practice::Direction::With
                                            : practice::Direction::Against};
        const practice::Check c = practice::check(problem_, rows_, right_, a, notation_);
        QStringList correct;
        for (const std::string& s : c.correct()) correct << fromUtf8(s);
        const std::array<std::string, 3> lines = practice::verdicts(problem_, rows_, c, notation_);
        QList<ui::PracticeMark> marks;
        // Three marks in the order potential difference, current, direction, each paired with its
        // verdict line. Whatever is neither Empty nor Right is shown as Wrong.
        for (const auto& [m, line] : {std::pair(c.phi.mark, lines[0]), std::pair(c.current.mark, lines[1]),
                                      std::pair(c.direction, lines[2])})
            marks.append({m == practice::Mark::Empty   ? ui::PracticeMark::State::None
                          : m == practice::Mark::Right ? ui::PracticeMark::State::Right
                                                       : ui::PracticeMark::State::Wrong,
                          fromUtf8(line)});
        QStringList mistakes;
        // One entry per number even without a recognised slip, so positions stay fixed: a slip in
        // the current alone gives a null string first and its key second.
        for (const practice::NumberMark* m : {&c.phi, &c.current})
            mistakes << (m->slip ? fromUtf8(std::string(practice::keyOf(m->slip->mistake))) : QString());
        return {fromUtf8(practice::feedback(problem_, rows_, c, notation_)), correct, fromUtf8(c.mistakeKey()),
                mistakes, c.allRight(), marks};
    }

    QStringList hints() const override {
        QStringList out;
        for (const std::string& h : practice::hints(problem_, right_, notation_)) out << fromUtf8(h);
        return out;
    }

    ui::WorkedText solution() const override { return solutionView(problem_, rows_, right_, notation_); }

private:
    static std::string separator() { return QLocale().decimalPoint().toStdString(); }

    const Problem& problem_;
    // From here down, the state of the current variant, replaced as a whole by setVariant.
    Notation notation_;
    practice::Generated generated_;
    std::vector<Entry> rows_;
    Outcome right_;
};

QString windowName(int form) { return QStringLiteral("Form%1Practice").arg(form); }

}  // namespace

// The upper bound is exclusive, so the index stays inside the table, which must not be empty. The
// entry's form number is returned, not the index, because solver form numbers have gaps.
int randomForm() {
    const std::span<const Problem> all = problems();
    return all[size_t(QRandomGenerator::global()->bounded(int(all.size())))].form;
}

namespace {

// The lookup and the constructor must use the same windowName, for example Form17Practice under
// Form17; otherwise each opening would build another window. The form owns it as its parent.
ui::PracticeWindow* windowOf(int number) {
    ui::Form* form = ui::Application::instance()->form(QStringLiteral("Form%1").arg(number));
    auto* window = form->findChild<ui::PracticeWindow*>(windowName(number), Qt::FindDirectChildrenOnly);
    if (!window)
        window = new ui::PracticeWindow(form, windowName(number), std::make_unique<CircuitExercise>(number));
    return window;
}

// Draws again while the pick equals the circuit being left, so it ends only if the table holds at
// least two forms.
ui::PracticeWindow* otherCircuit(const ui::PracticeWindow& from) {
    for (;;)
        if (const int form = randomForm(); form != from.exercise().circuit()) return windowOf(form);
}

}  // namespace

ui::PracticeWindow* openPractice(int number, int variant, bool anyCircuit) {
    ui::PracticeWindow* window = windowOf(number);
    // Set on every opening, so a window first reached at random and later opened from its own form
    // drops the random succession.
    window->setNextCircuit(anyCircuit ? ui::PracticeWindow::CircuitPick(otherCircuit) : nullptr);
    if (window->isVisible()) {
        // With variant 0 or the variant already shown, a visible window keeps its problem and
        // whatever is in progress; only a different positive variant restarts it.
        if (variant > 0 && variant != window->variant()) window->start(variant);
        window->raise();
        window->activateWindow();
        return window;
    }
    window->start(variant);
    return window;
}

void offerPractice(ui::Form* form, int number, QWidget* circuit, const QList<QWidget*>& leftColumn) {
    const auto open = [number] { openPractice(number); };
    ui::addContextEntry(
        form,
        [circuit, leftColumn](QPoint at) {
            // Computed at each click, so it follows widgets that have moved. The union is
            // stretched to the form's left edge: widgets spanning x 20 to 120 accept clicks from 0
            // to 120. Geometry is relative to the parent, so the circuit and column widgets should
            // be direct children of the form.
            QRect column;
            for (QWidget* w : leftColumn) column |= w->geometry();
            column.setLeft(0);
            return circuit->geometry().contains(at) || column.contains(at);
        },
        ui::phrase(text::practice::kContext, text::practice::kMenu), open);
    // The form owns the shortcut, so both end together.
    QObject::connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_T), form), &QShortcut::activated, form,
                     [open] { ui::guard(open); });
}

void offerRandomPractice(ui::Form* form) {
    ui::addContextEntry(
        form, [](QPoint) { return true; }, words(phrases::kPracticeRandom),
        [] { openPractice(randomForm(), 0, true); });
}

}  // namespace ohm
