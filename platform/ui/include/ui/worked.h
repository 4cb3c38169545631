#pragma once
// A worked solution beside a designed window, without changing anything the
// design shows: a context menu entry «Подробное решение» on the widgets that
// show results, a tooltip saying so, and Ctrl+D in the form open a separate,
// non-modal window (built on first use) with the solution as text. While it
// is open it follows every later solve. «Копировать» and Ctrl+C put the whole
// text on the clipboard as plain text and as LaTeX (text/x-tex).
//
//   worked_ = new ui::WorkedLink(this, "Form3Worked", {Image7, Label10, Label11}, {Label10, Label11},
//                                QStringLiteral("Решения пока нет: …"));
//   …after each solve: worked_->follow([=] { return ui::WorkedText{plain, latex}; });

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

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

private:
    void showMenu(QWidget* on, QPoint pos);
    WorkedText text() const;

    QWidget* form_;
    QString windowName_, nothingYet_;
    Compose compose_;
    QPointer<WorkedWindow> window_;
};

}  // namespace ui
