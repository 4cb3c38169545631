/*
 * Runs the practice window for the delta-to-star converter: a generated problem is shown, the
 * typed answers are marked, and hints and a worked solution are given. The exercise class adapts
 * the plain std::string calculation and practice code to the Qt types the window works with.
 * Choosing a variant fills one shared state (separator, problem, its texts, the right
 * calculation), from which the givens, marking, hints and solution are then read. The two free
 * functions open the window, reusing an existing one, and attach the ways to reach it from a form.
 */
#include "Practice.h"

#include <QCoreApplication>
#include <QLocale>
#include <QShortcut>

#include "Phrases.h"
#include "Solution.h"
#include "Unit1.h"
#include "calc/Calculation.h"
#include "calc/Worked.h"
#include "practice/Generator.h"
#include "practice/Grade.h"
#include "text/phrases.h"
#include "ui/application.h"
#include "ui/form.h"
#include "ui/guard.h"
#include "ui/phrases.h"

namespace star {

namespace {

QString words(const char* phrase) { return ui::phrase(phrases::kContext, phrase); }
QString unitOhm() { return ui::phrase(text::phrases::kContext, text::phrases::kOhm); }
QString fromUtf8(const std::string& s) { return QString::fromStdString(s); }

// setVariant() must run before code(), givens(), check(), hints() or solution(), which read the
// state it stores. The other overrides do not depend on the chosen variant.
class ConverterExercise : public ui::Exercise {
public:
    QList<ui::PracticePicture> pictures() const override {
        QList<ui::PracticePicture> out;
        // As the window draws them: at their natural sizes, in boxes of its design.
        for (const auto& [art, size] :
             {std::pair("delta", QSize(265, 233)), std::pair("star", QSize(217, 273))}) {
            ui::PracticePicture p{converterArt(art), size, ui::Picture::Fit::Natural, {}, {}};
            // The match is on the art key, so an art without an entry in kPictures would keep an
            // empty name and description.
            for (const text::PictureWords& w : phrases::kPictures)
                if (QLatin1String(art) == QLatin1String(w.art))
                    p.name = words(w.name), p.description = words(w.description);
            out << p;
        }
        return out;
    }

    QList<ui::PracticeAnswer> answers() const override {
        static const char* const kNames[] = {"RaAnswer", "RbAnswer", "RcAnswer"};
        QList<ui::PracticeAnswer> out;
        for (size_t k = 0; k < 3; ++k) {
            // Index k means the same result here, in kFormulas and in the marks of check(). The
            // label follows the pictures' lettering (ra), while the last field carries the
            // formula's name (Ra).
            const QString name = fromUtf8(resultName(int(k), Style::Pictures).plain);
            out.append({kNames[k], name + QStringLiteral(" ="), unitOhm(), words(phrases::kPracticeBox).arg(name),
                        QString::fromLatin1(kFormulas[k].name)});
        }
        return out;
    }

    QString find() const override { return words(phrases::kPracticeFind); }
    QString rule() const override {
        return fromUtf8(text::say(text::practice::kContext, text::practice::kRule, {separator()}));
    }
    QString title(int variant) const override {
        return ui::phrase(text::practice::kContext, text::practice::kTitle).arg(variant);
    }
    QString program() const override { return QStringLiteral("deltastar"); }

    void setVariant(int variant) override {
        // The separator is stored first because the problem's texts are written with it and
        // calculate() must read them back with the same one. Keeping it also makes check() and
        // solution() agree with the givens if the default locale changes later.
        sep_ = separator();
        generated_ = practice::generate(variant);
        typed_ = generated_.texts(sep_);
        right_ = calculate(typed_, sep_);
    }

    QString code() const override { return fromUtf8(generated_.code()); }

    QStringList givens() const override {
        QStringList lines;
        for (size_t i = 0; i < 3; ++i)
            lines << fromUtf8(letters(Style::Pictures)(std::uint8_t(i)).plain + " = " + typed_[i]) + u' ' +
                         unitOhm();
        return lines;
    }

    ui::PracticeVerdict check(const QStringList& typed, std::optional<bool>) const override {
        // value() yields an empty string for a missing index, so a short list is marked like one
        // with empty boxes.
        const practice::Check c = practice::check(
            right_,
            {typed.value(0).toStdString(), typed.value(1).toStdString(), typed.value(2).toStdString()}, sep_);
        QStringList correct;
        for (const std::string& s : c.correct()) correct << fromUtf8(s);
        const std::array<std::string, 3> lines = practice::verdicts(c, sep_);
        QList<ui::PracticeMark> marks;
        QStringList mistakes;
        for (size_t k = 0; k < 3; ++k) {
            const practice::ResultMark& r = c.results[k];
            marks.append({r.mark == practice::Mark::Empty   ? ui::PracticeMark::State::None
                          : r.mark == practice::Mark::Right ? ui::PracticeMark::State::Right
                                                            : ui::PracticeMark::State::Wrong,
                          fromUtf8(lines[k])});
            // A result without a recognised slip still adds an empty string, which keeps
            // mistakes[k] in step with marks[k].
            mistakes << (r.slip ? fromUtf8(std::string(practice::keyOf(r.slip->mistake))) : QString());
        }
        return {fromUtf8(practice::feedback(c, sep_)), correct, fromUtf8(c.mistakeKey()), mistakes, c.allRight(),
                marks};
    }

    QStringList hints() const override {
        QStringList out;
        for (const std::string& h : practice::hints(right_, sep_)) out << fromUtf8(h);
        return out;
    }

    ui::WorkedText solution() const override { return solutionView(typed_, right_, sep_, Style::Pictures); }

private:
    static std::string separator() { return QLocale().decimalPoint().toStdString(); }

    std::string sep_;
    practice::Generated generated_;
    std::array<std::string, 3> typed_;
    Calculation right_;
};

}  // namespace

ui::PracticeWindow* openPractice(ui::Form* owner, int variant) {
    const QString name = QStringLiteral("Form1Practice");
    auto* window = owner->findChild<ui::PracticeWindow*>(name, Qt::FindDirectChildrenOnly);
    if (window && window->isVisible()) {
        // A visible window keeps its problem unless another variant is asked for by number: open
        // on 17, a call with 0 or 17 only raises it, and 18 starts anew.
        if (variant > 0 && variant != window->variant()) window->start(variant);
        window->raise();
        window->activateWindow();
        return window;
    }
    // A hidden window is found by name and reused with its exercise, so a second one is not built;
    // start() then runs even for variant 0.
    if (!window) window = new ui::PracticeWindow(owner, name, std::make_unique<ConverterExercise>());
    window->start(variant);
    return window;
}

void offerPractice(ui::Form* form, const QList<QWidget*>& pictures) {
    const auto open = [form] { openPractice(form); };
    ui::addContextEntry(
        form,
        [pictures](QPoint at) {
            // geometry() is in the parent's coordinates, so the point has to be in those too. The
            // list is captured as bare pointers, so the pictures must live as long as the menu
            // entry.
            for (QWidget* p : pictures)
                if (p->geometry().contains(at)) return true;
            return false;
        },
        ui::phrase(text::practice::kContext, text::practice::kMenu), open);
    QObject::connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_T), form), &QShortcut::activated, form,
                     [open] { ui::guard(open); });
}

}  // namespace star
