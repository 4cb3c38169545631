// Loaded by the package test into an unpacked program
// (QT_QPA_GENERIC_PLUGINS=shownprobe), so the program is tested exactly as
// shipped. When the first window is on screen it prints
//   shown <objectName> | desktop <desktop file name> | icons <matching>/<windows>
// where a window matches when its icon at 48x48 is the PNG named by
// SHOWN_PROBE_ICON (and also appends it to the file SHOWN_PROBE_OUTPUT, when
// set), and then closes that window as a user would.
#include <QApplication>
#include <QFile>
#include <QGenericPlugin>
#include <QIcon>
#include <QImage>
#include <QWidget>
#include <QWindow>
#include <cstdio>

namespace {

class ShownProbe : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (reported_ || event->type() != QEvent::Expose) return false;
        auto* window = qobject_cast<QWindow*>(watched);
        if (!window || !window->isExposed()) return false;
        reported_ = true;
        QWidget* shown = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->windowHandle() == window) shown = widget;
        report(shown ? shown->objectName() : window->objectName());
        // Once the expose is handled, the way the close button does: a close
        // event, then the window hides.
        if (shown) QMetaObject::invokeMethod(shown, &QWidget::close, Qt::QueuedConnection);
        return false;
    }

private:
    static void report(const QString& shown) {
        const QImage expected = QImage(qEnvironmentVariable("SHOWN_PROBE_ICON"))
                                    .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        int windows = 0;
        int matching = 0;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            ++windows;
            const QImage icon = widget->windowIcon()
                                    .pixmap(QSize(48, 48))
                                    .toImage()
                                    .convertToFormat(QImage::Format_ARGB32_Premultiplied);
            if (!expected.isNull() && icon == expected) ++matching;
        }
        const QString line = QStringLiteral("shown %1 | desktop %2 | icons %3/%4\n")
                                 .arg(shown, QGuiApplication::desktopFileName())
                                 .arg(matching)
                                 .arg(windows);
        std::fputs(qPrintable(line), stdout);
        std::fflush(stdout);
        // A program started from a shortcut (Windows) has no stdout of its caller.
        if (const QString file = qEnvironmentVariable("SHOWN_PROBE_OUTPUT"); !file.isEmpty()) {
            QFile out(file);
            if (out.open(QIODevice::WriteOnly | QIODevice::Append)) out.write(line.toUtf8());
        }
    }

    bool reported_ = false;
};

}  // namespace

class ShownProbePlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "shown_probe.json")
public:
    QObject* create(const QString&, const QString&) override {
        auto* probe = new ShownProbe;
        QCoreApplication::instance()->installEventFilter(probe);
        return probe;
    }
};

#include "shown_probe.moc"
