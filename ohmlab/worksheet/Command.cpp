#include "Command.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPageLayout>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

#include "Phrases.h"
#include "solve/Circuits.h"
#include "ui/phrases.h"
#include "ui/printing.h"
#include "worksheet/Worksheet.h"

namespace ohm::worksheet {

namespace {

QString words(const char* phrase) { return ui::phrase(phrases::kContext, phrase); }

void say(const QString& message) {
    std::fprintf(stderr, "ohmlab: %s\n", message.toLocal8Bit().constData());
    std::fflush(stderr);
}

struct BadOption {
    QString message;
};

enum class Key { None, After, Separate };
enum class Paper { Default, Printer, A4, Letter };

struct Command {
    Plan plan;
    Key key = Key::None;
    Paper paper = Paper::Default;
    QString output;
};

int integer(const QString& option, const QString& value, int least, int largest) {
    bool ok = false;
    const int n = value.toInt(&ok);
    if (!ok || n < least || n > largest)
        throw BadOption{words(phrases::kSheetOutOfRange).arg(option, value).arg(least).arg(largest)};
    return n;
}

Command parse(const QStringList& arguments) {
    Command c;
    c.plan.forms = allForms();
    bool key = false, separate = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        QString option = arguments[i];
        std::optional<QString> inline_;
        if (const qsizetype eq = option.indexOf(u'='); option.startsWith(QStringLiteral("--")) && eq > 0) {
            inline_ = option.mid(eq + 1);
            option = option.left(eq);
        }
        const auto value = [&]() -> QString {
            if (inline_) return *inline_;
            if (i + 1 >= arguments.size()) throw BadOption{words(phrases::kSheetNoValue).arg(option)};
            return arguments[++i];
        };
        if (option == QLatin1String("--worksheet") && !inline_) {
        } else if (option == QLatin1String("--forms")) {
            const QString list = value();
            std::string error;
            c.plan.forms = parseForms(list.toStdString(), &error);
            if (c.plan.forms.empty())
                throw BadOption{QStringLiteral("--forms %1: ").arg(list) +
                                QString::fromStdString(notAForm(error))};
        } else if (option == QLatin1String("--problems")) {
            c.plan.problems = integer(option, value(), 1, kMaxProblems);
        } else if (option == QLatin1String("--variants")) {
            c.plan.variants = integer(option, value(), 1, kMaxVariants);
        } else if (option == QLatin1String("--first")) {
            c.plan.first = integer(option, value(), 1, kMaxFirst);
        } else if (option == QLatin1String("--key") && !inline_) {
            key = true;
        } else if (option == QLatin1String("--separate-key") && !inline_) {
            separate = true;
        } else if (option == QLatin1String("--paper")) {
            const QString paper = value();
            if (paper.compare(QLatin1String("printer"), Qt::CaseInsensitive) == 0)
                c.paper = Paper::Printer;
            else if (paper.compare(QLatin1String("A4"), Qt::CaseInsensitive) == 0)
                c.paper = Paper::A4;
            else if (paper.compare(QLatin1String("Letter"), Qt::CaseInsensitive) == 0)
                c.paper = Paper::Letter;
            else
                throw BadOption{words(phrases::kSheetBadPaper).arg(paper)};
        } else if (option == QLatin1String("--output")) {
            c.output = value();
            if (c.output.isEmpty()) throw BadOption{words(phrases::kSheetNoValue).arg(option)};
        } else {
            throw BadOption{words(phrases::kSheetUnknownOption).arg(arguments[i])};
        }
    }
    if (key && separate) throw BadOption{words(phrases::kSheetBothKeys)};
    c.key = separate ? Key::Separate : key ? Key::After : Key::None;
    if (!c.output.isEmpty() && c.paper == Paper::Printer) throw BadOption{words(phrases::kSheetFilePaper)};
    return c;
}

QPageSize pageSize(Paper paper) {
    return QPageSize(paper == Paper::Letter ? QPageSize::Letter : QPageSize::A4);
}

int writeFiles(const Command& c, const std::shared_ptr<const Sheets>& sheets) {
    const QPageSize paper = pageSize(c.paper);
    struct File {
        QString name;
        Part part;
    };
    std::vector<File> files{{c.output, c.key == Key::After ? Part::Both : Part::Problems}};
    if (c.key == Key::Separate) files.push_back({keyFileFor(c.output), Part::Key});
    for (const File& f : files) {
        QString error;
        if (!writePdf(sheets, f.part, paper, f.name, &error)) {
            say(words(phrases::kSheetNotWritten).arg(f.name, error));
            return 1;
        }
    }
    return 0;
}

// Through «Печать»'s path; waits for every job's outcome.
int print(const Command& c, const std::shared_ptr<const Sheets>& sheets) {
    std::optional<QPageSize> paper;
    if (c.paper == Paper::A4 || c.paper == Paper::Letter) paper = pageSize(c.paper);
    struct Job {
        QString name;
        Part part;
    };
    std::vector<Job> jobs{{QStringLiteral("ohmlab worksheet"), c.key == Key::After ? Part::Both : Part::Problems}};
    if (c.key == Key::Separate) jobs.push_back({QStringLiteral("ohmlab worksheet key"), Part::Key});
    int waiting = int(jobs.size()), status = 0;
    for (const Job& job : jobs) {
        ui::printDocument({job.name, paper,
                           [sheets, part = job.part](QPainter& painter, QPagedPaintDevice& device) {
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

bool isWorksheetCommand(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--worksheet") != 0) continue;
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return true;
    }
    return false;
}

int runWorksheetCommand(const QStringList& arguments) {
    if (arguments.contains(QStringLiteral("--help")) || arguments.contains(QStringLiteral("-h"))) {
        std::printf("%s\n", words(phrases::kSheetUsage).toLocal8Bit().constData());
        return 0;
    }
    Command c;
    try {
        c = parse(arguments);
    } catch (const BadOption& bad) {
        say(bad.message);
        std::fprintf(stderr, "%s\n", words(phrases::kSheetUsage).toLocal8Bit().constData());
        return 2;
    }
    const auto sheets = std::make_shared<const Sheets>(c.plan, QLocale().decimalPoint().toStdString());
    return c.output.isEmpty() ? print(c, sheets) : writeFiles(c, sheets);
}

}  // namespace ohm::worksheet
