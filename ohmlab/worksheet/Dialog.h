#pragma once
// The worksheet dialog, opened from Form1's context menu («Задания для
// класса…», also by the menu key or Shift+F10): the options, a preview of
// the pages as they will print, «Сохранить PDF…», «Сохранить для Moodle…»
// (the same problems as Moodle questions, worksheet/Moodle.h) and «Печать».
// Every control has a label that names it for a screen reader and is
// reached with Tab; objectNames for tests: FormsBox, FormList, ProblemsBox,
// VariantsBox, FirstBox, KeyBox, PaperBox, PageBox, Preview, SaveButton,
// MoodleButton, PrintButton, CloseButton.

#include <QDialog>
#include <memory>

#include "worksheet/Worksheet.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTimer;

namespace ui {
class Form;
}

namespace ohm::worksheet {

class Preview;

class WorksheetDialog : public QDialog {
    Q_OBJECT
public:
    explicit WorksheetDialog(QWidget* parent = nullptr);
    ~WorksheetDialog() override;

    // What the options give now (laid out for the preview's paper).
    std::shared_ptr<const Pages> pages() const { return pages_; }
    bool valid() const { return sheets_ != nullptr; }

private:
    void schedule();
    void rebuild();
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
    QLabel *listError_, *pageCount_;
    QSpinBox *problems_, *variants_, *first_, *page_;
    Preview* preview_;
    QPushButton *save_, *moodle_, *print_, *close_;
    QTimer* rebuildTimer_;
    std::shared_ptr<const Sheets> sheets_;
    std::shared_ptr<const Pages> pages_;
    bool settingList_ = false;
};

// Form1's context menu entry that opens the dialog.
void addMenuEntry(ui::Form* form);

}  // namespace ohm::worksheet
