#pragma once
// A worked solution beside a designed window, without changing anything the
// design shows: a context menu entry «Подробное решение» on the widgets that
// show results, a tooltip saying so, and Ctrl+D in the form open a separate,
// non-modal window (built on first use) with the solution as text. While it
// is open it follows every later solve. «Копировать» and Ctrl+C put the whole
// text on the clipboard as plain text and as LaTeX (text/x-tex).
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
//   …after each solve: worked_->follow([=] { return ui::WorkedText{plain, latex}; });

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

class QPlainTextEdit;
class QPushButton;

namespace ui {

struct WorkedText {
    QString plain, latex;
};

// The window: objectName as given, its text widget "Text", its button "CopyButton".
class WorkedWindow : public QWidget {
    Q_OBJECT
public:
    WorkedWindow(QWidget* owner, const QString& name);

    void setText(const WorkedText& text);
    QString plainText() const;
    void copy();  // the whole text, both formats

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPlainTextEdit* text_;
    QPushButton* copyButton_;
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
