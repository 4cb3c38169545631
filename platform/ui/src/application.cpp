#include "ui/application.h"

#include <QDirIterator>
#include <QIcon>

#include "ui/accessibility.h"
#include "ui/dialogs.h"
#include "ui/style.h"

namespace ui {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    // Only the main form ends the program, not the last visible window.
    setQuitOnLastWindowClosed(false);
    setStyle(new Style);  // a clear focus frame
    installAccessibility();
}

Application::~Application() {
    // Forms go before Qt does; the last created goes first.
    while (!forms_.empty()) {
        forms_.back().clearGlobal();
        forms_.pop_back();
    }
}

Application* Application::instance() { return qobject_cast<Application*>(QCoreApplication::instance()); }

void Application::setDesktopEntry(const QString& desktopId) {
    setDesktopFileName(desktopId);
    QIcon icon;
    QDirIterator sizes(QStringLiteral(":/icons/") + desktopId);
    while (sizes.hasNext()) icon.addFile(sizes.next());
    // Set on the application, so message boxes and every form share it.
    setWindowIcon(icon);
}

void Application::adopt(std::unique_ptr<Form> form, std::function<void()> clearGlobal) {
    if (!mainForm_) {
        mainForm_ = form.get();
        mainForm_->setEndsProgram(true);
    }
    forms_.push_back({std::move(form), std::move(clearGlobal)});
}

int Application::run(const std::function<void()>& createForms) {
    try {
        createForms();
        if (mainForm_) {
            mainForm_->showForm();
            exec();
        }
    } catch (const std::exception& e) {
        showError(QString::fromUtf8(e.what()));
    } catch (...) {
        showError(QString());
    }
    return 0;
}

}  // namespace ui
