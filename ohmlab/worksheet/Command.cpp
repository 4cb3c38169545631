#include "Command.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

#include "Phrases.h"
#include "ui/phrases.h"
#include "ui/printing.h"
#include "worksheet/Moodle.h"
#include "worksheet/Worksheet.h"

namespace ohm::worksheet {

namespace {

QString words(const char* phrase) { return ui::phrase(phrases::kContext, phrase); }

void say(const QString& message) {
    std::fprintf(stderr, "ohmlab: %s\n", message.toLocal8Bit().constData());
    std::fflush(stderr);
}

QPageSize pageSize(Paper paper) {
    return QPageSize(paper == Paper::Letter ? QPageSize::Letter : QPageSize::A4);
}

int writeFiles(const Command& c, const std::shared_ptr<const Sheets>& sheets) {
    const QPageSize paper = pageSize(c.paper);
    for (const Document& d : documentsFor(c.key)) {
        const QString name = fileOf(d, c.output);
        QString error;
        if (!writePdf(sheets, d.part, paper, name, &error)) {
            say(words(phrases::kSheetNotWritten).arg(name, error));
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
    int waiting = int(documents.size()), status = 0;
    for (const Document& d : documents) {
        ui::printDocument({jobOf(d), paper,
                           [sheets, part = d.part](QPainter& painter, QPagedPaintDevice& device) {
                               const Pages pages(sheets, part,
                                                 device.pageLayout().paintRect(QPageLayout::Point).size());
                               pages.paintAll(painter, device);
                           },
                           [&](const QString& failure) {
                               if (!failure.isEmpty() && status == 0) {
                                   say(words(phrases::kSheetNotPrinted).arg(failure));
                                   status = 1;
                               }
                               if (--waiting == 0) QCoreApplication::exit(status);
                           }});
    }
    // The application's own loop: when it ends, a page still on its way (given
    // up at the time limit) is let go of as when a window closes.
    QCoreApplication::exec();
    return status;
}

}  // namespace

int runCommand(const Command& c) {
    const auto sheets = std::make_shared<const Sheets>(c.plan, QLocale().decimalPoint().toStdString());
    return c.output.isEmpty() ? print(c, sheets) : writeFiles(c, sheets);
}

int runMoodle(const Command& c) {
    const Sheets sheets(c.plan, moodleSeparator());
    QString error;
    if (writeMoodle(sheets, c.output, &error)) return 0;
    say(words(phrases::kSheetNotWritten).arg(c.output, error));
    return 1;
}

}  // namespace ohm::worksheet
