#include "Command.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QLocale>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

#include "Phrases.h"
#include "solve/Circuits.h"
#include "ui/command_line.h"
#include "ui/dialogs.h"
#include "ui/phrases.h"
#include "ui/printing.h"
#include "ui/save_file.h"
#include "worksheet/Moodle.h"
#include "worksheet/Worksheet.h"

namespace ohm::worksheet {

namespace {

QString words(const char* phrase) { return ui::phrase(phrases::kContext, phrase); }

void say(const QString& message) { ui::writeTo(stderr, QStringLiteral("ohmlab: ") + message + u'\n'); }

QPageSize pageSize(Paper paper) {
    return QPageSize(paper == Paper::Letter ? QPageSize::Letter : QPageSize::A4);
}

// On a terminal, the pages as they are drawn, on one line that the next
// replaces; nothing where stderr goes to a file or a pipe.
Steps progressOn(const QString& file) {
    if (!isatty(STDERR_FILENO)) return {};
    return [file](int done, int pages) {
        if (pages == 0) return true;  // still laying out
        const QString line = u'\r' + words(phrases::kSheetProgress).arg(file).arg(done).arg(pages);
        ui::writeTo(stderr, done == pages ? line + u'\n' : line);
        return true;
    };
}

int writeFiles(const Command& c, const std::shared_ptr<const Sheets>& sheets) {
    const QPageSize paper = pageSize(c.paper);
    for (const Document& d : documentsFor(c.key)) {
        const QString name = fileOf(d, c.output);
        QString error;
        if (!writePdf(sheets, d.part, paper, name, &error, progressOn(ui::CommandLine::shown(name)))) {
            say(words(phrases::kSheetNotWritten).arg(ui::CommandLine::shown(name), error));
            return 1;
        }
    }
    return 0;
}

// Through «Печать»'s path; waits for every job's outcome.
int print(const Command& c, const std::shared_ptr<const Sheets>& sheets) {
    std::optional<QPageSize> paper;
    if (c.paper == Paper::A4 || c.paper == Paper::Letter) paper = pageSize(c.paper);
    const std::vector<Document> documents = documentsFor(c.key);
    int left = int(documents.size()), status = 0;
    for (const Document& d : documents) {
        ui::printDocument({jobOf(d), paper,
                           [sheets, part = d.part](QPainter& painter, QPagedPaintDevice& device) {
                               const Pages pages(sheets, part,
                                                 device.pageLayout().paintRect(QPageLayout::Point).size());
                               pages.paintAll(painter, device);
                           },
                           [&](const QString& failure) {
                               if (!failure.isEmpty() && status != 1) {
                                   say(words(phrases::kSheetNotPrinted).arg(failure));
                                   status = 1;
                                   ui::setExitStatus(status);
                               }
                               if (--left == 0) QCoreApplication::exit(status);
                           },
                           [&](const QString& notice) {
                               // Taken, and printed once the queue is resumed: not a
                               // failure to send again, nor printed yet.
                               if (status != 0) return;
                               say(ui::errorBoxText(notice));
                               status = kWaitsInPausedQueue;
                               ui::setExitStatus(status);
                           }});
    }
    // The application's own loop: when it ends, a page still on its way (given
    // up at the time limit) is let go of as when a window closes.
    QCoreApplication::exec();
    return status;
}

}  // namespace

int runCommand(const Command& c) {
    // A folder, a device or a pipe as the output is refused before anything is made.
    if (!c.output.isEmpty())
        for (const Document& d : documentsFor(c.key))
            if (const QString why = ui::notWritable(fileOf(d, c.output)); !why.isEmpty()) {
                say(words(phrases::kSheetNotWritten).arg(ui::CommandLine::shown(fileOf(d, c.output)), why));
                return 1;
            }
    const auto sheets = std::make_shared<const Sheets>(c.plan, QLocale().decimalPoint().toStdString());
    return c.output.isEmpty() ? print(c, sheets) : writeFiles(c, sheets);
}

int runMoodle(const Command& c) {
    const Sheets sheets(c.plan, moodleSeparator());
    QString error;
    if (writeMoodle(sheets, c.output, &error)) return 0;
    say(words(phrases::kSheetNotWritten).arg(ui::CommandLine::shown(c.output), error));
    return 1;
}

}  // namespace ohm::worksheet
