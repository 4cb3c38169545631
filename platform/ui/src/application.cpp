#include "ui/application.h"

#include <QDirIterator>
#include <QIcon>
#include <QIconEngine>
#include <QImageReader>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <map>
#include <memory>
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

// The window icon: one PNG per size, read when a window is made (the window
// system takes every size, and Qt gives a new window its icon twice) and let
// go once the program is back in its event loop, instead of kept decoded for
// the program's life, some 360 KB. Which size, and how it is scaled, as Qt's
// own icon of pixmaps does it: the smallest at least as large as asked for,
// else the largest, scaled down to fit.
class IconFiles : public QIconEngine {
public:
    explicit IconFiles(const QStringList& files) {
        for (const QString& file : files)
            if (const QSize size = PngReader(file).size(); size.isValid()) files_.push_back({size, file});
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const File* file = best(size);
        if (!file) return {};
        QSize actual = file->size;
        if (actual.width() > size.width() || actual.height() > size.height())
            actual.scale(size, Qt::KeepAspectRatio);
        return actual;
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        const File* file = best(size);
        if (!file) return {};
        QPixmap pixmap = decoded(*file);
        const QSize actual = actualSize(size, mode, state);
        if (actual != pixmap.size())
            pixmap = pixmap.scaled(actual, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (mode == QIcon::Normal) return pixmap;
        QStyleOption option;
        option.palette = QGuiApplication::palette();
        return QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size() * painter->device()->devicePixelRatio(), mode, state));
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const File& file : files_) sizes << file.size;
        return sizes;
    }

    QIconEngine* clone() const override { return new IconFiles(*this); }
    bool isNull() override { return files_.empty(); }

private:
    struct File {
        QSize size;
        QString name;
    };

    // Told the format, a reader does not first load every image plugin of
    // Qt's to ask each whether it knows the file.
    struct PngReader : QImageReader {
        explicit PngReader(const QString& file) : QImageReader(file, "png") {
            setAutoDetectImageFormat(false);
        }
    };

    const File* best(const QSize& size) const {
        const auto area = [](const QSize& s) { return qint64(s.width()) * s.height(); };
        const File* best = nullptr;
        for (const File& file : files_) {
            const qint64 a = best ? area(best->size) : 0, b = area(file.size);
            if (!best || (std::min(a, b) >= area(size) ? b < a : b > a)) best = &file;
        }
        return best;
    }

    QPixmap decoded(const File& file) {
        if (recent_->empty())
            QTimer::singleShot(0, qApp, [recent = std::weak_ptr(recent_)] {
                if (const auto held = recent.lock()) held->clear();
            });
        QPixmap& pixmap = (*recent_)[file.name];
        if (pixmap.isNull()) pixmap = QPixmap::fromImage(PngReader(file.name).read());
        return pixmap;
    }

    std::vector<File> files_;
    std::shared_ptr<std::map<QString, QPixmap>> recent_ = std::make_shared<std::map<QString, QPixmap>>();
};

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
#ifdef __GLIBC__
    // Blocks of 128 KB and more (a picture's pixels while it is painted, the
    // icon's sizes while a window is made) are mapped on their own and given
    // back when freed. By default glibc raises that bound to the largest
    // block freed so far and keeps the next ones in its heap: some 300 KB
    // more at Form1.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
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
    QStringList files;
    QDirIterator sizes(QStringLiteral(":/icons/") + desktopId);
    while (sizes.hasNext()) files << sizes.next();
    // Set on the application, so message boxes and every form share it.
    setWindowIcon(QIcon(new IconFiles(files)));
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
