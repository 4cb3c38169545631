#pragma once
// A worked solution beside a designed window, without changing anything the
// design shows: a context menu entry «Подробное решение» on the widgets that
// show results, a tooltip saying so, and Ctrl+D in the form open a separate,
// non-modal window (built on first use) with the solution typeset as in a
// textbook. While it is open it follows every later solve.
//
// The window, from the top: the program's figures (the circuit with the true
// current drawn beside the design's arrow, in a second colour; deltastar's
// delta and star with their resistances), a caption saying what they show,
// and the derivation (WorkedView, objectName "Text"): headings, equations
// with their "=" under each other, built-up fractions, subscripts, a line of
// the view for each line of the plain text. Everything scrolls together and
// follows the window's width; the view is drawn as text and lines at any
// scale. Buttons: «Печать» (Ctrl+P) prints the whole solution through the
// printing thread (ui/printing.h), as vectors and text; «Сохранить PDF…»
// (Ctrl+S) writes it to a PDF file whole or not at all (ui/save_file.h);
// «Копировать» and Ctrl+C put the whole solution on the clipboard as plain
// text, LaTeX (text/x-tex), MathML (application/mathml+xml) and HTML with
// <math> (text/html, for word processors); Escape closes the window.
//
// The view for the keyboard and a screen reader: Up and Down (Page Up, Page
// Down, Home, End) move from line to line, Shift with them, a drag of the
// mouse or Ctrl+A select lines, and Ctrl+C then copies their plain text. Each
// line is an item of the view's list whose name is the line read aloud
// (text::Worked::lines()); the current line is announced as the focus moves.
// Tools read the whole plain text as the view's "plainText" property and
// through its accessible text.
//
// It opens beside the form within the screen's available area: right of it,
// else left, below or above, wherever it fits whole. Where none has room, it
// lies beside the controls the form keeps clear (the givens and buttons), over
// the rest of the form, narrowed or shortened if even that side is short.
// Opened again, it goes beside the form again unless the user has moved it.
//
//   worked_ = new ui::WorkedLink(this, "Form3Worked", {Image7, Label10, Label11}, {Label10, Label11},
//                                QStringLiteral("Решения пока нет: …"));
//   worked_->keepClear({Edit1, Edit2, Button1});
//   …after each solve: worked_->follow([=] { return ui::WorkedText{blocks, {circuit}, caption}; });

#include <QColor>
#include <QLineF>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "text/worked.h"

class QLabel;
class QPagedPaintDevice;
class QPainter;
class QPushButton;
class QScrollArea;

namespace ui {

class FigureRow;
class Picture;
class TypesetMeasures;
class TypesetWorked;

// What the figures add to the artwork: the true current and the values.
inline const QColor kFigureMarks(0, 84, 180);

// A picture of the program's artwork with marks of the solution drawn beside
// what it shows, in kFigureMarks; the marks are in the picture's units, its
// top-left corner at (0, 0), and may reach beyond it. The window sets the
// figures side by side, scaled down where the window is narrower than they.
struct WorkedFigure {
    QString resource;  // an SVG resource, drawn stretched to `size`
    QSize size;
    QString name, description;  // for screen readers: the picture
    QString marks;              // for screen readers: what the marks show; empty for none
    struct Arrow {
        QLineF line;    // from the tail to the head
        QString label;  // written under its middle
    };
    struct Note {
        QPointF at;  // the text's baseline: its left end, right end or middle
        Qt::Alignment align;
        QString text;
    };
    std::vector<Arrow> arrows;
    std::vector<Note> notes;
};

struct WorkedText {
    text::Worked worked;
    std::vector<WorkedFigure> figures;  // side by side above the derivation
    QString caption;                    // under them: what the marks show and mean

    // A line in place of a solution (nothing solved yet): no figures, and
    // copied as plain text only.
    static WorkedText notice(const QString& line);
    bool isNotice = false;
};

// The derivation, typeset: objectName "Text".
class WorkedView : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString plainText READ plainText)
public:
    explicit WorkedView(QWidget* parent);
    ~WorkedView() override;

    void setWorked(const text::Worked& worked);
    QString plainText() const;

    int lineCount() const { return int(lines_.size()); }
    QString lineText(int line) const;    // as in the plain text
    QString spokenText(int line) const;  // what a screen reader says of it
    bool isBlank(int line) const;
    int currentLine() const { return current_; }
    // The selected lines, first and last; none while nothing is selected.
    std::optional<std::pair<int, int>> selection() const;
    QString selectedText() const;  // their plain text, each ended by "\n"
    QRect lineRect(int line) const;
    // As laid out at the view's present width (units: the view's pixels,
    // from its top-left corner less the padding, lineRect() has it).
    const TypesetWorked& typeset() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void currentLineChanged(int line);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    const TypesetWorked& layout(int width) const;
    void moveTo(int line, bool extend);
    int lineAt(QPoint at) const;
    int step(int from, int by) const;  // the next line with something on it
    void announce();
    void showLine(int line);

    text::Worked worked_;
    std::vector<text::Worked::Line> lines_;
    int current_ = -1, anchor_ = -1;  // anchor: where a selection began; -1 for none
    int pressedAt_ = -1;              // the line a drag started on
    mutable std::unique_ptr<TypesetWorked> set_;
    mutable int setWidth_ = -1;
    mutable int narrowest_ = -1;
    mutable std::map<int, int> heights_;  // heightForWidth() at widths not shown
    mutable std::unique_ptr<TypesetMeasures> measures_;
    TypesetMeasures* measures() const;
};

// The window: objectName as given; its derivation "Text", its buttons
// "PrintButton", "SaveButton" and "CopyButton", its figures "Figure1" …
// and their caption "Caption".
class WorkedWindow : public QWidget {
    Q_OBJECT
public:
    WorkedWindow(QWidget* owner, const QString& name);

    void setText(const WorkedText& text);
    QString plainText() const;
    WorkedView* view() const { return view_; }
    void copy();  // the whole solution, in every format
    void print();
    void savePdf();

    // What printing and saving draw, on any paint device (the printing
    // thread's): the figures, their caption and the derivation, as many
    // pages as it takes. For tests and the benchmark as well.
    static void paintPages(QPainter& painter, QPagedPaintDevice& device, const WorkedText& text);
    // The file name «Сохранить PDF…» offers.
    QString suggestedFile() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QScrollArea* scroll_;
    FigureRow* figures_;
    QLabel* caption_;
    WorkedView* view_;
    QPushButton *printButton_, *saveButton_, *copyButton_;
    WorkedText current_;
};

class WorkedLink : public QObject {
    Q_OBJECT
public:
    using Compose = std::function<WorkedText()>;

    WorkedLink(QWidget* form, const QString& windowName, const QList<QWidget*>& menuOn,
               const QList<QWidget*>& tooltipOn, const QString& nothingYet);

    void open();                   // built on first use; shown, in front, focused
    void follow(Compose compose);  // the latest solve; shown at once if open
    WorkedWindow* window() const { return window_; }

    // Controls of the form that the window never covers while the screen has
    // room for it elsewhere.
    void keepClear(const QList<QWidget*>& controls) { keepClear_ = controls; }

private:
    void showMenu(QWidget* on, QPoint pos);
    WorkedText text() const;
    void place();

    QWidget* form_;
    QString windowName_, nothingYet_;
    Compose compose_;
    QPointer<WorkedWindow> window_;
    QList<QWidget*> keepClear_;
    std::optional<QPoint> placedAt_;  // where place() last put its frame
};

}  // namespace ui
