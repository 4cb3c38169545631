#pragma once
// A top-level window built from its design: screen position, size, border,
// background and font, then its controls at fixed client positions.
//
// Closing the application's main form ends the program; closing any other
// form only hides it, with everything in it kept. showForm() makes a form
// visible and brings it to the front, unchanged.

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <QWidget>
#include <optional>

#include "ui/appearance.h"
#include "ui/controls.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QScrollArea;

namespace ui {

enum class Border { Fixed, Resizable };
enum class SizeOf { Client, Outer };

struct FormDesign {
    QString name;     // objectName: the name of the form's global ("Form1")
    QString caption;  // window title
    QPoint position;  // top-left of the outer frame on the screen
    QSize size;
    SizeOf sizeOf = SizeOf::Client;
    Border border = Border::Fixed;
    QColor background;
    FontSpec font;
};

class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(const FormDesign& design);

    void showForm();  // visible and in front; nothing else changes

    // Closing a form that ends the program (the main form) quits it.
    void setEndsProgram(bool ends) { endsProgram_ = ends; }

    // The menu key and Shift+F10 open the focused control's context menu (or
    // the form's), as a right click on it does.
    // Return or Enter on a focused button presses it. In an edit box or a
    // selector whose list is closed they press `button` (none: nothing).
    void setEnterButton(QPushButton* button) { enterButton_ = button; }

    // A form's controls are built from its design by build(), at the latest
    // when the form is first shown: the windows hidden at start-up cost
    // nothing until they are opened. Code that reads the controls of a
    // window that may never have been shown calls ensureBuilt() first.
    void ensureBuilt();
    void setVisible(bool visible) override;

    // The widget that holds the controls, at the designed client size: the
    // form itself, or, where the window does not fit the screen's available
    // area, a widget inside a scroll area that fills what the screen has room
    // for. A resizable form may then be made smaller than its design, down to
    // that room; elsewhere its design is its minimum. Shown, the whole frame
    // lies inside the available area.
    QWidget* clientArea();

    // Brings parts of the client area (in its coordinates) into view, as after
    // a result appears: the first part whole, then each next one where the
    // view holds it together with those taken before (in each direction on
    // its own). It scrolls as little as it can, and not at all when the client
    // area is not scrolled. The focus stays where it is, and when it comes
    // back with the window after a message box the view stays too.
    //   scrollIntoView({resultLine, otherResultLine, wholePicture});
    void scrollIntoView(const QList<QRect>& parts);

protected:
    virtual void build() {}
    // Control factories: each control gets its design name as objectName.
    // Without a font a control takes the form's font.
    Label* addLabel(const char* name, QPoint topLeft, const QString& text,
                    const std::optional<FontSpec>& font = {});
    QLineEdit* addEdit(const char* name, const QRect& box, const std::optional<FontSpec>& font = {});
    QComboBox* addComboBox(const char* name, const QRect& box, const QStringList& items, const QString& text,
                           const std::optional<FontSpec>& font = {});
    QPushButton* addButton(const char* name, const QRect& box, const QString& text,
                           const std::optional<FontSpec>& font = {});
    Picture* addPicture(const char* name, const QRect& box, const QString& resource, Picture::Fit fit);

    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitOuterSize();
    bool pressForEnter();
    void fitToScreen();
    void scrollClientArea();

    QSize designedClient_;
    bool resizable_ = false;
    bool placing_ = false;  // shown, and its frame not yet kept inside the screen
    QScrollArea* scroller_ = nullptr;
    QWidget* client_ = nullptr;
    QPointer<QWidget> lastFocus_;  // in the client area

    bool built_ = false;
    bool endsProgram_ = false;
    QSize outerSize_;  // valid for forms designed by their outer size
    bool outerFitPending_ = false;
    QPushButton* enterButton_ = nullptr;
};

}  // namespace ui
