#include "ui/application.h"

#include <QDirIterator>
#include <QIcon>
#include <QLocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#include "ui/accessibility.h"
#include "ui/dialogs.h"
#include "ui/language.h"
#include "ui/phrases.h"
#include "ui/style.h"

namespace ui {

namespace {

// Without a display Qt ends the program from inside QApplication's
// constructor with a fatal message that suggests reinstalling it. While the
// platform starts, Qt's messages are held back: a fatal one gives way to one
// line of ours and status 1; otherwise they go out as usual once it started.
struct HeldMessage {
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
};
struct PlatformStart {
    const char* program = "";
    QtMessageHandler previous = nullptr;
    std::vector<HeldMessage> held;
};
PlatformStart* starting = nullptr;

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, phrases::kNoDisplay, starting->program);
        std::fflush(stderr);
        std::_Exit(1);
    }
    starting->held.push_back(
        {type, context.file, context.function, context.category, context.line, text});
}

void startPlatform(char** argv) {
    static PlatformStart start;
    const char* program = argv && argv[0] ? argv[0] : "";
    if (const char* slash = std::strrchr(program, '/')) program = slash + 1;
    start.program = program;
    starting = &start;
    start.previous = qInstallMessageHandler(holdMessage);
}

void platformStarted() {
    qInstallMessageHandler(starting->previous);
    for (const HeldMessage& m : starting->held) {
        const QMessageLogContext context(m.file.isNull() ? nullptr : m.file.constData(), m.line,
                                         m.function.isNull() ? nullptr : m.function.constData(),
                                         m.category.isNull() ? nullptr : m.category.constData());
        qt_message_output(m.type, context, m.text);
    }
    starting->held.clear();
    starting = nullptr;
}

}  // namespace

Application::Application(int& argc, char** argv)
    : QApplication((startPlatform(argv), argc), argv) {
    platformStarted();
    // Before any window is built, so every word is in the chosen language.
    if (languageChosen())
        installLanguage();
    else
        setLanguage(chooseLanguage(QLocale().uiLanguages()));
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

Form* Application::addForm(std::unique_ptr<Form> form) {
    Form* added = form.get();
    adopt(std::move(form), [] {});
    return added;
}

Form* Application::form(const QString& name) const {
    for (const Owned& owned : forms_)
        if (owned.form->objectName() == name) return owned.form.get();
    return nullptr;
}

int Application::run(const std::function<void()>& createForms, const std::function<void()>& start) {
    try {
        createForms();
        if (start) {
            start();
            exec();
        } else if (mainForm_) {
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
