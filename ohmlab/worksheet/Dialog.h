#pragma once
// The worksheet dialog, opened from Form1's context menu («Задания для
// класса…», also by the menu key or Shift+F10): the options, a preview of
// the pages as they will print, «Сохранить PDF…», «Сохранить для Moodle…»
// (the same problems as Moodle questions, worksheet/Moodle.h) and «Печать».
// The circuits are chosen from a list of their forms, a family, or by ticking
// them on their pictures (FormPicker: FormTick3 … FormTick20 beside
// FormPicture3 …; the arrow keys go from one tick to the next, Space ticks,
// a click on a picture ticks its circuit); the list and the ticks keep in
// step. The options are remembered (QSettings: ohmlab/ohmlab.conf, group
// worksheet) for the next time the dialog opens; once a sheet was saved or
// printed, it opens with the variant after that sheet's last as the first.
//
// Every control has a label that names it for a screen reader and is
// reached with Tab; objectNames for tests: FormsBox, FormList, ProblemsBox,
// VariantsBox, FirstBox, KeyBox, PaperBox, PageBox, Preview, SaveButton,
// MoodleButton, PrintButton, CloseButton; while work runs ProgressBar (which
// says what is being made) and CancelButton; StatusLabel says what was
// saved, or what was stopped.
//
// The preview's pages and a saved PDF are made off the window's thread,
// which goes on taking input meanwhile: the progress bar shows how far they
// are and «Отмена» stops them (Escape too, while a PDF is written). A PDF stopped is not written, and
// a file of that name stays as it was; new options stop the preview of the
// old ones.
//
// It opens whole inside the screen's available area, as designed where that
// has room; on a smaller screen the preview is made shorter and narrower and
// the circuits' pictures smaller (to half their size at the least), and only
// where even that does not fit does it all scroll (Scroller), each control
// coming into view as it takes the focus.

#include <QDialog>
#include <functional>
#include <memory>
#include <optional>

#include "worksheet/Worksheet.h"

class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QTimer;

namespace ui {
class Form;
}

namespace ohm::worksheet {

class FormPicker;
class Preview;
class Work;

class WorksheetDialog : public QDialog {
    Q_OBJECT
public:
    explicit WorksheetDialog(QWidget* parent = nullptr);
    ~WorksheetDialog() override;

    // What the options give now (laid out for the preview's paper), once made.
    std::shared_ptr<const Pages> pages() const { return pages_; }
    bool valid() const { return plan_.has_value(); }
    bool working() const { return building_ || saving_; }  // the preview or a PDF is being made

protected:
    void reject() override;  // Escape: stops the PDF being written, or closes
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    // Runs `job` on a thread of its own as `slot`'s work, stopping what ran
    // there; what the job gives back runs on the window's thread after it,
    // unless the work was stopped or replaced by then. `what` is shown meanwhile.
    void start(std::shared_ptr<Work> WorksheetDialog::*slot, const QString& what,
               std::function<std::function<void()>(Work&)> job);
    void cancel();
    void chainTabs();
    void fitToScreen();
    void fitInto(QSize room);
    bool fits(QSize room);
    void scrollContent();
    void showProgress();
    void savedAs(const QStringList& saved);
    void ticked(const std::vector<int>& forms);
    void showListedForms();
    void remember() const;
    void recall();
    void nextSheet(const Plan& sheet);
    void schedule();
    void rebuild();
    void pagesChanged();
    void showPage();
    void save();
    QString askFile(const char* caption, const QString& name, const char* filter);
    void saveForMoodle();
    void print();
    void familyChosen(int index);
    void listEdited();
    Key chosenKey() const;
    Part previewPart() const;
    std::optional<QPageSize> chosenPaper() const;  // empty: the printer's

    QComboBox *forms_, *key_, *paper_;
    QLineEdit* list_;
    QLabel *listError_, *pageCount_, *status_;
    QProgressBar* progress_;
    QPushButton* cancel_;
    QSpinBox *problems_, *variants_, *first_, *page_;
    Preview* preview_;
    FormPicker* picker_;
    QHBoxLayout* all_;  // everything, in the dialog or in scroller_
    QScrollArea* scroller_ = nullptr;
    QPushButton *save_, *moodle_, *print_, *close_;
    QTimer *rebuildTimer_, *progressTimer_;
    std::optional<Plan> plan_;  // the options', while the list of forms is right
    std::shared_ptr<const Pages> pages_;
    std::shared_ptr<Work> building_, saving_;
    QString savingFile_;                 // its name, while it is written
    QString buildingWhat_, savingWhat_;  // what the progress bar says
    bool settingList_ = false;
    bool placing_ = false;  // shown, and its frame not yet kept inside the screen
    QSize fittedTo_;        // the room it was last made to fit
};

// Form1's context menu entry that opens the dialog.
void addMenuEntry(ui::Form* form);

}  // namespace ohm::worksheet
