#pragma once
// The application object: owns every form, knows the main form and the title.
//
// Entry point of a program:
//   int main(int argc, char* argv[]) {
//       ui::Application app(argc, argv);
//       return app.run([&] { app.createForm(Form1); app.createForm(Form2); });
//   }
// run() shows the first form created (the main form) and loops until it is
// closed. An exception while the forms are created is shown in the error box
// and the program ends with 0. Where no display can be reached, constructing
// the application says so in one line (Russian and English) on stderr and
// ends the program with status 1.
//
// Constructing it hands the interface's language (ui/language.h), chosen by
// the program's command line (ui/command_line.h), to Qt before any window is
// built; where none was chosen, the system's UI languages choose.

#include <QApplication>
#include <functional>
#include <memory>
#include <vector>

#include "ui/form.h"

namespace ui {

class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);
    ~Application() override;  // destroys the forms, then Qt

    static Application* instance();

    // Creates a form owned by the application and stores it in its global.
    // The first form created is the main form: closing it ends the program.
    template <class T>
    void createForm(T*& global) {
        auto form = std::make_unique<T>();
        global = form.get();
        adopt(std::move(form), [&global] { global = nullptr; });
    }

    // A form held by the application alone, found by its name.
    Form* addForm(std::unique_ptr<Form> form);
    Form* form(const QString& name) const;  // by objectName; null if none

    Form* mainForm() const { return mainForm_; }

    // Ties the program to its installed desktop entry <desktopId>.desktop:
    // every window takes the icon from the resources under :/icons/<desktopId>/
    // (one PNG per size), and Wayland compositors find the entry by the id.
    void setDesktopEntry(const QString& desktopId);

    // Guarded start-up: createForms(), show the main form, loop until it closes.
    // Given `start`, that runs instead of showing the main form (it shows what
    // the program starts with), and the loop runs until the main form closes
    // or the program quits.
    // Returns 0, also after a start-up failure (shown in the error box).
    int run(const std::function<void()>& createForms, const std::function<void()>& start = {});

private:
    void adopt(std::unique_ptr<Form> form, std::function<void()> clearGlobal);

    struct Owned {
        std::unique_ptr<Form> form;
        std::function<void()> clearGlobal;
    };
    std::vector<Owned> forms_;
    Form* mainForm_ = nullptr;
};

}  // namespace ui
